/*
 * Checks that saveAsTiff writes a one-page, PackBits-compressed, 8-bit RGB TIFF whose tags match
 * the bitmap and whose scanlines, read back through libtiff, equal the bitmap and still decode as
 * the Code 128 text. It also checks that a path that cannot be created raises AppError with the
 * file named after the extension rule, and that nothing is left in the folder. The helpers own the
 * open TIFF through TiffPtr, read single tags through tag, and rebuild the image row by row
 * through readPixels.
 */
#include "barcode/AppError.h"
#include "barcode/BarcodeGenerator.h"
#include "export/TiffWriter.h"
#include "tests/export/RasterSamples.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <tiffio.h>
#include <zint.h>

#include <QFile>

#include <cstring>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

using TiffWriter = TempDirTest;

// Lets unique_ptr close the file on every exit, including an ASSERT that returns from the test
// early.
struct TiffCloser {
    void operator()(TIFF* tiff) const noexcept { TIFFClose(tiff); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

// TIFFGetField returns 1 only when the tag is present. The value starts zeroed, so a missing tag
// still returns a number, and the failure message names the tag.
template <typename T> T tag(TIFF* tiff, ttag_t tag) {
    T value{};
    EXPECT_EQ(TIFFGetField(tiff, tag, &value), 1) << "tag " << tag;
    return value;
}

// The scanlines as libtiff decodes them.
QImage readPixels(TIFF* tiff, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    // The buffer is sized by libtiff's scanline size. Only width * 3 bytes are copied per row
    // because RGB888 holds three bytes a pixel and QImage rows may be padded, so a single copy of
    // the whole image would misalign.
    std::vector<unsigned char> row(std::size_t(TIFFScanlineSize(tiff)));
    for (int y = 0; y < height; ++y) {
        // A failed read returns a null image, so the comparison with the bitmap fails instead of
        // comparing a half-filled image.
        if (TIFFReadScanline(tiff, row.data(), std::uint32_t(y), 0) != 1)
            return QImage();
        std::memcpy(image.scanLine(y), row.data(), std::size_t(width) * 3);
    }
    return image;
}

TEST_F(TiffWriter, TiffHoldsEveryTagAndTheBitmapsPixels) {
    const QImage bitmap = redOnLightYellowCode128();
    // Given without an extension, the file is then opened as label.tif, so the writer must have
    // appended ".tif".
    saveAsTiff(path(QStringLiteral("label")), bitmap);

    const TiffPtr tiff(TIFFOpen(QFile::encodeName(path(QStringLiteral("label.tif"))).constData(), "r"));
    ASSERT_TRUE(tiff);
    TIFF* t = tiff.get();
    EXPECT_EQ(tag<std::uint32_t>(t, TIFFTAG_IMAGEWIDTH), std::uint32_t(bitmap.width()));
    EXPECT_EQ(tag<std::uint32_t>(t, TIFFTAG_IMAGELENGTH), std::uint32_t(bitmap.height()));
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_BITSPERSAMPLE), 8);
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_SAMPLESPERPIXEL), 3);
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_COMPRESSION), COMPRESSION_PACKBITS);
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_ORIENTATION), ORIENTATION_TOPLEFT);
    // The largest 32-bit value, which puts the whole image in one strip, as the strip count below
    // confirms.
    EXPECT_EQ(tag<std::uint32_t>(t, TIFFTAG_ROWSPERSTRIP), 4294967295u);
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_PHOTOMETRIC), PHOTOMETRIC_RGB);
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_FILLORDER), FILLORDER_MSB2LSB);
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_PLANARCONFIG), PLANARCONFIG_CONTIG);
    EXPECT_EQ(tag<std::uint16_t>(t, TIFFTAG_RESOLUTIONUNIT), RESUNIT_INCH);
    EXPECT_EQ(tag<float>(t, TIFFTAG_XRESOLUTION), float(kDefaultDpi));
    EXPECT_EQ(tag<float>(t, TIFFTAG_YRESOLUTION), float(kDefaultDpi));
    EXPECT_EQ(tag<std::uint32_t>(t, TIFFTAG_SUBFILETYPE), std::uint32_t(FILETYPE_PAGE));
    std::uint16_t page = 0;
    std::uint16_t pages = 0;
    // PAGENUMBER fills two values, so it cannot go through tag, which passes a single pointer.
    ASSERT_EQ(TIFFGetField(t, TIFFTAG_PAGENUMBER, &page, &pages), 1);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_STREQ(tag<const char*>(t, TIFFTAG_PAGENAME), "Page 1");
    EXPECT_EQ(TIFFNumberOfStrips(t), 1u);
    EXPECT_EQ(TIFFNumberOfDirectories(t), 1);

    const QImage pixels = readPixels(t, bitmap.width(), bitmap.height());
    EXPECT_EQ(pixels, bitmap); // the bars read as red (255, 0, 0), as in the other formats
    const auto decoded = decodeBarcode(pixels);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, QStringLiteral("Korvath"));
}

TEST_F(TiffWriter, TiffThatCannotBeCreatedNamesTheFileAfterTheNameRules) {
    QFile regular(path(QStringLiteral("file.txt")));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    // A missing folder and a regular file used as a folder both fail to open. Each case pairs the
    // given path with the name the error must show: ".tif" is appended to a bare name, and an
    // existing ".tiff" is kept.
    const std::vector<std::pair<QString, QString>> cases = {
        {path(QStringLiteral("missing/label")), path(QStringLiteral("missing/label.tif"))},
        {path(QStringLiteral("missing/label.tiff")), path(QStringLiteral("missing/label.tiff"))},
        {path(QStringLiteral("file.txt/label")), path(QStringLiteral("file.txt/label.tif"))},
    };
    const QImage bitmap = redOnLightYellowCode128();
    for (const auto& [given, named] : cases) {
        try {
            saveAsTiff(given, bitmap);
            // Reached only when saveAsTiff returned without throwing.
            ADD_FAILURE() << "no error for " << given.toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.text(),
                      QStringLiteral("Could not open ") + named + QStringLiteral(" for writing."));
        }
    }
    // After every failed save, only the regular file remains, so no half-written TIFF is left
    // behind.
    EXPECT_EQ(QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("file.txt")});
}

} // namespace

} // namespace vantrel
