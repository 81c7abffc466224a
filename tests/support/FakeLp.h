#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace vantrel {

// Writes an executable `lp` into `folder` that records its arguments and the file it was given into
// $LP_RECORD (as "arguments" and "printed.zpl"), and fails as lp does for the queue "unknown". Put `folder`
// first on PATH to have it taken for the real one.
inline void writeFakeLp(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString lp = QDir(folder).filePath(QStringLiteral("lp"));
    QFile file(lp);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n"
               "printf '%s\\n' \"$@\" > \"$LP_RECORD/arguments\"\n"
               "cp \"$5\" \"$LP_RECORD/printed.zpl\"\n"
               "[ \"$2\" = unknown ] && { echo 'lp: The printer or class does not exist.'; exit 1; }\n"
               "exit 0\n");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace vantrel
