#include "app/BarcodePrinter.h"
#include "barcode/BarcodeGenerator.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>
#include <string>

namespace vantrel {

namespace {

constexpr double kDpi = 300.0;
constexpr double kPxPerMm = kDpi / 25.4;
constexpr double kModuleMm = 0.33;

struct PrintCase {
    int rotation;
    int borderFlags;
    std::string label;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.label;
}

// A light grey paper shows where the drawing's own rectangle lies; black marks where the ink is.
SymbolPtr generate(const QString& input, int rotation = 0, int borderFlags = 0,
                   Symbology symbology = Symbology{BARCODE_CODE128}) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    settings.rotation = rotation;
    settings.borderFlags = borderFlags;
    settings.borderWidth = 2;
    settings.whitespace = borderFlags != 0 ? 10 : 0;
    settings.backgroundColor = 0xD0D0D0;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    EXPECT_TRUE(generateBarcode(symbol, bitmap, input, settings, error)) << error.toStdString();
    return symbol;
}

// Pixels darker than `threshold`, as a bounding box; empty when there are none.
QRect boxDarkerThan(const QImage& image, int threshold) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (line[x] < threshold)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

class PdfPrinterTest : public TempDirTest {
protected:
    // A PDF printer on A4 with the default margins, as a user's "Print to file" would be.
    void setUpPrinter(QPrinter& printer, const QString& file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
};

class BarcodePrinterTest : public PdfPrinterTest, public ::testing::WithParamInterface<PrintCase> {};

} // namespace

// The barcode lands on the page at its physical size, centred on the paint rect, and decodes, whatever
// its rotation and border.
TEST_P(BarcodePrinterTest, PrintsCentredAtPhysicalSizeAndDecodes) {
    const PrintCase& c = GetParam();
    SymbolPtr symbol = generate(QStringLiteral("VANTREL-42"), c.rotation, c.borderFlags);
    const QString file = path(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, file);
    ASSERT_EQ(printBarcode(printer, *symbol, c.rotation, kModuleMm), QString());

    const QImage page = RenderPdfPage(file).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    const std::optional<DecodedBarcode> decoded = decodeBarcode(page);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, QStringLiteral("VANTREL-42"));

    // The paper rectangle is the drawing's whole size, centred on the printer's paint rect.
    const QSizeF drawing = SymbolPainter(*symbol, c.rotation, kModuleMm).size();
    const QRectF paintRect = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QRect paper = boxDarkerThan(page, 250);
    EXPECT_NEAR(paper.width(), drawing.width() * kPxPerMm, 2.0);
    EXPECT_NEAR(paper.height(), drawing.height() * kPxPerMm, 2.0);
    const QPointF centre = QRectF(paper).center();
    EXPECT_NEAR(centre.x(), paintRect.center().x() * kPxPerMm, 2.0);
    EXPECT_NEAR(centre.y(), paintRect.center().y() * kPxPerMm, 2.0);

    // Without a border the ink spans the symbol's modules at 0.33 mm each across the bars.
    if (c.borderFlags == 0) {
        const QRect ink = boxDarkerThan(page, 128);
        const int across = c.rotation % 180 == 0 ? ink.width() : ink.height();
        EXPECT_NEAR(across, symbol->width * kModuleMm * kPxPerMm, 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(RotationsAndBorders, BarcodePrinterTest, ::testing::ValuesIn([] {
                             std::vector<PrintCase> cases;
                             for (int rotation : {0, 90, 180, 270})
                                 for (int border : {0, BARCODE_BIND, BARCODE_BOX})
                                     cases.push_back({rotation, border,
                                                      "rotation" + std::to_string(rotation) + "_border" +
                                                          std::to_string(border)});
                             return cases;
                         }()),
                         [](const ::testing::TestParamInfo<PrintCase>& info) { return info.param.label; });

// A barcode wider than the page is refused with its size and the page's, never clipped or scaled, and
// no page is started.
TEST_F(PdfPrinterTest, ABarcodeLargerThanThePageIsRefused) {
    SymbolPtr symbol = generate(QStringLiteral("A LONG CODE 128 THAT IS WIDER THAN A SMALL LABEL PAGE"));
    const QString file = path(QStringLiteral("small.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, file);
    printer.setPageSize(QPageSize(QSizeF(50, 30), QPageSize::Millimeter));
    const QString problem = barcodePrintProblem(printer, *symbol, 0, kModuleMm);
    EXPECT_TRUE(problem.contains(QStringLiteral("does not fit"))) << problem.toStdString();
    EXPECT_EQ(printBarcode(printer, *symbol, 0, kModuleMm), problem);
    EXPECT_FALSE(QFileInfo::exists(file));
    // Turned by 90 degrees it fits the page's height no better than its width.
    EXPECT_FALSE(barcodePrintProblem(printer, *symbol, 90, kModuleMm).isEmpty());
}

// The symbol a failed generation leaves has nothing to print.
TEST_F(PdfPrinterTest, AFailedGenerationPrintsNothing) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_EANX};
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_FALSE(generateBarcode(symbol, bitmap, QStringLiteral("not digits"), settings, error));
    const QString file = path(QStringLiteral("failed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, file);
    EXPECT_FALSE(printBarcode(printer, *symbol, 0, kModuleMm).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace vantrel
