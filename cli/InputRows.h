#pragma once

#include "datalist/CsvReader.h"
#include "datalist/TextStreamDecoder.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vantrel {

// One row of the input: its 1-based number, its data and, from a CSV file, all of its fields.
struct InputRow {
    qint64 number = 0;
    QString data;
    QStringList fields;
    QString failure; // set when the row cannot be encoded whatever the settings (a NUL character)
};

// Reads the command's input one row at a time, so that a list of any length never sits in memory: a text
// list line by line as the data list's import splits it (splitLines: CR LF, CR or LF end a line, empty
// lines are rows, text after the last line end is a row), or a CSV file record by record. Unlike the
// import, a NUL character does not end the list: its row fails and the rows after it are read. Standard
// input is read as its bytes arrive, so a row is ready as soon as its line end is.
class InputRows {
public:
    // Opens `path` ("-" for standard input). Throws AppError when it cannot be read, and for a CSV file
    // without a header. A CSV file's data is its first column until useDataColumn.
    InputRows(const QString& path, bool csv, CsvDelimiter delimiter = CsvDelimiter::Detect);
    // The rows `data` (--data), in order, as a text list's lines.
    explicit InputRows(QStringList data);
    ~InputRows();

    // Takes the data from the CSV column `name`. Throws AppError as columnIndex does.
    void useDataColumn(const QString& name) { m_dataColumn = columnIndex(name); }

    // The next row; nothing at the end. Throws AppError for text that cannot be read, naming its line.
    std::optional<InputRow> next();

    // Whether next() would wait for input that has not arrived yet (a pipe held open).
    bool waitsForInput();

    // The column index of `name` in the CSV header. Throws AppError listing the header's names.
    int columnIndex(const QString& name) const;

    // How far the rows taken have come through the input, from 0 to 1, by the file's size when it was
    // opened; negative when it cannot be told (standard input).
    double fraction() const;

    // Characters of a text list looked at to find its line ends so far: each once, however long its lines.
    qint64 charactersScanned() const { return m_scanned; }

private:
    std::optional<InputRow> nextLine();
    QString readPiece();

    std::optional<QStringList> m_listed; // --data's rows in place of a device
    std::unique_ptr<QIODevice> m_device;
    qint64 m_size = -1; // the file's size when opened (asked once, not per row); -1 for a stream
    std::unique_ptr<CsvReader> m_csv;
    int m_dataColumn = 0;
    std::unique_ptr<TextStreamDecoder> m_decoder;
    QString m_text; // decoded text from the start of the line being read
    qsizetype m_position = 0;
    qsizetype m_searchFrom = 0;   // m_text before it holds no line end after m_position
    bool m_dropLeadingLf = false; // the text so far ended with a CR: an LF next belongs to it
    qint64 m_lines = 0;
    qint64 m_scanned = 0;
};

} // namespace vantrel
