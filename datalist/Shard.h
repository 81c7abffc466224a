#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vantrel {

// One of `count` shards of a list, so that several machines can split one run: shard K of N takes every
// row whose 1-based number r has r mod N == K (shard 0 of 3 takes rows 3, 6, 9, ...; shard 1 of 3 takes
// 1, 4, 7, ...). The shards of one N are disjoint, together they take every row, and each row keeps its
// global number, so the files are those that one unsharded run writes.
struct Shard {
    qint64 index = 0; // K
    qint64 count = 1; // N; the default shard 0/1 takes every row

    // Parses "K/N" with 0 <= K < N. Throws AppError with a one-line message naming --shard.
    static Shard parse(const QString& text);

    // The shard of a Slurm array task, read from the scheduler's variables through `environment` (empty
    // for a variable not set): K = (SLURM_ARRAY_TASK_ID - SLURM_ARRAY_TASK_MIN) / SLURM_ARRAY_TASK_STEP and
    // N = SLURM_ARRAY_TASK_COUNT, or the number of tasks from MIN to SLURM_ARRAY_TASK_MAX, so that a
    // 1-based array and a stepped one also take every row once. Throws AppError naming --shard slurm.
    static Shard fromSlurm(const std::function<QString(const char*)>& environment);

    bool takes(qint64 row) const { return row % count == index; }
};

} // namespace vantrel
