#pragma once

#include <cstdio>

namespace vantrel {

struct BatchCommand;

// The exit statuses of vantrel-batch.
enum class BatchExit : int {
    AllWritten = 0,   // every row taken was written
    SomeFailed = 1,   // some rows have no file, or with --verify some files do not read back
    BadInvocation = 2 // bad options or input: the message says which
};

// Runs `command`: reads its rows one at a time and writes each row's file through the batch engine's
// pipeline (runRowPipeline) with --jobs workers, so that the files are those the batch dialog writes. Errors
// go to `errors` one line each; the progress line too when `terminal` and not --quiet. A writer's error (a
// full disk, a folder that went away) ends the run, as it ends the dialog's. After SIGINT or SIGTERM
// (catchStopSignals) the rows in flight are finished and reported, and the status is 128 + the signal;
// otherwise it is a BatchExit.
int runBatchCommand(const BatchCommand& command, std::FILE* errors, bool terminal);

} // namespace vantrel
