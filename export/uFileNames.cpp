#include "uFileNames.h"

#include "uAppError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        RaiseFileError(fileName, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        RaiseFileError(fileName, file.errorString());
}

void WriteViaTemporaryFile(const QString& fileName, const std::function<void(const QString& tempPath)>& write,
                           const QString& openFailureText) {
    const QFileInfo target(fileName);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        if (!openFailureText.isEmpty())
            throw AppError(openFailureText);
        RaiseFileError(fileName, temp.errorString());
    }
    temp.close();
    write(temp.fileName());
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
