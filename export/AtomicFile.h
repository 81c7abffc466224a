#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include <sys/types.h>

namespace vantrel {

// Replaces `fileName` with `bytes` only once they are completely written: the name only ever holds a
// complete file, and a failure, even a kill, leaves the previous file untouched and no partial file
// behind. A symlink is followed to the file it names, which is written and the link kept. An existing
// file is replaced only when the user could write it in place (for root: its mode has a write bit), and
// keeps its mode; a new one gets 0666 less the umask. Throws AppError naming the full path and the
// system's reason, "Permission denied" for a read-only file.
void writeFileAtomically(const QString& fileName, const QByteArray& bytes);

// The same guarantee for libraries that write to a path of their own: `write` fills the given path
// (a new empty file in the target's folder) and throws on failure; the result then replaces `fileName`.
// `openFailureText`, when given, is the whole error text for a target folder that cannot take the file.
void writeViaTemporaryFile(const QString& fileName, const std::function<void(const QString& tempPath)>& write,
                           const QString& openFailureText = QString());

// A complete file made in a target's folder that has no name there yet; destroyed unnamed, it leaves
// nothing behind. Made by writeUnnamed for callers that name files by rules of their own.
class PendingFile {
public:
    // Opens the file in the folder of `target`; see isOpen and error.
    explicit PendingFile(const QByteArray& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool isOpen() const { return m_fd >= 0 || !m_tempPath.isEmpty(); }
    int error() const { return m_error; } // errno of the last failed Write or finishWriting
    bool write(const QByteArray& bytes);
    // Ends the writing through this object, so that a failed close shows; a library may then fill path()
    // itself. A file without a name stays open until it is named, as closing it would delete it.
    bool finishWriting();
    QByteArray path() const;

    // Gives the file the name `fileName` when nothing has it, a symlink included; false when the name is
    // taken. Throws AppError for any other failure.
    bool nameAsNew(const QString& fileName);
    // Gives the file the name `fileName` in place of what has it, never following a symlink: a link is
    // replaced itself, and a file only when the user could write it in place. Throws AppError on failure.
    void nameReplacing(const QString& fileName);
    // nameReplacing's rule, returning 0 or the errno of the failure.
    int replaceTarget(const QByteArray& target);

private:
    int nameAs(const QByteArray& target);
    int renameOver(const QByteArray& target);
    bool failed(int error);

    QByteArray m_tempPath; // empty while the file has no name at all
    int m_fd = -1;
    int m_error = 0;
    bool m_named = false;
};

// Runs `write`, which saves one file through writeFileAtomically or writeViaTemporaryFile on this thread,
// and returns that file complete but unnamed instead of letting it take the writer's name; the name given
// to the writer only chooses the folder. Null when `write` saved nothing.
std::unique_ptr<PendingFile> writeUnnamed(const std::function<void()>& write);

} // namespace vantrel
