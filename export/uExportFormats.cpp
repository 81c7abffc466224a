/*
 * Sends an export to the writer for its format: the six raster formats write the finished bitmap,
 * while SVG, EPS and PDF are written from the zint symbol. Only SVG takes currentSymbology, SVG
 * and PDF take rotation, and only PDF takes data; PDF dereferences symbol, so it cannot be null
 * there.
 */
#include "uExportFormats.h"

#include "PdfWriter.h"
#include "uEpsWriter.h"
#include "uRasterWriters.h"
#include "uSvgWriter.h"
#include "uTiffWriter.h"

void WriteImageFile(ExportFormat format, const QString& fileName, const BarcodeBitmap& bitmap,
                    zint_symbol* symbol, int currentSymbology, int rotation, const QString& data) {
    switch (format) {
    case ExportFormat::BMP:
        return SaveAsBMP(fileName, bitmap);
    case ExportFormat::JPG:
        return SaveAsJPG(fileName, bitmap);
    case ExportFormat::PNG:
        return SaveAsPNG(fileName, bitmap);
    case ExportFormat::GIF:
        return SaveAsGIF(fileName, bitmap);
    case ExportFormat::TIFF:
        return SaveAsTIFF(fileName, bitmap);
    case ExportFormat::EMF:
        return SaveAsEMF(fileName, bitmap);
    case ExportFormat::SVG:
        return SaveAsSVG(fileName, symbol, currentSymbology, rotation);
    case ExportFormat::PS:
        return SaveAsPS(fileName, symbol);
    case ExportFormat::PDF:
        return savePdf(fileName, *symbol, rotation, data);
    }
}
