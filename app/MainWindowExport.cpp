// Saving the shown barcode to a file and copying it to the clipboard.
#include "MainWindow.h"

#include "FileNames.h"
#include "Prompts.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <exception>

namespace {

// The format's extension is appended when the last path component has no dot.
QString WithExtension(const QString& name, const ExportFormatInfo& format) {
    return FileExtension(name).isEmpty() ? name + QString::fromLatin1(format.extension) : name;
}

// True when `extension` (".JPEG") is one of the format's filter patterns ("*.jpg;*.jpeg"), in any case.
bool IsExtensionOf(const QString& extension, const ExportFormatInfo& format) {
    const QStringList patterns = QString::fromLatin1(format.filterPattern).split(QLatin1Char(';'));
    return std::any_of(patterns.begin(), patterns.end(), [&extension](const QString& pattern) {
        return pattern.mid(1).compare(extension, Qt::CaseInsensitive) == 0;
    });
}

// The name kept from the last export, for a dialog of `format`: another format's extension is replaced by
// this format's, so that accepting the offered name does not put GIF bytes under ".png". An extension no
// format knows is the user's choice and stays.
QString KeptNameFor(const QString& name, const ExportFormatInfo& format) {
    const QString extension = FileExtension(name);
    if (extension.isEmpty() || IsExtensionOf(extension, format))
        return name;
    const bool known =
        std::any_of(kExportFormats.begin(), kExportFormats.end(),
                    [&extension](const ExportFormatInfo& other) { return IsExtensionOf(extension, other); });
    return known ? name.left(name.size() - extension.size()) + QString::fromLatin1(format.extension) : name;
}

} // namespace

void MainWindow::ExportToFile(ExportFormat format) {
    if (hasError) {
        prompts().ShowMessage(this, MessageKind::Error, QStringLiteral("No image!"), MessageButtons::Ok);
        return;
    }
    const ExportFormatInfo& info = FormatInfo(format);
    const auto withExtension = [&info](const QString& chosen) { return WithExtension(chosen, info); };
    saveDialogName = KeptNameFor(saveDialogName, info);
    const std::optional<QString> name =
        AskSaveFileNameConfirmingOverwrite(this, FilterText(format), saveDialogName, withExtension);
    if (!name)
        return;
    WriteImageFile(format, *name, image, generator.symbol.get(), generator.settings.symbology,
                   generator.settings.rotation);
}

void MainWindow::CopyToClipboard() {
    if (hasError) {
        prompts().ShowMessage(this, MessageKind::Plain, QStringLiteral("No image."), MessageButtons::Ok);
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
        prompts().ShowMessage(this, MessageKind::Error, QStringLiteral("Failed copy to clipboard!"),
                              MessageButtons::Ok);
}
