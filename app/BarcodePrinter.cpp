#include "app/BarcodePrinter.h"
#include "app/ReadableNumber.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <zint.h>

namespace vantrel {

namespace {

QString millimetres(const QSizeF& size) {
    return QCoreApplication::translate("BarcodePrinter", "%1 x %2 mm")
        .arg(readableNumber(size.width(), 'f', 1), readableNumber(size.height(), 'f', 1));
}

} // namespace

QString barcodePrintProblem(const QPrinter& printer, zint_symbol& symbol, int rotation, double moduleMm) {
    const SymbolPainter drawing(symbol, rotation, moduleMm);
    if (!drawing.error().isEmpty())
        return drawing.error();
    const QSizeF page = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    if (drawing.size().width() > page.width() || drawing.size().height() > page.height())
        return QCoreApplication::translate(
                   "BarcodePrinter",
                   "The barcode (%1) does not fit the printable area of the page (%2). Choose a "
                   "larger page or a smaller barcode.")
            .arg(millimetres(drawing.size()), millimetres(page));
    return {};
}

QString printBarcode(QPrinter& printer, zint_symbol& symbol, int rotation, double moduleMm) {
    // Checked before the painter starts, so that a barcode that does not fit leaves no page behind.
    const QString problem = barcodePrintProblem(printer, symbol, rotation, moduleMm);
    if (!problem.isEmpty())
        return problem;
    const SymbolPainter drawing(symbol, rotation, moduleMm);
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("BarcodePrinter", "The printer could not be started.");
    // The painter's origin is the paint rect's top-left corner, in device pixels.
    const QSizeF page = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    const QSizeF size = drawing.size();
    const QPointF topLeftMm((page.width() - size.width()) / 2, (page.height() - size.height()) / 2);
    const double perMmX = printer.logicalDpiX() / 25.4;
    const double perMmY = printer.logicalDpiY() / 25.4;
    painter.fillRect(
        QRectF(topLeftMm.x() * perMmX, topLeftMm.y() * perMmY, size.width() * perMmX, size.height() * perMmY),
        QColor(QLatin1Char('#') + QLatin1String(symbol.bgcolour)));
    drawing.paint(painter, topLeftMm);
    if (!painter.end())
        return QCoreApplication::translate("BarcodePrinter", "The printer could not finish the page.");
    return {};
}

} // namespace vantrel
