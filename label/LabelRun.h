#pragma once

// What a run of labels reports as it goes and when it ends: the rows that took no label and why, and
// whether it was cancelled.

#include <QString>
#include <QtGlobal>

#include <vector>

namespace vantrel {

struct FailedLabelRow {
    int row;       // from 1, as the data list numbers its rows
    QString error; // libzint's message, or why the barcode cannot go on the label
};

struct LabelRunResult {
    qint64 labelsPlaced = 0; // rows times copies: beyond an int's range for a long ZPL run
    int pages = 0;
    std::vector<FailedLabelRow> failedRows;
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
};

} // namespace vantrel
