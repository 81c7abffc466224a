/*
 * Works out where a barcode is drawn in its box and at which module width. fitToBox scales freely
 * by whichever side of the box is tighter. fitToBoxInDots first shrinks the box to whole pixels
 * with boxInDots, then takes the whole dots per module that dotsToFit allows, and turns both back
 * into millimetres. barcodeFitProblem words the message for when not even one dot per module fits.
 */
#include "label/BarcodeFit.h"

#include "barcode/PhysicalSize.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Lengths in a document are typed to 0.01 mm at best: a box edge this close to a pixel edge is on it.
constexpr double kEdgeTolerance = 1e-6;

} // namespace

BarcodePlacement fitToBox(const QSizeF& modules, const QRectF& boxMm) {
    // The tighter side decides: 100 x 50 modules in a 40 x 30 mm box give min(0.4, 0.6) = 0.4 mm
    // per module.
    return {boxMm.topLeft(), std::min(boxMm.width() / modules.width(), boxMm.height() / modules.height())};
}

QRect boxInDots(const QRectF& boxMm, int dpi) {
    const double perMm = dpi / kMmPerInch;
    // Left and top are rounded up and right and bottom down, so the pixel box never reaches
    // outside the millimetre box. The tolerance keeps an edge that lands on 30.0000001 dots at 30
    // rather than moving it to 31.
    const int left = int(std::ceil(boxMm.left() * perMm - kEdgeTolerance));
    const int top = int(std::ceil(boxMm.top() * perMm - kEdgeTolerance));
    const int right = int(std::floor(boxMm.right() * perMm + kEdgeTolerance));
    const int bottom = int(std::floor(boxMm.bottom() * perMm + kEdgeTolerance));
    // A box thinner than one pixel would give right < left; clamping keeps the size at 0 instead
    // of negative.
    return QRect(QPoint(left, top), QSize(std::max(0, right - left), std::max(0, bottom - top)));
}

int dotsToFit(const QSizeF& modules, const QSize& boxDots) {
    // The negated test also refuses NaN sizes, and it keeps the divisions below from dividing by
    // zero.
    if (!(modules.width() > 0 && modules.height() > 0))
        return 0;
    // For example, 100 x 50 modules in 420 x 160 dots give min(4.2, 3.2) = 3.2, which floors to 3
    // dots per module. The tolerance lets 3.9999999 count as 4.
    const double fit = std::min(boxDots.width() / modules.width(), boxDots.height() / modules.height());
    // A box far larger than any symbol still converts to a whole number.
    return int(std::min(std::floor(fit + kEdgeTolerance), 1e6));
}

BarcodePlacement fitToBoxInDots(const QSizeF& modules, const QRectF& boxMm, int dpi) {
    const QRect dots = boxInDots(boxMm, dpi);
    const double mmPerDot = kMmPerInch / dpi;
    // A dot count of 0 gives moduleMm 0, which is how a failed fit is reported.
    return {QPointF(dots.left() * mmPerDot, dots.top() * mmPerDot),
            dotsToFit(modules, dots.size()) * mmPerDot};
}

// Uses the same "objects[i]: " prefix as the document reader's messages, with sizes to one
// decimal, e.g. "objects[3]: the barcode does not fit its box of 20.0 x 10.0 mm: …".
QString barcodeFitProblem(std::size_t index, const QSizeF& boxMm, const QSizeF& neededMm, int dpi) {
    return QStringLiteral("objects[%1]: %2")
        .arg(index)
        .arg(QCoreApplication::translate("LabelDocument",
                                         "the barcode does not fit its box of %1 x %2 mm: even at one dot "
                                         "per module at %3 dpi it takes %4 x %5 mm.")
                 .arg(boxMm.width(), 0, 'f', 1)
                 .arg(boxMm.height(), 0, 'f', 1)
                 .arg(dpi)
                 .arg(neededMm.width(), 0, 'f', 1)
                 .arg(neededMm.height(), 0, 'f', 1));
}

} // namespace vantrel
