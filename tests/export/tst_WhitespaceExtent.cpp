// Vertical whitespace and libzint's standard quiet zones widen and heighten every format alike: the room
// they add to a PNG, measured on its pixels, is the room they add to the SVG, EPS and PDF of the same symbol,
// read from each document's own size field, and the symbol still reads back from the PNG and the PDF.
#include "barcode/BarcodeGenerator.h"
#include "export/ExportFormats.h"
#include "export/PdfWriter.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

namespace {

constexpr int kDpi = 300;
constexpr double kModuleMm = 0.254; // 3 pixels a module at kDpi

QString readText(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return QString::fromLatin1(file.readAll());
}

QSizeF svgSizeMm(const QString& fileName) {
    static const QRegularExpression size(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""));
    const QRegularExpressionMatch match = size.match(readText(fileName));
    EXPECT_TRUE(match.hasMatch()) << fileName.toStdString();
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

QSizeF epsSizeMm(const QString& fileName) {
    static const QRegularExpression box(QStringLiteral("%%BoundingBox: 0 0 (\\d+) (\\d+)\n"));
    const QRegularExpressionMatch match = box.match(readText(fileName));
    EXPECT_TRUE(match.hasMatch()) << fileName.toStdString();
    return QSizeF(match.captured(1).toInt(), match.captured(2).toInt()) * (kMmPerInch / kPointsPerInch);
}

QSizeF pdfSizeMm(const QString& fileName) {
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(readText(fileName));
    EXPECT_TRUE(match.hasMatch()) << fileName.toStdString();
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * (kMmPerInch / kPointsPerInch);
}

QSizeF pngSizeMm(const QString& fileName) {
    const QImage image(fileName);
    EXPECT_FALSE(image.isNull()) << fileName.toStdString();
    return QSizeF(image.size()) * (kMmPerInch / kDpi);
}

} // namespace

struct ExtentCase {
    const char* name;
    int symbology;
    const char* data;
    int verticalWhitespace;
    bool quietZones;
    int borderFlags;
    QSizeF addedModules; // the room the PNG gains, in modules
    bool readable;       // ZXing and zbar read it
};

void PrintTo(const ExtentCase& c, std::ostream* stream) {
    *stream << c.name;
}

class WhitespaceExtentTest : public TempDirTest, public testing::WithParamInterface<ExtentCase> {
protected:
    // The files of `settings`' symbol, by format.
    struct Written {
        QString png;
        QString svg;
        QString eps;
        QString pdf;
    };

    Written write(const BarcodeSettings& settings, const QString& stem) {
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        const QString data = QString::fromLatin1(GetParam().data);
        EXPECT_TRUE(generateBarcode(symbol, bitmap, data, settings, error)) << error.toStdString();
        Written files{path(stem + QStringLiteral(".png")), path(stem + QStringLiteral(".svg")),
                      path(stem + QStringLiteral(".eps")), path(stem + QStringLiteral(".pdf"))};
        const std::pair<ExportFormat, QString> formats[] = {{ExportFormat::PNG, files.png},
                                                            {ExportFormat::SVG, files.svg},
                                                            {ExportFormat::PS, files.eps},
                                                            {ExportFormat::PDF, files.pdf}};
        for (const auto& [format, file] : formats)
            writeImageFile(format, file, bitmap, symbol.get(), settings.symbology, 0, data, kDpi);
        return files;
    }
};

TEST_P(WhitespaceExtentTest, AddsTheSameRoomInEveryFormat) {
    const ExtentCase& c = GetParam();
    BarcodeSettings plain;
    plain.symbology = Symbology{c.symbology};
    plain.dpi = kDpi;
    plain.moduleMm = kModuleMm;
    plain.scale = fitModule(kModuleMm, kDpi).scale;
    plain.borderFlags = c.borderFlags;
    plain.showText = false;
    BarcodeSettings spaced = plain;
    spaced.verticalWhitespace = c.verticalWhitespace;
    spaced.quietZones = c.quietZones;
    const Written before = write(plain, QStringLiteral("plain"));
    const Written after = write(spaced, QStringLiteral("spaced"));

    const QSizeF pngAdded = pngSizeMm(after.png) - pngSizeMm(before.png);
    EXPECT_NEAR(pngAdded.width(), c.addedModules.width() * kModuleMm, 0.01);
    EXPECT_NEAR(pngAdded.height(), c.addedModules.height() * kModuleMm, 0.01);
    // EPS and PDF state their size in whole points: twice that for a difference.
    const double point = kMmPerInch / kPointsPerInch;
    const struct {
        const char* format;
        QSizeF added;
        double rounding;
    } documents[] = {{"SVG", svgSizeMm(after.svg) - svgSizeMm(before.svg), 0.01},
                     {"EPS", epsSizeMm(after.eps) - epsSizeMm(before.eps), 2 * point},
                     {"PDF", pdfSizeMm(after.pdf) - pdfSizeMm(before.pdf), 2 * point}};
    for (const auto& document : documents) {
        EXPECT_NEAR(document.added.width(), pngAdded.width(), document.rounding) << document.format;
        EXPECT_NEAR(document.added.height(), pngAdded.height(), document.rounding) << document.format;
    }
    if (c.readable) {
        const QString data = QString::fromLatin1(c.data);
        const std::pair<const char*, QImage> images[] = {{"PNG", QImage(after.png)},
                                                         {"PDF", RenderPdfPage(after.pdf)}};
        for (const auto& [format, image] : images) {
            SCOPED_TRACE(format);
            ASSERT_FALSE(image.isNull());
            const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
            const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
            ASSERT_TRUE(zxing) << "ZXing";
            ASSERT_TRUE(zbar) << "zbar";
            EXPECT_EQ(zxing->text, data);
            EXPECT_EQ(zbar->text, data);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhitespaceExtentTest,
    testing::Values(
        ExtentCase{"Code128Vertical", BARCODE_CODE128, "VANTREL", 3, false, 0, {0, 6}, true},
        ExtentCase{"Code128QuietZones", BARCODE_CODE128, "VANTREL", 0, true, 0, {20, 0}, true},
        ExtentCase{"Code128BothInABox", BARCODE_CODE128, "VANTREL", 2, true, BARCODE_BOX, {20, 4}, true},
        ExtentCase{"QrQuietZonesBound", BARCODE_QRCODE, "VANTREL", 0, true, BARCODE_BIND, {8, 8}, false},
        ExtentCase{"QrBoth", BARCODE_QRCODE, "VANTREL", 5, true, 0, {8, 18}, true},
        ExtentCase{"DataMatrixBoth", BARCODE_DATAMATRIX, "VANTREL", 1, true, 0, {2, 4}, false},
        // One module before, two after: the part both sides share lies inside the border, the rest outside.
        ExtentCase{"ChannelUneven", BARCODE_CHANNEL, "1234", 0, true, 0, {3, 0}, false},
        ExtentCase{"Pdf417QuietZonesBound", BARCODE_PDF417, "VANTREL", 2, true, BARCODE_BIND, {4, 8}, false}),
    [](const testing::TestParamInfo<ExtentCase>& info) { return std::string(info.param.name); });

} // namespace vantrel
