#include "export/LabelSheet.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantrel {

namespace {

constexpr double kWithin = 0.2; // mm

const LabelSheet& Preset(int index) {
    return kLabelSheetPresets[std::size_t(index)].sheet;
}

void ExpectRect(const QRectF& actual, double x, double y, double width, double height) {
    EXPECT_NEAR(actual.x(), x, kWithin);
    EXPECT_NEAR(actual.y(), y, kWithin);
    EXPECT_NEAR(actual.width(), width, kWithin);
    EXPECT_NEAR(actual.height(), height, kWithin);
}

} // namespace

// The first and last label of each preset against the sheet makers' published corners, and the grid
// centred on its page as the real sheets are.
TEST(LabelSheetPresets, PlaceTheFirstAndLastLabelWhereThePublishedSheetHasThem) {
    const struct {
        int preset;
        double firstX, firstY, lastX, lastY, width, height;
    } cases[] = {
        {0, 0.0, 0.5, 140.0, 259.5, 70.0, 37.0},      {1, 4.76, 12.7, 144.46, 241.3, 66.7, 25.4},
        {2, 4.65, 15.15, 106.25, 243.75, 99.1, 38.1}, {3, 8.0, 21.5, 153.5, 250.1, 48.5, 25.4},
        {4, 0.0, 0.0, 0.0, 0.0, 62.0, 29.0},
    };
    for (const auto& c : cases) {
        const LabelSheet& sheet = Preset(c.preset);
        SCOPED_TRACE(kLabelSheetPresets[std::size_t(c.preset)].name);
        EXPECT_EQ(labelSheetProblem(sheet), QString());
        ExpectRect(labelRect(sheet, 0), c.firstX, c.firstY, c.width, c.height);
        const QRectF last = labelRect(sheet, sheet.labelsPerPage() - 1);
        ExpectRect(last, c.lastX, c.lastY, c.width, c.height);
        EXPECT_NEAR(sheet.pageWidth - last.right(), sheet.leftMargin, kWithin) << "centred across";
        EXPECT_NEAR(sheet.pageHeight - last.bottom(), sheet.topMargin, kWithin) << "centred down";
    }
    EXPECT_EQ(Preset(0).labelsPerPage(), 24);
    EXPECT_EQ(Preset(1).labelsPerPage(), 30);
    EXPECT_EQ(Preset(2).labelsPerPage(), 14);
    EXPECT_EQ(Preset(3).labelsPerPage(), 40);
    EXPECT_EQ(Preset(4).labelsPerPage(), 1);
}

// Labels fill a row left to right, then the next row; a run may start on a partly used sheet and goes
// on at the first slot of the next page.
TEST(LabelPlacement, FillsRowsFromTheFirstSlotAndContinuesOnTheNextPage) {
    const LabelSheet& sheet = Preset(0); // 3 x 8
    const struct {
        int firstSlot;
        int labelIndex;
        int page;
        double x, y;
    } cases[] = {
        {0, 0, 0, 0.0, 0.5},  {0, 1, 0, 70.0, 0.5},   {0, 3, 0, 0.0, 37.5},     {0, 23, 0, 140.0, 259.5},
        {0, 24, 1, 0.0, 0.5}, {5, 0, 0, 140.0, 37.5}, {5, 19, 1, 0.0, 0.5},     {23, 0, 0, 140.0, 259.5},
        {23, 1, 1, 0.0, 0.5}, {24, 0, 0, 0.0, 0.5},   {-1, 0, 0, 140.0, 259.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstSlot) + " + " + std::to_string(c.labelIndex));
        const LabelPlacement placement = placeLabel(sheet, c.firstSlot, c.labelIndex);
        EXPECT_EQ(placement.page, c.page);
        ExpectRect(placement.rect, c.x, c.y, 70.0, 37.0);
    }
    EXPECT_EQ(pageCount(sheet, 0, 0), 0);
    EXPECT_EQ(pageCount(sheet, 0, 24), 1);
    EXPECT_EQ(pageCount(sheet, 0, 25), 2);
    EXPECT_EQ(pageCount(sheet, 23, 1), 1);
    EXPECT_EQ(pageCount(sheet, 23, 2), 2);
    EXPECT_EQ(pageCount(Preset(4), 0, 10000), 10000);
}

TEST(LabelSheetProblem, NamesWhatMakesASheetUnusable) {
    const auto changed = [](auto change) {
        LabelSheet sheet = Preset(0);
        change(sheet);
        return sheet;
    };
    const struct {
        const char* label;
        LabelSheet sheet;
        const char* expected; // part of the message
    } cases[] = {
        {"no columns", changed([](LabelSheet& s) { s.columns = 0; }), "at least one column"},
        {"no page", changed([](LabelSheet& s) { s.pageHeight = 0; }), "page width and height"},
        {"no label", changed([](LabelSheet& s) { s.labelWidth = -1; }), "label width and height"},
        {"negative margin", changed([](LabelSheet& s) { s.topMargin = -2; }), "margins"},
        {"overlap", changed([](LabelSheet& s) { s.horizontalPitch = 60; }), "overlap"},
        {"past the page", changed([](LabelSheet& s) { s.topMargin = 5; }), "beyond the page of 210 x 297 mm"},
        {"page beyond 2 m", changed([](LabelSheet& s) { s.pageHeight = 2000.01; }), "at most 2000 mm a side"},
        {"label beyond 2 m",
         changed([](LabelSheet& s) { s.labelWidth = s.horizontalPitch = s.pageWidth = 1e6; }),
         "at most 2000 mm a side"},
        {"columns beyond 1000", changed([](LabelSheet& s) { s.columns = 1001; }), "at most 1000 columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(labelSheetProblem(c.sheet).contains(QLatin1String(c.expected)))
            << labelSheetProblem(c.sheet).toStdString();
    }
}

// A sheet at its bounds is usable: a 2 m page of 1000 x 1000 labels of 2 mm.
TEST(LabelSheetProblem, ASheetAtItsBoundsIsUsable) {
    const LabelSheet sheet{2000.0, 2000.0, 1000, 1000, 2.0, 2.0, 0.0, 0.0, 2.0, 2.0, {}, {}, {}};
    EXPECT_EQ(labelSheetProblem(sheet), QString());
}

// A sheet of several grids numbers its labels grid by grid, and every grid is held to the page and the
// bounds as the first one is.
TEST(LabelSheetGrids, PlaceTheLabelsOfEveryGridAfterTheFirstGrids) {
    LabelSheet sheet{210, 297, 2, 1, 50, 30, 10, 10, 60, 30, {{1, 2, 100, 20, 0, 40}, {3, 1, 250, 5, 55, 0}},
                     {},  {}};
    EXPECT_EQ(labelSheetProblem(sheet), QString());
    EXPECT_EQ(sheet.labelsPerPage(), 7);
    ExpectRect(labelRect(sheet, 1), 70, 10, 50, 30);
    ExpectRect(labelRect(sheet, 2), 20, 100, 50, 30);
    ExpectRect(labelRect(sheet, 3), 20, 140, 50, 30);
    ExpectRect(labelRect(sheet, 6), 115, 250, 50, 30);
    const LabelPlacement next = placeLabel(sheet, 5, 2);
    EXPECT_EQ(next.page, 1);
    ExpectRect(next.rect, 10, 10, 50, 30);
    EXPECT_EQ(pageCount(sheet, 0, 8), 2);

    const auto changed = [&sheet](auto edit) {
        LabelSheet copy = sheet;
        edit(copy.moreGrids.back());
        return labelSheetProblem(copy);
    };
    EXPECT_TRUE(changed([](LabelGrid& g) { g.topMargin = 270; }).contains("beyond the page"));
    EXPECT_TRUE(changed([](LabelGrid& g) { g.horizontalPitch = 40; }).contains("overlap"));
    EXPECT_TRUE(changed([](LabelGrid& g) { g.rows = 0; }).contains("at least one column"));
    EXPECT_TRUE(changed([](LabelGrid& g) { g.leftMargin = -1; }).contains("margins"));
    // A sheet read from a file is counted before it is checked, whatever its grids hold.
    LabelSheet huge = sheet;
    huge.columns = huge.rows = 1000000000;
    huge.moreGrids.assign(15, {1000000000, 1000000000, 0, 0, 0, 0});
    EXPECT_EQ(huge.labelsPerPage(), std::numeric_limits<int>::max());
    EXPECT_TRUE(labelSheetProblem(huge).contains("at most 1000 columns"));
    LabelSheet many = sheet;
    many.moreGrids.assign(kMaxSheetGrids, {1, 1, 0, 0, 0, 0});
    EXPECT_TRUE(labelSheetProblem(many).contains("at most 16 grids"))
        << labelSheetProblem(many).toStdString();
}

} // namespace vantrel
