#pragma once

#include "barcode/Verifier.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>

#include <optional>

namespace vantrel {

// Decodes generated barcodes off the UI thread, one at a time. A request made while a decode runs waits,
// replacing any request already waiting, so fast typing never piles up work; only the result of the
// latest request is reported; one for text or settings changed since is dropped.
class BackgroundVerifier : public QObject {
    Q_OBJECT
public:
    explicit BackgroundVerifier(QObject* parent = nullptr);
    // Waits for a running decode, so that nothing reports to a window that is gone.
    ~BackgroundVerifier() override;

    // Decodes a copy of `bitmap`, as generated from `text` with `settings`.
    void verify(const QImage& bitmap, const QString& text, const BarcodeSettings& settings);
    // Drops the result of every request made so far.
    void cancel();
    // True while a decode runs or waits; its result may still be dropped.
    bool isBusy() const { return m_running; }

signals:
    // On the UI thread, with the result of the latest request.
    void verified(const Verification& verification);

private:
    struct Request {
        QImage bitmap;
        QString text;
        BarcodeSettings settings;
        quint64 generation = 0;
    };
    void start(Request request);
    void takeResult();

    QFutureWatcher<Verification> m_watcher;
    std::optional<Request> m_waiting;
    quint64 m_generation = 0;        // of the latest request
    quint64 m_runningGeneration = 0; // of the decode in m_watcher
    bool m_running = false;          // until its result has been taken, not only computed
};

} // namespace vantrel
