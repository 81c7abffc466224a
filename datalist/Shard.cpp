/*
 * Finds the shard a run takes, either from "K/N" text given to --shard or from the variables of a
 * Slurm array task. Shard::parse matches the text as a whole. Shard::fromSlurm reads five
 * variables through slurmNumber, which accepts only unsigned decimal digits, and numbers the tasks
 * from MIN in steps of STEP. Every refusal throws AppError with a one-line message naming --shard.
 */
#include "datalist/Shard.h"

#include "barcode/AppError.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vantrel {

namespace {

// A variable of the Slurm array task, a whole number; nothing when the environment does not set it.
std::optional<qint64> slurmNumber(const std::function<QString(const char*)>& environment, const char* name) {
    const QString text = environment(name);
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression kNumber(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    bool ok = false;
    // The pattern refuses signs, spaces and other characters; a digit string too long for qint64
    // still fails toLongLong, leaving ok false, so both cases throw.
    const qint64 value = kNumber.match(text).hasMatch() ? text.toLongLong(&ok) : 0;
    if (!ok)
        throw AppError(
            QCoreApplication::translate("Shard", "--shard slurm: %1 must be a whole number, not \"%2\".")
                .arg(QLatin1String(name), printableText(text)));
    return value;
}

} // namespace

Shard Shard::parse(const QString& text) {
    // Anchored as a whole: a "$" would also match before a trailing line break.
    static const QRegularExpression kForm(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]+)/([0-9]+)")));
    const QRegularExpressionMatch match = kForm.match(text);
    bool indexOk = false;
    bool countOk = false;
    // Without a match both parses are skipped and their flags stay false; digits that overflow
    // qint64 also leave a flag false, so either case gives the K/N message.
    const qint64 index = match.hasMatch() ? match.captured(1).toLongLong(&indexOk) : 0;
    const qint64 count = match.hasMatch() ? match.captured(2).toLongLong(&countOk) : 0;
    if (!indexOk || !countOk)
        throw AppError(QCoreApplication::translate(
                           "Shard", "--shard must be K/N with 0 <= K < N, such as 0/4, or slurm, not \"%1\".")
                           .arg(printableText(text)));
    // N of 0 is refused here because takes() divides the row number by count.
    if (count == 0)
        throw AppError(QCoreApplication::translate("Shard", "--shard %1: N must be at least 1.").arg(text));
    // For "4/4" the message reads that the shards of 4 are 0/4 to 3/4.
    if (index >= count)
        throw AppError(QCoreApplication::translate(
                           "Shard", "--shard %1: K must be less than N; the shards of %2 are 0/%2 to %3/%2.")
                           .arg(text)
                           .arg(count)
                           .arg(count - 1));
    return Shard{index, count};
}

Shard Shard::fromSlurm(const std::function<QString(const char*)>& environment) {
    const std::optional<qint64> id = slurmNumber(environment, "SLURM_ARRAY_TASK_ID");
    const std::optional<qint64> min = slurmNumber(environment, "SLURM_ARRAY_TASK_MIN");
    const std::optional<qint64> max = slurmNumber(environment, "SLURM_ARRAY_TASK_MAX");
    const std::optional<qint64> count = slurmNumber(environment, "SLURM_ARRAY_TASK_COUNT");
    // An unset STEP means consecutive task numbers.
    const qint64 step = slurmNumber(environment, "SLURM_ARRAY_TASK_STEP").value_or(1);
    if (!id || !min || (!max && !count))
        throw AppError(QCoreApplication::translate(
            "Shard", "--shard slurm needs SLURM_ARRAY_TASK_ID, SLURM_ARRAY_TASK_MIN and "
                     "SLURM_ARRAY_TASK_MAX or _COUNT: run it in a job array (sbatch --array)."));
    // For an array 1-9:2 (MIN 1, MAX 9, STEP 2), task 5 passes since (5 - 1) % 2 is 0, while task
    // 4 or 11 is refused.
    if (step < 1 || *id < *min || (*id - *min) % step != 0 || (max && *id > *max))
        throw AppError(
            QCoreApplication::translate("Shard", "--shard slurm: task %1 is not in the array %2-%3:%4.")
                .arg(*id)
                .arg(*min)
                .arg(max ? QString::number(*max) : QStringLiteral("?"))
                .arg(step));
    // The tasks are numbered from MIN in steps of STEP, whatever number the array starts at.
    const qint64 tasks = count ? *count : (*max - *min) / step + 1;
    // With MIN 1, MAX 9, STEP 2 there are (9 - 1) / 2 + 1 = 5 tasks, and task 5 is index 2, giving
    // shard 2/5.
    const qint64 index = (*id - *min) / step;
    // A COUNT of 0, or one smaller than the task's place, leaves no valid shard, so it is refused.
    if (tasks < 1 || index >= tasks)
        throw AppError(QCoreApplication::translate(
                           "Shard", "--shard slurm: task %1 is not among the %2 tasks of the array.")
                           .arg(*id)
                           .arg(tasks));
    return Shard{index, tasks};
}

} // namespace vantrel
