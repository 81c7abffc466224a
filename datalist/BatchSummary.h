#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vantrel {

// The texts a batch run shows while it runs and when it ends.

// "7 from 20. 1 errors."
QString progressText(int saved, int total, int errors);

// "Was saved 19 from 20 barcodes.", after "Canceled.\n" when cancelled, before "\n1 errors." when any failed.
QString summaryText(int total, int saved, int errors, bool cancelled);

// How many rows verificationSummary names; a run needs to keep no more than one beyond them.
inline constexpr qsizetype kListedMismatchRows = 5;

// The line a verified run adds to its summary: "All files read back." or "2 files do not read back: rows
// 4, 9." for `count` mismatches, naming the first five of `firstRows` (rows from 1, in order), then "…".
QString verificationSummary(qint64 count, const QList<qint64>& firstRows);

// Rows of one kind that a verified run names in its summary: how many, and the first kListedMismatchRows.
struct ListedRows {
    qint64 count = 0;
    QList<qint64> first; // rows from 1, in order
    void add(qint64 row);
};

// Rows that read back with warnings, by what each warning is (warningKinds): one ListedRows for each kind
// met, in the order first met. A row with two warnings counts under both.
struct WarnedRows {
    std::vector<std::pair<QString, ListedRows>> byKind;
    void add(qint64 row, const QStringList& kinds);
};

// verdictNotes with a line for each kind of warning, which it names: "500 files read back with warnings:
// bars lower than the symbology's standard sets for the module: rows 1, 2, 3, 4, 5, …."
QStringList verdictNotes(const ListedRows& changed, const WarnedRows& warned);

// A row and libzint's message about it: why it could not be generated, or the warning it was written with.
struct FailedRow {
    qint64 row = 0; // from 1
    QString error;
};

// The lines a run adds after its summary for the rows that could not be generated, one for each of `first`
// (the first kListedMismatchRows of `count`, in order): "row 2: Error 204: Invalid character in data", then
// "…" when there were more; nothing without any.
QStringList failedRowNotes(qint64 count, const QList<FailedRow>& first);

// The lines a run adds for the rows written with a warning of libzint's: "2 files written with warnings:",
// then one line for each of `first` as failedRowNotes gives them; nothing without any.
QStringList warningRowNotes(qint64 count, const QList<FailedRow>& first);

// The lines a verified run adds after verificationSummary for files that read back, but not plainly:
// "2 files read back as their symbology's rules change the data: rows 3, 5." and "1 file reads back with
// warnings: row 4."; nothing for a kind without rows.
QStringList verdictNotes(const ListedRows& changed, const ListedRows& warned);

} // namespace vantrel
