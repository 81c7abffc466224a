#pragma once

#include "label/LabelRun.h"

#include <QProgressDialog>
#include <QString>

class QWidget;

namespace vantrel {

// Progress of a label run in a window-modal progress dialog whose Cancel stops it before the next row.
class LabelRunProgress : public LabelRunObserver {
public:
    LabelRunProgress(QWidget* parent, const QString& text, int total);

    void codeDone(int done, int total) override;
    bool cancelRequested() const override;

private:
    QProgressDialog m_progress;
};

// The end of a run over `parent`: `done`, the labels and pages placed, and the first rows that could not
// be placed with their reasons; a warning when some could not.
void showLabelRunSummary(QWidget* parent, const LabelRunResult& result, const QString& done);

} // namespace vantrel
