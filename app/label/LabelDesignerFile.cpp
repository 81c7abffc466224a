// The designer's documents: new, open, save and save as, with the question about unsaved edits.
#include "app/label/LabelDesigner.h"

#include "app/Prompts.h"
#include "app/RecentFiles.h"
#include "app/RememberedFolders.h"
#include "app/RememberedSettings.h"
#include "app/label/LabelCanvas.h"
#include "barcode/AppError.h"
#include "label/LabelDocumentFile.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

QString withExtension(const QString& chosen, const QString& extension) {
    return chosen.endsWith(u'.' + extension, Qt::CaseInsensitive) ? chosen : chosen + u'.' + extension;
}

} // namespace

bool LabelDesigner::maybeSave() {
    if (!isModified())
        return true;
    const QString name = m_fileName.isEmpty() ? tr("The label") : QFileInfo(m_fileName).fileName();
    switch (prompts().showMessage(this, MessageKind::Confirmation,
                                  tr("%1 has changes that are not saved. Save them?").arg(name),
                                  MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return save();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

void LabelDesigner::takeDocument(const LabelDocument& document, const QString& fileName) {
    m_fileName = fileName;
    m_undo.clear();
    m_canvas->selectObject(-1);
    applyDocument(document);
    updateTitle();
}

void LabelDesigner::newDocument() {
    if (maybeSave())
        takeDocument(rememberedSheetDocument(), QString());
}

void LabelDesigner::openDocument() {
    if (!maybeSave())
        return;
    const std::optional<QString> name =
        prompts().askOpenFileName(this, rememberedFolder(RememberedFolder::Labels));
    if (name)
        openFile(*name);
}

bool LabelDesigner::openFile(const QString& fileName) {
    try {
        const LabelDocument document = readLabelDocument(fileName);
        takeDocument(document, QFileInfo(fileName).absoluteFilePath());
    } catch (const AppError& error) {
        prompts().showMessage(this, MessageKind::Error, error.text(), MessageButtons::Ok);
        return false;
    }
    rememberFolderOf(RememberedFolder::Labels, fileName);
    RecentFiles(remembered::kRecentLabels).add(fileName);
    return true;
}

bool LabelDesigner::save() {
    return m_fileName.isEmpty() ? saveAs() : writeTo(m_fileName);
}

bool LabelDesigner::saveAs() {
    QString start = m_fileName.isEmpty()
                        ? QDir(rememberedFolder(RememberedFolder::Labels)).filePath(tr("label.vlabel"))
                        : m_fileName;
    const std::optional<QString> name = askSaveFileNameConfirmingOverwrite(
        this, tr("Label documents|*.vlabel"), start,
        [](const QString& chosen) { return withExtension(chosen, QLatin1String(kLabelDocumentSuffix)); });
    return name && writeTo(*name);
}

bool LabelDesigner::writeTo(const QString& fileName) {
    try {
        saveLabelDocument(fileName, m_document);
    } catch (const AppError& error) {
        prompts().showMessage(this, MessageKind::Error, error.text(), MessageButtons::Ok);
        return false;
    }
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    m_undo.setClean();
    rememberFolderOf(RememberedFolder::Labels, fileName);
    RecentFiles(remembered::kRecentLabels).add(fileName);
    updateTitle();
    return true;
}

} // namespace vantrel
