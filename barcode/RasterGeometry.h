#pragma once

struct zint_symbol;

namespace vantrel {

// What libzint's rasteriser (ZBarcode_Buffer) leaves in an encoded symbol besides the pixels, worked out
// without drawing them: the vector writers read those values, never the pixels, and drawing a linear
// code's text costs far more than encoding it. Measured on libzint 2.11.1 over the catalogue, every scale,
// height, quiet zone, border and rotation; tests/barcode/tst_RasterGeometry.cpp holds the comparison.

// True when the symbol's scale draws whole pixels per module (libzint draws scales below 0.5 at 0.5, and
// every multiple of 0.5 as it is): only then are the values below exactly those of a raster. Other
// scales are drawn at 1 and resampled, which only drawing tells.
bool rasterGeometryKnown(const zint_symbol& symbol);

// Modules the raster adds beside the symbol's own width, quiet zone and box, on its left and right: the room
// EAN/UPC give their digits, the quiet zones libzint gives Code 16k and Code 49. Not known (all 0) for a
// symbology whose raster was not measured.
struct AddedQuietZone {
    int left = 0;
    int right = 0;
    bool known = false;
    bool outsideBinding = false; // the binding's bars span the symbol only, not its quiet zones
};
AddedQuietZone addedQuietZone(const zint_symbol& symbol);

// addedQuietZone, and also the quiet zones inside the box of ITF-14 and beside Codablock-F, and the room of
// the EAN/UPC check-digit and composite forms, whose rasters are drawn all the same (rasterGeometryKnown is
// false for them): what a drawing of the symbol must leave for it to cover the raster.
AddedQuietZone drawnQuietZone(const zint_symbol& symbol);

// The raster's pixels per module at the symbol's scale, rounded to whole ones.
int pixelsPerModule(const zint_symbol& symbol);

// True when the raster is nothing but the module grid, its quiet zone and border, each module a square of
// whole pixels: no text, no dots, no room added beside the symbol, no space above or below it. Such a
// raster can be built from the grid (encoded_data and the settled row heights) instead of drawn.
bool rasterIsModuleGrid(const zint_symbol& symbol);

// The bar height in modules at which libzint draws a single row of bars the same as at the symbol's own
// height once settleRowHeights has settled it, text included, less some repeats of the last bar row above
// the text: drawing there and repeating that row builds the raster in a fraction of the time, however high
// the bars. 0 where that is not known to hold (more rows, dots, a vertical quiet zone) or the bars are no
// higher, and for any rotation but upright (0), which draws the text otherwise.
float shortBarHeight(const zint_symbol& symbol, int rotation);

// The upright raster's row that repeats as the bars grow: the last bar row above the text at `barHeight`
// (modules, rounded to whole pixels as rasterising does).
int repeatedBarRow(const zint_symbol& symbol, float barHeight);

// Rounds the height that rows without their own height share to whole pixels, as rasterising does: the
// heights of stacked symbols such as PDF417 change, single rows of whole modules keep theirs.
void settleRowHeights(zint_symbol& symbol);

// The raster's width in pixels, before a rotation swaps its sides; 0 when rasterGeometryKnown is false.
int uprightRasterWidth(const zint_symbol& symbol);

} // namespace vantrel
