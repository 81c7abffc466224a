#include "barcode/BarcodeGenerator.h"
#include "barcode/PhysicalSize.h"
#include "export/EpsWriter.h"
#include "export/PdfWriter.h"
#include "export/SvgWriter.h"
#include "export/VectorLayout.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>
#include <zint.h>

#include <string>

namespace vantrel {

// Symbols libzint draws as dots (DotCode, and dotty mode) are drawn as dots in SVG, EPS and PDF too: each
// file is rendered by a tool that did not write it (rsvg-convert, Ghostscript) and compared with libzint's
// own raster at every module's centre, where a dot is dark, and in every dark module's cell near its corner,
// where a square would be dark and a dot leaves the paper. Neither ZXing-C++ nor
// zbar reads DotCode or dotty symbols, so the raster is the reference.

namespace {

constexpr float kScale = 5.0f; // 10 pixels a module at 96 dpi, so that a dot's edge lies well off both points

struct DotCase {
    const char* name;
    Symbology symbology;
    const char* data;
    bool dotty;
    float dotSize;
};

enum class VectorFormat { Svg, Eps, Pdf };

struct Rendered {
    QImage image;
    double pixelsPerRasterPixel = 1; // the rendering's pixels for one of the raster's
};

Rendered render(VectorFormat format, zint_symbol& symbol, const QString& folder) {
    Rendered rendered;
    QString errors;
    switch (format) {
    case VectorFormat::Svg: {
        const QString file = folder + QStringLiteral("/dots.svg");
        saveAsSvg(file, &symbol, Symbology{symbol.symbology}, kDefaultDpi);
        rendered.image = renderSvgFile(file, &errors); // at 96 dpi: one pixel a raster pixel
        break;
    }
    case VectorFormat::Eps: {
        const QString file = folder + QStringLiteral("/dots.eps");
        saveAsPs(file, &symbol, kDefaultDpi);
        rendered.image = renderEpsFile(file, &errors); // at 144 dpi
        rendered.pixelsPerRasterPixel = 144.0 / kDefaultDpi;
        break;
    }
    case VectorFormat::Pdf: {
        const QString file = folder + QStringLiteral("/dots.pdf");
        savePdf(file, symbol, 0, QStringLiteral("dots"), moduleMmAt(symbol.scale, kDefaultDpi));
        rendered.image = RenderPdfPage(file); // at 300 dpi
        rendered.pixelsPerRasterPixel = 300.0 / kDefaultDpi;
        break;
    }
    }
    EXPECT_FALSE(errors.contains(QLatin1String("rror"))) << errors.toStdString();
    return rendered;
}

bool isDark(const QImage& image, double x, double y) {
    return qGray(image.pixel(int(x), int(y))) < 128;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<DotCase, VectorFormat>>& info) {
    static const char* const formats[] = {"svg", "eps", "pdf"};
    return std::string(std::get<0>(info.param).name) + "_" + formats[int(std::get<1>(info.param))];
}

} // namespace

class VectorDots : public TempDirTest,
                   public ::testing::WithParamInterface<std::tuple<DotCase, VectorFormat>> {};

TEST_P(VectorDots, LieWhereTheRastersDotsLie) {
    const auto& [dots, format] = GetParam();
    BarcodeSettings settings;
    settings.symbology = dots.symbology;
    settings.scale = kScale;
    settings.options[dots.symbology].dotty = dots.dotty;
    settings.options[dots.symbology].dotSize = dots.dotSize;
    SymbolPtr symbol;
    BarcodeBitmap raster;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, raster, QString::fromLatin1(dots.data), settings, error))
        << error.toStdString();
    ASSERT_TRUE(drawsDots(*symbol));
    const Rendered rendered = render(format, *symbol, dir());
    ASSERT_FALSE(rendered.image.isNull());

    const double pixelsPerModule = dotsPerModule(kScale);
    SCOPED_TRACE("raster " + std::to_string(raster.width()) + "x" + std::to_string(raster.height()) +
                 ", rendered " + std::to_string(rendered.image.width()) + "x" +
                 std::to_string(rendered.image.height()) + ", symbol " + std::to_string(symbol->width) + "x" +
                 std::to_string(symbol->rows));
    // Each drawing centres the modules in its own frame: libzint's raster has no quiet zone of its own for
    // dots, the vector layout has the symbology's.
    const double modulesWide = symbol->width * pixelsPerModule;
    const double modulesHigh = symbol->rows * pixelsPerModule;
    const double factor = rendered.pixelsPerRasterPixel;
    const double vectorLeft = (rendered.image.width() / factor - modulesWide) / 2.0;
    const double vectorTop = (rendered.image.height() / factor - modulesHigh) / 2.0;
    const double left = (raster.width() - modulesWide) / 2.0;
    const double top = (raster.height() - modulesHigh) / 2.0;
    auto compare = [&](double rasterX, double rasterY, const char* where, int row, int column) {
        const double x = (rasterX - left + vectorLeft) * factor;
        const double y = (rasterY - top + vectorTop) * factor;
        EXPECT_EQ(isDark(rendered.image, x, y), isDark(raster, rasterX, rasterY))
            << where << " of row " << row << ", column " << column;
    };
    int darkCentres = 0;
    int lightCorners = 0;
    for (int row = 0; row < symbol->rows; ++row) {
        for (int column = 0; column < symbol->width; ++column) {
            const double centreX = left + (column + 0.5) * pixelsPerModule;
            const double centreY = top + (row + 0.5) * pixelsPerModule;
            compare(centreX, centreY, "centre", row, column);
            darkCentres += isModuleDark(*symbol, row, column) ? 1 : 0;
            // Off the centre towards the cell's corner: inside a square module, outside its dot and its
            // neighbours' dots.
            if (isModuleDark(*symbol, row, column)) {
                const double cornerX = centreX + 0.45 * pixelsPerModule;
                const double cornerY = centreY + 0.45 * pixelsPerModule;
                compare(cornerX, cornerY, "corner", row, column);
                lightCorners += isDark(raster, cornerX, cornerY) ? 0 : 1;
            }
        }
    }
    EXPECT_GT(darkCentres, 20);
    EXPECT_EQ(lightCorners, darkCentres) << "the raster's corners are light: dots, not squares";
}

const DotCase kDotCases[] = {
    {"DotCode", Symbology{BARCODE_DOTCODE}, "Korvath Vantrel", false, kDefaultDotSize},
    {"DotCodeSmallDots", Symbology{BARCODE_DOTCODE}, "Korvath", false, 0.5f},
    {"DottyDataMatrix", Symbology{BARCODE_DATAMATRIX}, "Korvath Vantrel dots", true, kDefaultDotSize},
    {"DottyQrCode", Symbology{BARCODE_QRCODE}, "Korvath Vantrel", true, 0.7f},
};

INSTANTIATE_TEST_SUITE_P(Symbols, VectorDots,
                         ::testing::Combine(::testing::ValuesIn(kDotCases),
                                            ::testing::Values(VectorFormat::Svg, VectorFormat::Eps,
                                                              VectorFormat::Pdf)),
                         caseName);

} // namespace vantrel
