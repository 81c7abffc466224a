#include "BatchPipeline.h"

#include "BatchFileNames.h"
#include "FileNames.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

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

// The queues between the calling thread and the workers; its destructor stops and joins the workers, also
// when an exception leaves the run.
class Workers {
public:
    Workers(const BarcodeSettings& settings, int format, int jobs, bool verify) {
        for (int i = 0; i < jobs; ++i)
            m_threads.emplace_back([this, settings, format, verify] { work(settings, format, verify); });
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

    void add(Task task) {
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_taskReady.notify_one();
    }

    Result take(qint64 sequence) {
        std::unique_lock lock(m_mutex);
        m_resultReady.wait(lock, [&] { return m_results.count(sequence) > 0; });
        auto found = m_results.find(sequence);
        Result result = std::move(found->second);
        m_results.erase(found);
        return result;
    }

private:
    void work(const BarcodeSettings& settings, int format, bool verify) {
        BarcodeGenerator generator;
        generator.settings = settings;
        BarcodeBitmap bitmap;
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_taskReady.wait(lock, [&] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            Task task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();

            Result result{std::move(task.row), {}, nullptr};
            try {
                result.prepared = prepareRow(generator, bitmap, result.row.code, result.row.file, format);
                // Here, not in the row's turn: the bitmap is the next row's once the worker moves on.
                if (verify && result.prepared.written)
                    result.prepared.verification = verifyBarcode(bitmap, result.row.code, settings);
            } catch (...) {
                result.failure = std::current_exception();
            }
            lock.lock();
            m_results.emplace(task.sequence, std::move(result));
            lock.unlock();
            m_resultReady.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_taskReady;
    std::condition_variable m_resultReady;
    std::deque<Task> m_tasks;
    std::map<qint64, Result> m_results; // by sequence, until their turn
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace

void runRowPipeline(const BarcodeSettings& settings, int format, int jobs, BatchFileNames& names,
                    const std::function<std::optional<PipelineRow>()>& nextRow,
                    const std::function<bool(const PipelineRow&, const RowOutcome&)>& rowDone, bool verify) {
    const qint64 window = 4 * qint64(jobs); // keeps every worker busy while the turn waits for one row
    Workers workers(settings, format, jobs, verify);
    qint64 added = 0;
    qint64 named = 0;
    bool inputEnded = false;
    for (;;) {
        while (!inputEnded && added - named < window) {
            std::optional<PipelineRow> row = nextRow();
            if (row)
                workers.add({added++, std::move(*row)});
            else
                inputEnded = true;
        }
        if (named == added)
            return;
        Result result = workers.take(named++);
        if (result.failure) {
            try {
                std::rethrow_exception(result.failure);
            } catch (const AppError& error) {
                throw RowWriteError(error, std::move(result.row));
            }
        }
        RowOutcome outcome{result.prepared.generated, QString(), result.prepared.error,
                           std::move(result.prepared.verification)};
        if (result.prepared.written)
            outcome.file = names.nameFile(*result.prepared.written, result.row.file);
        if (!rowDone(result.row, outcome))
            return;
    }
}
