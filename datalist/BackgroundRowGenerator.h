#pragma once

#include "barcode/BarcodeGenerator.h"
#include "datalist/DataListModel.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel {

// Generates data list codes with the batch pipeline's workers (runRowPipeline) on a thread of its own,
// writing no file, so that the thread that starts a run stays free for the user. The results come back to
// that thread (which needs an event loop) in list order, a batch at a time. A new run, or a cancel, ends
// the one before, whose results are dropped.
class BackgroundRowGenerator : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRowGenerator(QObject* parent = nullptr);
    // Cancels a running run.
    ~BackgroundRowGenerator() override;

    // Generates `codes` with `settings` on `jobs` threads, decoding every generated code when `verify`.
    // With `completeCheckDigits`, a GS1 code is generated with the SSCC or GTIN check digit it is one digit
    // short of (withCompletedCheckDigits); its result still names the code as listed. `composites`, when
    // not empty, holds each code's own 2-D part of a composite symbology (withCompositeComponent), at the
    // code's position; a 2-D part's check digit is completed as the code's.
    void start(QStringList codes, const BarcodeSettings& settings, bool verify, int jobs,
               bool completeCheckDigits = false, QStringList composites = {});
    // Stops the run and waits for the rows its workers hold (one each at most); none of its results is
    // reported after this returns.
    void cancel();
    // From start until finished is emitted or the run is cancelled.
    bool isBusy() const { return m_thread.joinable(); }

signals:
    // On the starting thread, with the next results of the current run.
    void resultsReady(const std::vector<GeneratedCode>& results);
    // On the starting thread, after the last results of a run that was not cancelled.
    void finished();

private:
    void run(const QStringList& codes, const QStringList& composites, const BarcodeSettings& settings,
             bool verify, int jobs, bool completeCheckDigits);
    void deliver();

    QTimer m_delivery; // hands results over at a pace the list can repaint at, not row by row
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<GeneratedCode> m_ready; // guarded by m_mutex
    bool m_ended = false;               // guarded by m_mutex: the run has made its last result
    quint64 m_runs = 0;                 // runs started, to tell the current one
};

} // namespace vantrel
