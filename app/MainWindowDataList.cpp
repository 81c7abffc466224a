// The main window's hookup of the data list: the controller owns the list's behaviour; the window hands
// it the list view, the input editor, its generation results and the data list commands.
#include "app/BarcodePanel.h"
#include "app/InputEdit.h"
#include "app/InputPanel.h"
#include "app/MainWindow.h"
#include "app/RememberedSettings.h"
#include "app/datalist/DataListController.h"
#include "barcode/SymbologyOptions.h"

#include <QAction>
#include <QApplication>
#include <QSessionManager>

namespace vantrel {

void MainWindow::connectDataList() {
    m_dataListInput = std::make_unique<InputEditCodeInput>(*m_inputEdit);
    m_dataList = std::make_unique<DataListController>(
        m_inputPanel->dataListView(), *m_dataListInput,
        DataListHost{[this] { return selectedSymbologyKind(); }, [this] { return charsetText(); },
                     [this] { return m_generator.settings(); },
                     [this] { return actionNamed("verifyAction")->isChecked(); },
                     [this] { return actionNamed("completeCheckDigitsAction")->isChecked(); }});
    connect(this, &MainWindow::generated, m_dataList.get(), [this](bool isError, const QString& message) {
        m_dataList->updateDataListStatus(isError, message);
        // Every change of a setting regenerates: the other rows follow in the background.
        m_dataList->refreshStatuses();
    });
    connect(this, &MainWindow::verified, m_dataList.get(), [this](const Verification& verification) {
        m_dataList->updateDataListVerdict(verification.verdict);
    });

    DataListController* list = m_dataList.get();
    connect(actionNamed("completeCheckDigitsAction"), &QAction::toggled, list,
            &DataListController::refreshStatuses);
    connect(list, &DataListController::compositePartLoaded, this, &MainWindow::useRowCompositePart);
    connect(m_inputPanel, &InputPanel::toListClicked, list, &DataListController::addInputToList);
    const std::pair<const char*, void (DataListController::*)()> commands[] = {
        {"addCodeAction", &DataListController::addCode},
        {"editCodeAction", &DataListController::editCode},
        {"deleteCodeAction", &DataListController::deleteCode},
        {"addSequenceAction", &DataListController::addSequence},
        {"deleteAllCodesAction", &DataListController::deleteAllCodes},
        {"importTextFileAction", &DataListController::importTextFile},
    };
    for (const auto& [name, command] : commands)
        connect(actionNamed(name), &QAction::triggered, list, command);
    connect(actionNamed("saveDataListAction"), &QAction::triggered, list, &DataListController::saveList);
    connect(actionNamed("exportTextFileAction"), &QAction::triggered, list,
            &DataListController::exportTextFile);
    // At logout the session manager asks before it closes the window; without a way to ask, the backup
    // keeps the rows for the next start.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction() && !m_dataList->mayClose())
            manager.cancel();
    });
}

void MainWindow::offerUnsavedDataList() {
    m_dataList->offerBackup();
}

void MainWindow::useRowCompositePart(const QString& part) {
    const BarcodeSettings& settings = m_generator.settings();
    if (!isComposite(settings.symbology))
        return;
    const BarcodeSettings rowSettings = withCompositeComponent(settings, part);
    if (rowSettings == settings)
        return;
    m_generator.setSettings(rowSettings);
    m_barcodePanel->showOptions(rowSettings.symbology, rowSettings.currentOptions());
    regenerateBarcode();
}

} // namespace vantrel
