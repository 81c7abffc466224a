#include "app/RememberedFolders.h"

#include <QFileInfo>
#include <QSettings>

namespace vantrel {

namespace {

QString folderKey(RememberedFolder kind) {
    switch (kind) {
    case RememberedFolder::BatchExport:
        return QStringLiteral("folders/batchExport");
    case RememberedFolder::Import:
        return QStringLiteral("folders/import");
    case RememberedFolder::Load:
        return QStringLiteral("folders/load");
    }
    return {};
}

} // namespace

QString rememberedFolder(RememberedFolder kind) {
    return QSettings().value(folderKey(kind)).toString();
}

void rememberFolder(RememberedFolder kind, const QString& folder) {
    if (folder.isEmpty())
        QSettings().remove(folderKey(kind));
    else
        QSettings().setValue(folderKey(kind), folder);
}

void rememberFolderOf(RememberedFolder kind, const QString& file) {
    rememberFolder(kind, QFileInfo(file).absolutePath());
}

} // namespace vantrel
