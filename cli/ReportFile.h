#pragma once

#include "barcode/Verifier.h"

#include <QFile>
#include <QString>

#include <optional>

namespace vantrel {

// The --report file: an RFC 4180 CSV with LF line ends, the header "row,file,status,error,reads_back,warning"
// and one record per row taken, written as the run goes so that a run stopped part way still tells what it
// did. Records reach the file whole, a buffer's worth at a time, so that even a killed run leaves no record
// cut off.
// `--report -`: the report goes to standard output.
inline const QString kReportToStandardOutput = QStringLiteral("-");

class ReportFile {
public:
    // Creates `path`, replacing an older report; with `append`, adds to the report `path` holds (--resume
    // into the same report). kReportToStandardOutput writes to standard output. Throws AppError naming
    // --report and the reason.
    explicit ReportFile(const QString& path, bool append = false);

    // `file` is empty for a row without a file. `verification` is the verdict of --verify: "reads_back" is
    // "yes", "as <text>" (read back as the symbology's rules change the data), "no" or "not verifiable";
    // none leaves it empty. "warning" holds libzint's `generationWarning` and the verdict's warnings, joined
    // by "; ". Throws AppError when the report cannot be written.
    void add(qint64 row, const QString& file, bool written, const QString& error,
             const std::optional<Verification>& verification, const QString& generationWarning = {});

    // Writes what is buffered. Throws AppError when it cannot.
    void close();

private:
    void writeHeader();
    QString shownName() const; // the quoted path, or "to standard output"
    void write(const QByteArray& bytes);
    void writeBuffer();

    QFile m_file;
    QByteArray m_buffer; // whole records not written yet
};

// `field` as one RFC 4180 field: quoted, with its quotes doubled, when it holds a comma, a quote, a line
// break or leading or trailing spaces; as it is otherwise.
QString csvField(const QString& field);

} // namespace vantrel
