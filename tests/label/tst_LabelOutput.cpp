/*
 * Runs the label writer end to end and checks what it leaves on disk. Each test builds a
 * LabelDocument, passes writeLabels a LabelRowSource closure that it calls until the closure
 * returns nullopt, and then inspects the output: it renders PDF pages, reads ZPL back through
 * ReadZpl, decodes barcodes with both ZXing and ZBar, or runs pdfinfo. Parameterised suites cover
 * three sample documents, objects clipped at the label's edge, exact PDF page sizes and scripts
 * the printer's font lacks. Plain tests pin ZPL escaping, copy counts past an int, graphic-field
 * compression and banding, cancelling, the end of a row source and a failing write. The row
 * helpers keep their position in a shared counter or a captured local, so an exhausted source
 * keeps returning nullopt.
 */
#include "barcode/AppError.h"
#include "barcode/PhysicalSize.h"
#include "label/LabelOutput.h"
#include "label/ZplLabel.h"
#include "tests/export/PdfRendering.h"
#include "tests/label/LabelSamples.h"
#include "tests/label/PdfWords.h"
#include "tests/label/ZplReader.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileContents.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// One input row: the text the barcode must carry, and the values that pair by position with the
// case's header.
struct SampleRow {
    QString code;
    QStringList fields; // under the document's header
};

// A sample document with its rows and what each row's barcode must decode to; the PDF and ZPL
// tests both run on every entry of Cases().
struct DocumentCase {
    const char* name;
    // Returns the document by value, so each call gives the caller its own copy to change.
    LabelDocument (*document)();
    QStringList header;
    std::vector<SampleRow> rows;
    QString (*expectedData)(const QString& code); // what a scanner reads from the row's barcode
    // Modules of quiet zone before the first bar: an EAN-13 keeps room for its first digit, 11 modules in
    // the vector drawing as in libzint's raster.
    int pdfQuietModules = 0;
    int zplQuietModules = 0;
};

QString Same(const QString& code) {
    return code;
}

// GS1-128 as a scanner returns it: the AI and its data, without brackets.
QString Sscc(const QString& code) {
    // 00 is the SSCC's application identifier, so an 18-digit SSCC becomes a 20-digit string.
    return QStringLiteral("00") + code;
}

// An SSCC's 17 digits with their check digit.
QString WithCheckDigit(const QString& digits) {
    // Weights run 3, 1, 3, … from the rightmost digit. For 10614141123456789 the weighted sum is
    // 143, so the check digit is (10 − 3) % 10 = 7. The outer % 10 turns a sum that ends in 0 into
    // the digit 0 instead of 10.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits.at(digits.size() - 1 - i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return digits + QString::number((10 - sum % 10) % 10);
}

// The cases are a function-local static, so the RowsOf closures that hold a reference to a case
// stay valid for the whole test binary.
const std::vector<DocumentCase>& Cases() {
    // In ShippingLabel the SSCC column's value is empty, while the test expects the barcode to
    // read Sscc(code), so the scanned data must come from the row's code. ShelfLabel's EAN-13 rows
    // expect 11 quiet modules in both the PDF and the ZPL output.
    static const std::vector<DocumentCase> cases = {
        {"BarcodeOnly",
         BarcodeOnly,
         {"code"},
         {{"VANTREL-001", {"VANTREL-001"}}, {"A1B2C3", {"A1B2C3"}}, {"Hello 42", {"Hello 42"}}},
         Same},
        {"BarcodeAndThreeTexts",
         ShelfLabel,
         {"EAN", "Product", "Price", "Lot"},
         {{"4006381333931", {"4006381333931", "Oat Milk", "1.99", "L0415"}},
          {"9780201379624", {"9780201379624", "Rye Bread", "2.49", "L0416"}},
          {"5901234123457", {"5901234123457", "Green Tea", "3.10", "L0417"}}},
         Same,
         11,
         11},
        {"ShippingLabel",
         ShippingLabel,
         {"SSCC", "Name", "City"},
         {{WithCheckDigit("10614141123456789"), {"", "Anna Berg", "Hamburg"}},
          {WithCheckDigit("10614141123456790"), {"", "Luc Moreau", "Lyon"}}},
         Sscc},
    };
    return cases;
}

// Hands out the case's rows in order, numbered from 1, because the counter is incremented before
// its value goes into the row. The counter lives in a shared_ptr, so every copy of the returned
// function advances the same position. The case is captured by reference and must outlive the
// source.
LabelRowSource RowsOf(const DocumentCase& c) {
    auto next = std::make_shared<std::size_t>(0);
    return [&c, next]() -> std::optional<LabelRow> {
        if (*next >= c.rows.size())
            return std::nullopt;
        const SampleRow& row = c.rows[(*next)++];
        return LabelRow{qint64(*next), row.code, c.header, row.fields};
    };
}

// Rows 1 to `count`, each coded "ROW n".
LabelRowSource NumberedRows(int count) {
    // The shared counter makes copies of the source share one position. The end is found by
    // equality with count, so count must not be negative; once the end is reached, every further
    // call returns nullopt.
    auto next = std::make_shared<int>(0);
    return [count, next]() -> std::optional<LabelRow> {
        if (*next == count)
            return std::nullopt;
        ++*next;
        return LabelRow{*next, QStringLiteral("ROW %1").arg(*next), {}, {}};
    };
}

// The row's value of each text object, as the document fills it.
std::vector<QString> ExpectedTexts(const DocumentCase& c, const SampleRow& row) {
    // A fresh LabelFiller fills the document as row 1. The fill result is only an EXPECT, so if
    // the fill fails the function still returns whatever texts the filler holds.
    LabelFiller filler(c.document());
    QString error;
    EXPECT_TRUE(filler.fill(LabelRow{1, row.code, c.header, row.fields}, error)) << error.toStdString();
    std::vector<QString> texts;
    // Only text objects are collected, in document order. The callers walk the objects in that
    // same order and pair each one with expected[textIndex].
    for (std::size_t i = 0; i < filler.document().objects.size(); ++i) {
        if (std::holds_alternative<LabelText>(filler.document().objects[i].content))
            texts.push_back(filler.text(i));
    }
    return texts;
}

// Removes every parenthesis and a leading ]C1 prefix, so a decoder that reports GS1-128 with
// bracketed AIs or with its symbology identifier compares equal to Sscc's plain form. Data that
// itself holds parentheses loses them too.
QString Normalised(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("[()]|^\\]C1")));
}

// Both decoders must find a barcode. A failing ASSERT returns only from this helper, so the
// calling test goes on to its position and text checks.
void ExpectBothDecodersRead(const QImage& image, const QString& data) {
    const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
    const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
    ASSERT_TRUE(zxing) << data.toStdString();
    ASSERT_TRUE(zbar) << data.toStdString();
    EXPECT_EQ(Normalised(zxing->text), data);
    EXPECT_EQ(Normalised(zbar->text), data);
}

// The first dark pixel's column and row in `area` of `image`; (-1, -1) when there is none.
QPoint FirstDark(const QImage& image, const QRect& area) {
    // x and y are tracked separately: y is the first row holding any dark pixel, and x is the
    // leftmost dark column over the whole area. The result is therefore the top-left of the ink's
    // bounding box, not one pixel. For ink at (10, 5) and (4, 9) it returns (4, 5). A pixel counts
    // as dark when its grey value is below 128.
    QPoint first(-1, -1);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first.y() < 0)
                    first.setY(y);
                if (first.x() < 0 || x < first.x())
                    first.setX(x);
            }
        }
    }
    return first;
}

// Returns the document's first barcode object. A document without one throws logic_error, which
// GoogleTest reports as a failure of the calling test.
const LabelObject& BarcodeObject(const LabelDocument& document) {
    for (const LabelObject& object : document.objects) {
        if (std::holds_alternative<LabelBarcode>(object.content))
            return object;
    }
    throw std::logic_error("no barcode");
}

// The area below and right of the barcode's corner, inside the label's edges, in pixels at `dpi`.
QRect BarcodeArea(const LabelDocument& document, double dpi) {
    // The crop starts 2 mm left of and 1 mm above the barcode's rect, so ink drawn slightly off
    // the rect still lies inside. It ends 3 mm inside the label's right and bottom edges.
    // Millimetres become pixels through dpi / kMmPerInch, and toRect rounds to whole pixels.
    const QRectF place = BarcodeObject(document).rect;
    const double perMm = dpi / kMmPerInch;
    return QRectF(QPointF((place.x() - 2) * perMm, (place.y() - 1) * perMm),
                  QPointF((document.sheet.labelWidth - 3) * perMm, (document.sheet.labelHeight - 3) * perMm))
        .toRect();
}

} // namespace

class LabelOutputTest : public TempDirTest, public ::testing::WithParamInterface<DocumentCase> {};

// Every row must give exactly one label on its own page, so the page count equals the row count.
TEST_P(LabelOutputTest, PdfPagesCarryEveryBarcodeAndTextAtTheirPlace) {
    const DocumentCase& c = GetParam();
    const LabelDocument document = c.document();
    const QString pdf = path(QStringLiteral("labels.pdf"));
    LabelRunObserver observer;
    const LabelRunResult result = writeLabels(pdf, document, {LabelFormat::Pdf}, RowsOf(c), observer);
    // failedRows.front() is read only when the list is not empty, because GoogleTest evaluates the
    // streamed message only when the assertion fails.
    ASSERT_TRUE(result.failedRows.empty()) << result.failedRows.front().error.toStdString();
    ASSERT_EQ(result.labelsPlaced, int(c.rows.size()));
    ASSERT_EQ(result.pages, int(c.rows.size()));
    const QRectF barcodeMm = BarcodeObject(document).rect;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const int page = int(i) + 1;
        const QImage rendered = RenderPdfPage(pdf, page);
        ASSERT_FALSE(rendered.isNull());
        // Pages are rendered at 300 dpi, so the crop is computed at the same resolution.
        const QRect area = BarcodeArea(document, 300);
        ExpectBothDecodersRead(rendered.copy(area), c.expectedData(c.rows[i].code));
        const QPoint corner = FirstDark(rendered, area);
        const double moduleMm = std::get<LabelBarcode>(BarcodeObject(document).content).settings.moduleMm;
        // Pixel columns become millimetres through kMmPerInch / 300. The first bar must sit
        // pdfQuietModules modules right of the rect's left edge, within 0.2 mm: with 11 quiet
        // modules of 0.3 mm that is 3.3 mm in.
        EXPECT_NEAR(corner.x() * kMmPerInch / 300, barcodeMm.x() + c.pdfQuietModules * moduleMm, 0.2)
            << "page " << page;
        EXPECT_NEAR(corner.y() * kMmPerInch / 300, barcodeMm.y(), 0.2) << "page " << page;

        // A word belongs to a text object when the centre of its millimetre box lies inside the
        // object's rect, widened by 0.2 mm on every side.
        const std::vector<PdfWord> words = PdfWords(pdf, page);
        std::size_t textIndex = 0;
        const std::vector<QString> expected = ExpectedTexts(c, c.rows[i]);
        for (const LabelObject& object : document.objects) {
            if (!std::holds_alternative<LabelText>(object.content))
                continue;
            // textIndex pairs the nth text object with the nth value from ExpectedTexts, which
            // collects values in the same document order.
            const QString& text = expected[textIndex++];
            QStringList found;
            std::optional<QRectF> first;
            for (const PdfWord& word : words) {
                if (object.rect.adjusted(-0.2, -0.2, 0.2, 0.2).contains(word.boxMm.center())) {
                    found.append(word.text);
                    if (!first)
                        first = word.boxMm;
                }
            }
            // The found words are joined with single spaces, in the order PdfWords lists them, and
            // compared with the whole filled value.
            EXPECT_EQ(found.join(QLatin1Char(' ')), text) << "page " << page;
            ASSERT_TRUE(first) << text.toStdString();
            // The first word found must start at the rect's top-left corner, within 0.2 mm.
            EXPECT_NEAR(first->left(), object.rect.left(), 0.2) << text.toStdString();
            EXPECT_NEAR(first->top(), object.rect.top(), 0.2) << text.toStdString();
        }
    }
}

TEST_P(LabelOutputTest, ZplLabelsPrintEveryBarcodeAndTextAtTheirDots) {
    const DocumentCase& c = GetParam();
    const LabelDocument document = c.document();
    // Each resolution writes its own file, and the streamed dpi in every message tells which one
    // failed.
    for (const int dpi : kZplResolutions) {
        const QString zplFile = path(QStringLiteral("labels-%1.zpl").arg(dpi));
        LabelRunObserver observer;
        LabelOutput output{LabelFormat::Zpl, dpi};
        const LabelRunResult result = writeLabels(zplFile, document, output, RowsOf(c), observer);
        ASSERT_TRUE(result.failedRows.empty()) << result.failedRows.front().error.toStdString();
        QFile file(zplFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<ZplPage> pages = ReadZpl(file.readAll());
        ASSERT_EQ(pages.size(), qsizetype(c.rows.size()));
        const LabelObject& barcode = BarcodeObject(document);
        // fitModule gives the module width in whole dots at this dpi; the bar widths below are
        // checked against it.
        const int moduleDots = fitModule(std::get<LabelBarcode>(barcode.content).settings.moduleMm, dpi).dots;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const ZplPage& page = pages[qsizetype(i)];
            // The page bitmap must be the label's size in dots, so crops computed by BarcodeArea
            // at this dpi index it directly.
            ASSERT_EQ(page.bitmap.size(), QSize(dotsFromMm(document.sheet.labelWidth, dpi),
                                                dotsFromMm(document.sheet.labelHeight, dpi)));
            const QRect area = BarcodeArea(document, dpi);
            ExpectBothDecodersRead(page.bitmap.copy(area), c.expectedData(c.rows[i].code));
            const QPoint corner = FirstDark(page.bitmap, area);
            EXPECT_NEAR(corner.x(), dotsFromMm(barcode.rect.x(), dpi) + c.zplQuietModules * moduleDots, 1)
                << dpi << " dpi";
            EXPECT_NEAR(corner.y(), dotsFromMm(barcode.rect.y(), dpi), 1) << dpi << " dpi";
            // Every bar along the middle row is a whole number of modules of whole dots.
            const int middle = corner.y() + 5;
            int run = 0;
            for (int x = area.left(); x <= area.right(); ++x) {
                if (page.bitmap.pixelColor(x, middle).value() < 128) {
                    ++run;
                } else if (run > 0) {
                    // With 3-dot modules, a bar of 9 dots passes and a bar of 8 dots fails.
                    EXPECT_EQ(run % moduleDots, 0) << dpi << " dpi, bar ending at " << x;
                    run = 0;
                }
            }

            const std::vector<QString> expected = ExpectedTexts(c, c.rows[i]);
            std::size_t textIndex = 0;
            for (const LabelObject& object : document.objects) {
                if (!std::holds_alternative<LabelText>(object.content))
                    continue;
                // The ASSERT stops the test before page.texts is indexed past its end when the
                // page holds fewer texts than the document has text objects.
                ASSERT_LT(textIndex, std::size_t(page.texts.size()));
                const ZplText& text = page.texts[qsizetype(textIndex)];
                EXPECT_EQ(text.text, expected[textIndex]);
                // Each text field's origin is compared with the rect's corner in dots, computed
                // without rounding, within 1 dot.
                EXPECT_NEAR(text.origin.x(), object.rect.x() * dpi / kMmPerInch, 1);
                EXPECT_NEAR(text.origin.y(), object.rect.y() * dpi / kMmPerInch, 1);
                ++textIndex;
            }
            for (const LabelObject& object : document.objects) {
                if (std::holds_alternative<LabelBox>(object.content) ||
                    std::holds_alternative<LabelLine>(object.content)) {
                    // Boxes and lines must be dark exactly at their corner dot, with the dot
                    // diagonally above and to the left still light, so they are neither shifted
                    // nor grown by a dot.
                    const QPoint corner(dotsFromMm(object.rect.x(), dpi), dotsFromMm(object.rect.y(), dpi));
                    EXPECT_LT(page.bitmap.pixelColor(corner).value(), 128) << dpi << " dpi";
                    EXPECT_GT(page.bitmap.pixelColor(corner - QPoint(1, 1)).value(), 128) << dpi << " dpi";
                }
                // Image objects are sampled at two points, both converted to dots: 0.5 mm inside
                // the top-left corner and at the rect's centre.
                if (std::holds_alternative<LabelImage>(object.content)) {
                    // The square's black frame and white middle.
                    const QPoint frame(dotsFromMm(object.rect.x() + 0.5, dpi),
                                       dotsFromMm(object.rect.y() + 0.5, dpi));
                    const QPoint middle(dotsFromMm(object.rect.center().x(), dpi),
                                        dotsFromMm(object.rect.center().y(), dpi));
                    EXPECT_LT(page.bitmap.pixelColor(frame).value(), 128) << dpi << " dpi";
                    EXPECT_GT(page.bitmap.pixelColor(middle).value(), 128) << dpi << " dpi";
                }
            }
        }
    }
}

// Each case's name becomes the suffix of the generated test names, so every name in Cases() must
// be a unique valid identifier.
INSTANTIATE_TEST_SUITE_P(Documents, LabelOutputTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DocumentCase>& info) {
                             return std::string(info.param.name);
                         });

// Text as graphics: no printer font, the text drawn in the document's font inside its box.
TEST_F(LabelOutputTest, ZplTextAsGraphicsIsDrawnInsideItsBox) {
    const LabelDocument document = ShippingLabel();
    bool given = false;
    // The source gives one row: std::exchange returns the flag's old value and sets it, so the
    // second call returns nullopt.
    const LabelRowSource rows = [&]() -> std::optional<LabelRow> {
        if (std::exchange(given, true))
            return std::nullopt;
        return LabelRow{
            1, WithCheckDigit("10614141123456789"), {"SSCC", "Name", "City"}, {"", "Anna Berg", "Hamburg"}};
    };
    LabelOutput output{LabelFormat::Zpl, 300};
    // In graphics mode the output must hold no ^A0 font command and no text fields that ReadZpl
    // can see.
    output.zplText = ZplTextMode::Graphics;
    LabelRunObserver observer;
    ASSERT_EQ(writeLabels(path("text.zpl"), document, output, rows, observer).labelsPlaced, 1);
    QFile file(path("text.zpl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray zpl = file.readAll();
    EXPECT_FALSE(zpl.contains("^A0"));
    const QList<ZplPage> pages = ReadZpl(zpl);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].texts.isEmpty());
    for (const LabelObject& object : document.objects) {
        if (!std::holds_alternative<LabelText>(object.content))
            continue;
        // This is the text object's rect in dots. Its graphic is expected at the same top-left,
        // with the width rounded up to whole bytes: 101 dots becomes (101 + 7) / 8 * 8 = 104.
        const QRect box(QPoint(dotsFromMm(object.rect.x(), 300), dotsFromMm(object.rect.y(), 300)),
                        QSize(dotsFromMm(object.rect.width(), 300), dotsFromMm(object.rect.height(), 300)));
        EXPECT_TRUE(
            pages[0].graphics.contains(QRect(box.topLeft(), QSize((box.width() + 7) / 8 * 8, box.height()))));
        const QPoint ink = FirstDark(pages[0].bitmap, box);
        EXPECT_TRUE(box.contains(ink)) << object.rect.x();
        // Ink must begin inside the box and within 10 dots of its left edge.
        EXPECT_LT(ink.x() - box.left(), 10) << "left aligned";
    }
    const std::optional<DecodedBarcode> decoded =
        decodeWithZbar(pages[0].bitmap.copy(BarcodeArea(document, 300)));
    ASSERT_TRUE(decoded);
}

// One clipping case: the object, the ZPL text mode that decides between a font field and a
// graphic, and an area that must still hold ink.
struct ClipCase {
    const char* name;
    LabelObject object; // on a label of 50 x 30 mm, reaching beyond it
    ZplTextMode text;
    QRectF inkMm; // a part that shows, where the label prints something
    // Lets GoogleTest print the case by its name instead of by its bytes.
    friend void PrintTo(const ClipCase& param, std::ostream* out) { *out << param.name; }
};

// A box at the given rect, with 1.0 as its LabelBox value.
LabelObject BoxAt(const QRectF& rect) {
    return {rect, LabelBox{1.0}};
}

class ZplClipTest : public TempDirTest, public ::testing::WithParamInterface<ClipCase> {};

// An object reaching beyond the label is printed as far as it shows: every field starts on the label, no
// field reaches past it, and the part on the label prints.
TEST_P(ZplClipTest, AnObjectReachingBeyondTheLabelIsClippedAtItsEdge) {
    const ClipCase& c = GetParam();
    LabelDocument document;
    document.sheet = RollSheet(50, 30);
    document.objects = {c.object};
    // labelDocumentProblem must accept the document, so an object reaching past the label is
    // allowed and left to the writer to clip.
    ASSERT_EQ(labelDocumentProblem(document), QString());
    bool given = false;
    const LabelRowSource rows = [&]() -> std::optional<LabelRow> {
        if (std::exchange(given, true))
            return std::nullopt;
        return LabelRow{1, QStringLiteral("1"), {}, {}};
    };
    LabelOutput output{LabelFormat::Zpl, 203};
    output.zplText = c.text;
    LabelRunObserver observer;
    ASSERT_EQ(writeLabels(path("clip.zpl"), document, output, rows, observer).labelsPlaced, 1);
    const QByteArray zpl = readAll(path("clip.zpl"));
    const QSize label(dotsFromMm(50, 203), dotsFromMm(30, 203));
    // Matches every field origin followed by either a box (^GB with width and height in groups 4
    // and 5) or a graphic field (^GFA with its bytes per row in group 6). Origins may be negative,
    // so a field starting off the label is still matched.
    const QRegularExpression field(
        QStringLiteral(R"(\^FO(-?\d+),(-?\d+)\^(GB(\d+),(\d+)|GFA,\d+,\d+,(\d+),))"));
    int fields = 0;
    for (QRegularExpressionMatchIterator it = field.globalMatch(QString::fromLatin1(zpl)); it.hasNext();
         ++fields) {
        const QRegularExpressionMatch match = it.next();
        const QPoint origin(match.captured(1).toInt(), match.captured(2).toInt());
        // Origins must lie on the label: 0 ≤ x < width and 0 ≤ y < height, as QRect::contains
        // counts.
        EXPECT_TRUE(QRect(QPoint(0, 0), label).contains(origin)) << match.captured(0).toStdString();
        if (!match.captured(4).isEmpty()) {
            EXPECT_LE(origin.x() + match.captured(4).toInt(), label.width())
                << match.captured(0).toStdString();
            EXPECT_LE(origin.y() + match.captured(5).toInt(), label.height())
                << match.captured(0).toStdString();
        } else {
            // A graphic row is 8 × bytes-per-row dots wide, padded to whole bytes, so it may
            // overrun the width by up to 7 dots. On a 400-dot label, a field at x 0 may have 50
            // bytes per row but not 51.
            EXPECT_LE(origin.x() + 8 * match.captured(6).toInt(), label.width() + 7)
                << match.captured(0).toStdString();
        }
    }
    EXPECT_GT(fields, 0);
    EXPECT_FALSE(zpl.contains("^A0")) << "a printer's font cannot be clipped";
    const QList<ZplPage> pages = ReadZpl(zpl);
    ASSERT_EQ(pages.size(), 1);
    // FirstDark returns (-1, -1) when the area has no ink, and that point lies outside the rect,
    // so an empty area fails the check.
    const QRect ink(dotsFromMm(c.inkMm.x(), 203), dotsFromMm(c.inkMm.y(), 203),
                    dotsFromMm(c.inkMm.width(), 203), dotsFromMm(c.inkMm.height(), 203));
    EXPECT_TRUE(ink.contains(FirstDark(pages[0].bitmap, ink))) << zpl.toStdString();
}

// Each case keeps only its inkMm on the label. A 40 mm line from x −20 keeps 20 mm from x 0, a box
// from y −10 keeps its top 10 mm, and text 2000 mm wide keeps the 20 mm from x 30 to the edge.
INSTANTIATE_TEST_SUITE_P(
    Objects, ZplClipTest,
    ::testing::Values(
        ClipCase{
            "line-from-left", {QRectF(-20, 10, 40, 1), LabelLine{}}, ZplTextMode::Font, QRectF(0, 10, 20, 1)},
        ClipCase{"line-beyond-bottom-right",
                 {QRectF(40, 29, 20, 5), LabelLine{}},
                 ZplTextMode::Font,
                 QRectF(40, 29, 10, 1)},
        ClipCase{"box-from-above", BoxAt(QRectF(5, -10, 20, 20)), ZplTextMode::Font, QRectF(5, 0, 1, 10)},
        ClipCase{"box-beyond-right", BoxAt(QRectF(40, 5, 20, 20)), ZplTextMode::Font, QRectF(40, 5, 10, 1)},
        ClipCase{"text-from-left-font", TextAt(QRectF(-10, 5, 40, 10), QStringLiteral("WWWWWWWWWW"), 20),
                 ZplTextMode::Font, QRectF(0, 5, 30, 10)},
        ClipCase{"text-from-above-graphics", TextAt(QRectF(5, -3, 40, 10), QStringLiteral("WWWWWW"), 20),
                 ZplTextMode::Graphics, QRectF(5, 0, 40, 7)},
        ClipCase{"text-beyond-right-font", TextAt(QRectF(30, 5, 2000, 10), QStringLiteral("WWWWWWWWWW"), 20),
                 ZplTextMode::Font, QRectF(30, 5, 20, 10)}));

// Labels are counted as rows times copies past an int's range: 21,476 rows of 99,999 copies in ZPL.
TEST_F(LabelOutputTest, ZplCountsCopiesBeyondAnIntsRange) {
    LabelDocument document;
    document.sheet = RollSheet(30, 10);
    document.objects = {TextAt(QRectF(1, 1, 28, 8), QStringLiteral("{row}"), 8)};
    document.copies = kMaxLabelCopies;
    LabelRunObserver observer;
    // 21,476 × 99,999 = 2,147,578,524, which is just past the int maximum of 2,147,483,647, so
    // labelsPlaced must count in 64 bits.
    const LabelRunResult result =
        writeLabels(path("copies.zpl"), document, {LabelFormat::Zpl}, NumberedRows(21476), observer);
    EXPECT_EQ(result.labelsPlaced, qint64(21476) * kMaxLabelCopies);
    EXPECT_GT(result.labelsPlaced, qint64(std::numeric_limits<int>::max()));
    EXPECT_TRUE(readAll(path("copies.zpl")).endsWith("^PQ99999^XZ\n"));
}

// A sheet and whether each row gets its own file. With a file per row the expected page is the
// label's size, otherwise the sheet's page size.
struct PageSizeCase {
    const char* name;
    LabelSheet sheet;
    bool filePerRow;
    friend void PrintTo(const PageSizeCase& param, std::ostream* out) { *out << param.name; }
};

class PdfPageSizeTest : public TempDirTest, public ::testing::WithParamInterface<PageSizeCase> {};

// Every page of a PDF is the sheet's page, or with a file per row the label, to the thousandth of a point
// as pdfinfo reads it: not rounded to whole points.
TEST_P(PdfPageSizeTest, EveryPageIsTheExactSize) {
    const PageSizeCase& c = GetParam();
    LabelDocument document = ShelfLabel();
    document.objects.pop_back(); // the barcode, which the numbered rows' codes are not
    document.sheet = c.sheet;
    document.copies = 30; // more than a page of the A4 sheet
    LabelOutput output{LabelFormat::Pdf};
    output.filePerRow = c.filePerRow;
    LabelRunObserver observer;
    ASSERT_GT(writeLabels(path("labels.pdf"), document, output, NumberedRows(2), observer).labelsPlaced, 0);
    // With a file per row, the second row's file is checked, under the name labelImageName gives
    // it.
    const QString file = c.filePerRow ? labelImageName(path("labels.pdf"), 2) : path("labels.pdf");
    const QSizeF pageMm = c.filePerRow ? c.sheet.labelSize() : c.sheet.pageSize();
    QProcess pdfinfo;
    // With -f 1 -l 9, pdfinfo prints one "Page n size" line for each of the first nine pages,
    // which the regex below reads.
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("9"), file});
    ASSERT_TRUE(pdfinfo.waitForFinished(60000));
    EXPECT_EQ(pdfinfo.exitCode(), 0) << pdfinfo.readAllStandardError().toStdString();
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpression size(QStringLiteral(R"(Page +\d+ size: +([\d.]+) x ([\d.]+) pts)"));
    int pages = 0;
    for (QRegularExpressionMatchIterator it = size.globalMatch(info); it.hasNext(); ++pages) {
        const QRegularExpressionMatch match = it.next();
        EXPECT_NEAR(match.captured(1).toDouble(), pageMm.width() * kPointsPerInch / kMmPerInch, 0.001);
        EXPECT_NEAR(match.captured(2).toDouble(), pageMm.height() * kPointsPerInch / kMmPerInch, 0.001);
    }
    // Two rows of 30 copies fill more than one page of every sheet here, so a whole-document file
    // needs at least 2 pages, while a per-row file must hold exactly one.
    if (c.filePerRow)
        EXPECT_EQ(pages, 1) << info.toStdString();
    else
        EXPECT_GE(pages, 2) << info.toStdString();
    // Standard error is still unread here unless the exit-code check failed, because that message
    // is evaluated only on failure. "rror" matches both Error and error.
    EXPECT_FALSE(QString::fromUtf8(pdfinfo.readAllStandardError()).contains(QLatin1String("rror")));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PdfPageSizeTest,
    ::testing::Values(PageSizeCase{"roll-100x70", RollSheet(100, 70), false},
                      PageSizeCase{"a4-70x37-per-row", kLabelSheetPresets[0].sheet, true},
                      PageSizeCase{"a4-70x37-sheet", kLabelSheetPresets[0].sheet, false},
                      PageSizeCase{"letter-per-row", kLabelSheetPresets[1].sheet, true},
                      PageSizeCase{"roll-99.7x35.2-per-row", RollSheet(99.7, 35.2), true}));

// A value of a row cannot add commands to a printer's label: ^, ~ and control characters are escaped.
TEST(ZplLabel, RowValuesCannotChangeWhatThePrinterDoes) {
    LabelDocument document;
    document.sheet = RollSheet(50, 20);
    document.objects = {TextAt(QRectF(2, 2, 46, 6), QStringLiteral("{column:Name}"))};
    LabelFiller filler(document);
    // Each append call writes one label's ZPL for the row into the byte array, or reports the
    // reason in error.
    ZplLabel label(filler, 203);
    QByteArray zpl;
    QString error;
    // The value holds a field end, a label end and start, a box command, a tilde command, a
    // newline and a non-ASCII letter.
    const QString hostile = QStringLiteral("A^FS^XZ^XA^FO0,0^GB400,400,400^FS~JR_\nÄ");
    ASSERT_TRUE(label.append(LabelRow{1, QString(), {"Name"}, {hostile}}, zpl, error));
    // One ^XA and one ^XZ mean the injected ones did not come through as commands. No ~ byte may
    // remain, and ReadZpl must still recover the exact text.
    EXPECT_EQ(zpl.count("^XA"), 1);
    EXPECT_EQ(zpl.count("^XZ"), 1);
    EXPECT_FALSE(zpl.contains('~'));
    const QList<ZplPage> pages = ReadZpl(zpl);
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages[0].texts.size(), 1);
    EXPECT_EQ(pages[0].texts[0].text, hostile);
}

// A backslash of a row is text, not ^FB's line break: "\\&" prints as it stands, on the one line.
TEST(ZplLabel, ABackslashOfARowIsNoLineBreak) {
    LabelDocument document;
    document.sheet = RollSheet(50, 20);
    document.objects = {TextAt(QRectF(2, 2, 46, 12), QStringLiteral("{column:Name}"))};
    // Wrap fit is set so the text is written as a ^FB block.
    std::get<LabelText>(document.objects[0].content).fit = TextFit::Wrap;
    LabelFiller filler(document);
    ZplLabel label(filler, 203);
    QByteArray zpl;
    QString error;
    ASSERT_TRUE(label.append(LabelRow{1, QString(), {"Name"}, {QStringLiteral("A\\&B")}}, zpl, error));
    // The C++ literal A\\&B is the four characters A\&B. The written ZPL must not contain that
    // backslash-ampersand pair.
    EXPECT_FALSE(zpl.contains("\\&")) << zpl.constData();
    const QList<ZplPage> pages = ReadZpl(zpl);
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages[0].texts.size(), 1);
    EXPECT_EQ(pages[0].texts[0].text, QStringLiteral("A\\&B"));
    // blockLines of 1 shows the reader found no line break in the block.
    EXPECT_EQ(pages[0].texts[0].blockLines, 1);
}

// One row's text and whether printerFontHas must accept it.
struct ScriptCase {
    const char* name;
    QString text;
    bool inPrinterFont;
};

class ZplScriptTest : public TempDirTest, public ::testing::WithParamInterface<ScriptCase> {};

// Text in a script the printer's font lacks is drawn as graphics in the document's font, and the run says
// so once; Latin text with its accents and signs stays in the printer's font.
TEST_P(ZplScriptTest, TextThePrintersFontLacksIsDrawnAsGraphics) {
    const ScriptCase& c = GetParam();
    // The classifier is checked directly before the run.
    EXPECT_EQ(printerFontHas(c.text), c.inPrinterFont);
    LabelDocument document;
    document.sheet = RollSheet(50, 20);
    document.objects = {TextAt(QRectF(2, 2, 46, 8), QStringLiteral("{column:Name}"), 14)};
    auto next = std::make_shared<int>(0);
    // Gives three rows numbered 1 to 3, all with the same text, so the single note naming row 1
    // shows that the run reports it once.
    const LabelRowSource rows = [&c, next]() -> std::optional<LabelRow> {
        if (*next == 3)
            return std::nullopt;
        ++*next;
        return LabelRow{*next, QString(), {"Name"}, {c.text}};
    };
    LabelRunObserver observer;
    const LabelRunResult result =
        writeLabels(path("script.zpl"), document, {LabelFormat::Zpl, 300}, rows, observer);
    ASSERT_EQ(result.labelsPlaced, 3);
    const QByteArray zpl = readAll(path("script.zpl"));
    const QList<ZplPage> pages = ReadZpl(zpl);
    ASSERT_EQ(pages.size(), 3);
    // The text object's 2, 2, 46 × 8 mm rect in dots at 300 dpi.
    const QRect box(dotsFromMm(2, 300), dotsFromMm(2, 300), dotsFromMm(46, 300), dotsFromMm(8, 300));
    if (c.inPrinterFont) {
        EXPECT_TRUE(result.notes.isEmpty());
        ASSERT_EQ(pages[0].texts.size(), 1);
        EXPECT_EQ(pages[0].texts[0].text, c.text);
        // One ^A0 for the one text on each of the three labels.
        EXPECT_EQ(zpl.count("^A0"), 3);
    } else {
        EXPECT_EQ(result.notes, QStringList{QStringLiteral(
                                    "Row 1 has text in a script the printer's font lacks: such text is "
                                    "drawn as graphics in the document's font.")});
        EXPECT_FALSE(zpl.contains("^A0"));
        EXPECT_TRUE(pages[0].texts.isEmpty());
        EXPECT_TRUE(box.contains(FirstDark(pages[0].bitmap, box)));
    }
}

// The Latin case mixes umlauts, an en dash, the euro sign, guillemets and ÿ. The Emoji case holds
// a character outside the Basic Multilingual Plane, stored as a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ZplScriptTest,
    ::testing::Values(ScriptCase{"Latin", QStringLiteral("Müller & Söhne – 5 € «ÿ»"), true},
                      ScriptCase{"Cyrillic", QStringLiteral("Молоко"), false},
                      ScriptCase{"Greek", QStringLiteral("Γάλα"), false},
                      ScriptCase{"Cjk", QStringLiteral("牛奶"), false},
                      ScriptCase{"Emoji", QStringLiteral("Milk \U0001F95B"), false}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// A barcode that would run past the label's edge is never clipped: its row is named instead.
TEST_F(LabelOutputTest, ABarcodeBeyondTheLabelFailsItsRow) {
    LabelDocument document = BarcodeOnly();
    // Moving the rect to x 50 mm makes the long code run past the label's right edge.
    document.objects[0].rect.moveLeft(50);
    // Every format must fail the row instead of clipping the barcode: nothing is placed, one
    // failed row is reported and the folder stays empty.
    for (const LabelFormat format : {LabelFormat::Pdf, LabelFormat::Zpl, LabelFormat::Png}) {
        bool given = false;
        const LabelRowSource rows = [&]() -> std::optional<LabelRow> {
            if (std::exchange(given, true))
                return std::nullopt;
            return LabelRow{1, QStringLiteral("A LONG CODE 128 OF DATA"), {}, {}};
        };
        LabelRunObserver observer;
        const LabelRunResult result = writeLabels(path("out"), document, {format}, rows, observer);
        EXPECT_EQ(result.labelsPlaced, 0);
        ASSERT_EQ(result.failedRows.size(), 1u);
        EXPECT_TRUE(result.failedRows[0].error.contains(QStringLiteral("beyond the label of 80.0 x 30.0 mm")))
            << result.failedRows[0].error.toStdString();
        EXPECT_TRUE(entries(dir()).isEmpty());
    }
}

// A row whose barcode cannot be made takes no label and is named; the others are written.
TEST_F(LabelOutputTest, ARowThatCannotBeEncodedIsReportedAndTheRestWritten) {
    LabelDocument document = BarcodeOnly();
    std::get<LabelBarcode>(document.objects[0].content).settings.symbology =
        Symbology{13}; // EAN-13: digits only
    for (const LabelFormat format : {LabelFormat::Pdf, LabelFormat::Zpl}) {
        std::vector<QString> codes = {"4006381333931", "not digits", "9780201379624"};
        std::size_t next = 0;
        // Rows are numbered 1 to 3. Only row 2's code is not digits, so only row 2 fails, and the
        // file still holds the other two labels.
        const LabelRowSource rows = [&]() -> std::optional<LabelRow> {
            if (next >= codes.size())
                return std::nullopt;
            ++next;
            return LabelRow{qint64(next), codes[next - 1], {}, {}};
        };
        LabelRunObserver observer;
        const QString file = path(format == LabelFormat::Pdf ? "out.pdf" : "out.zpl");
        const LabelRunResult result = writeLabels(file, document, {format}, rows, observer);
        EXPECT_EQ(result.labelsPlaced, 2);
        ASSERT_EQ(result.failedRows.size(), 1u);
        EXPECT_EQ(result.failedRows[0].row, 2);
        EXPECT_FALSE(result.failedRows[0].error.isEmpty());
        EXPECT_TRUE(QFile::exists(file));
    }
}

// `raster`'s graphic field at 0,0 without its ^FO and line end, for a raster one field holds.
QByteArray OneField(const QImage& raster) {
    // The raster is placed at 0,0 so that the field's prefix is exactly ^FO0,0.
    const QByteArray fields = zplGraphicFields(raster, QPoint(0, 0));
    EXPECT_TRUE(fields.startsWith("^FO0,0^GFA,") && fields.endsWith('\n') && fields.count("^GFA") == 1)
        << fields.left(80).constData();
    // mid(6) drops the six characters of ^FO0,0 and chopped(1) drops the trailing newline, leaving
    // ^GFA…^FS.
    return fields.mid(6).chopped(1);
}

// A barcode's raster in libzint's black and white takes a shortcut past the grey conversion; it, and a
// raster in other colours, make the field that the same pixels in grey make.
TEST(ZplGraphicField, RastersMakeTheFieldTheirGreyPixelsMake) {
    struct Case {
        const char* label;
        QColor dark;
        QColor light;
    };
    const Case cases[] = {
        {"black on white", Qt::black, Qt::white},
        {"navy on white", QColor(0, 0, 128), Qt::white},
        {"dark grey on light grey", QColor(100, 100, 100), QColor(200, 200, 200)},
        {"black on yellow", Qt::black, QColor(255, 255, 0)},
    };
    for (const Case& c : cases) {
        QImage raster(13, 5, QImage::Format_RGB888); // a width that leaves a partial byte
        raster.fill(c.light);
        // Every third dot of each row is dark, shifted by one per row.
        for (int y = 0; y < raster.height(); ++y)
            for (int x = y % 3; x < raster.width(); x += 3)
                raster.setPixelColor(x, y, c.dark);
        // The field made from the colour raster must equal the field made from its grey
        // conversion.
        EXPECT_EQ(OneField(raster), OneField(raster.convertToFormat(QImage::Format_Grayscale8))) << c.label;
    }
    // Black and white up to one grey pixel in the last row, after rows that took the shortcut.
    QImage almost(13, 5, QImage::Format_RGB888);
    almost.fill(Qt::white);
    for (int y = 0; y < almost.height(); ++y)
        almost.setPixelColor(y * 2, y, Qt::black);
    // The only grey pixel is in the last column of the last row.
    almost.setPixelColor(12, 4, QColor(90, 90, 90));
    EXPECT_EQ(OneField(almost), OneField(almost.convertToFormat(QImage::Format_Grayscale8)));
    QImage stripes(9, 1, QImage::Format_RGB888);
    stripes.fill(Qt::white);
    stripes.setPixelColor(0, 0, Qt::black);
    stripes.setPixelColor(8, 0, Qt::black);
    // Dots 0 and 8 of a 9-dot row fill two bytes, 0x80 and 0x80: 2 bytes in all, 2 per row,
    // written as 8080.
    EXPECT_EQ(OneField(stripes), QByteArray("^GFA,2,2,2,8080^FS"));
}

// `dark(x, y)` as a black-on-white raster of `width` x `height`, as libzint draws one.
template <typename Dark> QImage Raster(int width, int height, Dark dark) {
    // White everywhere except where dark returns true, and those pixels are pure black.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dark(x, y))
                image.setPixelColor(x, y, Qt::black);
    return image;
}

// The field's dots as the tests' reader prints them: one label of the field's size with the field at 0,0.
QImage PrintedField(const QByteArray& field, const QSize& size) {
    // Wraps the field in one label of the raster's size, set by ^PW and ^LL. A null image comes
    // back when the reader finds anything but one page.
    const QList<ZplPage> pages = ReadZpl("^XA^PW" + QByteArray::number(size.width()) + "^LL" +
                                         QByteArray::number(size.height()) + "^FO0,0" + field + "^XZ");
    return pages.size() == 1 ? pages[0].bitmap : QImage();
}

struct CompressionCase {
    const char* name;
    QImage raster;
};

// The fields are compressed: each reads back to the raster's dots, in fewer bytes than plain hex when the
// rows repeat or hold runs.
TEST(ZplGraphicField, CompressedFieldsPrintTheRastersDots) {
    // A fixed-seed linear congruential generator gives the same noise on every run; about one dot
    // in three is dark.
    std::uint32_t seed = 12345;
    const auto noise = [&seed](int, int) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 16) % 3 == 0;
    };
    const CompressionCase cases[] = {
        {"bars down every row", Raster(203, 40, [](int x, int) { return (x / 3) % 2 == 0 || x % 7 == 0; })},
        {"bars over a line of text",
         Raster(101, 30, [](int x, int y) { return y < 20 ? x % 4 < 2 : (x + y) % 5 == 0; })},
        {"all white", Raster(64, 5, [](int, int) { return false; })},
        {"all black", Raster(64, 5, [](int, int) { return true; })},
        {"black to the right edge", Raster(70, 3, [](int x, int y) { return x > 20 + y; })},
        {"white from the middle of a byte", Raster(40, 3, [](int x, int y) { return x < 12 + y; })},
        {"runs longer than 400 digits",
         Raster(3400, 2, [](int x, int y) { return x < 1700 || x == 3399 - y; })},
        {"a checkerboard", Raster(33, 9, [](int x, int y) { return (x + y) % 2 == 0; })},
        {"noise", Raster(77, 21, noise)},
        {"one dot", Raster(1, 1, [](int, int) { return true; })},
    };
    for (const CompressionCase& c : cases) {
        const QByteArray field = OneField(c.raster);
        const QImage printed = PrintedField(field, c.raster.size());
        ASSERT_EQ(printed.size(), c.raster.size()) << c.name;
        // The printed dots must match the raster's grey conversion pixel for pixel.
        EXPECT_EQ(printed, c.raster.convertToFormat(QImage::Format_Grayscale8))
            << c.name << ": " << field.constData();
        // plain is the uncompressed field. For the 203 × 40 raster: 26 bytes per row, 1040 bytes
        // in all, 2080 hex digits. The compressed field may not be longer.
        const int bytesPerRow = (c.raster.width() + 7) / 8;
        const int total = bytesPerRow * c.raster.height();
        const QByteArray plain = "^GFA," + QByteArray::number(total) + ',' + QByteArray::number(total) + ',' +
                                 QByteArray::number(bytesPerRow) + ',' + QByteArray(2 * total, '0') + "^FS";
        EXPECT_LE(field.size(), plain.size()) << c.name;
    }
}

struct CompressedBytesCase {
    const char* name;
    QImage raster;
    QByteArray field;
};

// The exact bytes of the compression's forms: a count before a digit, ',' for white to the row's end, ':'
// for a row like the one above; never ':' first, and black to the row's end as a run of F, not '!'.
TEST(ZplGraphicField, CompressionUsesZebrasRepeatCodes) {
    // A 16-dot row is 2 bytes, or four hex digits. In the 96-dot case, dots 88 to 95 are dark, so
    // the row is 22 zero digits and then FF. In the 24-dot case, the first 4 dots give F0 and the
    // rest of the row is white.
    const CompressedBytesCase cases[] = {
        {"white rows", Raster(16, 2, [](int, int) { return false; }), "^GFA,4,4,2,,:^FS"},
        {"a black row", Raster(16, 1, [](int, int) { return true; }), "^GFA,2,2,2,JF^FS"},
        {"six F then white", Raster(48, 1, [](int x, int) { return x < 24; }), "^GFA,6,6,6,LF,^FS"},
        {"22 zeros then black", Raster(96, 1, [](int x, int) { return x >= 88; }), "^GFA,12,12,12,gH0FF^FS"},
        {"a partial byte", Raster(9, 2, [](int x, int) { return x == 0 || x == 8; }), "^GFA,4,4,2,8080:^FS"},
        {"white after an odd digit", Raster(24, 1, [](int x, int) { return x < 4; }), "^GFA,3,3,3,F0,^FS"},
    };
    for (const CompressedBytesCase& c : cases)
        EXPECT_EQ(OneField(c.raster), c.field) << c.name;
}

// A printer cuts a field's counts down to 99,999 bytes, and the image with them: a larger image goes as bands
// of whole rows, each field within the counts and placed below the one before, printing the image's dots.
TEST(ZplGraphicField, ImagesPastAFieldsCountsGoInBandsOfWholeRows) {
    // Each case gives the image size and how many fields it must split into.
    struct BandCase {
        const char* name;
        QSize size;
        int fields;
    };
    // At 1000 dots a row is 125 bytes, so 799 rows are 99,875 bytes and 800 rows are 100,000. The
    // 2400-dot square is 300 bytes × 2400 rows = 720,000 bytes, which needs 8 fields.
    const BandCase cases[] = {
        {"the most rows of 125 bytes one field holds", {1000, 799}, 1},
        {"one row more", {1000, 800}, 2},
        {"a 4 x 6 inch image at 203 dpi", {812, 1218}, 2},
        {"a 2 inch QR Code at 600 dpi", {1200, 1200}, 2},
        {"a 4 inch square at 600 dpi", {2400, 2400}, 8},
    };
    for (const BandCase& c : cases) {
        QImage raster(c.size, QImage::Format_RGB888);
        for (int y = 0; y < raster.height(); ++y) {
            uchar* pixel = raster.scanLine(y);
            for (int x = 0; x < raster.width(); ++x, pixel += 3)
                pixel[0] = pixel[1] = pixel[2] = (x / 3 + y / 5) % 3 == 0 ? 0 : 255;
        }
        // A non-zero origin checks that each band's ^FO lands on its own rows, below the band
        // before.
        const QPoint origin(7, 11);
        const QByteArray fields = zplGraphicFields(raster, origin);
        EXPECT_EQ(fields.count("^GFA"), c.fields) << c.name;
        for (const QByteArray& line : fields.split('\n')) {
            if (line.isEmpty())
                continue;
            // The first two numbers after ^GFA, are the field's byte counts.
            const QList<QByteArray> counts = line.mid(line.indexOf("^GFA,") + 5).split(',');
            EXPECT_LE(counts.value(0).toInt(), 99999) << c.name;
            EXPECT_LE(counts.value(1).toInt(), 99999) << c.name;
        }
        // The label is the image's size plus the origin, so every band lies on it.
        const QSize label = c.size + QSize(origin.x(), origin.y());
        const QList<ZplPage> pages = ReadZpl("^XA^PW" + QByteArray::number(label.width()) + "^LL" +
                                             QByteArray::number(label.height()) + fields + "^XZ");
        ASSERT_EQ(pages.size(), 1) << c.name;
        EXPECT_EQ(pages[0].bitmap.copy(QRect(origin, c.size)),
                  raster.convertToFormat(QImage::Format_Grayscale8))
            << c.name;
        // ReadZpl must list one graphic for each field.
        EXPECT_EQ(pages[0].graphics.size(), c.fields) << c.name;
    }
}

// Cancels once `limit` rows were counted, and records every count it was told.
class CancelAfter : public LabelRunObserver {
public:
    explicit CancelAfter(int limit) : m_limit(limit) {}
    // The first argument is the number of rows done; the second is ignored.
    void codeDone(int done, int) override { m_counts.push_back(done); }
    // Becomes true as soon as limit counts have been recorded.
    bool cancelRequested() const override { return int(m_counts.size()) >= m_limit; }
    const std::vector<int>& counts() const { return m_counts; }

private:
    int m_limit;
    std::vector<int> m_counts;
};

// On any number of jobs the progress counts every row once, in order, and a cancel leaves no file and no
// image beyond the rows counted.
TEST_F(LabelOutputTest, JobsCountRowsInOrderAndStopOnACancel) {
    const LabelDocument document = BarcodeOnly();
    for (const int jobs : {1, 2, 4}) {
        for (const LabelFormat format : {LabelFormat::Pdf, LabelFormat::Zpl, LabelFormat::Png}) {
            SCOPED_TRACE(testing::Message() << jobs << " jobs, format " << int(format));
            // One folder per jobs and format, so the entries counted come only from this run.
            const QString folder = path(QStringLiteral("%1-jobs-%2").arg(jobs).arg(int(format)));
            QDir().mkpath(folder);
            const LabelRowSource rows = NumberedRows(400);
            CancelAfter observer(150);
            LabelOutput output{format};
            output.jobs = jobs;
            output.imageDpi = 50;
            const LabelRunResult result =
                writeLabels(folder + QStringLiteral("/out"), document, output, rows, observer);
            EXPECT_TRUE(result.cancelled);
            ASSERT_EQ(observer.counts().size(), 150u);
            for (std::size_t i = 0; i < observer.counts().size(); ++i)
                ASSERT_EQ(observer.counts()[i], int(i) + 1);
            // Only PNG output leaves files after the cancel: one image for each of the 150 counted
            // rows.
            const qsizetype images = format == LabelFormat::Png ? 150 : 0;
            EXPECT_EQ(entries(folder).size(), images) << entries(folder).join(' ').toStdString();
        }
    }
}

// The rows are asked for until the source has none left, and never after: a source that reads a file may
// not be asked past its end. Row counts that fill a window exactly and that leave part of one, on any jobs.
TEST_F(LabelOutputTest, RowsAreAskedForUntilTheirEndAndNeverAgain) {
    for (const int jobs : {1, 2, 4}) {
        // Each count runs with 1, 2 and 4 jobs. With 0 rows, the first call already returns
        // nullopt.
        for (const int rowCount : {0, 1, 64, 65, 200}) {
            SCOPED_TRACE(testing::Message() << jobs << " jobs, " << rowCount << " rows");
            int next = 0;
            int askedAfterTheEnd = 0;
            const LabelRowSource rows = [&]() -> std::optional<LabelRow> {
                if (next == rowCount) {
                    // Counts every call after the last row; exactly one such call is allowed.
                    ++askedAfterTheEnd;
                    return std::nullopt;
                }
                ++next;
                return LabelRow{next, QStringLiteral("ROW %1").arg(next), {}, {}};
            };
            LabelOutput output{LabelFormat::Zpl};
            output.jobs = jobs;
            LabelRunObserver observer;
            const LabelRunResult result =
                writeLabels(path("rows.zpl"), BarcodeOnly(), output, rows, observer);
            // Every row the source gave must be placed.
            EXPECT_EQ(result.labelsPlaced, rowCount);
            EXPECT_EQ(askedAfterTheEnd, 1);
        }
    }
}

// A file that cannot be written stops a run on any number of jobs with the reason, naming the path; the
// images before it stay, each whole.
TEST_F(LabelOutputTest, AnImageThatCannotBeWrittenStopsTheRunOnAnyJobs) {
    for (const int jobs : {1, 2, 4}) {
        SCOPED_TRACE(jobs);
        const QString folder = path(QStringLiteral("jobs-%1").arg(jobs));
        QDir().mkpath(folder + QStringLiteral("/out-50.png")); // a folder where row 50's image goes
        const LabelRowSource rows = NumberedRows(400);
        LabelOutput output{LabelFormat::Png};
        output.jobs = jobs;
        output.imageDpi = 50;
        LabelRunObserver observer;
        // writeLabels must throw an AppError that names the failed path; returning normally fails
        // the test.
        try {
            writeLabels(folder + QStringLiteral("/out.png"), BarcodeOnly(), output, rows, observer);
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_TRUE(error.text().contains(QStringLiteral("out-50.png"))) << error.text().toStdString();
        }
        // Only files are listed, so the out-50.png folder is not counted, and rows 1 to 49 must
        // leave 49 images on any number of jobs.
        const QStringList images = QDir(folder).entryList(QDir::Files);
        EXPECT_EQ(images.size(), 49);
        // Row 49's image must load, so it was written whole before the run stopped.
        EXPECT_FALSE(QImage(folder + QStringLiteral("/out-49.png")).isNull());
    }
}

} // namespace vantrel
