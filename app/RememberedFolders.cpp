#include "app/RememberedFolders.h"

#include "app/RememberedSettings.h"

#include <QFileInfo>

namespace vantrel {

namespace {

const RememberedSetting& folderSetting(RememberedFolder kind) {
    switch (kind) {
    case RememberedFolder::BatchExport:
        return remembered::kBatchExportFolder;
    case RememberedFolder::Import:
        return remembered::kImportFolder;
    case RememberedFolder::Labels:
        return remembered::kLabelFolder;
    case RememberedFolder::Load:
        break;
    }
    return remembered::kLoadFolder;
}

} // namespace

QString rememberedFolder(RememberedFolder kind) {
    return SettingsFile().value(folderSetting(kind)).toString();
}

void rememberFolder(RememberedFolder kind, const QString& folder) {
    if (folder.isEmpty())
        SettingsFile().remove(folderSetting(kind));
    else
        SettingsFile().setValue(folderSetting(kind), folder);
}

void rememberFolderOf(RememberedFolder kind, const QString& file) {
    rememberFolder(kind, QFileInfo(file).absolutePath());
}

} // namespace vantrel
