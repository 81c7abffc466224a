/*
 * Writes a barcode bitmap as BMP, JPEG, PNG, GIF or EMF, and writes PNGs from images stored as
 * distinct rows. Each public bitmap writer passes a format encoder to saveEncoded. saveEncoded
 * resolves the file name, rejects an empty bitmap, converts it to RGB888 and writes the encoder's
 * whole byte array through writeFileAtomically. BMP headers are built by hand. JPEG goes through
 * QImageWriter into a memory buffer. GIF goes through giflib, which writes into a QByteArray
 * through a callback; its palette is either the image's exact colours or a dithered colour cube.
 */
#include "export/RasterWriters.h"

#include "export/AtomicFile.h"
#include "export/EmfWriter.h"
#include "export/ExactPalette.h"
#include "export/FileNames.h"
#include "export/PngEncoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QtEndian>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

using Encoder = QByteArray (*)(const QString& fileName, const QImage& rgb, int dpi);

// Every writer encodes in memory and replaces the file in one step, so a failure leaves the old file whole.
void saveEncoded(const QString& fileName, const BarcodeBitmap& bitmap, const char* defaultName,
                 const char* extension, Encoder encode, int dpi = kDefaultDpi) {
    // The name is resolved before the empty check so that the error message names the path that
    // would have been written.
    const QString name =
        resolveFileName(fileName, QString::fromLatin1(defaultName), QString::fromLatin1(extension));
    if (bitmap.isNull())
        raiseFileError(name, QCoreApplication::translate("RasterWriters", "The image is empty."));
    // After the conversion every encoder sees three bytes per pixel in R, G, B order; the GIF
    // ditherer steps through scan lines on that basis. Each encoder receives the resolved name
    // only for its error messages.
    writeFileAtomically(name, encode(name, bitmap.convertToFormat(QImage::Format_RGB888), dpi));
}

// ---- BMP

QByteArray encodeBmp(const QString&, const QImage& rgb, int dpi) {
    // The file header holds "BM", the file size, a zero reserved field and the pixel offset: 2 + 4
    // + 4 + 4 bytes.
    constexpr int kFileHeaderSize = 14;
    const QByteArray info = dibInfoHeader(rgb, dotsPerMetre(dpi));
    const QByteArray pixels = dibPixels(rgb);
    // The pixels start straight after both headers. With a 40-byte info header, for example, they
    // start at 54.
    const auto pixelOffset = quint32(kFileHeaderSize + info.size());
    const quint32 fileSize = pixelOffset + quint32(pixels.size());

    QByteArray bytes("BM");
    // BMP fields are little-endian, so each value is converted before its bytes are appended,
    // whatever the host's byte order.
    const auto appendU32 = [&bytes](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    appendU32(fileSize);
    // The two 16-bit reserved fields are written together as one zero 32-bit value.
    appendU32(0); // reserved
    appendU32(pixelOffset);
    bytes.append(info);
    bytes.append(pixels);
    return bytes;
}

// ---- JPG

QByteArray encodeJpg(const QString& fileName, const QImage& source, int dpi) {
    // Qt's JPEG writer takes the JFIF density from the image.
    QImage rgb = source;
    // The density is set on a copy, because `source` is const and the caller's image must keep its
    // own resolution.
    rgb.setDotsPerMeterX(dotsPerMetre(dpi));
    rgb.setDotsPerMeterY(dotsPerMetre(dpi));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(100);
    if (!writer.write(rgb)) // an RGB888 source always gives three colour components, never greyscale
        raiseFileError(fileName, writer.errorString());
    return bytes;
}

// ---- PNG

QByteArray encodePng(const QString&, const QImage& rgb, int dpi) {
    return encodePngRgb(rgb, dotsPerMetre(dpi));
}
QByteArray encodeIndexedPng(const QString&, const QImage& rgb, int dpi) {
    return encodePngIndexed(rgb, dotsPerMetre(dpi));
}

// ---- GIF

constexpr int kGifMaxColors = 256;
// GIF stores its width and height in 16-bit fields, so 65535 is the largest side.
constexpr int kGifMaxSide = 65535;

struct IndexedImage {
    std::vector<GifColorType> palette;
    std::vector<GifPixelType> pixels; // one palette index per pixel, rows top first
};

// The image's own colours as the palette, every pixel kept; empty when it has more than 256 colours.
std::optional<IndexedImage> exactGifPalette(const QImage& rgb) {
    // exactPalette gives nothing when the image uses more than kGifMaxColors colours; the caller
    // then dithers instead.
    std::optional<ExactPalette> exact = exactPalette(rgb, kGifMaxColors);
    if (!exact)
        return std::nullopt;
    IndexedImage indexed;
    indexed.pixels = std::move(exact->indices);
    for (const QRgb colour : exact->colours)
        indexed.palette.push_back(
            {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
    return indexed;
}

// A uniform 6 x 7 x 6 colour cube (green gets the extra level, the eye being most sensitive to it).
constexpr std::array<int, 3> kCubeLevels = {6, 7, 6};

// Rounds a channel value to the nearest cube level. For example, red (6 levels) at 128 gives (128
// × 5 + 127) / 255 = 3.
int cubeLevel(int channel, int value) {
    return (value * (kCubeLevels[std::size_t(channel)] - 1) + 127) / 255;
}
// The level's channel value, rounded. Red level 3 gives (765 + 2) / 5 = 153, so 128 leaves an
// error of −25. Green level 1 gives (255 + 3) / 6 = 43.
int cubeValue(int channel, int level) {
    return (level * 255 + (kCubeLevels[std::size_t(channel)] - 1) / 2) /
           (kCubeLevels[std::size_t(channel)] - 1);
}

// Divides by 16, rounding halves away from zero: 24 gives 2, −24 gives −2, and 7 gives 0.
int roundedSixteenths(int error) {
    return (error >= 0 ? error + 8 : error - 8) / 16;
}

// Maps a many-coloured image onto the colour cube with Floyd-Steinberg error diffusion.
IndexedImage ditheredToColorCube(const QImage& rgb) {
    IndexedImage indexed;
    // The loops build 6 × 7 × 6 = 252 entries, with blue varying fastest. The index formula
    // further down depends on this order.
    for (int r = 0; r < kCubeLevels[0]; ++r)
        for (int g = 0; g < kCubeLevels[1]; ++g)
            for (int b = 0; b < kCubeLevels[2]; ++b)
                indexed.palette.push_back({GifByteType(cubeValue(0, r)), GifByteType(cubeValue(1, g)),
                                           GifByteType(cubeValue(2, b))});

    const int width = rgb.width();
    indexed.pixels.resize(std::size_t(width) * std::size_t(rgb.height()));
    // Errors in sixteenths, one pixel of slack on both sides so the neighbours need no bounds checks.
    std::vector<int> current(std::size_t(width + 2) * 3), next(current.size());
    auto target = indexed.pixels.begin();
    for (int y = 0; y < rgb.height(); ++y) {
        // `next` holds stale values from two rows back after the swap, so it is cleared before it
        // collects this row's errors.
        std::fill(next.begin(), next.end(), 0);
        const uchar* pixel = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3) {
            std::array<int, 3> level{};
            for (std::size_t c = 0; c < 3; ++c) {
                const std::size_t slot = std::size_t(x + 1) * 3 + c;
                // The accumulated error, in sixteenths, is rounded and added to the channel. The
                // sum is clamped so cubeLevel sees a value from 0 to 255.
                const int wanted = std::clamp(pixel[c] + roundedSixteenths(current[slot]), 0, 255);
                level[c] = cubeLevel(int(c), wanted);
                const int error = wanted - cubeValue(int(c), level[c]);
                // Floyd-Steinberg weights: 7/16 to the right, 3/16 below-left, 5/16 below and 1/16
                // below-right. The error is stored multiplied by the numerator, so the slots count
                // sixteenths.
                current[slot + 3] += error * 7;
                next[slot - 3] += error * 3;
                next[slot] += error * 5;
                next[slot + 3] += error;
            }
            *target++ = GifPixelType((level[0] * kCubeLevels[1] + level[1]) * kCubeLevels[2] + level[2]);
        }
        std::swap(current, next);
    }
    return indexed;
}

// giflib's output callback. UserData is the QByteArray given to EGifOpen. Returning `length`
// reports that every byte was taken.
int appendGifBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Deleters let an exception thrown by fail close the giflib handle and free the colour map.
struct GifFileCloser {
    void operator()(GifFileType* gif) const noexcept { EGifCloseFile(gif, nullptr); }
};
struct ColorMapFreer {
    void operator()(ColorMapObject* map) const noexcept { GifFreeMapObject(map); }
};

[[noreturn]] void raiseGifError(const QString& fileName, int code) {
    const char* text = GifErrorString(code);
    // Falls back to a fixed message when GifErrorString has no text for the code.
    raiseFileError(fileName, QString::fromLatin1(text != nullptr ? text : "GIF encoder error."));
}

// GIF has no resolution field.
QByteArray encodeGif(const QString& fileName, const QImage& rgb, int) {
    if (rgb.width() > kGifMaxSide || rgb.height() > kGifMaxSide)
        raiseFileError(fileName, QCoreApplication::translate(
                                     "RasterWriters", "A GIF image is at most %1 pixels wide and high.")
                                     .arg(kGifMaxSide));
    std::optional<IndexedImage> exact = exactGifPalette(rgb);
    // An image with at most 256 colours keeps them exactly; any other image is dithered onto the
    // 252-entry cube.
    IndexedImage indexed = exact ? std::move(*exact) : ditheredToColorCube(rgb);
    // giflib wants a power of two entries; repeating a used colour adds no colour the image lacks.
    std::size_t entries = 2;
    // Rounds up to a power of two: 3 colours give 4 entries and 252 give 256. A single colour
    // still gets 2, since the loop starts there.
    while (entries < indexed.palette.size())
        entries *= 2;
    indexed.palette.resize(entries, indexed.palette.front());

    QByteArray bytes;
    int error = 0;
    // raiseGifError never returns, so every step after a fail call runs only when the earlier
    // steps succeeded.
    const auto fail = [&fileName](int code) { raiseGifError(fileName, code); };
    const std::unique_ptr<ColorMapObject, ColorMapFreer> colorMap(
        GifMakeMapObject(int(entries), indexed.palette.data()));
    std::unique_ptr<GifFileType, GifFileCloser> gif(EGifOpen(&bytes, appendGifBytes, &error));
    // When the handle opened but the map did not, the map failed for lack of memory. Otherwise
    // `error` holds EGifOpen's code.
    if (!gif || !colorMap)
        fail(gif ? E_GIF_ERR_NOT_ENOUGH_MEM : error);
    // The global colour map covers the whole image. The image descriptor is not interlaced and has
    // no local map.
    if (EGifPutScreenDesc(gif.get(), rgb.width(), rgb.height(), colorMap->BitsPerPixel, 0, colorMap.get()) ==
            GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_ERROR)
        fail(gif->Error);
    // Rows are written top first, each starting at y × width in the index buffer.
    for (int y = 0; y < rgb.height(); ++y)
        if (EGifPutLine(gif.get(), indexed.pixels.data() + std::size_t(y) * std::size_t(rgb.width()),
                        rgb.width()) == GIF_ERROR)
            fail(gif->Error);
    // The handle is released so the deleter does not close it a second time. EGifCloseFile then
    // finishes the stream and reports its own error code.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        fail(error);
    return bytes;
}

// ---- EMF

QByteArray encodeEmfForScreen(const QString&, const QImage& rgb, int dpi) {
    return encodeEmf(rgb, screenReferenceDevice(), dotsPerMetre(dpi));
}

// ---- PNG of repeated rows

// A PNG of rows kept once each: `width` pixels across and a row order that is not empty, else an error.
template <typename Rows>
void saveRowsAsPng(const QString& fileName, const Rows& rows, int width, int dpi, PngColourType colourType) {
    const QString name = resolveFileName(fileName, QStringLiteral("default.png"), QStringLiteral(".png"));
    // Both conditions are checked before encoding, because either one means the image has no
    // pixels.
    if (width <= 0 || rows.rowOrder.empty())
        raiseFileError(name, QCoreApplication::translate("RasterWriters", "The image is empty."));
    // The Rows overloads of the PNG encoders read each distinct row once, as rowOrder lists it.
    writeFileAtomically(name, colourType == PngColourType::Indexed ? encodePngIndexed(rows, dotsPerMetre(dpi))
                                                                   : encodePngRgb(rows, dotsPerMetre(dpi)));
}

} // namespace

void saveAsBmp(const QString& fileName, const BarcodeBitmap& bitmap, int dpi) {
    saveEncoded(fileName, bitmap, "default.bmp", ".bmp", encodeBmp, dpi);
}

void saveAsJpg(const QString& fileName, const BarcodeBitmap& bitmap, int dpi) {
    saveEncoded(fileName, bitmap, "default.jpg", ".jpg", encodeJpg, dpi);
}

void saveAsPng(const QString& fileName, const BarcodeBitmap& bitmap, int dpi, PngColourType colourType) {
    // The colour type selects the encoder function; everything else is shared through saveEncoded.
    saveEncoded(fileName, bitmap, "default.png", ".png",
                colourType == PngColourType::Indexed ? encodeIndexedPng : encodePng, dpi);
}

void saveAsPng(const QString& fileName, const RepeatedRowImage& image, int dpi, PngColourType colourType) {
    saveRowsAsPng(fileName, image, image.width, dpi, colourType);
}

void saveAsPng(const QString& fileName, const RepeatedRowRaster& raster, int dpi, PngColourType colourType) {
    // A raster's width comes from its image of distinct rows.
    saveRowsAsPng(fileName, raster, raster.rows.width(), dpi, colourType);
}

void saveAsGif(const QString& fileName, const BarcodeBitmap& bitmap) {
    // No dpi is passed; saveEncoded's default reaches encodeGif, which ignores it.
    saveEncoded(fileName, bitmap, "default.gif", ".gif", encodeGif);
}

void saveAsEmf(const QString& fileName, const BarcodeBitmap& bitmap, int dpi) {
    saveEncoded(fileName, bitmap, "default.emf", ".emf", encodeEmfForScreen, dpi);
}

} // namespace vantrel
