// Saving the shown barcode to a file and copying it to the clipboard.
#include "app/MainWindow.h"
#include "app/ReadableNumber.h"

#include "app/InputEdit.h"
#include "app/Prompts.h"
#include "app/RememberedSettings.h"
#include "export/FileNames.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <exception>

namespace vantrel {

namespace {

// The format's extension is appended when the last path component has no dot.
QString withFormatExtension(const QString& name, const ExportFormatInfo& format) {
    return fileExtension(name).isEmpty() ? name + QString::fromLatin1(format.extension) : name;
}

// True when `extension` (".JPEG") is one of the format's filter patterns ("*.jpg;*.jpeg"), in any case.
bool isExtensionOf(const QString& extension, const ExportFormatInfo& format) {
    const QStringList patterns = QString::fromLatin1(format.filterPattern).split(QLatin1Char(';'));
    return std::any_of(patterns.begin(), patterns.end(), [&extension](const QString& pattern) {
        return pattern.mid(1).compare(extension, Qt::CaseInsensitive) == 0;
    });
}

// The name kept from the last export, for a dialog of `format`: another format's extension is replaced by
// this format's, so that accepting the offered name does not put GIF bytes under ".png". An extension no
// format knows is the user's choice and stays.
QString keptNameFor(const QString& name, const ExportFormatInfo& format) {
    const QString extension = fileExtension(name);
    if (extension.isEmpty() || isExtensionOf(extension, format))
        return name;
    const bool known =
        std::any_of(kExportFormats.begin(), kExportFormats.end(),
                    [&extension](const ExportFormatInfo& other) { return isExtensionOf(extension, other); });
    return known ? name.left(name.size() - extension.size()) + QString::fromLatin1(format.extension) : name;
}

} // namespace

void MainWindow::exportToFile(ExportFormat format) {
    if (m_hasError) {
        prompts().showMessage(this, MessageKind::Error, tr("No image!"), MessageButtons::Ok);
        return;
    }
    const ExportFormatInfo& info = formatInfo(format);
    const auto withExtension = [&info](const QString& chosen) { return withFormatExtension(chosen, info); };
    m_saveDialogName = keptNameFor(m_saveDialogName, info);
    const std::optional<QString> name =
        askSaveFileNameConfirmingOverwrite(this, filterText(format), m_saveDialogName, withExtension);
    SettingsFile().setValue(remembered::kExportName, m_saveDialogName);
    if (!name)
        return;
    const float fileScale = wholePixelScale(m_generator.settings().scale);
    if (fileScale != m_generator.settings().scale)
        return exportAtWholePixels(format, *name, fileScale);
    writeImageFile(format, *name, m_image, m_generator.symbol(), m_generator.settings().symbology,
                   m_generator.settings().rotation, m_inputEdit->text(), m_generator.settings().dpi,
                   pngColours());
}

// The zoom strip may stop between whole pixels per module, where libzint spreads the rounding over the bars
// and decoders fail to read them: the preview may show that, a file never does.
void MainWindow::exportAtWholePixels(ExportFormat format, const QString& fileName, float scale) {
    BarcodeGenerator generator;
    generator.setSettings(m_generator.settings());
    generator.set(&BarcodeSettings::scale, scale);
    const QString text = m_inputEdit->text();
    BarcodeBitmap bitmap;
    QString error;
    if (!generator.generateBarcode(bitmap, text, generator.settings(), error, kImageMargin)) {
        prompts().showMessage(this, MessageKind::Error, error, MessageButtons::Ok);
        return;
    }
    writeImageFile(format, fileName, bitmap, generator.symbol(), generator.settings().symbology,
                   generator.settings().rotation, text, generator.settings().dpi, pngColours());
    prompts().showMessage(this, MessageKind::Information,
                          tr("Saved at scale %1, %2 px per module: the zoom's scale %3 lies between "
                             "whole pixels, which draw codes that do not read.")
                              .arg(readableNumber(double(scale)))
                              .arg(dotsPerModule(scale))
                              .arg(readableNumber(double(m_generator.settings().scale), 'g', 3)),
                          MessageButtons::Ok);
}

PngColourType MainWindow::pngColours() const {
    return actionNamed("indexedPngAction")->isChecked() ? PngColourType::Indexed : PngColourType::Truecolour;
}

void MainWindow::copyToClipboard() {
    if (m_hasError) {
        prompts().showMessage(this, MessageKind::Plain, tr("No image."), MessageButtons::Ok);
        return;
    }
    bool copied = false;
    try {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard != nullptr && !m_image.isNull()) {
            clipboard->setImage(m_image); // replaces every format the clipboard held
            copied = true;
        }
    } catch (const std::exception&) {
        copied = false;
    }
    if (!copied)
        prompts().showMessage(this, MessageKind::Error, tr("Failed copy to clipboard!"), MessageButtons::Ok);
}

} // namespace vantrel
