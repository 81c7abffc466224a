#include "app/label/LabelImageChooser.h"

#include "app/Prompts.h"
#include "app/RememberedFolders.h"
#include "label/LabelImageDrawing.h"

#include <QCoreApplication>
#include <QFile>

namespace vantrel {

std::optional<QByteArray> askLabelImage(QWidget* parent) {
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
    QByteArray image = file.readAll();
    if (const QString problem = labelImageProblem(image); !problem.isEmpty()) {
        prompts().showMessage(
            parent, MessageKind::Error,
            QCoreApplication::translate("vantrel::LabelDesigner", "%1: %2").arg(*name, problem),
            MessageButtons::Ok);
        return std::nullopt;
    }
    rememberFolderOf(RememberedFolder::Labels, *name);
    return image;
}

} // namespace vantrel
