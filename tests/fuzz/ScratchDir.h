#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace vantrel {

// One folder per process for the files a target writes; each input overwrites the previous one's.
inline QString scratchPath(const QString& name) {
    static const QTemporaryDir dir;
    return QDir(dir.path()).filePath(name);
}

} // namespace vantrel
