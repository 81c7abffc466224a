#pragma once

// The outputs of a label document: PDF sheets and ZPL for thermal printers. Both read the rows one at a
// time and write as they go, so that memory stays flat in the number of labels; a row whose barcode cannot
// be generated takes no label and is reported in the result.

#include "export/LabelSheetWriter.h"
#include "label/LabelDocument.h"
#include "label/LabelFill.h"
#include "label/ZplLabel.h"

#include <QString>

#include <optional>

namespace vantrel {

// Pdf: sheets in one file; Zpl: one label per row in one file; Png: one image per row.
enum class LabelFormat { Pdf, Zpl, Png };

// Parses "pdf", "zpl" or "png", ignoring case; nothing for anything else.
std::optional<LabelFormat> labelFormatNamed(const QString& text);

struct LabelOutput {
    LabelFormat format = LabelFormat::Pdf;
    int zplDpi = 203; // a thermal printer's resolution: 203, 300 or 600
    ZplTextMode zplText = ZplTextMode::Font;
    int imageDpi = 300;
    int rowCount = 0; // for the progress; 0 when not known in advance
    int jobs = 1;     // threads preparing labels; any number writes the same labels in row order
};

// The name of row `row`'s image when the run writes to `fileName`: the row's number before the extension
// ("labels.png" gives "labels-7.png").
QString labelImageName(const QString& fileName, qint64 row);

// Writes the labels of every row through the safe saving (Png: each row's image as labelImageName names it,
// each complete or absent): the name only ever holds a complete file, and a
// cancelled run, or one that placed no label, leaves any existing file whole and no new one. Throws
// AppError naming the path and the reason when the document cannot be written (labelDocumentProblem) or
// the file cannot be.
LabelRunResult writeLabels(const QString& fileName, const LabelDocument& document, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer);

} // namespace vantrel
