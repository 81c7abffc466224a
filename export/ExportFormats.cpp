/*
 * Sends one export to the writer for its format: raster formats write the ready bitmap, while SVG,
 * PS and PDF redraw the zint symbol at the physical size given by dpi.
 */
#include "export/ExportFormats.h"

#include "export/EpsWriter.h"
#include "export/PdfWriter.h"
#include "export/RasterWriters.h"
#include "export/SvgWriter.h"
#include "export/TiffWriter.h"

namespace vantrel {

void writeImageFile(ExportFormat format, const QString& fileName, const BarcodeBitmap& bitmap,
                    zint_symbol* symbol, Symbology currentSymbology, int rotation, const QString& data,
                    int dpi, PngColourType pngColours) {
    // There is no default case, so a value outside the nine enumerators matches nothing and
    // returns without writing.
    switch (format) {
    case ExportFormat::BMP:
        return saveAsBmp(fileName, bitmap, dpi);
    case ExportFormat::JPG:
        return saveAsJpg(fileName, bitmap, dpi);
    case ExportFormat::PNG:
        return saveAsPng(fileName, bitmap, dpi, pngColours);
    case ExportFormat::GIF:
        return saveAsGif(fileName, bitmap);
    case ExportFormat::TIFF:
        return saveAsTiff(fileName, bitmap, dpi);
    case ExportFormat::EMF:
        return saveAsEmf(fileName, bitmap, dpi);
    case ExportFormat::SVG:
        return saveAsSvg(fileName, symbol, currentSymbology, dpi);
    case ExportFormat::PS:
        return saveAsPs(fileName, symbol, dpi);
    case ExportFormat::PDF:
        // PDF dereferences the symbol, so it must not be null here; instead of dpi it receives the
        // module width in millimetres that the symbol's scale prints at at dpi.
        return savePdf(fileName, *symbol, rotation, data, moduleMmAt(symbol->scale, dpi));
    }
}

} // namespace vantrel
