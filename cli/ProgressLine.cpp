#include "cli/ProgressLine.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
constexpr qint64 kRedrawMilliseconds = 200;
}

ProgressLine::ProgressLine(std::FILE* stream, bool enabled) : m_stream(stream), m_enabled(enabled) {
    m_clock.start();
}

void ProgressLine::update(qint64 rows, qint64 failed, double fraction) {
    if (!m_enabled || (m_lastDrawn >= 0 && m_clock.elapsed() - m_lastDrawn < kRedrawMilliseconds))
        return;
    draw(rows, failed, fraction);
}

void ProgressLine::finish(qint64 rows, qint64 failed, double fraction) {
    if (!m_enabled)
        return;
    draw(rows, failed, fraction);
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
}

void ProgressLine::clear() {
    if (!m_enabled || m_lastLength == 0)
        return;
    std::fprintf(m_stream, "\r%*s\r", m_lastLength, "");
    m_lastLength = 0;
    m_lastDrawn = -1;
}

QString ProgressLine::text(qint64 rows, qint64 failed, double seconds, double fraction) {
    QString line = rows == 1 ? QCoreApplication::translate("ProgressLine", "1 row")
                             : QCoreApplication::translate("ProgressLine", "%1 rows").arg(rows);
    if (failed > 0)
        line += QCoreApplication::translate("ProgressLine", ", %1 failed").arg(failed);
    if (seconds > 0)
        line += QStringLiteral(", %1/s").arg(std::lround(double(rows) / seconds));
    if (fraction >= 0) {
        line += QStringLiteral(", %1%").arg(int(fraction * 100));
        if (fraction > 0 && seconds > 0) {
            const long eta = std::lround(seconds * (1 - fraction) / fraction);
            line += QCoreApplication::translate("ProgressLine", ", ETA %1:%2")
                        .arg(eta / 60)
                        .arg(eta % 60, 2, 10, QLatin1Char('0'));
        }
    }
    return line;
}

void ProgressLine::draw(qint64 rows, qint64 failed, double fraction) {
    m_lastDrawn = m_clock.elapsed();
    const QByteArray line = text(rows, failed, double(m_lastDrawn) / 1000.0, fraction).toLocal8Bit();
    // Spaces wipe what a longer line before left behind.
    std::fprintf(m_stream, "\r%s%*s", line.constData(), std::max(0, m_lastLength - int(line.size())), "");
    m_lastLength = int(line.size());
    std::fflush(m_stream);
}

} // namespace vantrel
