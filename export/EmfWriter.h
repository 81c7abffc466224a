#pragma once

#include "barcode/BarcodeGenerator.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>

class QScreen;

namespace vantrel {

// The device-independent bitmap that BMP files and EMF bitmap records both carry: a 40-byte
// BITMAPINFOHEADER (24 bits per pixel, uncompressed, `dotsPerMetre` both ways, colour counts 0) and the
// pixel rows, bottom row first, blue-green-red, each padded to a multiple of 4 bytes. `rgb` is Format_RGB888.
QByteArray dibInfoHeader(const QImage& rgb, int dotsPerMetre = 0);
QByteArray dibPixels(const QImage& rgb);

// The reference device a metafile is recorded against: its size in pixels and in millimetres.
struct EmfReferenceDevice {
    QSize pixels;
    QSizeF millimetres;
};

// `screen`'s size in device pixels and its physical size; a nominal 96-dpi 1920 x 1080 display when there
// is no screen or it does not know its physical size.
EmfReferenceDevice referenceDeviceOf(const QScreen* screen);
// referenceDeviceOf the primary screen, when a QGuiApplication runs.
EmfReferenceDevice screenReferenceDevice();

// An enhanced metafile that draws `rgb` (Format_RGB888, not null) once at the origin, unscaled:
// EMR_HEADER (bounds in pixels, frame in hundredths of a millimetre at `dotsPerMetre`, or at `reference`'s
// resolution when that is not positive), one EMR_STRETCHDIBITS and EMR_EOF.
QByteArray encodeEmf(const QImage& rgb, const EmfReferenceDevice& reference, int dotsPerMetre = 0);

} // namespace vantrel
