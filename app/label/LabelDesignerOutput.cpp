// The designer's outputs over every row of the data list: PDF sheets, print, ZPL to a file or a queue.
#include "app/label/LabelDesigner.h"

#include "app/Prompts.h"
#include "app/RememberedSettings.h"
#include "app/label/LabelRunProgress.h"
#include "barcode/AppError.h"
#include "datalist/DataListModel.h"
#include "label/PrinterQueue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace vantrel {

namespace {

QString withExtension(const QString& chosen, const QString& extension) {
    return chosen.endsWith(u'.' + extension, Qt::CaseInsensitive) ? chosen : chosen + u'.' + extension;
}

// The print's progress; a cancel also discards the job rather than printing part of it.
class PrintProgress : public LabelRunProgress {
public:
    PrintProgress(QWidget* parent, const QString& text, int total, QPrinter& printer)
        : LabelRunProgress(parent, text, total), m_printer(printer) {}
    bool cancelRequested() const override {
        if (!LabelRunProgress::cancelRequested())
            return false;
        m_printer.abort();
        return true;
    }

private:
    QPrinter& m_printer;
};

} // namespace

bool LabelDesigner::readyForOutput() {
    QString problem = labelDocumentProblem(m_document);
    if (problem.isEmpty() && m_list.rowCount() < 1)
        problem = tr("Data List is empty.");
    // The command's rule: a column the list lacks is refused before anything is written.
    if (problem.isEmpty())
        problem = labelColumnsProblem(m_document, m_list.keptColumns());
    if (problem.isEmpty())
        return true;
    prompts().showMessage(this, MessageKind::Warning, problem, MessageButtons::Ok);
    return false;
}

void LabelDesigner::savePdf() {
    if (!readyForOutput())
        return;
    const std::optional<QString> name = askSaveFileNameConfirmingOverwrite(
        this, QStringLiteral("PDF|*.pdf"), m_pdfName,
        [](const QString& chosen) { return withExtension(chosen, QStringLiteral("pdf")); });
    if (!name)
        return;
    m_store->setValue(remembered::kLabelLastPdf, *name);
    LabelOutput output;
    output.format = LabelFormat::Pdf;
    output.rowCount = m_list.rowCount();
    // The progress dialog goes before any message: left open, it would show over the message box, modal,
    // and take the clicks meant for it.
    std::optional<LabelRunResult> result;
    QString failure;
    {
        LabelRunProgress progress(this, tr("Writing the label sheets..."), m_list.rowCount());
        try {
            result = writeLabels(*name, m_document, output, rowSource(), progress);
        } catch (const AppError& error) {
            failure = error.text();
        }
    }
    if (!result) {
        prompts().showMessage(this, MessageKind::Error, failure, MessageButtons::Ok);
        return;
    }
    showLabelRunSummary(this, *result,
                        result->cancelled ? tr("Cancelled: no file was written.")
                                          : tr("Saved %1.").arg(*name));
}

LabelOutput LabelDesigner::zplOutput() const {
    LabelOutput output;
    output.format = LabelFormat::Zpl;
    output.zplDpi = m_zplDpiBox->currentData().toInt();
    output.zplText = m_zplGraphicsCheck->isChecked() ? ZplTextMode::Graphics : ZplTextMode::Font;
    output.rowCount = m_list.rowCount();
    return output;
}

std::optional<LabelRunResult> LabelDesigner::writeZpl(const QString& fileName, const QString& progressText) {
    std::optional<LabelRunResult> result;
    QString failure;
    {
        LabelRunProgress progress(this, progressText, m_list.rowCount());
        try {
            result = writeLabels(fileName, m_document, zplOutput(), rowSource(), progress);
        } catch (const AppError& error) {
            failure = error.text();
        }
    }
    if (!result)
        prompts().showMessage(this, MessageKind::Error, failure, MessageButtons::Ok);
    return result;
}

void LabelDesigner::saveZpl() {
    if (!readyForOutput())
        return;
    const std::optional<QString> name = askSaveFileNameConfirmingOverwrite(
        this, QStringLiteral("ZPL|*.zpl"), m_zplName,
        [](const QString& chosen) { return withExtension(chosen, QStringLiteral("zpl")); });
    if (!name)
        return;
    m_store->setValue(remembered::kLabelLastZpl, *name);
    saveOutputSettings();
    if (const auto result = writeZpl(*name, tr("Writing the labels' ZPL...")))
        showLabelRunSummary(this, *result,
                            result->cancelled ? tr("Cancelled: no file was written.")
                                              : tr("Saved %1.").arg(*name));
}

void LabelDesigner::sendZplToPrinter() {
    const QString queue = m_queueEdit->text().trimmed();
    // lp would read a name that starts with a dash as an option of its own.
    if (queue.isEmpty() || queue.startsWith(u'-')) {
        m_tabs->setCurrentIndex(1);
        m_queueEdit->setFocus();
        prompts().showMessage(this, MessageKind::Warning,
                              queue.isEmpty() ? tr("Enter the printer queue's name on the Sheet tab.")
                                              : tr("\"%1\" is not a printer queue's name.").arg(queue),
                              MessageButtons::Ok);
        return;
    }
    if (!readyForOutput())
        return;
    saveOutputSettings();
    // The queue takes the finished file, so that a cancelled or failed run prints nothing.
    const QTemporaryDir spool;
    const QString file = spool.filePath(QStringLiteral("labels.zpl"));
    const auto result = writeZpl(file, tr("Preparing the labels for %1...").arg(queue));
    if (!result)
        return;
    if (result->cancelled || result->labelsPlaced == 0) {
        showLabelRunSummary(this, *result, tr("Nothing was sent to %1.").arg(queue));
        return;
    }
    if (const QString problem = sendToPrinterQueue(queue, file); !problem.isEmpty()) {
        prompts().showMessage(this, MessageKind::Error,
                              tr("The labels could not be sent to %1: %2").arg(queue, problem),
                              MessageButtons::Ok);
        return;
    }
    showLabelRunSummary(this, *result, tr("Sent to %1.").arg(queue));
}

void LabelDesigner::print() {
    if (!readyForOutput())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<LabelRunResult> result = printTo(printer);
    if (!result) {
        prompts().showMessage(this, MessageKind::Error, tr("The printer could not print the labels."),
                              MessageButtons::Ok);
        return;
    }
    showLabelRunSummary(this, *result, result->cancelled ? tr("Printing was cancelled.") : tr("Printed."));
}

std::optional<LabelRunResult> LabelDesigner::printTo(QPrinter& printer) {
    const LabelSheet& sheet = m_document.sheet;
    // The sheet's geometry is measured from the paper's corner, so the printer's page is the sheet's page
    // and its origin the paper's corner.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(sheet.pageSize(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    PrintProgress progress(this, tr("Printing the label sheets..."), m_list.rowCount(), printer);
    LabelOutput output;
    output.rowCount = m_list.rowCount();
    return paintLabels(printer, m_document, output, rowSource(), progress);
}

} // namespace vantrel
