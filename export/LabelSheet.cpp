#include "export/LabelSheet.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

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

QString labelSheetProblem(const LabelSheet& sheet) {
    if (sheet.columns < 1 || sheet.rows < 1)
        return QCoreApplication::translate("LabelSheet",
                                           "A sheet needs at least one column and one row of labels.");
    if (sheet.columns > kMaxSheetLabelsAcross || sheet.rows > kMaxSheetLabelsAcross)
        return QCoreApplication::translate("LabelSheet",
                                           "A sheet takes at most %1 columns and %1 rows of labels.")
            .arg(kMaxSheetLabelsAcross);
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
    if (sheet.topMargin < 0 || sheet.leftMargin < 0)
        return QCoreApplication::translate("LabelSheet", "The margins must not be negative.");
    if ((sheet.columns > 1 && sheet.horizontalPitch + kTolerance < sheet.labelWidth) ||
        (sheet.rows > 1 && sheet.verticalPitch + kTolerance < sheet.labelHeight))
        return QCoreApplication::translate(
            "LabelSheet", "The pitch must be at least the label size, or the labels overlap.");
    const double right = sheet.leftMargin + (sheet.columns - 1) * sheet.horizontalPitch + sheet.labelWidth;
    const double bottom = sheet.topMargin + (sheet.rows - 1) * sheet.verticalPitch + sheet.labelHeight;
    if (right > sheet.pageWidth + kTolerance || bottom > sheet.pageHeight + kTolerance)
        return QCoreApplication::translate("LabelSheet",
                                           "The labels reach %1 x %2 mm, beyond the page of %3 x %4 mm.")
            .arg(millimetres(right), millimetres(bottom), millimetres(sheet.pageWidth),
                 millimetres(sheet.pageHeight));
    return {};
}

QRectF labelRect(const LabelSheet& sheet, int slot) {
    const int columns = std::max(1, sheet.columns);
    const int column = slot % columns;
    const int row = slot / columns;
    return {sheet.leftMargin + column * sheet.horizontalPitch, sheet.topMargin + row * sheet.verticalPitch,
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
