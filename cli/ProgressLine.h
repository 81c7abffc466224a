#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

namespace vantrel {

// The progress line on a terminal: rows done, rate and, when the input's size is known, percentage and
// ETA, redrawn in place at most a few times a second so that drawing costs nothing next to the rows.
class ProgressLine {
public:
    // Draws on `stream` (standard error) when `enabled`; otherwise every call does nothing.
    ProgressLine(std::FILE* stream, bool enabled);

    // `fraction` of the input read, from 0 to 1, or negative when unknown.
    void update(qint64 rows, qint64 failed, double fraction);
    // Wipes the line, so that a message can take its place; the next update draws it again.
    void clear();
    // Draws the last state and ends the line.
    void finish(qint64 rows, qint64 failed, double fraction);

    // "1200 rows, 3 failed, 850/s, 40%, ETA 0:12"; `seconds` since the start.
    static QString text(qint64 rows, qint64 failed, double seconds, double fraction);

private:
    void draw(qint64 rows, qint64 failed, double fraction);

    std::FILE* m_stream;
    bool m_enabled;
    QElapsedTimer m_clock;
    qint64 m_lastDrawn = -1; // milliseconds
    int m_lastLength = 0;
};

} // namespace vantrel
