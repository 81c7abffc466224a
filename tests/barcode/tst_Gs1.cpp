#include "barcode/BarcodeGenerator.h"
#include "barcode/Gs1.h"
#include "barcode/Verifier.h"
#include "tests/support/Decoder.h"
#include "tests/support/Gs1Cases.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

namespace {

struct Generated {
    bool ok = false;
    QString error;
    BarcodeBitmap bitmap;
    SymbolPtr symbol;
};

Generated generate(const BarcodeSettings& settings, const QString& text) {
    Generated result;
    result.ok = generateBarcode(result.symbol, result.bitmap, text, settings, result.error);
    return result;
}

} // namespace

struct CompletionCase {
    const char* typed;
    const char* completed;
};

class CompletedCheckDigitTest : public testing::TestWithParam<CompletionCase> {};

TEST_P(CompletedCheckDigitTest, AddsOnlyTheMissingDigit) {
    EXPECT_EQ(withCompletedCheckDigits(QString::fromUtf8(GetParam().typed)),
              QString::fromUtf8(GetParam().completed));
}

INSTANTIATE_TEST_SUITE_P(
    ElementStrings, CompletedCheckDigitTest,
    testing::Values(CompletionCase{"[00]10614141000000012", "[00]106141410000000125"},
                    CompletionCase{"(00)10614141000000012", "(00)106141410000000125"},
                    CompletionCase{"[01]0950600013435[17]251231", "[01]09506000134352[17]251231"},
                    CompletionCase{"[02]0950600013435[37]10", "[02]09506000134352[37]10"},
                    CompletionCase{"[01]09506000134352", "[01]09506000134352"}, // complete
                    CompletionCase{"[01]09506000134353", "[01]09506000134353"}, // wrong: libzint says so
                    CompletionCase{"[01]095060001343", "[01]095060001343"},     // two short: a typo
                    CompletionCase{"[01]095060001343A", "[01]095060001343A"},   // not digits
                    CompletionCase{"[10]1234567890123", "[10]1234567890123"},   // no check digit
                    CompletionCase{"10614141000000012", "10614141000000012"},   // no AI
                    CompletionCase{"[00]1061414100000001", "[00]1061414100000001"}));

struct ReadCase {
    const char* read;
    const char* typed;
    bool same;
};

class SameGs1DataTest : public testing::TestWithParam<ReadCase> {};

TEST_P(SameGs1DataTest, ComparesTheElements) {
    EXPECT_EQ(sameGs1Data(QString::fromUtf8(GetParam().read), QString::fromUtf8(GetParam().typed)),
              GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    DecoderForms, SameGs1DataTest,
    testing::Values(ReadCase{"0109506000134352"
                             "10ABC\x1D"
                             "17251231",
                             "[01]09506000134352[10]ABC[17]251231", true},
                    ReadCase{"]C10109506000134352"
                             "10ABC\x1D"
                             "17251231",
                             "(01)09506000134352(10)ABC(17)251231", true},
                    ReadCase{"(01)09506000134352(17)251231", "[01]09506000134352[17]251231", true},
                    ReadCase{"(01)09506000134352(17)251230", "[01]09506000134352[17]251231", false},
                    ReadCase{"0109506000134352", "[01]09506000134353", false},
                    ReadCase{"0109506000134352", "0109506000134352", false}));

// libzint's verdict on each element string, whichever GS1 symbology carries it.

class Gs1VerdictTest : public testing::TestWithParam<std::tuple<Symbology, Gs1Case>> {};

TEST_P(Gs1VerdictTest, IsLibzints) {
    const auto& [symbology, row] = GetParam();
    const Generated result = generate(gs1Settings(symbology), QString::fromUtf8(row.text));
    if (*row.error == '\0') {
        EXPECT_TRUE(result.ok) << result.error.toStdString();
    } else {
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(row.error))) << result.error.toStdString();
        // libzint only warns about values that fail its checks: refused all the same, as an error with its
        // detail.
        const QString libzints = QString::fromLocal8Bit(result.symbol->errtxt);
        const QLatin1String warning("Warning 261: ");
        EXPECT_EQ(result.error, libzints.startsWith(warning)
                                    ? QStringLiteral("Invalid GS1 data: ") + libzints.mid(warning.size())
                                    : libzints)
            << "libzint's own message";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Symbologies, Gs1VerdictTest,
    testing::Combine(testing::Values(Symbology{BARCODE_GS1_128}, Symbology{BARCODE_DATAMATRIX},
                                     Symbology{BARCODE_QRCODE}, Symbology{BARCODE_DBAR_EXP}),
                     testing::ValuesIn(kGs1Cases)),
    [](const testing::TestParamInfo<std::tuple<Symbology, Gs1Case>>& info) {
        return std::get<1>(info.param).name + std::to_string(std::get<0>(info.param).number());
    });

TEST(Gs1Test, BracketsAndParenthesesDrawTheSameSymbolWithParenthesesInTheText) {
    const BarcodeSettings settings = gs1Settings(Symbology{BARCODE_GS1_128});
    const Generated brackets = generate(settings, QStringLiteral("[01]09506000134352[10]ABC123"));
    const Generated parentheses = generate(settings, QStringLiteral("(01)09506000134352(10)ABC123"));
    ASSERT_TRUE(brackets.ok && parentheses.ok) << parentheses.error.toStdString();
    EXPECT_EQ(brackets.bitmap, parentheses.bitmap);
    EXPECT_STREQ(reinterpret_cast<const char*>(brackets.symbol->text), "(01)09506000134352(10)ABC123");
}

// Labels for a list of 17-digit SSCCs: completed, written as GS1-128, read back to the same AIs by both
// decoders.
TEST(Gs1Test, SsccListWithCompletedCheckDigitsReadsBack) {
    const BarcodeSettings settings = gs1Settings(Symbology{BARCODE_GS1_128});
    for (const char* sscc : {"10614141000000012", "00950600013400001", "13761234500000007"}) {
        const QString typed = QStringLiteral("[00]") + QLatin1String(sscc);
        EXPECT_FALSE(generate(settings, typed).ok) << "17 digits alone are refused";
        const QString completed = withCompletedCheckDigits(typed);
        const Generated result = generate(settings, completed);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(result.bitmap);
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(result.bitmap);
        ASSERT_TRUE(zxing && zbar);
        EXPECT_TRUE(sameGs1Data(zxing->text, completed)) << zxing->text.toStdString();
        EXPECT_TRUE(sameGs1Data(zbar->text, completed)) << zbar->text.toStdString();
    }
}

class Gs1VerificationTest : public testing::TestWithParam<std::tuple<Symbology, const char*>> {};

TEST_P(Gs1VerificationTest, VerifiesInEitherBracketStyle) {
    const auto& [symbology, text] = GetParam();
    const BarcodeSettings settings = gs1Settings(symbology);
    const Generated result = generate(settings, QString::fromUtf8(text));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Verification verification = verifyBarcode(result.bitmap, QString::fromUtf8(text), settings);
    EXPECT_TRUE(verification.readsBack()) << verificationText(verification).toStdString();
    EXPECT_NE(verification.verdict, Verdict::ReadsBackAs);
}

INSTANTIATE_TEST_SUITE_P(
    Symbologies, Gs1VerificationTest,
    testing::Combine(testing::Values(Symbology{BARCODE_GS1_128}, Symbology{BARCODE_DATAMATRIX},
                                     Symbology{BARCODE_QRCODE}, Symbology{BARCODE_DBAR_EXP}),
                     testing::Values("[01]09506000134352[10]ABC123[17]251231",
                                     "(01)09506000134352(10)ABC123(17)251231")));

} // namespace vantrel
