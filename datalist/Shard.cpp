#include "Shard.h"

#include "AppError.h"

#include <QRegularExpression>

Shard Shard::parse(const QString& text) {
    static const QRegularExpression kForm(QStringLiteral("^([0-9]+)/([0-9]+)$"));
    const QRegularExpressionMatch match = kForm.match(text);
    bool indexOk = false;
    bool countOk = false;
    const qint64 index = match.hasMatch() ? match.captured(1).toLongLong(&indexOk) : 0;
    const qint64 count = match.hasMatch() ? match.captured(2).toLongLong(&countOk) : 0;
    if (!indexOk || !countOk)
        throw AppError(QStringLiteral("--shard must be K/N with 0 <= K < N, such as 0/4, not \"%1\".").arg(text));
    if (count == 0)
        throw AppError(QStringLiteral("--shard %1: N must be at least 1.").arg(text));
    if (index >= count)
        throw AppError(QStringLiteral("--shard %1: K must be less than N; the shards of %2 are 0/%2 to %3/%2.")
                           .arg(text)
                           .arg(count)
                           .arg(count - 1));
    return Shard{index, count};
}
