#include "DataListFixture.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

using DataList = DataListFixture;

} // namespace

TEST_F(DataList, AddingSelectsAndGeneratesEachNewRow) {
    controller->AddToDataList(QString(), true);
    EXPECT_EQ(model().rowCount(), 0);

    controller->AddToDataList(QStringLiteral("abc"), false);
    controller->AddToDataList(QStringLiteral("ABC"), false);
    EXPECT_EQ(Codes(), QStringList({"abc", "ABC"}));
    EXPECT_EQ(Selected(), QList<int>({1}));
    EXPECT_EQ(Input(), "ABC");
    EXPECT_EQ(Comment(0), "OK");
    EXPECT_EQ(Comment(1), "OK");
    EXPECT_EQ(model().data(model().index(1, 0)).toString(), "2");
}

TEST_F(DataList, DuplicateSelectsTheExistingRowOnlyWhenAsked) {
    struct Case {
        bool selectExisting;
        QList<int> selected;
    };
    for (const Case& c : {Case{true, {0}}, Case{false, {}}}) {
        controller->DeleteAllCodes();
        AddRows({"ABC", "XYZ"});
        controller->AddToDataList(QStringLiteral("ABC"), c.selectExisting);
        EXPECT_EQ(Codes(), QStringList({"ABC", "XYZ"}));
        EXPECT_EQ(Selected(), c.selected) << c.selectExisting;
        // Deselecting XYZ loaded it; selecting ABC loads ABC again.
        EXPECT_EQ(Input(), c.selectExisting ? "ABC" : "XYZ");
    }
}

TEST_F(DataList, ToListWithoutSelectionKeepsTheRowUngenerated) {
    inputEdit->SetText(QStringLiteral("ABC"));
    const int before = generations;
    controller->ToList();
    EXPECT_EQ(Codes(), QStringList({"ABC"}));
    EXPECT_EQ(generations, before); // the input already held ABC
    EXPECT_EQ(Status(0), dlsNone);
    EXPECT_EQ(Comment(0), "none");
    EXPECT_EQ(Selected(), QList<int>({0}));
}

TEST_F(DataList, ToListWithASelectedRowLoadsItThenTheNewCode) {
    controller->AddToDataList(QStringLiteral("XYZ"), true);
    inputEdit->SetText(QStringLiteral("ABC"));
    controller->ToList();
    EXPECT_EQ(Codes(), QStringList({"XYZ", "ABC"}));
    EXPECT_EQ(Selected(), QList<int>({1}));
    EXPECT_EQ(Input(), "ABC");
    EXPECT_EQ(Status(1), dlsOk);
    EXPECT_EQ(Comment(1), "OK");
}

TEST_F(DataList, StatusFollowsEveryGenerationOfTheRowsCode) {
    generator.settings.symbology = 1; // Code 11: digits and "-" only
    AddRows({"123", "ABC"});
    EXPECT_EQ(Status(0), dlsOk);
    EXPECT_EQ(Status(1), dlsError);
    EXPECT_FALSE(Comment(1).isEmpty());
    EXPECT_NE(Comment(1), "OK");

    generator.settings.symbology = 20; // a symbology change regenerates the current input
    Regenerate();
    EXPECT_EQ(Status(1), dlsOk);
    EXPECT_EQ(Comment(1), "OK");
    EXPECT_EQ(Status(0), dlsOk);
}

TEST_F(DataList, RowsSharingACodeAreStampedTogether) {
    generator.settings.symbology = 1;
    AddRows({"1", "2", "3"});
    model().SetCode(2, QStringLiteral("ABC"));
    model().SetCode(0, QStringLiteral("ABC"));
    inputEdit->SetText(QStringLiteral("ABC"));
    EXPECT_EQ(Status(0), dlsError);
    EXPECT_EQ(Status(2), dlsError);
    EXPECT_EQ(Comment(0), Comment(2));
    EXPECT_EQ(Status(1), dlsOk);
}

TEST_F(DataList, DeleteCodeRenumbersAndSelectsTheRowBefore) {
    struct Case {
        const char* label;
        QStringList codes;
        QList<int> select;
        QStringList left;
        QList<int> selected;
    };
    const std::vector<Case> cases = {
        {"third of three", {"1", "2", "3"}, {2}, {"1", "2"}, {1}},
        {"first of two", {"1", "2"}, {0}, {"2"}, {}},
        {"nothing selected", {"1", "2", "3"}, {}, {"1", "2", "3"}, {0}},
        {"first of three", {"1", "2", "3"}, {0}, {"2", "3"}, {0}},
        {"two of four", {"1", "2", "3", "4"}, {1, 3}, {"1", "3"}, {0}},
    };
    for (const Case& c : cases) {
        controller->DeleteAllCodes();
        AddRows(c.codes);
        view->clearSelection();
        for (int row : c.select)
            view->selectionModel()->select(model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        controller->DeleteCode();
        EXPECT_EQ(Codes(), c.left) << c.label;
        EXPECT_EQ(Selected(), c.selected) << c.label;
        for (int row = 0; row < model().rowCount(); ++row)
            EXPECT_EQ(model().data(model().index(row, 0)).toString(), QString::number(row + 1)) << c.label;
        if (!c.selected.isEmpty()) {
            EXPECT_EQ(Input(), c.left[c.selected[0]]) << c.label;
        }
    }
}

TEST_F(DataList, DeleteAllEmptiesListAndInput) {
    AddRows({"A", "B"});
    controller->DeleteAllCodes();
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(Input(), "");
    controller->AddToDataList(QStringLiteral("A"), false); // the index forgot the old rows
    EXPECT_EQ(Codes(), QStringList({"A"}));
}

TEST_F(DataList, InPlaceEditorOpensOnTheCodeCellOnly) {
    AddRows({"A", "B"});
    QLineEdit* editor = controller->inPlaceEditor().editor();

    ClickCell(0, DataListModel::CommentColumn);
    EXPECT_FALSE(editor->isVisible());
    ClickCell(0, DataListModel::NumberColumn);
    EXPECT_FALSE(editor->isVisible());

    ClickCell(0, DataListModel::CodeColumn);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "A");
    const QRect cell = view->visualRect(model().index(0, DataListModel::CodeColumn));
    EXPECT_EQ(editor->geometry().left(), 50 + 50 + 2);
    EXPECT_EQ(editor->geometry().top(), cell.top());
    EXPECT_EQ(editor->width(), 250 - 2);
}

TEST_F(DataList, InPlaceEditCommitsOnEnterOrOnAClickOnAnotherRow) {
    generator.settings.symbology = 1;
    AddRows({"A", "2", "3"});
    QLineEdit* editor = controller->inPlaceEditor().editor();

    ClickCell(0, DataListModel::CodeColumn);
    editor->selectAll();
    QTest::keyClicks(editor, "123");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Codes(), QStringList({"123", "2", "3"}));
    EXPECT_EQ(Status(0), dlsNone); // the new code has not been generated yet
    EXPECT_EQ(Comment(0), "none");

    ClickCell(1, DataListModel::CodeColumn);
    editor->selectAll();
    QTest::keyClicks(editor, "3");
    ClickCell(2, DataListModel::CodeColumn);
    EXPECT_EQ(Codes(), QStringList({"123", "3", "3"})); // duplicates are not checked
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "3");

    editor->clear();
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(Codes(), QStringList({"123", "3", ""}));
}

TEST_F(DataList, InPlaceEditorKeepsLongCodesWhole) {
    const QString longCode = QString(39'999, u'7') + QLatin1Char('8');
    const QString tooLong = QString(150'000, u'9');
    AddRows({longCode, tooLong});
    QLineEdit* editor = controller->inPlaceEditor().editor();

    ClickCell(0, DataListModel::CodeColumn);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->text() == longCode);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(model().Code(0) == longCode);

    ClickCell(1, DataListModel::CodeColumn); // too long to lay out: not opened
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(model().Code(1) == tooLong);
}

TEST_F(DataList, DeletingHidesTheInPlaceEditorWithoutWriting) {
    AddRows({"A", "B"});
    QLineEdit* editor = controller->inPlaceEditor().editor();
    ClickCell(1, DataListModel::CodeColumn);
    QTest::keyClicks(editor, "x");
    controller->DeleteCode();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Codes(), QStringList({"A"}));
}

TEST_F(DataList, EditCodeNeedsASelectedRow) {
    AddRows({"A"});
    view->clearSelection();
    controller->EditCode();
    ASSERT_EQ(prompts.messages, QStringList({"Select row first!"}));
    EXPECT_EQ(prompts.kinds[0], MessageKind::Information);
}

TEST_F(DataList, EditCodeWritesTheFirstSelectedRow) {
    generator.settings.symbology = 1;
    AddRows({"1", "X", "3"});
    view->selectionModel()->select(model().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(model().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QString shownCode, button;
    WhenModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl"));
        ASSERT_NE(edit, nullptr);
        shownCode = edit->text();
        button = dialog->findChild<QPushButton*>(QStringLiteral("btnOkAction"))->text();
        edit->setText(QStringLiteral("1"));
        Click(dialog, "btnOkAction");
    });
    controller->EditCode();
    EXPECT_EQ(shownCode, "X");
    EXPECT_EQ(button, "Save");
    EXPECT_EQ(Codes(), QStringList({"1", "1", "3"}));
    EXPECT_EQ(Status(1), dlsNone);
}

// A row's status describes its current code: an edit drops the old result until the new code is generated.
TEST_F(DataList, AnEditedCodeLosesTheResultOfTheOldOne) {
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> edits = {
        {"in place",
         [this](const QString& code) {
             ClickCell(0, DataListModel::CodeColumn);
             QLineEdit* editor = controller->inPlaceEditor().editor();
             editor->selectAll();
             QTest::keyClicks(editor, code);
             QTest::keyClick(editor, Qt::Key_Return);
         }},
        {"Edit Code",
         [this](const QString& code) {
             WhenModal([code](QWidget* dialog) {
                 dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl"))->setText(code);
                 Click(dialog, "btnOkAction");
             });
             controller->EditCode();
         }},
    };
    generator.settings.symbology = 1; // Code 11: digits and "-" only
    for (const auto& [label, edit] : edits) {
        controller->DeleteAllCodes();
        AddRows({"1"});
        ASSERT_EQ(Status(0), dlsOk) << label;
        edit(QStringLiteral("ABC"));
        EXPECT_EQ(Codes(), QStringList({"ABC"})) << label;
        EXPECT_EQ(Status(0), dlsNone) << label;
        EXPECT_EQ(Comment(0), "none") << label;

        view->clearSelection();
        view->selectRow(0); // loads the new code, whose generation fails
        EXPECT_EQ(Status(0), dlsError) << label;
        EXPECT_NE(Comment(0), "OK") << label;
    }
}

TEST_F(DataList, AddCodeAddsOrSelectsTheExistingRow) {
    AddRows({"A", "B"});
    for (const char* code : {"C", "A", ""}) {
        WhenModal([code](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl")), code);
            Click(dialog, "btnOkAction");
        });
        controller->AddCode();
    }
    EXPECT_EQ(Codes(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Selected(), QList<int>({0}));

    WhenModal([](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("inputEditControl")), "D");
        Click(dialog, "btnCancel");
    });
    controller->AddCode();
    EXPECT_EQ(model().rowCount(), 3);
}

TEST_F(DataList, CommentColumnTakesTheRestOfTheWidthAndNothingScrollsSideways) {
    struct Case {
        QSize window;
        int rows;
        bool scrollsDown;
    };
    for (const Case& c :
         {Case{{717, 523}, 3, false}, Case{{717, 523}, 200, true}, Case{{1000, 300}, 200, true}}) {
        controller->DeleteAllCodes();
        window.resize(c.window);
        QStringList codes;
        for (int n = 1; n <= c.rows; ++n)
            codes.append(QString::number(n));
        AddRows(codes);
        QApplication::processEvents();
        const std::string label = std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()) +
                                  ", " + std::to_string(c.rows);
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.scrollsDown) << label;
        EXPECT_EQ(view->columnWidth(DataListModel::CommentColumn), view->viewport()->width() - 50 - 50 - 250)
            << label;
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << label;

        view->setFocus();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(view->currentIndex().row(), c.rows - 1) << label;
        EXPECT_EQ(view->columnViewportPosition(DataListModel::NumberColumn), 0) << label;
    }
}

TEST_F(DataList, CommentShowsItsWholeTextAsTooltip) {
    const QString longError =
        QStringLiteral("Error 204: Invalid character in input data (ISO/IEC 8859-1 only), ") +
        QString(200, u'x');
    AddRows({"A", "B"});
    model().StampStatus(QStringLiteral("B"), true, longError);
    const QRect cell = view->visualRect(model().index(1, DataListModel::CommentColumn));
    QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), longError);
    const QModelIndex okComment = model().index(0, DataListModel::CommentColumn);
    EXPECT_EQ(model().data(okComment, Qt::ToolTipRole).toString(), "OK");
}

TEST_F(DataList, AddSequenceMarksTheCaptionAndAddsNewCodesOnce) {
    AddRows({"S2"});
    QString captionWhileOpen;
    WhenModal([&](QWidget* dialog) {
        captionWhileOpen = window.windowTitle();
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edPrefix")), "S");
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edCodeFrom")), "1");
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edCodeTo")), "3");
        Click(dialog, "btnGenerate");
        Click(dialog, "btnGenerate");
        Click(dialog, "btnAdd");
    });
    controller->AddSequence();
    EXPECT_EQ(captionWhileOpen, "Vantrel [WAIT]");
    EXPECT_EQ(window.windowTitle(), "Vantrel");
    EXPECT_EQ(Codes(), QStringList({"S2", "S1", "S3"}));
    EXPECT_EQ(Selected(), QList<int>({2})); // the last duplicate left nothing selected
    EXPECT_EQ(Status(2), dlsOk);            // only the code selected at the end is loaded and generated
    EXPECT_EQ(Status(1), dlsNone);
}

TEST_F(DataList, CancelledSequenceAddsNothingAndRestoresTheCaption) {
    WhenModal([](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edCodeTo")), "3");
        Click(dialog, "btnCancel");
    });
    controller->AddSequence();
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(window.windowTitle(), "Vantrel");
}
