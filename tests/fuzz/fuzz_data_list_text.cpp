// A data-list text file as the import reads it: the file's bytes decoded and split into lines. The lines
// are the text with its line ends taken out, and a list written and read again gives the same lines.

#include "FuzzInput.h"
#include "ScratchDir.h"
#include "AppError.h"
#include "DataListText.h"

#include <QFile>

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const QString text = readTextFile(writeInput(data, size));
        requireFuzz(!text.contains(QChar(0)), "decoded text holds a NUL");
        const QStringList lines = splitLines(text);
        for (const QString& line : lines)
            requireFuzz(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                        "a line holds a line end");
        requireFuzz(lines.join(QLatin1Char('\n')) == withLfLineEnds(text), "lines are not the text's lines");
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
