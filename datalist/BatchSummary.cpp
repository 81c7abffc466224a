/*
 * Builds the translated texts a batch run shows: the progress line, the closing summary and the
 * notes that name rows which failed, carried warnings or did not read back. While the run goes on,
 * ListedRows and WarnedRows keep a full count but only the first few row numbers. rowList turns a
 * count and those rows into a short list, which verificationSummary and both verdictNotes put into
 * their sentences. Memory stays fixed however many rows mismatch.
 */
#include "datalist/BatchSummary.h"

#include <QCoreApplication>

#include <algorithm>

namespace vantrel {

// The texts' translation context is "BatchFileNames", under which the catalogues hold them.

QString progressText(int saved, int total, int errors) {
    // The count forms give each language its plural; English keeps "1 errors." as it always read.
    return QCoreApplication::translate("BatchFileNames", "%1 from %2. %n errors.", nullptr, errors)
        .arg(saved)
        .arg(total);
}

namespace {

// "row 7" or "rows 1, 2, 3, 4, 5, …" for `count` rows, of which `firstRows` are the first.
QString rowList(qint64 count, const QList<qint64>& firstRows) {
    QStringList rows;
    // At most kListedMismatchRows numbers are listed, even if more were passed in.
    for (qsizetype i = 0; i < std::min(kListedMismatchRows, firstRows.size()); ++i)
        rows.append(QString::number(firstRows[i]));
    // The ellipsis depends on `count`, not on how many rows were kept. For example, count 7 with
    // rows 1 to 5 gives "rows 1, 2, 3, 4, 5, …".
    if (count > kListedMismatchRows)
        rows.append(QStringLiteral("\u2026"));
    const QString listed = rows.join(QStringLiteral(", "));
    // Singular and plural are separate source strings, chosen by `count`, rather than a %n form.
    return count == 1 ? QCoreApplication::translate("BatchFileNames", "row %1").arg(listed)
                      : QCoreApplication::translate("BatchFileNames", "rows %1").arg(listed);
}

} // namespace

QString verificationSummary(qint64 count, const QList<qint64>& firstRows) {
    if (count == 0)
        return QCoreApplication::translate("BatchFileNames", "All files read back.");
    return count == 1 ? QCoreApplication::translate("BatchFileNames", "1 file does not read back: %1.")
                            .arg(rowList(count, firstRows))
                      : QCoreApplication::translate("BatchFileNames", "%1 files do not read back: %2.")
                            .arg(QString::number(count), rowList(count, firstRows));
}

// `count` grows on every call, but rows are appended only up to the limit. The sixth add makes
// count 6 and leaves `first` at five entries.
void ListedRows::add(qint64 row) {
    if (++count <= kListedMismatchRows)
        first.append(row);
}

QStringList verdictNotes(const ListedRows& changed, const ListedRows& warned) {
    QStringList notes;
    if (changed.count == 1)
        notes.append(QCoreApplication::translate(
                         "BatchFileNames", "1 file reads back as its symbology's rules change the data: %1.")
                         .arg(rowList(changed.count, changed.first)));
    else if (changed.count > 1)
        notes.append(
            QCoreApplication::translate("BatchFileNames",
                                        "%1 files read back as their symbology's rules change the data: %2.")
                .arg(QString::number(changed.count), rowList(changed.count, changed.first)));
    if (warned.count == 1)
        notes.append(QCoreApplication::translate("BatchFileNames", "1 file reads back with warnings: %1.")
                         .arg(rowList(warned.count, warned.first)));
    else if (warned.count > 1)
        notes.append(QCoreApplication::translate("BatchFileNames", "%1 files read back with warnings: %2.")
                         .arg(QString::number(warned.count), rowList(warned.count, warned.first)));
    return notes;
}

void WarnedRows::add(qint64 row, const QStringList& kinds) {
    for (const QString& kind : kinds) {
        // A linear search by kind name. The list holds only the distinct kinds met, so it stays
        // short.
        auto found = std::find_if(byKind.begin(), byKind.end(),
                                  [&kind](const auto& rows) { return rows.first == kind; });
        if (found == byKind.end())
            found = byKind.insert(byKind.end(), {kind, ListedRows{}});
        found->second.add(row);
    }
}

QStringList verdictNotes(const ListedRows& changed, const WarnedRows& warned) {
    // An empty ListedRows for warnings means only the "changed" line comes from the other
    // overload. The warnings get one line per kind below.
    QStringList notes = verdictNotes(changed, ListedRows{});
    for (const auto& [kind, rows] : warned.byKind)
        notes.append(
            rows.count == 1
                ? QCoreApplication::translate("BatchFileNames", "1 file reads back with a warning: %1: %2.")
                      .arg(kind, rowList(rows.count, rows.first))
                : QCoreApplication::translate("BatchFileNames", "%1 files read back with warnings: %2: %3.")
                      .arg(QString::number(rows.count), kind, rowList(rows.count, rows.first)));
    return notes;
}

QStringList failedRowNotes(qint64 count, const QList<FailedRow>& first) {
    QStringList notes;
    for (const FailedRow& failed : first)
        notes.append(
            QCoreApplication::translate("BatchFileNames", "row %1: %2").arg(failed.row).arg(failed.error));
    // The ellipsis shows that more rows failed than `first` lists.
    if (count > first.size())
        notes.append(QStringLiteral("\u2026"));
    return notes;
}

QStringList warningRowNotes(qint64 count, const QList<FailedRow>& first) {
    if (count == 0)
        return {};
    // A count line comes first, then the per-row lines that failedRowNotes gives for the same
    // rows.
    QStringList notes(
        count == 1
            ? QCoreApplication::translate("BatchFileNames", "1 file written with a warning:")
            : QCoreApplication::translate("BatchFileNames", "%1 files written with warnings:").arg(count));
    return notes + failedRowNotes(count, first);
}

QString summaryText(int total, int saved, int errors, bool cancelled) {
    // %n picks the plural from `saved`, and %1 is filled with the total.
    QString message =
        QCoreApplication::translate("BatchFileNames", "Was saved %n from %1 barcodes.", nullptr, saved)
            .arg(total);
    // "Canceled." goes on its own line before the saved count.
    if (cancelled)
        message = QCoreApplication::translate("BatchFileNames", "Canceled.") + QLatin1Char('\n') + message;
    // The error line is added only when some row failed, so a clean run ends with the saved count.
    if (errors > 0)
        message +=
            QLatin1Char('\n') + QCoreApplication::translate("BatchFileNames", "%n errors.", nullptr, errors);
    return message;
}

} // namespace vantrel
