#pragma once

#include <QString>

#include <vector>

namespace vantrel {

// The rows an earlier run's report lists as written, for --resume: a run stopped part way (even by
// SIGKILL) is taken up again without writing those rows twice.
class ResumedRows {
public:
    // Reads the report at `path` (the --report CSV: its "row" and "status" columns). An empty file, a
    // record the earlier run left unfinished and anything after it list nothing. Throws AppError naming
    // --resume when the file cannot be read or has no such columns.
    explicit ResumedRows(const QString& path);

    bool written(qint64 row) const;

private:
    std::vector<qint64> m_rows; // sorted: a report of runs resumed one after another is in no one order
};

} // namespace vantrel
