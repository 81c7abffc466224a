#pragma once

#include "barcode/BarcodeGenerator.h"
#include "barcode/Verifier.h"
#include "datalist/BatchFileNames.h"
#include "datalist/BatchSummary.h"
#include "datalist/NameTemplate.h"
#include "export/ExportFormats.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vantrel {

class BatchFileNames;
class PendingFile;

// The batch export's run: one file per code, all generated with the generator's current settings.
// Free of widgets, so that the dialog and the benchmark drive the same loop.

// The codes to export, read one at a time in list order.
struct BatchCodes {
    int count = 0;
    std::function<QString(int index)> codeAt;
    std::function<QString(int index)> nameAt =
        {};                  // the row's value of nameColumn; empty or unset without one
    QString nameColumn = {}; // the header of the CSV column the list's names came from; empty without one
    // The row's own 2-D part of a composite symbology, in place of the settings' one; unset without one.
    std::function<QString(int index)> compositeAt = {};
    QString compositeColumn = {}; // the header of the CSV column the 2-D parts come from; empty without one
};
BatchCodes codesFromList(const QStringList& codes);

// What a run writes each row as.
struct RowFileFormat {
    ExportFormat format = ExportFormat::PNG;
    PngColourType pngColours = PngColourType::Truecolour; // PNG only
};

struct BatchOptions {
    QString folder; // ends with "/" (folderWithDelimiter)
    ExportFormat format = ExportFormat::BMP;
    bool namesFromData = false; // else the row number names the file
    bool overwriteExisting = false;
    bool verify = false;              // decode every row written and count those that do not read back
    bool completeCheckDigits = false; // GS1: add the check digit an SSCC or GTIN is one digit short of
    int jobs = 1;                     // worker threads that generate and write rows
    // Names the files instead of namesFromData when set; its {column:...} fields take BatchCodes::nameAt.
    std::optional<NameTemplate> naming = std::nullopt;
    PngColourType pngColours = PngColourType::Truecolour; // how PNG files store their pixels
};

struct BatchCounts {
    int total = 0;
    int saved = 0;
    int errors = 0;          // rows that could not be generated
    int done = 0;            // rows taken so far, written or not
    int mismatches = 0;      // rows written that do not read back; with BatchOptions::verify only
    QList<int> mismatchRows; // the first kListedMismatchRows of their row numbers, from 1, in order
    ListedRows changed;      // rows that read back as their symbology's rules change the data
    WarnedRows warned;       // rows that read back with warnings, by kind

    // The first kListedMismatchRows rows that could not be generated, with libzint's message.
    QList<FailedRow> failedRows;
    int generationWarnings = 0; // rows written with a warning of libzint's
    // The first kListedMismatchRows of them, with libzint's warning.
    QList<FailedRow> warningRows;
};

// How a run reports its progress and learns of a cancel. The defaults report nothing and never cancel.
class BatchObserver {
public:
    virtual ~BatchObserver() = default;
    virtual void rowDone(const BatchCounts& counts) { static_cast<void>(counts); }
    // Called after the rows 1, 11, 21, ...: the moment to let the window repaint and take a click on Cancel.
    virtual void processPendingEvents() {}
    // Checked before every row is named; rows the workers have made by then leave no file.
    virtual bool cancelRequested() const { return false; }
    // With BatchOptions::verify, each written row's verdict (`row` from 1) before it is counted: the row is
    // a mismatch when the verdict is DoesNotReadBack after the call, so a test can plant one here.
    virtual void rowVerified(int row, Verification& verification) {
        static_cast<void>(row);
        static_cast<void>(verification);
    }
};

// The path with a trailing "/"; an empty path is the root folder.
QString folderWithDelimiter(const QString& path);

// Writes one row's file by the format table: raster formats from `bitmap`, SVG, EPS and PDF from the symbol
// the generator made last (the row's own, made of `code`, which a PDF keeps as its title). Throws AppError as
// the writers do.
void writeRowFile(const BarcodeBitmap& bitmap, const QString& file, RowFileFormat format,
                  BarcodeGenerator& generator, const QString& code);

// One row's result: the name its file took, or why it has none.
struct RowOutcome {
    bool generated = false;
    QString file;                             // empty when nothing was written
    QString error;                            // libzint's message when the code could not be generated
    std::optional<Verification> verification; // the written file decoded, when the run verifies
    QString warning = {};                     // libzint's warning when the code was generated with one
};

// A row generated and written, not named yet: what a worker of a threaded run hands on.
struct PreparedRow {
    bool generated = false;
    QString error;                        // libzint's message when the code could not be generated
    std::unique_ptr<PendingFile> written; // null when nothing was written
    std::optional<Verification> verification;
    QString warning = {}; // libzint's warning when the code was generated with one
};

// Generates `code` into `bitmap` and writes its file unnamed in the folder of `file`; an empty `file` writes
// nothing. SVG, EPS and PDF are drawn from the symbol, so their rows (and those that write nothing) are
// generated without a raster unless `verify` needs one to decode. A PNG row whose raster is its module grid
// (rasterIsModuleGrid) is built from the grid instead of drawn, the same bytes; with `verify`, `bitmap` then
// holds the grid's pixels.
// Throws AppError as the writers do.
// A code libzint generates with a warning is written, its warning kept apart from errors.
PreparedRow prepareRow(BarcodeGenerator& generator, BarcodeBitmap& bitmap, const QString& code,
                       const QString& file, RowFileFormat format, bool verify);

// Generates and writes every code into options.folder with the generator's settings, its scale snapped by
// wholePixelScale, on options.jobs worker threads (runRowPipeline), named by BatchFileNames in list order:
// no file of the run replaces another, and overwriting applies only to files from before the run. The files,
// their names and the counts are those of one thread. The generator itself is left alone. `saved` counts the
// files written. A code that cannot be generated is counted in errors and takes no file; its number stays its
// own. With options.verify, every written row is decoded from the raster the worker made for it (the bitmap
// written or the grid's pixels it was built from), SVG, EPS and PDF from the file drawn (verifyWrittenFile);
// rows that do not read back are counted in mismatches, rows that read back changed by their symbology's
// rules in changed, rows with warnings in warned. The observer is called on the calling thread. Stops before
// the next row once the observer asks to cancel. A writer's AppError ends the run and passes on; the files of
// the rows before it stay. A code generated with a warning of libzint's is written and counted in
// generationWarnings.
BatchCounts runBatchExport(const BarcodeGenerator& generator, const BatchCodes& codes,
                           const BatchOptions& options, BatchObserver& observer);

} // namespace vantrel
