// Generation followed by the SVG and EPS writers: the SVG must parse and have a size, the same as the
// upright symbol's when rotated; the EPS must leave the PostScript operand stack as it found it and
// show its text in ISO Latin-1. A symbol generated without its raster, as batch rows are, must give both
// documents byte for byte.

#include "export/EpsWriter.h"
#include "export/SvgWriter.h"
#include "tests/fuzz/EpsStackCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ScratchDir.h"

#include <QFile>
#include <QSizeF>
#include <QXmlStreamReader>

#include <zint.h>

namespace vantrel {

namespace {

QByteArray readFile(const QString& name) {
    QFile file(name);
    requireFuzz(file.open(QIODevice::ReadOnly), QStringLiteral("cannot read back ") + name);
    return file.readAll();
}

// The size the SVG's viewBox declares, after checking that it parses and that the size, in units and in mm,
// is not empty.
QSizeF checkSvg(zint_symbol* symbol, const BarcodeSettings& settings) {
    const QString name = scratchPath(QStringLiteral("fuzz.svg"));
    saveAsSvg(name, symbol, settings.symbology);
    QXmlStreamReader xml(readFile(name));
    double width = 0;
    double height = 0;
    double widthMm = 0;
    double heightMm = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringList box =
                attributes.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
            width = box.size() == 4 ? box[2].toDouble() : 0;
            height = box.size() == 4 ? box[3].toDouble() : 0;
            const auto millimetres = [&attributes](const char* name) {
                const QString value = attributes.value(QLatin1String(name)).toString();
                return value.endsWith(QLatin1String("mm")) ? value.chopped(2).toDouble() : 0.0;
            };
            widthMm = millimetres("width");
            heightMm = millimetres("height");
        }
    }
    requireFuzz(!xml.hasError(), QStringLiteral("SVG does not parse: ") + xml.errorString());
    requireFuzz(width > 0 && height > 0, "SVG has no viewBox width or height");
    requireFuzz(widthMm > 0 && heightMm > 0, "SVG has no width or height in mm");
    return {width, height};
}

void checkEps(zint_symbol* symbol) {
    const QString name = scratchPath(QStringLiteral("fuzz.eps"));
    saveAsPs(name, symbol);
    const EpsStackEffect effect = checkEpsStack(readFile(name));
    requireFuzz(effect.error.isEmpty(), QStringLiteral("EPS stops: ") + effect.error);
    requireFuzz(effect.depth == 0, QStringLiteral("EPS leaves %1 operands on the stack").arg(effect.depth));
    requireFuzz(!effect.rawHighBytes, "EPS string holds unescaped bytes of 0x80 or more");
    requireFuzz(!effect.showsHighBytes || effect.namesLatin1Encoding,
                "EPS shows bytes of 0x80 or more without an ISO Latin-1 font");
}

// Rotation turns only the raster: the vector documents are drawn upright at the same size.
void checkSvgIgnoresRotation(const FuzzCase& input, QSizeF rotatedSize) {
    BarcodeSettings upright = input.settings;
    upright.rotation = 0;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    requireFuzz(generateBarcode(symbol, bitmap, input.data, upright, error), "generates only when rotated");
    requireFuzz(checkSvg(symbol.get(), upright) == rotatedSize, "rotation changes the SVG's size");
}

// The batch writes vector rows without drawing the raster: the same documents, written in the same order.
void checkUndrawnWritesTheSame(const FuzzCase& input, const QByteArray& svg, const QByteArray& eps) {
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    requireFuzz(generateBarcode(symbol, bitmap, input.data, input.settings, error, 0, RasterUse::None),
                "generates only with its raster");
    const QString svgName = scratchPath(QStringLiteral("undrawn.svg"));
    const QString epsName = scratchPath(QStringLiteral("undrawn.eps"));
    saveAsSvg(svgName, symbol.get(), input.settings.symbology);
    saveAsPs(epsName, symbol.get());
    requireFuzz(readFile(svgName) == svg, "the SVG of a symbol without its raster differs");
    requireFuzz(readFile(epsName) == eps, "the EPS of a symbol without its raster differs");
}

} // namespace

} // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    checkGeneratedFuzzCase(data, size, [](const FuzzCase& input, zint_symbol* symbol, const BarcodeBitmap&) {
        const QSizeF svgSize = checkSvg(symbol, input.settings);
        checkEps(symbol);
        checkUndrawnWritesTheSame(input, readFile(scratchPath(QStringLiteral("fuzz.svg"))),
                                  readFile(scratchPath(QStringLiteral("fuzz.eps"))));
        if (input.settings.rotation != 0)
            checkSvgIgnoresRotation(input, svgSize);
    });
    return 0;
}
