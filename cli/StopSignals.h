#pragma once

namespace vantrel {

// SIGINT and SIGTERM ask a run to stop: it takes no new rows, finishes those in flight, writes their
// report lines and exits with 128 + the signal. A second such signal ends the program at once.

// Installs the handlers. Call once, before any thread starts.
void catchStopSignals();

// The signal that asked to stop; 0 while none has.
int stopSignal();

// A descriptor that becomes readable once a stop is asked for, for poll() beside a blocking read; -1
// before catchStopSignals.
int stopSignalDescriptor();

} // namespace vantrel
