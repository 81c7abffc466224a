/*
 * Serialises an RGB888 image as a device-independent bitmap (an info header plus bottom-up,
 * blue-green-red rows padded to 4 bytes) and wraps that bitmap in a three-record enhanced
 * metafile: a header, one stretch-bitmap record and an end record. Every field goes through
 * LittleEndianWriter, which appends to a caller's QByteArray so that calls can be chained.
 * encodeEmf builds the pixels first, because the header's file size and the bitmap record's size
 * both depend on the padded pixel count. The reference device, taken from the primary screen or a
 * nominal 96-dpi display, fills the header's device fields and, when there is no resolution, sets
 * the frame's physical size.
 */
#include "export/EmfWriter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>

#include <cmath>
#include <cstdint>

namespace vantrel {

namespace {

constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmrEof = 14;
constexpr std::uint32_t kEmrStretchDiBits = 81;
constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kEmfVersion = 0x00010000;
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr std::uint32_t kDibRgbColors = 0;

constexpr int kHeaderSize = 108;       // with both header extensions (pixel format, micrometres)
constexpr int kStretchDiBitsSize = 80; // before its BITMAPINFOHEADER and pixels
constexpr int kDibInfoHeaderSize = 40;
constexpr int kEofSize = 20;
constexpr double kNominalDpi = 96.0;
constexpr QSize kNominalScreen(1920, 1080);

// Appends little-endian fields, the byte order of every BMP and EMF structure.
class LittleEndianWriter {
public:
    // The writer keeps only a reference, so it must not outlive the array; a temporary made for
    // each chain, as encodeEmf does, is enough.
    explicit LittleEndianWriter(QByteArray& bytes) : m_bytes(bytes) {}
    LittleEndianWriter& u16(std::uint16_t value) { return append(value); }
    LittleEndianWriter& u32(std::uint32_t value) { return append(value); }
    LittleEndianWriter& i32(std::int32_t value) { return append(value); }
    LittleEndianWriter& rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
        return i32(left).i32(top).i32(right).i32(bottom);
    }

private:
    // qToLittleEndian swaps only on big-endian hosts; the converted copy's raw bytes are appended,
    // sizeof T of them, so u16 adds 2 bytes and u32 or i32 add 4.
    template <typename T> LittleEndianWriter& append(T value) {
        const T little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
        return *this;
    }
    QByteArray& m_bytes;
};

// Three bytes a pixel, rounded up to a multiple of 4: a width of 5 gives 15 + 3 = 18, masked down
// to 16.
int dibStride(const QImage& rgb) {
    return (rgb.width() * 3 + 3) & ~3;
}

// Hundredths of a millimetre covered by `pixels` on a device of `devicePixels` and `deviceMillimetres`.
std::int32_t hundredths(int pixels, double deviceMillimetres, int devicePixels) {
    // For example, 300 pixels at 11811 dots a metre, passed as 1000 mm over 11811 pixels: 300 ×
    // 1000 × 100 / 11811 ≈ 2540.006, rounded to 2540, which is 25.4 mm.
    return std::int32_t(std::lround(pixels * deviceMillimetres * 100.0 / devicePixels));
}

} // namespace

QByteArray dibInfoHeader(const QImage& rgb, int dotsPerMetre) {
    QByteArray bytes;
    LittleEndianWriter(bytes)
        .u32(kDibInfoHeaderSize)
        .i32(rgb.width())
        .i32(rgb.height()) // positive: rows bottom first
        .u16(1)            // planes
        .u16(24)           // bits per pixel
        .u32(0)            // BI_RGB, uncompressed
        .u32(std::uint32_t(dibStride(rgb)) * std::uint32_t(rgb.height()))
        .i32(dotsPerMetre)
        .i32(dotsPerMetre)
        .u32(0)
        .u32(0);
    return bytes;
}

QByteArray dibPixels(const QImage& rgb) {
    const int stride = dibStride(rgb);
    // Zero-filled, so the padding after each row's pixels stays 0; only the first width × 3 bytes
    // of a row are written below.
    QByteArray bytes(qsizetype(stride) * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* source = rgb.constScanLine(y);
        // Source row y lands at row height − 1 − y, so the top row is written last, matching the
        // positive height in the info header.
        char* target = bytes.data() + qsizetype(stride) * (rgb.height() - 1 - y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Swaps the first and third sample of each pixel, turning RGB888 order into the
            // blue-green-red order the bitmap stores.
            target[3 * x] = char(source[3 * x + 2]);
            target[3 * x + 1] = char(source[3 * x + 1]);
            target[3 * x + 2] = char(source[3 * x]);
        }
    }
    return bytes;
}

EmfReferenceDevice referenceDeviceOf(const QScreen* screen) {
    // A screen reporting 0 mm would give the frame no scale, so that case falls through to the
    // nominal display.
    if (screen != nullptr && screen->physicalSize().width() > 0 && screen->physicalSize().height() > 0) {
        // Logical size times devicePixelRatio: a 1280 × 720 screen at ratio 1.5 gives 1920 × 1080
        // device pixels.
        const QSize pixels = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
        if (!pixels.isEmpty())
            return {pixels, screen->physicalSize()};
    }
    // The fallback is 1920 × 1080 pixels at 25.4 / 96 mm a pixel, which is 508 × 285.75 mm.
    return {kNominalScreen, QSizeF(kNominalScreen) * (25.4 / kNominalDpi)};
}

EmfReferenceDevice screenReferenceDevice() {
    // primaryScreen is asked only when the application object is a QGuiApplication; under a plain
    // QCoreApplication, or with none, the nominal display is used.
    return referenceDeviceOf(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                 ? QGuiApplication::primaryScreen()
                                 : nullptr);
}

QByteArray encodeEmf(const QImage& rgb, const EmfReferenceDevice& reference, int dotsPerMetre) {
    const QByteArray pixels = dibPixels(rgb);
    const auto pixelBytes = std::uint32_t(pixels.size());
    // For example, a 5 × 2 image: stride 16, 32 pixel bytes, record 80 + 40 + 32 = 152, file 108 +
    // 152 + 20 = 280 bytes.
    const std::uint32_t bitmapRecordSize = kStretchDiBitsSize + kDibInfoHeaderSize + pixelBytes;
    const std::uint32_t fileSize = kHeaderSize + bitmapRecordSize + kEofSize;
    const int width = rgb.width();
    const int height = rgb.height();
    // The frame is the picture's printed size: the resolution's when there is one, else the device's.
    const QSizeF frame =
        dotsPerMetre > 0
            ? QSizeF(hundredths(width, 1000.0, dotsPerMetre), hundredths(height, 1000.0, dotsPerMetre))
            : QSizeF(hundredths(width, reference.millimetres.width(), reference.pixels.width()),
                     hundredths(height, reference.millimetres.height(), reference.pixels.height()));

    QByteArray bytes;
    // The three records together come to exactly fileSize bytes, so a single allocation holds the
    // whole file.
    bytes.reserve(fileSize);
    LittleEndianWriter(bytes)
        .u32(kEmrHeader)
        .u32(kHeaderSize)
        .rect(0, 0, width - 1, height - 1) // bounds: the pixels drawn, inclusive
        .rect(0, 0, std::int32_t(frame.width()), std::int32_t(frame.height()))
        .u32(kEmfSignature)
        .u32(kEmfVersion)
        .u32(fileSize)
        .u32(3) // records
        .u16(1) // handles: only the reserved index 0
        .u16(0)
        .u32(0) // no description
        .u32(0)
        .u32(0) // no palette
        .i32(reference.pixels.width())
        .i32(reference.pixels.height())
        .i32(std::int32_t(std::lround(reference.millimetres.width())))
        .i32(std::int32_t(std::lround(reference.millimetres.height())))
        .u32(0) // no pixel format
        .u32(0)
        .u32(0) // not OpenGL
        .u32(std::uint32_t(std::lround(reference.millimetres.width() * 1000.0)))
        .u32(std::uint32_t(std::lround(reference.millimetres.height() * 1000.0)));

    // The bitmap record's offsets count from the start of this record: the info header sits at
    // byte 80 and the pixels at byte 120.
    LittleEndianWriter(bytes)
        .u32(kEmrStretchDiBits)
        .u32(bitmapRecordSize)
        .rect(0, 0, width - 1, height - 1)
        .i32(0) // destination origin
        .i32(0)
        .i32(0) // source origin and size
        .i32(0)
        .i32(width)
        .i32(height)
        .u32(kStretchDiBitsSize)
        .u32(kDibInfoHeaderSize)
        .u32(kStretchDiBitsSize + kDibInfoHeaderSize)
        .u32(pixelBytes)
        .u32(kDibRgbColors)
        .u32(kSrcCopy)
        .i32(width) // destination size: unscaled
        .i32(height);
    // The info header and the pixels follow the record's 80 fixed bytes, in the order its offsets
    // name.
    bytes.append(dibInfoHeader(rgb));
    bytes.append(pixels);

    // The last field repeats the end record's own size, 20.
    LittleEndianWriter(bytes)
        .u32(kEmrEof)
        .u32(kEofSize)
        .u32(0)  // no palette entries
        .u32(16) // offset the palette would have
        .u32(kEofSize);
    return bytes;
}

} // namespace vantrel
