#pragma once

#include <cstdio>

namespace vantrel {

struct BatchCommand;

// Runs a --label command: fills the label document from every row of the input that the shard takes and
// writes the labels into one file (PDF sheets or ZPL) through the label writers, so that the file is the
// one the window writes. Errors go to `errors` one line each, the progress line too when `terminal` and not
// --quiet. Returns the exit status: 0 every row has its label, 1 some rows failed (each named), 2 a bad
// document, a column the input lacks or a file that cannot be written, 128 + the signal after SIGINT or
// SIGTERM, which leave no file.
int runLabelCommand(const BatchCommand& command, std::FILE* errors, bool terminal);

} // namespace vantrel
