#include "Verifier.h"
#include "BarcodeGenerator.h"
#include "SymbologyCatalogue.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QSet>

#include <thread>
#include <vector>

namespace {

// The symbologies ZXing-C++ 1.4 does not read.
const QSet<int> kUnreadable = {BARCODE_CODE11, BARCODE_CODE16K,     BARCODE_C25LOGIC, BARCODE_C25IATA,
                               BARCODE_C25IND, BARCODE_C25STANDARD, BARCODE_CODE49,   BARCODE_MICROPDF417};

BarcodeSettings settingsFor(int symbology) {
    BarcodeSettings settings;
    settings.symbology = symbology;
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

class CatalogueExample : public testing::TestWithParam<SymbologyEntry> {};

TEST_P(CatalogueExample, VerifiesOrIsNotVerifiable) {
    const SymbologyEntry& entry = GetParam();
    const Verification verification =
        generatedAndVerified(QString::fromLatin1(entry.example), settingsFor(entry.symbology));
    const bool readable = !kUnreadable.contains(entry.symbology);
    EXPECT_EQ(canVerify(entry.symbology), readable);
    EXPECT_EQ(verification.verdict, readable ? Verdict::Verified : Verdict::NotVerifiable)
        << describe(verification);
    EXPECT_EQ(verificationText(verification), readable ? "Verified" : "Not verifiable");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueExample, testing::ValuesIn(kSymbologyCatalogue),
                         [](const auto& info) { return std::to_string(info.param.symbology); });

struct Input {
    const char* name;
    int symbology;
    const char* text;
};

// Inputs as users type them, relying on the symbology's own normalisation.
const Input kTypedInputs[] = {
    {"AztecLatin1Spaces", BARCODE_AZTEC, "Grüße & more"},
    {"CodabarLowerCaseStartStop", BARCODE_CODABAR, "a12345b"},
    {"Code128Latin1Spaces", BARCODE_CODE128, "hello world é"},
    {"Interleaved2of5OddLengthPadded", BARCODE_C25INTER, "12345"},
    {"Code32WithoutLeadingZero", BARCODE_CODE32, "2009602"},
    {"Code39LowerCaseFolded", BARCODE_CODE39, "korvath 12"},
    {"Code39ExtendedShifts", BARCODE_EXCODE39, "a+b %x"},
    {"Code93LowerCase", BARCODE_CODE93, "abc 12"},
    {"DataBarOneDigit", BARCODE_DBAR_OMN, "1"},
    {"DataMatrixLatin1TwoLines", BARCODE_DATAMATRIX, "Grüße é\nzweite Zeile"},
    {"Ean14OneDigit", BARCODE_EAN14, "1"},
    {"Ean8SixDigits", BARCODE_EANX, "123456"},
    {"Ean13WithCheckDigit", BARCODE_EANX, "1233421213219"},
    {"Ean13ShortPadded", BARCODE_EANX, "12345678"},
    {"Ean13AddOn5", BARCODE_EANX, "123342121321+12345"},
    {"Ean8AddOn2", BARCODE_EANX, "1234567+12"},
    {"Isbn13", BARCODE_ISBNX, "9781565928435"},
    {"Isbn10LowerCaseX", BARCODE_ISBNX, "080442957x"},
    {"MaxiCodeLatin1", BARCODE_MAXICODE, "Grüße é"},
    {"MicroQrTwoByteCharacter", BARCODE_MICROQR, "é"},
    {"Pdf417Latin1", BARCODE_PDF417, "Grüße é"},
    {"QrUnicodeTwoLines", BARCODE_QRCODE, "Grüße é 日本\nLine 2"},
    {"UpcaWithCheckDigit", BARCODE_UPCA, "123456789012"},
    {"UpcaAddOn2", BARCODE_UPCA, "12345678901+12"},
    {"UpceSixDigits", BARCODE_UPCE, "123456"},
    {"UpceNumberSystem1", BARCODE_UPCE, "1234567"},
};

class TypedInput : public testing::TestWithParam<Input> {};

TEST_P(TypedInput, Verifies) {
    const Verification verification =
        generatedAndVerified(QString::fromUtf8(GetParam().text), settingsFor(GetParam().symbology));
    EXPECT_EQ(verification.verdict, Verdict::Verified) << describe(verification);
}

INSTANTIATE_TEST_SUITE_P(Normalised, TypedInput, testing::ValuesIn(kTypedInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// Forms of readable symbologies that ZXing 1.4 does not read.
const Input kUnreadableForms[] = {
    {"Ean5AddOnAlone", BARCODE_EANX, "12345"},
    {"Ean2AddOnAlone", BARCODE_EANX, "12"},
    {"Interleaved2of5FourDigits", BARCODE_C25INTER, "1234"},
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
    int symbology;
    const char* text;
    void (*adjust)(BarcodeSettings&);
};

// The user's rendering settings, which change the bitmap but not what it reads.
const Rendering kRenderings[] = {
    {"Code128Rotated90", BARCODE_CODE128, "Korvath", [](BarcodeSettings& s) { s.rotation = 90; }},
    {"Ean13Rotated180", BARCODE_EANX, "123342121321", [](BarcodeSettings& s) { s.rotation = 180; }},
    {"QrRotated270", BARCODE_QRCODE, "Korvath", [](BarcodeSettings& s) { s.rotation = 270; }},
    {"Code128SmallestScale", BARCODE_CODE128, "Korvath",
     [](BarcodeSettings& s) { s.scale = BarcodeSettings::kMinScale; }},
    {"QrSmallestScale", BARCODE_QRCODE, "Korvath",
     [](BarcodeSettings& s) { s.scale = BarcodeSettings::kMinScale; }},
    {"DataMatrixOddScale", BARCODE_DATAMATRIX, "Korvath", [](BarcodeSettings& s) { s.scale = 0.75f; }},
    {"Code39LargestScale", BARCODE_CODE39, "KORVATH",
     [](BarcodeSettings& s) { s.scale = BarcodeSettings::kMaxScale; }},
    {"UpcaTextHidden", BARCODE_UPCA, "12345678901", [](BarcodeSettings& s) { s.showText = false; }},
    {"Code128LowBars", BARCODE_CODE128, "Korvath", [](BarcodeSettings& s) { s.barHeight = 5; }},
    {"Code128Bound", BARCODE_CODE128, "Korvath", [](BarcodeSettings& s) { s.borderFlags = BARCODE_BIND; }},
    {"Code93Whitespace", BARCODE_CODE93, "ABC123", [](BarcodeSettings& s) { s.whitespace = 20; }},
    {"AztecBoxed", BARCODE_AZTEC, "Korvath", [](BarcodeSettings& s) { s.borderFlags = BARCODE_BOX; }},
    {"QrNavyOnYellow", BARCODE_QRCODE, "Korvath",
     [](BarcodeSettings& s) {
         s.foregroundColor = 0x800000; // 0x00BBGGRR
         s.backgroundColor = 0x00FFFF;
     }},
    {"Ean13MidGreyOnWhite", BARCODE_EANX, "123342121321",
     [](BarcodeSettings& s) { s.foregroundColor = 0x999999; }},
};

class RenderingSettings : public testing::TestWithParam<Rendering> {};

TEST_P(RenderingSettings, StillVerify) {
    BarcodeSettings settings = settingsFor(GetParam().symbology);
    GetParam().adjust(settings);
    const Verification verification = generatedAndVerified(QString::fromUtf8(GetParam().text), settings);
    EXPECT_EQ(verification.verdict, Verdict::Verified) << describe(verification);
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
    EXPECT_EQ(verification.verdict, Verdict::Verified) << describe(verification);
}

INSTANTIATE_TEST_SUITE_P(Rotations, LinearRotated,
                         testing::Combine(testing::ValuesIn(readableLinear()),
                                          testing::Values(0, 90, 180, 270), testing::Bool()),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param).symbology) + "_" +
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
    BarcodeSettings settings = settingsFor(BARCODE_CODE128);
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
    for (int symbology : {BARCODE_EANX, BARCODE_QRCODE}) {
        const BarcodeSettings settings = settingsFor(symbology);
        const BarcodeBitmap loaded =
            generated(QStringLiteral("123342121321"), settings).convertToFormat(GetParam().format);
        const Verification verification = verifyBarcode(loaded, QStringLiteral("123342121321"), settings);
        EXPECT_EQ(verification.verdict, Verdict::Verified) << symbology << ": " << describe(verification);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, LoadedImage, testing::ValuesIn(kLoadedFormats),
                         [](const auto& info) { return std::string(info.param.name); });

struct Colours {
    const char* name;
    int symbology;
    ColorValue foreground;
    ColorValue background;
    ReadBackFailure failure;
    const char* text;
};

// ZXing reads Code 128 and EAN-13 in light grey on white; scanners at a till do not.
const Colours kUnreadableColours[] = {
    {"Code128LightGrey", BARCODE_CODE128, 0xCCCCCC, 0xFFFFFF, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (39%, scanners need 40%)"},
    {"Ean13LightGrey", BARCODE_EANX, 0xCCCCCC, 0xFFFFFF, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (39%, scanners need 40%)"},
    {"QrLightGrey", BARCODE_QRCODE, 0xCCCCCC, 0xFFFFFF, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (39%, scanners need 40%)"},
    {"DataMatrixGreyOnGrey", BARCODE_DATAMATRIX, 0x808080, 0xA0A0A0, ReadBackFailure::LowContrast,
     "Does not read back: contrast too low (13%, scanners need 40%)"},
    {"Code128WhiteOnBlack", BARCODE_CODE128, 0xFFFFFF, 0x000000, ReadBackFailure::NothingRead,
     "Does not read back: nothing read"},
};

class UnreadableColours : public testing::TestWithParam<Colours> {};

TEST_P(UnreadableColours, DoNotReadBackAndSaySo) {
    const Colours& row = GetParam();
    BarcodeSettings settings = settingsFor(row.symbology);
    settings.foregroundColor = row.foreground;
    settings.backgroundColor = row.background;
    const QString text = QString::fromLatin1(row.symbology == BARCODE_EANX ? "123342121321" : "Korvath");
    const Verification verification = generatedAndVerified(text, settings);
    EXPECT_EQ(verification.verdict, Verdict::DoesNotReadBack);
    EXPECT_EQ(verification.failure, row.failure);
    EXPECT_EQ(verificationText(verification), QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(Colours, UnreadableColours, testing::ValuesIn(kUnreadableColours),
                         [](const auto& info) { return std::string(info.param.name); });

struct Rejected {
    const char* name;
    int symbology;
    const char* valid;   // the text of the bitmap left from before
    const char* invalid; // what the user typed next
};

// Inputs with a wrong check digit, which libzint rejects, over the bitmap of the valid text.
const Rejected kRejected[] = {
    {"Ean13", BARCODE_EANX, "1233421213219", "1233421213210"},
    {"Upca", BARCODE_UPCA, "123456789012", "123456789013"},
    {"Isbn10", BARCODE_ISBNX, "1565928431", "1565928430"},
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
    int symbology;
    const char* drawn;
    const char* typed;
    const char* read;
};

const Planted kPlanted[] = {
    {"Code128", BARCODE_CODE128, "Korvath", "Vantrel", "Korvath"},
    {"Code39", BARCODE_CODE39, "KORVATH", "VANTREL", "KORVATH"},
    {"QrCode", BARCODE_QRCODE, "Korvath Vantrel", "Korvath Vantre", "Korvath Vantrel"},
    {"Ean13", BARCODE_EANX, "123342121321", "123342121322", "1233421213219"},
    {"Ean13AddOn", BARCODE_EANX, "123342121321+12", "123342121321+13", "1233421213219 12"},
    {"Code32ReadAsPrinted", BARCODE_CODE32, "02009602", "02009603", "A020096020"},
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

// libzint draws a box or bind straight against the symbol; QR Code and Data Matrix then lose their quiet
// zone, and neither ZXing nor zbar reads them.
TEST(Verifier, BorderTouchingAQrCodeOrDataMatrixDoesNotReadBack) {
    for (int symbology : {BARCODE_QRCODE, BARCODE_DATAMATRIX}) {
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
    const Verification verification = generatedAndVerified(text, settingsFor(BARCODE_CODE128));
    EXPECT_EQ(verification.failure, ReadBackFailure::OtherText);
    EXPECT_EQ(verification.readText, QStringLiteral("AB"));
}

TEST(Verifier, EmptyBitmapReadsNothing) {
    const Verification verification = verifyBarcode(BarcodeBitmap(), "Korvath", settingsFor(BARCODE_CODE128));
    EXPECT_EQ(verification.failure, ReadBackFailure::NothingRead);
    EXPECT_EQ(verificationText(verification), "Does not read back: nothing read");
}

TEST(Verifier, SymbologyOutsideTheCatalogueIsNotVerifiable) {
    EXPECT_EQ(verifyBarcode(BarcodeBitmap(), "1", settingsFor(BARCODE_POSTNET)).verdict,
              Verdict::NotVerifiable);
}

// The main window verifies on a worker thread while the next bitmap is generated.
TEST(Verifier, RunsOnSeveralThreadsAtOnce) {
    const int symbologies[] = {BARCODE_CODE128, BARCODE_QRCODE, BARCODE_EANX, BARCODE_DATAMATRIX};
    std::vector<BarcodeBitmap> bitmaps;
    for (int symbology : symbologies)
        bitmaps.push_back(generated(QStringLiteral("123342121321"), settingsFor(symbology)));
    std::vector<Verdict> verdicts(bitmaps.size(), Verdict::NotVerifiable);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
        threads.emplace_back([&, i] {
            verdicts[i] =
                verifyBarcode(bitmaps[i], QStringLiteral("123342121321"), settingsFor(symbologies[i]))
                    .verdict;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(verdicts, std::vector<Verdict>(bitmaps.size(), Verdict::Verified));
}

} // namespace
