// Remembering the window between runs: the generation settings, its size and splitters, the files and
// folders last used, and going back to a first start.
#include "app/BarcodePanel.h"
#include "app/MainWindow.h"

#include "app/InputEdit.h"
#include "app/Prompts.h"
#include "app/RecentFiles.h"
#include "app/RememberedFolders.h"
#include "app/RememberedSettings.h"
#include "app/WindowFrame.h"
#include "app/datalist/DataListController.h"
#include "barcode/BarcodeSettingsStore.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {

void MainWindow::applyDefaultGeometry() {
    if (isMaximized() || isFullScreen())
        showNormal();
    // The options as wide and high as their texts need, beside a scroll bar should a low screen need one,
    // over the input panel at its least; the window as high as both take, or as it always was. The group
    // boxes' titles take their room only once shown: the first show measures again (fitDefaultSplit).
    resize(717, 523 + menuBar()->sizeHint().height() +
                    findChild<QWidget*>(QStringLiteral("messageLine"))->height());
    fitDefaultSplit();
    m_fitSplitOnShow = !isVisible();
}

void MainWindow::fitDefaultSplit() {
    // Least sizes as the latest changes of the panels make them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize options = findChild<QWidget*>(QStringLiteral("barcodePanel"))->minimumSizeHint();
    const int optionsWidth = options.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int top = std::max(523 - 29 - 19 - 232, options.height());
    const int input = findChild<QWidget*>(QStringLiteral("inputPanel"))->minimumSizeHint().height();
    const int around = menuBar()->sizeHint().height() +
                       findChild<QWidget*>(QStringLiteral("messageLine"))->height() +
                       m_mainToolBar->height() + statusBar()->height() + m_mainSplitter->handleWidth();
    QSize size(width(), std::max(height(), around + top + input));
    const QScreen* screen = this->screen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size() - kWindowFrameAllowance)
                   .expandedTo(minimumSizeHint());
    resize(size);
    m_topSplitter->setSizes({std::max(280, optionsWidth), size.width() - std::max(280, optionsWidth)});
    const int inputLeast = m_mainSplitter->widget(1)->minimumHeight();
    const int split = std::min(top, std::max(size.height() - around - inputLeast, 0));
    m_mainSplitter->setSizes({split, std::max(size.height() - around - split, inputLeast)});
    if (screen)
        moveInside(screen->availableGeometry());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (std::exchange(m_fitSplitOnShow, false))
        fitDefaultSplit();
}

void MainWindow::moveInside(const QRect& available) {
    // Centred, but with the title bar on the screen when the window is larger than it.
    const QRect centred(available.center() - rect().center(), size() + kWindowFrameAllowance);
    move(std::max(centred.left(), available.left()), std::max(centred.top(), available.top()));
}

void MainWindow::restoreSettings() {
    const SettingsFile store;
    // Qt checks the saved states and ignores data it cannot read.
    if (restoreGeometry(store.value(remembered::kWindowGeometry).toByteArray()))
        m_fitSplitOnShow = false; // the user's own size and split
    // A window stored on a larger screen comes back inside this one.
    if (const QScreen* screen = this->screen(); screen && !isMaximized() && !isFullScreen()) {
        const QRect available = screen->availableGeometry();
        if (!available.contains(QRect(pos(), size() + kWindowFrameAllowance))) {
            resize(size().boundedTo(available.size() - kWindowFrameAllowance).expandedTo(minimumSizeHint()));
            moveInside(available);
        }
    }
    m_topSplitter->restoreState(store.value(remembered::kTopSplitter).toByteArray());
    m_mainSplitter->restoreState(store.value(remembered::kMainSplitter).toByteArray());
    m_saveDialogName = store.value(remembered::kExportName).toString();
    m_storedSettings = store.barcodeSettings();
    if (!sameStoredSettings(m_storedSettings, m_generator.settings()))
        applyBarcodeSettings(m_storedSettings);
}

void MainWindow::applyBarcodeSettings(const BarcodeSettings settings) {
    if (!m_barcodePanel->selectSymbology(settings.symbology))
        m_barcodePanel->selectSymbology(BarcodeSettings{}.symbology);
    onSymbologyActivated();
    const Symbology symbology = m_generator.settings().symbology;
    m_generator.setSettings(settings);
    m_generator.set(&BarcodeSettings::symbology, symbology);
    m_barcodePanel->showOptions(symbology, m_generator.settings().currentOptions());
    // One generation at the end instead of one per control.
    m_barcodePanel->showNumbers(settings.barHeight, settings.whitespace, settings.verticalWhitespace,
                                settings.borderWidth);
    m_barcodePanel->setQuietZonesChecked(settings.quietZones);
    showSizeSettings();
    const int borderIndex = settings.borderFlags / 2;
    m_barcodePanel->showBorderType(BorderType(borderIndex));
    m_borderActions->actions().at(borderIndex)->setChecked(true);
    actionNamed("showTextAction")->setChecked(settings.showText);
    showColors();
    regenerateBarcode();
}

void MainWindow::rememberBarcodeSettings() {
    if (sameStoredSettings(m_generator.settings(), m_storedSettings))
        return;
    SettingsFile().setBarcodeSettings(m_generator.settings());
    m_storedSettings = m_generator.settings();
}

void MainWindow::saveSettings() {
    SettingsFile store;
    store.setValue(remembered::kWindowGeometry, saveGeometry());
    store.setValue(remembered::kTopSplitter, m_topSplitter->saveState());
    store.setValue(remembered::kMainSplitter, m_mainSplitter->saveState());
    store.setBarcodeSettings(m_generator.settings());
    m_storedSettings = m_generator.settings();
    store.sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_dataList->mayClose()) {
        event->ignore();
        return;
    }
    saveSettings();
    QMainWindow::closeEvent(event);
}

void MainWindow::loadInputFile(const QString& path) {
    m_inputEdit->loadFromFile(path);
    rememberFolderOf(RememberedFolder::Load, path);
    RecentFiles(remembered::kRecentLoaded).add(path);
}

void MainWindow::resetToDefaults() {
    const QString question = tr("Reset every setting to its default? Remembered folders and recent "
                                "files are forgotten too.");
    if (prompts().showMessage(this, MessageKind::Confirmation, question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return;
    actionNamed("verifyAction")->setChecked(true);
    actionNamed("fillPreviewAction")->setChecked(true);
    actionNamed("indexedPngAction")->setChecked(false);
    actionNamed("completeCheckDigitsAction")->setChecked(false);
    showAllPanels();
    applyBarcodeSettings(BarcodeSettings());
    applyDefaultGeometry();
    m_saveDialogName.clear();
    // Last, so that nothing the controls stored on their way back stays behind.
    SettingsFile().clear();
    m_storedSettings = m_generator.settings();
}

} // namespace vantrel
