/*
 * Checks AddSequenceDialog, which builds a list of codes, each made of a prefix, a number from a
 * From..To range, and a suffix. The codes are shown in a one-column list whose rows can also be
 * edited. The fixture keeps a ScriptedPrompts next to the dialog; tests read the messages and
 * kinds it records and set the answers it gives, so warnings and confirmations never wait for a
 * user. Generate fills the list, and Add generates first when the list is empty and then accepts.
 * Add row opens a nested modal code-entry dialog, which the test drives from inside that dialog's
 * exec().
 */
#include "QtPrinters.h"
#include "ScriptedPrompts.h"
#include "AddSequenceDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The confirmation text expected for a large range; the threshold test checks that the same text
// appears on each attempt.
const QString kWarning =
    QStringLiteral("You have chosen more than 1000 values. This may take several minutes.\nAre you sure?");

class AddSequenceDialogTest : public ::testing::Test {
protected:
    QLineEdit* Edit(const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    QTreeView* List() { return dialog.findChild<QTreeView*>(QStringLiteral("lvDataList")); }

    // From and To go through the paste path, which keeps minus signs and long numbers that typed
    // keys would drop. Prefix and suffix take any text.
    void Fill(const QString& prefix, const QString& from, const QString& to, const QString& suffix) {
        Edit("edPrefix")->setText(prefix);
        Paste(Edit("edCodeFrom"), from);
        Paste(Edit("edCodeTo"), to);
        Edit("edSuffix")->setText(suffix);
    }
    // Clearing first makes the paste replace the whole field rather than insert at the cursor; the
    // clipboard is overwritten as a side effect.
    static void Paste(QLineEdit* edit, const QString& text) {
        edit->clear();
        QApplication::clipboard()->setText(text);
        edit->paste();
    }
    void Generate() { QTest::mouseClick(Button("btnGenerate"), Qt::LeftButton); }
    // Returns the row numbers of the current selection, in the order the selection model gives
    // them.
    QList<int> SelectedRows() {
        QList<int> rows;
        for (const QModelIndex& index : List()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }

    ScriptedPrompts prompts;
    AddSequenceDialog dialog;
};

} // namespace

TEST_F(AddSequenceDialogTest, IsLaidOutAsASizeableDialog) {
    EXPECT_EQ(dialog.windowTitle(), "Add Sequence");
    EXPECT_EQ(dialog.size(), QSize(425, 342));
    EXPECT_TRUE(Button("btnAdd")->isDefault());
    EXPECT_EQ(List()->model()->headerData(0, Qt::Horizontal).toString(), "Code");
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(AddSequenceDialogTest, FromAndToTakeOnlyTypedDigitsButAcceptPastedText) {
    for (const char* name : {"edCodeFrom", "edCodeTo"}) {
        QLineEdit* edit = Edit(name);
        // Only digits survive typing: 1a-2 .5+ becomes 125. Backspace, Home and Delete still edit
        // as usual, which leaves 2.
        QTest::keyClicks(edit, "1a-2 .5+");
        EXPECT_EQ(edit->text(), "125") << name;
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "12") << name;
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), "2") << name;
        // Pasting bypasses that filter, so a negative value such as -7 can still be entered.
        Paste(edit, QStringLiteral("-7"));
        EXPECT_EQ(edit->text(), "-7") << name;
    }
    QTest::keyClicks(Edit("edPrefix"), "A-b");
    EXPECT_EQ(Edit("edPrefix")->text(), "A-b");
}

TEST_F(AddSequenceDialogTest, TabMovesBetweenFromAndToAndEnterPressesAdd) {
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        AddSequenceDialog fresh;
        auto* from = fresh.findChild<QLineEdit*>(QStringLiteral("edCodeFrom"));
        auto* to = fresh.findChild<QLineEdit*>(QStringLiteral("edCodeTo"));
        fresh.show();
        fresh.activateWindow();
        // Waits until the window is active, so the key events reach the focused field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        from->setFocus();
        const auto type = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        QTest::keyClicks(from, "1");
        type(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), to);
        QTest::keyClicks(to, "20");
        type(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), from);
        // Enter is pressed while To has focus. Add is the default button, and because the list is
        // still empty, it generates 1..20 before accepting, giving 20 codes.
        type(Qt::Key_Tab);
        type(enter);
        EXPECT_EQ(from->text(), "1");
        EXPECT_EQ(to->text(), "20");
        EXPECT_EQ(fresh.result(), QDialog::Accepted) << enter;
        EXPECT_EQ(fresh.Codes().size(), 20) << enter;
    }
}

TEST_F(AddSequenceDialogTest, GeneratesPrefixNumberSuffix) {
    struct Case {
        const char* prefix;
        const char* from;
        const char* to;
        const char* suffix;
        QStringList codes;
    };
    // Leading zeros are dropped (007 gives 7), and an empty From counts as 0. A negative number
    // follows the prefix directly (N-2). The range may end at the largest int without running past
    // it.
    const std::vector<Case> cases = {
        {"A-", "1", "3", "-Z", {"A-1-Z", "A-2-Z", "A-3-Z"}},
        {"", "9", "11", "", {"9", "10", "11"}},
        {"", "007", "009", "", {"7", "8", "9"}},
        {"", "", "2", "", {"0", "1", "2"}},
        {"N", "-2", "1", "", {"N-2", "N-1", "N0", "N1"}},
        {"", "2147483646", "2147483647", "", {"2147483646", "2147483647"}},
    };
    for (const Case& c : cases) {
        // Delete all clears the list between cases, because each Generate appends to what is
        // already listed.
        QTest::mouseClick(Button("btnDeleteAll"), Qt::LeftButton);
        Fill(c.prefix, c.from, c.to, c.suffix);
        Generate();
        EXPECT_EQ(dialog.Codes(), c.codes) << c.from << ".." << c.to;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(AddSequenceDialogTest, RefusesRangesThatAreNotAscendingOrTooLarge) {
    struct Case {
        const char* from;
        const char* to;
        MessageKind kind;
    };
    // 5..5 and 6..5 are both refused, so a range must hold at least two values. Both fields empty
    // is refused as well. The two widest ranges draw a warning instead of a plain message.
    const std::vector<Case> cases = {
        {"5", "5", MessageKind::Plain},
        {"6", "5", MessageKind::Plain},
        {"", "", MessageKind::Plain},
        {"0", "1000000", MessageKind::Warning},
        {"-2147483648", "2147483647", MessageKind::Warning},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        prompts.kinds.clear();
        Fill("", c.from, c.to, "");
        Generate(); // a confirmation would fail: no answer is scripted
        // After a refusal the list stays empty and exactly one message is shown; the checks below
        // also require Generate and the caption to be back to normal.
        EXPECT_TRUE(dialog.Codes().isEmpty()) << c.from << ".." << c.to;
        ASSERT_EQ(prompts.messages.size(), 1) << c.from << ".." << c.to;
        EXPECT_EQ(prompts.kinds[0], c.kind);
        EXPECT_TRUE(Button("btnGenerate")->isEnabled());
        EXPECT_EQ(dialog.windowTitle(), "Add Sequence");
    }
}

TEST_F(AddSequenceDialogTest, AsksFrom1002ValuesOn) {
    // 0..1000 gives 1001 values and runs without asking; 0..1001 gives 1002 values and asks first.
    Fill("", "0", "1000", "");
    Generate();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(dialog.Codes().size(), 1001);

    QTest::mouseClick(Button("btnDeleteAll"), Qt::LeftButton);
    Fill("", "0", "1001", "");
    // The first confirmation is cancelled, which leaves the list empty. The second is accepted,
    // and all 1002 codes are added. The same warning text appears both times.
    prompts.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
    Generate();
    EXPECT_TRUE(dialog.Codes().isEmpty());
    Generate();
    EXPECT_EQ(dialog.Codes().size(), 1002);
    EXPECT_EQ(prompts.messages, QStringList({kWarning, kWarning}));
    EXPECT_EQ(prompts.kinds[0], MessageKind::Warning);
}

TEST_F(AddSequenceDialogTest, GeneratingTwiceAppendsAgain) {
    Fill("", "1", "2", "");
    Generate();
    Generate();
    EXPECT_EQ(dialog.Codes(), QStringList({"1", "2", "1", "2"}));
}

TEST_F(AddSequenceDialogTest, MarksItselfBusyWhileGenerating) {
    QStringList captions;
    QList<bool> enabled;
    // rowsInserted fires while rows are being added, so the handler samples the caption and button
    // states in the middle of generating. A single caption entry means the three rows arrive in
    // one insertion.
    QObject::connect(List()->model(), &QAbstractItemModel::rowsInserted, &dialog, [&] {
        captions.append(dialog.windowTitle());
        for (const char* name : {"btnGenerate", "btnDeleteRow", "btnDeleteAll", "btnAdd", "btnCancel", "btnAddRow"})
            enabled.append(Button(name)->isEnabled());
    });
    Fill("", "1", "3", "");
    Generate();
    EXPECT_EQ(captions, QStringList({"Add Sequence [WAIT]"}));
    // Every listed button except Add row is disabled during generation; Add is enabled again
    // afterwards.
    EXPECT_EQ(enabled, QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(dialog.windowTitle(), "Add Sequence");
    EXPECT_TRUE(Button("btnAdd")->isEnabled());
}

TEST_F(AddSequenceDialogTest, AddOnAnEmptyListGeneratesFirstAndAlwaysAccepts) {
    struct Case {
        const char* to;
        QStringList codes;
    };
    // 1..1 is a refused range, yet Add still accepts, leaving an empty list.
    for (const Case& c : {Case{"3", {"1", "2", "3"}}, Case{"1", {}}}) {
        AddSequenceDialog fresh;
        fresh.findChild<QLineEdit*>(QStringLiteral("edCodeFrom"))->setText(QStringLiteral("1"));
        fresh.findChild<QLineEdit*>(QStringLiteral("edCodeTo"))->setText(QLatin1String(c.to));
        // The dialog is fresh, so its list starts empty when Add is clicked from inside exec()'s
        // loop.
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(fresh.findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
        });
        EXPECT_EQ(fresh.exec(), QDialog::Accepted) << c.to;
        EXPECT_EQ(fresh.Codes(), c.codes) << c.to;
    }
}

TEST_F(AddSequenceDialogTest, EscapeDoesNotClose) {
    bool openAfterEscape = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        QTest::mouseClick(Button("btnCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterEscape);
}

TEST_F(AddSequenceDialogTest, AddRowAppendsANewCodeOrSelectsAnExistingOne) {
    dialog.SetCharset(QStringLiteral("digits"));
    dialog.SetKind(2);
    Fill("", "1", "3", "");
    Generate();
    struct Case {
        const char* code;
        const char* button;
        QStringList codes;
        QList<int> selected;
    };
    // A code already listed is not added again, but its row is selected. A new code is appended
    // and selected. Cancel and an empty code change neither the list nor the selection.
    const std::vector<Case> cases = {
        {"2", "btnOkAction", {"1", "2", "3"}, {1}},
        {"9", "btnOkAction", {"1", "2", "3", "9"}, {3}},
        {"7", "btnCancel", {"1", "2", "3", "9"}, {3}},
        {"", "btnOkAction", {"1", "2", "3", "9"}, {3}},
    };
    for (const Case& c : cases) {
        QString charset;
        // Add row blocks in a nested modal dialog. This queued handler finds that dialog as the
        // active modal widget, reads its charset label, types into its editor and closes it with
        // the chosen button.
        QTimer::singleShot(0, [&] {
            QWidget* addCode = QApplication::activeModalWidget();
            ASSERT_NE(addCode, nullptr);
            charset = addCode->findChild<QLabel*>(QStringLiteral("lblCharset"))->text();
            addCode->findChild<QWidget*>(QStringLiteral("inputEditControl"))->setFocus();
            QTest::keyClicks(addCode->findChild<QWidget*>(QStringLiteral("inputEditControl")), c.code);
            QTest::mouseClick(addCode->findChild<QPushButton*>(QLatin1String(c.button)), Qt::LeftButton);
        });
        QTest::mouseClick(Button("btnAddRow"), Qt::LeftButton);
        // The charset given to SetCharset reaches the nested dialog's label.
        EXPECT_EQ(charset, "digits");
        EXPECT_EQ(dialog.Codes(), c.codes) << c.code;
        EXPECT_EQ(SelectedRows(), c.selected) << c.code;
    }
}

TEST_F(AddSequenceDialogTest, DeleteRowAndDeleteAll) {
    Fill("", "1", "3", "");
    Generate();
    QTest::mouseClick(Button("btnDeleteRow"), Qt::LeftButton); // nothing selected
    EXPECT_EQ(dialog.Codes().size(), 3);
    // Selecting row 1 and deleting it removes code 2, and the remaining codes keep their order.
    List()->selectionModel()->select(List()->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QTest::mouseClick(Button("btnDeleteRow"), Qt::LeftButton);
    EXPECT_EQ(dialog.Codes(), QStringList({"1", "3"}));
    QTest::mouseClick(Button("btnDeleteAll"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Codes().isEmpty());
}

TEST_F(AddSequenceDialogTest, ScratchRowsAreEditableInPlace) {
    Fill("", "1", "2", "");
    Generate();
    QAbstractItemModel* model = List()->model();
    // Generated rows carry the editable flag, and a setData on the model shows up in Codes at
    // once, so edits made in place are what Codes returns.
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->setData(model->index(0, 0), QStringLiteral("X"), Qt::EditRole));
    EXPECT_EQ(dialog.Codes(), QStringList({"X", "2"}));
}
