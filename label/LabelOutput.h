#pragma once

// The outputs of a label document: PDF sheets and ZPL for thermal printers. Both read the rows one at a
// time and write as they go, so that memory stays flat in the number of labels; a row whose barcode cannot
// be generated takes no label and is reported in the result.

#include "export/LabelSheetWriter.h"
#include "label/LabelDocument.h"
#include "label/LabelFill.h"

#include <QString>

#include <functional>
#include <optional>

namespace vantrel {

// The next row of the list; nothing at its end.
using LabelRowSource = std::function<std::optional<LabelRow>()>;

enum class LabelFormat { Pdf, Zpl };

// Parses "pdf" or "zpl", ignoring case; nothing for anything else.
std::optional<LabelFormat> labelFormatNamed(const QString& text);

struct LabelOutput {
    LabelFormat format = LabelFormat::Pdf;
    int zplDpi = 203; // a thermal printer's resolution: 203, 300 or 600
    int rowCount = 0; // for the progress; 0 when not known in advance
};

// Writes the labels of every row through the safe saving: the name only ever holds a complete file, and a
// cancelled run, or one that placed no label, leaves any existing file whole and no new one. Throws
// AppError naming the path and the reason when the document cannot be written (labelDocumentProblem) or
// the file cannot be.
LabelRunResult writeLabels(const QString& fileName, const LabelDocument& document, const LabelOutput& output,
                           const LabelRowSource& nextRow, LabelRunObserver& observer);

} // namespace vantrel
