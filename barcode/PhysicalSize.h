#pragma once

// The one model of a barcode's physical size: a resolution in dots per inch and a module width (X-dimension)
// in mm against libzint's raster scale. libzint 2.11.1 draws 2 pixels per module at scale 1, and a whole
// number of pixels per module only at multiples of 0.5: between them it spreads the rounding unevenly over
// the bars, and below 0.5 it draws 1 pixel per module.

#include <QSize>
#include <QSizeF>

namespace vantrel {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;
// The first start's resolution: 2 pixels per module at scale 1 are the 0.53 mm the screen shows.
inline constexpr int kDefaultDpi = 96;
inline constexpr int kMinDpi = 10;
inline constexpr int kMaxDpi = 4800;
// The resolutions the window offers; any other in range can be typed.
inline constexpr int kCommonDpis[] = {72, 96, 150, 203, 300, 600};
// libzint accepts scales up to 100, but a raster at that size takes gigabytes; 12 gives 24 pixels per
// module, 1 mm at 600 dpi.
inline constexpr float kMinRasterScale = 0.01f;
inline constexpr float kMaxRasterScale = 12.0f;
inline constexpr int kMaxDotsPerModule = int(2 * kMaxRasterScale);
// The module widths the window accepts: the widest is the most pixels at the lowest resolution.
inline constexpr double kMinModuleMm = 0.01;
inline constexpr double kMaxModuleMm = kMaxDotsPerModule * kMmPerInch / kMinDpi;
// A module drawn more than this fraction away from the width asked for is flagged.
inline constexpr double kFarRounding = 0.10;

// The raster's pixels per module at libzint `scale`: twice the scale, at least 1. Whole only at multiples
// of 0.5.
constexpr double dotsPerModule(float scale) {
    return 2.0 * double(scale) > 1.0 ? 2.0 * double(scale) : 1.0;
}

// The scale at which libzint draws `dots` whole pixels per module.
constexpr float scaleForDots(int dots) {
    return float(dots) / 2.0f;
}

// The scale nearest to `scale` at which libzint draws whole pixels per module, which files are written at:
// the nearest multiple of 0.5 (halves round up), or `scale` itself up to 0.5, drawn at 1 pixel per module
// anyway. Between those steps libzint spreads the rounding over the bars, which decoders fail to read.
float wholePixelScale(float scale);

// The width in mm of one module drawn at `scale` and printed at `dpi` (> 0).
constexpr double moduleMmAt(float scale, int dpi) {
    return dotsPerModule(scale) * kMmPerInch / dpi;
}

// The width in mm of one module at the first start: scale 1 at kDefaultDpi.
constexpr double defaultModuleMm() {
    return moduleMmAt(1.0f, kDefaultDpi);
}

// A module width fitted to whole pixels.
struct ModuleFit {
    int dots = 1;           // pixels per module, 1 to kMaxDotsPerModule
    float scale = 0.5f;     // libzint's scale for them
    double actualMm = 0;    // the width printed at the resolution
    double requestedMm = 0; // the width asked for
    // True when actualMm is more than kFarRounding away from requestedMm, or that is no usable width.
    bool roundedFar() const;
};

// The whole number of pixels nearest to `moduleMm` at `dpi` (at least 1, at most kMaxDotsPerModule). A
// `moduleMm` or `dpi` that is not positive gives 1 pixel, flagged as far off.
ModuleFit fitModule(double moduleMm, int dpi);

// The printed size in mm of `pixels` at `dpi` (> 0).
QSizeF printedSizeMm(QSize pixels, int dpi);

// Dots per metre, rounded, as PNG, BMP and QImage keep a resolution: 96 dpi gives 3780.
int dotsPerMetre(int dpi);

} // namespace vantrel
