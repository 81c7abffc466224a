#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include "export/SymbolPainter.h"

class QIODevice;
class QPdfWriter;

namespace vantrel {

// Fine enough that 0.33 mm modules fall within 1/1200 inch of their place.
inline constexpr int kPdfResolution = 1200;

// Sets up `writer` for pages of `pageSizeMm` exactly (no margins, no snapping to a standard size) at
// kPdfResolution, with `title` as the document's title and Vantrel as its creator.
void setUpPdfWriter(QPdfWriter& writer, const QSizeF& pageSizeMm, const QString& title);

// Qt states a page's size in whole points: writes `pageSizeMm` exactly into every page of the finished PDF
// in `pdf` (open for reading and writing) instead, each in as many characters as Qt's, so that no offset
// of the file moves. Memory stays flat in the file's size. False when the device could not be rewritten.
bool writeExactPageSize(QIODevice& pdf, const QSizeF& pageSizeMm);

// A one-page vector PDF of `symbol`: the page is exactly the drawing (turned by `rotation`, 0, 90, 180 or
// 270) at `moduleMm` per module, in points with their fraction. `title` (the encoded data) becomes its title.
// Empty, with the reason in `error`, when the symbol cannot be drawn.
QByteArray renderPdf(zint_symbol& symbol, int rotation, const QString& title, QString& error,
                     double moduleMm);

// Writes renderPdf's document to `fileName` (empty gives "default.pdf", no extension gets ".pdf") through
// the safe saving. `data` becomes the title; when empty, the symbol's own text does. Throws AppError naming
// the path and the reason when the symbol cannot be drawn or the file cannot be written; nothing is
// written then.
void savePdf(const QString& fileName, zint_symbol& symbol, int rotation, const QString& data,
             double moduleMm);

} // namespace vantrel
