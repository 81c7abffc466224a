#pragma once

// Prepares labels on several threads and places them in row order on the calling thread. Rows go out a
// window at a time: the workers prepare the next window while the caller places the current one and reads
// the rows of the one after, so memory holds two windows whatever the number of rows, and the output is the
// same for any number of jobs.

#include "label/LabelFill.h"
#include "label/LabelRun.h"

#include <QFuture>
#include <QScopeGuard>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

// Rows each worker thread takes per window: enough to keep the threads busy between two windows, few
// enough that a window's prepared labels stay small.
inline constexpr int kLabelRowsPerJob = 32;

// `Slot` holds what one row's label needs to be prepared and placed (its own filler and symbols), so that
// slots can be prepared at once on different threads. `prepare(slot, row, error)` runs on a worker and
// returns false with the reason in `error` for a row that takes no label, or true with the label's fault in
// `error`; `place(slot, row)` runs on the calling thread in row order for every prepared row. Rows that fail
// go to `result.failedRows`, placed rows with a fault to `result.faultyRows`; a cancel
// seen before a row is placed stops the run with `result.cancelled`. An exception thrown by `prepare`
// reaches the caller when its row's turn comes.
template <typename Slot> class OrderedLabelJobs {
public:
    using MakeSlot = std::function<std::unique_ptr<Slot>()>;
    using Prepare = std::function<bool(Slot&, const LabelRow&, QString&)>;
    using Place = std::function<void(Slot&, const LabelRow&)>;

    OrderedLabelJobs(int jobs, MakeSlot makeSlot)
        : m_jobs(std::max(1, jobs)), m_makeSlot(std::move(makeSlot)) {
        m_pool.setMaxThreadCount(m_jobs);
    }
    ~OrderedLabelJobs() { m_pool.waitForDone(); }
    OrderedLabelJobs(const OrderedLabelJobs&) = delete;
    OrderedLabelJobs& operator=(const OrderedLabelJobs&) = delete;

    void run(const LabelRowSource& nextRow, LabelRunObserver& observer, int total, LabelRunResult& result,
             const Prepare& prepare, const Place& place) {
        const std::size_t window = m_jobs == 1 ? 1 : std::size_t(m_jobs) * kLabelRowsPerJob;
        std::vector<Entry> current(window);
        std::vector<Entry> next(window);
        Progress progress{observer, total, result};
        bool rowsLeft = true;
        std::size_t count = read(current, nextRow, rowsLeft, progress);
        QFuture<void> preparing = start(current, count, prepare);
        // The workers use the window they prepare until they finish, also when reading or placing throws.
        const auto finishPreparing = qScopeGuard([&preparing] { preparing.waitForFinished(); });
        // The rows of the window after are read while the workers prepare one, so that they never wait for
        // the rows: the next window starts the moment the current one is prepared.
        std::size_t nextCount = read(next, nextRow, rowsLeft, progress);
        while (count > 0) {
            preparing.waitForFinished();
            preparing = start(next, nextCount, prepare);
            if (!placeAll(current, count, progress, place))
                return;
            count = read(current, nextRow, rowsLeft, progress);
            std::swap(current, next);
            std::swap(count, nextCount);
        }
    }

private:
    struct Entry {
        std::unique_ptr<Slot> slot;
        std::optional<LabelRow> row;
        bool ok = false;
        QString error;
        std::exception_ptr failure;
    };

    struct Progress {
        LabelRunObserver& observer;
        int total;
        LabelRunResult& result;
        int done = 0;
    };

    // Fills `entries` from the front with the next rows, until a cancel or the end of the rows (after which
    // `rowsLeft` is false and the source is not asked again); the number read.
    std::size_t read(std::vector<Entry>& entries, const LabelRowSource& nextRow, bool& rowsLeft,
                     Progress& progress) {
        std::size_t count = 0;
        while (rowsLeft && count < entries.size()) {
            if (progress.observer.cancelRequested()) {
                progress.result.cancelled = true;
                break;
            }
            std::optional<LabelRow> row = nextRow();
            if (!row) {
                rowsLeft = false;
                break;
            }
            Entry& entry = entries[count++];
            if (!entry.slot)
                entry.slot = m_makeSlot();
            entry.row = std::move(row);
            entry.error.clear();
            entry.failure = nullptr;
        }
        return count;
    }

    // Places the first `count` prepared `entries` in row order; false when a cancel stopped the run.
    bool placeAll(std::vector<Entry>& entries, std::size_t count, Progress& progress, const Place& place) {
        for (std::size_t i = 0; i < count; ++i) {
            if (progress.observer.cancelRequested()) {
                progress.result.cancelled = true;
                return false;
            }
            Entry& entry = entries[i];
            progress.observer.codeDone(++progress.done, progress.total);
            if (entry.failure)
                std::rethrow_exception(entry.failure);
            if (!entry.ok) {
                progress.result.failedRows.push_back({int(entry.row->number), entry.error});
                continue;
            }
            place(*entry.slot, *entry.row);
            if (!entry.error.isEmpty())
                progress.result.faultyRows.push_back({int(entry.row->number), entry.error});
        }
        return true;
    }

    QFuture<void> start(std::vector<Entry>& entries, std::size_t count, const Prepare& prepare) {
        const auto prepareEntry = [&prepare](Entry& entry) {
            try {
                entry.ok = prepare(*entry.slot, *entry.row, entry.error);
            } catch (...) {
                entry.failure = std::current_exception();
            }
        };
        const auto end = entries.begin() + std::ptrdiff_t(count);
        if (m_jobs == 1) {
            std::for_each(entries.begin(), end, prepareEntry);
            return QtFuture::makeReadyFuture();
        }
        return QtConcurrent::map(&m_pool, entries.begin(), end, prepareEntry);
    }

    int m_jobs;
    MakeSlot m_makeSlot;
    QThreadPool m_pool;
};

} // namespace vantrel
