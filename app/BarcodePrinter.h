#pragma once

// Printing the shown barcode: at its physical size, as vector shapes, centred on the printer's page.

#include <QString>

#include "export/SymbolPainter.h"

class QPrinter;
struct zint_symbol;

namespace vantrel {

// Empty when the drawing of `symbol` fits the printer's paint rect at `moduleMm` per module; otherwise
// why it cannot be printed: SymbolPainter's error, or the drawing's and the page's sizes in mm.
QString barcodePrintProblem(const QPrinter& printer, zint_symbol& symbol, int rotation, double moduleMm);

// Prints `symbol` rotated by `rotation` degrees on one page of `printer`, centred on its paint rect and
// never scaled. Returns an empty string after printing; otherwise prints nothing and says why
// (barcodePrintProblem, or a printer that could not be started).
QString printBarcode(QPrinter& printer, zint_symbol& symbol, int rotation, double moduleMm);

} // namespace vantrel
