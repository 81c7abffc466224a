// Printing the shown barcode, previewing the print, and the data list's label sheets.
#include "app/MainWindow.h"

#include "app/BarcodePrinter.h"
#include "app/Prompts.h"
#include "app/datalist/DataListController.h"
#include "app/datalist/LabelSheetDialog.h"
#include "datalist/DataListModel.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vantrel {

bool MainWindow::canPrint() {
    if (m_hasError || !m_generator.symbol()) {
        prompts().showMessage(this, MessageKind::Error, tr("No image!"), MessageButtons::Ok);
        return false;
    }
    return true;
}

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
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &dialog](QPrinter* previewed) { printToPrinter(*previewed, &dialog); });
    dialog.exec();
}

void MainWindow::showLabelSheet() {
    const DataListModel& list = m_dataList->model();
    if (list.rowCount() < 1) {
        showDataList();
        prompts().showMessage(this, MessageKind::Plain, tr("Data List is empty."), MessageButtons::Ok);
        return;
    }
    const LabelCodes codes{list.rowCount(), [&list](int row) { return list.code(row); }};
    LabelSheetDialog dialog(this, m_generator.settings(), codes);
    dialog.exec();
}

} // namespace vantrel
