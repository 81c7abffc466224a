#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFile;

namespace vantrel {

class CsvReader;

// Decodes a text file's bytes: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE (the mark is not
// part of the text); without one the bytes are UTF-8 when they are valid UTF-8, else Windows-1252, so
// that lists written on Windows still load. The text ends at the first NUL character.
QString decodeText(const QByteArray& bytes);

// Decodes Windows-1252 byte by byte, as decodeText does for text that is not UTF-8; its five undefined
// bytes keep their C1 codes. Each byte is one character, so a stream can be decoded piece by piece.
QString decodeWindows1252(QByteArrayView bytes);

// Opens `file` for reading. Throws AppError naming the full path and the system's reason.
void openForReading(QFile& file);

// Reads and decodes a whole text file. Throws AppError naming the full path and the system's reason.
QString readTextFile(const QString& fileName);

// Whether the import reads `fileName` as CSV: by its .csv extension, in any case.
bool isCsvFileName(const QString& fileName);

// A CSV list: the codes, the names at the same positions, and every record whole.
struct CsvColumns {
    QStringList codes;
    QStringList names; // empty without a name column
    QList<QStringList> records;
};

// Reads every record left in `reader`, taking the codes from column `dataColumn` and the names from column
// `nameColumn` (none for -1). Throws AppError as CsvReader::next does.
CsvColumns readCsvColumns(CsvReader& reader, int dataColumn, int nameColumn);

// Splits text into lines: CR LF, a lone CR and a lone LF each end a line; text after the last line end
// is a final line; a line end at the very end makes no extra empty line. Lines are not trimmed.
QStringList splitLines(const QString& text);

// Splits text that arrives piece by piece into the lines splitLines makes of the whole, whatever the
// pieces: a CR LF split between two pieces is one line end. Linear in the text's length.
class LineSplitter {
public:
    // The lines `piece` completes, in order.
    QStringList add(QStringView piece);
    // The last line, when the text did not end with a line end; empty otherwise.
    QStringList finish();

private:
    QString m_partial;      // the line the pieces so far have begun
    bool m_afterCr = false; // the last piece ended with CR: an LF starting the next one belongs to it
};

// How many of `codes` contain a line end (CR or LF): written as they are, each comes back as several codes.
qsizetype countCodesWithLineBreaks(const QStringList& codes);

// Writes one code per line, each followed by CR LF, in UTF-8 without a byte-order mark. The previous
// file is replaced only once the new one is complete; throws AppError like the image writers.
void writeTextFile(const QString& fileName, const QStringList& codes);

// Writes the codes as a one-column CSV file that CsvReader reads back unchanged, line breaks included: the
// header "Code", then one quoted field per code, each record ended by CR LF, in UTF-8 without a byte-order
// mark. Replaces the file as writeTextFile does.
void writeCsvFile(const QString& fileName, const QStringList& codes);

// Writes a CSV file as writeCsvFile does, with `header` and then `rows` records, record(i) giving the i-th
// (from 0) under the header.
void writeCsvTable(const QString& fileName, const QStringList& header, qsizetype rows,
                   const std::function<QStringList(qsizetype)>& record);

} // namespace vantrel
