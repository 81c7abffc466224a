/*
 * Tests the PNG encoders, encodePngRgb and encodePngIndexed, which take a QImage and return a
 * whole PNG file as bytes. One shared set of sample images runs through every encoder test:
 * synthetic edge cases and generated barcodes. Results are checked by decoding with Qt and libpng,
 * by pinning the compressed IDAT bytes to fixed sizes and hash prefixes, and by reading header
 * fields at fixed offsets. Small helpers walk the chunk list to find IDAT or PLTE, save a failing
 * file to the temp folder, and build a 1-bit libpng reference file for size comparisons.
 */
#include "barcode/BarcodeGenerator.h"
#include "export/PngEncoder.h"
#include "tests/export/RasterSamples.h"
#include "tests/support/PngPixels.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// Calls `pixel` once per coordinate, row by row from the top, and the stateful noise lambda relies
// on that order. The alpha byte of the returned QRgb is dropped by the RGB888 format.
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
    // A failed read is reported here but still returns a null image, so the caller's comparison
    // fails as well.
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    // Converting to RGB888 lets the result compare equal to the RGB888 samples whatever format the
    // reader chose, for example a palette file read back as indexed 8-bit.
    return image.convertToFormat(QImage::Format_RGB888);
}

// One sample: the label names it in failure messages and keys its expected hash.
struct Case {
    const char* label;
    QImage image;
};

// Images of every shape the encoder meets: barcodes, and the edges of its run search.
std::vector<Case> sampleImages() {
    // Seed for the noise sample, captured by reference so each call of its lambda advances it.
    // With a fixed seed and row-major calls, the noise is the same on every run.
    std::uint32_t state = 7;
    return {
        {"one pixel", filled(1, 1, [](int, int) { return qRgb(1, 2, 3); })},
        {"one column, repeated rows", filled(1, 40, [](int, int) { return qRgb(0, 0, 0); })},
        {"two pixels wide", filled(2, 5, [](int x, int y) { return qRgb(x * 100, y * 50, 7); })},
        {"one row", filled(300, 1, [](int x, int) { return qRgb(x % 2 * 255, 0, 0); })},
        {"gradient", filled(300, 200, [](int x, int y) { return qRgb(x % 256, y % 256, (x + y) % 256); })},
        {"noise", filled(97, 61,
                         [&state](int, int) {
                             // A 32-bit linear congruential step that wraps modulo 2^32; the top
                             // 24 bits become the pixel's RGB.
                             state = state * 1664525u + 1013904223u;
                             return QRgb(state >> 8);
                         })},
        {"long runs past the longest match",
         filled(700, 3, [](int x, int) { return x < 650 ? 0u : 0xFFFFFFu; })},
        {"pixel runs past the longest match",
         filled(301, 2, [](int x, int) { return x < 290 ? 0x102030u : 0u; })},
        {"runs of every length up to 40",
         filled(860, 2, [](int x, int y) { return (x * 7 + y) % 41 < x % 37 ? 0xFFFFFFu : 0x0000FFu; })},
        {"runs of two and three pixels in three colours",
         filled(203, 4,
                [](int x, int y) {
                    // Runs are 2 pixels long on even rows and 3 on odd rows, cycling through the
                    // three colours. On row 0, x = 0-1 gives index 0 and x = 2-3 gives index 1; on
                    // row 1, x = 0-2 gives 0 and x = 3-5 gives 1.
                    constexpr QRgb kThree[] = {0x000000u, 0xFFFFFFu, 0x0000FFu};
                    return kThree[std::size_t(x / (2 + y % 2) % 3)];
                })},
        {"rows alike but for the last byte",
         filled(29, 6, [](int x, int y) { return x == 28 ? qRgb(0, 0, y) : qRgb(9, 9, 9); })},
        {"Code 128", generateBitmap(Symbology{20}, QStringLiteral("Korvath"), 0x000000, 0xFFFFFF, 1.0f)},
        {"EAN-13 with its digits",
         generateBitmap(Symbology{13}, QStringLiteral("123342121321"), 0x000000, 0xFFFFFF, 1.5f)},
        {"QR Code",
         generateBitmap(Symbology{58}, QStringLiteral("Korvath Vantrel"), 0x000000, 0xFFFFFF, 2.0f)},
        {"Maxicode",
         generateBitmap(Symbology{57}, QStringLiteral("Korvath Vantrel"), 0x000000, 0xFFFFFF, 1.0f)},
        {"Data Matrix in colour",
         generateBitmap(Symbology{71}, QStringLiteral("DM-0001"), kRed, kLightYellow, 0.5f)},
        {"PDF417",
         generateBitmap(Symbology{55}, QStringLiteral("Korvath Vantrel 417"), 0x000000, 0xFFFFFF, 1.0f)},
    };
}

// The IDAT chunk's data: the compressed rows, which the encoder's speed-ups must leave byte for byte.
QByteArray imageData(const QByteArray& png) {
    // Chunks start after the 8-byte signature. Each has a 4-byte big-endian length, a 4-byte type,
    // its data and a 4-byte CRC, hence the step of 12 plus length. Only the first IDAT is
    // returned, and an empty array if there is none.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "IDAT")
            return png.mid(at + 8, length);
        at += 12 + length;
    }
    return {};
}

// The image's rows without padding, as libzint lays out its raster.
QByteArray packedRows(const QImage& rgb) {
    // Each row is copied at width × 3 bytes, leaving out the padding QImage adds to reach 4-byte
    // alignment. A 1-pixel-wide row is 3 bytes here but 4 in the QImage.
    QByteArray rows;
    for (int y = 0; y < rgb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    return rows;
}

// Saves `png` where a failed comparison can be looked at and returns a note naming the file.
std::string keptFile(const QString& name, const QByteArray& png) {
    // Opening WriteOnly truncates, so an earlier kept file of the same name is replaced.
    const QString path = QDir::temp().filePath(QStringLiteral("tst_PngEncoder-") + name);
    QFile file(path);
    // A short write counts as a failure just like an open error; either way the note still goes
    // into the failure message.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return " (could not keep the file)";
    return " (kept in " + path.toStdString() + ")";
}

struct Header {
    int bitDepth;
    int colourType;
    qsizetype paletteEntries; // 0 without a PLTE chunk
};

Header headerOf(const QByteArray& png) {
    // Offsets 24 and 25 are IHDR's bit depth and colour type: 8 signature bytes, 8 for length and
    // type, then 8 for width and height. paletteEntries stays 0 unless a PLTE chunk is found.
    Header header{png.at(24), png.at(25), 0};
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "PLTE")
            header.paletteEntries = length / 3;
        at += 12 + length;
    }
    return header;
}

// `colours` vertical stripes of distinct colours, `width` pixels wide.
QImage stripes(int colours, int width) {
    // The colour index x % colours is split into red (the low 8 bits) and green (99 per 256), so
    // up to 512 indices stay distinct. For 257 colours, index 256 becomes red 0, green 99. All 3
    // rows repeat the same stripes.
    return filled(width, 3,
                  [colours](int x, int) { return qRgb(x % colours % 256, x % colours / 256 * 99, 7); });
}

// A black and white image as libpng writes it with its default compression, from a palette of the two.
QByteArray blackAndWhitePngByLibpng(const QImage& rgb) {
    // Palette index 0 is white and 1 is black; any pixel that is not pure white becomes black.
    std::vector<unsigned char> indices;
    const unsigned char colormap[6] = {0xFF, 0xFF, 0xFF, 0, 0, 0};
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            indices.push_back(rgb.pixel(x, y) == qRgb(255, 255, 255) ? 0 : 1);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(rgb.width());
    image.height = png_uint_32(rgb.height());
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 2;
    png_alloc_size_t size = 0;
    // This macro asks libpng for the size the file needs and stores it in `size`; a row stride of
    // 0 lets libpng derive the stride from the width.
    png_image_write_get_memory_size(image, size, 0, indices.data(), 0, colormap);
    QByteArray png(qsizetype(size), 0);
    EXPECT_NE(png_image_write_to_memory(&image, png.data(), &size, 0, indices.data(), 0, colormap), 0)
        << image.message;
    // The array is cut to the byte count the write reports back in `size`.
    png.truncate(qsizetype(size));
    return png;
}

} // namespace

TEST(EncodePngRgb, ReadsBackPixelForPixelForEveryKindOfImage) {
    for (const Case& c : sampleImages()) {
        // Each sample must decode to exactly its source pixels, which also runs the CRC and
        // Adler-32 checks in readBack.
        const QByteArray png = encodePngRgb(c.image);
        EXPECT_EQ(readBack(png), c.image) << c.label;
    }
}

// The compressed rows of each sample as the first encoder wrote them, by size and the start of their SHA-256;
// the encoder reads rows without padding, as libzint's raster has them, exactly as it reads a QImage's.
TEST(EncodePngRgb, CompressesEachSampleToTheSameBytesAsEver) {
    // Keys must match the sample labels exactly: a renamed sample makes expected.at throw, and the
    // size assertion below catches a sample added without an entry.
    const std::map<std::string, std::pair<qsizetype, QByteArray>> expected = {
        {"one pixel", {12, "b2b0a5464cbfb44a5053bb2df937663e"}},
        {"one column, repeated rows", {168, "db5bd97101ef2d7f577a3946dfaf7620"}},
        {"two pixels wide", {37, "4a844e940217463c7cb0ca31b420ddde"}},
        {"one row", {555, "2289e8ca4d4e5258f635286f29de633d"}},
        {"gradient", {3126, "571f50a45be7ecd6d9ab3658664c11c6"}},
        {"noise", {18785, "11f9216e725fc8ddc875ed3be9084a3b"}},
        {"long runs past the longest match", {60, "8d0e01e2031a8cbb9cc0f877faa83e39"}},
        {"pixel runs past the longest match", {30, "0542d4f564ff6156720483c33fbcedc9"}},
        {"runs of every length up to 40", {866, "b758294a84200f36dd8b845a2b1bda89"}},
        {"runs of two and three pixels in three colours", {1441, "4e6f2dd35efed748a226190202b58a8c"}},
        {"rows alike but for the last byte", {40, "8eebe7bee685c4698eabcd599d44266b"}},
        {"Code 128", {1541, "1c2d1790501b68a8ca40eb57b93b650c"}},
        {"EAN-13 with its digits", {3037, "8f1f52a378cdac4688296ae093dadc58"}},
        {"QR Code", {884, "0047ad80c9610e6f779bf8f83055171a"}},
        {"Maxicode", {32735, "55d1a3cf7ad260e03d3456ee5c1e54f6"}},
        {"Data Matrix in colour", {263, "c5dd32868c03065ba8ad66fcad64d970"}},
        {"PDF417", {1531, "d9acc45df47aab613e24b116d987dabd"}},
    };
    const std::vector<Case> samples = sampleImages();
    ASSERT_EQ(samples.size(), expected.size());
    for (const Case& c : samples) {
        const QByteArray png = encodePngRgb(c.image);
        const QByteArray data = imageData(png);
        const auto& [size, sha256Start] = expected.at(c.label);
        EXPECT_EQ(data.size(), size) << c.label;
        // Only the first 32 hex digits, 16 of the hash's 32 bytes, are compared. On a mismatch the
        // file is kept under the sample's label.
        EXPECT_EQ(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(32), sha256Start)
            << c.label << keptFile(QStringLiteral("%1.png").arg(QString::fromLatin1(c.label)), png);

        const QByteArray packed = packedRows(c.image);
        // Wraps the packed buffer without copying, with width × 3 bytes per line. `packed` must
        // outlive `unpadded`, which holds within this iteration. The whole file must equal the one
        // encoded from the padded image.
        const QImage unpadded(reinterpret_cast<const uchar*>(packed.constData()), c.image.width(),
                              c.image.height(), qsizetype(c.image.width()) * 3, QImage::Format_RGB888);
        EXPECT_EQ(encodePngRgb(unpadded), png) << c.label;
    }
}

TEST(EncodePngRgb, WritesTruecolourWithEightBitsPerSampleAndNoTransparency) {
    const QByteArray png =
        encodePngRgb(generateBitmap(Symbology{20}, QStringLiteral("Korvath"), 0x000000, 0xFFFFFF, 1.0f));
    // 33 bytes is the 8-byte signature plus the 25-byte IHDR chunk (12 bytes of framing and 13 of
    // data), so offsets 24 and 25 are in range.
    ASSERT_GT(png.size(), 33);
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(png.at(24), 8); // bits per sample
    EXPECT_EQ(png.at(25), 2); // truecolour
    EXPECT_FALSE(png.contains("tRNS"));
    // Every file must end with the empty IEND chunk, whose CRC the standard fixes.
    EXPECT_TRUE(png.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8)));
}

TEST(EncodePngRgb, PacksARepeatedBarcodeRowIntoAFewBytes) {
    const QImage code128 = generateBitmap(Symbology{20}, QStringLiteral("Korvath"), 0x000000, 0xFFFFFF, 1.0f);
    // The raw rows are about 93 KB; the bars are a run of identical rows.
    EXPECT_LT(encodePngRgb(code128).size(), 4096);
}

TEST(EncodePngIndexed, DecodesToTheTruecolourFilesPixelsForEveryKindOfImage) {
    for (const Case& c : sampleImages()) {
        // The truecolour file decoded by libpng is the reference for the indexed file. Both are
        // then compared to the source, and the indexed file is also read back by Qt.
        const QImage truecolour = decodedByLibpng(encodePngRgb(c.image));
        // The second argument is the value KeepsTheResolution finds in the pHYs chunk.
        const QByteArray indexed = encodePngIndexed(c.image, 11811);
        EXPECT_EQ(decodedByLibpng(indexed), truecolour)
            << c.label << keptFile(QStringLiteral("indexed.png"), indexed);
        EXPECT_EQ(truecolour, c.image) << c.label;
        EXPECT_EQ(readBack(indexed), c.image) << c.label;
    }
}

TEST(EncodePngIndexed, TakesTheFewestBitsThatIndexTheColours) {
    struct BitsCase {
        int colours;
        int width;
        Header expected;
    };
    // Each expected header is {bit depth, colour type, palette entries}, where colour type 3 is
    // palette and 2 is truecolour. Depth is 1 up to 2 colours, 2 up to 4, 4 up to 16 and 8 up to
    // 256, so 3 colours take 2 bits and 17 take 8. A width like 9 at 1 bit leaves a row's last
    // byte part filled: 9 bits in 2 bytes.
    const std::vector<BitsCase> cases = {
        {1, 5, {1, 3, 1}},     {2, 9, {1, 3, 2}},    {3, 7, {2, 3, 3}},    {4, 13, {2, 3, 4}},
        {5, 5, {4, 3, 5}},     {16, 33, {4, 3, 16}}, {17, 17, {8, 3, 17}}, {256, 256, {8, 3, 256}},
        {257, 257, {8, 2, 0}}, // more colours than a palette holds: truecolour, as encodePngRgb writes it
    };
    for (const BitsCase& c : cases) {
        const QImage image = stripes(c.colours, c.width);
        const QByteArray png = encodePngIndexed(image);
        const Header header = headerOf(png);
        EXPECT_EQ(header.bitDepth, c.expected.bitDepth) << c.colours << " colours";
        EXPECT_EQ(header.colourType, c.expected.colourType) << c.colours << " colours";
        EXPECT_EQ(header.paletteEntries, c.expected.paletteEntries) << c.colours << " colours";
        EXPECT_EQ(decodedByLibpng(png), image) << c.colours << " colours";
    }
    // Beyond 256 colours, the indexed encoder's output must equal encodePngRgb's byte for byte,
    // not just decode alike.
    EXPECT_EQ(encodePngIndexed(stripes(257, 257)), encodePngRgb(stripes(257, 257)));
}

TEST(EncodePngIndexed, KeepsTheResolution) {
    const QImage code128 =
        generateBitmap(Symbology{20}, QStringLiteral("ITEM-000042"), 0x000000, 0xFFFFFF, 1.0f);
    // In the file, the chunk type is followed directly by its 9 data bytes: x and y pixels per
    // unit, each 0x00002E23 = 11811, then unit byte 1, which PNG defines as the metre.
    EXPECT_TRUE(
        encodePngIndexed(code128, 11811).contains(QByteArray("pHYs\0\0\x2e\x23\0\0\x2e\x23\x01", 13)));
}

// Black on white, as the barcodes people print: the indexed file is no larger than libpng's own 1-bit file of
// the same pixels (within a tenth), and a fraction of the truecolour one.
TEST(EncodePngIndexed, WritesATwoColouredBarcodeAsSmallAsLibpngDoes) {
    const std::vector<Case> barcodes = {
        {"Code 128", generateBitmap(Symbology{20}, QStringLiteral("ITEM-000042"), 0x000000, 0xFFFFFF, 1.0f)},
        {"EAN-13", generateBitmap(Symbology{13}, QStringLiteral("400638133393"), 0x000000, 0xFFFFFF, 1.0f)},
        {"QR Code", generateBitmap(Symbology{58},
                                   QStringLiteral("https://shop.example.com/p/ITEM-000042?utm_source=label"),
                                   0x000000, 0xFFFFFF, 1.0f)},
        {"Data Matrix",
         generateBitmap(Symbology{71},
                        QStringLiteral("https://shop.example.com/p/ITEM-000042?utm_source=label"), 0x000000,
                        0xFFFFFF, 1.0f)},
        {"PDF417", generateBitmap(Symbology{55},
                                  QStringLiteral("https://shop.example.com/p/ITEM-000042?utm_source=label"),
                                  0x000000, 0xFFFFFF, 1.0f)},
    };
    for (const Case& c : barcodes) {
        // Converted to RGB888 so both encoders and the libpng reference see the same pixel format.
        const QImage rgb = c.image.convertToFormat(QImage::Format_RGB888);
        const QByteArray indexed = encodePngIndexed(rgb);
        const QByteArray reference = blackAndWhitePngByLibpng(rgb);
        // The reference must itself decode to the image, or a pixel that is neither white nor
        // black would have turned black and the size bound would compare files of different
        // pixels.
        EXPECT_EQ(decodedByLibpng(reference), rgb) << c.label;
        // Integer arithmetic: a 1000-byte reference allows up to 1100 bytes. The next check asks
        // for less than a quarter of the truecolour file's size.
        EXPECT_LE(indexed.size(), reference.size() * 11 / 10)
            << c.label << ": libpng wrote " << reference.size();
        EXPECT_LT(indexed.size() * 4, encodePngRgb(rgb).size()) << c.label;
    }
}

} // namespace vantrel
