#include "cli/StopSignals.h"

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");

std::atomic<int> g_signal{0};
int g_pipe[2] = {-1, -1};

// Async-signal-safe only: an atomic store, write() and sigaction().
void onStopSignal(int signal) {
    int expected = 0;
    if (g_signal.compare_exchange_strong(expected, signal)) {
        // Whichever thread the signal lands on, a read of standard input waiting in poll() wakes up.
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
}

} // namespace

void catchStopSignals() {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_pipe[0] = g_pipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

int stopSignal() {
    return g_signal.load();
}

int stopSignalDescriptor() {
    return g_pipe[0];
}

} // namespace vantrel
