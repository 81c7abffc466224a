#include "datalist/DataListModel.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SymbologyPrinter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>

namespace vantrel {

namespace {

void fill(DataListModel& model, const QStringList& codes) {
    for (const QString& code : codes)
        model.appendCode(code);
}

QString cell(const DataListModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

// The index must answer exactly what a scan of every row would.
void expectIndexMatchesScan(const DataListModel& model, const QStringList& probes) {
    for (const QString& code : probes) {
        QList<int> scanned;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.code(row) == code)
                scanned.append(row);
        }
        ASSERT_EQ(model.rowsWithCode(code), scanned) << code.toStdString();
        ASSERT_EQ(model.findCode(code), scanned.isEmpty() ? -1 : scanned.constFirst()) << code.toStdString();
    }
}

} // namespace

TEST(DataListModel, NewRowShowsNumberEmptyIconCellCodeAndNone) {
    DataListModel model;
    model.appendCode(QStringLiteral("A"));
    model.appendCode(QStringLiteral("B\nC"));

    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 4);
    const QStringList headers = {"#", "", "Code", "Comment"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
    EXPECT_EQ(cell(model, 1, 0), "2");
    EXPECT_EQ(cell(model, 1, 1), "");
    EXPECT_EQ(cell(model, 1, 2), "B\nC");
    EXPECT_EQ(cell(model, 1, 3), "none");
    EXPECT_EQ(model.info(1).status, DataListStatus::None);
    EXPECT_EQ(model.data(model.index(1, 1), DataListModel::StatusRole).toInt(), int(DataListStatus::None));
}

TEST(DataListModel, FindCodeComparesWholeCodesExactly) {
    DataListModel model;
    fill(model, {"abc", "ABC", "ab", " abc", "abc"});
    const std::vector<std::pair<QString, int>> cases = {
        {"abc", 0}, {"ABC", 1}, {"ab", 2}, {" abc", 3}, {"abc ", -1}, {"Abc", -1}, {"", -1},
    };
    for (const auto& [code, row] : cases)
        EXPECT_EQ(model.findCode(code), row) << code.toStdString();
}

TEST(DataListModel, StampStatusMarksEveryRowHoldingTheCodeAndNoOther) {
    DataListModel model;
    fill(model, {"A", "B", "A"});
    QSignalSpy changed(&model, &DataListModel::dataChanged);

    model.stampStatus(QStringLiteral("A"), true, QStringLiteral("Invalid character"));
    EXPECT_EQ(changed.count(), 2);
    for (int row : {0, 2}) {
        EXPECT_EQ(model.info(row).status, DataListStatus::Error);
        EXPECT_EQ(cell(model, row, 3), "Invalid character");
    }
    EXPECT_EQ(model.info(1).status, DataListStatus::None);
    EXPECT_EQ(cell(model, 1, 3), "none");

    model.stampStatus(QStringLiteral("A"), false, QString());
    EXPECT_EQ(model.info(2).status, DataListStatus::Ok);
    EXPECT_EQ(cell(model, 2, 3), "OK");

    model.stampStatus(QStringLiteral("missing"), false, QString());
    EXPECT_EQ(model.info(1).status, DataListStatus::None);
}

// A code generated with libzint's warning is OK with the warning in place of "OK", from the window and from
// the background generation alike.
TEST(DataListModel, WarningOfAGeneratedCodeStandsInPlaceOfOk) {
    const QString warning = QStringLiteral("Warning 222: Encoded data includes ECI 7");
    DataListModel model;
    fill(model, {"A", "B"});
    model.stampStatus(QStringLiteral("A"), false, warning);
    EXPECT_EQ(model.info(0).status, DataListStatus::Ok);
    EXPECT_EQ(cell(model, 0, 3), warning);

    GeneratedCode generated{QStringLiteral("B"), true, QString(), std::nullopt, std::nullopt};
    generated.warning = warning;
    model.stampGenerated({generated});
    EXPECT_EQ(model.info(1).status, DataListStatus::Ok);
    EXPECT_EQ(cell(model, 1, 3), warning);

    model.stampStatus(QStringLiteral("A"), false, QString());
    EXPECT_EQ(cell(model, 0, 3), "OK");
}

TEST(DataListModel, AppendNewCodesAddsEachNewCodeOnceInOneInsertion) {
    struct Case {
        const char* label;
        QStringList added;
        QStringList codes;
    };
    const std::vector<Case> cases = {
        {"new, empty and repeated", {"A", "", "B", "A", "C", "X"}, {"X", "A", "B", "C"}},
        {"nothing new", {"X", "", "X"}, {"X"}},
        {"none", {}, {"X"}},
    };
    for (const Case& c : cases) {
        DataListModel model;
        fill(model, {"X"});
        model.stampStatus(QStringLiteral("X"), false, QString());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        EXPECT_EQ(model.appendNewCodes(c.added), c.codes.size() - 1) << c.label;
        EXPECT_EQ(model.codes(), c.codes) << c.label;
        ASSERT_EQ(inserted.count(), c.codes.size() > 1 ? 1 : 0) << c.label;
        if (c.codes.size() > 1) {
            EXPECT_EQ(inserted[0][1].toInt(), 1) << c.label;
            EXPECT_EQ(inserted[0][2].toInt(), c.codes.size() - 1) << c.label;
        }
        EXPECT_EQ(model.info(0).status, DataListStatus::Ok) << c.label;
        for (int row = 1; row < model.rowCount(); ++row) {
            EXPECT_EQ(cell(model, row, 0), QString::number(row + 1)) << c.label;
            EXPECT_EQ(model.info(row).status, DataListStatus::None) << c.label;
        }
        expectIndexMatchesScan(model, {"X", "A", "B", "C", ""});
    }
}

TEST(DataListModel, SetCodeResetsTheStatusOfAChangedCodeAndMayDuplicate) {
    DataListModel model;
    fill(model, {"A", "B"});
    model.stampStatus(QStringLiteral("A"), false, QString());
    model.stampStatus(QStringLiteral("B"), true, QStringLiteral("bad"));

    model.setCode(0, QStringLiteral("A")); // unchanged: its result still holds
    EXPECT_EQ(model.info(0).status, DataListStatus::Ok);
    EXPECT_EQ(cell(model, 0, 3), "OK");

    model.setCode(1, QStringLiteral("A"));
    EXPECT_EQ(cell(model, 1, 2), "A");
    EXPECT_EQ(model.info(1).status, DataListStatus::None);
    EXPECT_EQ(cell(model, 1, 3), "none");
    EXPECT_EQ(model.data(model.index(1, 1), DataListModel::StatusRole).toInt(), int(DataListStatus::None));
    EXPECT_EQ(model.rowsWithCode(QStringLiteral("A")), QList<int>({0, 1}));
    EXPECT_EQ(model.findCode(QStringLiteral("B")), -1);

    model.setCode(5, QStringLiteral("X")); // no such row
    EXPECT_EQ(model.codes(), QStringList({"A", "A"}));
}

TEST(DataListModel, RemoveRowsRenumbersAndKeepsOrder) {
    struct Case {
        QList<int> removed;
        QStringList left;
    };
    const std::vector<Case> cases = {
        {{2}, {"A", "B", "D", "E"}},          {{0, 4}, {"B", "C", "D"}},
        {{3, 1, 1}, {"A", "C", "E"}},         {{0, 1, 2, 3, 4}, {}},
        {{7, -1}, {"A", "B", "C", "D", "E"}},
    };
    for (const Case& c : cases) {
        DataListModel model;
        fill(model, {"A", "B", "C", "D", "E"});
        model.removeRowsAt(c.removed);
        EXPECT_EQ(model.codes(), c.left);
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(cell(model, row, 0), QString::number(row + 1));
        expectIndexMatchesScan(model, {"A", "B", "C", "D", "E"});
    }
}

TEST(DataListModel, ClearEmptiesListAndIndex) {
    DataListModel model;
    fill(model, {"A", "B"});
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.findCode(QStringLiteral("A")), -1);
    EXPECT_EQ(model.appendCode(QStringLiteral("A")), 0);
    EXPECT_EQ(model.findCode(QStringLiteral("A")), 0);
}

TEST(DataListModel, IndexStaysConsistentThroughMixedChanges) {
    const QStringList alphabet = {"a", "b", "c", "d", "e", "A", "", " "};
    std::mt19937 random(20240611);
    auto pick = [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
    DataListModel model;
    for (int step = 0; step < 2000; ++step) {
        const int operation = pick(11);
        if (operation < 4 || model.rowCount() == 0) {
            model.appendCode(alphabet[pick(int(alphabet.size()))]);
        } else if (operation == 10) {
            QStringList codes;
            for (int count = pick(4); count > 0; --count)
                codes.append(alphabet[pick(int(alphabet.size()))]);
            model.appendNewCodes(codes);
        } else if (operation < 7) {
            model.setCode(pick(model.rowCount()), alphabet[pick(int(alphabet.size()))]);
        } else if (operation < 9) {
            QList<int> rows;
            for (int count = pick(4) + 1; count > 0; --count)
                rows.append(pick(model.rowCount()));
            model.removeRowsAt(rows);
        } else {
            model.stampStatus(alphabet[pick(int(alphabet.size()))], pick(2) == 0, QStringLiteral("e"));
        }
        expectIndexMatchesScan(model, alphabet);
        if (HasFatalFailure())
            FAIL() << "after step " << step;
    }
}

TEST(DataListModelVerdict, FollowsTheLastSuccessfulGenerationAndResetsOnEdit) {
    DataListModel model;
    fill(model, {"A", "B", "A"});
    const auto verdictOf = [&model](int row) {
        return model.data(model.index(row, DataListModel::Column::Status), DataListModel::VerdictRole)
            .toInt();
    };
    const auto tipOf = [&model](int row) {
        return model.data(model.index(row, DataListModel::Column::Status), Qt::ToolTipRole).toString();
    };

    model.stampVerdict(QStringLiteral("A"), Verdict::Verified); // never generated: nothing to verify
    EXPECT_EQ(verdictOf(0), -1);
    model.stampStatus(QStringLiteral("A"), false, QString());
    model.stampVerdict(QStringLiteral("A"), Verdict::Verified);
    for (const int row : {0, 2}) {
        EXPECT_EQ(verdictOf(row), int(Verdict::Verified)) << row;
        EXPECT_EQ(tipOf(row), QStringLiteral("Verified")) << row;
    }
    EXPECT_EQ(verdictOf(1), -1);
    EXPECT_EQ(tipOf(1), QString());

    model.stampStatus(QStringLiteral("A"), false, QString()); // a new generation waits for its own decode
    EXPECT_EQ(verdictOf(0), -1);
    model.stampVerdict(QStringLiteral("A"), Verdict::DoesNotReadBack);
    EXPECT_EQ(tipOf(0), QStringLiteral("Does not read back"));
    // Data changed by the symbology's rules and warnings keep their own words apart from "Verified".
    model.stampVerdict(QStringLiteral("A"), Verdict::ReadsBackAs);
    EXPECT_EQ(tipOf(0), QStringLiteral("Reads back as the symbology's rules change the data"));
    model.stampVerdict(QStringLiteral("A"), Verdict::VerifiedWithWarnings);
    EXPECT_EQ(tipOf(0), QStringLiteral("Verified with warnings"));
    model.stampVerdict(QStringLiteral("A"), Verdict::DoesNotReadBack);

    model.setCode(0, QStringLiteral("C")); // an edited code has not been generated, let alone verified
    EXPECT_EQ(verdictOf(0), -1);
    EXPECT_EQ(verdictOf(2), int(Verdict::DoesNotReadBack));

    model.stampStatus(QStringLiteral("B"), true, QStringLiteral("rejected"));
    model.stampVerdict(QStringLiteral("B"), Verdict::NotVerifiable);
    EXPECT_EQ(verdictOf(1), -1);

    QSignalSpy changed(&model, &DataListModel::dataChanged);
    model.clearVerdicts();
    EXPECT_EQ(verdictOf(2), -1);
    EXPECT_EQ(changed.size(), 1);
}

TEST(DataListModel, RowsKeepTheirNamesFromACsvColumnUntilCleared) {
    DataListModel model;
    model.appendCode(QStringLiteral("FIRST"));
    // Names go with their codes: a code that is empty or listed already is skipped with its name.
    const QList<QStringList> records = {{"A", "a"}, {"", "empty"},  {"FIRST", "first"},
                                        {"B", "b"}, {"A", "again"}, {"C", "c"}};
    EXPECT_EQ(model.appendNewRows({"A", "", "FIRST", "B", "A", "C"}, {{"code", "label"}, 0, records}), 3);
    model.setNameColumn(QStringLiteral("label"));
    EXPECT_EQ(model.codes(), QStringList({"FIRST", "A", "B", "C"}));
    const QStringList names = {"", "a", "b", "c"};
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.name(row), names[row]) << row;
        EXPECT_EQ(cell(model, row, DataListModel::section(DataListModel::Column::Code)), model.code(row))
            << row;
    }
    // Fewer records than codes leave the rest without a name.
    EXPECT_EQ(model.appendNewRows({"D", "E"}, {{"code", "label"}, 0, {{"D", "d"}}}), 2);
    EXPECT_EQ(model.name(4), QStringLiteral("d"));
    EXPECT_EQ(model.name(5), QString());
    // A row keeps its name when its code is edited, and loses it with the row.
    model.setCode(1, QStringLiteral("A2"));
    EXPECT_EQ(model.name(1), QStringLiteral("a"));
    model.removeRowsAt({1});
    EXPECT_EQ(model.name(1), QStringLiteral("b"));
    EXPECT_EQ(model.nameColumn(), QStringLiteral("label"));
    model.clear();
    EXPECT_EQ(model.nameColumn(), QString());
}

// Every column of a CSV file stays with its row and shows after the four columns, under the file's
// header; the code column always holds the row's code, also after an edit.
TEST(DataListModel, RowsKeepEveryCsvColumnUnderTheHeader) {
    DataListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
    const CsvRecords csv{
        {"Product", "EAN", "Price"},
        1,
        {{"Milk, 1 l", "4006381333931", "1.99"}, {QStringLiteral("Br\u00f6t\nchen"), "123", ""}}};
    ASSERT_EQ(model.appendNewRows({"4006381333931", "123"}, csv), 2);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(model.columnCount(), DataListModel::ColumnCount + 3);
    EXPECT_EQ(model.keptColumns(), csv.header);
    EXPECT_EQ(model.codeColumn(), 1);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(model.headerData(DataListModel::ColumnCount + column, Qt::Horizontal).toString(),
                  csv.header[column]);
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(cell(model, row, DataListModel::ColumnCount + column), csv.records[row][column]);
    }
    model.setCode(0, QStringLiteral("5901234123457"));
    EXPECT_EQ(model.record(0), QStringList({"Milk, 1 l", "5901234123457", "1.99"}));
    EXPECT_EQ(cell(model, 0, DataListModel::ColumnCount + 1), QStringLiteral("5901234123457"));
    model.clear();
    EXPECT_EQ(model.columnCount(), DataListModel::ColumnCount);
    EXPECT_TRUE(model.keptColumns().isEmpty());
}

// A second CSV file adds the columns the list lacks after its own and fills the shared ones by name; its
// code column goes to the list's code column whatever it is called. Rows from a text list, or from a file
// without a column, are empty in it; nothing anyone had is lost.
TEST(DataListModel, LaterFilesMergeTheirColumnsByName) {
    struct Case {
        const char* label;
        CsvRecords later;
        QStringList code;
        QStringList columns;
        QStringList laterRecord; // of the later file's row, under `columns`
        QStringList firstRecord; // of the first file's row after the merge
    };
    const std::vector<Case> cases = {
        {"same header",
         {{"EAN", "Name"}, 0, {{"2", "two"}}},
         {"2"},
         {"EAN", "Name"},
         {"2", "two"},
         {"1", "one"}},
        {"reordered",
         {{"Name", "EAN"}, 1, {{"two", "2"}}},
         {"2"},
         {"EAN", "Name"},
         {"2", "two"},
         {"1", "one"}},
        {"new column and another code column name",
         {{"SKU", "Lot", "EAN"}, 0, {{"2", "L7", "9"}}},
         {"2"},
         {"EAN", "Name", "Lot", "EAN"},
         {"2", "", "L7", "9"},
         {"1", "one", "", ""}},
    };
    for (const Case& c : cases) {
        DataListModel model;
        model.appendNewRows({"1"}, {{"EAN", "Name"}, 0, {{"1", "one"}}});
        model.setNameColumn(QStringLiteral("Name"));
        model.appendNewCodes({"TEXT"});
        ASSERT_EQ(model.appendNewRows(c.code, c.later), 1) << c.label;
        EXPECT_EQ(model.keptColumns(), c.columns) << c.label;
        EXPECT_EQ(model.record(0), c.firstRecord) << c.label;
        EXPECT_EQ(model.record(2), c.laterRecord) << c.label;
        QStringList text(c.columns.size());
        text[0] = QStringLiteral("TEXT");
        EXPECT_EQ(model.record(1), text) << c.label;
        EXPECT_EQ(model.nameColumn(), QStringLiteral("Name")) << c.label;
    }
}

// Roles designate kept columns: the name column and a composite symbol's 2-D part, each on its own; a
// column the list does not keep plays none.
TEST(DataListModel, RolesDesignateKeptColumns) {
    DataListModel model;
    model.appendNewRows({"A"}, {{"code", "label", "part"}, 0, {{"A", "apple", "(21)1"}}});
    struct Case {
        DataListColumnRole role;
        QString column;
        QString expected;
    };
    const std::vector<Case> cases = {
        {DataListColumnRole::Name, "label", "apple"},
        {DataListColumnRole::CompositePart, "part", "(21)1"},
        {DataListColumnRole::CompositePart, "code", "A"},
        {DataListColumnRole::Name, "missing", ""},
        {DataListColumnRole::Name, "", ""},
    };
    for (const Case& c : cases) {
        model.setColumnForRole(c.role, c.column);
        EXPECT_EQ(model.roleValue(0, c.role), c.expected) << c.column.toStdString();
        EXPECT_EQ(model.columnForRole(c.role), c.expected.isEmpty() ? QString() : c.column);
    }
    model.setColumnForRole(DataListColumnRole::Name, QStringLiteral("label"));
    model.setColumnForRole(DataListColumnRole::CompositePart, QStringLiteral("part"));
    EXPECT_EQ(model.name(0), QStringLiteral("apple"));
    EXPECT_EQ(model.roleValue(0, DataListColumnRole::CompositePart), QStringLiteral("(21)1"));
}

// Rows of one linear code with different 2-D parts, as a GS1 composite list has them (one GTIN, a lot and
// expiry a row), are rows of their own when a CSV file's composite part column is named: each stays, is
// generated with its own part and gets its own status. A row repeating both code and part, or a file
// without the column, still adds nothing new.
TEST(DataListModel, RowsOfOneCodeWithTheirOwnTwoDimensionalPartsStayApart) {
    const QStringList header = {"gtin", "lot"};
    const QList<QStringList> first = {{"01", "[10]A"}, {"01", "[10]B"}, {"01", "[10]A"}, {"02", "[10]A"}};
    const QList<QStringList> second = {{"01", "[10]B"}, {"01", ""}, {"02", "[10]A"}};
    const auto codesOf = [](const QList<QStringList>& records) {
        QStringList codes;
        for (const QStringList& record : records)
            codes.append(record.at(0));
        return codes;
    };
    struct Case {
        const char* name;
        int compositeColumn;
        int firstAdded;
        int secondAdded;
    };
    const Case cases[] = {{"with the part column", 1, 3, 1}, {"without it", -1, 2, 0}};
    for (const Case& c : cases) {
        DataListModel model;
        EXPECT_EQ(model.appendNewRows(codesOf(first), {header, 0, first, c.compositeColumn}), c.firstAdded)
            << c.name;
        EXPECT_EQ(model.appendNewRows(codesOf(second), {header, 0, second, c.compositeColumn}), c.secondAdded)
            << c.name;
    }

    DataListModel model;
    model.appendNewRows(codesOf(first), {header, 0, first, 1});
    model.appendNewRows(codesOf(second), {header, 0, second, 1});
    model.setColumnForRole(DataListColumnRole::CompositePart, QStringLiteral("lot"));
    ASSERT_EQ(model.rowCount(), 4); // 01 [10]A, 01 [10]B, 02 [10]A, 01 (no part)
    EXPECT_EQ(model.distinctRows(false, false, true), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(model.distinctRows(false), QList<int>({0, 2}));

    // Each result marks the rows of its code and part only; one without a part, every row of its code.
    model.stampGenerated(
        {{"01", true, {}, std::nullopt, QStringLiteral("[10]B")},
         {"01", false, QStringLiteral("Error 779: No composite data"), std::nullopt, QString()}});
    EXPECT_EQ(model.info(0).status, DataListStatus::None);
    EXPECT_EQ(model.info(1).status, DataListStatus::Ok);
    EXPECT_EQ(model.info(3).status, DataListStatus::Error);
    EXPECT_EQ(model.distinctRows(true, false, true), QList<int>({0, 2}));
    model.stampStatus(QStringLiteral("01"), false, {}, QStringLiteral("[10]A"));
    EXPECT_EQ(model.info(0).status, DataListStatus::Ok);
    EXPECT_EQ(model.info(3).status, DataListStatus::Error);
    model.stampStatus(QStringLiteral("01"), true, QStringLiteral("no"));
    for (const int row : {0, 1, 3})
        EXPECT_EQ(model.info(row).status, DataListStatus::Error) << row;
    EXPECT_EQ(model.info(2).status, DataListStatus::None);
}

} // namespace vantrel
