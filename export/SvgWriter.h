#pragma once

#include <QByteArray>
#include <QString>

#include "barcode/PhysicalSize.h"
#include "barcode/Symbology.h"

struct zint_symbol;

namespace vantrel {

// Replaces `output` with the SVG document of the encoded `symbol` at the symbol's own scale, the text
// with XML's reserved characters escaped. With a positive `unitMm`, the document's width and height are
// in mm at that many mm per unit, with a viewBox of the drawing; otherwise they are plain units. Returns 0,
// or 8 when a colour of the symbol is malformed (message in its errtxt; `output` is then untouched).
int renderSvg(zint_symbol* symbol, QByteArray& output, double unitMm);
inline int renderSvg(zint_symbol* symbol, QByteArray& output) {
    return renderSvg(symbol, output, 0);
}

// Writes the SVG of `symbol` to `fileName` (empty gives "default.svg", no extension gets ".svg"), drawn
// upright at the raster's pixels per module for the symbol's scale, 4 for Maxicode (`currentSymbology` 57),
// and sized in mm as the raster prints at `dpi`. The symbol's scale is restored afterwards. Throws AppError
// naming the path and the reason when the file cannot be written, or when the drawing would be 0 units wide
// or high (nothing is written then).
void saveAsSvg(const QString& fileName, zint_symbol* symbol, Symbology currentSymbology,
               int dpi = kDefaultDpi);

} // namespace vantrel
