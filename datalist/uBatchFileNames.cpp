/*
 * Builds the file names the batch export writes to, plus its progress and summary texts. Names
 * taken from data are filtered and shortened, and UniqueFileName appends _1, _2, and so on until
 * it finds a name that no file has yet.
 */
#include "uBatchFileNames.h"

#include "uFileNames.h"

#include <QFileInfo>

namespace {

constexpr qsizetype kMaxCodeCharacters = 512;
constexpr qsizetype kMaxNameCharacters = 20;
const QString kRemovedCharacters = QStringLiteral("\\/:?\"<>|");

// Control characters would put line breaks and other invisible bytes into file names.
bool IsControlCharacter(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

bool Exists(const QString& file) { return QFileInfo::exists(file); }

} // namespace

ExportFormat BatchFormat(int format) {
    // Numbers outside kExportFormats fall back to BMP; ExtensionFor goes through this too, so the
    // extension matches the format chosen here.
    return format >= 0 && format < int(kExportFormats.size()) ? ExportFormat(format) : ExportFormat::BMP;
}

QString ExtensionFor(int format) { return QString::fromLatin1(FormatInfo(BatchFormat(format)).extension); }

QString FileNameFromData(const QString& code, const QString& fallback) {
    QString name;
    for (QChar c : QStringView(code).left(kMaxCodeCharacters)) {
        if (!kRemovedCharacters.contains(c) && !IsControlCharacter(c))
            name.append(c);
    }
    // Characters are removed before the cut, so "a/b:c" becomes "abc" and only the first 20
    // remaining characters are kept. When every character is removed, the fallback name is used.
    name.truncate(kMaxNameCharacters);
    return name.isEmpty() ? fallback : name;
}

QString UniqueFileName(const QString& file, const std::function<void()>& everyTenthTaken) {
    if (!Exists(file))
        return file;
    const QString extension = FileExtension(file);
    const QString base = file.left(file.size() - extension.size());
    // The search ends only at a free name. With "x.png" and "x_1.png" taken, it returns "x_2.png",
    // provided FileExtension gives ".png".
    for (int d = 1;; ++d) {
        const QString candidate = base + QLatin1Char('_') + QString::number(d) + extension;
        if (!Exists(candidate))
            return candidate;
        if (d % 10 == 0 && everyTenthTaken)
            everyTenthTaken();
    }
}

QString ProgressText(int saved, int total, int errors) {
    return QStringLiteral("%1 from %2. %3 errors.").arg(saved).arg(total).arg(errors);
}

QString SummaryText(int total, int saved, int errors, bool cancelled) {
    QString message = QStringLiteral("Was saved %1 from %2 barcodes.").arg(saved).arg(total);
    if (cancelled)
        message = QStringLiteral("Canceled.\n") + message;
    if (errors > 0)
        message += QStringLiteral("\n%1 errors.").arg(errors);
    return message;
}
