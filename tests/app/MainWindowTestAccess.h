#pragma once

#include "app/BackgroundVerifier.h"
#include "app/MainWindow.h"
#include "app/MessageLine.h"
#include "app/StatusPanel.h"

namespace vantrel {

class DataListController;
class InputEdit;

// What the tests check of the main window beyond what a user sees or finds by name: the last generation,
// the generator's settings, the data list's controller, and a few steps driven directly. A friend of
// MainWindow; the window offers none of it publicly.
struct MainWindowTestAccess {
    MainWindow& window;

    bool hasError() const { return window.m_hasError; }
    const QImage& image() const { return window.m_image; }
    const QImage& previewImage() const { return window.m_previewImage; }
    const BarcodeGenerator& generator() const { return window.m_generator; }
    const BarcodeSettings& settings() const { return window.m_generator.settings(); }
    InputEdit& inputEdit() const { return *window.m_inputEdit; }
    DataListController& dataList() const { return *window.m_dataList; }
    SymbologyKind selectedSymbologyKind() const { return window.selectedSymbologyKind(); }
    int previewMagnification() const { return window.previewMagnification(); }
    QColor statusMessageColor() const { return window.statusMessageColor(); }
    QColor verdictColor() const { return window.m_messageLine->verdictColor(); }
    // True while a decode for the shown barcode runs or waits.
    bool isVerifying() const { return window.m_verifier->isBusy(); }

    void applyBarcodeSettings(const BarcodeSettings& settings) const {
        window.applyBarcodeSettings(settings);
    }
    void regenerateBarcode() const { window.regenerateBarcode(); }
    void setBorderType(BorderType type) const { window.setBorderType(type); }
    void exportToFile(ExportFormat format) const { window.exportToFile(format); }

    static void drawCornerMarks(QImage& bitmap) { MainWindow::drawCornerMarks(bitmap); }
};

// The text of the status panel `name` ("statusMessage", "verdictLabel", "imageSizeLabel", ...) as the user
// reads it: whole, not elided.
inline QString statusPanelText(QWidget& window, const char* name) {
    const auto* panel = window.findChild<StatusPanel*>(QString::fromLatin1(name));
    return panel ? panel->text() : QStringLiteral("<no status panel %1>").arg(QLatin1String(name));
}

} // namespace vantrel
