// Every format written at a resolution, read back by real readers: libpng, libtiff, Qt, Ghostscript and the
// documents' own size fields.
#include "barcode/BarcodeGenerator.h"
#include "export/ExportFormats.h"
#include "export/PngEncoder.h"
#include "export/RasterWriters.h"
#include "export/SymbolPainter.h"
#include "tests/export/EmfRecords.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <zint.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace vantrel {

namespace {

// Reads the whole file. A file that cannot be opened records a test failure and lets the test
// carry on, so the byte checks that follow fail visibly instead of throwing.
QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// The pHYs fields as libpng hands them back. The defaults stay whenever nothing could be read.
struct PngResolution {
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = -1;
};

// Lets unique_ptr close the stdio file on every return path, including the one after libpng has
// jumped out on an error.
struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// The pHYs chunk as libpng reads it; unit -1 when the file has none or libpng rejects the file.
PngResolution readPngResolution(const QString& fileName) {
    PngResolution resolution;
    const std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen(QFile::encodeName(fileName).constData(), "rb"));
    if (!file)
        return resolution;
    // libpng reports errors by longjmp back to the setjmp below. So both structures are created
    // before it and destroyed after the block, on the normal path and the error path alike.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file.get());
        png_read_info(png, info);
        // A zero return means there is no pHYs chunk. The unit is forced to the -1 marker so that
        // a caller checking only the unit sees the absence.
        if (png_get_pHYs(png, info, &resolution.x, &resolution.y, &resolution.unit) == 0)
            resolution.unit = -1;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return resolution;
}

struct TiffCloser {
    void operator()(TIFF* tiff) const noexcept { TIFFClose(tiff); }
};

// A file TIFFOpen cannot read, or a tag the file lacks, leaves these zero defaults. Zero never
// equals RESUNIT_INCH or any of the positive dpi values under test.
struct TiffResolution {
    float x = 0;
    float y = 0;
    std::uint16_t unit = 0;
};

TiffResolution readTiffResolution(const QString& fileName) {
    TiffResolution resolution;
    const std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(QFile::encodeName(fileName).constData(), "r"));
    if (!tiff)
        return resolution;
    // TIFFGetField returns zero without writing its output for a tag that is not present, so the
    // defaults show through.
    TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &resolution.x);
    TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &resolution.y);
    TIFFGetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &resolution.unit);
    return resolution;
}

// The dpi Qt reads from a file's own resolution field.
int qtDpi(const QString& fileName) {
    // Only the x axis is read. Dots per metre divided by 1000 is dots per millimetre, and times
    // kMmPerInch that gives dots per inch, rounded to the nearest integer. For example, 3780 dots
    // per metre comes back as 96.
    const QImage image(fileName);
    EXPECT_FALSE(image.isNull()) << fileName.toStdString();
    return int(std::lround(image.dotsPerMeterX() * kMmPerInch / 1000.0));
}

// One combination of resolution, format and rotation in degrees. PrintTo names it in gtest's
// output as the dpi, the format's caption and the rotation.
struct ResolutionCase {
    int dpi;
    ExportFormat format;
    int rotation;
};

void PrintTo(const ResolutionCase& c, std::ostream* os) {
    *os << c.dpi << " dpi " << formatInfo(c.format).caption << " rotated " << c.rotation;
}

// Each instance runs in TempDirTest's temporary folder, and path() builds file names inside it.
class ExportResolution : public TempDirTest, public ::testing::WithParamInterface<ResolutionCase> {};

// A Code 128 with its text, 0.33 mm modules fitted to the resolution.
TEST_P(ExportResolution, FileCarriesTheResolutionOrThePhysicalSize) {
    const ResolutionCase& c = GetParam();
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    settings.rotation = c.rotation;
    settings.dpi = c.dpi;
    settings.moduleMm = 0.33;
    // The scale comes from fitModule for a 0.33 mm module at this dpi. moduleMmAt later turns that
    // scale back into the module the raster really has.
    settings.scale = fitModule(settings.moduleMm, c.dpi).scale;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("Vantrel"), settings, error))
        << qPrintable(error);
    // Quarter turns swap width and height. The PDF page follows the turn, while SVG and PostScript
    // stay upright.
    const bool quarterTurn = c.rotation == 90 || c.rotation == 270;
    // The generated bitmap, already turned, measured in mm at the export dpi; the EMF frame is
    // checked against it.
    const QSizeF rotatedMm = printedSizeMm(bitmap.size(), c.dpi);

    const QString file = path(QStringLiteral("code") + QLatin1String(formatInfo(c.format).extension));
    // Every format goes through the same call, and the switch below picks which reader checks the
    // result.
    writeImageFile(c.format, file, bitmap, symbol.get(), settings.symbology, c.rotation,
                   QStringLiteral("Vantrel"), c.dpi);
    // The vector drawing (with its text, which the raster leaves out below scale 1) at the raster's module.
    const QSizeF drawingMm = SymbolPainter(*symbol, 0, moduleMmAt(settings.scale, c.dpi)).size();
    // The drawing size with width and height swapped for 90 and 270 degrees, as the PDF page must
    // show it.
    const QSizeF turnedMm = quarterTurn ? drawingMm.transposed() : drawingMm;

    switch (c.format) {
    case ExportFormat::PNG: {
        const PngResolution png = readPngResolution(file);
        // This unit means pixels per metre, so both axes must equal dotsPerMetre(dpi). Qt must
        // also turn that chunk back into the original dpi after rounding.
        EXPECT_EQ(png.unit, PNG_RESOLUTION_METER);
        EXPECT_EQ(png.x, png_uint_32(dotsPerMetre(c.dpi)));
        EXPECT_EQ(png.y, png_uint_32(dotsPerMetre(c.dpi)));
        EXPECT_EQ(qtDpi(file), c.dpi);
        break;
    }
    // BMP and JPEG are checked through Qt's reader only. Their pixel size must equal the bitmap's,
    // so export neither rescales nor turns them again.
    case ExportFormat::BMP:
    case ExportFormat::JPG:
        EXPECT_EQ(qtDpi(file), c.dpi);
        EXPECT_EQ(QImage(file).size(), bitmap.size());
        break;
    case ExportFormat::TIFF: {
        const TiffResolution tiff = readTiffResolution(file);
        // TIFF stores the resolution per inch, so the dpi must come back exactly, with no unit
        // conversion.
        EXPECT_EQ(tiff.unit, RESUNIT_INCH);
        EXPECT_FLOAT_EQ(tiff.x, float(c.dpi));
        EXPECT_FLOAT_EQ(tiff.y, float(c.dpi));
        break;
    }
    case ExportFormat::GIF: // GIF has no resolution field: the pixels are the bitmap's
        EXPECT_EQ(QImage(file).size(), bitmap.size());
        break;
    case ExportFormat::EMF: {
        const std::vector<EmfRecord> records = readRecords(readFile(file));
        ASSERT_FALSE(records.empty());
        // The first record is the header. Its frame rectangle holds left, top, right and bottom,
        // so comparing right and bottom with the size also requires the frame to start at zero.
        // The 0.01 mm tolerance is one frame unit.
        const std::vector<qint32> frame = records[0].rect(24); // hundredths of a mm
        EXPECT_NEAR(frame[2] / 100.0, rotatedMm.width(), 0.01);
        EXPECT_NEAR(frame[3] / 100.0, rotatedMm.height(), 0.01);
        break;
    }
    case ExportFormat::SVG: {
        // Upright, one unit per raster pixel, sized in mm as the drawing prints.
        static const QRegularExpression size(QStringLiteral(
            "<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\" viewBox=\"0 0 (\\d+) (\\d+)\""));
        const QRegularExpressionMatch match = size.match(QString::fromUtf8(readFile(file)));
        ASSERT_TRUE(match.hasMatch());
        // The width in mm must equal the viewBox units at this dpi; for example, 600 units at 600
        // dpi make one inch. The same width must then match the vector drawing, which ties the
        // pixel grid to the printed size.
        EXPECT_NEAR(match.captured(1).toDouble(), match.captured(3).toInt() * kMmPerInch / c.dpi, 0.001);
        EXPECT_NEAR(match.captured(2).toDouble(), match.captured(4).toInt() * kMmPerInch / c.dpi, 0.001);
        EXPECT_NEAR(match.captured(1).toDouble(), drawingMm.width(), 0.01);
        EXPECT_NEAR(match.captured(2).toDouble(), drawingMm.height(), 0.01);
        break;
    }
    case ExportFormat::PS: {
        // Upright, in whole points rounded up.
        static const QRegularExpression box(QStringLiteral("%%BoundingBox: 0 0 (\\d+) (\\d+)\n"));
        const QRegularExpressionMatch match = box.match(QString::fromUtf8(readFile(file)));
        ASSERT_TRUE(match.hasMatch());
        // Drawing mm times kPointsPerInch over kMmPerInch gives points. The tolerance of one point
        // covers the rounding up.
        EXPECT_NEAR(match.captured(1).toInt(), drawingMm.width() * kPointsPerInch / kMmPerInch, 1.0);
        EXPECT_NEAR(match.captured(2).toInt(), drawingMm.height() * kPointsPerInch / kMmPerInch, 1.0);
        break;
    }
    case ExportFormat::PDF: {
        // Turned as printed, the page exactly the drawing, without a margin.
        const QSizeF page = MediaBox(file) * (kMmPerInch / kPointsPerInch);
        EXPECT_NEAR(page.width(), turnedMm.width(), 0.001);
        EXPECT_NEAR(page.height(), turnedMm.height(), 0.001);
        break;
    }
    }
}

// Crosses four resolutions with every entry of kExportFormats and four rotations, so each format
// runs sixteen times.
std::vector<ResolutionCase> everyResolutionFormatAndRotation() {
    std::vector<ResolutionCase> cases;
    for (const int dpi : {72, 96, 203, 600})
        for (const ExportFormatInfo& info : kExportFormats)
            for (const int rotation : {0, 90, 180, 270})
                cases.push_back({dpi, info.format, rotation});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ExportFormats, ExportResolution,
                         ::testing::ValuesIn(everyResolutionFormatAndRotation()));

// At the first start's settings a PNG is today's encoding with only the pHYs chunk added, and a BMP differs
// only in its pixels-per-metre fields.
using DefaultFiles = TempDirTest;

// Default BarcodeSettings, as at first start.
TEST_F(DefaultFiles, DifferOnlyByTheirResolutionFields) {
    BarcodeSettings settings;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("Vantrel"), settings, error));

    saveAsPng(path(QStringLiteral("code.png")), bitmap);
    QByteArray png = readFile(path(QStringLiteral("code.png")));
    // The pHYs chunk must sit right after the 8-byte signature and the 25-byte IHDR chunk. It
    // spans a length, a type, nine data bytes and a CRC. Its type is checked before the removal,
    // so the cut takes that chunk and nothing else.
    constexpr qsizetype kPhysAt = 33, kPhysSize = 4 + 4 + 9 + 4;
    EXPECT_EQ(png.mid(kPhysAt + 4, 4), QByteArray("pHYs"));
    png.remove(kPhysAt, kPhysSize);
    // With the chunk removed, the file must be byte for byte what encodePngRgb produces, so the
    // writer added nothing else.
    EXPECT_EQ(png, encodePngRgb(bitmap));

    saveAsBmp(path(QStringLiteral("code.bmp")), bitmap);
    const QByteArray bmp = readFile(path(QStringLiteral("code.bmp")));
    // The 54 bytes are the 14-byte file header plus the 40-byte info header. The info header holds
    // the horizontal and vertical pixels-per-metre fields starting at byte 38.
    ASSERT_GT(bmp.size(), 54);
    const QByteArray dotsPerMetre96("\xC4\x0E\x00\x00\xC4\x0E\x00\x00", 8); // 3780 twice
    EXPECT_EQ(bmp.mid(38, 8), dotsPerMetre96);
}

} // namespace

} // namespace vantrel
