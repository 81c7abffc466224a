// A data-list text file as the import reads it: the file's bytes decoded and split into lines. The lines
// are the text with its line ends taken out, the window's import, which reads the file a few bytes at a
// time, makes the same lines, and a list written and read again gives the same lines.

#include "barcode/AppError.h"
#include "datalist/DataListText.h"
#include "datalist/TextStreamDecoder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ScratchDir.h"

#include <QFile>

namespace vantrel {

namespace {

QString writeInput(const std::uint8_t* data, std::size_t size) {
    const QString name = scratchPath(QStringLiteral("input.txt"));
    QFile file(name);
    requireFuzz(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return name;
}

// What the lines joined by LF must give: every CR LF and lone CR made LF, one final line end dropped.
QString withLfLineEnds(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The file read as the window's import reads it: decoded and split a piece at a time, pieces of 7 bytes so
// that line ends and characters fall across them.
QStringList linesReadInPieces(const QString& name) {
    QFile file(name);
    openForReading(file);
    TextStreamDecoder decoder(file, 7);
    LineSplitter splitter;
    QStringList lines;
    for (QString piece = decoder.read(); !piece.isEmpty(); piece = decoder.read())
        lines += splitter.add(piece);
    return lines + splitter.finish();
}

// decodeText takes a U+FEFF right after the byte-order mark for a second mark and drops it; the pieces keep
// it as the text it is. Drops it from `pieces` where that is the only difference from `whole`.
QStringList withoutSecondMark(QStringList pieces, const QStringList& whole) {
    if (pieces.isEmpty() || !pieces.front().startsWith(QChar(0xFEFF)) ||
        (!whole.isEmpty() && whole.front().startsWith(QChar(0xFEFF))))
        return pieces;
    pieces.front().remove(0, 1);
    if (whole.isEmpty() && pieces == QStringList{QString()})
        pieces.clear();
    return pieces;
}

// UTF-8 cannot carry a lone surrogate, and a leading U+FEFF reads back as a byte-order mark.
bool survivesUtf8(const QStringList& lines) {
    if (!lines.isEmpty() && lines.front().startsWith(QChar(0xFEFF)))
        return false;
    for (const QString& line : lines)
        if (!line.isValidUtf16())
            return false;
    return true;
}

} // namespace

} // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    try {
        const QString input = writeInput(data, size);
        const QString text = readTextFile(input);
        requireFuzz(!text.contains(QChar(0)), "decoded text holds a NUL");
        const QStringList lines = splitLines(text);
        for (const QString& line : lines)
            requireFuzz(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                        "a line holds a line end");
        requireFuzz(lines.join(QLatin1Char('\n')) == withLfLineEnds(text), "lines are not the text's lines");
        requireFuzz(withoutSecondMark(linesReadInPieces(input), lines) == lines,
                    "the import's pieces make other lines");
        if (!survivesUtf8(lines))
            return 0;
        const QString written = scratchPath(QStringLiteral("written.txt"));
        writeTextFile(written, lines);
        requireFuzz(splitLines(readTextFile(written)) == lines, "a written list reads back different");
    } catch (const AppError& failure) {
        requireFuzz(false, failure.text());
    }
    return 0;
}
