/*
 * Turns the From and To boxes into a list of codes. parseSequenceBound reads each box,
 * checkSequenceRange judges the range against the codes already listed, and sequenceCodes writes
 * prefix + n + suffix for each n. The three message functions give the texts for the checks'
 * outcomes, so callers check before generating.
 */
#include "datalist/Sequence.h"

#include <QCoreApplication>

namespace vantrel {

std::int32_t parseSequenceBound(const QString& text) {
    bool ok = false;
    // Base 10 only, so a hex or octal form is no number; on any failure ok stays false and the
    // bound counts as 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

SequenceRangeCheck checkSequenceRange(std::int64_t from, std::int64_t to, std::int64_t listedCount) {
    if (from >= to)
        return SequenceRangeCheck::NotAscending;
    // to - from + 1 counts the values, checked against the room left: with 999,995 codes listed,
    // 1..10 (10 values) exceeds the 5 left and is TooLarge.
    if (to - from + 1 > kMaxSequenceValues - listedCount)
        return SequenceRangeCheck::TooLarge;
    if (to - from > kConfirmSequenceDifference)
        return SequenceRangeCheck::NeedsConfirmation;
    return SequenceRangeCheck::Ok;
}

QStringList sequenceCodes(const QString& prefix, std::int64_t from, std::int64_t to, const QString& suffix) {
    QStringList codes;
    if (from > to)
        return codes;
    // Reserved once for the whole count, which the range check keeps at most kMaxSequenceValues.
    codes.reserve(static_cast<qsizetype>(to - from + 1));
    for (std::int64_t n = from; n <= to; ++n)
        codes.append(prefix + QString::number(n) + suffix);
    return codes;
}

QString sequenceNotAscendingMessage() {
    return QCoreApplication::translate("Sequence",
                                       "The value of \"From\" must be smaller than the value of \"To\".");
}

QString sequenceTooLargeMessage() {
    return QCoreApplication::translate(
               "Sequence", "A sequence list can hold at most %1 codes. Please choose a smaller range.")
        .arg(kMaxSequenceValues);
}

QString sequenceConfirmMessage() {
    return QCoreApplication::translate(
        "Sequence", "You have chosen more than 1000 values. This may take several minutes.\n"
                    "Are you sure?");
}

} // namespace vantrel
