#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vantrel {

// What a file holds; empty when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything in `dir`, hidden temporary files included, by name.
inline QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// `bytes` with a PDF's creation time, the one field Qt stamps with the second it wrote the file, blanked,
// so that files written a second apart compare equal; other bytes as they are.
inline QByteArray withoutPdfCreationTime(QByteArray bytes) {
    static const QRegularExpression creationDate(QStringLiteral("/CreationDate \\(D:[0-9]{14}Z\\)"));
    if (!bytes.startsWith("%PDF"))
        return bytes;
    const QRegularExpressionMatch match = creationDate.match(QString::fromLatin1(bytes));
    EXPECT_TRUE(match.hasMatch()) << "a PDF without its creation time";
    if (match.hasMatch())
        bytes.replace(match.capturedStart(), match.capturedLength(), QByteArray(match.capturedLength(), '-'));
    return bytes;
}

} // namespace vantrel
