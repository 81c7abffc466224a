#pragma once

#include "CsvReader.h"
#include "TextStreamDecoder.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One row of the input: its 1-based number, its data and, from a CSV file, all of its fields.
struct InputRow {
    qint64 number = 0;
    QString data;
    QStringList fields;
};

// Reads the command's input one row at a time, so that a list of any length never sits in memory: a text
// list line by line as the data list's import splits it (splitLines: CR LF, CR or LF end a line, empty
// lines are rows, text after the last line end is a row), or a CSV file record by record.
class InputRows {
public:
    // Opens `path` ("-" for standard input). Throws AppError when it cannot be read, and for a CSV file
    // without a header. A CSV file's data is its first column until useDataColumn.
    InputRows(const QString& path, bool csv);

    // Takes the data from the CSV column `name`. Throws AppError as columnIndex does.
    void useDataColumn(const QString& name) { m_dataColumn = columnIndex(name); }

    // The next row; nothing at the end. Throws AppError for text that cannot be read.
    std::optional<InputRow> next();

    // The column index of `name` in the CSV header. Throws AppError listing the header's names.
    int columnIndex(const QString& name) const;

    // How far the reading has come, from 0 to 1, by the file's size when it was opened; negative when it cannot
    // be told (standard input).
    double fraction() const;

private:
    std::optional<InputRow> nextLine();

    QFile m_file;
    qint64 m_size = -1; // the file's size when opened (asked once, not per row); -1 for a stream
    std::unique_ptr<CsvReader> m_csv;
    int m_dataColumn = 0;
    std::unique_ptr<TextStreamDecoder> m_decoder;
    QString m_text; // decoded text not yet split into lines
    qsizetype m_position = 0;
    bool m_dropLeadingLf = false; // the text so far ended with a CR: an LF next belongs to it
    qint64 m_lines = 0;
};
