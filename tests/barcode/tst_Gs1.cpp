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
                    // Brackets inside values: the decoder's parenthesised text is not split at them.
                    ReadCase{"(10)AB(1)C", "[10]AB(1)C", true}, ReadCase{"(90)A(B)", "[90]A(B)", true},
                    ReadCase{"(90)A(12)345678", "[90]A(12)345678", true},
                    ReadCase{"(10)AB(1)C", "[10]AB(1)D", false},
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

struct DigitalLinkCase {
    const char* elements;
    const char* domain;
    const char* uri;
};

// GS1's published example keys: the primary key first in the path, its qualifiers in the standard's order
// whatever order they were typed in, the other AIs as query parameters, reserved characters percent-encoded.
const DigitalLinkCase kDigitalLinks[] = {
    {"[01]09520123456788", kDefaultDigitalLinkDomain, "https://id.gs1.org/01/09520123456788"},
    {"[01]09520123456788[10]ABC123[21]12345", kDefaultDigitalLinkDomain,
     "https://id.gs1.org/01/09520123456788/10/ABC123/21/12345"},
    {"[01]09520123456788[21]12345[17]261231[10]ABC123", kDefaultDigitalLinkDomain,
     "https://id.gs1.org/01/09520123456788/10/ABC123/21/12345?17=261231"},
    {"[01]09520123456788[22]2A[10]ABC123", kDefaultDigitalLinkDomain,
     "https://id.gs1.org/01/09520123456788/22/2A/10/ABC123"},
    {"(01)09506000134352(17)251231(10)ABC", kDefaultDigitalLinkDomain,
     "https://id.gs1.org/01/09506000134352/10/ABC?17=251231"},
    {"[00]095201234567891235", kDefaultDigitalLinkDomain, "https://id.gs1.org/00/095201234567891235"},
    {"[414]9520123456788[254]32a/b", kDefaultDigitalLinkDomain,
     "https://id.gs1.org/414/9520123456788/254/32a%2Fb"},
    {"[8018]952012345678901233[8019]1", kDefaultDigitalLinkDomain,
     "https://id.gs1.org/8018/952012345678901233/8019/1"},
    {"[01]09520123456788[10]A!B%C&D(E)F+G", kDefaultDigitalLinkDomain,
     "https://id.gs1.org/01/09520123456788/10/A%21B%25C%26D%28E%29F%2BG"},
    {"[01]09520123456788[3103]000189[15]261231", "https://example.com/products/",
     "https://example.com/products/01/09520123456788?3103=000189&15=261231"},
};

class DigitalLinkTest : public testing::TestWithParam<DigitalLinkCase> {};

TEST_P(DigitalLinkTest, LaysOutTheStandardsUri) {
    QString error;
    const std::optional<QString> uri =
        digitalLinkUri(QString::fromUtf8(GetParam().elements), QString::fromUtf8(GetParam().domain), error);
    ASSERT_TRUE(uri.has_value()) << error.toStdString();
    EXPECT_EQ(uri->toStdString(), GetParam().uri);
    EXPECT_TRUE(sameDigitalLinkData(*uri, QString::fromUtf8(GetParam().elements)));
}

// Through QR Code and Data Matrix, as written and as both decoders read them (zbar reads no Data Matrix).
TEST_P(DigitalLinkTest, RoundTripsThroughTheSymbols) {
    for (const Symbology symbology : {Symbology{BARCODE_QRCODE}, Symbology{BARCODE_DATAMATRIX}}) {
        BarcodeSettings settings;
        settings.symbology = symbology;
        settings.options[symbology].gs1DigitalLink = QString::fromUtf8(GetParam().domain);
        const QString text = QString::fromUtf8(GetParam().elements);
        const Generated result = generate(settings, text);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(result.bitmap);
        ASSERT_TRUE(zxing.has_value());
        EXPECT_EQ(zxing->text.toStdString(), GetParam().uri);
        if (symbology == Symbology{BARCODE_QRCODE}) {
            const std::optional<DecodedBarcode> zbar = decodeWithZbar(result.bitmap);
            ASSERT_TRUE(zbar.has_value());
            EXPECT_EQ(zbar->text.toStdString(), GetParam().uri);
        }
        const Verification verification = verifyBarcode(result.bitmap, text, settings);
        EXPECT_EQ(verification.verdict, Verdict::Verified) << verificationText(verification).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Gs1Examples, DigitalLinkTest, testing::ValuesIn(kDigitalLinks));

struct RefusedLink {
    const char* elements;
    const char* error;
};

// libzint checks the elements as GS1 data first; then the URI needs one primary key and each AI once.
const RefusedLink kRefusedLinks[] = {
    {"[01]09520123456789", "Bad checksum"},
    {"[17]261331[01]09520123456788", "Invalid month"},
    {"[10]ABC123", "GS1 Digital Link needs a primary key, such as a GTIN (01) or an SSCC (00)."},
    {"[01]09520123456788[00]095201234567891235",
     "GS1 Digital Link takes one primary key; AIs (01) and (00) are both keys."},
    {"[01]09520123456788[10]A[10]B", "GS1 Digital Link takes each AI once."},
    {"https://id.gs1.org/01/09520123456788", "Data does not start with an AI"},
};

class RefusedLinkTest : public testing::TestWithParam<RefusedLink> {};

TEST_P(RefusedLinkTest, FailsTheRowInOneLine) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_QRCODE};
    settings.options[settings.symbology].gs1DigitalLink = QString::fromLatin1(kDefaultDigitalLinkDomain);
    const Generated result = generate(settings, QString::fromUtf8(GetParam().elements));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().error))) << result.error.toStdString();
    EXPECT_FALSE(result.error.contains(QLatin1Char('\n')));
    const Verification verification =
        verifyBarcode(result.bitmap, QString::fromUtf8(GetParam().elements), settings);
    EXPECT_EQ(verification.failure, ReadBackFailure::InputRejected);
}

INSTANTIATE_TEST_SUITE_P(Invalid, RefusedLinkTest, testing::ValuesIn(kRefusedLinks));

struct ReadLink {
    const char* uri;
    const char* elements; // null: not a valid Digital Link
};

// What a decoder's URI carries back; a URI that is no valid Digital Link carries nothing.
const ReadLink kReadLinks[] = {
    {"https://id.gs1.org/01/09520123456788/10/ABC123?17=261231&linkType=gs1:pip",
     "[01]09520123456788[10]ABC123[17]261231"},
    {"HTTP://example.com/a/b/01/09520123456788/21/1%2F2", "[01]09520123456788[21]1/2"},
    {"https://id.gs1.org/414/9520123456788/254/32a%2Fb#top", "[414]9520123456788[254]32a/b"},
    {"https://id.gs1.org/01/09520123456788/21/1/10/A", nullptr},             // qualifiers out of order
    {"https://id.gs1.org/01/09520123456788/254/1", nullptr},                 // another key's qualifier
    {"https://id.gs1.org/01/09520123456788?10=A", nullptr},                  // a qualifier in the query
    {"https://id.gs1.org/01/09520123456788?00=095201234567891235", nullptr}, // a key in the query
    {"https://id.gs1.org/01/09520123456788?17=1&17=2", nullptr},             // an AI twice
    {"https://id.gs1.org/01/0952%2G", nullptr},                              // a broken percent-encoding
    {"https://id.gs1.org/10/ABC123", nullptr},                               // no primary key
    {"ftp://id.gs1.org/01/09520123456788", nullptr},
    {"01/09520123456788", nullptr},
};

class ReadLinkTest : public testing::TestWithParam<ReadLink> {};

TEST_P(ReadLinkTest, CarriesItsElements) {
    const std::optional<std::vector<Gs1Element>> elements =
        digitalLinkElements(QString::fromUtf8(GetParam().uri));
    if (!GetParam().elements) {
        EXPECT_FALSE(elements.has_value());
        return;
    }
    ASSERT_TRUE(elements.has_value());
    EXPECT_EQ(*elements, gs1Elements(QString::fromUtf8(GetParam().elements)));
}

INSTANTIATE_TEST_SUITE_P(Uris, ReadLinkTest, testing::ValuesIn(kReadLinks));

TEST(DigitalLinkDomain, TakesHttpOrHttpsWithAHostAndNoQuery) {
    for (const char* valid : {"https://id.gs1.org", "http://example.com/products/", "HTTPS://example.com"})
        EXPECT_TRUE(digitalLinkDomainError(QString::fromLatin1(valid)).isEmpty()) << valid;
    for (const char* invalid :
         {"id.gs1.org", "ftp://id.gs1.org", "https://", "https://example.com?a=1", "https://example.com#x"})
        EXPECT_FALSE(digitalLinkDomainError(QString::fromLatin1(invalid)).isEmpty()) << invalid;
}

} // namespace vantrel
