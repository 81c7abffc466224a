#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace vantrel {

// The real vantrel-batch as a process: started in a folder, fed and finished as a user's shell does.

struct BatchFinished {
    int exitCode = -1;
    QString errors;
};

inline std::unique_ptr<QProcess>
startBatchProcess(const QStringList& arguments, const QString& workingDirectory,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(workingDirectory);
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(VANTREL_BATCH_EXE), arguments);
    EXPECT_TRUE(process->waitForStarted(60000));
    return process;
}

inline BatchFinished finishBatchProcess(QProcess& process) {
    EXPECT_TRUE(process.waitForFinished(300000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Waits until `folder` holds at least `count` files; false when the process ends or a minute passes first.
// A wait for a state, not a measure of speed: a slow machine only waits longer.
inline bool waitForFiles(const QString& folder, qsizetype count, const QProcess& process) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        if (QDir(folder).entryList(QDir::Files).size() >= count)
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(20);
    }
    return false;
}

} // namespace vantrel
