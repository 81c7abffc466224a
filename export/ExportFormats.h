#pragma once

#include "barcode/BarcodeGenerator.h"
#include "export/PngEncoder.h"

#include <QString>

#include <array>

namespace vantrel {

enum class ExportFormat : int {
    BMP = 0,
    JPG = 1,
    PNG = 2,
    GIF = 3,
    TIFF = 4,
    EMF = 5,
    SVG = 6,
    PS = 7,
    PDF = 8
};

// One export format as the Export menu, the save dialog and the batch export all see it.
struct ExportFormatInfo {
    ExportFormat format;
    const char* actionName;  // object name of the main window's action
    const char* caption;     // menu caption
    const char* hint;        // action hint, translated where it is shown
    const char* filterLabel; // save dialog filter: label + "|" + pattern
    const char* filterPattern;
    const char* extension; // appended to a name without extension
    const char* batchItem; // item text of the batch export's format list
    bool isVector;         // drawn from the symbol instead of the bitmap
};

inline constexpr std::array<ExportFormatInfo, 9> kExportFormats = {{
    {ExportFormat::BMP, "exportBmpAction", "BMP", QT_TRANSLATE_NOOP("ExportFormats", "Export to BMP format."),
     "BMP", "*.bmp", ".bmp", "BMP", false},
    {ExportFormat::JPG, "exportJpgAction", "JPG", QT_TRANSLATE_NOOP("ExportFormats", "Export to JPG format."),
     "JPG", "*.jpg;*.jpeg", ".jpg", "JPG", false},
    {ExportFormat::PNG, "exportPngAction", "PNG", QT_TRANSLATE_NOOP("ExportFormats", "Export to PNG format."),
     "PNG", "*.png", ".png", "PNG", false},
    {ExportFormat::GIF, "exportGifAction", "GIF", QT_TRANSLATE_NOOP("ExportFormats", "Export to GIF format."),
     "GIF", "*.gif", ".gif", "GIF", false},
    {ExportFormat::TIFF, "exportTiffAction", "TIFF",
     QT_TRANSLATE_NOOP("ExportFormats", "Export to TIFF format."), "TIFF", "*.tif", ".tif", "TIFF", false},
    {ExportFormat::EMF, "exportEmfAction", "EMF", QT_TRANSLATE_NOOP("ExportFormats", "Export to EMF format."),
     "EMF", "*.emf", ".emf", "EMF", false},
    {ExportFormat::SVG, "exportSvgAction", "SVG", QT_TRANSLATE_NOOP("ExportFormats", "Export to SVG format."),
     "SVG", "*.svg", ".svg", "SVG", true},
    {ExportFormat::PS, "exportPsAction", "PS (Postscript)",
     QT_TRANSLATE_NOOP("ExportFormats", "Export to PS (Postscript) format."), "PS", "*.ps", ".ps", "PS",
     true},
    {ExportFormat::PDF, "exportPdfAction", "PDF", QT_TRANSLATE_NOOP("ExportFormats", "Export to PDF format."),
     "PDF", "*.pdf", ".pdf", "PDF", true},
}};

inline const ExportFormatInfo& formatInfo(ExportFormat format) {
    return kExportFormats[std::size_t(format)];
}

// "BMP|*.bmp": the save dialog's one filter entry for a format.
inline QString filterText(ExportFormat format) {
    const ExportFormatInfo& info = formatInfo(format);
    return QString::fromLatin1(info.filterLabel) + QLatin1Char('|') + QString::fromLatin1(info.filterPattern);
}

// Writes one file in `format`: the raster writers take `bitmap`, SVG, EPS and PDF draw `symbol` (the symbol
// that the bitmap was generated from; `currentSymbology` and `rotation` are the settings it was made with).
// PDF alone turns the drawing by `rotation`, as a print does, and takes `data` as its title (the symbol's
// text when empty). Every format but GIF carries `dpi`: raster files as their resolution, SVG, EPS and PDF as
// the physical size the raster prints at; PNG alone takes `pngColours`. Throws AppError as the writers do.
void writeImageFile(ExportFormat format, const QString& fileName, const BarcodeBitmap& bitmap,
                    zint_symbol* symbol, Symbology currentSymbology, int rotation,
                    const QString& data = QString(), int dpi = kDefaultDpi,
                    PngColourType pngColours = PngColourType::Truecolour);

} // namespace vantrel
