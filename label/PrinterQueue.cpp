#include "label/PrinterQueue.h"

#include <QProcess>

namespace vantrel {

QString sendToPrinterQueue(const QString& queue, const QString& file) {
    QProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"), file});
    const bool finished = lp.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(lp.readAll()).trimmed();
    if (finished && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0)
        return QString();
    return output.isEmpty() ? lp.errorString() : output;
}

} // namespace vantrel
