#pragma once

#include "barcode/AppError.h"
#include "datalist/BatchExport.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace vantrel {

class BatchFileNames;

// One row for the pipeline: its number, its code and the file it asks for (folder, name, extension); a row
// without a file is generated (and verified) without writing anything.
struct PipelineRow {
    qint64 number = 0;
    QString code;
    QString file;
    QString failure = {}; // set when the input already rules the row out: it is not generated and fails so
    // A composite symbology's 2-D part from the row itself, in place of the settings' one. The generator
    // keeps it for the rows after: a run gives it to every row or to none.
    std::optional<QString> composite = std::nullopt;
};

// A writer's error in a pipeline run, with the row it came from.
class RowWriteError : public AppError {
public:
    RowWriteError(const AppError& error, PipelineRow row) : AppError(error.text()), m_row(std::move(row)) {}
    const PipelineRow& row() const { return m_row; }

private:
    PipelineRow m_row;
};

// Runs rows through `jobs` worker threads, each generating and writing files unnamed (prepareRow) with a
// generator of its own made with `settings`, and names the files on the calling thread in the order of
// the rows, so that names, bytes and counts are those of a one-thread run. `nextRow` is
// called on the calling thread and returns nothing at the end; `rowDone` is called there for every row in
// order, and a false return stops the run (rows still in the workers leave no file). At most a few rows
// per worker are in flight, so memory does not grow with the list. A writer's AppError ends the run as
// RowWriteError when its row's turn comes, after the rows before it are named; exceptions from the two
// callbacks pass on as they are, except that an exception from `nextRow` waits until every row taken
// before it is finished and reported. A file from before the run that cannot be replaced ends the run as
// ReplaceRefused, or fails its row only (the outcome's error gives the reason), as `names` says. With one
// job, the calling thread does the workers' part itself. With `verify`, the worker decodes every written
// row's file (verifyWrittenFile: an SVG, EPS or PDF as drawn from the file, a raster format from the raster
// it still holds), and the outcome carries the verification.
// `inputWaits`, when set, tells whether `nextRow` would wait for its input (a pipe held open): rows in
// flight are then finished first, so that they do not wait for rows yet to come.
void runRowPipeline(const BarcodeSettings& settings, RowFileFormat format, int jobs, BatchFileNames& names,
                    const std::function<std::optional<PipelineRow>()>& nextRow,
                    const std::function<bool(const PipelineRow&, const RowOutcome&)>& rowDone,
                    bool verify = false, const std::function<bool()>& inputWaits = {});

} // namespace vantrel
