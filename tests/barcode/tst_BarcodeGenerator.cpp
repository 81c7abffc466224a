/*
 * Tests the barcode generator against libzint itself: each case builds BarcodeSettings, runs
 * generateBarcode or a BarcodeGenerator, and checks the raster against one drawn by bare libzint
 * calls, against a decoder's reading, or checks the exact error text. The helpers redraw libzint's
 * raster under the same settings. They pass a composite catalogue entry as a linear primary plus
 * its 2-D part, box an ITF-14 with a zero-width border, and copy the bitmap out before the symbol
 * is deleted. Table-driven suites cover warnings that still draw, GS1 and check-digit refusals,
 * hidden text, low add-on bars, rotation, colours, borders, margins, shared rasters and malformed
 * input. Each helper call makes and frees its own symbol, so only the constant tables are shared
 * between cases.
 */
#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "tests/support/Decoder.h"
#include "tests/support/SymbologyPrinter.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QSet>
#include <QTransform>

#include <cstring>

namespace vantrel {

namespace {

// Starts from default settings and changes only the symbology, so every other field keeps the
// BarcodeSettings default that the generator and the reference helpers both read.
BarcodeSettings settingsFor(Symbology symbology) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    return settings;
}

// Linear search of the catalogue by symbology. Unlike catalogueEntry, which the code treats as
// returning a pointer it null-checks, this returns a reference.
const SymbologyEntry& entry(Symbology symbology) {
    for (const SymbologyEntry& row : kSymbologyCatalogue)
        if (row.symbology == symbology)
            return row;
    // A symbology missing from the catalogue throws instead of returning a dangling reference, so
    // a test parameter that is not catalogued fails the test outright.
    throw std::logic_error("not in the catalogue");
}

// Encodes `bytes` as the catalogue's entry does: a composite form's as its linear part, over the entry's 2-D
// part.
int encodeAsTheCatalogue(zint_symbol* symbol, const QByteArray& bytes) {
    // Defaults to encoding the given bytes themselves; only a catalogue row with a non-empty
    // composite example changes what is passed to ZBarcode_Encode.
    QByteArray data = bytes;
    const SymbologyEntry* row = catalogueEntry(Symbology{symbol->symbology});
    // The row pointer is checked first, so a symbology with no catalogue entry is encoded plainly;
    // the first character tells an empty composite example from a real one.
    if (row && *row->compositeExample) {
        // The caller's bytes become the linear primary; qstrncpy stops at the size of the primary
        // field and always ends it with a terminator.
        qstrncpy(symbol->primary, bytes.constData(), sizeof symbol->primary);
        // The 2-D component then comes from the catalogue, not from the caller, just as the
        // generator pairs them.
        data = row->compositeExample;
    }
    return ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.constData()),
                           int(data.size()));
}

// Without a border, libzint would box an ITF-14 in its border width: the window's "None" is a box of no
// width.
void withoutBearers(zint_symbol& symbol) {
    // Only acts when no output option is set, so a test that asks for BIND or BOX itself keeps its
    // own flags and width.
    if (symbol.symbology == BARCODE_ITF14 && symbol.output_options == 0) {
        symbol.output_options = BARCODE_BOX;
        symbol.border_width = 0;
    }
}

// Encodes `bytes` with bare libzint in binary mode and returns its raster, for comparing inputs.
QImage rawRaster(Symbology symbology, const QByteArray& bytes) {
    // Binary DATA_MODE sends the bytes unchanged, so callers choose the exact byte sequence, for
    // example Latin-1 E9 or UTF-8 C3 A9.
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology.number();
    symbol->input_mode = DATA_MODE;
    // A bar height of 50 and the default border width match what settingsFor leaves in
    // BarcodeSettings, so the raster can be compared pixel for pixel with generate's.
    symbol->height = 50;
    symbol->border_width = BarcodeSettings{}.borderWidth;
    withoutBearers(*symbol);
    QImage image;
    // Any encode or buffer failure leaves a null image. A test comparing against it then fails
    // rather than crashing.
    if (encodeAsTheCatalogue(symbol, bytes) == 0 && ZBarcode_Buffer(symbol, 0) == 0) {
        // libzint's bitmap is packed RGB at three bytes per pixel, so the stride is bitmap_width *
        // 3. copy() takes the pixels out of libzint's buffer before ZBarcode_Delete frees it.
        image = QImage(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3,
                       QImage::Format_RGB888)
                    .copy();
    }
    ZBarcode_Delete(symbol);
    return image;
}

// libzint's own raster for `utf8` under `settings` at `barHeight`, with the text hidden through show_hrt.
QImage libzintRaster(const QByteArray& utf8, const BarcodeSettings& settings, int barHeight) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = settings.symbology.number();
    // UNICODE_MODE takes the bytes as UTF-8, the same form in which the tests pass the Latin-1
    // example strings.
    symbol->input_mode = UNICODE_MODE;
    // The height comes from the caller rather than from settings, so a test can ask for the height
    // the generator is expected to draw, which may differ from settings.barHeight.
    symbol->height = float(barHeight);
    symbol->scale = settings.scale;
    symbol->whitespace_width = settings.whitespace;
    symbol->border_width = settings.borderWidth;
    symbol->output_options = settings.borderFlags;
    withoutBearers(*symbol);
    // show_hrt mirrors settings.showText, giving the reference against which the generator's
    // text-off output is compared.
    symbol->show_hrt = settings.showText ? 1 : 0;
    QImage image;
    // ZBarcode_Buffer takes the rotation in degrees, so the reference is turned the same way as
    // the generator's output.
    if (encodeAsTheCatalogue(symbol, utf8) == 0 && ZBarcode_Buffer(symbol, settings.rotation) == 0) {
        image = QImage(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3,
                       QImage::Format_RGB888)
                    .copy();
    }
    ZBarcode_Delete(symbol);
    return image;
}

// Compares every row with row 0 over width * 3 bytes, the RGB888 pixel data, and ignores any
// scanline padding. An image with zero or one rows counts as all equal.
bool allRowsEqual(const QImage& image) {
    for (int y = 1; y < image.height(); ++y)
        if (std::memcmp(image.constScanLine(y), image.constScanLine(0), std::size_t(image.width()) * 3) != 0)
            return false;
    return true;
}

// The three outputs of one generateBarcode call: whether it succeeded, the target image, and the
// error or warning text.
struct Generated {
    bool ok;
    QImage bitmap;
    QString error;
};

// A fresh SymbolPtr and a null QImage on each call, so a failure shows as a null bitmap and no
// symbol carries over between calls.
Generated generate(const QString& text, const BarcodeSettings& settings) {
    SymbolPtr symbol;
    Generated result;
    result.ok = generateBarcode(symbol, result.bitmap, text, settings, result.error);
    return result;
}

} // namespace

// ColorValue keeps red in its low byte, so 0x123456 splits into red 0x56, green 0x34 and blue 0x12
// and is written as "563412"; likewise 0x0000FF, pure red, becomes "FF0000".
TEST(ColorToHex, WritesRedGreenBlueAsUpperCaseDigits) {
    const std::vector<std::pair<ColorValue, const char*>> cases = {
        {0xFFFFFF, "FFFFFF"}, {0x000000, "000000"}, {0x0000FF, "FF0000"},
        {0xFF0000, "0000FF"}, {0x00FF00, "00FF00"}, {0x123456, "563412"}};
    for (const auto& [color, hex] : cases)
        EXPECT_EQ(colorToHex(color), QString::fromLatin1(hex)) << std::hex << color;
}

TEST(GenerateBarcode, EmptyInputFailsWithLibzintsMessageAndLeavesTheTargetAlone) {
    SymbolPtr symbol;
    // A red 3x3 target whose pixels are compared afterwards, to show that a failed generation
    // writes nothing into the caller's image.
    QImage target(3, 3, QImage::Format_RGB888);
    target.fill(Qt::red);
    const QImage before = target;
    QString error;
    EXPECT_FALSE(generateBarcode(symbol, target, QString(), settingsFor(Symbology{BARCODE_CODE128}), error));
    EXPECT_TRUE(error.contains(QStringLiteral("No input data"))) << error.toStdString();
    EXPECT_EQ(target, before);
    // Even on failure the SymbolPtr holds the symbol, so its errtxt and other fields stay readable
    // by the owner.
    ASSERT_NE(symbol, nullptr); // the failed symbol stays as the owner's symbol
}

TEST(GenerateBarcode, CopiesLibzintsRasterExactly) {
    // Every catalogue row must generate without error or warning, in RGB888 format, and match bare
    // libzint's raster of the same bytes.
    for (const SymbologyEntry& row : kSymbologyCatalogue) {
        const Generated result = generate(QString::fromLatin1(row.example), settingsFor(row.symbology));
        ASSERT_TRUE(result.ok) << row.name << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.isEmpty());
        EXPECT_EQ(result.bitmap.format(), QImage::Format_RGB888);
        // Latin-1 examples encode the same in binary mode, so bare libzint gives the reference raster.
        EXPECT_EQ(result.bitmap, rawRaster(row.symbology, QByteArray(row.example))) << row.name;
    }
}

TEST(GenerateBarcode, SendsLatin1BytesExceptToQrCodesWhichGetUtf8) {
    // U+00E9 is a Latin-1 character, so it becomes one byte for Code 128 but two UTF-8 bytes for
    // QR Code and Micro QR; each result must equal the raw raster of exactly those bytes.
    const QString text = QStringLiteral("caf\u00E9");
    EXPECT_EQ(generate(text, settingsFor(Symbology{BARCODE_CODE128})).bitmap,
              rawRaster(Symbology{BARCODE_CODE128}, "caf\xE9"));
    EXPECT_EQ(generate(text, settingsFor(Symbology{BARCODE_QRCODE})).bitmap,
              rawRaster(Symbology{BARCODE_QRCODE}, "caf\xC3\xA9"));
    EXPECT_EQ(generate(text, settingsFor(Symbology{BARCODE_MICROQR})).bitmap,
              rawRaster(Symbology{BARCODE_MICROQR}, "caf\xC3\xA9"));
}

TEST(GenerateBarcode, CharacterAboveLatin1FailsWhereNoEciCarriesIt) {
    // U+0416 lies outside Latin-1, and Code 128 has no ECI to carry it, so libzint's "Invalid
    // character" error comes back and no bitmap is set.
    const QString cyrillic = QStringLiteral("\u0416");
    const Generated code128 = generate(cyrillic, settingsFor(Symbology{BARCODE_CODE128}));
    EXPECT_FALSE(code128.ok);
    EXPECT_TRUE(code128.error.contains(QStringLiteral("Invalid character"))) << code128.error.toStdString();
    EXPECT_TRUE(code128.bitmap.isNull());
}

// One row of a drawn-with-warning case: its test name, symbology, input text, optional option
// tweak and the expected tail of the warning.
struct WarnedInput {
    const char* name;
    Symbology symbology;
    QString text;
    // Applied to the row's own entry in settings.options before generating; null when the defaults
    // already trigger the warning.
    void (*adjust)(SymbologyOptions&);
    const char* warning; // libzint's, after "Warning NNN: "
    bool decodes;        // ZXing or zbar reads the symbology
};

// Builds a string of count copies of c, used to push MicroPDF417 past the length it draws at its
// standard height.
QString repeated(char c, int count) {
    return QString(count, QLatin1Char(c));
}

// Longer than PDF417 takes at the default height without libzint's warning.
const QString kLongText =
    QStringLiteral("Korvath Vantrel ships labels by the thousand; this line of text runs to "
                   "one hundred and sixty characters, past what PDF417 takes at the "
                   "height it is drawn at here.");

const QString kCyrillic = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"); // Привет

// Data libzint draws with a warning: an ECI it chose for text outside Latin-1, a height its standard does not
// give, a conversion it made.
const WarnedInput kWarnedInputs[] = {
    {"DataMatrixEci", Symbology{BARCODE_DATAMATRIX}, kCyrillic, nullptr, "Encoded data includes ECI 7", true},
    {"AztecEci", Symbology{BARCODE_AZTEC}, kCyrillic, nullptr, "Encoded data includes ECI 7", true},
    {"Pdf417Eci", Symbology{BARCODE_PDF417}, kCyrillic, nullptr, "Encoded data includes ECI 7", true},
    {"MaxiCodeEci", Symbology{BARCODE_MAXICODE}, kCyrillic, nullptr, "Encoded data includes ECI 7", true},
    {"DotCodeEci", Symbology{BARCODE_DOTCODE}, kCyrillic, nullptr, "Encoded data includes ECI 7", false},
    {"CodeOneEci", Symbology{BARCODE_CODEONE}, kCyrillic, nullptr, "Encoded data includes ECI 7", false},
    {"UltracodeEci", Symbology{BARCODE_ULTRA}, kCyrillic, nullptr, "Encoded data includes ECI 7", false},
    {"MicroPdf417Eci", Symbology{BARCODE_MICROPDF417}, kCyrillic, nullptr, "Encoded data includes ECI 7",
     false},
    {"HanXinConverted", Symbology{BARCODE_HANXIN}, kCyrillic, nullptr,
     "Converted to GB 18030 but no ECI specified", false},
    {"RmqrConverted", Symbology{BARCODE_RMQR}, kCyrillic, nullptr,
     "Converted to Shift JIS but no ECI specified", false},
    {"Pdf417Long", Symbology{BARCODE_PDF417}, kLongText, nullptr, "Height not compliant with standards",
     true},
    {"Pdf417Security8", Symbology{BARCODE_PDF417}, QStringLiteral("ABC"),
     [](SymbologyOptions& o) { o.security = 8; }, "Height not compliant with standards", true},
    {"MicroPdf417Long", Symbology{BARCODE_MICROPDF417}, repeated('A', 80), nullptr,
     "Height not compliant with standards", false},
};

class WarnedInputTest : public ::testing::TestWithParam<WarnedInput> {};

// A warning is not a failure: the call must return true with a bitmap while error still carries
// libzint's "Warning NNN: ..." text.
TEST_P(WarnedInputTest, IsDrawnAndKeepsLibzintsWarning) {
    const WarnedInput& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    // Only rows that have an adjust callback change options; all other rows run on the symbology's
    // defaults.
    if (row.adjust)
        row.adjust(settings.options[row.symbology]);
    const Generated result = generate(row.text, settings);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Warning "))) << result.error.toStdString();
    // Only the end of the message is checked, so the warning number between "Warning " and the
    // text is left open.
    EXPECT_TRUE(result.error.endsWith(QString::fromLatin1(row.warning))) << result.error.toStdString();
    ASSERT_FALSE(result.bitmap.isNull());
    // Symbologies that neither decoder reads stop here; the rest must decode back to the exact
    // original text, Cyrillic included.
    if (!row.decodes)
        return;
    const std::optional<DecodedBarcode> read = decodeBarcode(result.bitmap);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, row.text);
}

// Each instance is named after its row's name field, so a failure names the case in the test
// output.
INSTANTIATE_TEST_SUITE_P(Catalogue, WarnedInputTest, ::testing::ValuesIn(kWarnedInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// One GS1 input that the generator refuses: symbology, text, optional composite 2-D part, whether
// to set the gs1 option, and the exact error expected.
struct RefusedGs1 {
    const char* name;
    Symbology symbology;
    const char* text;
    const char* composite; // the 2-D part of a composite form; null for the others
    // Sets the symbology's gs1 option, for the matrix symbologies whose input is not GS1 by its
    // symbology number.
    bool gs1Option;
    const char* error;
};

// GS1 data that fails libzint's checks, which libzint draws with its warning 261: refused as an error.
const RefusedGs1 kRefusedGs1[] = {
    {"Gs1_128Checksum", Symbology{BARCODE_GS1_128}, "[01]12345678901233", nullptr, false,
     "Invalid GS1 data: AI (01) position 14: Bad checksum '3', expected '1'"},
    {"DataBarExpandedSscc", Symbology{BARCODE_DBAR_EXP}, "(00)123456789012345678", nullptr, false,
     "Invalid GS1 data: AI (00) position 18: Bad checksum '8', expected '5'"},
    {"DataMatrixMonth", Symbology{BARCODE_DATAMATRIX}, "[17]991332", nullptr, true,
     "Invalid GS1 data: AI (17) position 3: Invalid month '13'"},
    {"QrCodeChecksum", Symbology{BARCODE_QRCODE}, "[01]12345678901233", nullptr, true,
     "Invalid GS1 data: AI (01) position 14: Bad checksum '3', expected '1'"},
    {"CompositePart", Symbology{BARCODE_EANX_CC}, "1234567", "[17]991332", false,
     "Invalid GS1 data: AI (17) position 3: Invalid month '13' in 2D component"},
};

class RefusedGs1Test : public ::testing::TestWithParam<RefusedGs1> {};

// Warning 261 from libzint must come back as a failure, with the error equal to the expected
// message and the red target untouched.
TEST_P(RefusedGs1Test, FailsWithLibzintsDetailAsAnError) {
    const RefusedGs1& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    settings.options[row.symbology].gs1 = row.gs1Option;
    // A composite row keeps its text as the linear part, and withCompositeComponent adds the bad
    // 2-D data, which is where the refusal comes from.
    if (row.composite)
        settings = withCompositeComponent(settings, QString::fromLatin1(row.composite));
    SymbolPtr symbol;
    QImage untouched(3, 3, QImage::Format_RGB888);
    untouched.fill(Qt::red);
    const QImage before = untouched;
    QString error;
    EXPECT_FALSE(generateBarcode(symbol, untouched, QString::fromLatin1(row.text), settings, error));
    EXPECT_EQ(error, QString::fromLatin1(row.error));
    EXPECT_EQ(untouched, before);
}

INSTANTIATE_TEST_SUITE_P(Gs1, RefusedGs1Test, ::testing::ValuesIn(kRefusedGs1),
                         [](const auto& info) { return std::string(info.param.name); });

// The typed twelve digits 123342121321 give a check digit of 9 (weighted sum 51, 10 - 1 = 9), so
// libzint's text is the thirteen digits 1233421213219.
TEST(GenerateBarcode, ShowTextOffHidesTheTextAndDropsTheTextBand) {
    BarcodeSettings settings = settingsFor(Symbology{BARCODE_EANX});
    SymbolPtr symbol;
    QImage withText, withoutText;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, withText, QStringLiteral("123342121321"), settings, error));
    EXPECT_STREQ(reinterpret_cast<const char*>(symbol->text), "1233421213219");
    EXPECT_EQ(symbol->show_hrt, 1);
    // The same SymbolPtr is reused, so the second call's symbol replaces the first and its fields
    // reflect the new settings.
    settings.showText = false;
    ASSERT_TRUE(generateBarcode(symbol, withoutText, QStringLiteral("123342121321"), settings, error));
    // The text stays, so libzint still knows the symbol's layout; show_hrt hides it.
    EXPECT_STREQ(reinterpret_cast<const char*>(symbol->text), "1233421213219");
    EXPECT_EQ(symbol->show_hrt, 0);
    // With show_hrt at 0 libzint leaves out the text band, so the raster is shorter than the one
    // with text.
    EXPECT_LT(withoutText.height(), withText.height());
}

// With the text off, every linear symbology comes out as libzint draws it with show_hrt = 0.
class TextOffTest : public ::testing::TestWithParam<Symbology> {};

// Each linear catalogue example is drawn with text off under five variants of scale, whitespace,
// border, rotation and bar height. Each result must equal libzintRaster at the same bar height,
// size first so a mismatch reports clearly.
TEST_P(TextOffTest, RasterEqualsLibzintsWithTheTextHidden) {
    const SymbologyEntry& row = entry(GetParam());
    struct Variant {
        const char* label;
        float scale;
        int whitespace;
        int borderFlags;
        int rotation;
        int barHeight;
    };
    // The variants mix half and double scale, whitespace, BOX and BIND borders, a quarter turn and
    // bars only 2 high, so both layout and scaling paths are covered.
    const Variant variants[] = {{"plain", 1.0f, 0, 0, 0, 50},
                                {"scale 0.5", 0.5f, 3, 0, 0, 50},
                                {"scale 2", 2.0f, 0, BARCODE_BOX, 0, 20},
                                {"rotated", 1.0f, 0, BARCODE_BIND, 90, 50},
                                {"low bars", 1.0f, 0, 0, 0, 2}};
    for (const Variant& variant : variants) {
        BarcodeSettings settings = settingsFor(row.symbology);
        settings.showText = false;
        settings.scale = variant.scale;
        settings.whitespace = variant.whitespace;
        settings.borderFlags = variant.borderFlags;
        // The border width is fixed at 2 for all variants; it shows only in those whose flags draw
        // a border.
        settings.borderWidth = 2;
        settings.rotation = variant.rotation;
        settings.barHeight = variant.barHeight;
        const Generated result = generate(QString::fromLatin1(row.example), settings);
        ASSERT_TRUE(result.ok) << variant.label << ": " << result.error.toStdString();
        // The reference is built from the variant's bar height, which the generator is expected to
        // keep for these linear symbols.
        const QImage expected = libzintRaster(QByteArray(row.example), settings, variant.barHeight);
        ASSERT_FALSE(expected.isNull()) << variant.label;
        EXPECT_EQ(result.bitmap.size(), expected.size()) << variant.label;
        EXPECT_EQ(result.bitmap, expected) << variant.label;
    }
}

// The parameter list is built once from every catalogue row of kind Linear, and each test is named
// by its symbology number.
INSTANTIATE_TEST_SUITE_P(Linear, TextOffTest, ::testing::ValuesIn([] {
                             std::vector<Symbology> numbers;
                             for (const SymbologyEntry& row : kSymbologyCatalogue)
                                 if (row.kind == SymbologyKind::Linear)
                                     numbers.push_back(row.symbology);
                             return numbers;
                         }()),
                         [](const auto& info) { return "symbology" + std::to_string(info.param.number()); });

// EAN-13 and ISBN without text: whole bars, read back by the decoder.
TEST(GenerateBarcode, EanAndIsbnWithoutTextAreWholeBarsThatDecode) {
    // EAN-13 and ISBN are both expected to read back as EAN-13 digits; the ISBN example reads as
    // its 978-prefixed code.
    const std::pair<Symbology, const char*> cases[] = {{Symbology{BARCODE_EANX}, "1233421213219"},
                                                       {Symbology{BARCODE_ISBNX}, "9781565928435"}};
    for (const auto& [symbology, decoded] : cases) {
        // Checked at two bar heights, 50 and 10, so the whole-bar property does not depend on a
        // particular height.
        for (int barHeight : {50, 10}) {
            BarcodeSettings settings = settingsFor(symbology);
            settings.showText = false;
            settings.barHeight = barHeight;
            const Generated result = generate(QString::fromLatin1(entry(symbology).example), settings);
            ASSERT_TRUE(result.ok) << result.error.toStdString();
            // 2 pixels a module: every bar runs the full height; only the guard bars descend below it.
            EXPECT_TRUE(allRowsEqual(result.bitmap.copy(0, 0, result.bitmap.width(), 2 * barHeight)))
                << symbology << " at height " << barHeight;
            // The decoder must still read the symbol without the text, and must report the format
            // as EAN-13 for both symbologies.
            const auto read = decodeBarcode(result.bitmap);
            ASSERT_TRUE(read.has_value()) << symbology << " at height " << barHeight;
            EXPECT_EQ(read->text, QString::fromLatin1(decoded));
            EXPECT_EQ(read->format, QStringLiteral("EAN-13"));
        }
    }
}

// libzint 2.11.1 overflows its raster for an EAN/UPC add-on with bars below 4 modules, unless the text is
// shown at scale 1 or more. Every row of the envelope is generated: bars it cannot draw are raised to 4
// modules, and the raster is then libzint's own for the raised height; every other request is kept.
struct LowBarsCase {
    // The symbology to draw, the typed input, and whether that input carries an add-on after a
    // plus sign.
    Symbology symbology;
    const char* input;
    // True only for inputs with an EAN/UPC add-on; the Code 128 row sets it false because there
    // the plus sign is an ordinary character.
    bool addon;
};

// Lets gtest print a parameter as its symbology and input when a case fails.
void PrintTo(const LowBarsCase& c, std::ostream* os) {
    *os << c.symbology << " " << c.input;
}

class LowBarsTest : public ::testing::TestWithParam<LowBarsCase> {};

// Steps through heights, text on and off, and scales from 0.01 to 2. For each combination it
// predicts whether the generator must raise the bars to 4, then checks the symbol's stored height
// and the exact raster.
TEST_P(LowBarsTest, UnsafeHeightsAreRaisedToTheLowestSafeOneAndTheRestKept) {
    const LowBarsCase& c = GetParam();
    for (int barHeight : {1, 2, 3, 4, 5, 50}) {
        for (bool showText : {true, false}) {
            for (int centiScale : {1, 26, 50, 51, 99, 100, 200}) {
                BarcodeSettings settings = settingsFor(c.symbology);
                settings.barHeight = barHeight;
                settings.showText = showText;
                // The slider's integer hundredths are converted here to a float scale, as the
                // application does.
                settings.scale = float(centiScale) * 0.01f; // as the zoom slider sets it
                // The rule is worked out on the integer hundredths: for an add-on at height 3,
                // text shown and scale 99 means unsafe, so drawn is 4; scale 100 is safe, so drawn
                // stays 3. Text hidden at height 3 is unsafe at every scale.
                const bool unsafe = c.addon && barHeight < 4 && (!showText || centiScale < 100);
                const int drawn = unsafe ? 4 : barHeight;
                SCOPED_TRACE(testing::Message() << "height " << barHeight << ", text " << showText
                                                << ", scale " << settings.scale);
                SymbolPtr symbol;
                QImage bitmap;
                QString error;
                ASSERT_TRUE(generateBarcode(symbol, bitmap, QString::fromLatin1(c.input), settings, error))
                    << error.toStdString();
                EXPECT_TRUE(error.isEmpty());
                // The generator must write the height it actually used into the symbol, so the
                // raised 4 is visible to the symbol's owner.
                EXPECT_EQ(symbol->height, float(drawn));
                EXPECT_EQ(bitmap, libzintRaster(QByteArray(c.input), settings, drawn));
            }
        }
    }
    // Whitespace, borders and rotation do not move the envelope.
    for (int rotation : {0, 90, 180, 270}) {
        BarcodeSettings settings = settingsFor(c.symbology);
        settings.barHeight = 2;
        settings.showText = false;
        settings.whitespace = 20;
        settings.borderFlags = BARCODE_BOX;
        settings.borderWidth = 10;
        settings.rotation = rotation;
        const int drawn = c.addon ? 4 : 2;
        const Generated result = generate(QString::fromLatin1(c.input), settings);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.bitmap, libzintRaster(QByteArray(c.input), settings, drawn)) << rotation;
    }
}

// Covers EAN-8, EAN-13, UPC-A, UPC-E, ISBN and their check-digit forms, each with and without 2-
// and 5-digit add-ons. Code 128 with a plus sign is the case that must never be raised.
INSTANTIATE_TEST_SUITE_P(EanUpc, LowBarsTest,
                         ::testing::Values(LowBarsCase{Symbology{BARCODE_EANX}, "123456789012", false},
                                           LowBarsCase{Symbology{BARCODE_EANX}, "123456789012+12", true},
                                           LowBarsCase{Symbology{BARCODE_EANX}, "123456789012+12345", true},
                                           LowBarsCase{Symbology{BARCODE_EANX}, "1234567", false},
                                           LowBarsCase{Symbology{BARCODE_EANX}, "1234567+12", true},
                                           LowBarsCase{Symbology{BARCODE_EANX}, "1234567+12345", true},
                                           LowBarsCase{Symbology{BARCODE_EANX}, "12345", false},
                                           LowBarsCase{Symbology{BARCODE_UPCA}, "12345678901", false},
                                           LowBarsCase{Symbology{BARCODE_UPCA}, "12345678901+12", true},
                                           LowBarsCase{Symbology{BARCODE_UPCA}, "12345678901+12345", true},
                                           LowBarsCase{Symbology{BARCODE_UPCE}, "1234567", false},
                                           LowBarsCase{Symbology{BARCODE_UPCE}, "1234567+12", true},
                                           LowBarsCase{Symbology{BARCODE_UPCE}, "1234567+12345", true},
                                           LowBarsCase{Symbology{BARCODE_ISBNX}, "1565928431", false},
                                           LowBarsCase{Symbology{BARCODE_ISBNX}, "1565928431+12", true},
                                           LowBarsCase{Symbology{BARCODE_ISBNX}, "1565928431+12345", true},
                                           LowBarsCase{Symbology{BARCODE_EANX_CHK}, "1234567890128+12", true},
                                           LowBarsCase{Symbology{BARCODE_UPCA_CHK}, "123456789012+12345",
                                                       true},
                                           LowBarsCase{Symbology{BARCODE_UPCE_CHK}, "12345670+12", true},
                                           LowBarsCase{Symbology{BARCODE_CODE128}, "A+12", false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A 180-degree turn keeps the size, while 90 and 270 swap width and height. Each turned raster
// must equal the upright raster rotated by the same angle through QTransform.
TEST(GenerateBarcode, RotationSwapsWidthAndHeightAtQuarterTurns) {
    BarcodeSettings settings = settingsFor(Symbology{BARCODE_CODE128});
    const QImage upright = generate(QStringLiteral("Korvath"), settings).bitmap;
    for (int rotation : {90, 180, 270}) {
        settings.rotation = rotation;
        const QImage turned = generate(QStringLiteral("Korvath"), settings).bitmap;
        const QSize expected = rotation == 180 ? upright.size() : upright.size().transposed();
        EXPECT_EQ(turned.size(), expected) << rotation;
        QTransform transform;
        transform.rotate(rotation);
        EXPECT_EQ(turned, upright.transformed(transform)) << rotation;
    }
}

TEST(GenerateBarcode, AppliesColoursBorderWhitespaceHeightAndScale) {
    BarcodeSettings settings = settingsFor(Symbology{BARCODE_CODE128});
    // 0x0000FF has its low byte, red, at full value, so it shows as qRgb(255, 0, 0).
    settings.foregroundColor = 0x0000FF; // red
    // 0x80FFFF is red FF, green FF and blue 80, so it shows as qRgb(255, 255, 128).
    settings.backgroundColor = 0x80FFFF; // light yellow
    const Generated coloured = generate(QStringLiteral("Korvath"), settings);
    ASSERT_TRUE(coloured.ok);
    QSet<QRgb> colours;
    for (int y = 0; y < coloured.bitmap.height(); ++y)
        for (int x = 0; x < coloured.bitmap.width(); ++x)
            colours.insert(coloured.bitmap.pixel(x, y));
    // The raster must contain exactly these two colours, with no blended pixels from scaling or
    // anti-aliasing.
    EXPECT_EQ(colours, (QSet<QRgb>{qRgb(255, 0, 0), qRgb(255, 255, 128)}));

    const QImage plain = generate(QStringLiteral("Korvath"), settingsFor(Symbology{BARCODE_CODE128})).bitmap;
    settings = settingsFor(Symbology{BARCODE_CODE128});
    settings.whitespace = 5;
    // Whitespace of 5 modules on each side at 2 pixels a module widens the image by 2 * 5 * 2 = 20
    // pixels.
    EXPECT_EQ(generate(QStringLiteral("Korvath"), settings).bitmap.width(), plain.width() + 2 * 5 * 2);
    settings = settingsFor(Symbology{BARCODE_CODE128});
    settings.borderFlags = BARCODE_BOX;
    settings.borderWidth = 3;
    const QImage boxed = generate(QStringLiteral("Korvath"), settings).bitmap;
    // A 3-module box on all four sides at 2 pixels a module adds 12 pixels to both width and
    // height.
    EXPECT_EQ(boxed.size(), plain.size() + QSize(2 * 3 * 2, 2 * 3 * 2));
    settings.borderFlags = BARCODE_BIND;
    // BIND draws only top and bottom bars, so only the height grows by 12 pixels.
    EXPECT_EQ(generate(QStringLiteral("Korvath"), settings).bitmap.size(),
              plain.size() + QSize(0, 2 * 3 * 2));
    settings = settingsFor(Symbology{BARCODE_CODE128});
    settings.barHeight = 10;
    EXPECT_LT(generate(QStringLiteral("Korvath"), settings).bitmap.height(), plain.height());
    settings = settingsFor(Symbology{BARCODE_CODE128});
    settings.scale = 2.0f;
    // Scale 2 doubles the width exactly, which shows the scale multiplies the module size rather
    // than being rounded away.
    EXPECT_EQ(generate(QStringLiteral("Korvath"), settings).bitmap.width(), plain.width() * 2);
}

// The batch reads libzint's raster where it lies: the same pixels as the copy, and never a raster of a symbol
// that is gone, also after a generation that failed.
TEST(GenerateBarcode, SharedRasterIsLibzintsOwnAndGoneWithItsSymbol) {
    // Runs for every catalogue row: with RasterUse::Shared and no margin, the image must point
    // straight at the symbol's bitmap, with pixels equal to a copied generation.
    for (const SymbologyEntry& row : kSymbologyCatalogue) {
        const BarcodeSettings settings = settingsFor(row.symbology);
        SymbolPtr symbol;
        QImage shared;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, shared, QString::fromLatin1(row.example), settings, error, 0,
                                    RasterUse::Shared))
            << row.name;
        EXPECT_EQ(shared.constBits(), symbol->bitmap) << row.name;
        EXPECT_EQ(shared, generate(QString::fromLatin1(row.example), settings).bitmap) << row.name;
        // A failed generation into the same symbol must null the shared image, so it cannot go on
        // pointing into a raster libzint has freed.
        EXPECT_FALSE(generateBarcode(symbol, shared, QString(), settings, error, 0, RasterUse::Shared))
            << row.name;
        EXPECT_TRUE(shared.isNull()) << row.name;
    }
}

TEST(GenerateBarcode, FramesTheRasterWithAMarginOfTheBackgroundAndReusesTheTarget) {
    BarcodeSettings settings = settingsFor(Symbology{BARCODE_CODE128});
    settings.backgroundColor = 0x80FFFF; // light yellow
    const QImage raster = generate(QStringLiteral("Korvath"), settings).bitmap;
    SymbolPtr symbol;
    QImage framed;
    QString error;
    // A margin of 2 pixels of background goes on each side, so the framed image is 4 pixels wider
    // and taller than the raster.
    ASSERT_TRUE(generateBarcode(symbol, framed, QStringLiteral("Korvath"), settings, error, 2));
    ASSERT_EQ(framed.size(), raster.size() + QSize(4, 4));
    // The unframed raster must sit unchanged at offset (2, 2) inside the frame.
    EXPECT_EQ(framed.copy(2, 2, raster.width(), raster.height()), raster);
    const QRgb yellow = qRgb(255, 255, 128);
    // The two outer rows at top and bottom must be background.
    for (int x = 0; x < framed.width(); ++x)
        for (int y : {0, 1, framed.height() - 2, framed.height() - 1})
            ASSERT_EQ(framed.pixel(x, y), yellow) << x << "," << y;
    // The two outer columns at left and right must be background too.
    for (int y = 0; y < framed.height(); ++y)
        for (int x : {0, 1, framed.width() - 2, framed.width() - 1})
            ASSERT_EQ(framed.pixel(x, y), yellow) << x << "," << y;

    const uchar* buffer = framed.constBits();
    // The second text has the same length, so it gives a raster of the same size and the target's
    // existing buffer is reused.
    ASSERT_TRUE(generateBarcode(symbol, framed, QStringLiteral("Korvatj"), settings, error, 2));
    EXPECT_EQ(framed.constBits(), buffer); // same size: the buffer is written in place
    // Taking a copy makes the QImage buffer shared, so the next generation must detach and write
    // into a new buffer, leaving the copy's old pixels intact.
    const QImage shared = framed;
    ASSERT_TRUE(generateBarcode(symbol, framed, QStringLiteral("Korvath"), settings, error, 2));
    EXPECT_NE(shared.constBits(), framed.constBits()); // a shared buffer is never written through
    EXPECT_NE(shared, framed);
}

// Each successful generation replaces the generator's symbol, so its text shows the latest input.
// A failure keeps the failed symbol, with its errtxt, and leaves the target as it was.
TEST(BarcodeGenerator, ReplacesItsSymbolWithEveryGenerationAndKeepsTheFailedOne) {
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_CODE128});
    QImage target;
    ASSERT_TRUE(generator.generateWithCurrentSettings(target, QStringLiteral("ABC")));
    EXPECT_STREQ(reinterpret_cast<const char*>(generator.symbol()->text), "ABC");
    const QImage good = target;
    EXPECT_FALSE(generator.generateWithCurrentSettings(target, QString()));
    ASSERT_NE(generator.symbol(), nullptr);
    EXPECT_TRUE(QString::fromLatin1(generator.symbol()->errtxt).contains(QStringLiteral("No input data")));
    EXPECT_EQ(target, good);
}

// The setters say whether they changed anything, so that an owner regenerates only for a real change.
TEST(BarcodeGenerator, SettersSayWhetherTheSettingsChanged) {
    BarcodeGenerator generator;
    // Setting the defaults, or a field to the value it already holds, must report false.
    EXPECT_FALSE(generator.setSettings(BarcodeSettings()));
    EXPECT_FALSE(generator.set(&BarcodeSettings::rotation, 0));
    EXPECT_TRUE(generator.set(&BarcodeSettings::rotation, 90));
    EXPECT_EQ(generator.settings().rotation, 90);
    EXPECT_FALSE(generator.set(&BarcodeSettings::rotation, 90));
    EXPECT_TRUE(generator.set(&BarcodeSettings::foregroundColor, 0x0000FF));
    BarcodeSettings wanted = generator.settings();
    // Passing back the current settings unchanged must also report false; changing only the scale
    // makes it true and is stored exactly.
    EXPECT_FALSE(generator.setSettings(wanted));
    wanted.scale = 2.5f;
    EXPECT_TRUE(generator.setSettings(wanted));
    EXPECT_EQ(generator.settings(), wanted);
}

// What each catalogue example reads as, for the symbologies that ZXing-C++ or zbar can read here.
// Not read by either: Code 11, Code 16k, Code 49, Code 2 of 5 Data Logic, IATA, Industrial and Matrix,
// Code 32 (read as plain Code 39), MicroPDF417.
// A border drawn straight onto a matrix symbol leaves it no quiet zone, which the decoders need, and
// ZXing reads Maxicode only upright: those variants are left out for them.
struct RoundTrip {
    // The symbology, the text its catalogue example must decode to, and whether its bordered and
    // rotated variants are also decoded.
    Symbology symbology;
    const char* decoded;
    // Set false where a border drawn on the symbol leaves the decoders no quiet zone, so the
    // bordered variants are skipped.
    bool bordersReadable = true;
    // Set false where only the upright symbol can be read, so the 90, 180 and 270 variants are
    // skipped.
    bool rotationsReadable = true;
};

// Lets gtest print the parameter as its symbology when a case fails.
void PrintTo(const RoundTrip& trip, std::ostream* os) {
    *os << "symbology " << trip.symbology;
}

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

// Builds up to four rotations, one colour pair and two border styles, generates each, and needs
// every one to decode to the row's expected text.
TEST_P(RoundTripTest, ExampleDecodesBackUnderEveryRotationColourAndBorder) {
    const RoundTrip& trip = GetParam();
    const QString input = QString::fromLatin1(entry(trip.symbology).example);
    std::vector<std::pair<std::string, BarcodeSettings>> variants;
    for (int rotation : {0, 90, 180, 270}) {
        // Rotation 0 is always kept, so every row has at least its upright variant and the colour
        // variant.
        if (rotation != 0 && !trip.rotationsReadable)
            continue;
        BarcodeSettings settings = settingsFor(trip.symbology);
        settings.rotation = rotation;
        variants.emplace_back("rotation " + std::to_string(rotation), settings);
    }
    BarcodeSettings coloured = settingsFor(trip.symbology);
    // The blue byte is 0x40 and the others zero, a dark foreground against the 0xC0FFFF
    // background, so the decoder has to work on colour rather than black and white.
    coloured.foregroundColor = 0x400000; // dark navy
    coloured.backgroundColor = 0xC0FFFF; // pale yellow
    variants.emplace_back("colours", coloured);
    for (int flags : {BARCODE_BIND, BARCODE_BOX}) {
        if (!trip.bordersReadable)
            continue;
        BarcodeSettings bordered = settingsFor(trip.symbology);
        bordered.borderFlags = flags;
        bordered.borderWidth = 2;
        // Whitespace of 10 modules keeps space between the border and the symbol for the decoders.
        bordered.whitespace = 10;
        variants.emplace_back("border " + std::to_string(flags), bordered);
    }
    for (const auto& [label, settings] : variants) {
        const Generated result = generate(input, settings);
        ASSERT_TRUE(result.ok) << label << ": " << result.error.toStdString();
        const auto decoded = decodeBarcode(result.bitmap);
        ASSERT_TRUE(decoded.has_value()) << label;
        EXPECT_EQ(decoded->text, QString::fromLatin1(trip.decoded))
            << label << " read as " << decoded->format.toStdString();
    }
}

// Rows carry a symbology number and the exact text each decoder reads. A row lists false for a
// border or rotation setting only where that variant is not read.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, RoundTripTest,
    ::testing::Values(RoundTrip{Symbology{92}, "Korvath Vantrel"}, RoundTrip{Symbology{18}, "A12345A"},
                      RoundTrip{Symbology{20}, "Korvath"}, RoundTrip{Symbology{3}, "012345"},
                      RoundTrip{Symbology{8}, "KORVATH"}, RoundTrip{Symbology{9}, "Korvath"},
                      RoundTrip{Symbology{25}, "ABC123"}, RoundTrip{Symbology{29}, "01234567890128"},
                      RoundTrip{Symbology{71}, "Korvath Vantrel", false},
                      RoundTrip{Symbology{72}, "0112345678901231"}, RoundTrip{Symbology{13}, "1233421213219"},
                      RoundTrip{Symbology{69}, "9781565928435"},
                      RoundTrip{Symbology{57}, "Korvath Vantrel", false, false},
                      RoundTrip{Symbology{97}, "Korvath", false}, RoundTrip{Symbology{55}, "Korvath Vantrel"},
                      RoundTrip{Symbology{58}, "Korvath Vantrel", false},
                      RoundTrip{Symbology{34}, "123456789012"}, RoundTrip{Symbology{37}, "12345670"}),
    [](const auto& info) { return "symbology" + std::to_string(info.param.symbology.number()); });

class BadInputTest : public ::testing::TestWithParam<Symbology> {};

// Every catalogue symbology gets five hostile inputs and must either draw a bitmap, with at most a
// warning, or fail with a message and no bitmap.
TEST_P(BadInputTest, GivesLibzintsErrorOrAValidBarcodeNeverACrash) {
    // Empty input, 10000 digits, control characters, characters beyond Latin-1 and a lone high
    // surrogate.
    const QString inputs[] = {
        QString(),
        QString(10000, QLatin1Char('7')),
        QStringLiteral("A\x01\x02\t\r\nB\x7F"),
        QStringLiteral("12\u0416\u4E2D"),
        QString(QChar(0xD800)) + QStringLiteral("12"), // an unpaired UTF-16 surrogate
    };
    for (const QString& input : inputs) {
        const Generated result = generate(input, settingsFor(GetParam()));
        // On success a non-null bitmap is required, and any text in error must be a warning, never
        // an error.
        if (result.ok) {
            EXPECT_FALSE(result.bitmap.isNull());
            // Text outside Latin-1 is drawn with libzint's warning in the symbologies that take an ECI.
            EXPECT_TRUE(result.error.isEmpty() || result.error.startsWith(QStringLiteral("Warning ")))
                << result.error.toStdString();
        } else {
            // On failure an error message is required, and the bitmap stays null because generate
            // starts from a fresh QImage.
            EXPECT_FALSE(result.error.isEmpty()) << "input of length " << input.size();
            EXPECT_TRUE(result.bitmap.isNull());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BadInputTest, ::testing::ValuesIn([] {
                             std::vector<Symbology> numbers;
                             for (const SymbologyEntry& row : kSymbologyCatalogue)
                                 numbers.push_back(row.symbology);
                             return numbers;
                         }()));

// One typed EAN input: its test name, the text typed, the shorter input libzint draws the same
// symbol from (null if refused), and part of the refusal message.
struct EanDigits {
    const char* name;
    const char* typed;
    const char* sameSymbolAs; // what libzint's EAN draws the same symbol from; null: refused
    const char* error;        // part of the refusal's message
};

// Eight digits are an EAN-8 with its check digit as printed on a pack, thirteen an EAN-13 with its own: the
// check digit is validated and the symbol is the one of the digits before it.
const EanDigits kEanDigits[] = {
    {"Ean8", "96385074", "9638507", nullptr},
    {"Ean8AddOn2", "96385074+12", "9638507+12", nullptr},
    {"Ean8AddOn5", "96385074+12345", "9638507+12345", nullptr},
    {"Ean8WrongCheckDigit", "96385075", nullptr, "Invalid check digit '5', expecting '4'"},
    {"Ean8WrongCheckDigitAddOn", "12345678+12", nullptr, "Invalid check digit '8', expecting '0'"},
    {"Ean13", "4006381333931", "400638133393", nullptr},
    {"Ean13WrongCheckDigit", "4006381333932", nullptr, "Invalid check digit '2', expecting '1'"},
};

class EanCheckDigit : public ::testing::TestWithParam<EanDigits> {};

// Checks each row with text on and off. A refused row must fail with its message, while an
// accepted row must equal the raster of the digits before the check digit.
TEST_P(EanCheckDigit, IsValidatedAndDrawnAsTyped) {
    const EanDigits& row = GetParam();
    for (bool showText : {true, false}) {
        BarcodeSettings settings = settingsFor(Symbology{BARCODE_EANX});
        settings.showText = showText;
        SymbolPtr symbol;
        QImage bitmap;
        QString error;
        const bool ok = generateBarcode(symbol, bitmap, QString::fromLatin1(row.typed), settings, error);
        // Refused rows check the message and skip the rest of the loop for that text setting.
        if (!row.sameSymbolAs) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(error.contains(QString::fromLatin1(row.error))) << error.toStdString();
            continue;
        }
        ASSERT_TRUE(ok) << error.toStdString();
        // The writers lay the symbol out by its symbology, which stays the catalogue's.
        EXPECT_EQ(symbol->symbology, BARCODE_EANX);
        // For 96385074 the digits 9638507 weigh to 86, giving check digit 4, so the typed code and
        // the seven digits draw the same symbol.
        const Generated same = generate(QString::fromLatin1(row.sameSymbolAs), settings);
        ASSERT_TRUE(same.ok);
        EXPECT_EQ(bitmap, same.bitmap) << showText;
    }
}

INSTANTIATE_TEST_SUITE_P(Ean, EanCheckDigit, ::testing::ValuesIn(kEanDigits),
                         [](const auto& info) { return std::string(info.param.name); });

// One GTIN-style input: its name, symbology, the digits typed, the input that draws the same
// symbol (null if refused), and the exact error.
struct Gtin14Digits {
    const char* name;
    Symbology symbology;
    const char* typed;
    const char* sameSymbolAs; // what libzint draws the same symbol from; null: refused
    const char* error;        // the refusal's message
};

// libzint 2.11.1 takes EAN-14 and ITF-14 as 13 digits and NVE-18 as 17, adding the check digit itself;
// typed with it, the check digit is validated as DataBar's is, and the symbol is the one of the digits
// before.
const Gtin14Digits kGtin14Digits[] = {
    {"Itf14", Symbology{BARCODE_ITF14}, "12345678901231", "1234567890123", nullptr},
    {"Itf14Without", Symbology{BARCODE_ITF14}, "1234567890123", "1234567890123", nullptr},
    {"Itf14Wrong", Symbology{BARCODE_ITF14}, "12345678901233", nullptr,
     "Invalid check digit '3', expecting '1'"},
    {"Itf14Long", Symbology{BARCODE_ITF14}, "123456789012312", nullptr,
     "Error 311: Input too long (13 character maximum)"},
    {"Nve18", Symbology{BARCODE_NVE18}, "123456789012345675", "12345678901234567", nullptr},
    {"Nve18Wrong", Symbology{BARCODE_NVE18}, "123456789012345678", nullptr,
     "Invalid check digit '8', expecting '5'"},
    {"Ean14", Symbology{BARCODE_EAN14}, "12345678901231", "1234567890123", nullptr},
    {"Ean14Wrong", Symbology{BARCODE_EAN14}, "12345678901230", nullptr,
     "Invalid check digit '0', expecting '1'"},
};

class Gtin14CheckDigit : public ::testing::TestWithParam<Gtin14Digits> {};

// A refused row must give exactly the expected message. An accepted row must have no warning and
// equal bare libzint's raster of the shorter input.
TEST_P(Gtin14CheckDigit, IsValidatedAndDrawnAsTyped) {
    const Gtin14Digits& row = GetParam();
    const BarcodeSettings settings = settingsFor(row.symbology);
    const Generated result = generate(QString::fromLatin1(row.typed), settings);
    if (!row.sameSymbolAs) {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, QString::fromLatin1(row.error));
        return;
    }
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // rawRaster encodes in binary mode and applies the same ITF-14 border handling, so the two
    // rasters match only if the generator dropped the check digit before encoding.
    EXPECT_EQ(result.bitmap, rawRaster(row.symbology, row.sameSymbolAs));
}

// Each instance is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(Gtin, Gtin14CheckDigit, ::testing::ValuesIn(kGtin14Digits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace vantrel
