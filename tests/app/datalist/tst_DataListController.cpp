/*
 * Tests of the data list controller, run on a shared fixture that supplies the controller, the
 * table view and its model, the input editor, a generator whose settings can be changed, and a
 * recorder of scripted prompts. Each test builds rows through the controller or the fixture's
 * addRows. It then checks the model's codes, numbers, statuses and comments, the view's selection
 * and the input text. The fixture's generations counter shows whether a step generated again. A
 * dialog is answered by a callback registered with whenModal before the command that opens it.
 */
#include "tests/app/datalist/DataListFixture.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

namespace vantrel {

namespace {

using DataList = DataListFixture;

} // namespace

// An empty code adds no row. "abc" and "ABC" both become rows, so codes that differ only in case
// are not duplicates. The boolean argument matters only for codes already listed (see the next
// test). Each new row is selected, loaded and generated, so both rows carry "OK" though only the
// last stays selected. The Number column counts from one, so row 1 shows "2".
TEST_F(DataList, AddingSelectsAndGeneratesEachNewRow) {
    controller->addToDataList(QString(), true);
    EXPECT_EQ(model().rowCount(), 0);

    controller->addToDataList(QStringLiteral("abc"), false);
    controller->addToDataList(QStringLiteral("ABC"), false);
    EXPECT_EQ(codes(), QStringList({"abc", "ABC"}));
    EXPECT_EQ(selected(), QList<int>({1}));
    EXPECT_EQ(input(), "ABC");
    EXPECT_EQ(comment(0), "OK");
    EXPECT_EQ(comment(1), "OK");
    EXPECT_EQ(model().data(model().index(1, 0)).toString(), "2");
}

// Re-adding a listed code never adds a row. With selectExisting true, row 0 ends selected and its
// code loaded. With false, the selection ends empty and the input still holds XYZ.
TEST_F(DataList, DuplicateSelectsTheExistingRowOnlyWhenAsked) {
    struct Case {
        bool selectExisting;
        QList<int> selected;
    };
    // Each case empties the list first, so the rows of one case do not carry into the other.
    for (const Case& c : {Case{true, {0}}, Case{false, {}}}) {
        controller->deleteAllCodes();
        addRows({"ABC", "XYZ"});
        controller->addToDataList(QStringLiteral("ABC"), c.selectExisting);
        EXPECT_EQ(codes(), QStringList({"ABC", "XYZ"}));
        EXPECT_EQ(selected(), c.selected) << c.selectExisting;
        // Deselecting XYZ loaded it; selecting ABC loads ABC again.
        EXPECT_EQ(input(), c.selectExisting ? "ABC" : "XYZ");
    }
}

// With no row selected, addInputToList appends the input's text as a selected row. The generation
// count stays the same, so the row keeps status None and the comment "none".
TEST_F(DataList, ToListWithoutSelectionKeepsTheRowUngenerated) {
    inputEdit->setText(QStringLiteral("ABC"));
    // Snapshot of the fixture's generation count, compared after the command.
    const int before = generations;
    controller->addInputToList();
    EXPECT_EQ(codes(), QStringList({"ABC"}));
    EXPECT_EQ(generations, before); // the input already held ABC
    EXPECT_EQ(status(0), DataListStatus::None);
    EXPECT_EQ(comment(0), "none");
    EXPECT_EQ(selected(), QList<int>({0}));
}

// With XYZ selected, the input's ABC becomes row 1 and is selected. Selecting it loads and
// generates ABC, so row 1 gets Ok and "OK", unlike the row in the previous test.
TEST_F(DataList, ToListWithASelectedRowLoadsItThenTheNewCode) {
    controller->addToDataList(QStringLiteral("XYZ"), true);
    inputEdit->setText(QStringLiteral("ABC"));
    controller->addInputToList();
    EXPECT_EQ(codes(), QStringList({"XYZ", "ABC"}));
    EXPECT_EQ(selected(), QList<int>({1}));
    EXPECT_EQ(input(), "ABC");
    EXPECT_EQ(status(1), DataListStatus::Ok);
    EXPECT_EQ(comment(1), "OK");
}

// "123" generates under Symbology{1} and "ABC" fails, so the failing row gets Error and a comment
// that is neither empty nor "OK".
TEST_F(DataList, StatusFollowsEveryGenerationOfTheRowsCode) {
    generator.set(&BarcodeSettings::symbology, Symbology{1}); // Code 11: digits and "-" only
    addRows({"123", "ABC"});
    EXPECT_EQ(status(0), DataListStatus::Ok);
    EXPECT_EQ(status(1), DataListStatus::Error);
    EXPECT_FALSE(comment(1).isEmpty());
    EXPECT_NE(comment(1), "OK");

    generator.set(&BarcodeSettings::symbology,
                  Symbology{20}); // a symbology change regenerates the current input
    // regenerate runs the current input, the last added "ABC", again, so row 1 turns Ok. Row 0
    // keeps the Ok from its own earlier generation.
    regenerate();
    EXPECT_EQ(status(1), DataListStatus::Ok);
    EXPECT_EQ(comment(1), "OK");
    EXPECT_EQ(status(0), DataListStatus::Ok);
}

// setCode changes rows 0 and 2 to "ABC". Setting the input to ABC then fails the generation and
// stamps Error on both rows holding that code, with the same comment, while row 1 keeps the Ok of
// "2".
TEST_F(DataList, RowsSharingACodeAreStampedTogether) {
    generator.set(&BarcodeSettings::symbology, Symbology{1});
    addRows({"1", "2", "3"});
    model().setCode(2, QStringLiteral("ABC"));
    model().setCode(0, QStringLiteral("ABC"));
    inputEdit->setText(QStringLiteral("ABC"));
    EXPECT_EQ(status(0), DataListStatus::Error);
    EXPECT_EQ(status(2), DataListStatus::Error);
    EXPECT_EQ(comment(0), comment(2));
    EXPECT_EQ(status(1), DataListStatus::Ok);
}

// Each case gives its label, the listed codes, the rows selected before deleteCode, the codes left
// after it and the selection expected after it.
TEST_F(DataList, DeleteCodeRenumbersAndSelectsTheRowBefore) {
    struct Case {
        const char* label;
        QStringList codes;
        QList<int> select;
        QStringList left;
        QList<int> selected;
    };
    // Deleting row 2 of three selects row 1. Deleting row 0 of two leaves "2" unselected. With
    // nothing selected, nothing is deleted and row 0 becomes selected. Deleting row 0 of three
    // selects the new row 0, "2". Deleting rows 1 and 3 of four leaves "1", "3" with row 0
    // selected.
    const std::vector<Case> cases = {
        {"third of three", {"1", "2", "3"}, {2}, {"1", "2"}, {1}},
        {"first of two", {"1", "2"}, {0}, {"2"}, {}},
        {"nothing selected", {"1", "2", "3"}, {}, {"1", "2", "3"}, {0}},
        {"first of three", {"1", "2", "3"}, {0}, {"2", "3"}, {0}},
        {"two of four", {"1", "2", "3", "4"}, {1, 3}, {"1", "3"}, {0}},
    };
    for (const Case& c : cases) {
        controller->deleteAllCodes();
        addRows(c.codes);
        // Clears the selection addRows left behind, so only the case's rows are selected.
        view->clearSelection();
        for (int row : c.select)
            view->selectionModel()->select(model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        controller->deleteCode();
        EXPECT_EQ(codes(), c.left) << c.label;
        EXPECT_EQ(selected(), c.selected) << c.label;
        // The Number column is rewritten from 1, so the remaining "1", "3" show 1 and 2.
        for (int row = 0; row < model().rowCount(); ++row)
            EXPECT_EQ(model().data(model().index(row, 0)).toString(), QString::number(row + 1)) << c.label;
        // When a row stays selected, the input holds that row's code.
        if (!c.selected.isEmpty()) {
            EXPECT_EQ(input(), c.left[c.selected[0]]) << c.label;
        }
    }
}

// Re-adding "A" after deleteAllCodes gives a row again, so the lookup of listed codes was cleared
// along with the rows.
TEST_F(DataList, DeleteAllEmptiesListAndInput) {
    addRows({"A", "B"});
    controller->deleteAllCodes();
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(input(), "");
    controller->addToDataList(QStringLiteral("A"), false); // the index forgot the old rows
    EXPECT_EQ(codes(), QStringList({"A"}));
}

// Only a click on a Code cell opens the in-place editor, filled with that row's code.
TEST_F(DataList, InPlaceEditorOpensOnTheCodeCellOnly) {
    addRows({"A", "B"});
    QLineEdit* editor = inPlaceEditor();

    clickCell(0, DataListModel::Column::Comment);
    EXPECT_FALSE(editor->isVisible());
    clickCell(0, DataListModel::Column::Number);
    EXPECT_FALSE(editor->isVisible());

    clickCell(0, DataListModel::Column::Code);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "A");
    const QRect cell = view->visualRect(model().index(0, DataListModel::Column::Code));
    // The expected left, 50 + 50 + 2 = 102, and width, 250 - 2 = 248, use the column widths of the
    // layout test below, with the editor 2 pixels inside the cell. Its top matches the cell's top.
    EXPECT_EQ(editor->geometry().left(), 50 + 50 + 2);
    EXPECT_EQ(editor->geometry().top(), cell.top());
    EXPECT_EQ(editor->width(), 250 - 2);
}

// Return commits in place: "123" replaces "A", and row 0 drops to None until it is generated.
TEST_F(DataList, InPlaceEditCommitsOnEnterOrOnAClickOnAnotherRow) {
    generator.set(&BarcodeSettings::symbology, Symbology{1});
    addRows({"A", "2", "3"});
    QLineEdit* editor = inPlaceEditor();

    clickCell(0, DataListModel::Column::Code);
    editor->selectAll();
    QTest::keyClicks(editor, "123");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(codes(), QStringList({"123", "2", "3"}));
    EXPECT_EQ(status(0), DataListStatus::None); // the new code has not been generated yet
    EXPECT_EQ(comment(0), "none");

    // Clicking another row commits the pending "3" into row 1 and reopens the editor on row 2,
    // showing its "3".
    clickCell(1, DataListModel::Column::Code);
    editor->selectAll();
    QTest::keyClicks(editor, "3");
    clickCell(2, DataListModel::Column::Code);
    EXPECT_EQ(codes(), QStringList({"123", "3", "3"})); // duplicates are not checked
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "3");

    // Clearing the editor and pressing the keypad Enter commits an empty code, which in-place
    // editing accepts.
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(codes(), QStringList({"123", "3", ""}));
}

// A 40,000-character code, 39,999 sevens then an 8, opens whole, so a cut would show as a missing
// 8. It survives Return unchanged. A 150,000-character code does not open the editor, and its row
// is left as it was.
TEST_F(DataList, InPlaceEditorKeepsLongCodesWhole) {
    const QString longCode = QString(39'999, u'7') + QLatin1Char('8');
    const QString tooLong = QString(150'000, u'9');
    addRows({longCode, tooLong});
    QLineEdit* editor = inPlaceEditor();

    clickCell(0, DataListModel::Column::Code);
    ASSERT_TRUE(editor->isVisible());
    // The comparison sits inside EXPECT_TRUE so a failure does not print 40,000 characters.
    EXPECT_TRUE(editor->text() == longCode);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(model().code(0) == longCode);

    clickCell(1, DataListModel::Column::Code); // too long to lay out: not opened
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(model().code(1) == tooLong);
}

// The editor opened on row 1 holds an unsaved "x". deleteCode removes row 1 and hides the editor,
// and "x" reaches no row.
TEST_F(DataList, DeletingHidesTheInPlaceEditorWithoutWriting) {
    addRows({"A", "B"});
    QLineEdit* editor = inPlaceEditor();
    clickCell(1, DataListModel::Column::Code);
    QTest::keyClicks(editor, "x");
    controller->deleteCode();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(codes(), QStringList({"A"}));
}

// With no selected row, editCode shows exactly one Information prompt.
TEST_F(DataList, EditCodeNeedsASelectedRow) {
    addRows({"A"});
    view->clearSelection();
    controller->editCode();
    ASSERT_EQ(prompts.messages, QStringList({"Select row first!"}));
    EXPECT_EQ(prompts.kinds[0], MessageKind::Information);
}

// Rows 2 and then 1 are selected. The dialog shows "X" from row 1, so the lowest selected row is
// edited, not the one selected first.
TEST_F(DataList, EditCodeWritesTheFirstSelectedRow) {
    generator.set(&BarcodeSettings::symbology, Symbology{1});
    addRows({"1", "X", "3"});
    view->selectionModel()->select(model().index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(model().index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QString shownCode, button;
    // The callback runs while the dialog is open. It records the shown code and the OK button's
    // caption, then saves "1".
    whenModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl"));
        ASSERT_NE(edit, nullptr);
        shownCode = edit->text();
        button = dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->text();
        edit->setText(QStringLiteral("1"));
        click(dialog, "okButton");
    });
    controller->editCode();
    EXPECT_EQ(shownCode, "X");
    EXPECT_EQ(button, "Save");
    // "1" now duplicates row 0 and is written anyway. Row 1 drops to None because the new code was
    // not generated.
    EXPECT_EQ(codes(), QStringList({"1", "1", "3"}));
    EXPECT_EQ(status(1), DataListStatus::None);
}

// A row's status describes its current code: an edit drops the old result until the new code is generated.
TEST_F(DataList, AnEditedCodeLosesTheResultOfTheOldOne) {
    // Each entry edits row 0 to the given code: once through the in-place editor and once through
    // the Edit Code dialog.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> edits = {
        {"in place",
         [this](const QString& code) {
             clickCell(0, DataListModel::Column::Code);
             QLineEdit* editor = inPlaceEditor();
             editor->selectAll();
             QTest::keyClicks(editor, code);
             QTest::keyClick(editor, Qt::Key_Return);
         }},
        {"Edit Code",
         [this](const QString& code) {
             whenModal([code](QWidget* dialog) {
                 dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl"))->setText(code);
                 click(dialog, "okButton");
             });
             controller->editCode();
         }},
    };
    generator.set(&BarcodeSettings::symbology, Symbology{1}); // Code 11: digits and "-" only
    for (const auto& [label, edit] : edits) {
        controller->deleteAllCodes();
        addRows({"1"});
        // Row 0 starts Ok, so None after the edit shows the old result was dropped.
        ASSERT_EQ(status(0), DataListStatus::Ok) << label;
        edit(QStringLiteral("ABC"));
        EXPECT_EQ(codes(), QStringList({"ABC"})) << label;
        EXPECT_EQ(status(0), DataListStatus::None) << label;
        EXPECT_EQ(comment(0), "none") << label;

        // Clearing first makes selectRow(0) a change of selection, which is what loads the code.
        view->clearSelection();
        view->selectRow(0); // loads the new code, whose generation fails
        EXPECT_EQ(status(0), DataListStatus::Error) << label;
        EXPECT_NE(comment(0), "OK") << label;
    }
}

// Three dialogs run in turn. "C" is new and added, "A" selects listed row 0, and an empty entry
// adds nothing and keeps that selection.
TEST_F(DataList, AddCodeAddsOrSelectsTheExistingRow) {
    addRows({"A", "B"});
    for (const char* code : {"C", "A", ""}) {
        whenModal([code](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl")), code);
            click(dialog, "okButton");
        });
        controller->addCode();
    }
    EXPECT_EQ(codes(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(selected(), QList<int>({0}));

    // Typing "D" and then pressing Cancel adds nothing, so three rows remain.
    whenModal([](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl")), "D");
        click(dialog, "cancelButton");
    });
    controller->addCode();
    EXPECT_EQ(model().rowCount(), 3);
}

// Each case gives the window size, the row count and whether the vertical scroll bar should show.
// Three rows fit in 717x523; 200 rows scroll at both sizes.
TEST_F(DataList, CommentColumnTakesTheRestOfTheWidthAndNothingScrollsSideways) {
    struct Case {
        QSize window;
        int rows;
        bool scrollsDown;
    };
    for (const Case& c :
         {Case{{717, 523}, 3, false}, Case{{717, 523}, 200, true}, Case{{1000, 300}, 200, true}}) {
        controller->deleteAllCodes();
        window.resize(c.window);
        QStringList codes;
        for (int n = 1; n <= c.rows; ++n)
            codes.append(QString::number(n));
        addRows(codes);
        // processEvents lets the resize and the new rows take effect before sizes are read.
        QApplication::processEvents();
        const std::string label = std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()) +
                                  ", " + std::to_string(c.rows);
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.scrollsDown) << label;
        // The Comment column fills the viewport width left after 50 + 50 + 250; for example, a
        // 700-pixel viewport gives 350.
        EXPECT_EQ(view->columnWidth(DataListModel::section(DataListModel::Column::Comment)),
                  view->viewport()->width() - 50 - 50 - 250)
            << label;
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << label;

        // Ctrl+End moves to the last row. The Number column staying at x 0 shows the view did not
        // scroll sideways to get there.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(view->currentIndex().row(), c.rows - 1) << label;
        EXPECT_EQ(view->columnViewportPosition(DataListModel::section(DataListModel::Column::Number)), 0)
            << label;
    }
}

// The error is far longer than the cell, so the tooltip has to carry the whole text, not the
// visible part.
TEST_F(DataList, CommentShowsItsWholeTextAsTooltip) {
    const QString longError =
        QStringLiteral("Error 204: Invalid character in input data (ISO/IEC 8859-1 only), ") +
        QString(200, u'x');
    addRows({"A", "B"});
    // Stamps a failure with the long text on the row holding "B".
    model().stampStatus(QStringLiteral("B"), true, longError);
    const QRect cell = view->visualRect(model().index(1, DataListModel::Column::Comment));
    // A tooltip event at the cell's centre is sent to the viewport, where the view receives its
    // mouse and help events.
    QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), longError);
    const QModelIndex okComment = model().index(0, DataListModel::Column::Comment);
    EXPECT_EQ(model().data(okComment, Qt::ToolTipRole).toString(), "OK");
}

// The dialog fills prefix S, from 1 and to 3, and presses Generate twice before Add. S2 is already
// listed, so only S1 and S3 are added, each once.
TEST_F(DataList, AddSequenceMarksTheCaptionAndAddsNewCodesOnce) {
    addRows({"S2"});
    QString captionWhileOpen;
    whenModal([&](QWidget* dialog) {
        // The caption is read while the dialog is still open, to catch the wait mark.
        captionWhileOpen = window.windowTitle();
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("prefixEdit")), "S");
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("fromEdit")), "1");
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("toEdit")), "3");
        click(dialog, "generateButton");
        click(dialog, "generateButton");
        click(dialog, "addButton");
    });
    controller->addSequence();
    EXPECT_EQ(captionWhileOpen, "Vantrel [WAIT]");
    EXPECT_EQ(window.windowTitle(), "Vantrel");
    EXPECT_EQ(codes(), QStringList({"S2", "S1", "S3"}));
    EXPECT_EQ(selected(), QList<int>({2}));   // the last duplicate left nothing selected
    EXPECT_EQ(status(2), DataListStatus::Ok); // only the code selected at the end is loaded and generated
    // S1 was added but never loaded, so it stays None.
    EXPECT_EQ(status(1), DataListStatus::None);
}

// Cancel with a To value typed adds nothing and puts the plain caption back.
TEST_F(DataList, CancelledSequenceAddsNothingAndRestoresTheCaption) {
    whenModal([](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("toEdit")), "3");
        click(dialog, "cancelButton");
    });
    controller->addSequence();
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(window.windowTitle(), "Vantrel");
}

} // namespace vantrel
