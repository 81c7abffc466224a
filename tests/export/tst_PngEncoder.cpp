#include "RasterSamples.h"
#include "BarcodeGenerator.h"
#include "PngEncoder.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

QImage filled(int width, int height, const std::function<QRgb(int, int)>& pixel) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixel(x, y));
    return image;
}

// Read back by Qt's PNG reader (libpng and zlib), which checks every chunk's CRC and the stream's
// Adler-32, so a fault in our deflate or checksums fails the read.
QImage readBack(const QByteArray& png) {
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_RGB888);
}

struct Case {
    const char* label;
    QImage image;
};

} // namespace

TEST(EncodePngRgb, ReadsBackPixelForPixelForEveryKindOfImage) {
    std::uint32_t state = 7;
    const std::vector<Case> cases = {
        {"one pixel", filled(1, 1, [](int, int) { return qRgb(1, 2, 3); })},
        {"one column, repeated rows", filled(1, 40, [](int, int) { return qRgb(0, 0, 0); })},
        {"two pixels wide", filled(2, 5, [](int x, int y) { return qRgb(x * 100, y * 50, 7); })},
        {"one row", filled(300, 1, [](int x, int) { return qRgb(x % 2 * 255, 0, 0); })},
        {"gradient", filled(300, 200, [](int x, int y) { return qRgb(x % 256, y % 256, (x + y) % 256); })},
        {"noise", filled(97, 61,
                         [&state](int, int) {
                             state = state * 1664525u + 1013904223u;
                             return QRgb(state >> 8);
                         })},
        {"long runs past the longest match", filled(700, 3, [](int x, int) { return x < 650 ? 0u : 0xFFFFFFu; })},
        {"Code 128", generateBitmap(20, QStringLiteral("Korvath"), 0x000000, 0xFFFFFF, 1.0f)},
        {"EAN-13 with its digits", generateBitmap(13, QStringLiteral("123342121321"), 0x000000, 0xFFFFFF, 1.5f)},
        {"QR Code", generateBitmap(58, QStringLiteral("Korvath Vantrel"), 0x000000, 0xFFFFFF, 2.0f)},
        {"Maxicode", generateBitmap(57, QStringLiteral("Korvath Vantrel"), 0x000000, 0xFFFFFF, 1.0f)},
    };
    for (const Case& c : cases) {
        const QByteArray png = encodePngRgb(c.image);
        EXPECT_EQ(readBack(png), c.image) << c.label;
    }
}

TEST(EncodePngRgb, WritesTruecolourWithEightBitsPerSampleAndNoTransparency) {
    const QByteArray png = encodePngRgb(generateBitmap(20, QStringLiteral("Korvath"), 0x000000, 0xFFFFFF, 1.0f));
    ASSERT_GT(png.size(), 33);
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(png.at(24), 8); // bits per sample
    EXPECT_EQ(png.at(25), 2); // truecolour
    EXPECT_FALSE(png.contains("tRNS"));
    EXPECT_TRUE(png.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8)));
}

TEST(EncodePngRgb, PacksARepeatedBarcodeRowIntoAFewBytes) {
    const QImage code128 = generateBitmap(20, QStringLiteral("Korvath"), 0x000000, 0xFFFFFF, 1.0f);
    // The raw rows are about 93 KB; the bars are a run of identical rows.
    EXPECT_LT(encodePngRgb(code128).size(), 4096);
}
