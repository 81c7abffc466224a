#pragma once

#include <QString>

namespace vantrel {

// The folders the file dialogs start in, remembered between runs in the application's settings
// ("folders/<kind>").
enum class RememberedFolder { BatchExport, Import, Load, Labels };

// The folder last used for `kind`; empty before the first use, when the dialogs open where they always did.
QString rememberedFolder(RememberedFolder kind);
// Remembers `folder` for `kind`; an empty folder forgets it.
void rememberFolder(RememberedFolder kind, const QString& folder);
// Remembers the folder that holds `file`.
void rememberFolderOf(RememberedFolder kind, const QString& file);

} // namespace vantrel
