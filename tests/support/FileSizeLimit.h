#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vantrel {

// Makes writes beyond `bytes` fail with EFBIG, as a full disk would; root is not exempt. With
// `ignoreSignal`, SIGXFSZ is ignored meanwhile, as the program ignores it; else the process's own
// handling stands, which by default kills it at the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, bool ignoreSignal = true) : m_ignoresSignal(ignoreSignal) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        if (m_ignoresSignal)
            m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        if (m_ignoresSignal)
            std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    bool m_ignoresSignal;
    void (*m_previousHandler)(int) = SIG_DFL;
};

} // namespace vantrel
