/*
 * Checks the presentation of the data list. setupDataListView configures a QTableView over a
 * DataListModel, and the tests read back the view's column widths, selection and edit rules, the
 * extra columns of a CSV list, and the pixels of the status icon it draws. The free helpers
 * visibleCellText, verdictMarkColor and statusIcon are tested on their own, with no view. Views
 * that must be drawn or clicked are shown, and the tests wait for them to be exposed before
 * reading any pixel or sending any click.
 */
#include "app/datalist/DataListView.h"
#include "datalist/DataListModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel {

TEST(DataListView, ShowsFourColumnsAndSelectsWholeRows) {
    DataListModel model;
    QTableView view;
    setupDataListView(&view, &model);
    // The four fixed columns in order; the loop streams the column index so that a failure names
    // it.
    const int widths[] = {50, 50, 250, 350};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(view.columnWidth(column), widths[column]) << column;
    EXPECT_TRUE(view.showGrid());
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    // Inactive and active highlight colours match, so a selection keeps its colour when the view
    // loses focus.
    EXPECT_EQ(view.palette().color(QPalette::Inactive, QPalette::Highlight),
              view.palette().color(QPalette::Active, QPalette::Highlight));
}

// A list from a CSV file shows every column of the file after the four, under the file's header, in a
// shown view; the columns go again when the list is cleared.
TEST(DataListView, ShowsTheKeptCsvColumnsUnderTheirHeaders) {
    DataListModel model;
    QTableView view;
    setupDataListView(&view, &model);
    // Shown and sized so that the header gives its sections real sizes and the product cell has a
    // rect that a click can reach.
    view.resize(1400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QStringList header = {"EAN", "Product", QStringLiteral("Pr\u00e9is")};
    // One code with one CSV row. The three header names become columns 4 to 6 after the four fixed
    // ones, so the count is 7.
    model.appendNewRows({"4006381333931"}, {header, 0, {{"4006381333931", "Oat Milk, 1 l", "1.99"}}});
    QHeaderView* columns = view.horizontalHeader();
    ASSERT_EQ(columns->count(), 7);
    const QStringList expected = {"#", "", "Code", "Comment", "EAN", "Product", QStringLiteral("Pr\u00e9is")};
    for (int section = 0; section < columns->count(); ++section) {
        EXPECT_EQ(columns->model()->headerData(section, Qt::Horizontal).toString(), expected[section])
            << section;
        EXPECT_FALSE(columns->isSectionHidden(section)) << section;
        EXPECT_GT(columns->sectionSize(section), 0) << section;
    }
    // Column 5 is the second CSV column, Product.
    const QModelIndex product = model.index(0, 5);
    EXPECT_TRUE(view.visualRect(product).isValid());
    EXPECT_EQ(view.model()->data(product).toString(), QStringLiteral("Oat Milk, 1 l"));
    // Clicking a kept column's cell selects its whole row, as for the others.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(product).center());
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {}));
    model.clear();
    // Clearing drops the CSV columns and leaves only the four fixed ones.
    EXPECT_EQ(columns->count(), 4);
}

// Non-background pixels of column 1 in `row`, as a bounding rectangle in viewport coordinates.
static QRect drawnInIconColumn(QTableView& view, const QImage& image, int row) {
    // Any colour other than Base counts as drawn.
    const QColor background = view.palette().color(QPalette::Base);
    const int left = view.columnViewportPosition(1);
    const int top = view.rowViewportPosition(row);
    QRect drawn;
    // The last pixel row and column of the cell are left out, since that is where the lines of the
    // shown grid fall.
    for (int y = top; y < top + view.rowHeight(row) - 1; ++y) {
        for (int x = left; x < left + view.columnWidth(1) - 1; ++x) {
            if (image.pixelColor(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

TEST(DataListView, DrawsTheStatusIconCentredInItsColumn) {
    DataListModel model;
    // Three rows. None keeps no status; bad is stamped below with true and a message, and good
    // with false and an empty text.
    for (const char* code : {"none", "bad", "good"})
        model.appendCode(QLatin1String(code));
    model.stampStatus(QStringLiteral("bad"), true, QStringLiteral("error"));
    model.stampStatus(QStringLiteral("good"), false, QString());
    QTableView view;
    setupDataListView(&view, &model);
    view.resize(800, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The viewport is grabbed once after exposure, and every row is read from that one image.
    const QImage image = view.viewport()->grab().toImage();

    EXPECT_TRUE(drawnInIconColumn(view, image, 0).isNull());
    for (int row : {1, 2}) {
        const QRect drawn = drawnInIconColumn(view, image, row);
        const int top = view.rowViewportPosition(row);
        ASSERT_FALSE(drawn.isNull()) << row;
        // Column 1 starts at x 50, after column 0's 50 pixels, and is 50 wide. A 16-pixel icon
        // centred in it starts at 50 + (50 - 16) / 2 = 67, and the drawn pixels must lie in that
        // box from the row's top.
        EXPECT_TRUE(QRect(67, top, 16, 16).contains(drawn))
            << row << ": " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    }
}

TEST(DataListView, DrawsOnlyTheTextThatCanShowInACell) {
    // A line of 3 MiB of one letter, to show that only a small prefix of it reaches the cell.
    const QString longLine(3 * 1024 * 1024, u'A');
    struct Case {
        const char* label;
        QString text;
        QSize size;
        QString visible;
    };
    // In a 20-pixel cell only the first two lines are kept, each with its line break. An over-long
    // first line is cut as a single long line is, and an empty text stays empty.
    const std::vector<Case> cases = {
        {"short", QStringLiteral("ABC"), {100, 15}, QStringLiteral("ABC")},
        {"long line", longLine, {100, 15}, longLine.left(202)},
        {"lines below the cell", QStringLiteral("a\nb\nc\nd"), {100, 20}, QStringLiteral("a\nb\n")},
        {"long first line",
         longLine + QStringLiteral("\nB\nC"),
         {100, 20},
         longLine.left(202) + QStringLiteral("\nB\n")},
        {"empty", QString(), {100, 15}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(visibleCellText(c.text, c.size, 15), c.visible) << c.label;
}

TEST(DataListView, VerdictMarkIsGreenWhenReadBackRedWhenNotAndAbsentOtherwise) {
    // -1 gets an invalid QColor, meaning no mark, the same as NotVerifiable.
    const std::pair<int, QColor> cases[] = {{-1, QColor()},
                                            {int(Verdict::NotVerifiable), QColor()},
                                            {int(Verdict::Verified), QColor(0x1e, 0x8e, 0x3e)},
                                            {int(Verdict::ReadsBackAs), QColor(0x1a, 0x73, 0xe8)},
                                            {int(Verdict::VerifiedWithWarnings), QColor(0xf2, 0x99, 0x00)},
                                            {int(Verdict::DoesNotReadBack), QColor(0xd9, 0x30, 0x25)}};
    for (const auto& [verdict, color] : cases)
        EXPECT_EQ(verdictMarkColor(verdict), color) << verdict;
}

TEST(DataListView, IconsAreSixteenPixelsForErrorAndOkOnly) {
    // None has no icon at all; only Error and Ok have one.
    EXPECT_TRUE(statusIcon(DataListStatus::None).isNull());
    for (const DataListStatus status : {DataListStatus::Error, DataListStatus::Ok}) {
        EXPECT_EQ(statusIcon(status).size(), QSize(16, 16));
        EXPECT_TRUE(statusIcon(status).hasAlphaChannel());
    }
    EXPECT_NE(statusIcon(DataListStatus::Error), statusIcon(DataListStatus::Ok));
}

} // namespace vantrel
