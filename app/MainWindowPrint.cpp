// Printing the shown barcode, previewing the print, and the data list's labels.
#include "app/MainWindow.h"

#include "app/BarcodePrinter.h"
#include "app/Prompts.h"
#include "app/datalist/DataListController.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vantrel {

// Refuses to print when the last generation failed or left no symbol, and tells the user with an
// error box. print and printPreview both call it first, so printToPrinter can dereference the
// symbol without checking it.
bool MainWindow::canPrint() {
    if (m_hasError || !m_generator.symbol()) {
        prompts().showMessage(this, MessageKind::Error, tr("No image!"), MessageButtons::Ok);
        return false;
    }
    return true;
}

// The printed module width comes from the current scale and resolution through moduleMmAt, so
// paper and preview show the size the settings describe. A non-empty string from printBarcode is a
// problem, shown as a warning over `parent`.
void MainWindow::printToPrinter(QPrinter& printer, QWidget* parent) {
    const BarcodeSettings& settings = m_generator.settings();
    const QString problem = printBarcode(printer, *m_generator.symbol(), settings.rotation,
                                         moduleMmAt(settings.scale, settings.dpi));
    if (!problem.isEmpty())
        prompts().showMessage(parent, MessageKind::Warning, problem, MessageButtons::Ok);
}

void MainWindow::print() {
    if (!canPrint())
        return;
    // HighResolution makes the printer work at the device's resolution, not the screen's.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() == QDialog::Accepted)
        printToPrinter(printer, this);
}

void MainWindow::printPreview() {
    if (!canPrint())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    // The preview asks for pages whenever it needs them, so each request prints anew onto the
    // printer it hands over. Warnings appear over the dialog, the modal window at that time,
    // rather than over the main window.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &dialog](QPrinter* previewed) { printToPrinter(*previewed, &dialog); });
    dialog.exec();
}

void MainWindow::showLabelSheet(const QString& documentPath) {
    // Also over an empty list: a document is laid out before the rows it is for exist.
    const QList<int> selected = m_dataList->selectedRows();
    // With no row selected the designer starts on row 0.
    LabelDesigner designer(this, m_dataList->model(), selected.isEmpty() ? 0 : selected.first(),
                           m_generator.settings());
    // A document that fails to open ends here, and the designer is not shown.
    if (!documentPath.isEmpty() && !designer.openFile(documentPath))
        return;
    designer.exec();
}

void MainWindow::openFiles(const FilesToOpen& files) {
    // Files already refused are reported in the same box as the surplus ones, one note per line.
    QStringList notes = files.refused;
    // The list takes one file's rows and the designer holds one document: the others are named instead.
    const QStringList others = files.dataLists.mid(1) + files.labelDocuments.mid(1);
    if (!others.isEmpty())
        notes.append(tr("Only the first data list and the first label document open; not opened: %1")
                         .arg(others.join(QStringLiteral(", "))));
    if (!notes.isEmpty())
        prompts().showMessage(this, MessageKind::Warning, notes.join(QLatin1Char('\n')), MessageButtons::Ok);
    // The import runs before the modal designer opens on the data list's model, so a label
    // document opened alongside sees the rows just read.
    if (!files.dataLists.isEmpty()) {
        showDataList();
        m_dataList->importTextFileFrom(files.dataLists.first());
    }
    if (!files.labelDocuments.isEmpty())
        showLabelSheet(files.labelDocuments.first());
}

} // namespace vantrel
