// Generation followed by every raster writer: each file, read back by an independent reader, holds
// exactly the generated bitmap's pixels (JPG, being lossy, only its size).

#include "export/RasterWriters.h"
#include "export/TiffWriter.h"
#include "tests/export/EmfRecords.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ScratchDir.h"

#include <QFile>
#include <QImageReader>

#include <gif_lib.h>
#include <tiffio.h>

#include <cstring>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

struct TiffCloser {
    void operator()(TIFF* tiff) const noexcept { TIFFClose(tiff); }
};
struct GifCloser {
    void operator()(GifFileType* gif) const noexcept { DGifCloseFile(gif, nullptr); }
};

QImage readWithQt(const QString& name) {
    return QImage(name).convertToFormat(QImage::Format_RGB888);
}

QImage readWithLibtiff(const QString& name) {
    const std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(QFile::encodeName(name).constData(), "r"));
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!tiff || TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) != 1)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB888);
    std::vector<unsigned char> row(std::size_t(TIFFScanlineSize(tiff.get())));
    if (row.size() < std::size_t(width) * 3)
        return {};
    for (std::uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff.get(), row.data(), y, 0) != 1)
            return {};
        std::memcpy(image.scanLine(int(y)), row.data(), std::size_t(width) * 3);
    }
    return image;
}

QImage readWithGiflib(const QString& name) {
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(
        DGifOpenFileName(QFile::encodeName(name).constData(), &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount != 1)
        return {};
    const SavedImage& frame = gif->SavedImages[0];
    const ColorMapObject* map =
        frame.ImageDesc.ColorMap != nullptr ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (map == nullptr)
        return {};
    QImage image(frame.ImageDesc.Width, frame.ImageDesc.Height, QImage::Format_RGB888);
    const GifByteType* index = frame.RasterBits;
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, ++index) {
            if (*index >= map->ColorCount)
                return {};
            const GifColorType& colour = map->Colors[*index];
            *pixel++ = colour.Red;
            *pixel++ = colour.Green;
            *pixel++ = colour.Blue;
        }
    }
    return image;
}

QImage readEmfBitmap(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::vector<EmfRecord> records = readRecords(file.readAll());
    if (records.size() != 3 || records[1].type != kEmrStretchDiBits)
        return {};
    return readDib(records[1]);
}

struct LosslessFormat {
    const char* extension;
    void (*save)(const QString&, const BarcodeBitmap&);
    QImage (*read)(const QString&);
};

const LosslessFormat kLosslessFormats[] = {
    {".bmp", saveAsBmp, readWithQt},     {".png", saveAsPng, readWithQt},
    {".gif", saveAsGif, readWithGiflib}, {".tif", saveAsTiff, readWithLibtiff},
    {".emf", saveAsEmf, readEmfBitmap},
};

void checkWriters(const BarcodeBitmap& bitmap) {
    for (const LosslessFormat& format : kLosslessFormats) {
        const QString name = scratchPath(QStringLiteral("fuzz") + QLatin1String(format.extension));
        format.save(name, bitmap);
        requireFuzz(
            format.read(name) == bitmap,
            QStringLiteral("%1 does not read back pixel for pixel").arg(QLatin1String(format.extension)));
    }
    const QString jpg = scratchPath(QStringLiteral("fuzz.jpg"));
    saveAsJpg(jpg, bitmap);
    requireFuzz(QImageReader(jpg).size() == bitmap.size(), "JPG does not read back at the bitmap's size");
}

} // namespace

} // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    checkGeneratedFuzzCase(
        data, size, [](const FuzzCase&, zint_symbol*, const BarcodeBitmap& bitmap) { checkWriters(bitmap); });
    return 0;
}
