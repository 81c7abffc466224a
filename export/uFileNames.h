#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The part of the last path component from its last dot on; empty when that component has no dot.
QString FileExtension(const QString& fileName);

// The writers' name rule: an empty name becomes `defaultName`; a name without extension gets `extension`;
// an existing extension, even another format's, is kept.
QString ResolveFileName(const QString& fileName, const QString& defaultName, const QString& extension);

// Throws AppError "Cannot create file "<full path>". <reason>": the one shape of every file error.
[[noreturn]] void RaiseFileError(const QString& fileName, const QString& reason);

// Replaces `fileName` with `bytes` only once they are completely written: a failure leaves the previous
// file untouched and no partial file behind. Throws AppError naming the full path and the system's reason.
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes);

// The same guarantee for libraries that write to a path of their own: `write` fills the temporary path
// (created empty in the target's folder) and throws on failure; the result then replaces `fileName`.
// `openFailureText`, when given, is the whole error text for a target folder that cannot take the file.
void WriteViaTemporaryFile(const QString& fileName, const std::function<void(const QString& tempPath)>& write,
                           const QString& openFailureText = QString());
