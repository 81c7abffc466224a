#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "barcode/Verifier.h"
#include "tests/support/Decoder.h"
#include "tests/support/LanguageScope.h"
#include "tests/support/SymbologyPrinter.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {

namespace {

// EAN and UPC bars as high as their standard sets (69.24 modules), so that only the cases about height warn.
constexpr int kStandardBarHeight = 70;

BarcodeSettings settingsFor(Symbology symbology) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    // A composite's height holds its 2-D part too (up to 18 modules in the catalogue's examples).
    settings.barHeight = isComposite(symbology) ? kStandardBarHeight + 20 : kStandardBarHeight;
    return settings;
}

BarcodeBitmap generated(const QString& text, const BarcodeSettings& settings) {
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    EXPECT_TRUE(generateBarcode(symbol, bitmap, text, settings, error)) << error.toStdString();
    return bitmap;
}

Verification generatedAndVerified(const QString& text, const BarcodeSettings& settings) {
    return verifyBarcode(generated(text, settings), text, settings);
}

std::string describe(const Verification& verification) {
    return verificationText(verification).toStdString();
}

// What each catalogue example reads back as: the verdict, and what zbar reads in the same bitmap (null where
// zbar does not read the symbology: Data Matrix, PDF417 and UPC-E of number system 1 here). zbar reads
// Code 32 as its plain Code 39 and Code 39 Extended without its shifts, the GTIN of DataBar after "01".
struct ExampleReadBack {
    Symbology symbology;
    const char* verdict;
    const char* zbarRead;
};

const ExampleReadBack kExampleReadBacks[] = {
    {Symbology{BARCODE_AZTEC}, "Verified", nullptr},
    {Symbology{BARCODE_CODABAR}, "Verified", "A12345A"},
    {Symbology{BARCODE_CODE128}, "Verified", "Korvath"},
    {Symbology{BARCODE_CODE128B}, "Verified", "Korvath"},
    {Symbology{BARCODE_ITF14}, "Reads back as 12345678901231", "12345678901231"},
    {Symbology{BARCODE_VIN}, "Verified", "1M8GDM9AXKP042788"},
    // HIBC reads back with its "+" and its check character.
    {Symbology{BARCODE_HIBC_128}, "Reads back as +A123BJC5D6E71G", "+A123BJC5D6E71G"},
    {Symbology{BARCODE_HIBC_39}, "Reads back as +A123BJC5D6E71G", "+A123BJC5D6E71G"},
    {Symbology{BARCODE_HIBC_DM}, "Reads back as +A123BJC5D6E71G", nullptr},
    {Symbology{BARCODE_HIBC_QR}, "Reads back as +A123BJC5D6E71G", "+A123BJC5D6E71G"},
    {Symbology{BARCODE_HIBC_PDF}, "Reads back as +A123BJC5D6E71G", nullptr},
    {Symbology{BARCODE_HIBC_AZTEC}, "Reads back as +A123BJC5D6E71G", nullptr},
    {Symbology{BARCODE_C25INTER}, "Verified", "012345"},
    {Symbology{BARCODE_CODE32}, "Reads back as A020096020", "0M590N"},
    {Symbology{BARCODE_CODE39}, "Verified", "KORVATH"},
    {Symbology{BARCODE_EXCODE39}, "Verified", "K+O+R+V+A+T+H"},
    {Symbology{BARCODE_CODE93}, "Verified", "ABC123"},
    {Symbology{BARCODE_DBAR_OMN}, "Reads back as 01234567890128", "0101234567890128"},
    // GS1 data verifies by its elements; zbar gives the element string without brackets.
    {Symbology{BARCODE_GS1_128}, "Verified", "0112345678901231"},
    {Symbology{BARCODE_DBAR_EXP}, "Verified", "011234567890123110ABC"},
    {Symbology{BARCODE_DATAMATRIX}, "Verified", nullptr},
    {Symbology{BARCODE_EAN14}, "Reads back as 0112345678901231", "0112345678901231"},
    {Symbology{BARCODE_EANX}, "Reads back as 1233421213219", "1233421213219"},
    {Symbology{BARCODE_ISBNX}, "Reads back as 9781565928435", "9781565928435"},
    {Symbology{BARCODE_MAXICODE}, "Verified", nullptr},
    {Symbology{BARCODE_MICROQR}, "Verified", nullptr},
    {Symbology{BARCODE_PDF417}, "Verified", nullptr},
    {Symbology{BARCODE_QRCODE}, "Verified", "Korvath Vantrel"},
    {Symbology{BARCODE_UPCA}, "Reads back as 123456789012", "123456789012"},
    {Symbology{BARCODE_UPCE}, "Reads back as 12345670", nullptr},
    {Symbology{BARCODE_LOGMARS}, "Verified", "KORVATH"},
    {Symbology{BARCODE_DPD}, "Verified", "%000393206219912345678101040"},
    // NVE-18 reads back as its SSCC after AI 00, the check digit added.
    {Symbology{BARCODE_NVE18}, "Reads back as 00123456789012345675", "00123456789012345675"},
    {Symbology{BARCODE_DPLEIT}, "Reads back as 12345678901236", "12345678901236"},
    {Symbology{BARCODE_DPIDENT}, "Reads back as 123456789016", "123456789016"},
    {Symbology{BARCODE_PZN}, "Reads back as -12345678", "-12345678"},
    {Symbology{BARCODE_EANX_CHK}, "Verified", "1233421213219"},
    {Symbology{BARCODE_UPCA_CHK}, "Verified", "123456789012"},
    {Symbology{BARCODE_UPCE_CHK}, "Verified", nullptr},
    {Symbology{BARCODE_DBAR_STK}, "Reads back as 01234567890128", "0101234567890128"},
    {Symbology{BARCODE_DBAR_OMNSTK}, "Reads back as 01234567890128", "0101234567890128"},
    // ZXing reads no DataBar Expanded of AI 01 alone, as the example is; zbar does.
    {Symbology{BARCODE_DBAR_EXPSTK}, "Not verifiable", "0112345678901231"},
    {Symbology{BARCODE_PDF417COMP}, "Verified", nullptr},
    {Symbology{BARCODE_UPNQR}, "Verified", "Korvath Vantrel"},
    // The decoders read a composite's linear part only.
    {Symbology{BARCODE_EANX_CC},
     "Reads back as 3312345678903; 2-D part not verified (the decoder reads the linear part only)",
     "3312345678903"},
    {Symbology{BARCODE_GS1_128_CC},
     "Verified with warnings: 2-D part not verified (the decoder reads the linear part only)",
     "0112345678901231"},
    {Symbology{BARCODE_UPCA_CC},
     "Reads back as 123456789012; 2-D part not verified (the decoder reads the linear part only)",
     "123456789012"},
    {Symbology{BARCODE_UPCE_CC},
     "Reads back as 12345670; 2-D part not verified (the decoder reads the linear part only)", nullptr},
};

QString exampleVerdict(Symbology symbology) {
    for (const ExampleReadBack& row : kExampleReadBacks)
        if (row.symbology == symbology)
            return QString::fromLatin1(row.verdict);
    return QStringLiteral("Not verifiable");
}

class CatalogueExample : public testing::TestWithParam<SymbologyEntry> {};

TEST_P(CatalogueExample, ReadsBackAsTheSymbologysRulesSayOrIsNotVerifiable) {
    const SymbologyEntry& entry = GetParam();
    const Verification verification =
        generatedAndVerified(QString::fromLatin1(entry.example), settingsFor(entry.symbology));
    // Those without a read-back row: ZXing-C++ 1.4 does not read them, or no rule says what it should read;
    // a row may say that it reads other forms of the symbology than the example.
    const bool readable =
        std::any_of(std::begin(kExampleReadBacks), std::end(kExampleReadBacks),
                    [&entry](const ExampleReadBack& row) { return row.symbology == entry.symbology; });
    EXPECT_EQ(canVerify(entry.symbology), readable);
    EXPECT_EQ(verificationText(verification), exampleVerdict(entry.symbology)) << describe(verification);
    // GS1 data verifies by its elements, whatever form the decoder gives them in.
    const QString verdict = exampleVerdict(entry.symbology);
    EXPECT_EQ(verification.verdict, !readable || verdict == "Not verifiable" ? Verdict::NotVerifiable
                                    : verdict == "Verified"                  ? Verdict::Verified
                                    : verdict.startsWith("Verified with")    ? Verdict::VerifiedWithWarnings
                                                                             : Verdict::ReadsBackAs);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueExample, testing::ValuesIn(kSymbologyCatalogue),
                         [](const auto& info) { return std::to_string(info.param.symbology.number()); });

class ExampleReadByZbar : public testing::TestWithParam<ExampleReadBack> {};

// The second decoder reads the same data in the bitmap the verdict was given for.
TEST_P(ExampleReadByZbar, ReadsWhatTheVerdictSays) {
    const ExampleReadBack& row = GetParam();
    if (!row.zbarRead)
        GTEST_SKIP() << "zbar does not read this symbology";
    const SymbologyEntry* entry = nullptr;
    for (const SymbologyEntry& candidate : kSymbologyCatalogue)
        if (candidate.symbology == row.symbology)
            entry = &candidate;
    ASSERT_NE(entry, nullptr);
    const std::optional<DecodedBarcode> read =
        decodeWithZbar(generated(QString::fromLatin1(entry->example), settingsFor(row.symbology)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QString::fromLatin1(row.zbarRead));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ExampleReadByZbar, testing::ValuesIn(kExampleReadBacks),
                         [](const auto& info) { return std::to_string(info.param.symbology.number()); });

struct Input {
    const char* name;
    Symbology symbology;
    const char* text;
};

struct Typed {
    const char* name;
    Symbology symbology;
    const char* text;
    const char* readsBackAs; // null: read back exactly as typed
};

// Inputs as users type them, and what the symbology's documented rules make of them.
const Typed kTypedInputs[] = {
    {"AztecLatin1Spaces", Symbology{BARCODE_AZTEC}, "Grüße & more", nullptr},
    {"CodabarLowerCaseStartStop", Symbology{BARCODE_CODABAR}, "a12345b", "A12345B"},
    {"Code128Latin1Spaces", Symbology{BARCODE_CODE128}, "hello world é", nullptr},
    {"Interleaved2of5OddLengthPadded", Symbology{BARCODE_C25INTER}, "12345", "012345"},
    {"Code32WithoutLeadingZero", Symbology{BARCODE_CODE32}, "2009602", "A020096020"},
    {"Code39LowerCaseFolded", Symbology{BARCODE_CODE39}, "korvath 12", "KORVATH 12"},
    {"Code39ExtendedShifts", Symbology{BARCODE_EXCODE39}, "a+b %x", nullptr},
    {"Code93LowerCase", Symbology{BARCODE_CODE93}, "abc 12", nullptr},
    {"DataBarOneDigit", Symbology{BARCODE_DBAR_OMN}, "1", "00000000000017"},
    {"DataMatrixLatin1TwoLines", Symbology{BARCODE_DATAMATRIX}, "Grüße é\nzweite Zeile", nullptr},
    {"Ean14OneDigit", Symbology{BARCODE_EAN14}, "1", "0100000000000017"},
    {"Ean8SixDigits", Symbology{BARCODE_EANX}, "123456", "01234565"},
    {"Ean8WithCheckDigit", Symbology{BARCODE_EANX}, "96385074", nullptr},
    {"Ean13WithCheckDigit", Symbology{BARCODE_EANX}, "1233421213219", nullptr},
    {"Ean13ShortPadded", Symbology{BARCODE_EANX}, "1234567890", "0012345678905"},
    {"Ean13AddOn5", Symbology{BARCODE_EANX}, "123342121321+12345", "1233421213219+12345"},
    {"Ean8AddOn2", Symbology{BARCODE_EANX}, "1234567+12", "12345670+12"},
    {"Ean8WithCheckDigitAddOn2", Symbology{BARCODE_EANX}, "12345670+12", nullptr},
    {"Isbn13", Symbology{BARCODE_ISBNX}, "9781565928435", nullptr},
    {"Isbn10LowerCaseX", Symbology{BARCODE_ISBNX}, "080442957x", "9780804429573"},
    {"MaxiCodeLatin1", Symbology{BARCODE_MAXICODE}, "Grüße é", nullptr},
    {"MicroQrTwoByteCharacter", Symbology{BARCODE_MICROQR}, "é", nullptr},
    {"Pdf417Latin1", Symbology{BARCODE_PDF417}, "Grüße é", nullptr},
    {"QrUnicodeTwoLines", Symbology{BARCODE_QRCODE}, "Grüße é 日本\nLine 2", nullptr},
    {"UpcaWithCheckDigit", Symbology{BARCODE_UPCA}, "123456789012", nullptr},
    {"UpcaAddOn2", Symbology{BARCODE_UPCA}, "12345678901+12", "123456789012+12"},
    {"UpceSixDigits", Symbology{BARCODE_UPCE}, "123456", "01234565"},
    {"UpceNumberSystem1", Symbology{BARCODE_UPCE}, "1234567", "12345670"},
    {"UpceLastDigitThree", Symbology{BARCODE_UPCE}, "654323", "06543236"},
    {"LogmarsLowerCase", Symbology{BARCODE_LOGMARS}, "korvath 12", "KORVATH 12"},
    {"DpdLowerCase", Symbology{BARCODE_DPD}, "%000393206219912345678101abc", "%000393206219912345678101ABC"},
    {"Nve18ShortPadded", Symbology{BARCODE_NVE18}, "123", "00000000000000001236"},
    {"LeitcodeShortPadded", Symbology{BARCODE_DPLEIT}, "123", "00000000001236"},
    {"IdentcodeShortPadded", Symbology{BARCODE_DPIDENT}, "123", "000000001236"},
    {"PznSixDigits", Symbology{BARCODE_PZN}, "123456", "-01234562"},
    {"EanWithCheckDigitEan8", Symbology{BARCODE_EANX_CHK}, "96385074", nullptr},
    {"EanWithCheckDigitPadded", Symbology{BARCODE_EANX_CHK}, "123456789012", "0123456789012"},
    {"EanWithCheckDigitAddOn2", Symbology{BARCODE_EANX_CHK}, "12345670+12", nullptr},
    {"UpcaWithCheckDigitPadded", Symbology{BARCODE_UPCA_CHK}, "17", "000000000017"},
    {"UpceWithCheckDigitSevenDigits", Symbology{BARCODE_UPCE_CHK}, "1234565", "01234565"},
    {"DataBarStackedOneDigit", Symbology{BARCODE_DBAR_STK}, "1", "00000000000017"},
    {"DataBarStackedOmniFullGtin", Symbology{BARCODE_DBAR_OMNSTK}, "1234567890123", "12345678901231"},
    {"DataBarExpandedStackedParentheses", Symbology{BARCODE_DBAR_EXPSTK},
     "(01)12345678901231(10)ABC123(17)251231", nullptr},
    {"CompactPdf417Latin1", Symbology{BARCODE_PDF417COMP}, "Grüße é", nullptr},
    {"UpnQrLatin2", Symbology{BARCODE_UPNQR}, "Žluťoučký kůň", nullptr},
    // Drawn with libzint's warning of the ECI it chose, and read back through it.
    {"DataMatrixCyrillicEci", Symbology{BARCODE_DATAMATRIX}, "Привет", nullptr},
    {"AztecCyrillicEci", Symbology{BARCODE_AZTEC}, "Привет", nullptr},
    {"Pdf417CyrillicEci", Symbology{BARCODE_PDF417}, "Привет", nullptr},
    {"MaxiCodeCyrillicEci", Symbology{BARCODE_MAXICODE}, "Привет", nullptr},
    // Typed with their check digit, which libzint 2.11.1 takes only without.
    {"Itf14WithCheckDigit", Symbology{BARCODE_ITF14}, "12345678901231", nullptr},
    {"Ean14WithCheckDigit", Symbology{BARCODE_EAN14}, "12345678901231", "0112345678901231"},
    {"Nve18WithCheckDigit", Symbology{BARCODE_NVE18}, "123456789012345675", "00123456789012345675"},
};

class TypedInput : public testing::TestWithParam<Typed> {};

TEST_P(TypedInput, VerifiesOrSaysWhatItReadsBackAs) {
    const Typed& row = GetParam();
    const Verification verification =
        generatedAndVerified(QString::fromUtf8(row.text), settingsFor(row.symbology));
    if (!row.readsBackAs) {
        EXPECT_EQ(verification.verdict, Verdict::Verified) << describe(verification);
        EXPECT_EQ(verificationText(verification), "Verified");
        return;
    }
    EXPECT_EQ(verification.verdict, Verdict::ReadsBackAs) << describe(verification);
    EXPECT_TRUE(verification.readsBack());
    EXPECT_EQ(verificationText(verification),
              QStringLiteral("Reads back as ") + QString::fromUtf8(row.readsBackAs));
}

INSTANTIATE_TEST_SUITE_P(Normalised, TypedInput, testing::ValuesIn(kTypedInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// Forms of readable symbologies that ZXing 1.4 does not read.
const Input kUnreadableForms[] = {
    {"Ean5AddOnAlone", Symbology{BARCODE_EANX}, "12345"},
    {"Ean2AddOnAlone", Symbology{BARCODE_EANX}, "12"},
    {"Interleaved2of5FourDigits", Symbology{BARCODE_C25INTER}, "1234"},
    {"DataBarExpandedGtinAlone", Symbology{BARCODE_DBAR_EXP}, "[01]12345678901231"},
    {"DataBarExpandedStackedGtinAlone", Symbology{BARCODE_DBAR_EXPSTK}, "(01)12345678901231"},
    {"Ean5AddOnAloneTypedWithCheckDigits", Symbology{BARCODE_EANX_CHK}, "12345"},
};

class UnreadableForm : public testing::TestWithParam<Input> {};

TEST_P(UnreadableForm, IsNotVerifiable) {
    const Verification verification =
        generatedAndVerified(QString::fromUtf8(GetParam().text), settingsFor(GetParam().symbology));
    EXPECT_EQ(verification.verdict, Verdict::NotVerifiable) << describe(verification);
    EXPECT_EQ(verificationText(verification), "Not verifiable");
}

INSTANTIATE_TEST_SUITE_P(Forms, UnreadableForm, testing::ValuesIn(kUnreadableForms),
                         [](const auto& info) { return std::string(info.param.name); });

struct Rendering {
    const char* name;
    Symbology symbology;
    const char* text;
    void (*adjust)(BarcodeSettings&);
    Verdict verdict;
};

// The user's rendering settings, which change the bitmap but not what it reads.
const Rendering kRenderings[] = {
    {"Code128Rotated90", Symbology{BARCODE_CODE128}, "Korvath", [](BarcodeSettings& s) { s.rotation = 90; },
     Verdict::Verified},
    {"Ean13Rotated180", Symbology{BARCODE_EANX}, "123342121321", [](BarcodeSettings& s) { s.rotation = 180; },
     Verdict::ReadsBackAs},
    {"QrRotated270", Symbology{BARCODE_QRCODE}, "Korvath", [](BarcodeSettings& s) { s.rotation = 270; },
     Verdict::Verified},
    {"Code128SmallestScale", Symbology{BARCODE_CODE128}, "Korvath",
     [](BarcodeSettings& s) { s.scale = BarcodeSettings::kMinScale; }, Verdict::Verified},
    {"QrSmallestScale", Symbology{BARCODE_QRCODE}, "Korvath",
     [](BarcodeSettings& s) { s.scale = BarcodeSettings::kMinScale; }, Verdict::Verified},
    {"DataMatrixOddScale", Symbology{BARCODE_DATAMATRIX}, "Korvath",
     [](BarcodeSettings& s) { s.scale = 0.75f; }, Verdict::Verified},
    {"Code39LargestScale", Symbology{BARCODE_CODE39}, "KORVATH",
     [](BarcodeSettings& s) { s.scale = BarcodeSettings::kMaxScale; }, Verdict::Verified},
    {"UpcaTextHidden", Symbology{BARCODE_UPCA}, "12345678901", [](BarcodeSettings& s) { s.showText = false; },
     Verdict::ReadsBackAs},
    {"Code128LowBars", Symbology{BARCODE_CODE128}, "Korvath", [](BarcodeSettings& s) { s.barHeight = 5; },
     Verdict::VerifiedWithWarnings},
    {"Code128Bound", Symbology{BARCODE_CODE128}, "Korvath",
     [](BarcodeSettings& s) { s.borderFlags = BARCODE_BIND; }, Verdict::Verified},
    {"Code93Whitespace", Symbology{BARCODE_CODE93}, "ABC123", [](BarcodeSettings& s) { s.whitespace = 20; },
     Verdict::Verified},
    {"AztecBoxed", Symbology{BARCODE_AZTEC}, "Korvath",
     [](BarcodeSettings& s) { s.borderFlags = BARCODE_BOX; }, Verdict::Verified},
    {"QrNavyOnYellow", Symbology{BARCODE_QRCODE}, "Korvath",
     [](BarcodeSettings& s) {
         s.foregroundColor = 0x800000; // 0x00BBGGRR
         s.backgroundColor = 0x00FFFF;
     },
     Verdict::Verified},
    {"Ean13MidGreyOnWhite", Symbology{BARCODE_EANX}, "123342121321",
     [](BarcodeSettings& s) { s.foregroundColor = 0x999999; }, Verdict::ReadsBackAs},
};

class RenderingSettings : public testing::TestWithParam<Rendering> {};

TEST_P(RenderingSettings, StillVerify) {
    BarcodeSettings settings = settingsFor(GetParam().symbology);
    GetParam().adjust(settings);
    const Verification verification = generatedAndVerified(QString::fromUtf8(GetParam().text), settings);
    EXPECT_EQ(verification.verdict, GetParam().verdict) << describe(verification);
}

INSTANTIATE_TEST_SUITE_P(Settings, RenderingSettings, testing::ValuesIn(kRenderings),
                         [](const auto& info) { return std::string(info.param.name); });

// The readable linear symbologies of the catalogue, which are read from a few lines across their bars;
// every rotation lays those lines out in reading order.
std::vector<SymbologyEntry> readableLinear() {
    std::vector<SymbologyEntry> entries;
    for (const SymbologyEntry& entry : kSymbologyCatalogue)
        if (entry.kind == SymbologyKind::Linear && canVerify(entry.symbology))
            entries.push_back(entry);
    return entries;
}

class LinearRotated : public testing::TestWithParam<std::tuple<SymbologyEntry, int, bool>> {};

TEST_P(LinearRotated, Verifies) {
    const auto [entry, rotation, showText] = GetParam();
    BarcodeSettings settings = settingsFor(entry.symbology);
    settings.rotation = rotation;
    settings.showText = showText;
    const Verification verification = generatedAndVerified(QString::fromLatin1(entry.example), settings);
    EXPECT_EQ(verificationText(verification), exampleVerdict(entry.symbology));
}

INSTANTIATE_TEST_SUITE_P(Rotations, LinearRotated,
                         testing::Combine(testing::ValuesIn(readableLinear()),
                                          testing::Values(0, 90, 180, 270), testing::Bool()),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param).symbology.number()) + "_" +
                                    std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) ? "_Text" : "_NoText");
                         });

struct Damage {
    const char* name;
    double acrossFrom; // the damaged band across the bars, as fractions of the bar height
    double acrossTo;
    Verdict verdict;
};

// Bars erased along the middle 40% of a Code 128 without text, over a band of its bar height. Damage over
// the whole height reads nothing. A scratch the first lines read miss, or that leaves two of them whole,
// reads back, as does damage through all of them that leaves the top tenth whole, which the search of the
// whole bitmap finds: like a scanner reading along another line, verification proves that some lines across
// the symbol read the data, not that every line does.
const Damage kDamages[] = {
    {"WholeBarHeight", 0.0, 1.0, Verdict::DoesNotReadBack},
    {"AllButTheTopTenth", 0.1, 1.0, Verdict::Verified},
    {"MiddleLineOnly", 0.45, 0.55, Verdict::Verified},
    {"BetweenLines", 0.15, 0.25, Verdict::Verified},
    {"LowerHalf", 0.5, 1.0, Verdict::Verified},
};

class DamagedBars : public testing::TestWithParam<std::tuple<Damage, int>> {};

TEST_P(DamagedBars, ReadBackOnlyWhereLinesAreWhole) {
    const auto [damage, rotation] = GetParam();
    BarcodeSettings settings = settingsFor(Symbology{BARCODE_CODE128});
    settings.showText = false;
    settings.rotation = rotation;
    BarcodeBitmap bitmap = generated(QStringLiteral("Korvath-000123"), settings);
    const bool acrossRows = rotation == 0 || rotation == 180;
    const int along = acrossRows ? bitmap.width() : bitmap.height();
    const int across = acrossRows ? bitmap.height() : bitmap.width();
    for (int a = int(along * 0.3); a < int(along * 0.7); ++a)
        for (int c = int(across * damage.acrossFrom); c < int(across * damage.acrossTo); ++c)
            bitmap.setPixel(acrossRows ? a : c, acrossRows ? c : a, qRgb(255, 255, 255));
    const Verification verification = verifyBarcode(bitmap, QStringLiteral("Korvath-000123"), settings);
    EXPECT_EQ(verification.verdict, damage.verdict) << describe(verification);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedBars,
                         testing::Combine(testing::ValuesIn(kDamages), testing::Values(0, 90, 180, 270)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

struct Loaded {
    const char* name;
    QImage::Format format;
};

// The batch export decodes what it wrote, loaded back in whatever format the file gives.
const Loaded kLoadedFormats[] = {
    {"Mono", QImage::Format_Mono},
    {"Indexed8", QImage::Format_Indexed8},
    {"Grayscale8", QImage::Format_Grayscale8},
    {"RGB32", QImage::Format_RGB32},
};

class LoadedImage : public testing::TestWithParam<Loaded> {};

TEST_P(LoadedImage, Verifies) {
    for (Symbology symbology : {Symbology{BARCODE_EANX}, Symbology{BARCODE_QRCODE}}) {
        const BarcodeSettings settings = settingsFor(symbology);
        const BarcodeBitmap loaded =
            generated(QStringLiteral("1233421213219"), settings).convertToFormat(GetParam().format);
        const Verification verification = verifyBarcode(loaded, QStringLiteral("1233421213219"), settings);
        EXPECT_EQ(verification.verdict, Verdict::Verified) << symbology << ": " << describe(verification);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, LoadedImage, testing::ValuesIn(kLoadedFormats),
                         [](const auto& info) { return std::string(info.param.name); });

struct Colours {
    const char* name;
    Symbology symbology;
    ColorValue foreground;
    ColorValue background;
    ReadBackFailure failure;
    const char* text;
};

// ZXing reads Code 128 and EAN-13 in light grey on white; scanners at a till do not.
const Colours kUnreadableColours[] = {
    {"Code128LightGrey", Symbology{BARCODE_CODE128}, 0xCCCCCC, 0xFFFFFF, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (39%, scanners need 40%)"},
    {"Ean13LightGrey", Symbology{BARCODE_EANX}, 0xCCCCCC, 0xFFFFFF, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (39%, scanners need 40%)"},
    {"QrLightGrey", Symbology{BARCODE_QRCODE}, 0xCCCCCC, 0xFFFFFF, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (39%, scanners need 40%)"},
    {"DataMatrixGreyOnGrey", Symbology{BARCODE_DATAMATRIX}, 0x808080, 0xA0A0A0, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (13%, scanners need 40%)"},
    {"Code128WhiteOnBlack", Symbology{BARCODE_CODE128}, 0xFFFFFF, 0x000000, ReadBackFailure::NothingRead,
     "Does not read back: nothing read"},
};

class UnreadableColours : public testing::TestWithParam<Colours> {};

TEST_P(UnreadableColours, DoNotReadBackAndSaySo) {
    const Colours& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    settings.foregroundColor = row.foreground;
    settings.backgroundColor = row.background;
    const QString text =
        QString::fromLatin1(row.symbology == Symbology{BARCODE_EANX} ? "123342121321" : "Korvath");
    const Verification verification = generatedAndVerified(text, settings);
    EXPECT_EQ(verification.verdict, Verdict::DoesNotReadBack);
    EXPECT_EQ(verification.failure, row.failure);
    EXPECT_EQ(verificationText(verification), QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(Colours, UnreadableColours, testing::ValuesIn(kUnreadableColours),
                         [](const auto& info) { return std::string(info.param.name); });

struct Rejected {
    const char* name;
    Symbology symbology;
    const char* valid;   // the text of the bitmap left from before
    const char* invalid; // what the user typed next
};

// Inputs with a wrong check digit, which libzint rejects, over the bitmap of the valid text.
const Rejected kRejected[] = {
    {"Ean13", Symbology{BARCODE_EANX}, "1233421213219", "1233421213210"},
    {"Upca", Symbology{BARCODE_UPCA}, "123456789012", "123456789013"},
    {"Isbn10", Symbology{BARCODE_ISBNX}, "1565928431", "1565928430"},
    {"Itf14", Symbology{BARCODE_ITF14}, "12345678901231", "12345678901233"},
    {"Nve18", Symbology{BARCODE_NVE18}, "123456789012345675", "123456789012345678"},
    {"Ean14", Symbology{BARCODE_EAN14}, "12345678901231", "12345678901230"},
};

class WrongCheckDigit : public testing::TestWithParam<Rejected> {};

TEST_P(WrongCheckDigit, IsNeverVerified) {
    const Rejected& row = GetParam();
    const BarcodeSettings settings = settingsFor(row.symbology);
    SymbolPtr symbol;
    BarcodeBitmap bitmap = generated(QString::fromLatin1(row.valid), settings);
    QString error;
    ASSERT_FALSE(generateBarcode(symbol, bitmap, QString::fromLatin1(row.invalid), settings, error));

    for (const BarcodeBitmap& leftOver : {bitmap, BarcodeBitmap()}) {
        const Verification verification = verifyBarcode(leftOver, QString::fromLatin1(row.invalid), settings);
        EXPECT_EQ(verification.verdict, Verdict::DoesNotReadBack);
        EXPECT_EQ(verification.failure, ReadBackFailure::InputRejected);
        EXPECT_EQ(verification.inputError, error);
        EXPECT_EQ(verificationText(verification), "Does not read back: " + error);
    }
}

INSTANTIATE_TEST_SUITE_P(Rejected, WrongCheckDigit, testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

struct Planted {
    const char* name;
    Symbology symbology;
    const char* drawn;
    const char* typed;
    const char* read;
};

const Planted kPlanted[] = {
    {"Code128", Symbology{BARCODE_CODE128}, "Korvath", "Vantrel", "Korvath"},
    {"Code39", Symbology{BARCODE_CODE39}, "KORVATH", "VANTREL", "KORVATH"},
    {"QrCode", Symbology{BARCODE_QRCODE}, "Korvath Vantrel", "Korvath Vantre", "Korvath Vantrel"},
    {"Ean13", Symbology{BARCODE_EANX}, "123342121321", "123342121322", "1233421213219"},
    {"Ean13AddOn", Symbology{BARCODE_EANX}, "123342121321+12", "123342121321+13", "1233421213219+12"},
    {"Code32ReadAsPrinted", Symbology{BARCODE_CODE32}, "02009602", "02009603", "A020096020"},
    {"Logmars", Symbology{BARCODE_LOGMARS}, "KORVATH", "VANTREL", "KORVATH"},
    {"Dpd", Symbology{BARCODE_DPD}, "%000393206219912345678101040", "%000393206219912345678101041",
     "%000393206219912345678101040"},
    {"Nve18", Symbology{BARCODE_NVE18}, "12345678901234567", "12345678901234568", "00123456789012345675"},
    {"Leitcode", Symbology{BARCODE_DPLEIT}, "1234567890123", "1234567890124", "12345678901236"},
    {"Identcode", Symbology{BARCODE_DPIDENT}, "12345678901", "12345678902", "123456789016"},
    {"Pzn", Symbology{BARCODE_PZN}, "1234567", "1234566", "-12345678"},
    {"EanWithCheckDigit", Symbology{BARCODE_EANX_CHK}, "1233421213219", "4006381333931", "1233421213219"},
    {"UpcaWithCheckDigit", Symbology{BARCODE_UPCA_CHK}, "123456789012", "036000291452", "123456789012"},
    {"UpceWithCheckDigit", Symbology{BARCODE_UPCE_CHK}, "12345670", "01234565", "12345670"},
    {"DataBarStacked", Symbology{BARCODE_DBAR_STK}, "123456789012", "123456789013", "01234567890128"},
    {"DataBarStackedOmni", Symbology{BARCODE_DBAR_OMNSTK}, "123456789012", "123456789013", "01234567890128"},
    {"DataBarExpandedStacked", Symbology{BARCODE_DBAR_EXPSTK}, "[01]12345678901231[10]ABC",
     "[01]12345678901231[10]ABD", "(01)12345678901231(10)ABC"},
    {"CompactPdf417", Symbology{BARCODE_PDF417COMP}, "Korvath", "Vantrel", "Korvath"},
    {"UpnQr", Symbology{BARCODE_UPNQR}, "Korvath", "Vantrel", "Korvath"},
    {"CompositeEanLinearPart", Symbology{BARCODE_EANX_CC}, "331234567890", "331234567891", "3312345678903"},
    {"CompositeGs1128LinearPart", Symbology{BARCODE_GS1_128_CC}, "[01]12345678901231", "[01]12345678901248",
     "0112345678901231"},
    {"CompositeUpcaLinearPart", Symbology{BARCODE_UPCA_CC}, "12345678901", "12345678902", "123456789012"},
    {"CompositeUpceLinearPart", Symbology{BARCODE_UPCE_CC}, "1234567", "1234568", "12345670"},
};

class PlantedMismatch : public testing::TestWithParam<Planted> {};

TEST_P(PlantedMismatch, SaysWhatWasRead) {
    const Planted& row = GetParam();
    const BarcodeSettings settings = settingsFor(row.symbology);
    const Verification verification = verifyBarcode(generated(QString::fromLatin1(row.drawn), settings),
                                                    QString::fromLatin1(row.typed), settings);
    EXPECT_EQ(verification.verdict, Verdict::DoesNotReadBack);
    EXPECT_EQ(verification.failure, ReadBackFailure::OtherText);
    EXPECT_EQ(verification.readText, QString::fromLatin1(row.read));
    EXPECT_EQ(verificationText(verification),
              QStringLiteral("Does not read back: read \"%1\"").arg(row.read));
}

INSTANTIATE_TEST_SUITE_P(Mismatch, PlantedMismatch, testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecoderForm {
    const char* name;
    Symbology symbology;
    const char* text;
    void (*adjust)(SymbologyOptions&, BarcodeSettings&);
    const char* verdict;
    const char* zbarRead; // what zbar reads in the same bitmap; null where it does not read the symbology
};

const char kCompositeUnread[] = "2-D part not verified (the decoder reads the linear part only)";

// Valid symbols whose decoder's text is not the typed text: each verdict must agree with what the two
// decoders read, or say it cannot verify where ZXing misreads the symbol; never "does not read back".
const DecoderForm kDecoderForms[] = {
    // MaxiCode returns the primary message's postcode, country and service, each after a GS, first.
    {"MaxiCodeMode2Primary", Symbology{BARCODE_MAXICODE}, "Korvath",
     [](SymbologyOptions& o, BarcodeSettings&) {
         o.mode = 2;
         o.primary = QStringLiteral("152382802840001");
     },
     "Verified", nullptr},
    {"MaxiCodeMode2ShortPostcode", Symbology{BARCODE_MAXICODE}, "Korvath",
     [](SymbologyOptions& o, BarcodeSettings&) {
         o.mode = 2;
         o.primary = QStringLiteral("12345840001");
     },
     "Verified", nullptr},
    {"MaxiCodeMode3Primary", Symbology{BARCODE_MAXICODE}, "Korvath",
     [](SymbologyOptions& o, BarcodeSettings&) {
         o.mode = 3;
         o.primary = QStringLiteral("B1050056999");
     },
     "Verified", nullptr},
    {"MaxiCodeMode2PrimaryAfterHeader", Symbology{BARCODE_MAXICODE},
     "[)>\x1e"
     "01\x1d"
     "96123456\x1d"
     "Korvath",
     [](SymbologyOptions& o, BarcodeSettings&) {
         o.mode = 2;
         o.primary = QStringLiteral("152382802840001");
     },
     "Verified", nullptr},
    // Brackets in GS1 values: DataBar Expanded comes back in parentheses, the others with GS separators.
    {"DataBarExpandedBracketInValue", Symbology{BARCODE_DBAR_EXP}, "[10]AB(1)C",
     [](SymbologyOptions&, BarcodeSettings&) {}, "Verified", "10AB(1)C"},
    {"DataBarExpandedBracketedValue", Symbology{BARCODE_DBAR_EXP}, "[90]A(B)",
     [](SymbologyOptions&, BarcodeSettings&) {}, "Verified", "90A(B)"},
    {"DataBarExpandedBracketsAndDate", Symbology{BARCODE_DBAR_EXP}, "[17]251231[90]A(12)B",
     [](SymbologyOptions&, BarcodeSettings&) {}, "Verified", "1725123190A(12)B"},
    {"Gs1_128BracketInValue", Symbology{BARCODE_GS1_128}, "[10]AB(1)C[90]X",
     [](SymbologyOptions&, BarcodeSettings&) {}, "Verified",
     "10AB(1)C\x1d"
     "90X"},
    // ZXing finds no add-on this far from the main symbol; zbar reads it.
    {"Ean13AddOnGap11", Symbology{BARCODE_EANX}, "1234567890128+12",
     [](SymbologyOptions& o, BarcodeSettings&) { o.addonGap = 11; }, "Not verifiable", "123456789012812"},
    {"Ean8AddOnGap12", Symbology{BARCODE_EANX}, "12345670+12345",
     [](SymbologyOptions& o, BarcodeSettings&) { o.addonGap = 12; }, "Not verifiable", "1234567012345"},
    {"UpcaAddOnGap12", Symbology{BARCODE_UPCA}, "123456789012+12",
     [](SymbologyOptions& o, BarcodeSettings&) { o.addonGap = 12; }, "Not verifiable", "12345678901212"},
    {"Ean13AddOnGap10", Symbology{BARCODE_EANX}, "1234567890128+12",
     [](SymbologyOptions& o, BarcodeSettings&) { o.addonGap = 10; }, "Verified", "123456789012812"},
    // A 2-D part too large for CC-A or CC-B is CC-C, which leaves the linear part a few pixels of the
    // default height: too low for a scanner, as the warning says.
    {"Gs1_128CompositeCcC", Symbology{BARCODE_GS1_128_CC}, "[01]12345678901231",
     [](SymbologyOptions& o, BarcodeSettings& s) {
         s.barHeight = BarcodeSettings().barHeight;
         o.composite = QStringLiteral("[10]AAAAAAAAAAAAAAAAAAAA[21]BBBBBBBBBBBBBBBBBBBB[91]") +
                       QString(60, QLatin1Char('C'));
     },
     "2-D part not verified (the decoder reads the linear part only); bars 0.26 mm high, scanners need 6.35 "
     "mm",
     "0112345678901231"},
    // ZXing 1.4 reads the padding of large Aztec symbols as data, and GS1 QR Code's "%" as a separator.
    {"AztecSize30", Symbology{BARCODE_AZTEC}, "Korvath Vantrel",
     [](SymbologyOptions& o, BarcodeSettings&) { o.size = 30; }, "Not verifiable", nullptr},
    {"AztecSize36", Symbology{BARCODE_AZTEC}, "Korvath Vantrel",
     [](SymbologyOptions& o, BarcodeSettings&) { o.size = 36; }, "Not verifiable", nullptr},
    {"QrGs1Percent", Symbology{BARCODE_QRCODE}, "[10]A%B",
     [](SymbologyOptions& o, BarcodeSettings&) { o.gs1 = true; }, "Not verifiable", "10A%B"},
};

class DecoderFormTest : public testing::TestWithParam<DecoderForm> {};

TEST_P(DecoderFormTest, VerdictAgreesWithBothDecoders) {
    const DecoderForm& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    row.adjust(settings.options[row.symbology], settings);
    const QString text = QString::fromUtf8(row.text);
    const BarcodeBitmap bitmap = generated(text, settings);
    const Verification verification = verifyBarcode(bitmap, text, settings);
    const std::string expected = row.verdict;
    EXPECT_EQ(describe(verification),
              expected.starts_with(kCompositeUnread) ? "Verified with warnings: " + expected : expected);
    EXPECT_NE(verification.verdict, Verdict::DoesNotReadBack);
    if (row.zbarRead) {
        const std::optional<DecodedBarcode> read = decodeWithZbar(bitmap);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->text.toStdString(), row.zbarRead);
    }
}

INSTANTIATE_TEST_SUITE_P(Decoders, DecoderFormTest, testing::ValuesIn(kDecoderForms),
                         [](const auto& info) { return std::string(info.param.name); });

struct FilePixels {
    const char* name;
    Symbology symbology;
    float scale;
    const char* verdict;
};

// A file is read at its own pixels; Data Matrix at one pixel a module is below ZXing's smallest, and only
// there is the bitmap enlarged, with a warning.
const FilePixels kFilePixels[] = {
    {"DataMatrixOnePixel", Symbology{BARCODE_DATAMATRIX}, 0.5f,
     "Verified with warnings: modules too few pixels wide in the file for the decoder, read only enlarged"},
    {"DataMatrixTwoPixels", Symbology{BARCODE_DATAMATRIX}, 1.0f, "Verified"},
    {"QrOnePixel", Symbology{BARCODE_QRCODE}, 0.5f, "Verified"},
    {"AztecOnePixel", Symbology{BARCODE_AZTEC}, 0.5f, "Verified"},
    {"Code128OnePixel", Symbology{BARCODE_CODE128}, 0.5f, "Verified"},
};

class FilePixelsTest : public testing::TestWithParam<FilePixels> {};

TEST_P(FilePixelsTest, AreReadAsWritten) {
    BarcodeSettings settings = settingsFor(GetParam().symbology);
    settings.scale = GetParam().scale;
    settings.dpi = 0; // no module width to warn about
    EXPECT_EQ(describe(generatedAndVerified(QStringLiteral("Korvath"), settings)), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Scales, FilePixelsTest, testing::ValuesIn(kFilePixels),
                         [](const auto& info) { return std::string(info.param.name); });

// libzint draws a box or bind straight against the symbol; QR Code and Data Matrix then lose their quiet
// zone, and neither ZXing nor zbar reads them.
TEST(Verifier, BorderTouchingAQrCodeOrDataMatrixDoesNotReadBack) {
    for (Symbology symbology : {Symbology{BARCODE_QRCODE}, Symbology{BARCODE_DATAMATRIX}}) {
        for (int border : {BARCODE_BOX, BARCODE_BIND}) {
            BarcodeSettings settings = settingsFor(symbology);
            settings.borderFlags = border;
            const Verification verification = generatedAndVerified(QStringLiteral("Korvath"), settings);
            EXPECT_EQ(verification.failure, ReadBackFailure::NothingRead) << symbology << ", " << border;
        }
    }
}

// The generator stops at the first NUL, so the symbol holds less than the input.
TEST(Verifier, TextCutShortAtANulDoesNotReadBack) {
    const QString text = QString::fromLatin1("AB\0CD", 5);
    const Verification verification = generatedAndVerified(text, settingsFor(Symbology{BARCODE_CODE128}));
    EXPECT_EQ(verification.failure, ReadBackFailure::OtherText);
    EXPECT_EQ(verification.readText, QStringLiteral("AB"));
}

TEST(Verifier, EmptyBitmapReadsNothing) {
    const Verification verification =
        verifyBarcode(BarcodeBitmap(), "Korvath", settingsFor(Symbology{BARCODE_CODE128}));
    EXPECT_EQ(verification.failure, ReadBackFailure::NothingRead);
    EXPECT_EQ(verificationText(verification), "Does not read back: nothing read");
}

TEST(Verifier, SymbologyOutsideTheCatalogueIsNotVerifiable) {
    EXPECT_EQ(verifyBarcode(BarcodeBitmap(), "1", settingsFor(Symbology{BARCODE_POSTNET})).verdict,
              Verdict::NotVerifiable);
}

// The main window verifies on a worker thread while the next bitmap is generated.
TEST(Verifier, RunsOnSeveralThreadsAtOnce) {
    const Symbology symbologies[] = {Symbology{BARCODE_CODE128}, Symbology{BARCODE_QRCODE},
                                     Symbology{BARCODE_EANX}, Symbology{BARCODE_DATAMATRIX}};
    std::vector<BarcodeBitmap> bitmaps;
    for (Symbology symbology : symbologies)
        bitmaps.push_back(generated(QStringLiteral("1233421213219"), settingsFor(symbology)));
    std::vector<Verdict> verdicts(bitmaps.size(), Verdict::NotVerifiable);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
        threads.emplace_back([&, i] {
            verdicts[i] =
                verifyBarcode(bitmaps[i], QStringLiteral("1233421213219"), settingsFor(symbologies[i]))
                    .verdict;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(verdicts, std::vector<Verdict>(bitmaps.size(), Verdict::Verified));
}

struct Changed {
    const char* name;
    Symbology symbology;
    const char* typed;
    const char* verdict;
    const char* read; // what both ZXing and zbar read in the bitmap
};

// Data the symbology changes by its documented rule reads back as the changed data, never as plain
// "Verified"; eight EAN digits are an EAN-8 with its check digit and read back as typed.
const Changed kChanged[] = {
    {"Code39LowerCase", Symbology{BARCODE_CODE39}, "abc-123", "Reads back as ABC-123", "ABC-123"},
    {"Interleaved2of5OddLength", Symbology{BARCODE_C25INTER}, "12345", "Reads back as 012345", "012345"},
    {"Ean13CheckDigitAdded", Symbology{BARCODE_EANX}, "400638133393", "Reads back as 4006381333931",
     "4006381333931"},
    {"Ean8CheckDigitAdded", Symbology{BARCODE_EANX}, "9638507", "Reads back as 96385074", "96385074"},
    {"Ean8AsTyped", Symbology{BARCODE_EANX}, "96385074", "Verified", "96385074"},
    {"Ean13AsTyped", Symbology{BARCODE_EANX}, "4006381333931", "Verified", "4006381333931"},
    {"Code128AsTyped", Symbology{BARCODE_CODE128}, "abc-123", "Verified", "abc-123"},
    {"LogmarsLowerCase", Symbology{BARCODE_LOGMARS}, "abc-123", "Reads back as ABC-123", "ABC-123"},
    {"Nve18CheckDigitAdded", Symbology{BARCODE_NVE18}, "34012345000000001",
     "Reads back as 00340123450000000017", "00340123450000000017"},
    {"LeitcodeCheckDigitAdded", Symbology{BARCODE_DPLEIT}, "2104512345678", "Reads back as 21045123456783",
     "21045123456783"},
    {"IdentcodeCheckDigitAdded", Symbology{BARCODE_DPIDENT}, "56310243031", "Reads back as 563102430313",
     "563102430313"},
    {"PznCheckDigitAdded", Symbology{BARCODE_PZN}, "0000001", "Reads back as -00000017", "-00000017"},
    {"UpcaWithCheckDigitPadded", Symbology{BARCODE_UPCA_CHK}, "36000291452", "Reads back as 036000291452",
     "036000291452"},
    {"UpnQrAsTyped", Symbology{BARCODE_UPNQR}, "Plačilo", "Verified", "Plačilo"},
};

class DocumentedChange : public testing::TestWithParam<Changed> {};

TEST_P(DocumentedChange, SaysWhatBothDecodersRead) {
    const Changed& row = GetParam();
    const BarcodeSettings settings = settingsFor(row.symbology);
    const BarcodeBitmap bitmap = generated(QString::fromUtf8(row.typed), settings);
    const Verification verification = verifyBarcode(bitmap, QString::fromUtf8(row.typed), settings);
    EXPECT_EQ(verificationText(verification), QString::fromUtf8(row.verdict));
    EXPECT_EQ(verification.readText, QString::fromUtf8(row.read));
    for (const auto& read : {decodeWithZxing(bitmap), decodeWithZbar(bitmap)}) {
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->text, QString::fromUtf8(row.read)) << read->format.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, DocumentedChange, testing::ValuesIn(kChanged),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckOption {
    const char* name;
    Symbology symbology;
    int checkDigit; // the option's value
    const char* typed;
    const char* read; // what both decoders read; null: not verifiable
};

// The check character a symbology's check digit option adds is data to the decoders, so the symbol reads
// back with it; Code 39 Extended's, taken over its shifted characters, is not verifiable.
const CheckOption kCheckOptions[] = {
    {"Code39Modulo43", Symbology{BARCODE_CODE39}, 1, "KORVATH", "KORVATHT"},
    {"LogmarsModulo43LowerCase", Symbology{BARCODE_LOGMARS}, 1, "korvath", "KORVATHT"},
    {"Interleaved2of5CheckDigitEven", Symbology{BARCODE_C25INTER}, 1, "12345", "123457"},
    {"Interleaved2of5HiddenCheckDigitPadded", Symbology{BARCODE_C25INTER}, 2, "123456", "01234565"},
    {"CodabarModulo16", Symbology{BARCODE_CODABAR}, 1, "a1-2/3b", "A1-2/32B"},
    {"Code39ExtendedModulo43", Symbology{BARCODE_EXCODE39}, 1, "Korvath", nullptr},
};

class CheckDigitOption : public testing::TestWithParam<CheckOption> {};

TEST_P(CheckDigitOption, ReadsBackWithTheCheckCharacter) {
    const CheckOption& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    settings.options[row.symbology].checkDigit = row.checkDigit;
    const BarcodeBitmap bitmap = generated(QString::fromLatin1(row.typed), settings);
    const Verification verification = verifyBarcode(bitmap, QString::fromLatin1(row.typed), settings);
    if (!row.read) {
        EXPECT_EQ(verification.verdict, Verdict::NotVerifiable) << describe(verification);
        return;
    }
    EXPECT_EQ(verificationText(verification), QStringLiteral("Reads back as ") + QLatin1String(row.read));
    for (const auto& read : {decodeWithZxing(bitmap), decodeWithZbar(bitmap)}) {
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->text, QString::fromLatin1(row.read)) << read->format.toStdString();
    }
    // Without the option the same data is another symbol.
    const Verification other =
        verifyBarcode(generated(QString::fromLatin1(row.typed), settingsFor(row.symbology)),
                      QString::fromLatin1(row.typed), settings);
    EXPECT_EQ(other.failure, ReadBackFailure::OtherText) << describe(other);
}

INSTANTIATE_TEST_SUITE_P(Options, CheckDigitOption, testing::ValuesIn(kCheckOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// An EAN-8 typed with a wrong check digit is no symbol at all, not an EAN-13 of other data.
TEST(Verifier, Ean8WithAWrongCheckDigitIsRejectedNamingTheRightOne) {
    const Verification verification =
        verifyBarcode(BarcodeBitmap(), QStringLiteral("96385075"), settingsFor(Symbology{BARCODE_EANX}));
    EXPECT_EQ(verification.verdict, Verdict::DoesNotReadBack);
    EXPECT_EQ(verification.failure, ReadBackFailure::InputRejected);
    EXPECT_TRUE(verification.inputError.contains(QStringLiteral("expecting '4'"))) << describe(verification);
}

// A symbol whose data only the symbology's rule explains must hold exactly that data: other data is a
// mismatch even where libzint printed it.
TEST(Verifier, DataOtherThanTheRuleGivesDoesNotReadBack) {
    const BarcodeSettings settings = settingsFor(Symbology{BARCODE_EANX});
    // The EAN-13 that libzint makes of eight digits without their EAN-8 reading.
    const Verification verification = verifyBarcode(generated(QStringLiteral("0000963850742"), settings),
                                                    QStringLiteral("96385074"), settings);
    EXPECT_EQ(verification.verdict, Verdict::DoesNotReadBack);
    EXPECT_EQ(verificationText(verification), "Does not read back: read \"0000963850742\"");
}

struct Warned {
    const char* name;
    void (*adjust)(BarcodeSettings&);
    PrintWarning warning;
    bool linearOnly;
};

// Settings that decode here but fail at a scanner or a printer.
const Warned kWarned[] = {
    {"RedBars", [](BarcodeSettings& s) { s.foregroundColor = 0x0000FF; }, PrintWarning::RedLightContrast,
     false},
    {"LowBars", [](BarcodeSettings& s) { s.barHeight = 1; }, PrintWarning::LowBars, true},
    {"NarrowModules",
     [](BarcodeSettings& s) {
         s.dpi = 600;
         s.scale = 0.5f;
     },
     PrintWarning::NarrowModule, false},
};

class PrintWarnings : public testing::TestWithParam<std::tuple<SymbologyEntry, Warned>> {};

TEST_P(PrintWarnings, KeepTheVerdictApartFromVerified) {
    const auto [entry, warned] = GetParam();
    if (exampleVerdict(entry.symbology) == "Not verifiable" ||
        (warned.linearOnly && entry.kind != SymbologyKind::Linear))
        GTEST_SKIP() << "no verdict or no bars to measure";
    // A composite's linear part one module high is a band too thin for the decoder's lines under its 2-D
    // part.
    if (warned.warning == PrintWarning::LowBars && *entry.compositeExample)
        GTEST_SKIP() << "the decoder finds no linear part that low";
    BarcodeSettings settings = settingsFor(entry.symbology);
    settings.showText = false;
    warned.adjust(settings);
    const QString text = QString::fromLatin1(entry.example);
    const Verification verification = generatedAndVerified(text, settings);
    ASSERT_TRUE(verification.readsBack()) << describe(verification);
    EXPECT_NE(verification.verdict, Verdict::Verified);
    const auto found = std::find(verification.warnings.begin(), verification.warnings.end(), warned.warning);
    ASSERT_NE(found, verification.warnings.end()) << describe(verification);
    const QString warning = warningTexts(verification).value(int(found - verification.warnings.begin()));
    EXPECT_TRUE(verificationText(verification).contains(warning)) << describe(verification);
    const QString start = verification.verdict == Verdict::VerifiedWithWarnings
                              ? QStringLiteral("Verified with warnings: ")
                              : QStringLiteral("Reads back as %1; ").arg(*verification.readText);
    EXPECT_TRUE(verificationText(verification).startsWith(start)) << describe(verification);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PrintWarnings,
                         testing::Combine(testing::ValuesIn(kSymbologyCatalogue), testing::ValuesIn(kWarned)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param).symbology.number()) + "_" +
                                    std::get<1>(info.param).name;
                         });

struct StandardBars {
    const char* name;
    Symbology symbology;
    const char* text;
    const char* composite; // the 2-D part of a composite form; null for the others
    double standardMm;     // the standard's bar height for the default module of 0.53 mm
};

// Every form that draws EAN or UPC bars holds them to the same standard: with the check digit typed, and as
// a composite's linear part, whose 2-D part libzint counts in the bar height.
const StandardBars kStandardBars[] = {
    {"Ean13", Symbology{BARCODE_EANX}, "4006381333931", nullptr, 36.64},
    {"Ean8", Symbology{BARCODE_EANX}, "9638507", nullptr, 29.23},
    {"Ean13CheckDigit", Symbology{BARCODE_EANX_CHK}, "4006381333931", nullptr, 36.64},
    {"Ean8CheckDigit", Symbology{BARCODE_EANX_CHK}, "96385074", nullptr, 29.23},
    {"Isbn", Symbology{BARCODE_ISBNX}, "1565928431", nullptr, 36.64},
    {"UpcA", Symbology{BARCODE_UPCA}, "12345678901", nullptr, 36.64},
    {"UpcACheckDigit", Symbology{BARCODE_UPCA_CHK}, "123456789012", nullptr, 36.64},
    {"UpcE", Symbology{BARCODE_UPCE}, "1234567", nullptr, 36.64},
    {"UpcECheckDigit", Symbology{BARCODE_UPCE_CHK}, "12345670", nullptr, 36.64},
    {"CompositeEan13", Symbology{BARCODE_EANX_CC}, "331234567890", "[99]1234-abcd", 36.64},
    {"CompositeEan8", Symbology{BARCODE_EANX_CC}, "9638507", "[99]1234-abcd", 29.23},
    {"CompositeUpcA", Symbology{BARCODE_UPCA_CC}, "12345678901", "[99]1234-abcd", 36.64},
    {"CompositeUpcE", Symbology{BARCODE_UPCE_CC}, "1234567", "[99]1234-abcd", 36.64},
};

class StandardBarHeight : public testing::TestWithParam<StandardBars> {};

// The standard's height (69.24 modules for EAN-13) warns at 50 modules and not at 70 plus what a 2-D part
// takes.
TEST_P(StandardBarHeight, WarnsBelowItInEveryForm) {
    const StandardBars& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    if (row.composite)
        settings = withCompositeComponent(settings, QString::fromLatin1(row.composite));
    const QString text = QString::fromLatin1(row.text);
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, text, settings, error, 0, RasterUse::None))
        << error.toStdString();
    // What libzint counts of the height besides the linear bars.
    double above = 0;
    for (int r = 0; r + 1 < symbol->rows; ++r)
        above += double(symbol->row_height[r]);
    for (const auto& [height, warns] :
         {std::pair{50 + int(above), true}, {70 + int(std::ceil(above)), false}}) {
        settings.barHeight = height;
        const Verification verification = generatedAndVerified(text, settings);
        ASSERT_TRUE(verification.readsBack()) << describe(verification);
        const bool lowBars = std::find(verification.warnings.begin(), verification.warnings.end(),
                                       PrintWarning::LowBars) != verification.warnings.end();
        EXPECT_EQ(lowBars, warns) << height << ": " << describe(verification);
        EXPECT_NEAR(verification.lowestBarHeightMm, row.standardMm, 0.01);
        EXPECT_NEAR(verification.barHeightMm, (height - above) * verification.moduleMm, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(EanUpc, StandardBarHeight, testing::ValuesIn(kStandardBars),
                         [](const auto& info) { return std::string(info.param.name); });

struct WarningWords {
    const char* name;
    Symbology symbology;
    const char* text;
    void (*adjust)(BarcodeSettings&);
    const char* verdict;
};

const WarningWords kWarningWords[] = {
    {"Code128OneModuleHigh", Symbology{BARCODE_CODE128}, "Korvath",
     [](BarcodeSettings& s) {
         s.barHeight = 1;
         s.showText = false;
     },
     "Verified with warnings: bars 0.53 mm high, scanners need 6.35 mm"},
    {"Ean13BelowItsStandard", Symbology{BARCODE_EANX}, "4006381333931",
     [](BarcodeSettings& s) { s.barHeight = 50; },
     "Verified with warnings: bars 26.46 mm high, the symbology's standard sets 36.64 mm for modules this "
     "wide"},
    {"Ean8BelowItsStandard", Symbology{BARCODE_EANX}, "9638507", [](BarcodeSettings& s) { s.barHeight = 50; },
     "Reads back as 96385074; bars 26.46 mm high, the symbology's standard sets 29.23 mm for modules this "
     "wide"},
    {"Code128RedOnWhite", Symbology{BARCODE_CODE128}, "Korvath",
     [](BarcodeSettings& s) { s.foregroundColor = 0x0000FF; },
     "Verified with warnings: contrast under a scanner's red light too low (0%, scanners need 40%)"},
    {"Code128At600DpiHalfScale", Symbology{BARCODE_CODE128}, "Korvath",
     [](BarcodeSettings& s) {
         s.dpi = 600;
         s.scale = 0.5f;
     },
     "Verified with warnings: bars 2.96 mm high, scanners need 6.35 mm; "
     "modules 0.042 mm wide, narrower than printers and scanners resolve (0.1 mm)"},
    {"QrAllThree", Symbology{BARCODE_QRCODE}, "Korvath",
     [](BarcodeSettings& s) {
         s.dpi = 600;
         s.scale = 0.5f;
         s.foregroundColor = 0x0000FF;
     },
     "Verified with warnings: contrast under a scanner's red light too low (0%, scanners need 40%); "
     "modules 0.042 mm wide, narrower than printers and scanners resolve (0.1 mm)"},
    {"Code128AtTheLimits", Symbology{BARCODE_CODE128}, "Korvath",
     [](BarcodeSettings& s) {
         s.dpi = 254;
         s.scale = 0.5f;
         s.barHeight = 64;
         s.foregroundColor = 0x000099;
     },
     "Verified"},
};

class WarningText : public testing::TestWithParam<WarningWords> {};

TEST_P(WarningText, SaysWhatToChange) {
    const WarningWords& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    row.adjust(settings);
    EXPECT_EQ(verificationText(generatedAndVerified(QString::fromLatin1(row.text), settings)),
              QString::fromUtf8(row.verdict));
}

INSTANTIATE_TEST_SUITE_P(Words, WarningText, testing::ValuesIn(kWarningWords),
                         [](const auto& info) { return std::string(info.param.name); });

// The bitmap's red channel alone, as a scanner's red light sees it.
QImage underRedLight(const QImage& image) {
    QImage red(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red.setPixel(x, y,
                         qRgb(qRed(image.pixel(x, y)), qRed(image.pixel(x, y)), qRed(image.pixel(x, y))));
    return red;
}

// Red bars decode in white light, which is why only a warning tells: under red light neither decoder reads
// them, while dark red, which passes the check, reads in both.
TEST(Verifier, RedBarsReadInNeitherDecoderUnderRedLight) {
    for (ColorValue bars : {ColorValue(0x0000FF), ColorValue(0x000066)}) {
        BarcodeSettings settings = settingsFor(Symbology{BARCODE_CODE128});
        settings.foregroundColor = bars;
        const BarcodeBitmap bitmap = generated(QStringLiteral("Korvath"), settings);
        const Verification verification = verifyBarcode(bitmap, QStringLiteral("Korvath"), settings);
        const bool warned =
            verification.warnings == std::vector<PrintWarning>{PrintWarning::RedLightContrast};
        EXPECT_EQ(warned, bars == 0x0000FF) << describe(verification);
        EXPECT_TRUE(decodeWithZxing(bitmap).has_value());
        EXPECT_TRUE(decodeWithZbar(bitmap).has_value());
        EXPECT_EQ(decodeWithZxing(underRedLight(bitmap)).has_value(), !warned)
            << colorToHex(bars).toStdString();
        EXPECT_EQ(decodeWithZbar(underRedLight(bitmap)).has_value(), !warned)
            << colorToHex(bars).toStdString();
    }
}

} // namespace

namespace {

struct WordingCase {
    const char* locale;
    Wording wording;
    const char* warning;
    const char* verdict; // what the window shows
};

class VerifierWording : public ::testing::TestWithParam<WordingCase> {};

} // namespace

// The window words a verdict in the user's language and numbers; a report's warnings stay as files keep
// them, in English with a decimal point, whatever the locale.
TEST_P(VerifierWording, WarningsFollowTheUserOnlyWhereTheyAreRead) {
    const WordingCase& test = GetParam();
    const LanguageScope scope{QLocale(QString::fromLatin1(test.locale))};
    Verification verification;
    verification.verdict = Verdict::VerifiedWithWarnings;
    verification.warnings = {PrintWarning::NarrowModule};
    verification.moduleMm = 0.085;
    EXPECT_EQ(warningTexts(verification, test.wording), QStringList{QString::fromUtf8(test.warning)});
    EXPECT_EQ(verificationText(verification), QString::fromUtf8(test.verdict));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, VerifierWording,
    ::testing::Values(
        WordingCase{"C", Wording::User,
                    "modules 0.085 mm wide, narrower than printers and scanners resolve (0.1 mm)",
                    "Verified with warnings: modules 0.085 mm wide, narrower than printers and scanners "
                    "resolve (0.1 mm)"},
        WordingCase{"de_DE", Wording::File,
                    "modules 0.085 mm wide, narrower than printers and scanners resolve (0.1 mm)",
                    "Gepr\u00FCft, mit Warnungen: Module 0,085 mm breit, schmaler als Drucker und Scanner "
                    "aufl\u00F6sen "
                    "(0,1 mm)"},
        WordingCase{"de_DE", Wording::User,
                    "Module 0,085 mm breit, schmaler als Drucker und Scanner aufl\u00F6sen (0,1 mm)",
                    "Gepr\u00FCft, mit Warnungen: Module 0,085 mm breit, schmaler als Drucker und Scanner "
                    "aufl\u00F6sen "
                    "(0,1 mm)"},
        WordingCase{"fr_FR", Wording::User,
                    "modules de 0,085 mm de large, plus \u00E9troits que ce que r\u00E9solvent imprimantes "
                    "et scanners (0,1 mm)",
                    "V\u00E9rifi\u00E9 avec des avertissements : modules de 0,085 mm de large, plus "
                    "\u00E9troits que ce que "
                    "r\u00E9solvent imprimantes et scanners (0,1 mm)"}),
    [](const auto& info) {
        return std::string(info.param.locale) + (info.param.wording == Wording::User ? "_user" : "_file");
    });

} // namespace vantrel
