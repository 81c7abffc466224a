#include "datalist/BatchFileNames.h"

#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <dirent.h>

namespace vantrel {

namespace {

constexpr qsizetype kMaxCodeCharacters = 512;
constexpr qsizetype kMaxDataNameCharacters = 20;
const QString kRemovedCharacters = QStringLiteral("\\/:?\"<>|");

// Control characters would put line breaks and other invisible bytes into file names; bidirectional
// controls would make a name read differently from what it is.
bool isControlCharacter(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x200E || u == 0x200F ||
           (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// Names asked for whose last d is kept; a run of unique names clears them every so many rows.
constexpr qsizetype kRememberedNames = 4096;

struct DirCloser {
    void operator()(DIR* dir) const noexcept { ::closedir(dir); }
};

} // namespace

QString extensionFor(ExportFormat format) {
    return QString::fromLatin1(formatInfo(format).extension);
}

bool isBlankName(const QString& name) {
    return std::all_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); });
}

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
    name.truncate(kMaxDataNameCharacters);
    if (!name.isEmpty() && name.back().isHighSurrogate()) // half of a pair the cut split
        name.chop(1);
    return isBlankName(name) ? fallback : name;
}

QString BatchFileNames::nameFile(PendingFile& written, const QString& file,
                                 const std::function<void()>& everyTenthTaken) {
    const QString extension = fileExtension(file);
    const QString base = file.left(file.size() - extension.size());
    // Forgetting only costs tries: every name up to the last d handed out is still taken in the folder.
    if (m_lastNumber.size() >= kRememberedNames && !m_lastNumber.contains(file))
        m_lastNumber.clear();
    int number = m_lastNumber.value(file, -1);
    for (int taken = 1;; ++taken) {
        const QString candidate =
            ++number == 0 ? file : base + QLatin1Char('_') + QString::number(number) + extension;
        if (takeName(written, candidate)) {
            m_lastNumber.insert(file, number);
            return candidate;
        }
        if (taken % 10 == 0 && everyTenthTaken)
            everyTenthTaken();
    }
}

bool BatchFileNames::takeName(PendingFile& written, const QString& candidate) {
    ++m_tries;
    const qsizetype slash = candidate.lastIndexOf(QLatin1Char('/'));
    if (m_replaceExisting && existingIn(candidate.left(slash + 1)).remove(candidate.mid(slash + 1))) {
        try {
            written.nameReplacing(candidate);
        } catch (const AppError& error) {
            throw ReplaceRefused(error.text());
        }
        return true;
    }
    // Taken by a file of this run or, keeping existing files, by any file.
    return written.nameAsNew(candidate);
}

QSet<QString>& BatchFileNames::existingIn(const QString& folder) {
    if (const auto found = m_existing.find(folder); found != m_existing.end())
        return *found;
    const QByteArray path = folder.isEmpty() ? QByteArrayLiteral(".") : QFile::encodeName(folder);
    const std::unique_ptr<DIR, DirCloser> entries(::opendir(path.constData()));
    if (!entries) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        throw AppError(QCoreApplication::translate("BatchFileNames", "Cannot read folder \"%1\". %2")
                           .arg(folder, reason));
    }
    QSet<QString> names;
    while (const dirent* entry = ::readdir(entries.get())) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.insert(QFile::decodeName(entry->d_name));
    }
    return m_existing.insert(folder, names).value();
}

QString folderPathProblem(const QString& path) {
    if (path.trimmed().isEmpty())
        return QCoreApplication::translate("BatchFileNames",
                                           "Path is empty. Enter the folder to save the barcodes in.");
    if (!QDir::isAbsolutePath(path))
        return QCoreApplication::translate(
                   "BatchFileNames",
                   "Path \"%1\" is not a full path. Enter a folder path that starts with \"/\".")
            .arg(path);
    return QString();
}

} // namespace vantrel
