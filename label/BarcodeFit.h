#pragma once

// The size of a barcode sized to fit its box: the largest module width that keeps the whole symbol,
// quiet zones and text included, inside the object's rectangle. A vector output takes any width; an image
// or a printer takes whole dots per module, so that every module is exact to the dot.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstddef>

namespace vantrel {

// Where a barcode is drawn on its label, and at which module width.
struct BarcodePlacement {
    QPointF topLeftMm;
    double moduleMm = 0;
};

// The fit of a symbol that takes `modules` (its drawing's size at one module a unit) in `boxMm`, at any
// module width.
BarcodePlacement fitToBox(const QSizeF& modules, const QRectF& boxMm);

// The whole pixels of `boxMm` at `dpi`: its edges rounded inwards, so that what fits them fits the box.
QRect boxInDots(const QRectF& boxMm, int dpi);

// The most whole dots per module at which `modules` fits `boxDots`; 0 when not even one does.
int dotsToFit(const QSizeF& modules, const QSize& boxDots);

// The fit of `modules` in `boxMm` at whole pixels of `dpi`, placed on the first whole pixel inside the
// box; a module width of 0 when not even one dot per module fits.
BarcodePlacement fitToBoxInDots(const QSizeF& modules, const QRectF& boxMm, int dpi);

// Why object `index`'s barcode, which needs `neededMm` at one dot per module at `dpi`, cannot be drawn in
// its box of `boxMm`.
QString barcodeFitProblem(std::size_t index, const QSizeF& boxMm, const QSizeF& neededMm, int dpi);

} // namespace vantrel
