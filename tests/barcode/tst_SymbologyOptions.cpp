/*
 * Checks that each per-symbology option in SymbologyOptions is offered where the catalogue says,
 * changes the drawn symbol as asked and still reads back through ZXing or zbar. It also checks
 * that values out of range, or options libzint would ignore, are refused with a message that names
 * the cause. Most tests build options for one symbology with with() or a small builder, run them
 * through generate(), and then compare rows, width or rasters. They compare against expected
 * numbers, against libzint's own automatic choice, or against libzint called directly.
 * Parameterised suites hold tables of cases, and each plain TEST covers a single rule.
 */
#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "barcode/SymbologyOptions.h"
#include "tests/support/Decoder.h"
#include "tests/support/SymbologyPrinter.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>

namespace vantrel {

namespace {

// One generation of `text` with `options` for `symbology`, keeping its symbol.
struct Generated {
    // Result of generateBarcode; when false, error carries the message the tests match parts of.
    bool ok = false;
    QString error;
    BarcodeBitmap bitmap;
    // Kept beside the raster so tests can read libzint's rows and width of the encoded symbol in
    // modules.
    SymbolPtr symbol;
};

// Default BarcodeSettings with only the current symbology and that symbology's options set, so
// each test varies one symbology's options while every other setting stays at its default.
Generated generate(Symbology symbology, const SymbologyOptions& options, const QString& text) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    settings.options[symbology] = options;
    Generated result;
    result.ok = generateBarcode(result.symbol, result.bitmap, text, settings, result.error);
    return result;
}

// Writes one numbered option through the member pointer numberedMember gives and leaves every
// other field at its default; for example, with(SymbologyOption::Size, 5) gives options whose Size
// member is 5.
SymbologyOptions with(SymbologyOption option, int value) {
    SymbologyOptions options;
    options.*numberedMember(option) = value;
    return options;
}

} // namespace

// A symbology's options: libzint's capabilities and the families' table.
struct OfferedCase {
    Symbology symbology;
    SymbologyOption option;
    // Whether hasOption must report the option as available for that symbology.
    bool offered;
};

class OfferedOptionTest : public testing::TestWithParam<OfferedCase> {};

TEST_P(OfferedOptionTest, ComesFromLibzintAndTheFamilyTable) {
    // The table is checked both ways: a false row fails if the option is offered, just as a true
    // row fails if it is not.
    EXPECT_EQ(hasOption(GetParam().symbology, GetParam().option), GetParam().offered);
}

// Covers base symbologies, HIBC forms that take their base's options, UPN QR taking a mask but no
// error correction, composite-only options, GS1 and Composite split between forms, and the
// unlisted number 12345, which must be offered no ECI.
INSTANTIATE_TEST_SUITE_P(
    Symbologies, OfferedOptionTest,
    testing::Values(OfferedCase{Symbology{BARCODE_QRCODE}, SymbologyOption::ErrorCorrection, true},
                    OfferedCase{Symbology{BARCODE_QRCODE}, SymbologyOption::Mask, true},
                    OfferedCase{Symbology{BARCODE_QRCODE}, SymbologyOption::Eci, true},
                    OfferedCase{Symbology{BARCODE_QRCODE}, SymbologyOption::StructuredAppend, true},
                    OfferedCase{Symbology{BARCODE_QRCODE}, SymbologyOption::Gs1, true},
                    OfferedCase{Symbology{BARCODE_QRCODE}, SymbologyOption::FullMultibyte, true},
                    OfferedCase{Symbology{BARCODE_QRCODE}, SymbologyOption::Columns, false},
                    OfferedCase{Symbology{BARCODE_HIBC_QR}, SymbologyOption::ErrorCorrection, true},
                    OfferedCase{Symbology{BARCODE_HIBC_DM}, SymbologyOption::Size, true},
                    OfferedCase{Symbology{BARCODE_HIBC_DM}, SymbologyOption::DataMatrixShape, true},
                    OfferedCase{Symbology{BARCODE_HIBC_DM}, SymbologyOption::Gs1Separator, false},
                    OfferedCase{Symbology{BARCODE_HIBC_PDF}, SymbologyOption::Columns, true},
                    OfferedCase{Symbology{BARCODE_HIBC_MICPDF}, SymbologyOption::Columns, true},
                    OfferedCase{Symbology{BARCODE_HIBC_BLOCKF}, SymbologyOption::Rows, true},
                    OfferedCase{Symbology{BARCODE_HIBC_AZTEC}, SymbologyOption::Size, true},
                    OfferedCase{Symbology{BARCODE_HIBC_39}, SymbologyOption::Size, false},
                    OfferedCase{Symbology{BARCODE_UPNQR}, SymbologyOption::Mask, true},
                    OfferedCase{Symbology{BARCODE_UPNQR}, SymbologyOption::ErrorCorrection, false},
                    OfferedCase{Symbology{BARCODE_DBAR_EXPSTK_CC}, SymbologyOption::CompositeType, true},
                    OfferedCase{Symbology{BARCODE_GS1_128}, SymbologyOption::CompositeType, false},
                    OfferedCase{Symbology{BARCODE_CODE128}, SymbologyOption::ErrorCorrection, false},
                    OfferedCase{Symbology{BARCODE_CODE128}, SymbologyOption::ReaderInit, true},
                    OfferedCase{Symbology{BARCODE_CODE128}, SymbologyOption::TextStyle, true},
                    OfferedCase{Symbology{BARCODE_CODE39}, SymbologyOption::CheckDigit, true},
                    OfferedCase{Symbology{BARCODE_DATAMATRIX}, SymbologyOption::DataMatrixShape, true},
                    OfferedCase{Symbology{BARCODE_DATAMATRIX}, SymbologyOption::Dotty, true},
                    OfferedCase{Symbology{BARCODE_PDF417}, SymbologyOption::Security, true},
                    OfferedCase{Symbology{BARCODE_MAXICODE}, SymbologyOption::Mode, true},
                    OfferedCase{Symbology{BARCODE_EANX}, SymbologyOption::AddonGap, true},
                    OfferedCase{Symbology{BARCODE_EANX}, SymbologyOption::CompliantHeight, true},
                    OfferedCase{Symbology{BARCODE_HANXIN}, SymbologyOption::Mask, true},
                    OfferedCase{Symbology{BARCODE_DBAR_EXP}, SymbologyOption::Gs1, true},
                    OfferedCase{Symbology{BARCODE_CODE39}, SymbologyOption::Gs1, false},
                    OfferedCase{Symbology{BARCODE_EANX_CC}, SymbologyOption::Composite, true},
                    OfferedCase{Symbology{BARCODE_DBAR_EXPSTK_CC}, SymbologyOption::Composite, true},
                    OfferedCase{Symbology{BARCODE_EANX}, SymbologyOption::Composite, false},
                    OfferedCase{Symbology{BARCODE_DOTCODE}, SymbologyOption::Dotty, true},
                    OfferedCase{Symbology{12345}, SymbologyOption::Eci, false}));

// Each Data Matrix size draws a symbol of exactly its rows and columns.
class DataMatrixSizeTest : public testing::TestWithParam<int> {};

TEST_P(DataMatrixSizeTest, DrawsItsRowsAndColumns) {
    // The Size choices come from the option table for Data Matrix, and choiceName gives each
    // choice a name in rows x columns form that the drawn symbol must match.
    const NumberedOption* size = numberedOption(Symbology{BARCODE_DATAMATRIX}, SymbologyOption::Size);
    ASSERT_NE(size, nullptr);
    const QString name = choiceName(*size, GetParam());
    // The data is only two digits, so generation must succeed at every listed size, down to the
    // smallest.
    const Generated result = generate(Symbology{BARCODE_DATAMATRIX}, with(SymbologyOption::Size, GetParam()),
                                      QStringLiteral("42"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // libzint's rows and width must spell the choice's name; for example, size 10 must give 32x32,
    // as the HIBC Data Matrix row below also expects.
    EXPECT_EQ(QStringLiteral("%1x%2").arg(result.symbol->rows).arg(result.symbol->width), name);
}

// testing::Range is half-open, so this runs sizes 1 to 48, one test each.
INSTANTIATE_TEST_SUITE_P(AllSizes, DataMatrixSizeTest, testing::Range(1, 49));

// An option that changes the symbol the way libzint documents it: the measure with the option against
// the measure without it.
struct MeasuredCase {
    const char* name;
    Symbology symbology;
    SymbologyOptions options;
    const char* text;
    int expectedRows;  // 0: not checked
    int expectedWidth; // 0: not checked
};

class MeasuredOptionTest : public testing::TestWithParam<MeasuredCase> {};

TEST_P(MeasuredOptionTest, GivesTheDocumentedSize) {
    const MeasuredCase& row = GetParam();
    const Generated result = generate(row.symbology, row.options, QString::fromUtf8(row.text));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // A zero skips the check, so a row can pin only the dimension its option controls, as the
    // PDF417 columns and rows cases do.
    if (row.expectedRows) {
        EXPECT_EQ(result.symbol->rows, row.expectedRows);
    }
    if (row.expectedWidth) {
        EXPECT_EQ(result.symbol->width, row.expectedWidth);
    }
}

// Each row uses the smallest data, so any size beyond libzint's own pick comes from the option. QR
// version 5 is 17 + 4 * 5 = 37 modules square. Aztec sizes 1 to 4 are compact (1 gives 15 and, per
// the HIBC row, 4 gives 27), while 5 is the first full size at 19. Three PDF417 columns give 17 *
// 3 + 69 = 120 modules across.
INSTANTIATE_TEST_SUITE_P(
    Families, MeasuredOptionTest,
    testing::Values(
        MeasuredCase{"QrVersion5", Symbology{BARCODE_QRCODE}, with(SymbologyOption::Size, 5), "A", 37, 37},
        MeasuredCase{"MicroQrM3", Symbology{BARCODE_MICROQR}, with(SymbologyOption::Size, 3), "1", 15, 15},
        MeasuredCase{"AztecCompact1", Symbology{BARCODE_AZTEC}, with(SymbologyOption::Size, 1), "1", 15, 15},
        MeasuredCase{"AztecFull1", Symbology{BARCODE_AZTEC}, with(SymbologyOption::Size, 5), "1", 19, 19},
        MeasuredCase{"HanXinVersion1", Symbology{BARCODE_HANXIN}, with(SymbologyOption::Size, 1), "1", 23,
                     23},
        MeasuredCase{"CodeOneA", Symbology{BARCODE_CODEONE}, with(SymbologyOption::Size, 1), "1", 16, 18},
        // 17 modules a column, between start and left row indicator, right indicator and stop.
        MeasuredCase{"Pdf417ThreeColumns", Symbology{BARCODE_PDF417}, with(SymbologyOption::Columns, 3),
                     "123", 0, 17 * 3 + 69},
        MeasuredCase{"Pdf417TenRows", Symbology{BARCODE_PDF417}, with(SymbologyOption::Rows, 10), "123", 10,
                     0},
        MeasuredCase{"Code16kFourRows", Symbology{BARCODE_CODE16K}, with(SymbologyOption::Rows, 4), "1", 4,
                     0}),
    [](const testing::TestParamInfo<MeasuredCase>& info) { return std::string(info.param.name); });

// The options libzint takes for the HIBC forms as for their base symbologies, UPN QR's mask, DotCode's
// eight masks and the composite's 2-D part: each gives the size asked for, another symbol than libzint's
// own choice, and reads back where ZXing or zbar read the symbology.
struct ReadOptionCase {
    const char* name;
    Symbology symbology;
    SymbologyOptions options;
    const char* text;
    int expectedRows;      // 0: not checked
    int expectedWidth;     // 0: not checked
    const char* zxingText; // what ZXing reads; null where it cannot read the symbology
    const char* zbarText;  // likewise for zbar
};

// Like with(), but for two options; the second is written after the first, so naming the same
// option twice keeps secondValue.
SymbologyOptions withTwo(SymbologyOption first, int firstValue, SymbologyOption second, int secondValue) {
    SymbologyOptions options = with(first, firstValue);
    options.*numberedMember(second) = secondValue;
    return options;
}

// Sets CompositeType to `type` plus the 2-D part `component`. The test carries this component over
// to libzint's automatic symbol, so only the type differs.
SymbologyOptions compositeOf(int type, const char* component) {
    SymbologyOptions options = with(SymbologyOption::CompositeType, type);
    options.composite = QString::fromLatin1(component);
    return options;
}

// Prints only the row's name, so gtest shows it in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const ReadOptionCase& test, std::ostream* stream) {
    *stream << test.name;
}

class ReadOptionTest : public testing::TestWithParam<ReadOptionCase> {};

TEST_P(ReadOptionTest, DrawsTheSymbolAskedForThatStillReads) {
    const ReadOptionCase& row = GetParam();
    // optionsError must accept every row first, so a later failure lies in generation or reading
    // and not in validation.
    ASSERT_EQ(optionsError(row.symbology, row.options), QString());
    const QString text = QString::fromLatin1(row.text);
    const Generated result = generate(row.symbology, row.options, text);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    if (row.expectedRows) {
        EXPECT_EQ(result.symbol->rows, row.expectedRows);
    }
    if (row.expectedWidth) {
        EXPECT_EQ(result.symbol->width, row.expectedWidth);
    }
    // libzint's own choice, with the same 2-D part: the option made another symbol.
    SymbologyOptions automatic;
    // Only the 2-D part is carried over; without it a composite form would fall back to the
    // catalogue's example and differ for that reason alone.
    automatic.composite = row.options.composite;
    const Generated own = generate(row.symbology, automatic, text);
    ASSERT_TRUE(own.ok) << own.error.toStdString();
    // Differing rasters show the option changed the encoding; an option equal to libzint's own
    // pick fails here even though generation succeeded.
    EXPECT_NE(result.bitmap, own.bitmap);
    // A null reader text skips that decoder. The HIBC rows read back with a leading + and a
    // trailing check character, so A123BJC5D6E71 reads as +A123BJC5D6E71G.
    if (row.zxingText) {
        const std::optional<DecodedBarcode> read = decodeWithZxing(result.bitmap);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, QString::fromLatin1(row.zxingText));
    }
    if (row.zbarText) {
        const std::optional<DecodedBarcode> read = decodeWithZbar(result.bitmap);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, QString::fromLatin1(row.zbarText));
    }
}

// All HIBC rows share one data string, so between forms only the options differ. Error correction
// 4 is level H, as choiceValue reads "h"; HIBC PDF417 with 3 columns and 30 rows must be 30 rows
// by 120 modules, and UPN QR with mask 5 must be 77 modules square.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadOptionTest,
    testing::Values(
        ReadOptionCase{"HibcQrLevelHVersion5Mask3", Symbology{BARCODE_HIBC_QR},
                       [] {
                           // Three options at once: withTwo sets level and version, and the mask
                           // is written directly afterwards.
                           SymbologyOptions options =
                               withTwo(SymbologyOption::ErrorCorrection, 4, SymbologyOption::Size, 5);
                           options.mask = 3;
                           return options;
                       }(),
                       "A123BJC5D6E71", 37, 37, "+A123BJC5D6E71G", "+A123BJC5D6E71G"},
        ReadOptionCase{"HibcDataMatrix32x32", Symbology{BARCODE_HIBC_DM}, with(SymbologyOption::Size, 10),
                       "A123BJC5D6E71", 32, 32, "+A123BJC5D6E71G", nullptr},
        ReadOptionCase{"HibcPdf417SecurityColumnsRows", Symbology{BARCODE_HIBC_PDF},
                       [] {
                           // Security and columns come from withTwo; rows is set after, so the 30
                           // rows asserted below come from this value.
                           SymbologyOptions options =
                               withTwo(SymbologyOption::Security, 5, SymbologyOption::Columns, 3);
                           options.rows = 30;
                           return options;
                       }(),
                       "A123BJC5D6E71", 30, 17 * 3 + 69, "+A123BJC5D6E71G", nullptr},
        ReadOptionCase{"HibcMicroPdf417OneColumn", Symbology{BARCODE_HIBC_MICPDF},
                       with(SymbologyOption::Columns, 1), "A123BJC5D6E71", 0, 38, nullptr, nullptr},
        ReadOptionCase{"HibcCodablockRowsColumns", Symbology{BARCODE_HIBC_BLOCKF},
                       withTwo(SymbologyOption::Rows, 6, SymbologyOption::Columns, 12), "A123BJC5D6E71", 6, 0,
                       nullptr, nullptr},
        ReadOptionCase{"HibcAztecCompactFourLayers", Symbology{BARCODE_HIBC_AZTEC},
                       with(SymbologyOption::Size, 4), "A123BJC5D6E71", 27, 27, "+A123BJC5D6E71G", nullptr},
        ReadOptionCase{"UpnQrMask5", Symbology{BARCODE_UPNQR}, with(SymbologyOption::Mask, 5), "UPN", 77, 77,
                       "UPN", "UPN"},
        ReadOptionCase{"DotCodeMask6", Symbology{BARCODE_DOTCODE}, with(SymbologyOption::Mask, 6), "DOTS", 0,
                       0, nullptr, nullptr},
        ReadOptionCase{"Gs1128CompositeCcC", Symbology{BARCODE_GS1_128_CC}, compositeOf(3, "[10]ABC"),
                       "[01]09506000134352", 0, 154, nullptr, nullptr},
        ReadOptionCase{"Gs1128CompositeCcB", Symbology{BARCODE_GS1_128_CC}, compositeOf(2, "[10]ABC"),
                       "[01]09506000134352", 6, 0, nullptr, nullptr},
        ReadOptionCase{"Ean13CompositeCcB", Symbology{BARCODE_EANX_CC}, compositeOf(2, "[10]ABC"),
                       "331234567890", 8, 0, nullptr, nullptr}),
    [](const testing::TestParamInfo<ReadOptionCase>& info) { return std::string(info.param.name); });

// DotCode's masks 4 to 7 are 0 to 3 with the corner dots lit: where the corners were dark, they draw
// symbols none of 0 to 3 draws.
TEST(SymbologyOptionsTest, DotCodeTakesMasksFourToSeven) {
    // Rasters of masks 0 to 3, the set that masks 4 to 7 are compared against.
    std::vector<BarcodeBitmap> plain;
    int others = 0;
    for (int mask = 0; mask <= 7; ++mask) {
        const Generated result =
            generate(Symbology{BARCODE_DOTCODE}, with(SymbologyOption::Mask, mask), QStringLiteral("Hello"));
        ASSERT_TRUE(result.ok) << mask << ": " << result.error.toStdString();
        // Masks under 4 only fill the reference list, and a higher mask counts only if its raster
        // matches none of them, so the loop order from 0 upward is needed.
        if (mask < 4)
            plain.push_back(result.bitmap);
        else if (std::find(plain.begin(), plain.end(), result.bitmap) == plain.end())
            ++others;
    }
    // At least one rather than all four, since where the corner dots were already lit a higher
    // mask may draw the same symbol as its lower partner.
    EXPECT_GT(others, 0);
}

TEST(SymbologyOptionsTest, QrLevelHNeedsALargerVersionThanLevelL) {
    // Long enough that level H needs more modules than level L, and the text must also survive the
    // round trip through both readers exactly.
    const QString text = QStringLiteral("https://example.com/a/fairly/long/path?with=query");
    const Generated low =
        generate(Symbology{BARCODE_QRCODE}, with(SymbologyOption::ErrorCorrection, 1), text);
    const Generated high =
        generate(Symbology{BARCODE_QRCODE}, with(SymbologyOption::ErrorCorrection, 4), text);
    ASSERT_TRUE(low.ok && high.ok);
    // Width is counted in modules, so a larger version shows as a strictly wider square.
    EXPECT_GT(high.symbol->width, low.symbol->width);
    ASSERT_TRUE(decodeWithZxing(high.bitmap));
    EXPECT_EQ(decodeWithZxing(high.bitmap)->text, text);
    EXPECT_EQ(decodeWithZbar(high.bitmap)->text, text);
}

TEST(SymbologyOptionsTest, EachMaskDrawsAnotherSymbolThatStillReads) {
    const QString text = QStringLiteral("MASK");
    // Only the two end masks of QR's eight are compared, and only mask 7 is read back.
    const Generated first = generate(Symbology{BARCODE_QRCODE}, with(SymbologyOption::Mask, 0), text);
    const Generated last = generate(Symbology{BARCODE_QRCODE}, with(SymbologyOption::Mask, 7), text);
    ASSERT_TRUE(first.ok && last.ok);
    EXPECT_NE(first.bitmap, last.bitmap);
    ASSERT_TRUE(decodeWithZbar(last.bitmap));
    EXPECT_EQ(decodeWithZbar(last.bitmap)->text, text);
}

TEST(SymbologyOptionsTest, Code39CheckDigitReadsBackAfterTheData) {
    const Generated result =
        generate(Symbology{BARCODE_CODE39}, with(SymbologyOption::CheckDigit, 1), QStringLiteral("CODE39"));
    ASSERT_TRUE(result.ok);
    // The mod 43 check character of CODE39 is W.
    EXPECT_EQ(decodeWithZbar(result.bitmap)->text, QStringLiteral("CODE39W"));
}

TEST(SymbologyOptionsTest, MaxiCodeModeTwoTakesItsPrimaryMessage) {
    // Mode 2 without a primary message must be refused.
    SymbologyOptions options = with(SymbologyOption::Mode, 2);
    EXPECT_FALSE(generate(Symbology{BARCODE_MAXICODE}, options, QStringLiteral("Parcel")).ok);
    // Once a primary is given, the same data and mode generate.
    options.primary = QStringLiteral("152382802840001");
    const Generated result = generate(Symbology{BARCODE_MAXICODE}, options, QStringLiteral("Parcel"));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
}

TEST(SymbologyOptionsTest, StructuredAppendAndReaderInitChangeTheSymbol) {
    const QString text = QStringLiteral("PART");
    // Empty braces give default options, the reference for both comparisons below.
    const Generated plain = generate(Symbology{BARCODE_DATAMATRIX}, {}, text);
    SymbologyOptions appended;
    appended.structuredAppend = {1, 2, QStringLiteral("001002")}; // Data Matrix: two numbers 1-254
    SymbologyOptions initialising;
    initialising.readerInit = true;
    const Generated withAppend = generate(Symbology{BARCODE_DATAMATRIX}, appended, text);
    const Generated withInit = generate(Symbology{BARCODE_DATAMATRIX}, initialising, text);
    // The message streamed on failure is the append case's, since that case sets the most fields.
    ASSERT_TRUE(plain.ok && withAppend.ok && withInit.ok) << withAppend.error.toStdString();
    EXPECT_NE(plain.bitmap, withAppend.bitmap);
    EXPECT_NE(plain.bitmap, withInit.bitmap);
}

TEST(SymbologyOptionsTest, EciEncodesTheTextInItsCharacterSet) {
    SymbologyOptions options;
    options.eci = 26; // UTF-8
    const QString text = QStringLiteral("Grüße €");
    const Generated result = generate(Symbology{BARCODE_QRCODE}, options, text);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The text must come back unchanged, non-ASCII characters included.
    EXPECT_EQ(decodeWithZxing(result.bitmap)->text, text);
}

// Each composite form encodes the 2-D part it is given, as libzint does with that part in its data and the
// linear part in its primary; without one, the catalogue's example.
struct CompositeCase {
    Symbology symbology;
    // Sent as the data text to generate() and as the primary to libzint directly.
    const char* linear;
};

// libzint's own raster of a composite: `linear` in primary, `twoD` as the data.
QImage libzintComposite(Symbology symbology, const QByteArray& linear, const QByteArray& twoD) {
    // Calls libzint alone, without generateBarcode, to give the raster that generateBarcode's
    // output must equal pixel for pixel.
    SymbolPtr symbol(ZBarcode_Create());
    symbol->symbology = symbology.number();
    // The 2-D part is GS1 data, so bracketed application identifiers are read as such.
    symbol->input_mode = GS1_MODE;
    // For the equality checks to hold, this height must yield the same raster generateBarcode
    // draws with default settings.
    symbol->height = 50;
    // qstrncpy copies at most sizeof primary minus one characters and always terminates, so an
    // overlong linear part is cut, not overrun.
    qstrncpy(symbol->primary, linear.constData(), sizeof symbol->primary);
    // A failure in either encoding or buffering returns a default-constructed, empty image.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(twoD.constData()),
                        int(twoD.size())) != 0 ||
        ZBarcode_Buffer(symbol.get(), 0) != 0)
        return {};
    // libzint's bitmap is RGB at three bytes a pixel, so the stride is width * 3; copy() gives the
    // image its own pixels, because this QImage constructor only wraps the symbol's buffer.
    return QImage(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3,
                  QImage::Format_RGB888)
        .copy();
}

class CompositeComponentTest : public testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeComponentTest, EncodesTheTwoDimensionalPartGiven) {
    const Symbology symbology = GetParam().symbology;
    const QString linear = QString::fromLatin1(GetParam().linear);
    SymbologyOptions options;
    // Two AIs that differ from the catalogue's example, so the given and example rasters must
    // differ.
    options.composite = QStringLiteral("[10]LOT-42[21]SERIAL7");
    const Generated given = generate(symbology, options, linear);
    // Default options take the catalogue's example, which the next check ties to libzint drawing
    // [99]1234-abcd.
    const Generated example = generate(symbology, {}, linear);
    ASSERT_TRUE(given.ok && example.ok) << given.error.toStdString() << example.error.toStdString();
    EXPECT_EQ(given.bitmap, libzintComposite(symbology, linear.toLatin1(), options.composite.toLatin1()));
    EXPECT_EQ(example.bitmap, libzintComposite(symbology, linear.toLatin1(), "[99]1234-abcd"));
    EXPECT_NE(given.bitmap, example.bitmap);
    // Parentheses are read as brackets are, in both parts alike.
    options.composite = QStringLiteral("(10)LOT-42(21)SERIAL7");
    QString parenthesisedLinear = linear;
    // Only a linear part starting with a bracket is GS1 bracketed, as for GS1-128 and DataBar
    // Expanded; EAN, UPC and other DataBar digits stay as they are.
    if (linear.startsWith(QLatin1Char('[')))
        parenthesisedLinear.replace(QLatin1Char('['), QLatin1Char('('))
            .replace(QLatin1Char(']'), QLatin1Char(')'));
    const Generated parenthesised = generate(symbology, options, parenthesisedLinear);
    ASSERT_TRUE(parenthesised.ok) << parenthesised.error.toStdString();
    // Parenthesised input must draw exactly the raster the bracketed run drew.
    EXPECT_EQ(parenthesised.bitmap, given.bitmap);
}

INSTANTIATE_TEST_SUITE_P(CompositeForms, CompositeComponentTest,
                         testing::Values(CompositeCase{Symbology{BARCODE_EANX_CC}, "331234567890"},
                                         CompositeCase{Symbology{BARCODE_GS1_128_CC}, "[01]12345678901231"},
                                         CompositeCase{Symbology{BARCODE_DBAR_OMN_CC}, "1234567890123"},
                                         CompositeCase{Symbology{BARCODE_DBAR_LTD_CC}, "0123456789012"},
                                         CompositeCase{Symbology{BARCODE_DBAR_EXP_CC}, "[01]12345678901231"},
                                         CompositeCase{Symbology{BARCODE_UPCA_CC}, "12345678901"},
                                         CompositeCase{Symbology{BARCODE_UPCE_CC}, "1234567"},
                                         CompositeCase{Symbology{BARCODE_DBAR_STK_CC}, "1234567890123"},
                                         CompositeCase{Symbology{BARCODE_DBAR_OMNSTK_CC}, "1234567890123"},
                                         CompositeCase{Symbology{BARCODE_DBAR_EXPSTK_CC},
                                                       "[01]12345678901231"}),
                         [](const testing::TestParamInfo<CompositeCase>& info) {
                             // Instances are named by symbology number, since gtest parameter
                             // names must be unique and alphanumeric.
                             return std::to_string(info.param.symbology.number());
                         });

TEST(SymbologyOptionsTest, ABadTwoDimensionalPartGetsLibzintsMessage) {
    SymbologyOptions options;
    options.composite = QStringLiteral("[01]123"); // a GTIN far too short
    const Generated result = generate(Symbology{BARCODE_EANX_CC}, options, QStringLiteral("331234567890"));
    EXPECT_FALSE(result.ok);
    // Either wording passes: a message naming the 2-D component, or libzint's own text starting
    // with "Error ".
    EXPECT_TRUE(result.error.contains(QLatin1String("2-D component")) ||
                result.error.startsWith(QLatin1String("Error ")))
        << result.error.toStdString();
}

// A NUL would end libzint's reading of the 2-D part: what follows it must not be dropped without a word.
TEST(SymbologyOptionsTest, ATwoDimensionalPartWithANulIsRefused) {
    SymbologyOptions options;
    // The NUL sits between two AIs, so libzint would read only [10]A and lose [21]B.
    options.composite = QStringLiteral("[10]A") + QChar(0) + QStringLiteral("[21]B");
    const Generated result = generate(Symbology{BARCODE_EANX_CC}, options, QStringLiteral("331234567890"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("The 2-D component cannot hold a NUL character."));
}

TEST(SymbologyOptionsTest, OneRowsTwoDimensionalPartGoesToCompositeFormsOnly) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_EANX_CC};
    // On a composite form, the given part becomes the current options' composite.
    EXPECT_EQ(withCompositeComponent(settings, QStringLiteral("[10]A")).currentOptions().composite,
              QStringLiteral("[10]A"));
    settings.symbology = Symbology{BARCODE_EANX};
    // On plain EAN the settings come back equal and the part is dropped.
    EXPECT_EQ(withCompositeComponent(settings, QStringLiteral("[10]A")), settings);
}

// A row's empty 2-D part is refused with libzint's own message, as any invalid row is; the window's own
// empty part stays the catalogue's example.
TEST(SymbologyOptionsTest, ARowsEmptyTwoDimensionalPartIsLibzintsError) {
    const struct {
        Symbology symbology;
        const char* linear;
    } cases[] = {
        {Symbology{BARCODE_EANX_CC}, "331234567890"},
        {Symbology{BARCODE_GS1_128_CC}, "[01]12345678901231"},
        {Symbology{BARCODE_DBAR_OMN_CC}, "1234567890123"},
    };
    for (const auto& [symbology, linear] : cases) {
        // Tags each failure with the symbology of its loop pass.
        SCOPED_TRACE(symbology);
        BarcodeSettings settings;
        settings.symbology = symbology;
        // A row's empty part stays empty and is not replaced by the catalogue's example.
        const BarcodeSettings row = withCompositeComponent(settings, QString());
        Generated refused;
        refused.ok =
            generateBarcode(refused.symbol, refused.bitmap, QString::fromLatin1(linear), row, refused.error);
        EXPECT_FALSE(refused.ok);
        // libzint's message must arrive verbatim.
        EXPECT_EQ(refused.error, QStringLiteral("Error 779: No composite data in 2D component"));
        // compositeComponent must report the row's part as empty, not the example.
        EXPECT_EQ(compositeComponent(symbology, row.currentOptions()), QString());

        // Default options, as the window uses, fall back to the catalogue's compositeExample, so
        // the same linear data then generates.
        const Generated example = generate(symbology, SymbologyOptions(), QString::fromLatin1(linear));
        EXPECT_TRUE(example.ok) << example.error.toStdString();
        EXPECT_EQ(compositeComponent(symbology, SymbologyOptions()),
                  QString::fromLatin1(catalogueEntry(symbology)->compositeExample));
    }
}

// DotCode is always drawn as dots, so its dot size applies without dotty mode.
TEST(SymbologyOptionsTest, DotCodesDotSizeChangesItsDots) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_DOTCODE};
    settings.scale = 5; // dots of 10 pixels a module, where a smaller dot shows
    Generated standard;
    Generated smaller;
    ASSERT_TRUE(
        generateBarcode(standard.symbol, standard.bitmap, QStringLiteral("DOTS"), settings, standard.error));
    // Dot size is set without dotty, and DotCode must still apply it.
    settings.options[Symbology{BARCODE_DOTCODE}].dotSize = 0.4f;
    ASSERT_TRUE(
        generateBarcode(smaller.symbol, smaller.bitmap, QStringLiteral("DOTS"), settings, smaller.error));
    // Equal sizes show the change is in the dots and not in the symbol's dimensions.
    EXPECT_EQ(standard.bitmap.size(), smaller.bitmap.size());
    EXPECT_NE(standard.bitmap, smaller.bitmap);
}

// Values out of range never reach libzint: the message names the allowed ones.
struct RefusedCase {
    const char* name;
    Symbology symbology;
    SymbologyOptions options;
    const char* expected; // a part of the message
};

// Structured append of index, count and ID, with every other option left at its default.
SymbologyOptions appendOf(int index, int count, const char* id) {
    SymbologyOptions options;
    options.structuredAppend = {index, count, QString::fromUtf8(id)};
    return options;
}

// Dotty is turned on so the dot size applies, which leaves its value as the only thing to refuse.
SymbologyOptions dotSize(float size) {
    SymbologyOptions options;
    options.dotty = true;
    options.dotSize = size;
    return options;
}

class RefusedOptionTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptionTest, IsRefusedBeforeLibzint) {
    const Generated result = generate(GetParam().symbology, GetParam().options, QStringLiteral("1"));
    EXPECT_FALSE(result.ok);
    // The expected fragment names the allowed values, so a match also checks that the message
    // tells the user what may be entered.
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().expected))) << result.error.toStdString();
}

// Covers values above range, a negative value, a level the family lacks (rMQR takes only M and H),
// a composite type the linear part cannot carry, an index past the count, a 33-character ID
// against a limit of 32, and dot sizes of zero and NaN. NaN compares false with any bound, so it
// is listed on its own.
INSTANTIATE_TEST_SUITE_P(
    Guards, RefusedOptionTest,
    testing::Values(
        RefusedCase{"QrLevel9", Symbology{BARCODE_QRCODE}, with(SymbologyOption::ErrorCorrection, 9),
                    "L, M, Q or H"},
        RefusedCase{"QrVersion41", Symbology{BARCODE_QRCODE}, with(SymbologyOption::Size, 41), "1 to 40"},
        RefusedCase{"RmqrLevelL", Symbology{BARCODE_RMQR}, with(SymbologyOption::ErrorCorrection, 1),
                    "M or H"},
        RefusedCase{"NegativeColumns", Symbology{BARCODE_PDF417}, with(SymbologyOption::Columns, -3),
                    "1 to 30"},
        RefusedCase{"DotCodeMask8", Symbology{BARCODE_DOTCODE}, with(SymbologyOption::Mask, 8), "0 to 7"},
        RefusedCase{"UpnQrMask8", Symbology{BARCODE_UPNQR}, with(SymbologyOption::Mask, 8), "0 to 7"},
        // libzint stacks CC-C over GS1-128 alone.
        RefusedCase{"CompositeCcCOverEan", Symbology{BARCODE_EANX_CC},
                    with(SymbologyOption::CompositeType, 3), "A or B"},
        RefusedCase{"AppendIndexPastCount", Symbology{BARCODE_QRCODE}, appendOf(3, 2, ""), "count"},
        RefusedCase{"AppendIdTooLong", Symbology{BARCODE_QRCODE},
                    appendOf(1, 2, "123456789012345678901234567890123"), "32"},
        RefusedCase{"DotSizeZero", Symbology{BARCODE_DATAMATRIX}, dotSize(0), "dot size"},
        RefusedCase{"DotSizeNaN", Symbology{BARCODE_DATAMATRIX},
                    dotSize(std::numeric_limits<float>::quiet_NaN()), "dot size"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Options libzint would ignore without a word, beside the same options where they apply: refused with a
// message naming why, or made.
struct IgnoredCase {
    const char* name;
    Symbology symbology;
    SymbologyOptions options;
    const char* data;
    const char* expected; // a part of the message; empty where the symbol is made
};

// Sets the MaxiCode mode and the primary message together; an empty primary is kept as an empty
// string.
SymbologyOptions maxiCode(int mode, const char* primary) {
    SymbologyOptions options = with(SymbologyOption::Mode, mode);
    options.primary = QString::fromLatin1(primary);
    return options;
}

// The GS separator is set with or without GS1 mode; the two rows differ only in gs1.
SymbologyOptions gsSeparator(bool gs1) {
    SymbologyOptions options;
    options.gs1 = gs1;
    options.gs1GsSeparator = true;
    return options;
}

void PrintTo(const IgnoredCase& test, std::ostream* stream) {
    *stream << test.name;
}

class IgnoredOptionTest : public testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredOptionTest, IsRefusedNamingWhy) {
    const Generated result =
        generate(GetParam().symbology, GetParam().options, QString::fromLatin1(GetParam().data));
    const QString expected = QString::fromUtf8(GetParam().expected);
    // An empty fragment means the symbol must be made; any other fragment means it must be refused
    // and the message must contain it.
    EXPECT_EQ(result.ok, expected.isEmpty()) << result.error.toStdString();
    if (!expected.isEmpty()) {
        EXPECT_TRUE(result.error.contains(expected)) << result.error.toStdString();
    }
}

// Each ignored case sits beside one where the option applies: a primary in mode 2 but not in 4 or
// 5, mode 4 with no primary, the GS separator with GS1 data, and the add-on gap only when the data
// carries a +add-on.
INSTANTIATE_TEST_SUITE_P(
    Table, IgnoredOptionTest,
    testing::Values(IgnoredCase{"PrimaryWithMode4", Symbology{BARCODE_MAXICODE},
                                maxiCode(4, "152382802840001"), "Korvath",
                                "MaxiCode modes 2 and 3, not to mode 4"},
                    IgnoredCase{"PrimaryWithMode5", Symbology{BARCODE_MAXICODE},
                                maxiCode(5, "152382802840001"), "Korvath", "not to mode 5"},
                    IgnoredCase{"PrimaryWithMode2", Symbology{BARCODE_MAXICODE},
                                maxiCode(2, "152382802840001"), "Korvath", ""},
                    IgnoredCase{"Mode4Alone", Symbology{BARCODE_MAXICODE}, maxiCode(4, ""), "Korvath", ""},
                    IgnoredCase{"GsSeparatorWithoutGs1", Symbology{BARCODE_DATAMATRIX}, gsSeparator(false),
                                "[01]12345678901231", "GS separator applies only to GS1 data"},
                    IgnoredCase{"GsSeparatorWithGs1", Symbology{BARCODE_DATAMATRIX}, gsSeparator(true),
                                "[01]12345678901231[10]AB", ""},
                    IgnoredCase{"AddonGapWithoutAddon", Symbology{BARCODE_EANX},
                                with(SymbologyOption::AddonGap, 9), "123456789012",
                                "add-on gap applies only to data with an add-on"},
                    IgnoredCase{"AddonGapUpcAWithoutAddon", Symbology{BARCODE_UPCA},
                                with(SymbologyOption::AddonGap, 9), "12345678901", "add-on gap applies only"},
                    IgnoredCase{"AddonGapWithAddon", Symbology{BARCODE_EANX},
                                with(SymbologyOption::AddonGap, 9), "123456789012+12", ""},
                    IgnoredCase{"AddonGapUpcEWithAddon", Symbology{BARCODE_UPCE},
                                with(SymbologyOption::AddonGap, 12), "1234567+12345", ""}),
    [](const testing::TestParamInfo<IgnoredCase>& info) { return std::string(info.param.name); });

TEST(SymbologyOptionsTest, LibzintsOwnMessageReachesTheCaller) {
    // Version 1 holds far fewer than 100 digits at level H: libzint says so itself.
    SymbologyOptions options = with(SymbologyOption::Size, 1);
    // 4 is level H, as ChoicesAreReadByNameOrNumber shows.
    options.errorCorrection = 4;
    const Generated result = generate(Symbology{BARCODE_QRCODE}, options, QString(100, QLatin1Char('1')));
    EXPECT_FALSE(result.ok);
    // The text starts with "Error ", so it is libzint's own message rather than a guard's.
    EXPECT_TRUE(result.error.startsWith(QLatin1String("Error "))) << result.error.toStdString();
}

TEST(SymbologyOptionsTest, ChoicesAreReadByNameOrNumber) {
    const NumberedOption* ecc = numberedOption(Symbology{BARCODE_QRCODE}, SymbologyOption::ErrorCorrection);
    ASSERT_NE(ecc, nullptr);
    // Names match without regard to case: "h" gives H's value 4.
    EXPECT_EQ(choiceValue(*ecc, QStringLiteral("h")), 4);
    // A number is taken as the value it spells.
    EXPECT_EQ(choiceValue(*ecc, QStringLiteral("2")), 2);
    // Neither a choice name nor a number gives no value.
    EXPECT_EQ(choiceValue(*ecc, QStringLiteral("X")), std::nullopt);
    // The allowed-values text is the same wording the refusal messages use.
    EXPECT_EQ(allowedValues(*ecc), QStringLiteral("L, M, Q or H"));
    EXPECT_EQ(choiceName(*ecc, 3), QStringLiteral("Q"));
}

} // namespace vantrel
