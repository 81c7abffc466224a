#include "Sequence.h"

std::int32_t ParseSequenceBound(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

SequenceRangeCheck CheckSequenceRange(std::int64_t from, std::int64_t to, std::int64_t listedCount) {
    if (from >= to)
        return SequenceRangeCheck::NotAscending;
    if (to - from + 1 > kMaxSequenceValues - listedCount)
        return SequenceRangeCheck::TooLarge;
    if (to - from > kConfirmSequenceDifference)
        return SequenceRangeCheck::NeedsConfirmation;
    return SequenceRangeCheck::Ok;
}

QStringList SequenceCodes(const QString& prefix, std::int64_t from, std::int64_t to, const QString& suffix) {
    QStringList codes;
    if (from > to)
        return codes;
    codes.reserve(static_cast<qsizetype>(to - from + 1));
    for (std::int64_t n = from; n <= to; ++n)
        codes.append(prefix + QString::number(n) + suffix);
    return codes;
}

QString SequenceNotAscendingMessage() {
    return QStringLiteral("The value of \"From\" must be smaller than the value of \"To\".");
}

QString SequenceTooLargeMessage() {
    return QStringLiteral("A sequence list can hold at most %1 codes. Please choose a smaller range.")
        .arg(kMaxSequenceValues);
}

QString SequenceConfirmMessage() {
    return QStringLiteral("You have chosen more than 1000 values. This may take several minutes.\n"
                          "Are you sure?");
}
