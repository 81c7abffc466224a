#include "app/label/LabelRunProgress.h"

#include "app/Prompts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int kProgressDelayMs = 500;
constexpr int kShownFailures = 10;

QString translated(const char* text) {
    return QCoreApplication::translate("vantrel::LabelRunProgress", text);
}

// One phrase per count and noun, so that each language words its own plural.
QString counted(qsizetype count, const char* one, const char* many) {
    return count == 1 ? translated(one) : translated(many).arg(count);
}

} // namespace

LabelRunProgress::LabelRunProgress(QWidget* parent, const QString& text, int total)
    : m_progress(text, translated(QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "Cancel")), 0, total,
                 parent) {
    m_progress.setWindowModality(Qt::WindowModal);
    m_progress.setMinimumDuration(kProgressDelayMs);
    m_progress.setValue(0);
}

void LabelRunProgress::codeDone(int done, int total) {
    m_progress.setMaximum(total);
    m_progress.setValue(done);
}

bool LabelRunProgress::cancelRequested() const {
    return m_progress.wasCanceled();
}

void showLabelRunSummary(QWidget* parent, const LabelRunResult& result, const QString& done) {
    QStringList lines{
        done, translated(QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "%1 placed on %2."))
                  .arg(counted(result.labelsPlaced, QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "1 label"),
                               QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "%1 labels")),
                       counted(result.pages, QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "1 page"),
                               QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "%1 pages")))};
    lines << result.notes;
    // The rows named one by one, then how many more.
    const auto listRows = [&lines](const std::vector<FailedLabelRow>& rows) {
        for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), kShownFailures); ++i)
            lines << translated(QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "Row %1: %2"))
                         .arg(rows[i].row)
                         .arg(rows[i].error);
        if (rows.size() > kShownFailures)
            lines << translated(QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "... and %1 more."))
                         .arg(rows.size() - kShownFailures);
    };
    const auto& failed = result.failedRows;
    if (!failed.empty()) {
        lines << translated(QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "%1 could not be placed:"))
                     .arg(counted(static_cast<qsizetype>(failed.size()),
                                  QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "1 row"),
                                  QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "%1 rows")));
        listRows(failed);
    }
    const auto& faulty = result.faultyRows;
    if (!faulty.empty()) {
        lines << translated(QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "%1 placed with a fault:"))
                     .arg(counted(static_cast<qsizetype>(faulty.size()),
                                  QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "1 row"),
                                  QT_TRANSLATE_NOOP("vantrel::LabelRunProgress", "%1 rows")));
        listRows(faulty);
    }
    prompts().showMessage(parent,
                          failed.empty() && faulty.empty() ? MessageKind::Information : MessageKind::Warning,
                          lines.join(QLatin1Char('\n')), MessageButtons::Ok);
}

} // namespace vantrel
