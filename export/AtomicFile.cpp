#include "export/AtomicFile.h"

#include "barcode/AppError.h"
#include "export/FileNames.h"

#include <QFile>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Set while writeUnnamed runs a writer on this thread: the writer's finished file goes there unnamed.
thread_local std::unique_ptr<PendingFile>* t_unnamed = nullptr;

// A file opened with O_TMPFILE is named through its /proc link, which needs no privilege (unlike
// AT_EMPTY_PATH); without /proc, files are written under a temporary name instead.
bool canNameUnnamedFiles() {
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

QByteArray procPath(int fd) {
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

// Gives the unnamed file `fd` the name `target`; 0 or the errno. AT_EMPTY_PATH spares a lookup through
// /proc per file, but older kernels grant it only with CAP_DAC_READ_SEARCH: once /proc names a file
// AT_EMPTY_PATH could not, every later file goes through /proc directly.
int linkUnnamed(int fd, const QByteArray& target) {
    static std::atomic<bool> emptyPathRefused = false;
    if (!emptyPathRefused.load(std::memory_order_relaxed)) {
        if (::linkat(fd, "", AT_FDCWD, target.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT && errno != EPERM)
            return errno;
    }
    if (::linkat(AT_FDCWD, procPath(fd).constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    emptyPathRefused.store(true, std::memory_order_relaxed);
    return 0;
}

// A hidden name beside `target`, unique within this process.
QByteArray temporaryName(const QByteArray& target) {
    static std::atomic<unsigned> counter = 0;
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + '.' +
           QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(++counter);
}

// 0 when the user could write the existing `path` in place, else the errno a plain write would get.
// The system refuses root nothing, so for root a file whose mode has no write bit counts as read-only,
// as rm and editors treat it: the mode is the owner's wish not to have the file changed.
int inPlaceWriteError(const QByteArray& path, const struct stat& existing) {
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return errno;
    if (::geteuid() == 0 && (existing.st_mode & 0222) == 0)
        return EACCES;
    return 0;
}

// inPlaceWriteError for whatever has the name `path`: 0 for a free name or a symlink.
int existingFileRefusal(const QByteArray& path) {
    struct stat existing;
    if (::lstat(path.constData(), &existing) != 0 || S_ISLNK(existing.st_mode))
        return 0;
    return inPlaceWriteError(path, existing);
}

// The file a chain of symlinks ends at, `path` itself when it is no link, so that writing it keeps the
// links; empty with `error` set when the chain does not end.
QByteArray followLinks(const QByteArray& path, int& error) {
    constexpr int kMaxLinks = 40; // the kernel's own limit
    QByteArray current = path;
    QByteArray link(PATH_MAX, Qt::Uninitialized);
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        const ssize_t length = ::readlink(current.constData(), link.data(), size_t(link.size()));
        if (length < 0)
            return current; // no link: a file, a free name, or a path whose error shows on writing
        if (length == link.size()) {
            error = ENAMETOOLONG;
            return {};
        }
        const QByteArray next = link.left(length);
        current = next.startsWith('/') ? next : current.left(current.lastIndexOf('/') + 1) + next;
    }
    error = ELOOP;
    return {};
}

} // namespace

PendingFile::PendingFile(const QByteArray& target) {
    // 0666 less the umask, as any new file gets.
    if (canNameUnnamedFiles()) {
        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArrayLiteral(".") : target.left(slash + 1);
        m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            return;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            m_error = errno;
            return;
        }
    }
    // Without O_TMPFILE the file has a hidden name beside the target while it is written.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(target);
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempPath = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    m_error = errno;
}

PendingFile::~PendingFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_named && !m_tempPath.isEmpty())
        ::unlink(m_tempPath.constData());
}

bool PendingFile::write(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failed(written < 0 ? errno : EIO);
        data += written;
        left -= written;
    }
    return true;
}

bool PendingFile::finishWriting() {
    if (m_tempPath.isEmpty() || m_fd < 0)
        return true;
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 || failed(errno);
}

QByteArray PendingFile::path() const {
    return m_tempPath.isEmpty() ? procPath(m_fd) : m_tempPath;
}

bool PendingFile::nameAsNew(const QString& fileName) {
    const int error = nameAs(QFile::encodeName(fileName));
    if (error == EEXIST)
        return false;
    if (error != 0)
        raiseFileError(fileName, reasonOf(error));
    return true;
}

void PendingFile::nameReplacing(const QString& fileName) {
    if (const int error = replaceTarget(QFile::encodeName(fileName)))
        raiseFileError(fileName, reasonOf(error));
}

// Keeps an existing file's permissions, then moves the finished file over it in one step.
int PendingFile::replaceTarget(const QByteArray& target) {
    const int error = nameAs(target);
    if (error != EEXIST)
        return error;
    struct stat existing;
    if (::lstat(target.constData(), &existing) != 0)
        return errno;
    if (!S_ISLNK(existing.st_mode)) {
        if (const int refusal = inPlaceWriteError(target, existing))
            return refusal;
        if (m_fd >= 0)
            ::fchmod(m_fd, existing.st_mode & 07777);
        else
            ::chmod(m_tempPath.constData(), existing.st_mode & 07777);
    }
    return renameOver(target);
}

// Links the file under `target` only where no name is: the one step that makes a new name hold a complete
// file.
int PendingFile::nameAs(const QByteArray& target) {
    if (m_tempPath.isEmpty()) {
        if (const int error = linkUnnamed(m_fd, target))
            return error;
    } else if (::renameat2(AT_FDCWD, m_tempPath.constData(), AT_FDCWD, target.constData(),
                           RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL) // a file system without RENAME_NOREPLACE still has hard links
            return errno;
        if (::link(m_tempPath.constData(), target.constData()) != 0)
            return errno;
        ::unlink(m_tempPath.constData());
    }
    m_named = true;
    return 0;
}

int PendingFile::renameOver(const QByteArray& target) {
    // rename() needs a name to move, so an unnamed file takes a hidden one first.
    for (int attempt = 0; m_tempPath.isEmpty() && attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(target);
        if (const int error = linkUnnamed(m_fd, name); error == 0)
            m_tempPath = name;
        else if (error != EEXIST)
            return error;
    }
    if (m_tempPath.isEmpty())
        return EEXIST;
    if (::rename(m_tempPath.constData(), target.constData()) != 0)
        return errno;
    m_named = true;
    return 0;
}

bool PendingFile::failed(int error) {
    m_error = error;
    return false;
}

namespace {

// Checks that the writer's file was made, then lets `fill` write it.
void fillOpenedFile(PendingFile& file, const QString& fileName, const std::function<void(PendingFile&)>& fill,
                    const QString& openFailureText) {
    if (!file.isOpen()) {
        if (!openFailureText.isEmpty())
            throw AppError(openFailureText);
        raiseFileError(fileName, reasonOf(file.error()));
    }
    fill(file);
}

// The writers' one path: a file that could not be written in place is refused before any work, and the
// finished file takes its name only when complete (or goes to writeUnnamed's caller unnamed).
void saveFile(const QString& fileName, const std::function<void(PendingFile&)>& fill,
              const QString& openFailureText) {
    if (t_unnamed) {
        auto file = std::make_unique<PendingFile>(QFile::encodeName(fileName));
        fillOpenedFile(*file, fileName, fill, openFailureText);
        *t_unnamed = std::move(file);
        return;
    }
    int error = 0;
    const QByteArray target = followLinks(QFile::encodeName(fileName), error);
    if (target.isEmpty())
        raiseFileError(fileName, reasonOf(error));
    if (const int refusal = existingFileRefusal(target))
        raiseFileError(fileName, reasonOf(refusal));
    PendingFile file(target);
    fillOpenedFile(file, fileName, fill, openFailureText);
    if (const int failure = file.replaceTarget(target))
        raiseFileError(fileName, reasonOf(failure));
}

} // namespace

void writeFileAtomically(const QString& fileName, const QByteArray& bytes) {
    saveFile(
        fileName,
        [&](PendingFile& file) {
            if (!file.write(bytes) || !file.finishWriting())
                raiseFileError(fileName, reasonOf(file.error()));
        },
        QString());
}

void writeViaTemporaryFile(const QString& fileName, const std::function<void(const QString& tempPath)>& write,
                           const QString& openFailureText) {
    saveFile(
        fileName,
        [&](PendingFile& file) {
            if (!file.finishWriting())
                raiseFileError(fileName, reasonOf(file.error()));
            write(QFile::decodeName(file.path()));
        },
        openFailureText);
}

std::unique_ptr<PendingFile> writeUnnamed(const std::function<void()>& write) {
    std::unique_ptr<PendingFile> written;
    std::unique_ptr<PendingFile>* const previous = std::exchange(t_unnamed, &written);
    const auto restore = qScopeGuard([previous] { t_unnamed = previous; });
    write();
    return written;
}

} // namespace vantrel
