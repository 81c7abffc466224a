#include "ExportFormats.h"

#include "EpsWriter.h"
#include "RasterWriters.h"
#include "SvgWriter.h"
#include "TiffWriter.h"

void writeImageFile(ExportFormat format, const QString& fileName, const BarcodeBitmap& bitmap,
                    zint_symbol* symbol, int currentSymbology, int rotation) {
    switch (format) {
    case ExportFormat::BMP:
        return saveAsBmp(fileName, bitmap);
    case ExportFormat::JPG:
        return saveAsJpg(fileName, bitmap);
    case ExportFormat::PNG:
        return saveAsPng(fileName, bitmap);
    case ExportFormat::GIF:
        return saveAsGif(fileName, bitmap);
    case ExportFormat::TIFF:
        return saveAsTiff(fileName, bitmap);
    case ExportFormat::EMF:
        return saveAsEmf(fileName, bitmap);
    case ExportFormat::SVG:
        return saveAsSvg(fileName, symbol, currentSymbology, rotation);
    case ExportFormat::PS:
        return saveAsPs(fileName, symbol);
    }
}
