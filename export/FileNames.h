#pragma once

#include <QString>

namespace vantrel {

// The part of the last path component from its last dot on; empty when that component has no dot.
QString fileExtension(const QString& fileName);

// The writers' name rule: an empty name becomes `defaultName`; a name without extension gets `extension`;
// an existing extension, even another format's, is kept.
QString resolveFileName(const QString& fileName, const QString& defaultName, const QString& extension);

// Throws AppError "Cannot create file "<full path>". <reason>": the one shape of every file error.
[[noreturn]] void raiseFileError(const QString& fileName, const QString& reason);

} // namespace vantrel
