/*
 * Widget tests for the TfrmAddCode dialog: its caption and size, how SetKind swaps a one-line
 * editor for a multi-line one and resizes the dialog, how SetMode relabels the accept button, and
 * which keys and buttons close it. Children are found by object name, so renaming a widget breaks
 * these tests. The key tests queue their input on a zero-delay timer, because exec runs its own
 * event loop and does not return until the dialog closes.
 */
#include "QtPrinters.h"
#include "uAddCode.h"
#include "uInputEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Finds a descendant by object name; the result is null when no child matches.
template <typename T> T* Child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

} // namespace

TEST(AddCodeDialog, StartsInAddModeWithItsCaptionAndSize) {
    TfrmAddCode dialog;
    EXPECT_EQ(dialog.windowTitle(), "Add code");
    EXPECT_EQ(dialog.size(), QSize(313, 180));
    EXPECT_EQ(dialog.mode(), 0);
    auto* ok = Child<QPushButton>(&dialog, "btnOkAction");
    EXPECT_EQ(ok->text(), "Add");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(Child<QPushButton>(&dialog, "btnCancel")->text(), "Cancel");
    EXPECT_EQ(dialog.GetCode(), "");
}

TEST(AddCodeDialog, KindSetsEditorAndHeights) {
    struct Case {
        int kind;
        bool multiLine;
        int height, groupHeight, panelHeight;
    };
    TfrmAddCode shared; // switched back and forth, it keeps its text
    TfrmAddCode* dialog = &shared;
    dialog->SetCode(QStringLiteral("abc"));
    // Kind 1 gives a single-line control and kind 2 a QPlainTextEdit, and each kind sets its own
    // dialog, group and panel heights while the width stays 313. Going back to kind 1 restores the
    // first heights, and the code survives both swaps.
    for (const Case& c : {Case{1, false, 160, 90, 36}, Case{2, true, 208, 141, 97}, Case{1, false, 160, 90, 36}}) {
        dialog->SetKind(c.kind);
        EXPECT_EQ(dialog->height(), c.height) << c.kind;
        EXPECT_EQ(dialog->width(), 313);
        EXPECT_EQ(Child<QGroupBox>(dialog, "gpCode")->height(), c.groupHeight) << c.kind;
        EXPECT_EQ(Child<QWidget>(dialog, "edPanel")->height(), c.panelHeight) << c.kind;
        QWidget* control = dialog->codeEdit().control();
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(control) != nullptr, c.multiLine) << c.kind;
        EXPECT_EQ(dialog->GetCode(), "abc");
    }
}

TEST(AddCodeDialog, EditModeReadsSaveButKeepsTheCaption) {
    TfrmAddCode dialog;
    // Mode 1 only relabels the accept button to Save; the window title stays, and mode 0 sets Add
    // again.
    dialog.SetMode(1);
    // The charset text is shown in lblCharset exactly as given, in bold.
    dialog.SetCharset(QStringLiteral("\"0\"..\"9\""));
    dialog.SetCode(QStringLiteral("123"));
    EXPECT_EQ(Child<QPushButton>(&dialog, "btnOkAction")->text(), "Save");
    EXPECT_EQ(dialog.windowTitle(), "Add code");
    EXPECT_EQ(Child<QLabel>(&dialog, "lblCharset")->text(), "\"0\"..\"9\"");
    EXPECT_TRUE(Child<QLabel>(&dialog, "lblCharset")->font().bold());
    EXPECT_EQ(dialog.GetCode(), "123");
    dialog.SetMode(0);
    EXPECT_EQ(Child<QPushButton>(&dialog, "btnOkAction")->text(), "Add");
}

TEST(AddCodeDialog, EscapeDoesNotCloseButCancelAndAddDo) {
    struct Case {
        const char* button;
        int result;
    };
    // Each button gets a fresh dialog, since exec returns with the dialog closed.
    for (const Case& c : {Case{"btnCancel", QDialog::Rejected}, Case{"btnOkAction", QDialog::Accepted}}) {
        TfrmAddCode dialog;
        dialog.SetKind(1);
        bool openAfterEscape = false;
        QString typed;
        // This runs inside exec's event loop. Escape must leave the dialog visible, then the
        // button closes it with its result, and the typed text can still be read after closing.
        QTimer::singleShot(0, [&] {
            QTest::keyClicks(dialog.codeEdit().control(), "AB");
            QTest::keyClick(&dialog, Qt::Key_Escape);
            openAfterEscape = dialog.isVisible();
            QTest::mouseClick(Child<QPushButton>(&dialog, c.button), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.button;
        EXPECT_TRUE(openAfterEscape) << c.button;
        EXPECT_EQ(dialog.GetCode(), "AB");
    }
}

TEST(AddCodeDialog, EnterInTheCodeAccepts) {
    TfrmAddCode dialog;
    dialog.SetKind(1);
    // Return typed in the kind 1 editor must accept the dialog and keep the typed text.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(dialog.codeEdit().control(), "X1");
        QTest::keyClick(dialog.codeEdit().control(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetCode(), "X1");
}
