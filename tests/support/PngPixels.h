#pragma once

#include "tests/support/Decoder.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>
#include <png.h>

#include <string>

namespace vantrel {

// Decoded by libpng's simplified reader into 8-bit RGB, whatever the file's colour type; null (and a
// failure) when libpng cannot read it.
inline QImage decodedByLibpng(const QByteArray& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.constData(), std::size_t(png.size())) == 0) {
        ADD_FAILURE() << image.message;
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    QImage rgb(int(image.width), int(image.height), QImage::Format_RGB888);
    if (png_image_finish_read(&image, nullptr, rgb.bits(), png_int_32(rgb.bytesPerLine()), nullptr) == 0) {
        ADD_FAILURE() << image.message;
        return {};
    }
    return rgb;
}

// The colour type IHDR gives: 2 for truecolour, 3 for indexed; -1 for bytes too short to be a PNG.
inline int pngColourType(const QByteArray& png) {
    return png.size() > 25 ? png.at(25) : -1;
}

// An indexed file of the same barcode as `truecolour`: a palette, the same pixels by libpng, fewer bytes.
inline void expectIndexedTwin(const QByteArray& indexed, const QByteArray& truecolour,
                              const std::string& label) {
    EXPECT_EQ(pngColourType(truecolour), 2) << label;
    EXPECT_EQ(pngColourType(indexed), 3) << label;
    const QImage pixels = decodedByLibpng(truecolour);
    EXPECT_FALSE(pixels.isNull()) << label;
    EXPECT_EQ(decodedByLibpng(indexed), pixels) << label;
    EXPECT_LT(indexed.size(), truecolour.size()) << label;
}

// Both decoders read `expected` from `png`, or ZXing alone where zbar does not know the symbology.
inline void expectDecodersRead(const QByteArray& png, const QString& expected, bool zbarReads,
                               const std::string& label) {
    const QImage image = QImage::fromData(png, "PNG");
    const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
    EXPECT_EQ(zxing ? zxing->text : QStringLiteral("<unreadable>"), expected) << label << ": ZXing";
    if (!zbarReads)
        return;
    const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
    EXPECT_EQ(zbar ? zbar->text : QStringLiteral("<unreadable>"), expected) << label << ": zbar";
}

} // namespace vantrel
