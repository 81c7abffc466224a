#include "barcode/AppError.h"
#include "barcode/BarcodeGenerator.h"
#include "export/ExportFormats.h"
#include "export/PdfWriter.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <zint.h>

#include <string>

namespace vantrel {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

struct PdfCase {
    Symbology symbology;
    const char* input;
    const char* decoded;
    int rotation;
    int borderFlags;
    std::string label;
};

void PrintTo(const PdfCase& c, std::ostream* os) {
    *os << c.label;
}

class PdfWriterTest : public TempDirTest, public ::testing::WithParamInterface<PdfCase> {};

SymbolPtr generate(Symbology symbology, const QString& input, int borderFlags = 0) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    settings.borderFlags = borderFlags;
    settings.borderWidth = 2;
    settings.whitespace = borderFlags != 0 ? 10 : 0;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    EXPECT_TRUE(generateBarcode(symbol, bitmap, input, settings, error)) << error.toStdString();
    return symbol;
}

} // namespace

// Written as the export menu and the batch export write it, the page is the barcode's physical size to a
// fraction of a point as Ghostscript and pdfinfo read it, the text's font is embedded, the data is the title,
// and Ghostscript's rendering decodes.
TEST_P(PdfWriterTest, PageIsThePhysicalSizeAndDecodes) {
    const PdfCase& c = GetParam();
    SymbolPtr symbol = generate(c.symbology, QString::fromLatin1(c.input), c.borderFlags);
    // At the first start's 96 dpi, scale 1 prints 2 pixels per module.
    const QSizeF drawing = SymbolPainter(*symbol, c.rotation, moduleMmAt(symbol->scale, kDefaultDpi)).size();
    const QString file = path(QStringLiteral("code.pdf"));
    writeImageFile(ExportFormat::PDF, file, BarcodeBitmap(), symbol.get(), c.symbology, c.rotation,
                   QString::fromLatin1(c.input));
    const QSizeF expected = drawing * kPointsPerMm;
    const QSizeF page = MediaBox(file);
    EXPECT_NEAR(page.width(), expected.width(), 1e-3);
    EXPECT_NEAR(page.height(), expected.height(), 1e-3);
    const QSizeF info = PdfinfoPageSize(file);
    EXPECT_NEAR(info.width(), expected.width(), 0.01);
    EXPECT_NEAR(info.height(), expected.height(), 0.01);
    const QByteArray bytes = readFile(file);
    if (symbol->show_hrt && symbol->text[0]) {
        EXPECT_TRUE(bytes.contains("/FontFile")) << "the font is embedded";
    }
    const QString title = QString::fromLatin1(c.input);
    QByteArray utf16 = "\xFE\xFF";
    for (QChar ch : title)
        utf16.append(char(0)).append(char(ch.unicode()));
    EXPECT_TRUE(bytes.contains(utf16) || bytes.contains(utf16.toHex().toUpper())) << "title carries the data";
    const QImage image = RenderPdfPage(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), page.width() / 72.0 * 300.0, 2.0);
    const auto decoded = decodeBarcode(image);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, QString::fromLatin1(c.decoded));
}

INSTANTIATE_TEST_SUITE_P(
    Symbologies, PdfWriterTest,
    ::testing::Values(
        PdfCase{Symbology{BARCODE_CODE128}, "Korvath", "Korvath", 0, 0, "code128"},
        PdfCase{Symbology{BARCODE_CODE128}, "Korvath", "Korvath", 90, BARCODE_BOX, "code128TurnedBoxed"},
        PdfCase{Symbology{BARCODE_EANX}, "123456789012", "1234567890128", 0, BARCODE_BIND, "ean13Bound"},
        PdfCase{Symbology{BARCODE_EANX}, "123456789012", "1234567890128", 270, 0, "ean13Turned"},
        PdfCase{Symbology{BARCODE_QRCODE}, "Korvath Vantrel", "Korvath Vantrel", 180, 0, "qrTurned"},
        PdfCase{Symbology{BARCODE_DATAMATRIX}, "Korvath Vantrel", "Korvath Vantrel", 0, 0, "dataMatrix"}),
    [](const ::testing::TestParamInfo<PdfCase>& info) { return info.param.label; });

struct PageRoundingCase {
    Symbology symbology;
    const char* input;
    float scale;
    std::string label;
};

void PrintTo(const PageRoundingCase& c, std::ostream* os) {
    *os << c.label;
}

class PdfPageRoundingTest : public TempDirTest, public ::testing::WithParamInterface<PageRoundingCase> {};

// The page is the drawing's size however it falls between two points, Qt's whole points notwithstanding,
// and Ghostscript's rendering still decodes: the drawing is not clipped.
TEST_P(PdfPageRoundingTest, PageIsTheDrawingsFractionalSize) {
    const PageRoundingCase& c = GetParam();
    BarcodeSettings settings;
    settings.symbology = c.symbology;
    settings.scale = c.scale;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QString::fromLatin1(c.input), settings, error))
        << error.toStdString();
    const QSizeF drawing = SymbolPainter(*symbol, 0, moduleMmAt(symbol->scale, kDefaultDpi)).size();
    const QString file = path(QStringLiteral("code.pdf"));
    writeImageFile(ExportFormat::PDF, file, bitmap, symbol.get(), c.symbology, 0,
                   QString::fromLatin1(c.input));
    const QSizeF needed = drawing * kPointsPerMm;
    const QSizeF page = MediaBox(file);
    EXPECT_NEAR(page.width(), needed.width(), 1e-3);
    EXPECT_NEAR(page.height(), needed.height(), 1e-3);
    const QImage image = RenderPdfPage(file);
    ASSERT_FALSE(image.isNull());
    const auto decoded = decodeBarcode(image);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, QString::fromLatin1(c.input));
}

// The 19 x 19 Aztec Code at the first start's settings needs 37.17 points, which used to become 37.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PdfPageRoundingTest,
    ::testing::Values(PageRoundingCase{Symbology{BARCODE_AZTEC}, "Korvath Vantrel", 1.0f, "aztec19"},
                      PageRoundingCase{Symbology{BARCODE_AZTEC}, "Korvath Vantrel", 1.5f, "aztec19Larger"},
                      PageRoundingCase{Symbology{BARCODE_QRCODE}, "Korvath", 1.0f, "qr21"},
                      PageRoundingCase{Symbology{BARCODE_DATAMATRIX}, "Korvath", 2.0f, "dataMatrix"},
                      PageRoundingCase{Symbology{BARCODE_CODE128}, "Korvath", 0.5f, "code128"}),
    [](const ::testing::TestParamInfo<PageRoundingCase>& info) { return info.param.label; });

class SavePdfTest : public TempDirTest {};

TEST_F(SavePdfTest, NamesTheFileByTheExtensionRule) {
    SymbolPtr symbol = generate(Symbology{BARCODE_CODE128}, QStringLiteral("Korvath"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir()));
    savePdf(QString(), *symbol, 0, QString(), 0.33);
    savePdf(QStringLiteral("code"), *symbol, 0, QString(), 0.33);
    savePdf(QStringLiteral("code.txt"), *symbol, 0, QString(), 0.33);
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files, QDir::Name),
              (QStringList{"code.pdf", "code.txt", "default.pdf"}));
    EXPECT_TRUE(readFile(path(QStringLiteral("code.txt"))).startsWith("%PDF-"));
}

// Nothing is written when the symbol cannot be drawn or the folder cannot take the file, and an existing
// file keeps what it held.
TEST_F(SavePdfTest, RaisesAClearErrorAndKeepsTheExistingFile) {
    SymbolPtr good = generate(Symbology{BARCODE_CODE128}, QStringLiteral("Korvath"));
    SymbolPtr failed;
    BarcodeBitmap bitmap;
    QString error;
    BarcodeSettings settings;
    ASSERT_FALSE(generateBarcode(failed, bitmap, QString(), settings, error));
    SymbolPtr badColour = generate(Symbology{BARCODE_CODE128}, QStringLiteral("Korvath"));
    std::strcpy(badColour->bgcolour, "FFFFFZ");
    const QString existing = path(QStringLiteral("existing.pdf"));
    const struct {
        const char* label;
        zint_symbol* symbol;
        QString file;
        const char* reason;
    } cases[] = {
        {"failed generation", failed.get(), existing, "no barcode"},
        {"malformed colour", badColour.get(), existing, "Malformed background colour"},
        {"missing folder", good.get(), path(QStringLiteral("missing/code.pdf")), "No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        try {
            savePdf(c.file, *c.symbol, 0, QString(), 0.33);
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& raised) {
            EXPECT_TRUE(raised.text().contains(QDir::toNativeSeparators(c.file)))
                << raised.text().toStdString();
            EXPECT_TRUE(raised.text().contains(QLatin1String(c.reason))) << raised.text().toStdString();
        }
        EXPECT_EQ(readFile(existing), "kept");
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
    }
}

} // namespace vantrel
