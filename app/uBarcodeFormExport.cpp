// Saving the shown barcode to a file and copying it to the clipboard.
#include "uBarcodeForm.h"

#include "uFileNames.h"
#include "uPrompts.h"

#include <QClipboard>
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
    const auto withExtension = [&info](const QString& chosen) { return WithExtension(chosen, info); };
    const std::optional<QString> name =
        AskSaveFileNameConfirmingOverwrite(this, FilterText(format), saveDialogName, withExtension);
    if (!name)
        return;
    WriteImageFile(format, *name, image, generator.symbol.get(), generator.settings.symbology,
                   generator.settings.rotation);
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
