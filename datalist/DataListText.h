#pragma once

#include <QString>
#include <QStringList>

// Decodes a text file's bytes: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE (the mark is not
// part of the text); without one the bytes are UTF-8 when they are valid UTF-8, else Windows-1252, so
// that lists written on Windows still load. The text ends at the first NUL character.
QString decodeText(const QByteArray& bytes);

// Reads and decodes a whole text file. Throws AppError naming the full path and the system's reason.
QString readTextFile(const QString& fileName);

// Splits text into lines: CR LF, a lone CR and a lone LF each end a line; text after the last line end
// is a final line; a line end at the very end makes no extra empty line. Lines are not trimmed.
QStringList splitLines(const QString& text);

// How many of `codes` contain a line end (CR or LF): written as they are, each comes back as several codes.
qsizetype countCodesWithLineBreaks(const QStringList& codes);

// Writes one code per line, each followed by CR LF, in UTF-8 without a byte-order mark. The previous
// file is replaced only once the new one is complete; throws AppError like the image writers.
void writeTextFile(const QString& fileName, const QStringList& codes);
