#include "export/LabelSheet.h"
#include "tests/support/LanguageScope.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(labelSheetProblem(c.sheet).contains(QLatin1String(c.expected)))
            << labelSheetProblem(c.sheet).toStdString();
    }
}

TEST(LabelFit, CentresTheBarcodeAndReportsALabelTooSmall) {
    const QRectF label(10, 20, 70, 37);
    EXPECT_EQ(barcodeTopLeft(label, QSizeF(50, 17)), QPointF(20, 30));
    const struct {
        QSizeF barcode;
        double margin;
        bool fits;
    } cases[] = {
        {{50, 17}, 2, true},    {{66, 33}, 2, true}, {{66.1, 33}, 2, false},
        {{66, 33.1}, 2, false}, {{70, 37}, 0, true}, {{80, 10}, 0, false},
    };
    for (const auto& c : cases) {
        const QString problem = labelFitProblem(label.size(), c.barcode, c.margin, 0.33, 300);
        EXPECT_EQ(problem.isEmpty(), c.fits) << c.barcode.width() << " x " << c.barcode.height();
        if (!c.fits) {
            EXPECT_TRUE(problem.contains(QLatin1String("70 x 37 mm"))) << problem.toStdString();
        }
    }
}

// The figures a user reads, to 0.1 mm, and the module width that would make the barcode fit, in whole pixels
// at the resolution the files are written at.
TEST(LabelFit, StatesTenthsOfAMillimetreAndTheModuleWidthThatFits) {
    const struct {
        QSizeF label;
        QSizeF barcode;
        double margin;
        double moduleMm;
        int dpi;
        const char* message;
    } cases[] = {
        {{48.5, 25.4},
         {60.325, 32.2792},
         2,
         0.529,
         96,
         "The barcode needs 64.4 x 36.3 mm with its margin of 2 mm, but a label is only 48.5 x 25.4 mm: it "
         "would be "
         "clipped. A module width of 0.265 mm (1 px at 96 dpi) or less would fit."},
        {{70, 37},
         {66.1, 33},
         2,
         0.33,
         300,
         "The barcode needs 70.1 x 37 mm with its margin of 2 mm, but a label is only 70 x 37 mm: it would "
         "be "
         "clipped. A module width of 0.254 mm (3 px at 300 dpi) or less would fit."},
        {{66.74, 25.4},
         {66.7, 20},
         0.5,
         0.25,
         600,
         "The barcode needs 67.7 x 21 mm with its margin of 0.5 mm, but a label is only 66.7 x 25.4 mm: it "
         "would be "
         "clipped. A module width of 0.212 mm (5 px at 600 dpi) or less would fit."},
        {{70, 37},
         {40, 20},
         20,
         0.33,
         300,
         "The barcode needs 80 x 60 mm with its margin of 20 mm, but a label is only 70 x 37 mm: it would be "
         "clipped. "
         "Not even 1 px per module at 300 dpi fits: take a larger label or a smaller margin."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelFitProblem(c.label, c.barcode, c.margin, c.moduleMm, c.dpi),
                  QString::fromLatin1(c.message));
}

// The message speaks the user's language and writes its numbers as the user's locale does.
TEST(LabelFit, TheMessageFollowsTheUsersLanguageAndNumbers) {
    const struct {
        const char* locale;
        const char* message;
    } cases[] = {
        {"de_DE",
         "Der Barcode braucht mit seinem Rand von 0,5 mm 67,7 x 21 mm, ein Etikett ist aber nur 66,7 x 25,4 "
         "mm gro\u00DF: Er w\u00FCrde abgeschnitten. Eine Modulbreite von 0,212 mm (5 px bei 600 dpi) oder "
         "weniger w\u00FCrde passen."},
        {"fr_FR",
         "Le code-barres demande 67,7 x 21 mm avec sa marge de 0,5 mm, mais une \u00E9tiquette ne fait que "
         "66,7 x 25,4 mm : il serait coup\u00E9. Une largeur de module de 0,212 mm (5 px \u00E0 600 ppp) ou "
         "moins tiendrait."},
    };
    for (const auto& c : cases) {
        const LanguageScope scope{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(labelFitProblem({66.74, 25.4}, {66.7, 20}, 0.5, 0.25, 600), QString::fromUtf8(c.message))
            << c.locale;
    }
}

} // namespace vantrel
