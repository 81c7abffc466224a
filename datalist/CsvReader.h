#pragma once

#include "datalist/TextStreamDecoder.h"

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace vantrel {

// What separates a CSV file's fields. Detect takes the one of comma, semicolon and tab that splits the header
// (the first line that is not blank) into the most fields, its quotes read as the reader reads them; a
// comma where none splits it more.
enum class CsvDelimiter : char16_t { Detect = 0, Comma = u',', Semicolon = u';', Tab = u'\t' };

// One data record of a CSV file.
struct CsvRecord {
    QStringList fields; // as many as the header has
    qint64 row = 0;     // 1-based among the data records: the header and blank lines are no rows
    qint64 line = 0;    // 1-based line of the file the record starts on
};

// The index of `header`'s column `name`, the one rule every reader of a CSV column follows: an exact match
// first, else the one match that ignores case. Throws AppError for a name that no column or several
// columns have, listing the header's names.
int headerColumnIndex(const QStringList& header, const QString& name);

// Reads an RFC 4180 CSV file one record at a time, so that a list of any length never sits in memory: the
// reader holds one decoded chunk of the text (TextStreamDecoder) and the record being read.
// - Fields are separated by the delimiter (commas, semicolons or tabs); a record ends at CR LF, LF or a
//   lone CR.
// - A field that starts with a quote is quoted: it may hold delimiters, line breaks (kept as they are) and
//   quotes written twice.
// - Lenient where the meaning is plain: a quote inside a field that does not start with one is a quote
//   character (12"34). Strict where the quoting is broken: text between a closing quote and the next comma
//   or line end, and a quoted field that the end of the file leaves open, are errors.
// - Blank lines are skipped (they count as lines, not rows); a one-column file writes an empty value as "".
// - Spaces are data: nothing is trimmed.
// - The first record is the header; every record must have as many fields as the header.
// Errors are AppError, one line that starts with the line number of the file.
class CsvReader {
public:
    // Reads the header from `device`, open for reading and not owned. Throws AppError for a file without a
    // header row and for the errors above. `nul` as TextStreamDecoder takes it.
    explicit CsvReader(QIODevice& device, qint64 chunkBytes = TextStreamDecoder::kChunkBytes,
                       CsvDelimiter delimiter = CsvDelimiter::Detect,
                       TextStreamDecoder::Nul nul = TextStreamDecoder::Nul::EndsText);

    const QStringList& header() const { return m_header; }
    // The delimiter given, or the one detected from the header line.
    CsvDelimiter delimiter() const { return CsvDelimiter(m_delimiter); }

    // headerColumnIndex in this file's header.
    int columnIndex(const QString& name) const;

    // The next data record; nothing at the end of the file. Throws AppError as above.
    std::optional<CsvRecord> next();

    // Decoded characters waiting to be parsed: at most one chunk's worth.
    qsizetype bufferedCharacters() const { return m_text.size() - m_position; }
    // The bytes of the device behind the records read so far (TextStreamDecoder::bytesBefore).
    qint64 bytesRead() const { return m_decoder.bytesBefore(bufferedCharacters()); }

private:
    std::optional<QStringList> readRecord();
    bool readQuotedField(QString& field);
    void readUnquotedField(QString& field);
    bool atLineEnd();
    void skipLineEnd();
    int peek();
    char16_t detectDelimiter();
    QString errorAt(qint64 line, const QString& problem) const;

    TextStreamDecoder m_decoder;
    char16_t m_delimiter = u',';
    QString m_text; // the decoded chunk being parsed
    qsizetype m_position = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 0;
    qint64 m_rows = 0;
    QStringList m_header;
};

// The delimiter named by `text`: "comma" or ",", "semicolon" or ";", "tab" or a tab character, ignoring
// case; nothing for any other text.
std::optional<CsvDelimiter> csvDelimiterNamed(const QString& text);

// `field` as one quoted RFC 4180 field, its quotes doubled: what CsvReader reads back as `field`.
QString quotedCsvField(const QString& field);

} // namespace vantrel
