/*
 * Tests how the main window offers printing and labels: where the Print, Print Preview and
 * Labels... actions sit, the refusal while the last generation failed, and what the preview and
 * label designer dialogs show. Each dialog is modal, so a zero-delay timer is queued before the
 * action is triggered. It runs inside the dialog's event loop, reads one value and closes the
 * dialog so that trigger() returns. ScriptedPrompts collects any message boxes, and each test
 * checks that list.
 */
#include "app/datalist/DataListController.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace vantrel {

namespace {

// Looks up the top-level menu by its visible text, mnemonic ampersand included, and returns null
// if no menu matches, so a renamed menu fails the ASSERT that follows.
QMenu* fileMenu(MainWindow& form) {
    for (QAction* action : form.menuBar()->actions())
        if (action->text() == QStringLiteral("&File"))
            return action->menu();
    return nullptr;
}

} // namespace

TEST_F(MainWindowTest, PrintAndPreviewAreOfferedInTheFileMenuAndTheToolBar) {
    QMenu* file = fileMenu(m_form);
    ASSERT_NE(file, nullptr);
    for (const char* name : {"printAction", "printPreviewAction"}) {
        QAction* action = actionNamed(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(file->actions().contains(action)) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
    }
    EXPECT_EQ(actionNamed("printAction")->shortcut(), QKeySequence(QKeySequence::Print));
    // Ties the standard Print sequence to Ctrl+P, the key the refusal test below presses.
    EXPECT_EQ(QKeySequence(QKeySequence::Print), QKeySequence(QStringLiteral("Ctrl+P")));
    auto* button = find<QToolButton>("printToolButton");
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->defaultAction(), actionNamed("printAction"));
}

// While the last generation failed, Ctrl+P and the preview say so instead of opening a dialog.
TEST_F(MainWindowTest, PrintingRefusesWhileTheLastGenerationFailed) {
    ScriptedPrompts prompts;
    // Precondition: the fixture's fresh window already holds a failed generation, so nothing is
    // typed before printing.
    ASSERT_TRUE(m_internals.hasError());
    // Window-scoped shortcuts fire only in the active window; without this, Ctrl+P would reach no
    // action.
    QApplication::setActiveWindow(&m_form);
    QTest::keyClick(&m_form, Qt::Key_P, Qt::ControlModifier);
    actionNamed("printPreviewAction")->trigger();
    // Two attempts give two identical error prompts, one from the shortcut and one from the
    // preview. A dialog opening instead would block here.
    EXPECT_EQ(prompts.messages, QStringList(2, QStringLiteral("No image!")));
    EXPECT_EQ(prompts.kinds, std::vector<MessageKind>(2, MessageKind::Error));
}

// The preview draws the barcode through the printing code without a warning; a timer closes it.
TEST_F(MainWindowTest, PreviewShowsTheBarcodeWithoutAWarning) {
    ScriptedPrompts prompts;
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    ASSERT_FALSE(m_internals.hasError());
    int pages = -1;
    // If the modal is not the preview dialog, pages stays -1 and the check below fails rather than
    // hanging.
    QTimer::singleShot(0, &m_form, [&pages] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == QStringLiteral("printPreviewDialog"))
            pages = modal->findChild<QPrintPreviewWidget*>()->pageCount();
        if (modal != nullptr)
            modal->close();
    });
    actionNamed("printPreviewAction")->trigger();
    // One symbol fits on a single preview page.
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// Labels... sits in the Data List menu; over an empty list it opens the designer too, which shows the
// label's template text.
TEST_F(MainWindowTest, LabelsOpensTheDesignerOverAnEmptyDataList) {
    ScriptedPrompts prompts;
    QAction* labels = actionNamed("labelSheetAction");
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->text(), QStringLiteral("&Labels..."));
    const QList<QAction*> menus = m_form.menuBar()->actions();
    // Finds the Data List menu by its text, as fileMenu does for File.
    const auto dataList = std::find_if(menus.begin(), menus.end(), [](QAction* menu) {
        return menu->text() == QStringLiteral("&Data List");
    });
    ASSERT_NE(dataList, menus.end());
    EXPECT_TRUE((*dataList)->menu()->actions().contains(labels));
    QString rowText;
    QTimer::singleShot(0, &m_form, [&rowText] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == QStringLiteral("labelDesigner"))
            rowText = modal->findChild<QSpinBox*>(QStringLiteral("rowSpin"))->text();
        if (modal != nullptr)
            modal->close();
    });
    labels->trigger();
    EXPECT_EQ(rowText, QStringLiteral("Template text"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// Over a list, Labels... opens the label designer filled with the list's selected row; a timer closes it.
TEST_F(MainWindowTest, LabelsOpensTheDesignerOnTheSelectedRow) {
    ScriptedPrompts prompts;
    m_internals.dataList().model().appendNewCodes(
        {QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")});
    m_internals.dataList().addToDataList(QStringLiteral("B2"), true);
    int previewRow = -1;
    QTimer::singleShot(0, &m_form, [&previewRow] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == QStringLiteral("labelDesigner"))
            previewRow = modal->findChild<QSpinBox*>(QStringLiteral("rowSpin"))->value();
        if (modal != nullptr)
            modal->close();
    });
    actionNamed("labelSheetAction")->trigger();
    // B2 is the second appended row, model index 1, so the row spin box counts from one and shows
    // 2.
    EXPECT_EQ(previewRow, 2);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace vantrel
