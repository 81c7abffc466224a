#include "export/FileNames.h"

#include "barcode/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

QString fullPath(const QString& fileName) {
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

} // namespace

void raiseFileError(const QString& fileName, const QString& reason) {
    throw AppError(QCoreApplication::translate("FileNames", "Cannot create file \"%1\". %2")
                       .arg(QDir::toNativeSeparators(fullPath(fileName)), reason));
}

QString fileExtension(const QString& fileName) {
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? fileName.mid(dot) : QString();
}

QString resolveFileName(const QString& fileName, const QString& defaultName, const QString& extension) {
    if (fileName.isEmpty())
        return defaultName;
    return fileExtension(fileName).isEmpty() ? fileName + extension : fileName;
}

} // namespace vantrel
