#pragma once

// What a run of labels reports as it goes and when it ends: the rows that took no label and why, those
// whose label has a fault (a text that does not fit its box), and whether it was cancelled.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace vantrel {

struct FailedLabelRow {
    int row;       // from 1, as the data list numbers its rows
    QString error; // libzint's message, why the barcode cannot go on the label, or the label's fault
};

struct LabelRunResult {
    qint64 labelsPlaced = 0; // rows times copies: beyond an int's range for a long ZPL run
    int pages = 0;
    std::vector<FailedLabelRow> failedRows;
    std::vector<FailedLabelRow> faultyRows; // placed all the same
    QStringList notes;                      // what the run chose of itself, each said once
    bool cancelled = false;
};

// How a run reports progress and learns of a cancel. The defaults report nothing and never cancel.
class LabelRunObserver {
public:
    virtual ~LabelRunObserver() = default;
    virtual void codeDone(int done, int total) {
        static_cast<void>(done);
        static_cast<void>(total);
    }
    // Checked before every code.
    virtual bool cancelRequested() const { return false; }
    // A run of one file per row wrote row `row`'s file `fileName`, whole.
    virtual void rowWritten(qint64 row, const QString& fileName) {
        static_cast<void>(row);
        static_cast<void>(fileName);
    }
};

} // namespace vantrel
