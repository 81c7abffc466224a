// The main window's hookup of the data list: the controller owns the list's behaviour; the window hands
// it the list view, the input editor, its generation results and the data list commands.
#include "MainWindow.h"
#include "DataListController.h"
#include "InputEdit.h"

#include <QAction>
#include <QPushButton>

void MainWindow::ConnectDataList() {
    dataListInput = std::make_unique<InputEditCodeInput>(*m_inputEdit);
    dataList = std::make_unique<DataListController>(
        lvDataList, *dataListInput,
        DataListHost{[this] { return SelectedSymbologyKind(); }, [this] { return CharsetText(); }});
    UpdateDataListStatus = [this](bool isError, const QString& message) {
        dataList->UpdateDataListStatus(isError, message);
    };

    DataListController* list = dataList.get();
    connect(btnToList, &QPushButton::clicked, list, &DataListController::ToList);
    const std::pair<const char*, void (DataListController::*)()> commands[] = {
        {"actDLAddCode", &DataListController::AddCode},
        {"actDLEditCode", &DataListController::EditCode},
        {"actDLDeleteCode", &DataListController::DeleteCode},
        {"actDLAddSequence", &DataListController::AddSequence},
        {"actDLDeleteAllCodes", &DataListController::DeleteAllCodes},
        {"actDLSimpleExport", &DataListController::SimpleExport},
        {"actDLSimpleImport", &DataListController::SimpleImport},
    };
    for (const auto& [name, command] : commands)
        connect(Action(name), &QAction::triggered, list, command);
}
