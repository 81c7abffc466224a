#pragma once

#include "export/PngEncoder.h"

#include <optional>

struct zint_symbol;

namespace vantrel {

// The pixels libzint's rasteriser (ZBarcode_Buffer with `rotation`, 0, 90, 180 or 270) would draw for an
// encoded symbol whose heights settleRowHeights has settled, built from its module grid: each distinct row
// once, every pixel row pointing at one of them. Nothing where the raster is more than the grid scaled
// (rasterIsModuleGrid is false), a row is not a whole number of pixels high or a colour is not plain RGB:
// the caller then draws the raster.
std::optional<RepeatedRowImage> moduleGridImage(const zint_symbol& symbol, int rotation);

// The raster libzint would draw for an encoded symbol upright (rotation 0) with a shortBarHeight, drawn by
// libzint at that height, which draws the text, with its bar row then repeated up to the symbol's height:
// each distinct row once. The symbol holds the short raster afterwards. Nothing for another rotation,
// another symbol or when libzint fails: the caller then draws the raster.
std::optional<RepeatedRowRaster> shortBarRaster(zint_symbol& symbol, int rotation);

// The image's pixels as an RGB888 raster of its own, for a decoder.
QImage rgbImageOf(const RepeatedRowImage& image);
QImage rgbImageOf(const RepeatedRowRaster& image);

} // namespace vantrel
