#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vantrel {

// A From or To box's text as a number: an empty text, or one that is no decimal integer fitting 32 bits
// signed, counts as 0. A pasted sign is accepted ("-5" is -5).
std::int32_t parseSequenceBound(const QString& text);

enum class SequenceRangeCheck {
    Ok,
    NotAscending,      // From is not smaller than To
    TooLarge,          // more values than a list may hold
    NeedsConfirmation, // To - From > 1000: generating and adding takes a while
};

// More values would not fit in memory next to the codes already listed; they are refused before any
// is generated.
inline constexpr std::int64_t kMaxSequenceValues = 1'000'000;
// To - From above this asks the user first (from 1,002 values on).
inline constexpr std::int64_t kConfirmSequenceDifference = 1000;

// Judges From..To (inclusive) for a list that already holds `listedCount` codes. 64-bit arithmetic, so
// extreme bounds never overflow.
SequenceRangeCheck checkSequenceRange(std::int64_t from, std::int64_t to, std::int64_t listedCount = 0);

// prefix + n + suffix for every n from `from` to `to` inclusive, ascending, n in decimal without leading
// zeros. Empty when from > to. Callers check the range first.
QStringList sequenceCodes(const QString& prefix, std::int64_t from, std::int64_t to, const QString& suffix);

// The texts shown for a refused or questionable range.
QString sequenceNotAscendingMessage();
QString sequenceTooLargeMessage();
QString sequenceConfirmMessage();

} // namespace vantrel
