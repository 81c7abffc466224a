/*
 * Exercises AddSequenceDialog, in which prefix, number range and suffix fields generate codes into
 * a scratch list that can be edited in place, extended through the add-code dialog, pruned, and
 * finally taken by Add. A fixture owns one dialog together with a ScriptedPrompts, whose recorded
 * messages and kinds and whose queued answers the tests read and set. The range fields are filled
 * by pasting through the clipboard, because typing into them keeps only digits; pasting lets minus
 * signs and empty or out-of-order bounds reach the generator. The tests cover the refusals and the
 * over-1000 confirmation, the busy state shown while rows are inserted, and the keyboard: Tab
 * order, Enter for Add, and Escape ignored.
 */
#include "app/datalist/AddSequenceDialog.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

// The exact confirmation text; AsksFrom1002ValuesOn expects it once for each generate that needs
// confirming.
const QString kWarning =
    QStringLiteral("You have chosen more than 1000 values. This may take several minutes.\nAre you sure?");

class AddSequenceDialogTest : public ::testing::Test {
protected:
    // Children found by object name; each returns null when the name is absent.
    QLineEdit* lineEdit(const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* pushButton(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    QTreeView* list() { return dialog.findChild<QTreeView*>(QStringLiteral("scratchView")); }

    // The prefix and suffix are set directly, while from and to are pasted so that a minus sign,
    // which the typed-digit filter drops, can get through.
    void fill(const QString& prefix, const QString& from, const QString& to, const QString& suffix) {
        lineEdit("prefixEdit")->setText(prefix);
        paste(lineEdit("fromEdit"), from);
        paste(lineEdit("toEdit"), to);
        lineEdit("suffixEdit")->setText(suffix);
    }
    // Clears the field first so that the paste replaces the old text rather than joining it; this
    // also replaces the clipboard's contents.
    static void paste(QLineEdit* edit, const QString& text) {
        edit->clear();
        QApplication::clipboard()->setText(text);
        edit->paste();
    }
    void generate() { QTest::mouseClick(pushButton("generateButton"), Qt::LeftButton); }
    // Row numbers of the scratch view's selected rows, in the order the selection model gives
    // them.
    QList<int> selectedRows() {
        QList<int> rows;
        for (const QModelIndex& index : list()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }

    ScriptedPrompts prompts;
    AddSequenceDialog dialog;
};

} // namespace

// The dialog opens at 425 by 342 with Add as its default button and a one-column list headed
// "Code" that selects one row at a time.
TEST_F(AddSequenceDialogTest, IsLaidOutAsASizeableDialog) {
    EXPECT_EQ(dialog.windowTitle(), "Add Sequence");
    EXPECT_EQ(dialog.size(), QSize(425, 342));
    EXPECT_TRUE(pushButton("addButton")->isDefault());
    EXPECT_EQ(list()->model()->headerData(0, Qt::Horizontal).toString(), "Code");
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
}

// Typing "1a-2 .5+" keeps only 1, 2 and 5. Backspace and Delete still edit, and a pasted "-7" goes
// in whole, so the filter acts on keys alone. The prefix field has no filter at all.
TEST_F(AddSequenceDialogTest, FromAndToTakeOnlyTypedDigitsButAcceptPastedText) {
    for (const char* name : {"fromEdit", "toEdit"}) {
        QLineEdit* edit = lineEdit(name);
        QTest::keyClicks(edit, "1a-2 .5+");
        EXPECT_EQ(edit->text(), "125") << name;
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "12") << name;
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), "2") << name;
        paste(edit, QStringLiteral("-7"));
        EXPECT_EQ(edit->text(), "-7") << name;
    }
    QTest::keyClicks(lineEdit("prefixEdit"), "A-b");
    EXPECT_EQ(lineEdit("prefixEdit")->text(), "A-b");
}

// Runs once for Return and once for the keypad's Enter, each on a fresh dialog that is shown and
// active, so that Tab and Backtab move the real focus.
TEST_F(AddSequenceDialogTest, TabMovesBetweenFromAndToAndEnterPressesAdd) {
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        AddSequenceDialog fresh;
        auto* from = fresh.findChild<QLineEdit*>(QStringLiteral("fromEdit"));
        auto* to = fresh.findChild<QLineEdit*>(QStringLiteral("toEdit"));
        fresh.show();
        fresh.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        from->setFocus();
        // Sends the key to whichever widget holds focus, so that the test follows the focus chain
        // instead of choosing a target itself.
        const auto type = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        QTest::keyClicks(from, "1");
        type(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), to);
        QTest::keyClicks(to, "20");
        type(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), from);
        type(Qt::Key_Tab);
        // Enter in the to field presses Add. With the list still empty, Add first generates 1..20
        // and then accepts with 20 codes.
        type(enter);
        EXPECT_EQ(from->text(), "1");
        EXPECT_EQ(to->text(), "20");
        EXPECT_EQ(fresh.result(), QDialog::Accepted) << enter;
        EXPECT_EQ(fresh.codes().size(), 20) << enter;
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
    // Leading zeros are dropped ("007" gives 7), an empty from counts as 0, negative numbers keep
    // their sign after the prefix, and the top of the int range is reached without wrapping.
    const std::vector<Case> cases = {
        {"A-", "1", "3", "-Z", {"A-1-Z", "A-2-Z", "A-3-Z"}},
        {"", "9", "11", "", {"9", "10", "11"}},
        {"", "007", "009", "", {"7", "8", "9"}},
        {"", "", "2", "", {"0", "1", "2"}},
        {"N", "-2", "1", "", {"N-2", "N-1", "N0", "N1"}},
        {"", "2147483646", "2147483647", "", {"2147483646", "2147483647"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, because generating appends to what is already
        // there.
        QTest::mouseClick(pushButton("deleteAllButton"), Qt::LeftButton);
        fill(c.prefix, c.from, c.to, c.suffix);
        generate();
        EXPECT_EQ(dialog.codes(), c.codes) << c.from << ".." << c.to;
    }
    // None of these ranges raised any message.
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(AddSequenceDialogTest, RefusesRangesThatAreNotAscendingOrTooLarge) {
    struct Case {
        const char* from;
        const char* to;
        MessageKind kind;
    };
    // Equal bounds, a descending range and two empty fields each bring one plain message;
    // 0..1000000 and the whole int range each bring one warning. In every case nothing is added.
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
        fill("", c.from, c.to, "");
        generate(); // a confirmation would fail: no answer is scripted
        EXPECT_TRUE(dialog.codes().isEmpty()) << c.from << ".." << c.to;
        ASSERT_EQ(prompts.messages.size(), 1) << c.from << ".." << c.to;
        EXPECT_EQ(prompts.kinds[0], c.kind);
        // After a refusal, Generate is enabled again and the caption has lost its busy mark.
        EXPECT_TRUE(pushButton("generateButton")->isEnabled());
        EXPECT_EQ(dialog.windowTitle(), "Add Sequence");
    }
}

// 0..1000 gives 1001 values and asks nothing. 0..1001 gives 1002 values and asks on every
// generate: the first answer, Cancel, adds nothing, and the second, Ok, adds all 1002.
TEST_F(AddSequenceDialogTest, AsksFrom1002ValuesOn) {
    fill("", "0", "1000", "");
    generate();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(dialog.codes().size(), 1001);

    QTest::mouseClick(pushButton("deleteAllButton"), Qt::LeftButton);
    fill("", "0", "1001", "");
    prompts.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
    generate();
    EXPECT_TRUE(dialog.codes().isEmpty());
    generate();
    EXPECT_EQ(dialog.codes().size(), 1002);
    EXPECT_EQ(prompts.messages, QStringList({kWarning, kWarning}));
    EXPECT_EQ(prompts.kinds[0], MessageKind::Warning);
}

// Generate never clears the list, so a second run of 1..2 appends the same codes after the first.
TEST_F(AddSequenceDialogTest, GeneratingTwiceAppendsAgain) {
    fill("", "1", "2", "");
    generate();
    generate();
    EXPECT_EQ(dialog.codes(), QStringList({"1", "2", "1", "2"}));
}

// The rowsInserted listener samples the caption and the buttons' enabled state while rows go in. A
// single sample for three codes shows that the rows arrive in one insertion.
TEST_F(AddSequenceDialogTest, MarksItselfBusyWhileGenerating) {
    QStringList captions;
    QList<bool> enabled;
    QObject::connect(list()->model(), &QAbstractItemModel::rowsInserted, &dialog, [&] {
        captions.append(dialog.windowTitle());
        for (const char* name : {"generateButton", "deleteRowButton", "deleteAllButton", "addButton",
                                 "cancelButton", "addRowButton"})
            enabled.append(pushButton(name)->isEnabled());
    });
    fill("", "1", "3", "");
    generate();
    EXPECT_EQ(captions, QStringList({"Add Sequence [WAIT]"}));
    // During generation every button except Add row is disabled. Afterwards the caption loses
    // "[WAIT]" and Add is enabled again.
    EXPECT_EQ(enabled, QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(dialog.windowTitle(), "Add Sequence");
    EXPECT_TRUE(pushButton("addButton")->isEnabled());
}

// Add on an empty list generates from the fields before it closes. With from equal to to, the
// range is refused, yet exec still returns Accepted, with no codes.
TEST_F(AddSequenceDialogTest, AddOnAnEmptyListGeneratesFirstAndAlwaysAccepts) {
    struct Case {
        const char* to;
        QStringList codes;
    };
    for (const Case& c : {Case{"3", {"1", "2", "3"}}, Case{"1", {}}}) {
        AddSequenceDialog fresh;
        fresh.findChild<QLineEdit*>(QStringLiteral("fromEdit"))->setText(QStringLiteral("1"));
        fresh.findChild<QLineEdit*>(QStringLiteral("toEdit"))->setText(QLatin1String(c.to));
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(fresh.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
        });
        EXPECT_EQ(fresh.exec(), QDialog::Accepted) << c.to;
        EXPECT_EQ(fresh.codes(), c.codes) << c.to;
    }
}

// Escape leaves the dialog shown; only the Cancel button ends exec, and it returns Rejected.
TEST_F(AddSequenceDialogTest, EscapeDoesNotClose) {
    bool openAfterEscape = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        QTest::mouseClick(pushButton("cancelButton"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterEscape);
}

// The scratch list starts as 1, 2, 3. Add row opens the add-code dialog modally, and the queued
// lambda reads that dialog's charset label, types into its editor and closes it with the case's
// button.
TEST_F(AddSequenceDialogTest, AddRowAppendsANewCodeOrSelectsAnExistingOne) {
    dialog.setCharset(QStringLiteral("digits"));
    dialog.setKind(SymbologyKind::TwoDimensional);
    fill("", "1", "3", "");
    generate();
    struct Case {
        const char* code;
        const char* button;
        QStringList codes;
        QList<int> selected;
    };
    // Adding an existing "2" appends nothing and selects row 1; a new "9" is appended and selected
    // as row 3; Cancel, and Ok with an empty code, change neither the list nor the selection.
    const std::vector<Case> cases = {
        {"2", "okButton", {"1", "2", "3"}, {1}},
        {"9", "okButton", {"1", "2", "3", "9"}, {3}},
        {"7", "cancelButton", {"1", "2", "3", "9"}, {3}},
        {"", "okButton", {"1", "2", "3", "9"}, {3}},
    };
    for (const Case& c : cases) {
        QString charset;
        QTimer::singleShot(0, [&] {
            QWidget* addCode = QApplication::activeModalWidget();
            ASSERT_NE(addCode, nullptr);
            charset = addCode->findChild<QLabel*>(QStringLiteral("charsetLabel"))->text();
            addCode->findChild<QWidget*>(QStringLiteral("inputEditControl"))->setFocus();
            QTest::keyClicks(addCode->findChild<QWidget*>(QStringLiteral("inputEditControl")), c.code);
            QTest::mouseClick(addCode->findChild<QPushButton*>(QLatin1String(c.button)), Qt::LeftButton);
        });
        QTest::mouseClick(pushButton("addRowButton"), Qt::LeftButton);
        // The charset given to this dialog is passed on to the add-code dialog it opens.
        EXPECT_EQ(charset, "digits");
        EXPECT_EQ(dialog.codes(), c.codes) << c.code;
        EXPECT_EQ(selectedRows(), c.selected) << c.code;
    }
}

// Delete row with no selection removes nothing. With row 1 selected it removes "2", and Delete all
// then empties the list.
TEST_F(AddSequenceDialogTest, DeleteRowAndDeleteAll) {
    fill("", "1", "3", "");
    generate();
    QTest::mouseClick(pushButton("deleteRowButton"), Qt::LeftButton); // nothing selected
    EXPECT_EQ(dialog.codes().size(), 3);
    list()->selectionModel()->select(list()->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QTest::mouseClick(pushButton("deleteRowButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.codes(), QStringList({"1", "3"}));
    QTest::mouseClick(pushButton("deleteAllButton"), Qt::LeftButton);
    EXPECT_TRUE(dialog.codes().isEmpty());
}

// Scratch rows carry ItemIsEditable, and setData on a row changes the code that the dialog
// returns.
TEST_F(AddSequenceDialogTest, ScratchRowsAreEditableInPlace) {
    fill("", "1", "2", "");
    generate();
    QAbstractItemModel* model = list()->model();
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->setData(model->index(0, 0), QStringLiteral("X"), Qt::EditRole));
    EXPECT_EQ(dialog.codes(), QStringList({"X", "2"}));
}

} // namespace vantrel
