#pragma once

// Prepares labels on several threads and places them in row order on the calling thread. Rows go out a
// window at a time: the workers prepare the next window while the caller places the current one, so memory
// holds two windows whatever the number of rows, and the output is the same for any number of jobs.

#include "export/LabelSheetWriter.h"
#include "label/LabelFill.h"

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
// returns false with the reason in `error` for a row that takes no label; `place(slot, row)` runs on the
// calling thread in row order for every prepared row. Rows that fail go to `result.failedRows`; a cancel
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
        int done = 0;
        std::size_t count = read(current, nextRow, observer, result);
        QFuture<void> preparing = start(current, count, prepare);
        while (count > 0) {
            preparing.waitForFinished();
            const std::size_t nextCount = read(next, nextRow, observer, result);
            QFuture<void> preparingNext = start(next, nextCount, prepare);
            // The workers use `next` until they finish, also when placing a label throws.
            const auto finishNext = qScopeGuard([&preparingNext] { preparingNext.waitForFinished(); });
            for (std::size_t i = 0; i < count; ++i) {
                if (observer.cancelRequested()) {
                    result.cancelled = true;
                    return;
                }
                Entry& entry = current[i];
                observer.codeDone(++done, total);
                if (entry.failure)
                    std::rethrow_exception(entry.failure);
                if (entry.ok)
                    place(*entry.slot, *entry.row);
                else
                    result.failedRows.push_back({int(entry.row->number), entry.error});
            }
            preparingNext.waitForFinished();
            std::swap(current, next);
            count = nextCount;
            preparing = preparingNext;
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

    // Fills `entries` from the front with the next rows; the number read.
    std::size_t read(std::vector<Entry>& entries, const LabelRowSource& nextRow, LabelRunObserver& observer,
                     LabelRunResult& result) {
        std::size_t count = 0;
        while (count < entries.size()) {
            if (observer.cancelRequested()) {
                result.cancelled = true;
                break;
            }
            std::optional<LabelRow> row = nextRow();
            if (!row)
                break;
            Entry& entry = entries[count++];
            if (!entry.slot)
                entry.slot = m_makeSlot();
            entry.row = std::move(row);
            entry.error.clear();
            entry.failure = nullptr;
        }
        return count;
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
