// Saving the shown barcode to a file and copying it to the clipboard.
#include "uBarcodeForm.h"

#include "uFileNames.h"
#include "uPrompts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <exception>

namespace {

// The format's extension is appended when the last path component has no dot.
QString WithExtension(const QString& name, const ExportFormatInfo& format) {
    return FileExtension(name).isEmpty() ? name + QString::fromLatin1(format.extension) : name;
}

} // namespace

void TfrmBarcode::ExportToFile(ExportFormat format) {
    if (hasError) {
        Prompts().ShowMessage(this, MessageKind::Error, QStringLiteral("No image!"), MessageButtons::Ok);
        return;
    }
    const ExportFormatInfo& info = FormatInfo(format);
    const QString filter = FilterText(format);
    auto askName = [&]() -> std::optional<QString> {
        std::optional<QString> chosen = Prompts().AskSaveFileName(this, filter, saveDialogName);
        if (chosen)
            saveDialogName = *chosen;
        return chosen;
    };

    const std::optional<QString> chosen = askName();
    if (!chosen)
        return;
    QString name = WithExtension(*chosen, info);
    MessageAnswer answer = MessageAnswer::No;
    while (QFileInfo::exists(name)) {
        answer = Prompts().ShowMessage(this, MessageKind::Confirmation,
                                       QStringLiteral("File ") + name + QStringLiteral(" is exists. Ovewrite?"),
                                       MessageButtons::YesNoCancel);
        if (answer != MessageAnswer::No)
            break;
        if (const std::optional<QString> other = askName())
            name = WithExtension(*other, info);
    }
    if (answer == MessageAnswer::Cancel)
        return;
    WriteImageFile(format, name, image, generator.symbol.get(), generator.settings.symbology);
}

void TfrmBarcode::CopyToClipboard() {
    if (hasError) {
        Prompts().ShowMessage(this, MessageKind::Plain, QStringLiteral("No image."), MessageButtons::Ok);
        return;
    }
    bool copied = false;
    try {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard != nullptr && !image.isNull()) {
            clipboard->setImage(image); // replaces every format the clipboard held
            copied = true;
        }
    } catch (const std::exception&) {
        copied = false;
    }
    if (!copied)
        Prompts().ShowMessage(this, MessageKind::Error, QStringLiteral("Failed copy to clipboard!"),
                              MessageButtons::Ok);
}
