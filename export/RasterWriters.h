#pragma once

#include "barcode/BarcodeGenerator.h"
#include "export/PngEncoder.h"

#include <QString>

namespace vantrel {

// Raster and metafile writers. Each takes a file name (empty gives the writer's default name, a name
// without extension gets the format's extension) and a 24-bit bitmap, replaces an existing file without
// asking (as writeFileAtomically does: not a read-only one), and throws AppError naming the full path and
// the system's reason when the file cannot be written; the previous file then stays untouched and no
// partial file is left. The file carries `dpi` as its resolution (PNG pHYs, BMP pixels per metre, JPEG JFIF
// density, the EMF frame in mm); GIF has no field for it. Without `dpi`, kDefaultDpi.
void saveAsBmp(const QString& fileName, const BarcodeBitmap& bitmap, int dpi); // "default.bmp", ".bmp"
void saveAsJpg(const QString& fileName, const BarcodeBitmap& bitmap,
               int dpi); // "default.jpg", ".jpg", quality 100
// "default.png", ".png", RGB 8-bit; indexed, the same pixels with a palette (encodePngIndexed)
void saveAsPng(const QString& fileName, const BarcodeBitmap& bitmap, int dpi,
               PngColourType colourType = PngColourType::Truecolour);
// The same file from an image given by its distinct rows (moduleGridImage, shortBarRaster), without a raster
// of every pixel.
void saveAsPng(const QString& fileName, const RepeatedRowImage& image, int dpi, PngColourType colourType);
void saveAsPng(const QString& fileName, const RepeatedRowRaster& raster, int dpi, PngColourType colourType);
void saveAsGif(const QString& fileName, const BarcodeBitmap& bitmap);          // "default.gif", ".gif"
void saveAsEmf(const QString& fileName, const BarcodeBitmap& bitmap, int dpi); // "default.emf", ".emf"
inline void saveAsBmp(const QString& fileName, const BarcodeBitmap& bitmap) {
    saveAsBmp(fileName, bitmap, kDefaultDpi);
}
inline void saveAsJpg(const QString& fileName, const BarcodeBitmap& bitmap) {
    saveAsJpg(fileName, bitmap, kDefaultDpi);
}
inline void saveAsPng(const QString& fileName, const BarcodeBitmap& bitmap) {
    saveAsPng(fileName, bitmap, kDefaultDpi);
}
inline void saveAsEmf(const QString& fileName, const BarcodeBitmap& bitmap) {
    saveAsEmf(fileName, bitmap, kDefaultDpi);
}

} // namespace vantrel
