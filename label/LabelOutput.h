#pragma once

// The outputs of a label document: PDF sheets and ZPL for thermal printers, or one file per row (PNG, SVG
// or PDF) for systems that take images. All read the rows one at a time and write as they go, so that
// memory stays flat in the number of labels; a row whose barcode cannot be generated takes no label and is
// reported in the result.

#include "label/LabelDocument.h"
#include "label/LabelFill.h"
#include "label/LabelRun.h"
#include "label/ZplLabel.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace vantrel {

// Pdf: sheets in one file, or with filePerRow one page of one label per row; Zpl: one label per row in one
// file; Png and Svg: one image per row.
enum class LabelFormat { Pdf, Zpl, Png, Svg };

// Parses "pdf", "zpl", "png" or "svg", ignoring case; nothing for anything else.
std::optional<LabelFormat> labelFormatNamed(const QString& text);

struct LabelOutput {
    LabelFormat format = LabelFormat::Pdf;
    int zplDpi = 203; // a thermal printer's resolution: 203, 300 or 600
    ZplTextMode zplText = ZplTextMode::Font;
    int imageDpi = 300;
    bool filePerRow = false; // Pdf: a file of its own for each row's label; Png and Svg always are
    int rowCount = 0;        // for the progress; 0 when not known in advance
    int jobs = 1;            // threads preparing labels; any number writes the same labels in row order
    QDateTime start = QDateTime::currentDateTime(); // what {date} fills in: once for the whole run
};

// Whether `output` writes one file per row rather than one file.
bool writesFilePerRow(const LabelOutput& output);

// The name of row `row`'s file when the run writes to `fileName`: the row's number before the extension
// ("labels.png" gives "labels-7.png"), or before the format's own when `fileName` has none.
QString labelImageName(const QString& fileName, qint64 row, LabelFormat format = LabelFormat::Png);

// Why `document` cannot be written as `output` asks: a label of more dots a side than ZPL addresses, or of
// more pixels than an image takes; empty when it can.
QString labelOutputProblem(const LabelDocument& document, const LabelOutput& output);

// Writes the labels of every row through the safe saving (one file per row: each row's file as
// labelImageName names it, each complete or absent): the name only ever holds a complete file, and a
// cancelled run, or one that placed no label, leaves any existing file whole and no new one. Throws
// AppError naming the path and the reason when the document cannot be written (labelDocumentProblem,
// labelOutputProblem) or the file cannot be.
LabelRunResult writeLabels(const QString& fileName, const LabelDocument& document, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer);

// Draws the labels of every row onto `device` (a printer) sheet after sheet, as the PDF places them; the
// device's page is the sheet's page, its origin the paper's corner. Nothing when the device could not be
// started or finished. `document` must be writable (labelDocumentProblem empty).
std::optional<LabelRunResult> paintLabels(QPagedPaintDevice& device, const LabelDocument& document,
                                          const LabelOutput& output, const LabelRowSource& nextRow,
                                          LabelRunObserver& observer);

} // namespace vantrel
