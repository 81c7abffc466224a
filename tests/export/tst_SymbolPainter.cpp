/*
 * Checks that SymbolPainter, which draws a symbol on a QPainter at a rotation and a module width
 * in millimetres, matches the SVG writer's geometry and still decodes. Paint sizes an image from
 * the painter's millimetre size at 10 dots per mm, fills it with magenta and paints onto it.
 * Mismatch and HasUnpainted then compare images and find unpainted pixels. The parameterised
 * fixture generates each symbology with each border setting, and RenderedSvg renders the writer's
 * output at 4 pixels per module so both images share one grid. Further tests cover the millimetre
 * size and the refusals.
 */
#include "barcode/BarcodeGenerator.h"
#include "export/SvgWriter.h"
#include "export/SymbolPainter.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>
#include <zint.h>

#include <cmath>
#include <string>

namespace vantrel {

namespace {

// 0.4 mm modules at 10 pixels per mm: 4 pixels per module, as the SVG at scale 4.
constexpr double kModuleMm = 0.4;
// Module width used by the size and refusal tests.
constexpr double kPrintModuleMm = 0.33;
// 10 000 dots per metre is 10 pixels per millimetre.
constexpr int kDotsPerMetre = 10000;
constexpr float kPixelsPerModule = 4.0f;

struct PainterCase {
    Symbology symbology;
    const char* input;
    const char* decoded;
    bool bordersReadable; // a border drawn onto a matrix symbol leaves it no quiet zone
    bool turnedReadable;  // the decoders find Maxicode only upright
    // Used both to print the case and to name the instances.
    std::string label;
};

// Lets gtest print a case as its label instead of raw bytes.
void PrintTo(const PainterCase& c, std::ostream* os) {
    *os << c.label;
}

struct Border {
    const char* label;
    int flags;
    int width;
    int whitespace;
};
// "none" keeps border width 1 with no whitespace, while bind and box use width 2 with 10
// whitespace modules.
const Border kBorders[] = {{"none", 0, 1, 0}, {"bind", BARCODE_BIND, 2, 10}, {"box", BARCODE_BOX, 2, 10}};

QImage Paint(const SymbolPainter& painter) {
    // Millimetres times 10 gives pixels; for example 45.2 mm gives 452.
    const QSizeF pixels = painter.size() * (kDotsPerMetre / 1000.0);
    // The 1e-6 stops a size a hair over a whole pixel, such as 452.0000001, from rounding up to
    // 453.
    QImage image(int(std::ceil(pixels.width() - 1e-6)), int(std::ceil(pixels.height() - 1e-6)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(Qt::magenta); // shows any part the drawing leaves unpainted
    QPainter qp(&image);
    painter.paint(qp, QPointF(0, 0));
    qp.end();
    return image;
}

// Share of pixels that one image shows dark and the other light, over their common area.
double Mismatch(const QImage& a, const QImage& b) {
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differing += (qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128);
    // max(1, …) keeps the division defined when either image is empty.
    return double(differing) / double(std::max(1, width * height));
}

// Only exact magenta counts, so antialiased edges blended with it are not reported.
bool HasUnpainted(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == QColor(Qt::magenta).rgb())
                return true;
    return false;
}

class SymbolPainterTest : public TempDirTest, public ::testing::WithParamInterface<PainterCase> {
protected:
    SymbolPtr generate(const Border& border) {
        const PainterCase& c = GetParam();
        BarcodeSettings settings;
        settings.symbology = c.symbology;
        settings.borderFlags = border.flags;
        settings.borderWidth = border.width;
        settings.whitespace = border.whitespace;
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        EXPECT_TRUE(generateBarcode(symbol, bitmap, QString::fromLatin1(c.input), settings, error))
            << error.toStdString();
        return symbol;
    }

    // Sets the scale to 4 only for the render and then restores it, so that later painters see the
    // symbol unchanged. The SVG goes through a file because renderSvgFile reads from a path, and
    // each call reuses geometry.svg.
    QImage RenderedSvg(zint_symbol* symbol) {
        const float scale = symbol->scale;
        symbol->scale = kPixelsPerModule;
        QByteArray svg;
        EXPECT_EQ(renderSvg(symbol, svg), 0);
        symbol->scale = scale;
        QFile file(path(QStringLiteral("geometry.svg")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg);
        file.close();
        QString errors;
        const QImage image = renderSvgFile(file.fileName(), &errors);
        EXPECT_FALSE(image.isNull()) << errors.toStdString();
        return image;
    }
};

} // namespace

// Without text (whose fonts differ between renderers), the painter draws the SVG writer's geometry pixel
// for pixel where edges fall on whole pixels; Maxicode's slanted edges leave a seam of antialiasing.
TEST_P(SymbolPainterTest, DrawsTheSvgWritersGeometry) {
    for (const Border& border : kBorders) {
        SCOPED_TRACE(border.label);
        SymbolPtr symbol = generate(border);
        // Text is turned off because fonts differ between the painter and the SVG renderer.
        symbol->show_hrt = 0;
        const SymbolPainter painter(*symbol, 0, kModuleMm);
        ASSERT_EQ(painter.error(), QString());
        const QImage painted = Paint(painter);
        const QImage svg = RenderedSvg(symbol.get());
        // Rounding may differ by one pixel in each dimension.
        EXPECT_LE(std::abs(painted.width() - svg.width()), 1);
        EXPECT_LE(std::abs(painted.height() - svg.height()), 1);
        EXPECT_FALSE(HasUnpainted(painted));
        // Maxicode's slanted hexagon edges antialias, so it is allowed 3 % differing pixels
        // against 0.2 % for the others.
        const double allowed = GetParam().symbology == Symbology{BARCODE_MAXICODE} ? 0.03 : 0.002;
        EXPECT_LE(Mismatch(painted, svg), allowed);
        // Keeps the painted image for inspection whenever a check failed.
        if (HasFailure())
            painted.save(path(QStringLiteral("painted.png")));
    }
}

// Each rotation turns the upright drawing clockwise about itself, swaps the reported size for a quarter
// turn, and still decodes, with its text drawn.
TEST_P(SymbolPainterTest, RotatesAndDecodesWithEveryBorder) {
    const PainterCase& c = GetParam();
    for (const Border& border : kBorders) {
        SymbolPtr symbol = generate(border);
        const SymbolPainter upright(*symbol, 0, kModuleMm);
        const QImage uprightImage = Paint(upright);
        for (int rotation : {0, 90, 180, 270}) {
            SCOPED_TRACE(std::string(border.label) + " rotated " + std::to_string(rotation));
            const SymbolPainter painter(*symbol, rotation, kModuleMm);
            const QSizeF size = painter.size();
            // A quarter turn swaps width and height, while a half turn keeps them.
            EXPECT_EQ(size, rotation % 180 == 0 ? upright.size() : upright.size().transposed());
            const QImage image = Paint(painter);
            EXPECT_FALSE(HasUnpainted(image));
            // Turning back by the negative angle must reproduce the upright image's exact size.
            const QImage turnedBack = image.transformed(QTransform().rotate(-rotation));
            ASSERT_EQ(turnedBack.size(), uprightImage.size());
            EXPECT_LE(Mismatch(turnedBack, uprightImage), 0.005) << "turned text antialiases differently";
            // Decoding is skipped for a border on a matrix symbol that loses its quiet zone, and
            // for any turned Maxicode.
            if ((border.flags != 0 && !c.bordersReadable) || (rotation != 0 && !c.turnedReadable))
                continue;
            const auto decoded = decodeBarcode(image);
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(decoded->text, QString::fromLatin1(c.decoded));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Symbologies, SymbolPainterTest,
    ::testing::Values(
        PainterCase{Symbology{BARCODE_CODE128}, "Korvath", "Korvath", true, true, "code128"},
        PainterCase{Symbology{BARCODE_EANX}, "123456789012", "1234567890128", true, true, "ean13"},
        PainterCase{Symbology{BARCODE_QRCODE}, "Korvath Vantrel", "Korvath Vantrel", false, true, "qr"},
        PainterCase{Symbology{BARCODE_DATAMATRIX}, "Korvath Vantrel", "Korvath Vantrel", false, true,
                    "dataMatrix"},
        PainterCase{Symbology{BARCODE_PDF417}, "Korvath Vantrel", "Korvath Vantrel", true, true, "pdf417"},
        PainterCase{Symbology{BARCODE_MAXICODE}, "Korvath Vantrel", "Korvath Vantrel", false, false,
                    "maxicode"}),
    [](const ::testing::TestParamInfo<PainterCase>& info) { return info.param.label; });

// Generation here uses the default settings apart from the symbology.
TEST(SymbolPainter, MeasuresInMillimetresAtTheModuleWidth) {
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_EANX};
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("123456789012"), settings, error));
    // 95 modules with the raster's quiet zones of 11 and 7, and the border width of 1 on each side, as the
    // SVG writer lays it out even without border bars; 50 high, the 8-module text band and the border width
    // twice.
    const QSizeF size = SymbolPainter(*symbol, 0, kPrintModuleMm).size();
    // 115 × 0.33 = 37.95 mm and 60 × 0.33 = 19.8 mm.
    EXPECT_NEAR(size.width(), 115 * kPrintModuleMm, 1e-6);
    EXPECT_NEAR(size.height(), 60 * kPrintModuleMm, 1e-6);
    // A 270-degree turn reports the transposed size.
    EXPECT_EQ(SymbolPainter(*symbol, 270, kPrintModuleMm).size(), size.transposed());
}

TEST(SymbolPainter, RefusesWhatItCannotDrawWithAClearMessage) {
    SymbolPtr failed;
    BarcodeBitmap bitmap;
    QString error;
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    // Empty input fails generation but leaves a symbol to paint.
    ASSERT_FALSE(generateBarcode(failed, bitmap, QString(), settings, error));
    SymbolPtr good;
    ASSERT_TRUE(generateBarcode(good, bitmap, QStringLiteral("Korvath"), settings, error));
    SymbolPtr badColour;
    ASSERT_TRUE(generateBarcode(badColour, bitmap, QStringLiteral("Korvath"), settings, error));
    // "12345G" is not six hex digits, so the painter must reject the foreground colour.
    std::strcpy(badColour->fgcolour, "12345G");
    const struct {
        const char* label;
        zint_symbol* symbol;
        int rotation;
        double moduleMm;
        const char* expected;
    } cases[] = {
        {"failed generation", failed.get(), 0, kPrintModuleMm, "no barcode"},
        {"malformed colour", badColour.get(), 0, kPrintModuleMm, "Malformed foreground colour"},
        {"odd rotation", good.get(), 45, kPrintModuleMm, "Rotation"},
        {"no module width", good.get(), 0, 0.0, "module width"},
        {"not a number", good.get(), 0, std::nan(""), "module width"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SymbolPainter painter(*c.symbol, c.rotation, c.moduleMm);
        EXPECT_TRUE(painter.error().contains(QLatin1String(c.expected))) << painter.error().toStdString();
        // Every refused case reports an empty size, and painting it leaves the white image
        // untouched.
        EXPECT_TRUE(painter.size().isEmpty());
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter qp(&image);
        painter.paint(qp, QPointF(0, 0));
        qp.end();
        EXPECT_EQ(image.pixel(5, 5), QColor(Qt::white).rgb()) << "draws nothing";
    }
}

} // namespace vantrel
