#include "barcode/PhysicalSize.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

bool ModuleFit::roundedFar() const {
    return !(requestedMm > 0) || !std::isfinite(requestedMm) ||
           std::abs(actualMm - requestedMm) > kFarRounding * requestedMm;
}

ModuleFit fitModule(double moduleMm, int dpi) {
    ModuleFit fit;
    fit.requestedMm = moduleMm;
    if (dpi <= 0)
        return fit;
    if (moduleMm > 0) // clamped before rounding, so that a huge width cannot overflow
        fit.dots =
            std::max(1, int(std::lround(std::min(moduleMm * dpi / kMmPerInch, double(kMaxDotsPerModule)))));
    fit.scale = scaleForDots(fit.dots);
    fit.actualMm = fit.dots * kMmPerInch / dpi;
    return fit;
}

float wholePixelScale(float scale) {
    if (!(scale > 0.5f))
        return scale;
    return std::min(scaleForDots(int(std::lround(dotsPerModule(scale)))), kMaxRasterScale);
}

QSizeF printedSizeMm(QSize pixels, int dpi) {
    return QSizeF(pixels.width() * kMmPerInch / dpi, pixels.height() * kMmPerInch / dpi);
}

int dotsPerMetre(int dpi) {
    return int(std::lround(dpi * 1000.0 / kMmPerInch));
}

} // namespace vantrel
