#pragma once

#include <QByteArray>
#include <QString>

#include "barcode/PhysicalSize.h"

struct zint_symbol;

namespace vantrel {

// Replaces `output` with the Encapsulated PostScript document of the encoded `symbol` at the symbol's
// own scale, the text drawn in ISO Latin-1 with its parentheses and backslashes escaped. The document
// leaves the operand stack as it found it. Returns 0, or 8 when a colour of the symbol is malformed
// (message in its errtxt; `output` is then untouched).
int renderEps(zint_symbol* symbol, QByteArray& output);

// Writes the EPS of `symbol` to `fileName` (empty gives "default.ps", no extension gets ".ps"), in points
// at the physical size of its raster printed at `dpi`; the symbol's scale is restored afterwards.
// Throws AppError naming the path and the reason when the file cannot be written, or when the drawing
// would be 0 units wide or high (nothing is written then).
void saveAsPs(const QString& fileName, zint_symbol* symbol, int dpi = kDefaultDpi);

} // namespace vantrel
