#include "datalist/BackgroundRowGenerator.h"

#include "barcode/Gs1.h"
#include "datalist/BatchFileNames.h"
#include "datalist/BatchPipeline.h"

#include <optional>
#include <utility>

namespace vantrel {

namespace {

constexpr int kDeliveryIntervalMs = 40;

} // namespace

BackgroundRowGenerator::BackgroundRowGenerator(QObject* parent) : QObject(parent) {
    m_delivery.setInterval(kDeliveryIntervalMs);
    connect(&m_delivery, &QTimer::timeout, this, &BackgroundRowGenerator::deliver);
}

BackgroundRowGenerator::~BackgroundRowGenerator() {
    cancel();
}

void BackgroundRowGenerator::start(QStringList codes, const BarcodeSettings& settings, bool verify, int jobs,
                                   bool completeCheckDigits, QStringList composites) {
    cancel();
    ++m_runs;
    m_stop = false;
    m_ended = false;
    m_thread = std::thread(
        [this, codes = std::move(codes), composites = std::move(composites), settings, verify, jobs,
         completeCheckDigits] { run(codes, composites, settings, verify, jobs, completeCheckDigits); });
    m_delivery.start();
}

void BackgroundRowGenerator::cancel() {
    if (!m_thread.joinable())
        return;
    ++m_runs;
    m_stop = true;
    m_thread.join();
    m_delivery.stop();
    const std::lock_guard lock(m_mutex);
    m_ready.clear();
}

void BackgroundRowGenerator::run(const QStringList& codes, const QStringList& composites,
                                 const BarcodeSettings& settings, bool verify, int jobs,
                                 bool completeCheckDigits) {
    BatchFileNames names(false); // names no file: the rows have none
    qsizetype next = 0;
    auto completed = [&](const QString& gs1) {
        return completeCheckDigits ? withCompletedCheckDigits(gs1) : gs1;
    };
    auto nextRow = [&]() -> std::optional<PipelineRow> {
        if (m_stop || next >= codes.size())
            return std::nullopt;
        const qsizetype index = next++;
        PipelineRow row{index + 1, completed(codes.at(index)), QString()};
        if (!composites.isEmpty())
            row.composite = completed(composites.at(index));
        return row;
    };
    // The list knows its rows by the code and 2-D part as listed, which a completed check digit changed.
    auto listed = [&](const PipelineRow& row, bool generated, const QString& error,
                      std::optional<Verification> verification, const QString& warning) {
        const qsizetype index = qsizetype(row.number - 1);
        return GeneratedCode{codes.at(index),
                             generated,
                             error,
                             std::move(verification),
                             composites.isEmpty() ? std::nullopt : std::optional(composites.at(index)),
                             warning};
    };
    auto rowDone = [&](const PipelineRow& row, const RowOutcome& outcome) {
        const std::lock_guard lock(m_mutex);
        m_ready.push_back(
            listed(row, outcome.generated, outcome.error, outcome.verification, outcome.warning));
        return !m_stop;
    };
    try {
        runRowPipeline(settings, RowFileFormat{}, jobs, names, nextRow, rowDone, verify);
    } catch (const RowWriteError& error) {
        // Nothing is written, so only a generation that throws lands here: its row shows why.
        const std::lock_guard lock(m_mutex);
        m_ready.push_back(listed(error.row(), false, error.text(), std::nullopt, QString()));
    }
    const std::lock_guard lock(m_mutex);
    m_ended = true;
}

void BackgroundRowGenerator::deliver() {
    std::vector<GeneratedCode> results;
    bool ended = false;
    {
        const std::lock_guard lock(m_mutex);
        results.swap(m_ready);
        ended = m_ended;
    }
    const quint64 run = m_runs;
    if (!results.empty())
        emit resultsReady(results);
    // A listener may have cancelled this run or started another.
    if (!ended || m_runs != run || !m_thread.joinable())
        return;
    m_thread.join();
    m_delivery.stop();
    emit finished();
}

} // namespace vantrel
