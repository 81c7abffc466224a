/*
 * Path helpers, plus the two ways writers make a file appear only once complete. Both go through
 * PendingFile: it opens the new target itself or a hidden file beside it, the bytes or an outside
 * library fill it, and ReplaceTarget renames it over the target. If anything fails first, its
 * destructor deletes what it created, and RaiseFileError reports the errno text.
 */
#include "uFileNames.h"

#include "uAppError.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString FullPath(const QString& fileName) { return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()); }

} // namespace

void RaiseFileError(const QString& fileName, const QString& reason) {
    throw AppError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(FullPath(fileName)), reason));
}

// Only '/' counts as a separator: "dir.v2/name" has no extension because its dot comes before the
// last slash, "a/b.tar.gz" gives ".gz", and "name." gives ".".
QString FileExtension(const QString& fileName) {
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? fileName.mid(dot) : QString();
}

QString ResolveFileName(const QString& fileName, const QString& defaultName, const QString& extension) {
    if (fileName.isEmpty())
        return defaultName;
    return FileExtension(fileName).isEmpty() ? fileName + extension : fileName;
}

namespace {

QString ReasonOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file that a writer fills before it becomes the target. A target that does not exist yet is
// created and written in place (removed again on failure); an existing one is replaced only by a
// complete, uniquely named file beside it. Plain POSIX calls: the batch export writes thousands of files,
// and every extra directory operation is felt there.
class PendingFile {
public:
    // O_EXCL lets the first open succeed only when the target is absent, which m_inPlace records.
    // On EEXIST alone, up to 100 hidden names follow; the process id separates processes and the
    // shared atomic counter separates threads, e.g. /out/.a.svg.1234-3. Any other errno ends the
    // attempts with that errno kept.
    explicit PendingFile(const QString& fileName) : m_target(QFile::encodeName(fileName)) {
        // 0666 less the umask, as any new file gets.
        constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
        m_path = m_target;
        m_fd = ::open(m_path.constData(), kFlags, 0666);
        m_inPlace = m_fd >= 0;
        static std::atomic<unsigned> counter = 0;
        for (int attempt = 0; m_fd < 0 && errno == EEXIST && attempt < 100; ++attempt) {
            m_path = TemporaryName(++counter);
            m_fd = ::open(m_path.constData(), kFlags, 0666);
        }
        m_created = m_fd >= 0;
        if (!m_created)
            m_error = errno;
    }
    // Deletes any file it created that ReplaceTarget has not committed, a new target written in
    // place included.
    ~PendingFile() {
        Close();
        if (m_created && !m_committed)
            ::unlink(m_path.constData());
    }

    bool isOpen() const { return m_fd >= 0; }
    int error() const { return m_error; }
    const QByteArray& path() const { return m_path; }

    // Loops because write may accept fewer bytes than asked; EINTR retries, and a zero-byte write
    // counts as EIO so the loop cannot spin.
    bool Write(const QByteArray& bytes) {
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(m_fd, data, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return Failed(written < 0 ? errno : EIO);
            data += written;
            left -= written;
        }
        return true;
    }

    bool Close() {
        if (m_fd < 0)
            return true;
        // m_fd is cleared before the result is checked, so the destructor never closes it a second
        // time.
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 || Failed(errno);
    }

    // Keeps an existing target's permissions, then moves the finished file over it in one step.
    bool ReplaceTarget() {
        if (m_inPlace) {
            m_committed = true;
            return true;
        }
        // The new file takes the old target's permission bits, or keeps its umask mode if stat
        // fails; lying in the same folder, it replaces the target in one rename.
        struct stat existing;
        if (::stat(m_target.constData(), &existing) == 0)
            ::chmod(m_path.constData(), existing.st_mode & 07777);
        if (::rename(m_path.constData(), m_target.constData()) != 0)
            return Failed(errno);
        m_committed = true;
        return true;
    }

private:
    QByteArray TemporaryName(unsigned serial) const {
        const qsizetype slash = m_target.lastIndexOf('/');
        return m_target.left(slash + 1) + '.' + m_target.mid(slash + 1) + '.' +
               QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(serial);
    }
    bool Failed(int error) {
        m_error = error;
        return false;
    }

    QByteArray m_target;
    QByteArray m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_created = false;
    bool m_inPlace = false;
    bool m_committed = false;
};

} // namespace

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes) {
    PendingFile temp(fileName);
    // Each step runs only after the previous one succeeded, so error() holds the errno of the
    // failing step.
    if (!temp.isOpen() || !temp.Write(bytes) || !temp.Close() || !temp.ReplaceTarget())
        RaiseFileError(fileName, ReasonOf(temp.error()));
}

void WriteViaTemporaryFile(const QString& fileName, const std::function<void(const QString& tempPath)>& write,
                           const QString& openFailureText) {
    PendingFile temp(fileName);
    if (!temp.isOpen()) {
        if (!openFailureText.isEmpty())
            throw AppError(openFailureText);
        RaiseFileError(fileName, ReasonOf(temp.error()));
    }
    // Closed before write runs because the library opens the path itself; a throw from write
    // leaves removal to the destructor.
    temp.Close();
    write(QFile::decodeName(temp.path()));
    if (!temp.ReplaceTarget())
        RaiseFileError(fileName, ReasonOf(temp.error()));
}
