/*
 * Checks how label text fits its box at three levels: fitLabelText alone over a table of boxes,
 * sizes and texts; writeLabels for each output format, on a wrapped text box above a Code 128
 * barcode where the second row's text cannot fit; and the document's smallest point size through
 * JSON and validation. The output test gathers one picture per label (rendered PDF pages, written
 * PNGs, or bitmaps read back from ZPL). It then asserts that ink stays inside the box and that the
 * barcode below still decodes to the row's code. A last test paints an unfilled shelf label.
 */
#include "barcode/PhysicalSize.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "label/LabelPainter.h"
#include "label/ZplLabel.h"
#include "tests/export/PdfRendering.h"
#include "tests/label/LabelSamples.h"
#include "tests/label/PdfWords.h"
#include "tests/label/ZplReader.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileContents.h"
#include "tests/support/TempDir.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

// A long sentence that overflows a 40 x 12 mm box at 10 pt, so it is used both as a text that fits
// after shrinking and, repeated, as one that cannot fit.
const QString kIngredients = QStringLiteral(
    "Whole milk from pasture-raised cows, pasteurised and homogenised. Keep refrigerated below 7 degrees "
    "and use within three days of opening.");
// One word with no space in it, so wrapping cannot break it and it fits only by shrinking.
const QString kLongWord = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitaen");

// Words as they stand in `text`, whatever the lines.
QStringList Words(const QString& text) {
    // Splitting on runs of whitespace with empty parts skipped makes line breaks and spaces count
    // alike, so fitted lines joined by spaces compare word for word with the source.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// One row of the fit table: the box in millimetres, the starting point size, and whether the text
// is expected to fit and to end below that size.
struct FitCase {
    const char* name;
    TextFit fit;
    QSizeF boxMm;
    double points;
    QString text;
    bool fits;
    bool shrinks;
};

// Where `fits` is false, the size must end exactly at kSmallest: the doubled ingredients in 20 x 4
// mm and the ingredients on one 15 mm line do not fit even there.
const FitCase kFitCases[] = {
    {"WrapFitsAtItsSize", TextFit::Wrap, {60, 10}, 8, QStringLiteral("Whole milk 1 l"), true, false},
    {"WrapShrinksUntilItsLinesFit", TextFit::Wrap, {40, 12}, 10, kIngredients, true, true},
    {"WrapShrinksForALongWord", TextFit::Wrap, {60, 10}, 12, kLongWord, true, true},
    {"WrapStopsAtTheSmallestSize", TextFit::Wrap, {20, 4}, 10, kIngredients + kIngredients, false, true},
    {"ShrinkOntoOneLine",
     TextFit::Shrink,
     {40, 6},
     12,
     QStringLiteral("Whole milk from pasture-raised cows"),
     true,
     true},
    {"ShrinkStopsAtTheSmallestSize", TextFit::Shrink, {15, 6}, 12, kIngredients, false, true},
};

// The floor handed to fitLabelText; the same 5 pt that a document carries by default.
constexpr double kSmallest = 5;

} // namespace

class LabelTextFitTest : public ::testing::TestWithParam<FitCase> {};

// A text wraps and then shrinks until its lines fit its box, measured by a device of another resolution;
// never below the smallest size, where what does not fit is said and the lines stay within the box.
TEST_P(LabelTextFitTest, TextShrinksUntilItsLinesFitButNotBelowTheSmallestSize) {
    const FitCase& c = GetParam();
    LabelText text;
    text.fit = c.fit;
    text.pointSize = c.points;
    const FittedText fitted = fitLabelText(text, c.text, c.boxMm, kSmallest);
    EXPECT_EQ(fitted.fits, c.fits);
    if (c.shrinks) {
        EXPECT_LT(fitted.pointSize, c.points);
    } else {
        EXPECT_EQ(fitted.pointSize, c.points);
    }
    // This holds in failing cases too: the fit stops at the floor rather than going below it.
    EXPECT_GE(fitted.pointSize, kSmallest);
    if (!c.fits) {
        EXPECT_EQ(fitted.pointSize, kSmallest);
    }
    // Checked even when the text does not fit, so the kept lines never stack past the box height;
    // 1e-9 absorbs floating-point rounding.
    EXPECT_LE(double(fitted.lines.size()) * fitted.lineHeightMm, c.boxMm.height() + 1e-9);
    // A 1 x 1 image serves only as a paint device for the metrics; 600 / 0.0254 turns 600 dots per
    // inch into about 23622 dots per metre.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(int(std::lround(600 / 0.0254)));
    device.setDotsPerMeterY(int(std::lround(600 / 0.0254)));
    const QFontMetricsF metrics(labelFont(text, fitted.pointSize), &device);
    // About 23.6 pixels per millimetre at 600 dpi.
    const double perMm = 600 / kMmPerInch;
    // 1.5 pixels at 600 dpi is about 0.064 mm of allowed difference.
    EXPECT_NEAR(fitted.lineHeightMm, metrics.height() / perMm, 1.5 / perMm) << "within a pixel's rounding";
    // Width and word checks apply only to fitting cases, since a text cut at the floor may lose
    // words.
    if (c.fits) {
        for (const QString& line : fitted.lines)
            EXPECT_LE(metrics.horizontalAdvance(line) / perMm, c.boxMm.width()) << line.toStdString();
        EXPECT_EQ(Words(fitted.lines.join(u' ')), Words(c.text)) << "every word whole, none lost";
    }
}

// Each instance is named after its case, for example
// Texts/LabelTextFitTest.TextShrinks…/WrapShrinksForALongWord.
INSTANTIATE_TEST_SUITE_P(Texts, LabelTextFitTest, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// A wrapped text box over a barcode, 4 mm apart.
constexpr QRectF kTextBoxMm(3, 2, 54, 12);
// The box ends at 14 mm, so the gap checked below lies between 14 and 18 mm.
constexpr double kBarcodeTopMm = 18;

// A 60 x 40 mm roll label whose text is objects[0], which is why the expected error names
// "objects[0]". The barcode's "{code}" is filled from each row's code and read back below as ROW1
// and ROW2.
LabelDocument TextOverBarcode() {
    LabelDocument document;
    document.sheet = RollSheet(60, 40);
    LabelObject text = TextAt(kTextBoxMm, QStringLiteral("{column:Text}"), 10);
    // Wrap is set so the text may break over lines within the 12 mm height before it has to
    // shrink.
    std::get<LabelText>(text.content).fit = TextFit::Wrap;
    document.objects = {
        text, BarcodeAt(5, kBarcodeTopMm, Symbology{BARCODE_CODE128}, QStringLiteral("{code}"), 0.33)};
    return document;
}

// Row 1's text fits once shrunk; row 2's cannot fit even at the smallest size.
const QStringList kRowTexts = {kIngredients, QString(kIngredients + u' ').repeated(4)};

// Returns a generator. The counter sits in a shared_ptr so that every copy of the closure advances
// the same position. Rows are numbered from 1 with code ROWn and one column "Text" holding
// kRowTexts[n-1], and std::nullopt follows the last row.
LabelRowSource TextRows() {
    auto next = std::make_shared<int>(0);
    return [next]() -> std::optional<LabelRow> {
        if (*next == kRowTexts.size())
            return std::nullopt;
        ++*next;
        return LabelRow{
            *next, QStringLiteral("ROW%1").arg(*next), {QStringLiteral("Text")}, {kRowTexts[*next - 1]}};
    };
}

// One output under test: its format and settings, the file it writes, and the resolution at which
// its pictures are measured in millimetres.
struct TextOutput {
    const char* name;
    LabelOutput output;
    const char* fileName;
    int dpi;
};

// ZPL at `dpi`, with the text sent either as a printer font or drawn as graphics.
LabelOutput ZplOutput(int dpi, ZplTextMode text) {
    LabelOutput output{LabelFormat::Zpl, dpi};
    output.zplText = text;
    return output;
}

// PDF pages are rendered and PNGs written at 300 dpi. ZPL is tried at both 203 and 300 dpi in both
// text modes.
const TextOutput kTextOutputs[] = {
    {"Pdf", {LabelFormat::Pdf}, "labels.pdf", 300},
    {"Png", {LabelFormat::Png}, "labels.png", 300},
    {"Zpl203", ZplOutput(203, ZplTextMode::Font), "labels.zpl", 203},
    {"Zpl300", ZplOutput(300, ZplTextMode::Font), "labels.zpl", 300},
    {"ZplGraphics203", ZplOutput(203, ZplTextMode::Graphics), "labels.zpl", 203},
    {"ZplGraphics300", ZplOutput(300, ZplTextMode::Graphics), "labels.zpl", 300},
};

// Whether `image` at `dpi` has ink in `areaMm`.
bool InkIn(const QImage& image, const QRectF& areaMm, int dpi) {
    // Millimetres become pixels, and the area is clipped to the image so that parts past its edge
    // are ignored. At 300 dpi, perMm is about 11.81, so the text box (3, 2, 54, 12) becomes
    // roughly (35, 24, 638, 142) pixels. A pixel counts as ink when its grey value is below 128.
    const double perMm = dpi / kMmPerInch;
    const QRect area = QRectF(areaMm.topLeft() * perMm, areaMm.size() * perMm).toRect() & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

// TempDirTest supplies path(), which puts each output file in a directory of its own.
class LabelTextOutputTest : public TempDirTest, public ::testing::WithParamInterface<TextOutput> {};

// Every output lays the text out alike: inside its box, off the barcode, which reads back, and the row
// whose text cannot fit is placed all the same and named.
TEST_P(LabelTextOutputTest, TextThatDoesNotFitStaysInItsBoxAndIsNamed) {
    const TextOutput& c = GetParam();
    const LabelDocument document = TextOverBarcode();
    LabelRunObserver observer;
    const LabelRunResult result = writeLabels(path(c.fileName), document, c.output, TextRows(), observer);
    // Both rows are placed even though row 2's text cannot fit: it is reported in faultyRows, not
    // failedRows, and the 5 pt in the message is the document's default floor.
    EXPECT_EQ(result.labelsPlaced, 2);
    EXPECT_TRUE(result.failedRows.empty());
    ASSERT_EQ(result.faultyRows.size(), 1u);
    EXPECT_EQ(result.faultyRows[0].row, 2);
    EXPECT_EQ(result.faultyRows[0].error, QStringLiteral("objects[0]: text does not fit its box at 5 pt."));

    std::vector<QImage> pictures;
    // The whole label width from 14.3 to 17.7 mm. The 0.3 mm left at each edge allows for
    // anti-aliased edges of the text and the barcode.
    const QRectF gap(0, kTextBoxMm.bottom() + 0.3, 60, kBarcodeTopMm - kTextBoxMm.bottom() - 0.6);
    // From 57.3 mm to the label's right edge, down to the bottom of the text box.
    const QRectF right(kTextBoxMm.right() + 0.3, 0, 60 - kTextBoxMm.right() - 0.3, kTextBoxMm.bottom());
    if (c.output.format == LabelFormat::Pdf) {
        for (int page = 1; page <= 2; ++page) {
            pictures.push_back(RenderPdfPage(path(c.fileName), page));
            QStringList words;
            for (const PdfWord& word : PdfWords(path(c.fileName), page)) {
                // Words lying lower than the barcode's top are taken as the barcode's own printed
                // text.
                if (word.boxMm.bottom() > kBarcodeTopMm)
                    continue; // the barcode's text
                // A 0.3 mm allowance around the box for how the PDF reader measures word boxes.
                EXPECT_TRUE(kTextBoxMm.adjusted(-0.3, -0.3, 0.3, 0.3).contains(word.boxMm))
                    << page << ": " << word.text.toStdString();
                words << word.text;
            }
            // Only page 1 must keep every word; page 2's text does not fit at 5 pt, so words may
            // be missing there.
            if (page == 1) {
                EXPECT_EQ(words, Words(kIngredients)) << "nothing cut";
            }
        }
    } else if (c.output.format == LabelFormat::Png) {
        for (int row = 1; row <= 2; ++row)
            pictures.push_back(QImage(labelImageName(path(c.fileName), row)));
    } else {
        const QList<ZplPage> pages = ReadZpl(readAll(path(c.fileName)));
        ASSERT_EQ(pages.size(), 2);
        for (int row = 0; row < 2; ++row) {
            const ZplPage& page = pages[row];
            pictures.push_back(page.bitmap);
            // In graphics mode the text travels inside the bitmap, so no text commands are
            // expected.
            if (c.output.zplText == ZplTextMode::Graphics) {
                EXPECT_TRUE(page.texts.isEmpty());
                continue;
            }
            ASSERT_EQ(page.texts.size(), 1);
            const ZplText& text = page.texts[0];
            LabelText laidOut = std::get<LabelText>(document.objects[0].content);
            // The same fit is computed again at a 5 pt floor, so the ZPL block must match it line
            // for line.
            const FittedText fitted = fitLabelText(laidOut, kRowTexts[row], kTextBoxMm.size(), 5);
            // The block holds the fit's lines at its size, no more than the box holds.
            EXPECT_EQ(text.text, fitted.lines.join(u'\n'));
            EXPECT_EQ(text.blockLines, fitted.lines.size());
            // Point size converted to dots: 10 pt at 203 dpi is about 28.2 dots, and half a dot of
            // rounding is allowed.
            EXPECT_NEAR(text.heightDots, fitted.pointSize * c.dpi / kPointsPerInch, 0.5);
            // The block's lines times their height in dots must fit the 12 mm box in dots.
            EXPECT_LE(text.blockLines * text.heightDots, dotsFromMm(kTextBoxMm.height(), c.dpi));
            if (row == 0) {
                EXPECT_EQ(Words(text.text), Words(kIngredients));
            }
        }
    }
    // Picture i belongs to row i + 1 in every format.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& picture = pictures[i];
        ASSERT_FALSE(picture.isNull()) << i;
        // In printer-font ZPL the text is not part of the bitmap, so ink in the box is expected
        // only in the other modes.
        if (c.output.format != LabelFormat::Zpl || c.output.zplText == ZplTextMode::Graphics) {
            EXPECT_TRUE(InkIn(picture, kTextBoxMm, c.dpi)) << i;
        }
        EXPECT_FALSE(InkIn(picture, gap, c.dpi)) << i << ": text below its box";
        EXPECT_FALSE(InkIn(picture, right, c.dpi)) << i << ": text beside its box";
        const double perMm = c.dpi / kMmPerInch;
        // A strip the full label width, starting 1 mm above the barcode and 20 mm tall, so the
        // decoder sees the barcode without the text above it.
        const QImage barcode =
            picture.copy(QRectF(0, (kBarcodeTopMm - 1) * perMm, 60 * perMm, 20 * perMm).toRect());
        // Only zbar is used here, on the picture prepared as decodeBarcode prepares it.
        const std::optional<DecodedBarcode> read = decodeWithZbar(barcode);
        ASSERT_TRUE(read) << i;
        EXPECT_EQ(read->text, QStringLiteral("ROW%1").arg(i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, LabelTextOutputTest, ::testing::ValuesIn(kTextOutputs),
                         [](const ::testing::TestParamInfo<TextOutput>& info) {
                             return std::string(info.param.name);
                         });

// The smallest size is the document's, 5 pt when a file names none.
TEST(LabelTextFitFile, TheSmallestSizeTravelsWithTheDocumentAndDefaultsToFivePoints) {
    LabelDocument document = TextOverBarcode();
    // A fresh document starts at 5 pt.
    EXPECT_EQ(document.minimumPointSize, 5);
    document.minimumPointSize = 6.5;
    EXPECT_EQ(labelDocumentFromJson(labelDocumentToJson(document)), document);
    QByteArray json = labelDocumentToJson(document);
    // Removing the key depends on the exact text labelDocumentToJson writes, including the space
    // after the colon and the trailing comma.
    json.replace("\"minimumPointSize\": 6.5,", "");
    EXPECT_EQ(labelDocumentFromJson(json).minimumPointSize, 5);
    // Zero lies outside the accepted range of 1 to 500 pt, so validation names the field and the
    // value.
    document.minimumPointSize = 0;
    EXPECT_EQ(labelDocumentProblem(document),
              QStringLiteral("minimumPointSize: must be from 1 to 500 pt, not 0."));
}

} // namespace vantrel

namespace vantrel {

// Over an empty list the shelf label's EAN-13 cannot encode "{code}": the label still draws its texts as
// written, and leaves the barcode's place blank instead of refusing the whole label.
TEST(LabelUnfilled, ABarcodeThatCannotTakeItsTemplateLeavesTheRestDrawn) {
    LabelFiller filler(ShelfLabel());
    LabelPainter painter(filler);
    LabelRow templates;
    // An unfilled row leaves the templates as written, as the next check on "{column:Product}"
    // shows.
    templates.unfilled = true;
    QString error;
    ASSERT_TRUE(painter.prepare(templates, error)) << error.toStdString();
    EXPECT_EQ(filler.text(0), QStringLiteral("{column:Product}"));
    // 700 x 400 pixels at 10 pixels a millimetre covers 70 x 40 mm.
    QImage image(QSize(700, 400), QImage::Format_RGB32);
    image.setDotsPerMeterX(10000); // 10 pixels a mm
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    QPainter drawing(&image);
    painter.paint(drawing, QPointF(0, 0));
    drawing.end();
    const auto darkIn = [&image](const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // 3 to 67 mm across and 2 to 9 mm down, where the product text is drawn.
    EXPECT_TRUE(darkIn(QRect(30, 20, 640, 70))) << "the product's template text";
    // 4 to 34 mm across and 19 to 39 mm down, the barcode's place.
    EXPECT_FALSE(darkIn(QRect(40, 190, 300, 200))) << "no barcode where EAN-13 took no data";
    LabelRow row = RowOf(1, QStringLiteral("{code}"), {}, {});
    // Outside the unfilled case, "{code}" as real data still makes prepare fail, with `error` set.
    EXPECT_FALSE(painter.prepare(row, error)) << "a real row with that data still fails";
}

} // namespace vantrel
