#include "export/LabelSheet.h"

#include "barcode/PhysicalSize.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Published sheet sizes are rounded to 0.05 mm, so a grid may reach that far past its page.
constexpr double kTolerance = 0.05;

// The messages' numbers as the user's locale writes them (0,5 in German), without thousands separators.
QString readable(double value, char format = 'g', int precision = 6) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}

QString Millimetres(double value) {
    return readable(value);
}

// To 0.1 mm: what something needs up, what is there down, so that neither reads as the other.
QString TenthsUp(double value) {
    return readable(std::ceil(value * 10 - 1e-9) / 10);
}
QString TenthsDown(double value) {
    return readable(std::floor(value * 10 + 1e-9) / 10);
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
    if (!(sheet.pageWidth > 0) || !(sheet.pageHeight > 0))
        return QCoreApplication::translate("LabelSheet",
                                           "The page width and height must be greater than 0 mm.");
    if (!(sheet.labelWidth > 0) || !(sheet.labelHeight > 0))
        return QCoreApplication::translate("LabelSheet",
                                           "The label width and height must be greater than 0 mm.");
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
            .arg(Millimetres(right), Millimetres(bottom), Millimetres(sheet.pageWidth),
                 Millimetres(sheet.pageHeight));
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

QPointF barcodeTopLeft(const QRectF& label, const QSizeF& barcodeSize) {
    return {label.x() + (label.width() - barcodeSize.width()) / 2,
            label.y() + (label.height() - barcodeSize.height()) / 2};
}

QString labelFitProblem(const QSizeF& labelSize, const QSizeF& barcodeSize, double margin, double moduleMm,
                        int dpi) {
    const double width = barcodeSize.width() + 2 * margin;
    const double height = barcodeSize.height() + 2 * margin;
    if (width <= labelSize.width() + 1e-9 && height <= labelSize.height() + 1e-9)
        return {};
    const QString problem =
        QCoreApplication::translate(
            "LabelSheet",
            "The barcode needs %1 x %2 mm with its margin of %3 mm, but a label is only %4 x %5 mm: "
            "it would be clipped.")
            .arg(TenthsUp(width), TenthsUp(height), Millimetres(margin), TenthsDown(labelSize.width()),
                 TenthsDown(labelSize.height()));
    // Every length of the drawing scales with the module.
    const double room = std::min((labelSize.width() - 2 * margin) / barcodeSize.width(),
                                 (labelSize.height() - 2 * margin) / barcodeSize.height());
    const int dots = int(std::floor(room * moduleMm * dpi / kMmPerInch + 1e-9));
    if (dots < 1)
        return problem + QCoreApplication::translate(
                             "LabelSheet",
                             " Not even 1 px per module at %1 dpi fits: take a larger label or a smaller "
                             "margin.")
                             .arg(dpi);
    return problem + QCoreApplication::translate(
                         "LabelSheet", " A module width of %1 mm (%2 px at %3 dpi) or less would fit.")
                         .arg(readable(dots * kMmPerInch / dpi, 'f', 3))
                         .arg(dots)
                         .arg(dpi);
}

} // namespace vantrel
