#include "export/LabelSheet.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

namespace {

// Published sheet sizes are rounded to 0.05 mm, so a grid may reach that far past its page.
constexpr double kTolerance = 0.05;

// Millimetres in a message as the user's locale writes them (0,5 in German), without thousands separators.
QString millimetres(double value) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

// A sheet without labels still places nothing out of range rather than dividing by zero.
int PerPage(const LabelSheet& sheet) {
    return std::max(1, sheet.labelsPerPage());
}

int Slot(const LabelSheet& sheet, int firstSlot) {
    const int perPage = PerPage(sheet);
    return ((firstSlot % perPage) + perPage) % perPage;
}

} // namespace

int LabelSheet::labelsPerPage() const {
    // A sheet read from a file is counted before it is checked: its grids may hold a billion labels each
    // way, whose product would overflow an int.
    constexpr qint64 kMost = std::numeric_limits<int>::max();
    qint64 count = std::min(qint64(columns) * rows, kMost);
    for (const LabelGrid& grid : moreGrids)
        count = std::min(count + qint64(grid.columns) * grid.rows, kMost);
    return int(count);
}

namespace {

// Why one grid of `sheet`'s labels cannot be used; empty when it can.
QString gridProblem(const LabelSheet& sheet, const LabelGrid& grid) {
    if (grid.columns < 1 || grid.rows < 1)
        return QCoreApplication::translate("LabelSheet",
                                           "A sheet needs at least one column and one row of labels.");
    if (grid.columns > kMaxSheetLabelsAcross || grid.rows > kMaxSheetLabelsAcross)
        return QCoreApplication::translate("LabelSheet",
                                           "A sheet takes at most %1 columns and %1 rows of labels.")
            .arg(kMaxSheetLabelsAcross);
    if (!std::isfinite(grid.topMargin + grid.leftMargin + grid.horizontalPitch + grid.verticalPitch) ||
        std::max({grid.topMargin, grid.leftMargin, grid.horizontalPitch, grid.verticalPitch}) >
            kMaxSheetSideMm)
        return QCoreApplication::translate("LabelSheet",
                                           "The page and its labels must be at most %1 mm a side.")
            .arg(millimetres(kMaxSheetSideMm));
    if (grid.topMargin < 0 || grid.leftMargin < 0)
        return QCoreApplication::translate("LabelSheet", "The margins must not be negative.");
    if ((grid.columns > 1 && grid.horizontalPitch + kTolerance < sheet.labelWidth) ||
        (grid.rows > 1 && grid.verticalPitch + kTolerance < sheet.labelHeight))
        return QCoreApplication::translate(
            "LabelSheet", "The pitch must be at least the label size, or the labels overlap.");
    const double right = grid.leftMargin + (grid.columns - 1) * grid.horizontalPitch + sheet.labelWidth;
    const double bottom = grid.topMargin + (grid.rows - 1) * grid.verticalPitch + sheet.labelHeight;
    if (right > sheet.pageWidth + kTolerance || bottom > sheet.pageHeight + kTolerance)
        return QCoreApplication::translate("LabelSheet",
                                           "The labels reach %1 x %2 mm, beyond the page of %3 x %4 mm.")
            .arg(millimetres(right), millimetres(bottom), millimetres(sheet.pageWidth),
                 millimetres(sheet.pageHeight));
    return {};
}

} // namespace

QString labelSheetProblem(const LabelSheet& sheet) {
    if (!(sheet.pageWidth > 0) || !(sheet.pageHeight > 0))
        return QCoreApplication::translate("LabelSheet",
                                           "The page width and height must be greater than 0 mm.");
    if (!(sheet.labelWidth > 0) || !(sheet.labelHeight > 0))
        return QCoreApplication::translate("LabelSheet",
                                           "The label width and height must be greater than 0 mm.");
    if (std::max({sheet.pageWidth, sheet.pageHeight, sheet.labelWidth, sheet.labelHeight}) > kMaxSheetSideMm)
        return QCoreApplication::translate("LabelSheet",
                                           "The page and its labels must be at most %1 mm a side.")
            .arg(millimetres(kMaxSheetSideMm));
    if (sheet.moreGrids.size() >= std::size_t(kMaxSheetGrids))
        return QCoreApplication::translate("LabelSheet", "A sheet takes at most %1 grids of labels.")
            .arg(kMaxSheetGrids);
    if (QString problem = gridProblem(sheet, sheet.firstGrid()); !problem.isEmpty())
        return problem;
    for (const LabelGrid& grid : sheet.moreGrids) {
        if (QString problem = gridProblem(sheet, grid); !problem.isEmpty())
            return problem;
    }
    if (sheet.labelsPerPage() > kMaxSheetLabelsAcross * kMaxSheetLabelsAcross)
        return QCoreApplication::translate("LabelSheet", "A sheet takes at most %1 labels.")
            .arg(kMaxSheetLabelsAcross * kMaxSheetLabelsAcross);
    return {};
}

QRectF labelRect(const LabelSheet& sheet, int slot) {
    LabelGrid grid = sheet.firstGrid();
    for (const LabelGrid& next : sheet.moreGrids) {
        const int inGrid = std::max(1, grid.columns) * std::max(1, grid.rows);
        if (slot < inGrid)
            break;
        slot -= inGrid;
        grid = next;
    }
    const int columns = std::max(1, grid.columns);
    const int column = slot % columns;
    const int row = slot / columns;
    return {grid.leftMargin + column * grid.horizontalPitch, grid.topMargin + row * grid.verticalPitch,
            sheet.labelWidth, sheet.labelHeight};
}

LabelPlacement placeLabel(const LabelSheet& sheet, int firstSlot, int labelIndex) {
    const int slot = Slot(sheet, firstSlot) + labelIndex;
    const int perPage = PerPage(sheet);
    return {slot / perPage, labelRect(sheet, slot % perPage)};
}

int pageCount(const LabelSheet& sheet, int firstSlot, int labelCount) {
    if (labelCount <= 0)
        return 0;
    return placeLabel(sheet, firstSlot, labelCount - 1).page + 1;
}

} // namespace vantrel
