#include "datalist/BatchPipeline.h"

#include "datalist/BatchFileNames.h"
#include "export/AtomicFile.h"
#include "export/VectorReadBack.h"

#include <QFile>

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel {

namespace {

struct Task {
    qint64 sequence;
    PipelineRow row;
};

struct Result {
    PipelineRow row;
    PreparedRow prepared;
    std::exception_ptr failure; // a writer's error, passed on in the row's turn
};

// Generates and writes one row unnamed; with `verify`, reads back the file written, the raster while
// `bitmap` still holds it.
Result prepareTask(BarcodeGenerator& generator, BarcodeBitmap& bitmap, PipelineRow row, RowFileFormat format,
                   bool verify) {
    Result result{std::move(row), {}, nullptr};
    if (!result.row.failure.isEmpty()) {
        result.prepared.error = result.row.failure;
        return result;
    }
    try {
        if (result.row.composite)
            generator.setSettings(withCompositeComponent(generator.settings(), *result.row.composite));
        result.prepared = prepareRow(generator, bitmap, result.row.code, result.row.file, format, verify);
        const bool keepsRaster =
            result.prepared.written || (result.prepared.generated && result.row.file.isEmpty());
        if (verify && result.prepared.written)
            result.prepared.verification =
                verifyWrittenFile(format.format, QFile::decodeName(result.prepared.written->path()), bitmap,
                                  result.row.code, generator.settings());
        else if (verify && keepsRaster)
            result.prepared.verification = verifyBarcode(bitmap, result.row.code, generator.settings());
    } catch (...) {
        result.failure = std::current_exception();
    }
    return result;
}

// Names a prepared row's file and reports it; false when `rowDone` stops the run. A writer's AppError
// becomes RowWriteError here, in the row's turn.
bool finishRow(Result result, BatchFileNames& names,
               const std::function<bool(const PipelineRow&, const RowOutcome&)>& rowDone) {
    if (result.failure) {
        try {
            std::rethrow_exception(result.failure);
        } catch (const AppError& error) {
            throw RowWriteError(error, std::move(result.row));
        }
    }
    RowOutcome outcome{result.prepared.generated, QString(), result.prepared.error,
                       std::move(result.prepared.verification), result.prepared.warning};
    if (result.prepared.written) {
        try {
            outcome.file = names.nameFile(*result.prepared.written, result.row.file);
        } catch (const ReplaceRefused& refusal) {
            // A read-only file or a folder under the row's name can be that row's problem, not the run's.
            if (names.refusal() == BatchFileNames::Refusal::EndsRun)
                throw;
            outcome.error = refusal.text();
        }
    }
    return rowDone(result.row, outcome);
}

// The queues between the calling thread and the workers; its destructor stops and joins the workers, also
// when an exception leaves the run. The calling thread is one of the workers: while the row it names next
// is not ready, it generates queued rows itself instead of sleeping, so `jobs` rows run on `jobs` threads
// and none waits for a core the namer holds.
class Workers {
public:
    Workers(const BarcodeSettings& settings, RowFileFormat format, int jobs, bool verify)
        : m_format(format), m_verify(verify) {
        m_callerGenerator.setSettings(settings);
        for (int i = 1; i < jobs; ++i)
            m_threads.emplace_back([this, settings] { work(settings); });
    }

    ~Workers() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_taskReady.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    // Hands over `tasks` at once: one lock and one wake-up for many rows.
    void add(std::vector<Task>& tasks) {
        {
            const std::lock_guard lock(m_mutex);
            for (Task& task : tasks)
                m_tasks.push_back(std::move(task));
        }
        tasks.clear();
        m_taskReady.notify_all();
    }

    // The result of row `sequence`, generating queued rows on the calling thread until it is ready.
    Result take(qint64 sequence) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (auto found = m_results.find(sequence); found != m_results.end())
                return std::move(m_results.extract(found).mapped());
            if (m_tasks.empty()) {
                m_awaited = sequence;
                m_resultReady.wait(lock, [&] { return m_results.count(sequence) > 0; });
                m_awaited = -1;
                continue;
            }
            runFrontTask(lock, m_callerGenerator, m_callerBitmap);
        }
    }

private:
    // Generates the first queued row with the lock released and files its result; returns its sequence.
    qint64 runFrontTask(std::unique_lock<std::mutex>& lock, BarcodeGenerator& generator,
                        BarcodeBitmap& bitmap) {
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        Result result = prepareTask(generator, bitmap, std::move(task.row), m_format, m_verify);
        lock.lock();
        m_results.emplace(task.sequence, std::move(result));
        return task.sequence;
    }

    void work(const BarcodeSettings& settings) {
        BarcodeGenerator generator;
        generator.setSettings(settings);
        BarcodeBitmap bitmap;
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_taskReady.wait(lock, [&] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            const qint64 sequence = runFrontTask(lock, generator, bitmap);
            // Only the row the calling thread waits for wakes it: one wake per named row, not per result.
            const bool awaited = sequence == m_awaited;
            lock.unlock();
            if (awaited)
                m_resultReady.notify_one();
        }
    }

    const RowFileFormat m_format;
    const bool m_verify;
    BarcodeGenerator m_callerGenerator;
    BarcodeBitmap m_callerBitmap;
    std::mutex m_mutex;
    std::condition_variable m_taskReady;
    std::condition_variable m_resultReady;
    std::deque<Task> m_tasks;
    std::map<qint64, Result> m_results; // by sequence, until their turn
    qint64 m_awaited = -1;              // the sequence take() waits for, -1 while it waits for none
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// One job runs on the calling thread: a worker would only add a hand-off and two thread switches per row.
void runRowsInline(const BarcodeSettings& settings, RowFileFormat format, BatchFileNames& names,
                   const std::function<std::optional<PipelineRow>()>& nextRow,
                   const std::function<bool(const PipelineRow&, const RowOutcome&)>& rowDone, bool verify) {
    BarcodeGenerator generator;
    generator.setSettings(settings);
    BarcodeBitmap bitmap;
    while (std::optional<PipelineRow> row = nextRow()) {
        if (!finishRow(prepareTask(generator, bitmap, std::move(*row), format, verify), names, rowDone))
            return;
    }
}

} // namespace

void runRowPipeline(const BarcodeSettings& settings, RowFileFormat format, int jobs, BatchFileNames& names,
                    const std::function<std::optional<PipelineRow>()>& nextRow,
                    const std::function<bool(const PipelineRow&, const RowOutcome&)>& rowDone, bool verify,
                    const std::function<bool()>& inputWaits) {
    if (jobs <= 1) {
        runRowsInline(settings, format, names, nextRow, rowDone, verify);
        return;
    }
    // Enough rows in flight that no worker waits for the next while the calling thread names files; they
    // are handed over half a window at a time, so that workers are woken per batch rather than per row.
    const qint64 window = 8 * qint64(jobs);
    Workers workers(settings, format, jobs, verify);
    std::vector<Task> batch;
    qint64 added = 0;
    qint64 named = 0;
    bool inputEnded = false;
    std::exception_ptr inputFailure; // raised once the rows read before it are finished
    for (;;) {
        if (added - named <= window / 2) {
            while (!inputEnded && added - named < window) {
                if (added > named && inputWaits && inputWaits())
                    break;
                std::optional<PipelineRow> row;
                try {
                    row = nextRow();
                } catch (...) {
                    inputFailure = std::current_exception();
                }
                if (row)
                    batch.push_back({added++, std::move(*row)});
                else
                    inputEnded = true;
            }
            workers.add(batch);
        }
        if (named == added) {
            if (inputFailure)
                std::rethrow_exception(inputFailure);
            return;
        }
        if (!finishRow(workers.take(named++), names, rowDone))
            return;
    }
}

} // namespace vantrel
