/*
 * Table-driven tests for three sequence helpers: reading a bound from text, judging a from..to
 * range against size limits, and building the codes of a range from a prefix, a number and a
 * suffix. Each test loops over its case list and tags any failure with the input.
 */
#include "datalist/Sequence.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantrel {

// Only a whole string of decimal digits, with an optional minus and leading zeros, that fits in 32
// bits is read. 2147483648 and -2147483649 sit one past each end and give 0. So does text with
// trailing letters, which is the same result as a literal 0.
TEST(ParseSequenceBound, ReadsDecimalIntegersAndCountsTheRestAsZero) {
    const std::vector<std::pair<QString, std::int32_t>> cases = {
        {"7", 7},
        {"007", 7},
        {"", 0},
        {"abc", 0},
        {"12a", 0},
        {"-5", -5},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"2147483648", 0},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseSequenceBound(text), value) << text.toStdString();
}

TEST(CheckSequenceRange, RefusesAsksOrAccepts) {
    // The 32-bit extremes are held as int64, the type checkSequenceRange takes, so the full span
    // min32..max32 can be passed as a range.
    constexpr std::int64_t min32 = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t max32 = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int64_t from, to, listed;
        SequenceRangeCheck expected;
    };
    // Ranges count both ends, so 0..1000 is 1,001 values. Past that the check asks for
    // confirmation. Once the range plus the listed count passes 1,000,000 it refuses: 0..999,999
    // alone is allowed, but the same range with 1 listed is not. An end that is not above its
    // start is refused as NotAscending, even for the full 32-bit span reversed.
    const std::vector<Case> cases = {
        {1, 3, 0, SequenceRangeCheck::Ok},
        {5, 5, 0, SequenceRangeCheck::NotAscending},
        {6, 5, 0, SequenceRangeCheck::NotAscending},
        {0, 1000, 0, SequenceRangeCheck::Ok},                // 1,001 values
        {0, 1001, 0, SequenceRangeCheck::NeedsConfirmation}, // 1,002 values
        {-3, 2, 0, SequenceRangeCheck::Ok},
        {0, 999'999, 0, SequenceRangeCheck::NeedsConfirmation}, // exactly the maximum
        {0, 1'000'000, 0, SequenceRangeCheck::TooLarge},
        {0, 999'999, 1, SequenceRangeCheck::TooLarge}, // with what is already listed
        {min32, max32, 0, SequenceRangeCheck::TooLarge},
        {max32, min32, 0, SequenceRangeCheck::NotAscending},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkSequenceRange(c.from, c.to, c.listed), c.expected) << c.from << ".." << c.to;
}

TEST(SequenceCodes, JoinsPrefixNumberAndSuffix) {
    struct Case {
        QString prefix;
        std::int64_t from, to;
        QString suffix;
        QStringList codes;
    };
    // The number sits between prefix and suffix with its own sign, so prefix x and -2 give x-2.
    // The int32 maximum is produced as the last code, and a reversed range gives no codes at all.
    const std::vector<Case> cases = {
        {"A-", 1, 3, "-Z", {"A-1-Z", "A-2-Z", "A-3-Z"}},
        {"", 9, 11, "", {"9", "10", "11"}},
        {"x", -2, 0, "", {"x-2", "x-1", "x0"}},
        {"", 2147483646, 2147483647, "", {"2147483646", "2147483647"}},
        {"", 3, 2, "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sequenceCodes(c.prefix, c.from, c.to, c.suffix), c.codes);
}

} // namespace vantrel
