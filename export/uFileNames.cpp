#include "uFileNames.h"

#include "uAppError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString FullPath(const QString& fileName) { return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()); }

} // namespace

void RaiseFileError(const QString& fileName, const QString& reason) {
    throw AppError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(FullPath(fileName)), reason));
}

QString FileExtension(const QString& fileName) {
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? fileName.mid(dot) : QString();
}

QString ResolveFileName(const QString& fileName, const QString& defaultName, const QString& extension) {
    if (fileName.isEmpty())
        return defaultName;
    return FileExtension(fileName).isEmpty() ? fileName + extension : fileName;
}

namespace {

QString TemporaryTemplate(const QFileInfo& target) {
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX");
}

// Gives the finished temporary file the target's permissions (or the usual ones for a new file) and
// moves it over the target. No sync to disk: that cost milliseconds per file in batch runs, and the
// rename alone already keeps the old file whole when writing fails.
void ReplaceWithTemporary(QTemporaryFile& temp, const QString& fileName) {
    const QFileInfo target(fileName);
    const auto permissions = target.exists() ? target.permissions()
                                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temp.setPermissions(permissions);
    // rename() replaces an existing target in one step, which QFile::rename() refuses to do.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        RaiseFileError(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
}

} // namespace

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes) {
    QTemporaryFile temp(TemporaryTemplate(QFileInfo(fileName)));
    if (!temp.open())
        RaiseFileError(fileName, temp.errorString());
    if (temp.write(bytes) != bytes.size() || !temp.flush())
        RaiseFileError(fileName, temp.errorString());
    temp.close();
    ReplaceWithTemporary(temp, fileName);
}

void WriteViaTemporaryFile(const QString& fileName, const std::function<void(const QString& tempPath)>& write,
                           const QString& openFailureText) {
    QTemporaryFile temp(TemporaryTemplate(QFileInfo(fileName)));
    if (!temp.open()) {
        if (!openFailureText.isEmpty())
            throw AppError(openFailureText);
        RaiseFileError(fileName, temp.errorString());
    }
    temp.close();
    write(temp.fileName());
    ReplaceWithTemporary(temp, fileName);
}
