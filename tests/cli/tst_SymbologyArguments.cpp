/*
 * Checks how parseBatchCommand turns symbology options on a command line into SymbologyOptions,
 * and how it refuses them. arguments() builds each command line from a space-separated string. Two
 * parameterized tables drive the parser. TakenArgumentTest parses each accepted string and tests
 * the parsed options with a per-row predicate. RefusedArgumentTest expects an AppError whose
 * single-line text holds given fragments. The last tests cover --list-options with optionListing,
 * and --complete-check-digits, which lands on BatchCommand rather than on the symbology options.
 */
#include "barcode/AppError.h"
#include "cli/BatchCommand.h"
#include "cli/SymbologyArguments.h"
#include "tests/support/SymbologyPrinter.h"

#include <zint.h>

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {

namespace {

// Splits on single spaces and drops empty pieces, so doubled spaces do no harm but no option value
// can hold a space. The --out value and the positional list.txt are appended, so every case
// differs only in the options it tests.
QStringList arguments(const char* options) {
    return QString::fromUtf8(options).split(QLatin1Char(' '), Qt::SkipEmptyParts) +
           QStringList{QStringLiteral("--out"), QStringLiteral("/tmp/o"), QStringLiteral("list.txt")};
}

// Every taken case checks the options at this one place, through the parsed command's settings.
const SymbologyOptions& parsedOptions(const BatchCommand& command) {
    return command.settings.currentOptions();
}

} // namespace

// Options a symbology takes: the value each sets.
struct TakenCase {
    const char* options;
    // A capture-less lambda converts to this plain function pointer, so each table row can carry
    // its own check of only the fields it sets.
    bool (*holds)(const SymbologyOptions&);
};

class TakenArgumentTest : public testing::TestWithParam<TakenCase> {};

TEST_P(TakenArgumentTest, SetsTheOption) {
    const BatchCommand command = parseBatchCommand(arguments(GetParam().options));
    // The predicate returns only a bool, so the options string is streamed to name the failing
    // row.
    EXPECT_TRUE(GetParam().holds(parsedOptions(command))) << GetParam().options;
}

// Several rows show conversion rather than copying: the letter h, and the percentage 50% for
// symbology 92, both yield errorCorrection 4; q yields 3; mod43 yields checkDigit 1. The last two
// rows expect a default-constructed SymbologyOptions: --mask auto sets nothing, and a bare -s
// leaves every field untouched.
INSTANTIATE_TEST_SUITE_P(
    Table, TakenArgumentTest,
    testing::Values(
        TakenCase{"-s qr --ecc h", [](const SymbologyOptions& o) { return o.errorCorrection == 4; }},
        TakenCase{
            "-s qr --ecc 2 --size 10 --mask 7",
            [](const SymbologyOptions& o) { return o.errorCorrection == 2 && o.size == 10 && o.mask == 7; }},
        TakenCase{"-s 71 --size 16x48", [](const SymbologyOptions& o) { return o.size == 30; }},
        TakenCase{"-s 71 --size dmre",
                  [](const SymbologyOptions& o) {
                      // dmre changes only the shape and leaves size at zero, unlike 16x48 above,
                      // which becomes size 30.
                      return o.dataMatrixShape == DataMatrixShape::AllowDmre && !o.size;
                  }},
        TakenCase{"-s 71 --gs1 --gs-separator",
                  [](const SymbologyOptions& o) { return o.gs1 && o.gs1GsSeparator; }},
        TakenCase{"-s 92 --ecc 50%", [](const SymbologyOptions& o) { return o.errorCorrection == 4; }},
        TakenCase{
            "-s 55 --columns 5 --rows 20 --security 3",
            [](const SymbologyOptions& o) { return o.columns == 5 && o.rows == 20 && o.security == 3; }},
        TakenCase{"-s 8 --check-digit mod43", [](const SymbologyOptions& o) { return o.checkDigit == 1; }},
        TakenCase{"-s 57 --mode 2 --primary 152382802840001",
                  [](const SymbologyOptions& o) {
                      // The primary value is kept as the exact string given; its digits are not
                      // converted to a number.
                      return o.mode == 2 && o.primary == QLatin1String("152382802840001");
                  }},
        TakenCase{"-s qr --eci utf-8", [](const SymbologyOptions& o) { return o.eci == 26; }},
        TakenCase{"-s qr --eci 899", [](const SymbologyOptions& o) { return o.eci == 899; }},
        TakenCase{"-s qr --structured-append 2/3/a/b",
                  [](const SymbologyOptions& o) {
                      // Only the first two slashes split: 2/3/a/b gives 2, 3, and a/b kept whole
                      // as the last part.
                      return o.structuredAppend == StructuredAppend{2, 3, QStringLiteral("a/b")};
                  }},
        TakenCase{"-s 71 --reader-init --dotty --dot-size 0.5",
                  [](const SymbologyOptions& o) { return o.readerInit && o.dotty && o.dotSize == 0.5f; }},
        TakenCase{
            "-s 13 --compliant-height --bold-text --addon-gap 9",
            [](const SymbologyOptions& o) { return o.compliantHeight && o.boldText && o.addonGap == 9; }},
        TakenCase{"-s 130 --composite [10]LOT-7",
                  [](const SymbologyOptions& o) { return o.composite == QLatin1String("[10]LOT-7"); }},
        TakenCase{"-s 115 --dot-size 0.5", [](const SymbologyOptions& o) { return o.dotSize == 0.5f; }},
        // The vector writers draw dots as the raster does.
        TakenCase{"-s 71 --dotty -f svg", [](const SymbologyOptions& o) { return o.dotty; }},
        TakenCase{"-s 71 --dotty --dot-size 0.6 -f eps",
                  [](const SymbologyOptions& o) { return o.dotty && o.dotSize == 0.6f; }},
        TakenCase{"-s 58 --dotty -f pdf", [](const SymbologyOptions& o) { return o.dotty; }},
        TakenCase{
            "-s 104 --ecc q --size 4 --mask 6",
            [](const SymbologyOptions& o) { return o.errorCorrection == 3 && o.size == 4 && o.mask == 6; }},
        TakenCase{"-s 102 --size square",
                  [](const SymbologyOptions& o) { return o.dataMatrixShape == DataMatrixShape::SquareOnly; }},
        TakenCase{"-s 106 --columns 4 --security 2",
                  [](const SymbologyOptions& o) { return o.columns == 4 && o.security == 2; }},
        TakenCase{"-s 110 --rows 5 --columns 10",
                  [](const SymbologyOptions& o) { return o.rows == 5 && o.columns == 10; }},
        TakenCase{"-s 143 --mask 5", [](const SymbologyOptions& o) { return o.mask == 5; }},
        TakenCase{"-s 115 --mask 7", [](const SymbologyOptions& o) { return o.mask == 7; }},
        TakenCase{"-s 131 --composite-type c",
                  [](const SymbologyOptions& o) { return o.compositeType == 3; }},
        TakenCase{"-s 130 --composite-type B",
                  [](const SymbologyOptions& o) { return o.compositeType == 2; }},
        TakenCase{"-s 130 --composite-type auto", [](const SymbologyOptions& o) { return !o.compositeType; }},
        TakenCase{"-s qr --mask auto", [](const SymbologyOptions& o) { return o == SymbologyOptions(); }},
        TakenCase{"-s 20", [](const SymbologyOptions& o) { return o == SymbologyOptions(); }}));

// Options a symbology lacks, and values it does not allow: one line naming the option, and what would do.
struct RefusedCase {
    const char* options;
    // Each fragment must appear somewhere in the error text, in any order, so a row need not spell
    // out the whole message.
    std::vector<const char*> parts;
};

class RefusedArgumentTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArgumentTest, FailsWithOneLineNamingTheOption) {
    try {
        parseBatchCommand(arguments(GetParam().options));
        // Reached only when parsing returned normally; ADD_FAILURE records the row without
        // stopping the test.
        ADD_FAILURE() << "parsed: " << GetParam().options;
    } catch (const AppError& error) {
        for (const char* part : GetParam().parts)
            EXPECT_TRUE(error.text().contains(QString::fromUtf8(part))) << error.text().toStdString();
        // Every refusal must fit on one line, whatever fragments it holds.
        EXPECT_FALSE(error.text().contains(QLatin1Char('\n')));
    }
}

// The rows cover several kinds of refusal. An option the symbology lacks names the symbologies
// that take it. A bad value lists the allowed ones and echoes the given value in quotes. A
// repeated option is counted. --composite-column needs --csv and cannot be combined with
// --composite. --composite and --ecc are refused alongside --label.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedArgumentTest,
    testing::Values(
        RefusedCase{"-s 20 --ecc H", {"--ecc applies only to ", "QR Code", "Aztec", "; not to Code 128"}},
        RefusedCase{"-s qr --columns 3", {"--columns applies only to ", "PDF417", "not to QR Code"}},
        RefusedCase{"-s 20 --gs1x", {"Unknown option 'gs1x'."}},
        RefusedCase{"-s 8 --gs1", {"--gs1 applies only to ", "Data Matrix", "not to Code 39"}},
        RefusedCase{"-s qr --ecc X", {"--ecc must be L, M, Q or H for QR Code", "not \"X\""}},
        RefusedCase{"-s qr --size 41", {"--size must be from 1 to 40 for QR Code", "not \"41\""}},
        RefusedCase{"-s 71 --size 17x17", {"--size must be 10x10, 12x12", "26x64 for Data Matrix"}},
        RefusedCase{"-s qr --mask -1", {"--mask must be from 0 to 7"}},
        RefusedCase{"-s qr --eci klingon", {"--eci must be ISO-8859-1 (3)", "UTF-8 (26)", "\"klingon\""}},
        RefusedCase{"-s qr --structured-append 3/2", {"--structured-append must be K/N", "\"3/2\""}},
        RefusedCase{"-s qr --structured-append x", {"--structured-append must be K/N", "\"x\""}},
        RefusedCase{"-s 71 --dot-size 0.5", {"--dot-size applies only with --dotty or to DotCode."}},
        RefusedCase{"-s 20 --composite [10]A",
                    {"--composite applies only to ", "Composite EAN", "not to Code 128"}},
        RefusedCase{"-s 130 --composite-column cc", {"--composite-column needs a CSV input"}},
        RefusedCase{"--label shelf.vlabel --composite [10]A", {"--composite does not apply with --label"}},
        RefusedCase{"--label shelf.vlabel --ecc H", {"--ecc does not apply with --label"}},
        RefusedCase{"-s 20 --csv --composite-column cc",
                    {"--composite-column applies only to the composite symbologies", "not to Code 128"}},
        RefusedCase{"-s 130 --csv --composite-column cc --composite [10]A",
                    {"--composite-column and --composite cannot both be used"}},
        RefusedCase{"-s 71 --dotty --dot-size 0", {"--dot-size must be a number from 0.01 to 20"}},
        RefusedCase{"-s qr --ecc L --ecc H", {"--ecc is given 2 times: give it once."}},
        RefusedCase{"-s 115 --mask 8", {"--mask must be from 0 to 7 for DotCode"}},
        RefusedCase{"-s 130 --composite-type c", {"--composite-type must be A or B for Composite EAN"}},
        RefusedCase{"-s 20 --composite-type a", {"--composite-type applies only to ", "not to Code 128"}},
        RefusedCase{"-s 99 --size 3", {"--size applies only to ", "HIBC QR Code", "not to HIBC Code 39"}},
        RefusedCase{"-s 8 --check-digit mod10", {"--check-digit must be none or mod43 for Code 39"}}));

TEST(ListOptions, PrintsWhatTheSymbologyTakesWithTheAllowedValues) {
    // --list-options parses with just the symbology name, without the --out value and list that
    // arguments() adds. It stores the chosen symbology in listOptionsOf.
    const BatchCommand command = parseBatchCommand({QStringLiteral("--list-options"), QStringLiteral("qr")});
    EXPECT_EQ(command.listOptionsOf, Symbology{BARCODE_QRCODE});
    // optionListing writes one option per line: the name, a tab, then its allowed values. For QR
    // Code the order is fixed and starts with --ecc, --size, --mask.
    const QString listing = optionListing(Symbology{BARCODE_QRCODE});
    EXPECT_TRUE(
        listing.startsWith(QLatin1String("--ecc\tL, M, Q or H\n--size\tfrom 1 to 40\n--mask\tfrom 0 to 7\n")))
        << listing.toStdString();
    // An option that takes no value, such as --gs1, stands alone on its line with no tab.
    EXPECT_TRUE(listing.contains(QLatin1String("\n--gs1\n")));
    // Options the symbology lacks are left out of its listing.
    EXPECT_FALSE(listing.contains(QLatin1String("--columns")));
    EXPECT_TRUE(optionListing(Symbology{BARCODE_CODE128}).contains(QLatin1String("--reader-init\n")));
}

TEST(ListOptions, NamesTheSymbologyThatIsNone) {
    // An unknown symbology name after --list-options is an AppError, not an empty listing.
    EXPECT_THROW(parseBatchCommand({QStringLiteral("--list-options"), QStringLiteral("zebra")}), AppError);
}

TEST(CompleteCheckDigits, IsACommandOption) {
    // The flag is read from BatchCommand itself, not from the symbology options, and is false when
    // left out.
    EXPECT_TRUE(parseBatchCommand(arguments("-s 71 --gs1 --complete-check-digits")).completeCheckDigits);
    EXPECT_FALSE(parseBatchCommand(arguments("-s 71 --gs1")).completeCheckDigits);
}

} // namespace vantrel
