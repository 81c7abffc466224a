#pragma once

#include <QByteArray>
#include <QString>

struct zint_symbol;

// Replaces `output` with the SVG document of the encoded `symbol` at the symbol's own scale, the text
// with XML's reserved characters escaped. Returns 0, or 8 when a colour of the symbol is malformed
// (message in its errtxt; `output` is then untouched).
int renderSvg(zint_symbol* symbol, QByteArray& output);

// Writes the SVG of `symbol` to `fileName` (empty gives "default.svg", no extension gets ".svg"), drawn
// upright at the whole-number scale of the raster before its `rotation` (degrees), 4 for Maxicode
// (`currentSymbology` 57). The symbol's scale is restored afterwards. Throws AppError naming the path and
// the reason when the file cannot be written, or when the drawing would be 0 units wide or high (nothing
// is written then).
void saveAsSvg(const QString& fileName, zint_symbol* symbol, int currentSymbology, int rotation);
