/*
 * Tests TextStreamDecoder, which reads a device chunk by chunk and returns the decoded text piece
 * by piece. decodeText, the whole-file decoder, serves as the reference. Each input is read from a
 * seekable QBuffer and from a SequentialDevice that cannot be rewound, at several chunk sizes, so
 * chunk boundaries fall inside multi-byte sequences. Text that is neither UTF-8 nor marked with a
 * byte-order mark is decoded as Windows-1252 from a file, but throws AppError from a stream.
 */
#include "barcode/AppError.h"
#include "datalist/DataListText.h"
#include "datalist/TextStreamDecoder.h"
#include "tests/datalist/SequentialDevice.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {

namespace {

// Builds a QByteArray from byte values, so bytes above 127 can be listed as plain numbers.
QByteArray bytes(std::initializer_list<unsigned char> values) {
    QByteArray bytes;
    for (unsigned char value : values)
        bytes.append(char(value));
    return bytes;
}

// Reads until read returns an empty piece, which marks the end; an empty device ends at once with
// empty text.
QString readAll(QIODevice& device, qint64 chunkBytes) {
    TextStreamDecoder decoder(device, chunkBytes);
    QString text;
    for (QString piece = decoder.read(); !piece.isEmpty(); piece = decoder.read()) {
        // A chunk, and the end of a sequence that the chunk before cut off.
        EXPECT_LE(piece.size(), chunkBytes + 3) << "a piece is at most a chunk";
        text += piece;
    }
    return text;
}

struct StreamCase {
    const char* label;
    QByteArray bytes;
    bool utf8OrMarked; // else only a file that can be read twice tells Windows-1252
};

} // namespace

// Piece by piece, and whatever the chunk size, the text is the one the whole-file import decodes.
TEST(TextStreamDecoder, DecodesAsTheWholeFileImportDoes) {
    // The 70 ASCII letters push the multi-byte sequences away from the start, so the small chunk
    // sizes cut them at varying offsets.
    const QByteArray utf8Tail =
        QByteArray(70, 'a') + bytes({0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80});
    // Cases marked false cannot be settled from a stream that cannot be rewound. The byte that
    // rules out UTF-8 can come after 200 bytes, or be a sequence cut at the very end, after text
    // has already been returned. A NUL ends the text, and a byte-order mark inside the text is
    // kept as a character.
    const std::vector<StreamCase> cases = {
        {"UTF-8 mark", bytes({0xEF, 0xBB, 0xBF, 'c', 'a', 'f', 0xC3, 0xA9}), true},
        {"UTF-16 LE mark", bytes({0xFF, 0xFE, 'A', 0, 0x16, 0x04, 0x3D, 0xD8, 0x00, 0xDE}), true},
        {"UTF-16 BE mark", bytes({0xFE, 0xFF, 0, 'A', 0x04, 0x16, 0xD8, 0x3D, 0xDE, 0x00}), true},
        {"UTF-8 without mark, sequences of 2 to 4 bytes", utf8Tail, true},
        {"Windows-1252", bytes({'c', 'a', 'f', 0xE9, ' ', 0x80, 0x93}), false},
        {"Windows-1252 only far into the file", QByteArray(200, 'x') + bytes({0xC3, 0xA9, '\n', 0xE9}),
         false},
        {"a cut sequence at the very end is no UTF-8", bytes({'a', 0xE2, 0x82}), false},
        {"ends at NUL", bytes({'A', '\r', '\n', 'B', 0, 'C'}), true},
        {"ends at NUL in UTF-16", bytes({0xFF, 0xFE, 'A', 0, 0, 0, 'B', 0}), true},
        {"U+FEFF inside the text stays", bytes({'a', 0xEF, 0xBB, 0xBF, 'b'}), true},
        {"short", QByteArray("A"), true},
        {"empty", QByteArray(), true},
    };
    for (const StreamCase& c : cases) {
        const QString expected = decodeText(c.bytes);
        // Chunk sizes 1, 2, 3 and 5 cut sequences at every offset, and kChunkBytes checks the
        // decoder's own chunk size as well.
        for (const qint64 chunkBytes :
             {qint64(1), qint64(2), qint64(3), qint64(5), TextStreamDecoder::kChunkBytes}) {
            QBuffer file;
            file.setData(c.bytes);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(readAll(file, chunkBytes), expected) << c.label << ", chunks of " << chunkBytes;

            // A fresh device is made for each read, since reading consumes it.
            SequentialDevice stream(c.bytes);
            if (c.utf8OrMarked)
                EXPECT_EQ(readAll(stream, chunkBytes), expected)
                    << c.label << ", stream, chunks of " << chunkBytes;
            else
                EXPECT_THROW(readAll(stream, chunkBytes), AppError)
                    << c.label << ", stream, chunks of " << chunkBytes;
        }
    }
}

TEST(TextStreamDecoder, NamesTheEncodingItChose) {
    // encoding() is asked right after construction, so the choice is made before any read. A
    // byte-order mark decides it; otherwise the text is UTF-8 unless a byte breaks UTF-8.
    const std::vector<std::pair<QByteArray, TextStreamDecoder::Encoding>> cases = {
        {bytes({0xEF, 0xBB, 0xBF, 'a'}), TextStreamDecoder::Encoding::Utf8},
        {bytes({0xFF, 0xFE, 'a', 0}), TextStreamDecoder::Encoding::Utf16LE},
        {bytes({0xFE, 0xFF, 0, 'a'}), TextStreamDecoder::Encoding::Utf16BE},
        {bytes({'a', 0xC3, 0xA9}), TextStreamDecoder::Encoding::Utf8},
        {bytes({'a', 0xE9}), TextStreamDecoder::Encoding::Windows1252},
    };
    for (const auto& [bytes, encoding] : cases) {
        QBuffer file;
        file.setData(bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(TextStreamDecoder(file).encoding(), encoding) << bytes.toHex().toStdString();
    }
}

// The text before the first byte that is not UTF-8 comes first, so that a reader can say where it is.
TEST(TextStreamDecoder, StreamThatIsNotUtf8GetsAMessageAfterItsValidText) {
    // The first line is valid and the second holds a byte that is not UTF-8. The first read must
    // return the text up to and including the line break, and only the next read throws.
    SequentialDevice stream(bytes({'a', 0xC3, 0xA9, '\n', 0xE9, '\n'}));
    TextStreamDecoder decoder(stream);
    EXPECT_EQ(decoder.read(), QStringLiteral("a\u00E9\n"));
    try {
        decoder.read();
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("The text is not UTF-8. Save it as UTF-8, or read it from a file, "
                                 "where Windows-1252 is recognised."));
    }
}

TEST(TextStreamDecoder, UnreadableDeviceGetsAMessage) {
    // A QBuffer that was never opened cannot be read, and the constructor throws before any read.
    QBuffer closed;
    EXPECT_THROW(TextStreamDecoder decoder(closed), AppError);
}

} // namespace vantrel
