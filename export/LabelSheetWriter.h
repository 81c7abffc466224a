#pragma once

// Label sheets of many codes: one label page drawn onto any QPainter (the preview, a printer, a PDF), and
// a multi-page PDF written a page at a time, so that memory holds one symbol and the PDF's own bytes.

#include "barcode/BarcodeGenerator.h"
#include "export/LabelSheet.h"
#include "export/SymbolPainter.h"

#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace vantrel {

// The codes to place, read one at a time in list order.
struct LabelCodes {
    int count = 0;
    std::function<QString(int index)> codeAt;
};

struct LabelLayout {
    LabelSheet sheet;
    int firstSlot = 0;     // first free label of the first page, from 0
    int copies = 1;        // labels per code
    double marginMm = 2.0; // kept free around the barcode on its label
    double moduleMm = 0.0; // per module; every caller sets the width its barcode is drawn at
};

struct FailedLabelRow {
    int row;       // from 1, as the data list numbers its rows
    QString error; // libzint's message, or why the barcode cannot go on the label
};

struct LabelRunResult {
    int labelsPlaced = 0;
    int pages = 0;
    std::vector<FailedLabelRow> failedRows;
    bool cancelled = false;
};

// How a run reports progress and learns of a cancel. The defaults report nothing and never cancel.
class LabelRunObserver {
public:
    virtual ~LabelRunObserver() = default;
    virtual void codeDone(int done, int total) {
        static_cast<void>(done);
        static_cast<void>(total);
    }
    // Checked before every code.
    virtual bool cancelRequested() const { return false; }
};

// Walks the codes in order and draws them page by page. A code that cannot be generated, or whose
// barcode does not fit on a label with its margin, takes no label and is reported in result().
class LabelPageComposer {
public:
    // `settings` are the generation settings of every code; the layout's sheet must be usable
    // (labelSheetProblem empty) and copies at least 1.
    LabelPageComposer(const BarcodeSettings& settings, LabelCodes codes, const LabelLayout& layout,
                      LabelRunObserver& observer);

    // Generates ahead to the next code that can be placed; false when none is left or the run was
    // cancelled.
    bool hasNextPage();
    // Draws the next page's labels onto `painter`, whose origin is the page's top-left corner and whose
    // units are the device's pixels. Call only after hasNextPage() returned true.
    void paintNextPage(QPainter& painter);

    const LabelRunResult& result() const { return m_result; }

private:
    bool advanceToPlaceableCode();

    BarcodeSettings m_settings;
    LabelCodes m_codes;
    LabelLayout m_layout;
    LabelRunObserver& m_observer;
    SymbolPtr m_symbol;
    int m_nextCode = 0;
    int m_copiesLeft = 0; // of the code in m_symbol
    int m_labelIndex = 0; // labels placed so far
    LabelRunResult m_result;
};

// Writes the codes as a multi-page vector PDF of label sheets to `fileName` through the safe saving: the
// name only ever holds a complete document, and a cancelled run, or one that placed no label, leaves any
// existing file whole and no new one. Throws AppError naming the path and the reason when the sheet is
// unusable or the file cannot be written.
LabelRunResult writeLabelSheetPdf(const QString& fileName, const BarcodeSettings& settings,
                                  const LabelCodes& codes, const LabelLayout& layout,
                                  LabelRunObserver& observer);

} // namespace vantrel
