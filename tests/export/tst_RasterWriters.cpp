/*
 * Tests the raster writers saveAsBmp, saveAsJpg, saveAsPng, saveAsGif, saveAsTiff and saveAsEmf,
 * each of which takes a path and a bitmap and writes a file. A value-parameterised fixture runs
 * the same file-handling rules against every writer inside the temporary folder that TempDirTest
 * provides through dir(), path() and entries(). Those rules cover default and added extensions,
 * replacing files, AppError on paths that cannot be created, no partial file when a size limit
 * cuts a write short, and refusing an empty bitmap. A second parameterised suite reads four
 * formats back with Qt and decodes the barcode. Format-specific tests check BMP bytes against a
 * golden file, the PNG header, the JPEG tables and the GIF palette.
 */
#include "barcode/AppError.h"
#include "barcode/BarcodeGenerator.h"
#include "export/RasterWriters.h"
#include "export/TiffWriter.h"
#include "tests/export/RasterSamples.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <zint.h>

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

#include <cstdlib>
#include <memory>

namespace vantrel {

namespace {

using RasterWriter = TempDirTest;

// The GIF palette test relies on this sample's two colours being (255, 0, 0) and (255, 255, 128).
QImage korvath() {
    return redOnLightYellowCode128();
}

// Every pixel a colour of its own: far more than a GIF palette holds.
QImage manyColours(int width, int height) {
    // Width and height must both be at least 2, since each divides by one less than itself; x =
    // width - 1 gives red 255 and y = height - 1 gives green 255.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y,
                                QColor(x * 255 / (width - 1), y * 255 / (height - 1), (x * 7 + y * 3) % 256));
    return image;
}

// Pseudo-random pixels from a fixed seed: no format compresses them much.
QImage noiseImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int i = 0; i < width * 3; ++i) {
            state = state * 1664525u + 1013904223u;
            // Takes the top byte of each 32-bit linear congruential step, one step per channel
            // byte, so a pixel's three bytes come from successive steps.
            row[i] = uchar(state >> 24);
        }
    }
    return image;
}

class CurrentDirGuard {
public:
    // The current folder is process-wide, so the previous one is kept and restored on destruction,
    // even when the save inside the scope throws. Copying is deleted so that only one object
    // restores it.
    explicit CurrentDirGuard(const QString& dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~CurrentDirGuard() { QDir::setCurrent(m_previous); }
    CurrentDirGuard(const CurrentDirGuard&) = delete;
    CurrentDirGuard& operator=(const CurrentDirGuard&) = delete;

private:
    QString m_previous;
};

struct WriterCase {
    const char* name;
    void (*save)(const QString&, const BarcodeBitmap&);
    const char* defaultName;
    const char* extension;
    const char* foreignName; // carries another format's extension
    std::string_view magic;  // the file's first bytes
};

// Lets gtest print a case by its format name in messages instead of dumping its fields.
void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

using namespace std::string_view_literals;

// The sv literals keep embedded NULs in the magic: "II*\0"sv has size 4, where a plain C string
// would end after 3. PNG's foreign name is photo.jpg because .png is its own extension.
const WriterCase kWriters[] = {
    {"BMP", saveAsBmp, "default.bmp", ".bmp", "photo.png", "BM"sv},
    {"JPG", saveAsJpg, "default.jpg", ".jpg", "photo.png", "\xFF\xD8\xFF"sv},
    {"PNG", saveAsPng, "default.png", ".png", "photo.jpg", "\x89PNG\r\n\x1A\n"sv},
    {"GIF", saveAsGif, "default.gif", ".gif", "photo.png", "GIF8"sv},
    {"TIFF", saveAsTiff, "default.tiff", ".tif", "photo.png", "II*\0"sv},
    {"EMF", saveAsEmf, "default.emf", ".emf", "photo.png", "\x01\0\0\0"sv},
};

class Writer : public TempDirTest, public ::testing::WithParamInterface<WriterCase> {
protected:
    void expectWrittenBy(const QString& file) const {
        const QByteArray bytes = readAll(file);
        // Only the leading bytes are checked, which is enough to tell which writer produced the
        // file.
        EXPECT_TRUE(bytes.startsWith(QByteArray(GetParam().magic.data(), qsizetype(GetParam().magic.size()))))
            << file.toStdString() << " does not hold " << GetParam().name << " data";
    }
    QString extension() const { return QString::fromLatin1(GetParam().extension); }

    // gtest builds a new fixture for each test, so every test gets its own copy of the sample.
    const QImage m_bitmap = korvath();
};

TEST_P(Writer, EmptyNameWritesTheDefaultFileInTheCurrentFolder) {
    {
        // Scoped so the folder is restored before the checks. An empty path must produce exactly
        // the default name in the current folder and nothing else.
        const CurrentDirGuard inTempDir(dir());
        GetParam().save(QString(), m_bitmap);
    }
    EXPECT_EQ(entries(dir()), QStringList{QString::fromLatin1(GetParam().defaultName)});
    expectWrittenBy(path(QString::fromLatin1(GetParam().defaultName)));
}

TEST_P(Writer, AddsItsExtensionOnlyToANameWithoutOne) {
    // A folder with a dot in its name checks that only the file name's own suffix counts as an
    // extension: "my.dir/label" must still gain one.
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("my.dir")));
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("label"), QStringLiteral("label") + extension()},
        {QStringLiteral("my.dir/label"), QStringLiteral("my.dir/label") + extension()},
        {QString::fromLatin1(GetParam().foreignName), QString::fromLatin1(GetParam().foreignName)},
        {QStringLiteral("label.data"), QStringLiteral("label.data")},
    };
    for (const auto& [given, written] : cases) {
        GetParam().save(path(given), m_bitmap);
        EXPECT_TRUE(QFileInfo::exists(path(written))) << given.toStdString();
        expectWrittenBy(path(written));
    }
    // my.dir must hold only the one new file, so nothing stray was made beside it.
    EXPECT_EQ(entries(path(QStringLiteral("my.dir"))), QStringList{QStringLiteral("label") + extension()});
}

TEST_P(Writer, ReplacesAnExistingFileWithoutAsking) {
    const QString file = path(QStringLiteral("label") + extension());
    // A 100000-byte placeholder of 'x' starts with none of the formats' magic, so expectWrittenBy
    // passes only once the writer has replaced it.
    writeAll(file, QByteArray(100000, 'x'));
    GetParam().save(file, m_bitmap);
    expectWrittenBy(file);
    // A single entry shows that no temporary or backup file remains after the replacement.
    EXPECT_EQ(entries(dir()), QStringList{QStringLiteral("label") + extension()});
}

TEST_P(Writer, UncreatableFileRaisesAnErrorNamingItsPath) {
    writeAll(path(QStringLiteral("file.txt")), "a regular file");
    // One path's parent folder does not exist and the other runs through a regular file; both must
    // fail.
    for (const QString& target : {path(QStringLiteral("missing/label") + extension()),
                                  path(QStringLiteral("file.txt/sub/label") + extension())}) {
        try {
            GetParam().save(target, m_bitmap);
            ADD_FAILURE() << "no error for " << target.toStdString();
        } catch (const AppError& error) {
            // The message must name the path with native separators, as QDir::toNativeSeparators
            // gives it.
            EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(target)))
                << error.text().toStdString();
        }
    }
    // Neither attempt may leave a file or folder behind.
    EXPECT_EQ(entries(dir()), QStringList{QStringLiteral("file.txt")});
}

TEST_P(Writer, FailedWriteLeavesThePreviousFileWholeAndNoPartialFile) {
    const QString file = path(QStringLiteral("label") + extension());
    const QByteArray previous("the previous file");
    writeAll(file, previous);
    const QImage noise = noiseImage(300, 300); // encodes to far more than the limit in every format
    {
        // The limit lasts only for this scope, so readAll and entries below run without it. 300 ×
        // 300 noise is 270000 raw bytes against a limit of 16384.
        const FileSizeLimit smallerThanTheImage(16384);
        EXPECT_THROW(GetParam().save(file, noise), AppError);
    }
    // The old contents must survive byte for byte and only one entry may remain: no write into the
    // target and no half-written file beside it.
    EXPECT_EQ(readAll(file), previous);
    EXPECT_EQ(entries(dir()), QStringList{QStringLiteral("label") + extension()});
}

TEST_P(Writer, FailedWriteOfANewFileLeavesNoFile) {
    {
        const FileSizeLimit smallerThanTheImage(16384);
        // No extension is given, so the writer adds its own; whatever name it picks, the folder
        // must end empty.
        EXPECT_THROW(GetParam().save(path(QStringLiteral("label")), noiseImage(300, 300)), AppError);
    }
    EXPECT_EQ(entries(dir()), QStringList());
}

TEST_P(Writer, EmptyBitmapRaisesAnErrorAndWritesNothing) {
    // A null QImage must be refused before any file is created.
    EXPECT_THROW(GetParam().save(path(QStringLiteral("label")), QImage()), AppError);
    EXPECT_TRUE(entries(dir()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllRasterFormats, Writer, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<WriterCase>& info) {
                             // Each test name gets the format name as a suffix, for example
                             // AllRasterFormats/Writer.ReplacesAnExistingFileWithoutAsking/BMP.
                             return std::string(info.param.name);
                         });

// ---- Read back by real readers

struct ReadableCase {
    const char* name;
    void (*save)(const QString&, const BarcodeBitmap&);
    const char* extension;
    // False for JPG: the pixel-exact comparison is skipped there, but the size and
    // barcode-decoding checks still apply.
    bool lossless;
};

void PrintTo(const ReadableCase& c, std::ostream* os) {
    *os << c.name;
}

const ReadableCase kReadable[] = {
    {"BMP", saveAsBmp, ".bmp", true},
    {"JPG", saveAsJpg, ".jpg", false},
    {"PNG", saveAsPng, ".png", true},
    {"GIF", saveAsGif, ".gif", true},
};

class ReadBack : public TempDirTest, public ::testing::WithParamInterface<ReadableCase> {};

TEST_P(ReadBack, QtReadsTheBarcodeBack) {
    const QImage bitmap = korvath();
    const QString file = path(QStringLiteral("label") + QString::fromLatin1(GetParam().extension));
    GetParam().save(file, bitmap);

    QImageReader reader(file);
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(read.size(), bitmap.size());
    if (GetParam().lossless) {
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB888), bitmap);
    }
    // Decoding shows the barcode survives the format, which is the main check for lossy JPG.
    const auto decoded = decodeBarcode(read);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, QStringLiteral("Korvath"));
}

INSTANTIATE_TEST_SUITE_P(QtReadableFormats, ReadBack, ::testing::ValuesIn(kReadable),
                         [](const ::testing::TestParamInfo<ReadableCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- BMP

TEST_F(RasterWriter, BmpHoldsTheBitmapBottomRowFirstInBlueGreenRed) {
    QImage bitmap(3, 2, QImage::Format_RGB888);
    bitmap.setPixelColor(0, 0, QColor(0x01, 0x02, 0x03));
    bitmap.setPixelColor(1, 0, QColor(0x04, 0x05, 0x06));
    bitmap.setPixelColor(2, 0, QColor(0x07, 0x08, 0x09));
    bitmap.setPixelColor(0, 1, QColor(0x11, 0x12, 0x13));
    bitmap.setPixelColor(1, 1, QColor(0x14, 0x15, 0x16));
    bitmap.setPixelColor(2, 1, QColor(0x17, 0x18, 0x19));
    // Saved without an extension, so the writer adds .bmp; the file is read back below as
    // golden.bmp.
    saveAsBmp(path(QStringLiteral("golden")), bitmap);

    // 78 bytes is a 14-byte file header, a 40-byte info header and 24 pixel bytes. Each row of 3
    // pixels is 9 bytes, padded to 12, the next multiple of 4. Pixel (0,0), 01 02 03, appears in
    // the last row as 03 02 01, because the positive height stores rows bottom-up in
    // blue-green-red order.
    const unsigned char golden[] = {
        'B',
        'M',
        78,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        54,
        0,
        0,
        0, // file header: size 78, pixels
           // at 54
        40,
        0,
        0,
        0,
        3,
        0,
        0,
        0,
        2,
        0,
        0,
        0, // info header: 3 x 2, bottom row
           // first
        1,
        0,
        24,
        0,
        0,
        0,
        0,
        0,
        24,
        0,
        0,
        0, // one plane, 24 bits, BI_RGB, 24
           // pixel bytes
        0xC4,
        0x0E,
        0,
        0,
        0xC4,
        0x0E,
        0,
        0, // 3780 pixels per metre: 96 dpi
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0, // colour counts 0
        0x13,
        0x12,
        0x11,
        0x16,
        0x15,
        0x14,
        0x19,
        0x18,
        0x17,
        0,
        0,
        0, // bottom row, padded to 12
        0x03,
        0x02,
        0x01,
        0x06,
        0x05,
        0x04,
        0x09,
        0x08,
        0x07,
        0,
        0,
        0,
    };
    EXPECT_EQ(readAll(path(QStringLiteral("golden.bmp"))),
              QByteArray(reinterpret_cast<const char*>(golden), sizeof golden));
}

// ---- PNG

TEST_F(RasterWriter, PngIsTruecolourWithEightBitsPerSampleAndNoTransparency) {
    const QImage bitmap = korvath();
    saveAsPng(path(QStringLiteral("label")), bitmap);
    const QByteArray bytes = readAll(path(QStringLiteral("label.png")));
    ASSERT_GE(bytes.size(), 33);
    EXPECT_EQ(bytes.mid(12, 4), QByteArray("IHDR"));
    // IHDR data starts after the 8-byte signature, the 4-byte length and the 4-byte type: width,
    // height, then bit depth at +8, colour type at +9, compression at +10, filter at +11 and
    // interlace at +12.
    const auto* ihdr = reinterpret_cast<const uchar*>(bytes.constData()) + 16;
    EXPECT_EQ(qFromBigEndian<quint32>(ihdr), quint32(bitmap.width()));
    EXPECT_EQ(qFromBigEndian<quint32>(ihdr + 4), quint32(bitmap.height()));
    EXPECT_EQ(ihdr[8], 8);  // bits per sample
    EXPECT_EQ(ihdr[9], 2);  // truecolour, no alpha
    EXPECT_EQ(ihdr[12], 0); // not interlaced
    EXPECT_FALSE(bytes.contains("tRNS"));
}

// ---- JPG

struct JpegTables {
    int components = 0;
    int precision = 0;
    QList<int> quantisation; // every entry of every table
};

// Walks the JPEG markers up to the start of the scan.
JpegTables readJpegTables(const QByteArray& bytes) {
    JpegTables tables;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // Skips the 2-byte SOI marker. The walk stops at SOS (FF DA), at a byte that is not a marker,
    // or when fewer than 4 bytes remain.
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && data[at] == 0xFF && data[at + 1] != 0xDA) {
        const uchar marker = data[at + 1];
        // The big-endian segment length counts its own 2 bytes but not the marker, hence the
        // advance of 2 + length.
        const int length = qFromBigEndian<quint16>(data + at + 2);
        const uchar* segment = data + at + 4;
        if (marker == 0xC0 || marker == 0xC2) {
            tables.precision = segment[0];
            // In SOF0 and SOF2 data, precision is byte 0, followed by a 2-byte height and a 2-byte
            // width, so the component count is byte 5.
            tables.components = segment[5];
        } else if (marker == 0xDB) {
            // A DQT segment can hold several 65-byte tables, each one precision-and-id byte
            // followed by 64 one-byte entries. This reading assumes 8-bit entries; a segment of
            // length 132 holds two tables.
            for (int table = 0; table + 65 <= length - 2; table += 65)
                for (int i = 1; i <= 64; ++i)
                    tables.quantisation.append(segment[table + i]);
        }
        at += 2 + length;
    }
    return tables;
}

TEST_F(RasterWriter, JpgIsTwentyFourBitColourAtQualityHundred) {
    saveAsJpg(path(QStringLiteral("label")), korvath());
    const JpegTables tables = readJpegTables(readAll(path(QStringLiteral("label.jpg"))));
    EXPECT_EQ(tables.components, 3);
    EXPECT_EQ(tables.precision, 8);
    ASSERT_FALSE(tables.quantisation.isEmpty());
    // Quality 100 scales every quantisation step down to 1.
    EXPECT_EQ(QSet<int>(tables.quantisation.begin(), tables.quantisation.end()), QSet<int>{1});
}

// ---- GIF

struct GifCloser {
    // DGifCloseFile frees the GifFileType and everything DGifSlurp loaded into it; the error
    // out-parameter is not needed.
    void operator()(GifFileType* gif) const noexcept { DGifCloseFile(gif, nullptr); }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

GifPtr slurpGif(const QString& file) {
    int error = 0;
    // DGifOpenFileName returns null on failure. QFile::encodeName turns the path into the local
    // 8-bit file name.
    GifPtr gif(DGifOpenFileName(QFile::encodeName(file).constData(), &error));
    // A partial read is discarded, so callers get null for any failure and test it with
    // ASSERT_TRUE.
    if (gif && DGifSlurp(gif.get()) != GIF_OK)
        gif.reset();
    return gif;
}

const ColorMapObject* imageColorMap(const GifFileType* gif) {
    // A local colour map on the first image takes precedence over the global one, as GIF decoders
    // apply it.
    return gif->SavedImages[0].ImageDesc.ColorMap != nullptr ? gif->SavedImages[0].ImageDesc.ColorMap
                                                             : gif->SColorMap;
}

QRgb paletteColor(const ColorMapObject* map, int index) {
    // There is no bounds check here: `index` must be below map->ColorCount.
    const GifColorType& color = map->Colors[index];
    return qRgb(color.Red, color.Green, color.Blue);
}

TEST_F(RasterWriter, GifPaletteHoldsExactlyTheBarcodesTwoColoursAndEveryPixelKeepsItsColour) {
    const QImage bitmap = korvath();
    saveAsGif(path(QStringLiteral("label")), bitmap);
    const GifPtr gif = slurpGif(path(QStringLiteral("label.gif")));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 1);
    const SavedImage& image = gif->SavedImages[0];
    ASSERT_EQ(image.ImageDesc.Width, bitmap.width());
    ASSERT_EQ(image.ImageDesc.Height, bitmap.height());
    const ColorMapObject* map = imageColorMap(gif.get());
    ASSERT_NE(map, nullptr);

    QSet<QRgb> palette;
    for (int i = 0; i < map->ColorCount; ++i)
        palette.insert(paletteColor(map, i));
    // Compared as sets, so palette order and repeated entries don't matter, but any third distinct
    // colour fails.
    EXPECT_EQ(palette, (QSet<QRgb>{qRgb(255, 0, 0), qRgb(255, 255, 128)}));
    // RasterBits holds one index per pixel, row-major over width × height, and each index must map
    // back to the source pixel exactly. ASSERT ends the test at the first bad pixel instead of
    // reporting every one.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            ASSERT_EQ(paletteColor(map, image.RasterBits[y * bitmap.width() + x]), bitmap.pixel(x, y))
                << "pixel " << x << ", " << y;
}

TEST_F(RasterWriter, GifOfMoreThan256ColoursIsAValidDitheredImage) {
    const QImage bitmap = manyColours(128, 96);
    saveAsGif(path(QStringLiteral("many")), bitmap);
    const GifPtr gif = slurpGif(path(QStringLiteral("many.gif")));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 1);
    // The palette holds at most 256 entries, so the 12288 distinct pixels of a 128 × 96 image must
    // be quantised.
    EXPECT_LE(imageColorMap(gif.get())->ColorCount, 256);

    // Read back with Qt's GIF reader rather than giflib, then compared channel by channel.
    const QImage read = QImage(path(QStringLiteral("many.gif"))).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(read.size(), bitmap.size());
    // Error diffusion keeps the local average colour even where single pixels are off.
    constexpr int kBlock = 8;
    // 128 × 96 splits exactly into 8 × 8 blocks, so no block reads past the image. Each block's 64
    // samples per channel are summed and averaged with integer division, and the two averages may
    // differ by at most 12.
    for (int by = 0; by < bitmap.height(); by += kBlock)
        for (int bx = 0; bx < bitmap.width(); bx += kBlock)
            for (int channel = 0; channel < 3; ++channel) {
                int wanted = 0;
                int got = 0;
                for (int y = by; y < by + kBlock; ++y)
                    for (int x = bx; x < bx + kBlock; ++x) {
                        wanted += bitmap.constScanLine(y)[3 * x + channel];
                        got += read.constScanLine(y)[3 * x + channel];
                    }
                EXPECT_NEAR(got / (kBlock * kBlock), wanted / (kBlock * kBlock), 12)
                    << "block " << bx << ", " << by << " channel " << channel;
            }
}

} // namespace

} // namespace vantrel
