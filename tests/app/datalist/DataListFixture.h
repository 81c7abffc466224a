#pragma once

#include "app/InputEdit.h"
#include "app/datalist/DataListController.h"
#include "barcode/BarcodeGenerator.h"
#include "datalist/DataListModel.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vantrel {

// Runs `step` on the modal dialog that the code under test is about to open.
inline void whenModal(std::function<void(QWidget*)> step) {
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        step(dialog);
    });
}

inline void click(QWidget* dialog, const char* button) {
    auto* found = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

// A window laid out like the main window's input tabs: the input editor on "Data", the list on
// "Data List". Every change of the input regenerates with a BarcodeGenerator and reports to the
// controller, as the main window's regeneration does.
class DataListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window.setWindowTitle(QStringLiteral("Vantrel"));
        auto* layout = new QVBoxLayout(&window);
        tabs = new QTabWidget(&window);
        layout->addWidget(tabs);
        auto* dataPage = new QWidget;
        inputPanel = new QWidget(dataPage);
        (new QVBoxLayout(dataPage))->addWidget(inputPanel);
        tabs->addTab(dataPage, QStringLiteral("Data"));
        auto* listPage = new QWidget;
        view = new QTableView(listPage);
        (new QVBoxLayout(listPage))->addWidget(view);
        tabs->addTab(listPage, QStringLiteral("Data List"));
        tabs->setCurrentIndex(1);

        inputEdit = std::make_unique<InputEdit>(inputPanel);
        QObject::connect(inputEdit.get(), &InputEdit::changed, [this] { regenerate(); });
        codeInput = std::make_unique<InputEditCodeInput>(*inputEdit);
        generator.set(&BarcodeSettings::symbology, Symbology{20}); // Code 128
        controller = std::make_unique<DataListController>(
            view, *codeInput,
            DataListHost{[this] { return kind; }, [this] { return QStringLiteral("ASCII 0..127"); }});
        window.resize(717, 523);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void regenerate() {
        ++generations;
        BarcodeBitmap bitmap;
        QString errorText;
        generator.generateBarcode(bitmap, inputEdit->text(), generator.settings(), errorText);
        controller->updateDataListStatus(!errorText.isEmpty(), errorText);
    }

    DataListModel& model() { return controller->model(); }
    // The line edit that edits a code cell in place, found as a user's tools find it: by its name.
    QLineEdit* inPlaceEditor() const {
        return view->viewport()->findChild<QLineEdit*>(QStringLiteral("inPlaceCodeEdit"));
    }
    QStringList codes() { return model().codes(); }
    QList<int> selected() { return controller->selectedRows(); }
    QString comment(int row) { return model().info(row).message; }
    DataListStatus status(int row) { return model().info(row).status; }
    QString input() { return inputEdit->text(); }

    void addRows(const QStringList& codes) {
        for (const QString& code : codes)
            controller->addToDataList(code, false);
    }
    void clickCell(int row, DataListModel::Column column) {
        const QRect cell = view->visualRect(model().index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    ScriptedPrompts prompts;
    QWidget window;
    QTabWidget* tabs = nullptr;
    QWidget* inputPanel = nullptr;
    QTableView* view = nullptr;
    std::unique_ptr<InputEdit> inputEdit;
    std::unique_ptr<InputEditCodeInput> codeInput;
    BarcodeGenerator generator;
    std::unique_ptr<DataListController> controller;
    SymbologyKind kind = SymbologyKind::Linear;
    int generations = 0;
};

} // namespace vantrel
