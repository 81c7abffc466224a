#include "BatchFileNames.h"

#include "FileNames.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr qsizetype kMaxCodeCharacters = 512;
constexpr qsizetype kMaxNameCharacters = 20;
const QString kRemovedCharacters = QStringLiteral("\\/:?\"<>|");

// Control characters would put line breaks and other invisible bytes into file names; bidirectional
// controls would make a name read differently from what it is.
bool isControlCharacter(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

// A name of spaces and dots only means nothing, and "." and ".." are no file names at all.
bool isBlankName(const QString& name) {
    return std::all_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); });
}

QString lastComponent(const QString& file) { return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1); }

} // namespace

ExportFormat batchFormat(int format) {
    return format >= 0 && format < int(kExportFormats.size()) ? ExportFormat(format) : ExportFormat::BMP;
}

QString extensionFor(int format) { return QString::fromLatin1(formatInfo(batchFormat(format)).extension); }

QString fileNameFromData(const QString& code, const QString& fallback) {
    QString name;
    const QStringView kept = QStringView(code).left(kMaxCodeCharacters);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c.isSurrogate()) {
            // A pair stays whole; half of one is no character and no file system name takes it.
            if (c.isHighSurrogate() && i + 1 < kept.size() && kept[i + 1].isLowSurrogate())
                name.append(kept.mid(i++, 2));
            continue;
        }
        if (!kRemovedCharacters.contains(c) && !isControlCharacter(c))
            name.append(c);
    }
    // A leading dot would hide the file.
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == QLatin1Char('.'))
        ++dots;
    name.remove(0, dots);
    name.truncate(kMaxNameCharacters);
    if (!name.isEmpty() && name.back().isHighSurrogate()) // half of a pair the cut split
        name.chop(1);
    return isBlankName(name) ? fallback : name;
}

QString BatchFileNames::nameFile(PendingFile& written, const QString& file, const std::function<void()>& everyTenthTaken) {
    for (int taken = 1;; ++taken) {
        const QString candidate = candidateFor(file);
        m_taken.insert(lastComponent(candidate));
        ++m_tries;
        if (m_replaceExisting) {
            written.nameReplacing(candidate);
            return candidate;
        }
        if (written.nameAsNew(candidate))
            return candidate;
        if (taken % 10 == 0 && everyTenthTaken)
            everyTenthTaken();
    }
}

QString BatchFileNames::candidateFor(const QString& file) {
    if (!m_taken.contains(lastComponent(file)))
        return file;
    const QString extension = fileExtension(file);
    const QString base = file.left(file.size() - extension.size());
    int& number = m_lastNumber[file];
    QString candidate;
    do {
        candidate = base + QLatin1Char('_') + QString::number(++number) + extension;
    } while (m_taken.contains(lastComponent(candidate)));
    return candidate;
}

QString folderPathProblem(const QString& path) {
    if (path.trimmed().isEmpty())
        return QStringLiteral("Path is empty. Enter the folder to save the barcodes in.");
    if (!QDir::isAbsolutePath(path))
        return QStringLiteral("Path \"%1\" is not a full path. Enter a folder path that starts with \"/\".").arg(path);
    return QString();
}

QString progressText(int saved, int total, int errors) {
    return QStringLiteral("%1 from %2. %3 errors.").arg(saved).arg(total).arg(errors);
}

QString verificationSummary(qint64 count, const QList<qint64>& firstRows) {
    if (count == 0)
        return QStringLiteral("All files read back.");
    QStringList rows;
    for (qsizetype i = 0; i < std::min(kListedMismatchRows, firstRows.size()); ++i)
        rows.append(QString::number(firstRows[i]));
    if (count > kListedMismatchRows)
        rows.append(QStringLiteral("\u2026"));
    const QString files = count == 1 ? QStringLiteral("file does") : QStringLiteral("files do");
    return QStringLiteral("%1 %2 not read back: row%3 %4.")
        .arg(count)
        .arg(files, count == 1 ? QString() : QStringLiteral("s"), rows.join(QStringLiteral(", ")));
}

QString summaryText(int total, int saved, int errors, bool cancelled) {
    QString message = QStringLiteral("Was saved %1 from %2 barcodes.").arg(saved).arg(total);
    if (cancelled)
        message = QStringLiteral("Canceled.\n") + message;
    if (errors > 0)
        message += QStringLiteral("\n%1 errors.").arg(errors);
    return message;
}
