// One module, one width: every vector format prints a module as wide as the PNG of the same settings, over
// the catalogue, quiet zones (EAN/UPC add-ons bring their own margins) and resolutions. The PNG's module is
// measured on its pixels at the resolution its pHYs chunk carries; a vector document's is its width, read
// from its own size field, over the modules its drawing spans. The drawing may span a module or two more than
// the raster (text the raster leaves out), so widths alone would not tell.
#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "barcode/Verifier.h"
#include "export/ExportFormats.h"
#include "export/PdfWriter.h"
#include "export/SymbolPainter.h"
#include "tests/export/EmfRecords.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/Decoder.h"
#include "tests/support/SymbolSamples.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>

namespace vantrel {

namespace {

QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// A resolution and the module width asked for at it: 1, 3, 3 and 6 pixels per module.
struct Resolution {
    int dpi;
    double moduleMm;
};
constexpr Resolution kResolutions[] = {{96, 0.33}, {203, 0.33}, {300, 0.25}, {600, 0.25}};
constexpr int kQuietZones[] = {0, 3, 10};

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The PNG as a user's tools read it: its width in pixels, its resolution and its module, the greatest common
// divisor of the runs of ink and paper across rows around the middle (through the bars, clear of any
// text, whose strokes are thinner than a module; every bar and space is a whole number of modules).
struct RasterModule {
    int widthPixels = 0;
    int dpi = 0;
    int modulePixels = 0;
    double moduleMm() const { return modulePixels * kMmPerInch / dpi; }
    double modulesAcross() const { return double(widthPixels) / modulePixels; }
};

// The runs between the first and last ink of row `y`, alternating ink and paper.
std::vector<int> inkRuns(const QImage& image, int y) {
    std::vector<int> runs;
    for (int x = 0; x < image.width(); ++x) {
        const bool ink = isInk(image.pixel(x, y));
        if (runs.empty() && !ink)
            continue;
        if (runs.size() % 2 == (ink ? 0u : 1u))
            runs.push_back(0);
        ++runs.back();
    }
    if (runs.size() % 2 == 0 && !runs.empty())
        runs.pop_back(); // the paper after the last ink
    return runs;
}

RasterModule measurePng(const QString& fileName) {
    const QImage image(fileName);
    EXPECT_FALSE(image.isNull()) << fileName.toStdString();
    RasterModule raster;
    raster.widthPixels = image.width();
    raster.dpi = int(std::lround(image.dotsPerMeterX() * kMmPerInch / 1000.0));
    for (const int eighths : {3, 4, 5}) // more than one row, as a stacked code's row may be a separator
        for (const int run : inkRuns(image, image.height() * eighths / 8))
            raster.modulePixels = std::gcd(raster.modulePixels, run);
    EXPECT_GT(raster.modulePixels, 0) << fileName.toStdString();
    return raster;
}

double svgWidthMm(const QString& fileName) {
    static const QRegularExpression width(QStringLiteral("<svg width=\"([0-9.]+)mm\""));
    const QRegularExpressionMatch match = width.match(QString::fromUtf8(readFile(fileName)));
    EXPECT_TRUE(match.hasMatch()) << fileName.toStdString();
    return match.captured(1).toDouble();
}

double epsWidthMm(const QString& fileName) {
    static const QRegularExpression box(QStringLiteral("%%BoundingBox: 0 0 (\\d+) \\d+\n"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(readFile(fileName)));
    EXPECT_TRUE(match.hasMatch()) << fileName.toStdString();
    return match.captured(1).toInt() * kMmPerInch / kPointsPerInch;
}

// The page's width in mm.
double pdfWidthMm(const QString& fileName) {
    static const QRegularExpression box(
        QStringLiteral("/MediaBox \\[\\s*0 0\\s+([0-9.]+)\\s+[0-9.]+\\s*\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(readFile(fileName)));
    EXPECT_TRUE(match.hasMatch()) << fileName.toStdString();
    return match.captured(1).toDouble() * kMmPerInch / kPointsPerInch;
}

double emfFrameWidthMm(const QString& fileName) {
    const std::vector<EmfRecord> records = readRecords(readFile(fileName));
    EXPECT_FALSE(records.empty()) << fileName.toStdString();
    return records.empty() ? 0 : records[0].rect(24)[2] / 100.0; // hundredths of a mm
}

// How far the whole dots per metre a file states for `dpi` miss it, as a share.
double dotsPerMetreRounding(int dpi) {
    const double exact = dpi * 1000.0 / kMmPerInch;
    return std::abs(dotsPerMetre(dpi) - exact) / exact;
}

class ExportModuleSize : public TempDirTest, public ::testing::WithParamInterface<SymbolSample> {};

// Width in mm of each document, and how far it may miss because of the size field it is stated in.
struct VectorWidth {
    const char* format;
    double widthMm;
    double modules; // across what the width measures
    double roundingMm;
};

TEST_P(ExportModuleSize, EveryVectorFormatPrintsThePngsModule) {
    const SymbolSample& sample = GetParam();
    for (const Resolution& resolution : kResolutions) {
        for (const int whitespace : kQuietZones) {
            BarcodeSettings settings;
            settings.symbology = sample.symbology;
            settings.whitespace = whitespace;
            settings.dpi = resolution.dpi;
            settings.moduleMm = resolution.moduleMm;
            settings.scale = fitModule(resolution.moduleMm, resolution.dpi).scale;
            const std::string row =
                describe(sample, settings) + " at " + std::to_string(resolution.dpi) + " dpi";
            SCOPED_TRACE(row);
            SymbolPtr symbol;
            BarcodeBitmap bitmap;
            QString error;
            ASSERT_TRUE(generateBarcode(symbol, bitmap, sample.data, settings, error)) << error.toStdString();
            const auto write = [&](ExportFormat format) {
                const QString file =
                    path(QStringLiteral("code") + QLatin1String(formatInfo(format).extension));
                writeImageFile(format, file, bitmap, symbol.get(), settings.symbology, 0, sample.data,
                               settings.dpi);
                return file;
            };
            const RasterModule png = measurePng(write(ExportFormat::PNG));
            ASSERT_EQ(png.dpi, resolution.dpi);
            const double pngWidthMm = png.widthPixels * kMmPerInch / png.dpi;
            const QSizeF drawingInModules = SymbolPainter(*symbol, 0, 1.0).size();
            const double drawingModules = drawingInModules.width();
            const VectorWidth documents[] = {
                {"SVG", svgWidthMm(write(ExportFormat::SVG)), drawingModules, 0.001},
                {"EPS", epsWidthMm(write(ExportFormat::PS)), drawingModules, kMmPerInch / kPointsPerInch},
                {"PDF", pdfWidthMm(write(ExportFormat::PDF)), drawingModules, kMmPerInch / kPointsPerInch},
                // The EMF holds the raster, its frame in whole hundredths of a mm from whole dots per metre.
                {"EMF frame", emfFrameWidthMm(write(ExportFormat::EMF)), png.modulesAcross(),
                 0.011 + pngWidthMm * dotsPerMetreRounding(resolution.dpi)},
            };
            for (const VectorWidth& document : documents) {
                EXPECT_NEAR(document.widthMm / document.modules, png.moduleMm(),
                            document.roundingMm / document.modules)
                    << document.format << " is " << document.widthMm << " mm wide, the PNG " << pngWidthMm
                    << " mm (" << png.modulePixels << " px modules)";
            }
        }
    }
}

// The symbologies whose examples ZXing-C++ 1.4 or zbar read, with the decoders that read them; null for
// Codablock-F, of which ZXing and zbar read one row as Code 128, so no reading says anything. Neither reads
// the others.
struct ReadSymbology {
    Symbology symbology;
    const char* readBy;
};
constexpr ReadSymbology kReadSymbologies[] = {
    {Symbology{18}, "ZXing, zbar"},  {Symbology{20}, "ZXing, zbar"},  {Symbology{3}, "ZXing, zbar"},
    {Symbology{8}, "ZXing, zbar"},   {Symbology{9}, "ZXing, zbar"},   {Symbology{25}, "ZXing, zbar"},
    {Symbology{72}, "ZXing, zbar"},  {Symbology{60}, "ZXing, zbar"},  {Symbology{89}, "ZXing, zbar"},
    {Symbology{50}, "ZXing, zbar"},  {Symbology{73}, "ZXing, zbar"},  {Symbology{96}, "ZXing, zbar"},
    {Symbology{75}, "ZXing, zbar"},  {Symbology{21}, "ZXing, zbar"},  {Symbology{22}, "ZXing, zbar"},
    {Symbology{13}, "ZXing, zbar"},  {Symbology{69}, "ZXing, zbar"},  {Symbology{34}, "ZXing, zbar"},
    {Symbology{14}, "ZXing, zbar"},  {Symbology{35}, "ZXing, zbar"},  {Symbology{29}, "ZXing, zbar"},
    {Symbology{16}, "ZXing, zbar"},  {Symbology{79}, "ZXing, zbar"},  {Symbology{80}, "ZXing, zbar"},
    {Symbology{130}, "ZXing, zbar"}, {Symbology{131}, "ZXing, zbar"}, {Symbology{132}, "ZXing, zbar"},
    {Symbology{135}, "ZXing, zbar"}, {Symbology{137}, "ZXing, zbar"}, {Symbology{138}, "ZXing, zbar"},
    {Symbology{58}, "ZXing, zbar"},  {Symbology{143}, "ZXing, zbar"}, {Symbology{129}, "ZXing, zbar"},
    {Symbology{52}, "ZXing, zbar"},  {Symbology{98}, "ZXing, zbar"},  {Symbology{99}, "ZXing, zbar"},
    {Symbology{104}, "ZXing, zbar"}, {Symbology{37}, "ZXing"},        {Symbology{38}, "ZXing"},
    {Symbology{136}, "ZXing"},       {Symbology{55}, "ZXing"},        {Symbology{56}, "ZXing"},
    {Symbology{92}, "ZXing"},        {Symbology{71}, "ZXing"},        {Symbology{97}, "ZXing"},
    {Symbology{57}, "ZXing"},        {Symbology{102}, "ZXing"},       {Symbology{106}, "ZXing"},
    {Symbology{112}, "ZXing"},       {Symbology{31}, "ZXing, zbar"},  {Symbology{81}, "zbar"},
    {Symbology{134}, "zbar"},        {Symbology{139}, "zbar"},        {Symbology{74}, nullptr},
    {Symbology{110}, nullptr},
};

const ReadSymbology* readSymbology(Symbology symbology) {
    const auto row =
        std::find_if(std::begin(kReadSymbologies), std::end(kReadSymbologies),
                     [symbology](const ReadSymbology& read) { return read.symbology == symbology; });
    return row == std::end(kReadSymbologies) ? nullptr : row;
}

// What each decoder reads in `image`, or "-" where it reads nothing.
std::string readings(const QImage& image) {
    const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
    const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
    return "ZXing " + (zxing ? zxing->text.toStdString() : std::string("-")) + ", zbar " +
           (zbar ? zbar->text.toStdString() : std::string("-"));
}

// Every format of the sample holds what its PNG holds: the decoders read the same text from the PNG and from
// the SVG, EPS and PDF rendered by the tools users have, with a quiet zone, where a decoder reads that
// symbology at all.
// Over the whole catalogue, Maxicode and DotCode included.
class ExportReadBack : public ExportModuleSize {};

TEST_P(ExportReadBack, EveryFormatReadsBackAsThePng) {
    const SymbolSample& sample = GetParam();
    // The window's first settings, which the tools render at a size the decoders read.
    BarcodeSettings settings;
    settings.symbology = sample.symbology;
    settings.whitespace = 10;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, sample.data, settings, error)) << error.toStdString();
    const auto write = [&](ExportFormat format) {
        const QString file = path(QStringLiteral("code") + QLatin1String(formatInfo(format).extension));
        writeImageFile(format, file, bitmap, symbol.get(), settings.symbology, 0, sample.data, settings.dpi);
        return file;
    };
    const ReadSymbology* reader = readSymbology(sample.symbology);
    if (reader && !reader->readBy)
        GTEST_SKIP() << "the decoders read a row of it only";
    const QImage png(write(ExportFormat::PNG));
    const std::optional<DecodedBarcode> read = decodeBarcode(png);
    ASSERT_EQ(read.has_value(), reader != nullptr) << readings(png);
    if (!read)
        return;
    // The decoders listed are those that read the catalogue's example; other shapes differ.
    if (const SymbologyEntry* entry = catalogueEntry(sample.symbology);
        entry && sample.data == QLatin1String(entry->example)) {
        const std::string readBy = reader->readBy;
        EXPECT_EQ(decodeWithZxing(png).has_value(), readBy.find("ZXing") != std::string::npos)
            << readings(png);
        EXPECT_EQ(decodeWithZbar(png).has_value(), readBy.find("zbar") != std::string::npos) << readings(png);
    }
    // The verdict the window and --verify give agrees with the decoders on the file: it reads back wherever
    // ZXing reads the symbol, but for the composites on DataBar, whose linkage flag ZXing reads as a digit of
    // the GTIN.
    const bool misread = sample.symbology == Symbology{BARCODE_DBAR_OMN_CC} ||
                         sample.symbology == Symbology{BARCODE_DBAR_STK_CC} ||
                         sample.symbology == Symbology{BARCODE_DBAR_OMNSTK_CC};
    const Verification verdict = verifyBarcode(png, sample.data, settings);
    EXPECT_EQ(verdict.readsBack(), decodeWithZxing(png).has_value() && !misread)
        << verificationText(verdict).toStdString();
    QString errors;
    const std::pair<const char*, QImage> rendered[] = {
        {"SVG", renderSvgFile(write(ExportFormat::SVG), &errors)},
        {"EPS", renderEpsFile(write(ExportFormat::PS), &errors)},
        {"PDF", RenderPdfPage(write(ExportFormat::PDF))},
    };
    for (const auto& [format, image] : rendered) {
        ASSERT_FALSE(image.isNull()) << format << ": " << errors.toStdString();
        const std::optional<DecodedBarcode> vectorRead = decodeBarcode(image);
        ASSERT_TRUE(vectorRead.has_value()) << format << " reads as nothing; the PNG as " << readings(png);
        EXPECT_EQ(vectorRead->text, read->text) << format;
    }
}

// The smallest rectangle that holds every pixel darker than mid-grey; null when there is none.
QRect inkExtent(const QImage& image) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (isInk(line[x]))
                extent |= QRect(x, y, 1, 1);
    }
    return extent;
}

std::string describeRect(const QRect& rect) {
    return std::to_string(rect.left()) + "," + std::to_string(rect.top()) + " to " +
           std::to_string(rect.right()) + "," + std::to_string(rect.bottom());
}

// The vector documents print the PNG's page and marks: at 300 dpi and 0.254 mm (3 pixels a module), each
// rendered page is the PNG's grown by the frame of one border-width module on every side, and its dark marks
// cover the PNG's, moved by that frame, each within a pixel. Text is drawn in another font than the raster's,
// so its marks are compared with the text hidden.
class ExportExtent : public ExportModuleSize {};

TEST_P(ExportExtent, EveryVectorFormatCoversThePngsPage) {
    const SymbolSample& sample = GetParam();
    for (const bool showText : {true, false}) {
        BarcodeSettings settings;
        settings.symbology = sample.symbology;
        settings.dpi = 300;
        settings.moduleMm = 0.254;
        settings.scale = fitModule(settings.moduleMm, settings.dpi).scale;
        settings.showText = showText;
        SCOPED_TRACE(describe(sample, settings));
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, bitmap, sample.data, settings, error)) << error.toStdString();
        const auto write = [&](ExportFormat format) {
            const QString file = path(QStringLiteral("code") + QLatin1String(formatInfo(format).extension));
            writeImageFile(format, file, bitmap, symbol.get(), settings.symbology, 0, sample.data,
                           settings.dpi);
            return file;
        };
        const QImage png = QImage(write(ExportFormat::PNG)).convertToFormat(QImage::Format_RGB32);
        // The frame takes the sides that the symbol's border, as libzint left it, does not.
        const int frame = symbol->border_width * fitModule(settings.moduleMm, settings.dpi).dots;
        const int frameX = (symbol->output_options & BARCODE_BOX) != 0 ? 0 : frame;
        const int frameY = (symbol->output_options & (BARCODE_BIND | BARCODE_BOX)) != 0 ? 0 : frame;
        const QSize page = png.size() + QSize(2 * frameX, 2 * frameY);
        const QRect marks = inkExtent(png).translated(frameX, frameY);
        QString errors;
        const std::pair<const char*, QImage> rendered[] = {
            {"SVG", renderSvgFile(write(ExportFormat::SVG), &errors, settings.dpi)},
            {"EPS", renderEpsFile(write(ExportFormat::PS), &errors, settings.dpi)},
            {"PDF", RenderPdfPage(write(ExportFormat::PDF))},
        };
        for (const auto& [format, image] : rendered) {
            ASSERT_FALSE(image.isNull()) << format << ": " << errors.toStdString();
            const QImage vector = image.convertToFormat(QImage::Format_RGB32);
            EXPECT_LE(std::abs(vector.width() - page.width()), 1)
                << format << " page " << vector.width() << "x" << vector.height() << ", expected "
                << page.width() << "x" << page.height();
            EXPECT_LE(std::abs(vector.height() - page.height()), 1)
                << format << " page " << vector.width() << "x" << vector.height() << ", expected "
                << page.width() << "x" << page.height();
            if (showText)
                continue;
            const QRect vectorMarks = inkExtent(vector);
            const int far = std::max({std::abs(vectorMarks.left() - marks.left()),
                                      std::abs(vectorMarks.top() - marks.top()),
                                      std::abs(vectorMarks.right() - marks.right()),
                                      std::abs(vectorMarks.bottom() - marks.bottom())});
            EXPECT_LE(far, 1) << format << " marks " << describeRect(vectorMarks) << ", the PNG's "
                              << describeRect(marks);
        }
    }
}

struct MaxicodeCase {
    const char* name;
    int dpi;
    double moduleMm;
};

class MaxicodeSize : public TempDirTest, public ::testing::WithParamInterface<MaxicodeCase> {};

// Maxicode's module is a fifth of its hexagon pitch, as in libzint's raster: every vector format draws 151 by
// 147 modules (the hexagons 5 modules apart) and the frame, as wide as the PNG within libzint's rounding of
// its hexagons (1.5%). libzint spaces the raster's rows by its own rounding, up to a tenth closer at some
// scales, so the heights are compared among the vector formats only.
TEST_P(MaxicodeSize, EveryFormatPrintsTheRastersWidth) {
    const MaxicodeCase& c = GetParam();
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_MAXICODE};
    settings.dpi = c.dpi;
    settings.moduleMm = c.moduleMm;
    const ModuleFit module = fitModule(settings.moduleMm, settings.dpi);
    settings.scale = module.scale;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("Korvath Vantrel"), settings, error))
        << error.toStdString();
    const auto write = [&](ExportFormat format) {
        const QString file = path(QStringLiteral("maxi") + QLatin1String(formatInfo(format).extension));
        writeImageFile(format, file, bitmap, symbol.get(), settings.symbology, 0, QString(), settings.dpi);
        return file;
    };
    const QImage png(write(ExportFormat::PNG));
    const int frame = 2 * symbol->border_width * module.dots;
    const QSize drawing((151 + 2 * symbol->border_width) * module.dots,
                        (147 + 2 * symbol->border_width) * module.dots);
    QString errors;
    const std::pair<const char*, QImage> rendered[] = {
        {"SVG", renderSvgFile(write(ExportFormat::SVG), &errors, c.dpi)},
        {"EPS", renderEpsFile(write(ExportFormat::PS), &errors, c.dpi)},
        {"PDF", RenderPdfPage(write(ExportFormat::PDF), 1, c.dpi)},
    };
    for (const auto& [format, image] : rendered) {
        ASSERT_FALSE(image.isNull()) << format << ": " << errors.toStdString();
        EXPECT_LE(std::abs(image.width() - drawing.width()), 1)
            << format << " " << image.width() << " px wide";
        EXPECT_LE(std::abs(image.height() - drawing.height()), 1)
            << format << " " << image.height() << " px high";
        EXPECT_LE(std::abs(image.width() - frame - png.width()), 0.015 * png.width())
            << format << " " << image.width() << " px wide, the PNG " << png.width() << " and the frame";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, MaxicodeSize,
    ::testing::Values(MaxicodeCase{"at300", 300, 0.254}, MaxicodeCase{"at600", 600, 0.254},
                      MaxicodeCase{"standardAt300", 300, 0.17}, MaxicodeCase{"standardAt600", 600, 0.19},
                      MaxicodeCase{"at203", 203, 0.25}),
    [](const ::testing::TestParamInfo<MaxicodeCase>& info) { return std::string(info.param.name); });

struct Itf14Case {
    const char* name;
    BorderType border;
    int borderWidth;
    int dpi;
    int bearerModules; // what the files draw above the bars
};

class Itf14Bearers : public TempDirTest, public ::testing::WithParamInterface<Itf14Case> {};

// ITF-14's bearers are the border asked for, and none with "None", always with the quiet zones inside
// them: every format, the vector ones rendered at the resolution, reads with ZXing and with zbar, and the
// rows above the bars are the bearer's, fully dark across the marks, as many as its modules.
TEST_P(Itf14Bearers, EveryFormatDrawsTheBearersAskedForAndReads) {
    const Itf14Case& c = GetParam();
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_ITF14};
    settings.borderFlags = borderFlagsOf(c.border);
    settings.borderWidth = c.borderWidth;
    settings.dpi = c.dpi;
    const ModuleFit module = fitModule(settings.moduleMm, settings.dpi);
    settings.scale = module.scale;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("1234567890123"), settings, error))
        << error.toStdString();
    const auto write = [&](ExportFormat format) {
        const QString file = path(QStringLiteral("itf14") + QLatin1String(formatInfo(format).extension));
        writeImageFile(format, file, bitmap, symbol.get(), settings.symbology, 0, QString(), settings.dpi);
        return file;
    };
    QString errors;
    const std::pair<const char*, QImage> rendered[] = {
        {"PNG", QImage(write(ExportFormat::PNG))},
        {"SVG", renderSvgFile(write(ExportFormat::SVG), &errors, c.dpi)},
        {"EPS", renderEpsFile(write(ExportFormat::PS), &errors, c.dpi)},
        {"PDF", RenderPdfPage(write(ExportFormat::PDF), 1, c.dpi)},
    };
    for (const auto& [format, rendering] : rendered) {
        ASSERT_FALSE(rendering.isNull()) << format << ": " << errors.toStdString();
        const QImage image = rendering.convertToFormat(QImage::Format_RGB32);
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
        EXPECT_TRUE(zxing && zxing->text == QLatin1String("12345678901231"))
            << format << ": " << readings(image);
        EXPECT_TRUE(zbar && zbar->text == QLatin1String("12345678901231"))
            << format << ": " << readings(image);
        const QRect marks = inkExtent(image);
        int darkRows = 0;
        for (int y = marks.top(); y <= marks.bottom(); ++y, ++darkRows) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            if (!std::all_of(line + marks.left(), line + marks.right() + 1, isInk))
                break;
        }
        // Without bearers not even a hairline: the top row of the marks is the bars'.
        EXPECT_LE(std::abs(darkRows - c.bearerModules * module.dots), c.bearerModules == 0 ? 0 : 1)
            << format << ": " << darkRows << " dark rows above the bars, " << module.dots << " px modules";
    }
}

INSTANTIATE_TEST_SUITE_P(Borders, Itf14Bearers,
                         ::testing::Values(Itf14Case{"none300", BorderType::None, 1, 300, 0},
                                           Itf14Case{"none600", BorderType::None, 1, 600, 0},
                                           Itf14Case{"box5at300", BorderType::Box, 5, 300, 5},
                                           Itf14Case{"box5at600", BorderType::Box, 5, 600, 5},
                                           Itf14Case{"box2at300", BorderType::Box, 2, 300, 2},
                                           Itf14Case{"bind3at300", BorderType::Bind, 3, 300, 3},
                                           Itf14Case{"bind3at600", BorderType::Bind, 3, 600, 3}),
                         [](const ::testing::TestParamInfo<Itf14Case>& info) {
                             return std::string(info.param.name);
                         });

std::string sampleName(const ::testing::TestParamInfo<SymbolSample>& info) {
    std::string name = "symbology" + std::to_string(info.param.symbology.number()) + "_";
    for (const QChar c : info.param.data)
        name += c.isLetterOrNumber() ? char(c.toLatin1()) : '_';
    return name + "_" + std::to_string(info.index);
}

} // namespace

// Maxicode's hexagons and DotCode's dots have no module in pixels: their sizes are the vector writers' own
// tests'.
INSTANTIATE_TEST_SUITE_P(Catalogue, ExportModuleSize, ::testing::ValuesIn([] {
                             std::vector<SymbolSample> samples = symbolSamples();
                             std::erase_if(samples, [](const SymbolSample& s) {
                                 return s.symbology == Symbology{BARCODE_MAXICODE} ||
                                        s.symbology == Symbology{BARCODE_DOTCODE};
                             });
                             return samples;
                         }()),
                         sampleName);

// Maxicode's raster spaces its rows by libzint's own rounding: MaxicodeSize compares its sizes.
INSTANTIATE_TEST_SUITE_P(Catalogue, ExportExtent, ::testing::ValuesIn([] {
                             std::vector<SymbolSample> samples = symbolSamples();
                             std::erase_if(samples, [](const SymbolSample& s) {
                                 return s.symbology == Symbology{BARCODE_MAXICODE};
                             });
                             return samples;
                         }()),
                         sampleName);

INSTANTIATE_TEST_SUITE_P(Catalogue, ExportReadBack, ::testing::ValuesIn(symbolSamples()), sampleName);

} // namespace vantrel
