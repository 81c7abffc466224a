/*
 * Tests the EMF writer, which encodeEmf builds from a QImage and a reference device (a display's
 * size in pixels and in millimetres) as three records: a header, one stretch-DIB record carrying
 * the pixels, and an end-of-file record. The tests split the bytes with readRecords and check
 * fields at byte offsets, and readDib turns the bitmap record back into an image to compare with
 * the input. referenceDeviceOf and screenReferenceDevice supply the device; saveAsEmf writes the
 * file for the screen at the default dpi, and the last test also decodes the barcode drawn in it.
 */
#include "barcode/BarcodeGenerator.h"
#include "export/EmfWriter.h"
#include "export/RasterWriters.h"
#include "tests/export/EmfRecords.h"
#include "tests/export/RasterSamples.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>

#include <vector>

namespace vantrel {

namespace {

using EmfWriter = TempDirTest;

// Each pixel different, so any mix-up of rows, columns or channels shows.
QImage pattern(int width, int height) {
    // RGB888 holds three bytes per pixel, like the 24-bit bitmap the writer stores, so the
    // read-back image can be compared pixel for pixel.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(x % 256, (y * 2) % 256, (x * y) % 256));
    return image;
}

// 2000 pixels over 500 mm is 4 pixels per millimetre, so a pixel is 25 hundredths of a millimetre:
// 300 by 120 pixels give the 7500 by 3000 frame.
const EmfReferenceDevice kQuarterMillimetrePixels{QSize(2000, 1000), QSizeF(500.0, 250.0)};

TEST_F(EmfWriter, HeaderGivesTheBitmapsSizeAsBoundsAndFrame) {
    const QByteArray file = encodeEmf(pattern(300, 120), kQuarterMillimetrePixels);
    const std::vector<EmfRecord> records = readRecords(file);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].type, kEmrHeader);
    EXPECT_EQ(records[1].type, kEmrStretchDiBits);
    EXPECT_EQ(records[2].type, kEmrEof);

    const EmfRecord& header = records[0];
    ASSERT_GE(header.size, 108u);
    EXPECT_EQ(header.rect(8), (std::vector<qint32>{0, 0, 299, 119}));    // bounds in pixels, inclusive
    EXPECT_EQ(header.rect(24), (std::vector<qint32>{0, 0, 7500, 3000})); // frame: 0.25 mm per pixel
    EXPECT_EQ(header.u32(40), 0x464D4520u);                              // " EMF"
    EXPECT_EQ(header.u32(44), 0x00010000u);
    // The header carries the whole file's size and, next, the count of records.
    EXPECT_EQ(header.u32(48), quint32(file.size()));
    EXPECT_EQ(header.u32(52), 3u);
    EXPECT_EQ(header.u32(56) & 0xFFFF, 1u);                                  // handles: only the reserved one
    EXPECT_EQ(header.u32(60), 0u);                                           // no description
    EXPECT_EQ(header.rect(72), (std::vector<qint32>{2000, 1000, 500, 250})); // device pixels, millimetres
    EXPECT_EQ(header.u32(100), 500000u);                                     // micrometres
    EXPECT_EQ(header.u32(104), 250000u);

    const EmfRecord& eof = records[2];
    EXPECT_EQ(eof.size, 20u);
    EXPECT_EQ(eof.u32(8), 0u);   // no palette
    EXPECT_EQ(eof.u32(16), 20u); // its own size again, for reading backwards
}

TEST_F(EmfWriter, OneBitmapRecordDrawsThePixelsOnceAtTheOriginUnscaled) {
    // 301 pixels at 3 bytes are 903 bytes, which rows round up to a multiple of 4: 904.
    const QImage bitmap = pattern(301, 120); // an odd width needs row padding
    const std::vector<EmfRecord> records = readRecords(encodeEmf(bitmap, kQuarterMillimetrePixels));
    ASSERT_EQ(records.size(), 3u);
    const EmfRecord& draw = records[1];
    // The bounds are inclusive, so the right edge is 301 - 1.
    EXPECT_EQ(draw.rect(8), (std::vector<qint32>{0, 0, 300, 119}));
    EXPECT_EQ(draw.rect(24), (std::vector<qint32>{0, 0, 0, 0}));       // destination and source origin
    EXPECT_EQ(draw.rect(40), (std::vector<qint32>{301, 120, 80, 40})); // source size, BITMAPINFO at 80
    // The pixels start at 120, right after the 40-byte header that begins at 80, with no colour
    // table between.
    EXPECT_EQ(draw.u32(56), 120u);                                     // pixels after it
    EXPECT_EQ(draw.u32(60), 904u * 120u);                              // rows of 903 bytes padded to 904
    EXPECT_EQ(draw.u32(64), 0u);                                       // DIB_RGB_COLORS
    EXPECT_EQ(draw.u32(68), 0x00CC0020u);                              // SRCCOPY
    EXPECT_EQ(draw.i32(72), 301); // destination size equals the source size
    EXPECT_EQ(draw.i32(76), 120);

    EXPECT_EQ(draw.u32(80), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(draw.i32(84), 301);
    EXPECT_EQ(draw.i32(88), 120);         // positive: bottom row first
    EXPECT_EQ(draw.u32(92), 0x00180001u); // one plane, 24 bits
    EXPECT_EQ(draw.u32(96), 0u);          // uncompressed
    // Reading the pixels back exactly shows that row order, padding and channel order all survive.
    EXPECT_EQ(readDib(draw), bitmap);
}

TEST_F(EmfWriter, ReferenceDeviceIsTheScreenOrNinetySixDotsPerInch) {
    // Without a screen the device is 1920 by 1080 at 96 dpi: 1920 / 96 × 25.4 = 508 mm and 1080 /
    // 96 × 25.4 = 285.75 mm.
    const EmfReferenceDevice nominal = referenceDeviceOf(nullptr);
    EXPECT_EQ(nominal.pixels, QSize(1920, 1080));
    EXPECT_DOUBLE_EQ(nominal.millimetres.width(), 508.0);
    EXPECT_DOUBLE_EQ(nominal.millimetres.height(), 285.75);
    const std::vector<EmfRecord> records = readRecords(encodeEmf(pattern(300, 120), nominal));
    ASSERT_EQ(records.size(), 3u);
    // 300 × 25.4 / 96 = 79.375 mm, 7937.5 hundredths, rounded to 7938; 120 pixels give exactly
    // 31.75 mm.
    EXPECT_EQ(records[0].rect(24), (std::vector<qint32>{0, 0, 7938, 3175})); // 300 and 120 pixels at 96 dpi

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Needs a primary screen; without one the screen half of this test fails here.
    ASSERT_NE(screen, nullptr);
    const EmfReferenceDevice current = screenReferenceDevice();
    EXPECT_EQ(current.pixels, referenceDeviceOf(screen).pixels);
    EXPECT_EQ(current.millimetres, screen->physicalSize());
}

TEST_F(EmfWriter, SavedMetafileDrawsTheBarcodeForTheScreen) {
    const QImage bitmap = redOnLightYellowCode128();
    // Given "label", saveAsEmf adds the extension, so the file read back is label.emf.
    saveAsEmf(path(QStringLiteral("label")), bitmap);

    QFile file(path(QStringLiteral("label.emf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The saved bytes equal a direct encoding with the screen device and the default dpi's dots
    // per metre, so the file depends on nothing else.
    EXPECT_EQ(bytes, encodeEmf(bitmap, screenReferenceDevice(), dotsPerMetre(kDefaultDpi)));
    const std::vector<EmfRecord> records = readRecords(bytes);
    ASSERT_EQ(records.size(), 3u);
    const QImage drawn = readDib(records[1]);
    EXPECT_EQ(drawn, bitmap);
    const auto decoded = decodeBarcode(drawn);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, QStringLiteral("Korvath"));
}

} // namespace

} // namespace vantrel
