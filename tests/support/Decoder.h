#pragma once

#include <QImage>
#include <QString>

#include "tests/support/QtPrinters.h"

#include <optional>

namespace vantrel {

struct DecodedBarcode {
    QString text;
    QString format; // the decoder's name for what it found
};

// Reads the barcode in `image` with ZXing-C++, then with zbar where ZXing finds nothing. The image is
// padded with its background colour and enlarged first, since rasters without quiet zone or at 1 pixel
// per module are hard to read otherwise. Empty when neither decoder reads it.
std::optional<DecodedBarcode> decodeBarcode(const QImage& image);

// One decoder alone, on the image prepared as decodeBarcode prepares it: for claims that both must read.
std::optional<DecodedBarcode> decodeWithZxing(const QImage& image);
std::optional<DecodedBarcode> decodeWithZbar(const QImage& image);

// Renders a vector document with an external tool (rsvg-convert for SVG, Ghostscript for EPS, cropped to
// its bounding box) into a PNG at `dpi` and loads it; a null image when the tool failed. `errors` receives
// what the tool printed on failure.
QImage renderSvgFile(const QString& svgPath, QString* errors = nullptr, int dpi = 96);
QImage renderEpsFile(const QString& epsPath, QString* errors = nullptr, int dpi = 144);

} // namespace vantrel
