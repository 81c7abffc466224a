#include "label/PrinterQueue.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace vantrel {

QString sendToPrinterQueue(const QString& queue, const QString& file) {
    QProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"), file});
    const bool finished = lp.waitForFinished(-1);
    // QProcess only says "execvp: No such file or directory"; name the package that brings lp instead.
    if (lp.error() == QProcess::FailedToStart &&
        QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty())
        return QCoreApplication::translate("PrinterQueue", "lp is not installed (package cups-client).");
    const QString output = QString::fromLocal8Bit(lp.readAll()).trimmed();
    if (finished && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0)
        return QString();
    return output.isEmpty() ? lp.errorString() : output;
}

} // namespace vantrel
