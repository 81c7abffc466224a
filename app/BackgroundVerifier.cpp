#include "app/BackgroundVerifier.h"

#include <QtConcurrent/QtConcurrentRun>

namespace vantrel {

BackgroundVerifier::BackgroundVerifier(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &BackgroundVerifier::takeResult);
}

BackgroundVerifier::~BackgroundVerifier() {
    m_waiting.reset();
    m_watcher.waitForFinished();
}

void BackgroundVerifier::verify(const QImage& bitmap, const QString& text, const BarcodeSettings& settings) {
    // A deep copy: the window regenerates into its image in place while the decode reads this one.
    Request request{bitmap.copy(), text, settings, ++m_generation};
    if (m_running)
        m_waiting = std::move(request);
    else
        start(std::move(request));
}

void BackgroundVerifier::cancel() {
    ++m_generation;
    m_waiting.reset();
}

void BackgroundVerifier::start(Request request) {
    m_runningGeneration = request.generation;
    m_running = true;
    m_watcher.setFuture(QtConcurrent::run([request = std::move(request)] {
        return verifyBarcode(request.bitmap, request.text, request.settings);
    }));
}

void BackgroundVerifier::takeResult() {
    const bool current = m_runningGeneration == m_generation;
    const Verification verification = m_watcher.result();
    m_running = false;
    if (m_waiting) {
        Request next = std::move(*m_waiting);
        m_waiting.reset();
        start(std::move(next));
    }
    if (current)
        emit verified(verification);
}

} // namespace vantrel
