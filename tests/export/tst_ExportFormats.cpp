#include "barcode/BarcodeGenerator.h"
#include "export/ExportFormats.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileContents.h"
#include "tests/support/PngPixels.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QRegularExpression>
#include <QSize>

#include <gtest/gtest.h>
#include <zint.h>

#include <string>

namespace vantrel {

namespace {

struct RotatedVectorCase {
    Symbology symbology;
    QString input;
    QString decoded; // empty when the decoders do not read this symbology
    QSize svgSize;   // the upright document's size at zoom 1; empty when only compared across rotations
    std::string label;
};

void PrintTo(const RotatedVectorCase& c, std::ostream* os) {
    *os << c.label;
}

QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// The drawing's size in units, the raster's pixels; its size in mm is the viewBox printed at the resolution.
QSize svgSize(const QByteArray& svg) {
    static const QRegularExpression size(
        QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\" viewBox=\"0 0 (\\d+) (\\d+)\""));
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(svg));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

class RotatedVectorExportTest : public TempDirTest,
                                public ::testing::WithParamInterface<RotatedVectorCase> {};

} // namespace

// The vector writers draw upright whatever the rotation, at the scale of the upright raster: a quarter
// turn must neither shrink the drawing nor change a byte of it. The row is generated and written as the
// batch export does it, through the generator's current settings and writeImageFile.
TEST_P(RotatedVectorExportTest, WritesTheUprightDrawingAtEveryRotation) {
    const RotatedVectorCase& c = GetParam();
    const struct {
        ExportFormat format;
        const char* extension;
    } formats[] = {{ExportFormat::SVG, ".svg"}, {ExportFormat::PS, ".ps"}};
    for (const auto& [format, extension] : formats) {
        QByteArray upright;
        for (int rotation : {0, 90, 180, 270}) {
            SCOPED_TRACE(std::string(extension) + " rotated " + std::to_string(rotation));
            BarcodeGenerator generator;
            generator.set(&BarcodeSettings::symbology, c.symbology);
            generator.set(&BarcodeSettings::rotation, rotation);
            BarcodeBitmap bitmap;
            ASSERT_TRUE(generator.generateWithCurrentSettings(bitmap, c.input));
            const QString file =
                path(QStringLiteral("row") + QString::number(rotation) + QString::fromLatin1(extension));
            writeImageFile(format, file, bitmap, generator.symbol(), generator.settings().symbology,
                           generator.settings().rotation);
            const QByteArray written = readFile(file);
            if (rotation == 0) {
                upright = written;
                if (format == ExportFormat::SVG && c.svgSize.isValid()) {
                    EXPECT_EQ(svgSize(written), c.svgSize);
                }
            }
            EXPECT_EQ(written, upright);
            QString toolOutput;
            const QImage image = format == ExportFormat::SVG ? renderSvgFile(file, &toolOutput)
                                                             : renderEpsFile(file, &toolOutput);
            ASSERT_FALSE(image.isNull()) << toolOutput.toStdString();
            if (c.decoded.isEmpty())
                continue;
            const auto decoded = decodeBarcode(image);
            ASSERT_TRUE(decoded.has_value()) << "unreadable " << file.toStdString();
            EXPECT_EQ(decoded->text, c.decoded);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Symbologies, RotatedVectorExportTest,
    ::testing::Values(
        // 255 modules and a border width of 1 at 2 pixels each: rotated, the raster is only 122 pixels wide.
        RotatedVectorCase{Symbology{BARCODE_CODE128}, QStringLiteral("ABCDEFGHIJKLMNOPQRST"),
                          QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QSize(514, 120), "code128"},
        RotatedVectorCase{Symbology{BARCODE_EANX}, QStringLiteral("123456789012"),
                          QStringLiteral("1234567890128"), QSize(230, 120), "ean13"},
        RotatedVectorCase{Symbology{BARCODE_PDF417}, QStringLiteral("Korvath Vantrel"),
                          QStringLiteral("Korvath Vantrel"), QSize(), "pdf417"},
        RotatedVectorCase{Symbology{BARCODE_QRCODE}, QStringLiteral("Korvath Vantrel"),
                          QStringLiteral("Korvath Vantrel"), QSize(), "qr"},
        RotatedVectorCase{Symbology{BARCODE_MAXICODE}, QStringLiteral("Korvath Vantrel"), QString(),
                          QSize(306, 298), "maxicode"}),
    [](const ::testing::TestParamInfo<RotatedVectorCase>& info) { return info.param.label; });

// The PNG colour type is PNG's alone: an indexed PNG holds the truecolour file's pixels, every other format
// writes the same bytes whichever is asked for.
TEST_F(TempDirTest, IndexedColoursChangeOnlyPngFiles) {
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_QRCODE});
    generator.set(&BarcodeSettings::foregroundColor, 0x3C2A1F);
    generator.set(&BarcodeSettings::rotation, 90);
    BarcodeBitmap bitmap;
    ASSERT_TRUE(generator.generateWithCurrentSettings(bitmap, QStringLiteral("Korvath Vantrel")));
    for (const ExportFormatInfo& info : kExportFormats) {
        QByteArray written[2];
        for (const PngColourType colours : {PngColourType::Truecolour, PngColourType::Indexed}) {
            const QString file = path(QString::number(int(colours)) + QString::fromLatin1(info.extension));
            writeImageFile(info.format, file, bitmap, generator.symbol(), generator.settings().symbology,
                           generator.settings().rotation, QStringLiteral("Korvath Vantrel"), 300, colours);
            written[int(colours)] = withoutPdfCreationTime(readFile(file));
        }
        if (info.format == ExportFormat::PNG)
            expectIndexedTwin(written[1], written[0], info.caption);
        else
            EXPECT_EQ(written[1], written[0]) << info.caption;
    }
}

// Bars as low as generation allows with an add-on (it raises 1 to 3 to 4): the add-on bars start lower
// than the row's bars and would end above their own top. Every document must stay valid and render.
TEST_F(TempDirTest, LowAddonBarsNeverGetANegativeHeight) {
    const struct {
        Symbology symbology;
        const char* input;
    } codes[] = {{Symbology{BARCODE_EANX}, "123456789012+12"},
                 {Symbology{BARCODE_UPCA}, "01234567890+12345"},
                 {Symbology{BARCODE_UPCE}, "0123456+12"},
                 {Symbology{BARCODE_ISBNX}, "9781565928435+12"}};
    for (const auto& code : codes) {
        for (int height : {1, 4, 5, 6}) {
            for (const auto& [format, extension] :
                 {std::pair{ExportFormat::SVG, ".svg"}, std::pair{ExportFormat::PS, ".ps"}}) {
                SCOPED_TRACE(std::string(code.input) + " height " + std::to_string(height) + extension);
                BarcodeGenerator generator;
                generator.set(&BarcodeSettings::symbology, code.symbology);
                generator.set(&BarcodeSettings::barHeight, height);
                BarcodeBitmap bitmap;
                ASSERT_TRUE(generator.generateWithCurrentSettings(bitmap, QString::fromLatin1(code.input)));
                const QString file = path(QStringLiteral("low") + QString::fromLatin1(extension));
                writeImageFile(format, file, bitmap, generator.symbol(), generator.settings().symbology,
                               generator.settings().rotation);
                const QByteArray written = readFile(file);
                // SVG bars carry height="…"; an EPS group line starts with its bars' height.
                static const QRegularExpression negativeHeight(
                    QStringLiteral("height=\"-|^-[0-9.]+ -?[0-9.]+ TB"), QRegularExpression::MultilineOption);
                EXPECT_FALSE(QString::fromLatin1(written).contains(negativeHeight));
                QString toolOutput;
                const QImage image = format == ExportFormat::SVG ? renderSvgFile(file, &toolOutput)
                                                                 : renderEpsFile(file, &toolOutput);
                EXPECT_FALSE(image.isNull()) << toolOutput.toStdString();
            }
        }
    }
}

} // namespace vantrel
