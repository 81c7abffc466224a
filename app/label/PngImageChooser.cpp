/*
 * Asks the user for a file, starting in the remembered labels folder, and returns its bytes only
 * if they decode as a PNG image. Cancelling returns nullopt silently. A file that cannot be read,
 * or data that is not PNG, shows an error and returns nullopt.
 */
#include "app/label/PngImageChooser.h"

#include "app/Prompts.h"
#include "app/RememberedFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace vantrel {

std::optional<QByteArray> askPngImage(QWidget* parent) {
    const std::optional<QString> name =
        prompts().askOpenFileName(parent, rememberedFolder(RememberedFolder::Labels));
    if (!name)
        return std::nullopt;
    QFile file(*name);
    if (!file.open(QIODevice::ReadOnly)) {
        prompts().showMessage(parent, MessageKind::Error,
                              QCoreApplication::translate("vantrel::LabelDesigner", "Cannot read %1: %2")
                                  .arg(*name, file.errorString()),
                              MessageButtons::Ok);
        return std::nullopt;
    }
    QByteArray png = file.readAll();
    if (QImage::fromData(png, "PNG").isNull()) {
        prompts().showMessage(
            parent, MessageKind::Error,
            QCoreApplication::translate("vantrel::LabelDesigner", "%1 is not a PNG image.").arg(*name),
            MessageButtons::Ok);
        return std::nullopt;
    }
    // The folder is remembered only after a good PNG, so a failed choice does not move where the
    // next dialog starts.
    rememberFolderOf(RememberedFolder::Labels, *name);
    return png;
}

} // namespace vantrel
