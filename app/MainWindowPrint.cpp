// Printing the shown barcode and previewing the print.
#include "MainWindow.h"

#include "BarcodePrinter.h"
#include "Prompts.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool MainWindow::canPrint() {
    if (m_hasError || !m_generator.symbol) {
        prompts().showMessage(this, MessageKind::Error, QStringLiteral("No image!"), MessageButtons::Ok);
        return false;
    }
    return true;
}

void MainWindow::printToPrinter(QPrinter& printer, QWidget* parent) {
    const QString problem = printBarcode(printer, *m_generator.symbol, m_generator.settings.rotation);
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
