// The main window's hookup of the data list: the controller owns the list's behaviour; the window hands
// it the list view, the input editor, its generation results and the data list commands.
#include "MainWindow.h"
#include "DataListController.h"
#include "InputEdit.h"

#include <QAction>
#include <QPushButton>

void TfrmBarcode::ConnectDataList() {
    dataListInput = std::make_unique<TInputEditCodeInput>(*inputEdit);
    dataList = std::make_unique<TDataListController>(
        lvDataList, *dataListInput,
        TDataListHost{[this] { return SelectedSymbologyKind(); }, [this] { return CharsetText(); }});
    UpdateDataListStatus = [this](bool isError, const QString& message) {
        dataList->UpdateDataListStatus(isError, message);
    };

    TDataListController* list = dataList.get();
    connect(btnToList, &QPushButton::clicked, list, &TDataListController::ToList);
    const std::pair<const char*, void (TDataListController::*)()> commands[] = {
        {"actDLAddCode", &TDataListController::AddCode},
        {"actDLEditCode", &TDataListController::EditCode},
        {"actDLDeleteCode", &TDataListController::DeleteCode},
        {"actDLAddSequence", &TDataListController::AddSequence},
        {"actDLDeleteAllCodes", &TDataListController::DeleteAllCodes},
        {"actDLSimpleExport", &TDataListController::SimpleExport},
        {"actDLSimpleImport", &TDataListController::SimpleImport},
    };
    for (const auto& [name, command] : commands)
        connect(Action(name), &QAction::triggered, list, command);
}
