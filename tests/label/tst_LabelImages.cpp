#include "barcode/AppError.h"
#include "barcode/PhysicalSize.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "label/ZplLabel.h"
#include "tests/export/PdfRendering.h"
#include "tests/label/LabelSamples.h"
#include "tests/label/RenderedLabel.h"
#include "tests/label/ZplReader.h"
#include "tests/support/FileContents.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <utility>

namespace vantrel {

namespace {

constexpr QRectF kImageBoxMm(10, 5, 30, 20);

LabelDocument SvgImageLabel() {
    LabelDocument document;
    document.sheet = RollSheet(50, 30);
    document.objects = {{kImageBoxMm, LabelImage{LShapeSvg()}}};
    return document;
}

LabelRowSource OneRow() {
    auto given = std::make_shared<bool>(false);
    return [given]() -> std::optional<LabelRow> {
        if (std::exchange(*given, true))
            return std::nullopt;
        return LabelRow{1, QStringLiteral("1"), {}, {}};
    };
}

// An output of a label document and how it is read back: the file's picture at `dpi`.
struct ImageOutput {
    const char* name;
    LabelOutput output;
    const char* fileName;    // what the run writes to
    const char* writtenName; // the file it leaves
    int dpi;
    QImage (*read)(const QString& file, int dpi);
};

QImage ReadPdf(const QString& file, int) {
    return RenderPdfPage(file);
}
QImage ReadSvg(const QString& file, int dpi) {
    return RenderSvgAt(file, dpi);
}
QImage ReadPng(const QString& file, int) {
    return QImage(file);
}
QImage ReadZplBitmap(const QString& file, int) {
    const QList<ZplPage> pages = ReadZpl(readAll(file));
    return pages.size() == 1 ? pages.front().bitmap : QImage();
}

LabelOutput PdfPerRow() {
    LabelOutput output{LabelFormat::Pdf};
    output.filePerRow = true;
    return output;
}

const ImageOutput kOutputs[] = {
    {"PdfSheets", {LabelFormat::Pdf}, "labels.pdf", "labels.pdf", 300, ReadPdf},
    {"PdfPerRow", PdfPerRow(), "labels.pdf", "labels-1.pdf", 300, ReadPdf},
    {"SvgPerRow", {LabelFormat::Svg}, "labels.svg", "labels-1.svg", 300, ReadSvg},
    {"Png", {LabelFormat::Png}, "labels.png", "labels-1.png", 300, ReadPng},
    {"Zpl203", {LabelFormat::Zpl, 203}, "labels.zpl", "labels.zpl", 203, ReadZplBitmap},
    {"Zpl300", {LabelFormat::Zpl, 300}, "labels.zpl", "labels.zpl", 300, ReadZplBitmap},
};

} // namespace

class LabelImageOutputTest : public TempDirTest, public ::testing::WithParamInterface<ImageOutput> {};

// The SVG is drawn over its box in every output, the right way round, and nothing of it outside.
TEST_P(LabelImageOutputTest, AnSvgImageIsDrawnOverItsBox) {
    const ImageOutput& c = GetParam();
    LabelRunObserver observer;
    const LabelRunResult result =
        writeLabels(path(c.fileName), SvgImageLabel(), c.output, OneRow(), observer);
    ASSERT_EQ(result.labelsPlaced, 1);
    const QImage picture = c.read(path(c.writtenName), c.dpi);
    ASSERT_FALSE(picture.isNull());
    const double perMm = c.dpi / kMmPerInch;
    const auto pixelAt = [&](double xMm, double yMm) {
        return qGray(picture.pixel(int(xMm * perMm), int(yMm * perMm)));
    };
    // Points of the SVG's 40 x 40 units, each well inside a part of the L or of the empty rest.
    for (const QPointF unit :
         {QPointF(5, 5), QPointF(5, 35), QPointF(35, 35), QPointF(25, 15), QPointF(35, 5), QPointF(20, 25)}) {
        const QPointF mm(kImageBoxMm.x() + unit.x() * kImageBoxMm.width() / 40,
                         kImageBoxMm.y() + unit.y() * kImageBoxMm.height() / 40);
        if (LShapeIsDarkAt(unit.x(), unit.y()))
            EXPECT_LT(pixelAt(mm.x(), mm.y()), 64) << unit.x() << ", " << unit.y();
        else
            EXPECT_GT(pixelAt(mm.x(), mm.y()), 192) << unit.x() << ", " << unit.y();
    }
    // Just outside the box, beside the L's bars.
    EXPECT_GT(pixelAt(kImageBoxMm.left() - 0.5, kImageBoxMm.center().y()), 192);
    EXPECT_GT(pixelAt(kImageBoxMm.center().x(), kImageBoxMm.bottom() + 0.5), 192);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LabelImageOutputTest, ::testing::ValuesIn(kOutputs),
                         [](const ::testing::TestParamInfo<ImageOutput>& info) {
                             return std::string(info.param.name);
                         });

// In a PDF and in an SVG the image stays vectors: no bitmap of it is embedded.
TEST_F(LabelImageOutputTest, AnSvgImageStaysVectorsInPdfAndSvg) {
    for (const ImageOutput& c : kOutputs) {
        if (c.output.format != LabelFormat::Pdf && c.output.format != LabelFormat::Svg)
            continue;
        LabelRunObserver observer;
        ASSERT_EQ(writeLabels(path(c.fileName), SvgImageLabel(), c.output, OneRow(), observer).labelsPlaced,
                  1);
        const QByteArray written = readAll(path(c.writtenName));
        EXPECT_FALSE(written.contains("/Subtype /Image")) << c.name;
        EXPECT_FALSE(written.contains("<image")) << c.name;
    }
    // The same document with the PNG of a square embeds its bitmap: the check above would see one.
    LabelDocument withPng = SvgImageLabel();
    withPng.objects[0].content = LabelImage{SquarePng()};
    LabelRunObserver observer;
    ASSERT_EQ(writeLabels(path("png.pdf"), withPng, {LabelFormat::Pdf}, OneRow(), observer).labelsPlaced, 1);
    EXPECT_TRUE(readAll(path("png.pdf")).contains("/Subtype /Image"));
}

// A white PNG of `width` x `height` pixels, one bit each: small as a file, large when decoded.
QByteArray LargePng(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return png;
}

// An image that is neither a PNG nor an SVG, or an SVG that would draw a file from outside the document,
// is named before anything is written.
TEST_F(LabelImageOutputTest, AnImageThatCannotBeDrawnIsNamedAndNothingWritten) {
    const QString unreadable =
        QStringLiteral("objects[0]: the image is neither a PNG nor an SVG that can be read.");
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\""), unreadable},
        {QByteArrayLiteral("<html><body>not a picture</body></html>"), unreadable},
        {QByteArrayLiteral("\x89PNG\r\n\x1a\n truncated"), unreadable},
        {QByteArrayLiteral("GIF89a"), unreadable},
        {QByteArray(), unreadable},
        {QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 4 4\">"
                           "<image width=\"4\" height=\"4\" xlink:href=\"/etc/ssl/logo.png\"/></svg>"),
         QStringLiteral(
             "objects[0]: the SVG draws the file \"/etc/ssl/logo.png\", which does not travel with "
             "the document: embed the image in the SVG.")},
        {LargePng(12000, 12000),
         QStringLiteral("objects[0]: the PNG of 12000 x 12000 pixels is too large: an "
                        "image takes at most 64000000 pixels.")},
        {LargePng(8001, 8000),
         QStringLiteral("objects[0]: the PNG of 8001 x 8000 pixels is too large: an image "
                        "takes at most 64000000 pixels.")},
    };
    for (const auto& [bytes, message] : cases) {
        LabelDocument document = SvgImageLabel();
        document.objects[0].content = LabelImage{bytes};
        EXPECT_EQ(labelDocumentProblem(document), message) << bytes.toStdString();
        for (const LabelFormat format :
             {LabelFormat::Pdf, LabelFormat::Svg, LabelFormat::Png, LabelFormat::Zpl}) {
            LabelRunObserver observer;
            try {
                writeLabels(path("out"), document, {format}, OneRow(), observer);
                ADD_FAILURE() << "no error for " << bytes.toStdString();
            } catch (const AppError& error) {
                EXPECT_TRUE(error.text().contains(message)) << error.what();
            }
        }
        EXPECT_TRUE(entries(dir()).isEmpty());
    }
}

// A two-colour logo of `width` x `height` as an RGB PNG: a black frame and a black diagonal on white.
QImage TwoColourLogo(int width, int height) {
    QImage logo(width, height, QImage::Format_RGB32);
    logo.fill(Qt::white);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < 6 || y < 6 || x >= width - 6 || y >= height - 6 ||
                std::abs(x * height - y * width) < width * 3)
                logo.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return logo;
}

QByteArray PngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

struct PdfImage {
    QString encoding; // pdfimages' "enc": image (lossless), jpeg, ...
    int object;
};

// Every image `pdf` draws, one per use on a page, as `pdfimages -list` reads them.
std::vector<PdfImage> PdfImages(const QString& pdf) {
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(pdfimages.waitForFinished(120000));
    EXPECT_EQ(pdfimages.exitCode(), 0) << pdfimages.readAllStandardError().toStdString();
    std::vector<PdfImage> images;
    const QStringList lines = QString::fromUtf8(pdfimages.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() >= 11)
            images.push_back({columns[8], columns[10].toInt()});
    }
    return images;
}

// Every row's label draws the logo: PDF sheets embed it once for all of them, and a PDF of one label per
// row once in each, lossless, so that its two colours stay two.
TEST_F(LabelImageOutputTest, APngIsEmbeddedOnceLosslessForAllTheLabelsOfAPdf) {
    const QImage logo = TwoColourLogo(240, 120);
    LabelDocument document;
    document.sheet = RollSheet(50, 30);
    document.objects = {{QRectF(5, 5, 40, 20), LabelImage{PngOf(logo)}}};
    constexpr int kRows = 100;
    for (const bool perRow : {false, true}) {
        LabelOutput output{LabelFormat::Pdf};
        output.filePerRow = perRow;
        output.jobs = 2;
        const int rows = perRow ? 3 : kRows;
        auto next = std::make_shared<int>(0);
        const LabelRowSource source = [next, rows]() -> std::optional<LabelRow> {
            if (*next == rows)
                return std::nullopt;
            ++*next;
            return LabelRow{*next, QString::number(*next), {}, {}};
        };
        LabelRunObserver observer;
        ASSERT_EQ(writeLabels(path("logo.pdf"), document, output, source, observer).labelsPlaced, rows);
        const QString written = path(perRow ? "logo-3.pdf" : "logo.pdf");
        const std::vector<PdfImage> images = PdfImages(written);
        ASSERT_EQ(images.size(), std::size_t(perRow ? 1 : kRows)) << perRow;
        std::set<int> objects;
        for (const PdfImage& image : images) {
            EXPECT_EQ(image.encoding.toStdString(), "image") << perRow;
            objects.insert(image.object);
        }
        EXPECT_EQ(objects.size(), 1u) << perRow;
        QProcess extract;
        extract.start(QStringLiteral("pdfimages"),
                      {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                       QStringLiteral("-l"), QStringLiteral("1"), written, path("extracted")});
        ASSERT_TRUE(extract.waitForFinished(60000));
        const QImage embedded = QImage(path("extracted-000.png")).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(embedded, logo) << perRow;
    }
}

// The .vlabel file keeps an SVG as SVG and a PNG as PNG, each read back as the same bytes.
// A black disc on a transparent ground: curved edges, where drawings that differ show.
QByteArray DiscSvg() {
    return QByteArrayLiteral(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <circle cx="20" cy="20" r="17" fill="#000"/>
</svg>
)");
}

struct SameDotsCase {
    const char* name;
    QByteArray image;
    QRectF box; // on a label of 50 x 30 mm
    int dpi;
    friend void PrintTo(const SameDotsCase& param, std::ostream* out) { *out << param.name; }
};

class LabelImageDotsTest : public TempDirTest, public ::testing::WithParamInterface<SameDotsCase> {};

// ZPL prints an image with the dots the label's PNG at the printer's resolution has, dark where the PNG is
// darker than middle grey: one drawing for both. A box reaching beyond the label is clipped at its edge,
// every field inside the label.
TEST_P(LabelImageDotsTest, ZplPrintsTheDotsOfThePng) {
    const SameDotsCase& c = GetParam();
    LabelDocument document;
    document.sheet = RollSheet(50, 30);
    document.objects = {{c.box, LabelImage{c.image}}};
    LabelRunObserver observer;
    LabelOutput zpl{LabelFormat::Zpl, c.dpi};
    ASSERT_EQ(writeLabels(path("label.zpl"), document, zpl, OneRow(), observer).labelsPlaced, 1);
    LabelOutput png{LabelFormat::Png};
    png.imageDpi = c.dpi;
    ASSERT_EQ(writeLabels(path("label.png"), document, png, OneRow(), observer).labelsPlaced, 1);
    const QList<ZplPage> pages = ReadZpl(readAll(path("label.zpl")));
    ASSERT_EQ(pages.size(), 1);
    const QImage image = QImage(path("label-1.png")).convertToFormat(QImage::Format_Grayscale8);
    const QImage& printed = pages[0].bitmap;
    ASSERT_FALSE(pages[0].graphics.isEmpty());
    for (const QRect& field : pages[0].graphics) {
        EXPECT_GE(field.left(), 0);
        EXPECT_GE(field.top(), 0);
        EXPECT_LT(field.bottom(), printed.height());
    }
    // The PNG's last column and row hold a part of a dot the printer does not have.
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            const bool dark = image.pixelColor(x, y).value() < 128;
            inked += dark;
            differing += dark != (qGray(printed.pixel(x, y)) == 0);
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Images, LabelImageDotsTest,
    ::testing::Values(
        SameDotsCase{"svg-l-203", LShapeSvg(), QRectF(10.13, 5.27, 30, 20), 203},
        SameDotsCase{"svg-disc-300", DiscSvg(), QRectF(10.13, 5.27, 17.3, 17.3), 300},
        SameDotsCase{"svg-disc-203", DiscSvg(), QRectF(3.31, 2.47, 21.1, 21.1), 203},
        SameDotsCase{"png-square-203", SquarePng(), QRectF(10.13, 5.27, 13, 13), 203},
        SameDotsCase{"svg-disc-beyond-left-top-203", DiscSvg(), QRectF(-7.3, -4.1, 21, 21), 203},
        SameDotsCase{"svg-disc-beyond-right-bottom-300", DiscSvg(), QRectF(35.2, 20.3, 21, 21), 300},
        SameDotsCase{"png-square-beyond-left-300", SquarePng(), QRectF(-5.5, 3, 13, 13), 300}));

TEST(LabelImageFile, SvgAndPngImagesTravelInTheDocument) {
    LabelDocument document = SvgImageLabel();
    document.objects.push_back({QRectF(1, 1, 5, 5), LabelImage{SquarePng()}});
    const QByteArray json = labelDocumentToJson(document);
    EXPECT_TRUE(json.contains("\"svg\": \"" + LShapeSvg().toBase64() + '"'));
    EXPECT_TRUE(json.contains("\"png\": \"" + SquarePng().toBase64() + '"'));
    EXPECT_EQ(labelDocumentFromJson(json), document);
}

} // namespace vantrel
