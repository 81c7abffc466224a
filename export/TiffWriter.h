#pragma once

#include "barcode/BarcodeGenerator.h"

#include <QString>

namespace vantrel {

// Writes `bitmap` as a one-strip packBits RGB TIFF through libtiff, at `dpi` dots per inch. An empty name
// gives "default.tiff", a name without extension gets ".tif". Throws AppError: "Could not open <name> for
// writing." or "Complete or error."; a failure leaves the previous file untouched and no partial file behind.
void saveAsTiff(const QString& fileName, const BarcodeBitmap& bitmap, int dpi);
inline void saveAsTiff(const QString& fileName, const BarcodeBitmap& bitmap) {
    saveAsTiff(fileName, bitmap, kDefaultDpi);
}

} // namespace vantrel
