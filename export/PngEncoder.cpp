#include "export/PngEncoder.h"

#include "export/ExactPalette.h"
#include "export/RepeatedBytes.h"

#include <zlib.h>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// ---- Deflate with the fixed Huffman codes (RFC 1951, 3.2.6)

struct Code {
    std::uint32_t bits; // already reversed: Huffman codes go out most significant bit first
    std::uint8_t length;
};

constexpr std::uint32_t reverse(unsigned value, int length) {
    unsigned reversed = 0;
    for (int i = 0; i < length; ++i, value >>= 1)
        reversed = (reversed << 1) | (value & 1);
    return reversed;
}

constexpr std::array<Code, 288> fixedLiteralCodes() {
    std::array<Code, 288> codes{};
    for (unsigned symbol = 0; symbol < 288; ++symbol) {
        if (symbol < 144)
            codes[symbol] = {reverse(0x30 + symbol, 8), 8};
        else if (symbol < 256)
            codes[symbol] = {reverse(0x190 + symbol - 144, 9), 9};
        else if (symbol < 280)
            codes[symbol] = {reverse(symbol - 256, 7), 7};
        else
            codes[symbol] = {reverse(0xC0 + symbol - 280, 8), 8};
    }
    return codes;
}

constexpr std::array<Code, 288> kLiteralCodes = fixedLiteralCodes();
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kDistanceBits = 5; // the fixed codes give every distance code five bits

// By match length: the length symbol's code followed by its extra bits, as one code.
constexpr std::array<Code, kMaxMatch + 1> matchLengthCodes() {
    std::array<Code, kMaxMatch + 1> codes{};
    std::size_t index = 0;
    for (int length = kMinMatch; length <= kMaxMatch; ++length) {
        while (index + 1 < kLengthBase.size() && kLengthBase[index + 1] <= length)
            ++index;
        const Code symbol = kLiteralCodes[257 + index];
        codes[std::size_t(length)] = {symbol.bits | std::uint32_t(length - kLengthBase[index])
                                                        << symbol.length,
                                      std::uint8_t(symbol.length + kLengthExtra[index])};
    }
    return codes;
}

constexpr std::array<Code, kMaxMatch + 1> kMatchLengthCodes = matchLengthCodes();

// The longest code put at once: a length symbol, its extra bits and a distance code.
constexpr int kLongestCode = 8 + 5 + kDistanceBits;

// Puts bits into `out` from its current end, four bytes at a time; the caller makes room with reserve()
// before each stretch of codes, so that putting a code checks no capacity.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : m_out(out), m_size(out.size()) { reserve(64); }

    // Room for `bytes` more bytes of output.
    void reserve(qsizetype bytes) {
        const qsizetype needed = m_size + bytes + 8; // 8: the accumulator's bytes
        if (m_out.size() < needed)
            m_out.resize(std::max(needed, 2 * m_out.size()));
        m_data = m_out.data();
    }

    void put(std::uint32_t bits, int count) {
        m_buffer |= std::uint64_t(bits) << m_count;
        m_count += count;
        if (m_count >= 32) {
            const std::uint32_t word = qToLittleEndian(std::uint32_t(m_buffer));
            std::memcpy(m_data + m_size, &word, 4);
            m_size += 4;
            m_buffer >>= 32;
            m_count -= 32;
        }
    }

    // Writes the last partial byte and cuts `out` to what was written.
    void flush() {
        for (; m_count > 0; m_count -= 8, m_buffer >>= 8)
            m_data[m_size++] = char(m_buffer & 0xFF);
        m_count = 0;
        m_out.resize(m_size);
    }

private:
    QByteArray& m_out;
    char* m_data = nullptr;
    qsizetype m_size; // bytes written
    std::uint64_t m_buffer = 0;
    int m_count = 0;
};

class FixedDeflater {
public:
    explicit FixedDeflater(QByteArray& out) : m_bits(out) {
        m_bits.put(1, 1); // the only block, and the last
        m_bits.put(1, 2); // fixed Huffman codes
    }

    // Room for the codes of `bytes` input bytes: none takes more than nine bits a byte.
    void reserveFor(qsizetype bytes) { m_bits.reserve(bytes * 9 / 8 + kLongestCode); }

    void literal(unsigned char byte) { m_bits.put(kLiteralCodes[byte].bits, kLiteralCodes[byte].length); }

    // `count` zero bytes: one literal, then copies of it.
    void zeros(int count) {
        literal(0);
        if (count - 1 >= kMinMatch)
            match(count - 1, 1);
        else
            for (int i = 1; i < count; ++i)
                literal(0);
    }

    // `length` (at least 3) bytes copied from `distance` back; distance 1 to 4 needs no extra bits.
    void match(int length, int distance) {
        const std::uint32_t distanceCode = reverse(unsigned(distance - 1), kDistanceBits);
        while (length >= kMinMatch) {
            int part = length > kMaxMatch ? kMaxMatch : length;
            if (length - part > 0 && length - part < kMinMatch)
                part = length - kMinMatch; // leave a remainder that is still a match
            const Code code = kMatchLengthCodes[std::size_t(part)];
            m_bits.put(code.bits | distanceCode << code.length, code.length + kDistanceBits);
            length -= part;
        }
    }

    void finish() {
        m_bits.reserve(kLongestCode);
        m_bits.put(kLiteralCodes[256].bits, kLiteralCodes[256].length);
        m_bits.flush();
    }

private:
    BitWriter m_bits;
};

// Deflates one filtered row (filter byte first); matches never reach outside the row.
void deflateRow(FixedDeflater& deflater, const unsigned char* row, int size) {
    deflater.reserveFor(size);
    int at = 0;
    while (at < size) {
        // A run that fails at its first byte is settled without calling for it: at a run's start, both do.
        const int byteRun = at >= 1 && row[at] == row[at - 1] ? repeatedRunLength(row, at, size, 1) : 0;
        const int pixelRun = at >= 3 && row[at] == row[at - 3] ? repeatedRunLength(row, at, size, 3) : 0;
        if (byteRun >= kMinMatch && byteRun >= pixelRun) {
            deflater.match(byteRun, 1);
            at += byteRun;
        } else if (pixelRun >= kMinMatch) {
            deflater.match(pixelRun, 3);
            at += pixelRun;
        } else {
            deflater.literal(row[at++]);
        }
    }
}

// ---- Adler-32 of the uncompressed stream, with rows of zeros added without reading them

class Adler32 {
public:
    void add(const unsigned char* data, int size) { m_value = adler32(m_value, data, uInt(size)); }
    void addZeros(std::uint64_t count) {
        std::uint64_t a = m_value & 0xFFFF;
        std::uint64_t b = m_value >> 16;
        b = (b + (count % kModulus) * a) % kModulus;
        m_value = uLong((b << 16) | a);
    }
    std::uint32_t value() const { return std::uint32_t(m_value); }

private:
    static constexpr std::uint64_t kModulus = 65521;
    uLong m_value = adler32(0, nullptr, 0);
};

// ---- PNG chunks

void appendBigEndian(QByteArray& out, std::uint32_t value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char type[4], const QByteArray& data) {
    appendBigEndian(out, std::uint32_t(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
    appendBigEndian(out, std::uint32_t(crc32(crc32(0, nullptr, 0), typed, uInt(out.size() - start))));
}

enum class ColourType : char { Truecolour = 2, Indexed = 3 };

QByteArray headerChunkData(int width, int height, int bitDepth, ColourType colourType) {
    QByteArray data;
    appendBigEndian(data, std::uint32_t(width));
    appendBigEndian(data, std::uint32_t(height));
    // deflate, adaptive filters, no interlace
    const char rest[5] = {char(bitDepth), char(colourType), 0, 0, 0};
    data.append(rest, 5);
    return data;
}

constexpr unsigned char kFilterUp = 2;

// `rowAt(y)` gives row y's RGB samples, top first.
template <typename RowAt> QByteArray compressedRows(int width, int height, RowAt rowAt) {
    const int rowBytes = width * 3;
    QByteArray stream;
    stream.reserve(1024);
    stream.append(char(0x78)); // zlib header: deflate with a 32 KiB window
    stream.append(char(0x01)); // no preset dictionary, fastest; the pair is divisible by 31
    FixedDeflater deflater(stream);
    Adler32 checksum;
    std::vector<unsigned char> filtered(std::size_t(rowBytes) + 1);
    filtered[0] = kFilterUp;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rowAt(y);
        const unsigned char* above = y > 0 ? rowAt(y - 1) : nullptr;
        if (above != nullptr && (above == row || std::memcmp(row, above, std::size_t(rowBytes)) == 0)) {
            // Up-filtered, a repeated row is its filter byte and zeros.
            deflater.reserveFor(1 + qsizetype(rowBytes));
            deflater.literal(kFilterUp);
            deflater.zeros(rowBytes);
            checksum.add(&kFilterUp, 1);
            checksum.addZeros(std::uint64_t(rowBytes));
            continue;
        }
        for (int i = 0; i < rowBytes; ++i)
            filtered[std::size_t(i) + 1] =
                static_cast<unsigned char>(row[i] - (above != nullptr ? above[i] : 0));
        deflateRow(deflater, filtered.data(), rowBytes + 1);
        checksum.add(filtered.data(), rowBytes + 1);
    }
    deflater.finish();
    appendBigEndian(stream, checksum.value());
    return stream;
}

// The fewest bits a pixel (1, 2, 4 or 8) that index `colours` colours.
int indexBits(std::size_t colours) {
    int bits = 1;
    while (colours > std::size_t(1) << bits)
        bits *= 2;
    return bits;
}

// A deflate stream kept by each thread: making one allocates and clears a few hundred kilobytes, which would
// cost more than compressing a barcode's indexed rows.
class ReusedDeflateStream {
public:
    ReusedDeflateStream() {
        m_ready = deflateInit2(&m_stream, kLevel, Z_DEFLATED, 15, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~ReusedDeflateStream() {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    ReusedDeflateStream(const ReusedDeflateStream&) = delete;
    ReusedDeflateStream& operator=(const ReusedDeflateStream&) = delete;

    // The zlib stream of `data`; throws std::bad_alloc when zlib has no memory.
    QByteArray compress(const QByteArray& data) {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            throw std::bad_alloc();
        QByteArray out(qsizetype(deflateBound(&m_stream, uLong(data.size()))), Qt::Uninitialized);
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        m_stream.avail_in = uInt(data.size());
        m_stream.next_out = reinterpret_cast<Bytef*>(out.data());
        m_stream.avail_out = uInt(out.size());
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
            throw std::bad_alloc();
        out.truncate(out.size() - qsizetype(m_stream.avail_out));
        return out;
    }

private:
    // The fastest level finds the repeated rows as well as the best one, within a few bytes.
    static constexpr int kLevel = 1;
    // A hash table of 8,192 entries, which every file clears. A smaller one hashes the few byte values of
    // packed barcode rows into shared buckets whose chains cost more than the clearing saves: at 4 (2,048),
    // Data Matrix and QR Code rows took a third longer to compress, into files of the same size.
    static constexpr int kMemoryLevel = 6;
    z_stream m_stream{};
    bool m_ready = false;
};

// Packs the indices (0 or 1) of whole bytes of pixels, eight to a byte with the leftmost in the high bit, a
// byte's pixels at once: the multiplication moves index i of a little-endian word to bit 63 - i, and no two
// of its partial products meet. Returns the pixels packed.
int packTwoColourPixels(const std::uint8_t* indices, int width, unsigned char* out) {
    constexpr std::uint64_t kGather = 0x8040201008040201ULL;
    const int bytes = width / 8;
    for (int i = 0; i < bytes; ++i) {
        std::uint64_t word;
        std::memcpy(&word, indices + 8 * i, sizeof word);
        word = qFromLittleEndian(word);
        out[i] = static_cast<unsigned char>((word * kGather) >> 56);
    }
    return bytes * 8;
}

// Indices packed `bits` to a pixel, the leftmost pixel in the high bits, each row starting a byte,
// unfiltered, and deflated by zlib: a packed row is a few bytes, so zlib's repeated-row matches and Huffman
// codes fitted to the image make the file small at little cost. `indicesAt(y)` gives row y's indices.
template <typename IndicesAt> QByteArray indexedRows(int width, int height, int bits, IndicesAt indicesAt) {
    const qsizetype rowBytes = (qsizetype(width) * bits + 7) / 8;
    QByteArray rows(qsizetype(rowBytes + 1) * height, 0); // each row: filter type None, then its pixels
    auto* row = reinterpret_cast<unsigned char*>(rows.data());
    const std::uint8_t* above = nullptr;
    for (int y = 0; y < height; ++y, row += rowBytes + 1) {
        const std::uint8_t* index = indicesAt(y);
        const bool repeated =
            above != nullptr && (above == index || std::memcmp(index, above, std::size_t(width)) == 0);
        above = index;
        // A row like the one above is packed already.
        if (repeated) {
            std::memcpy(row + 1, row - rowBytes, std::size_t(rowBytes));
            continue;
        }
        const int packed = bits == 1 ? packTwoColourPixels(index, width, row + 1) : 0;
        for (int x = packed; x < width; ++x) {
            const int bit = x * bits;
            row[1 + bit / 8] |= static_cast<unsigned char>(index[x] << (8 - bits - bit % 8));
        }
    }
    thread_local ReusedDeflateStream stream;
    return stream.compress(rows);
}

QByteArray paletteChunkData(const std::vector<QRgb>& colours) {
    QByteArray data;
    for (const QRgb colour : colours) {
        const char entry[3] = {char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour))};
        data.append(entry, 3);
    }
    return data;
}

QByteArray pngSignature() {
    static const char kSignature[8] = {char(0x89), 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return QByteArray(kSignature, 8);
}

// The chunks after IHDR and PLTE: the resolution, the image, the end.
void appendResolutionDataAndEnd(QByteArray& png, int dotsPerMetre, const QByteArray& imageData) {
    if (dotsPerMetre > 0) {
        QByteArray resolution;
        appendBigEndian(resolution, std::uint32_t(dotsPerMetre));
        appendBigEndian(resolution, std::uint32_t(dotsPerMetre));
        resolution.append(char(1)); // the unit is the metre
        appendChunk(png, "pHYs", resolution);
    }
    appendChunk(png, "IDAT", imageData);
    appendChunk(png, "IEND", QByteArray());
}

// The signature and the chunks before the image's own: IHDR, and PLTE for a palette.
QByteArray pngHead(int width, int height, int bits, ColourType colourType, const std::vector<QRgb>& colours) {
    QByteArray png = pngSignature();
    appendChunk(png, "IHDR", headerChunkData(width, height, bits, colourType));
    if (colourType == ColourType::Indexed)
        appendChunk(png, "PLTE", paletteChunkData(colours));
    return png;
}

} // namespace

QByteArray encodePngRgb(const QImage& rgb, int dotsPerMetre) {
    QByteArray png = pngHead(rgb.width(), rgb.height(), 8, ColourType::Truecolour, {});
    appendResolutionDataAndEnd(png, dotsPerMetre, compressedRows(rgb.width(), rgb.height(), [&rgb](int y) {
                                   return rgb.constScanLine(y);
                               }));
    return png;
}

QByteArray encodePngIndexed(const QImage& rgb, int dotsPerMetre) {
    const std::optional<RepeatedRowImage> rows = exactRepeatedRows(rgb);
    if (!rows || rows->colours.empty())
        return encodePngRgb(rgb, dotsPerMetre);
    return encodePngIndexed(*rows, dotsPerMetre);
}

QByteArray encodePngRgb(const RepeatedRowImage& image, int dotsPerMetre) {
    // Each distinct row in RGB once; the image's rows point at them.
    const std::size_t rowBytes = std::size_t(image.width) * 3;
    std::array<std::array<unsigned char, 3>, 256> samples{};
    for (std::size_t i = 0; i < image.colours.size() && i < samples.size(); ++i)
        samples[i] = {static_cast<unsigned char>(qRed(image.colours[i])),
                      static_cast<unsigned char>(qGreen(image.colours[i])),
                      static_cast<unsigned char>(qBlue(image.colours[i]))};
    std::vector<unsigned char> rgbRows(image.rows.size() * 3);
    unsigned char* sample = rgbRows.data();
    for (const std::uint8_t index : image.rows) {
        std::memcpy(sample, samples[index].data(), 3);
        sample += 3;
    }
    const int height = int(image.rowOrder.size());
    QByteArray png = pngHead(image.width, height, 8, ColourType::Truecolour, {});
    appendResolutionDataAndEnd(png, dotsPerMetre, compressedRows(image.width, height, [&](int y) {
                                   return rgbRows.data() + image.rowOrder[std::size_t(y)] * rowBytes;
                               }));
    return png;
}

QByteArray encodePngIndexed(const RepeatedRowImage& image, int dotsPerMetre) {
    if (image.colours.empty() || image.colours.size() > 256)
        return encodePngRgb(image, dotsPerMetre);
    const int bits = indexBits(image.colours.size());
    const int height = int(image.rowOrder.size());
    QByteArray png = pngHead(image.width, height, bits, ColourType::Indexed, image.colours);
    appendResolutionDataAndEnd(png, dotsPerMetre, indexedRows(image.width, height, bits, [&](int y) {
                                   return image.row(image.rowOrder[std::size_t(y)]);
                               }));
    return png;
}

QByteArray encodePngRgb(const RepeatedRowRaster& raster, int dotsPerMetre) {
    const int width = raster.rows.width();
    const int height = int(raster.rowOrder.size());
    QByteArray png = pngHead(width, height, 8, ColourType::Truecolour, {});
    appendResolutionDataAndEnd(png, dotsPerMetre, compressedRows(width, height, [&](int y) {
                                   return raster.row(raster.rowOrder[std::size_t(y)]);
                               }));
    return png;
}

QByteArray encodePngIndexed(const RepeatedRowRaster& raster, int dotsPerMetre) {
    std::optional<RepeatedRowImage> distinct = exactRepeatedRows(raster.rows);
    if (!distinct || distinct->colours.empty())
        return encodePngRgb(raster, dotsPerMetre);
    // The raster's rows are distinct already; the image's rows follow the raster's order.
    std::vector<std::uint32_t> rowOrder;
    rowOrder.reserve(raster.rowOrder.size());
    for (const std::uint32_t row : raster.rowOrder)
        rowOrder.push_back(distinct->rowOrder[row]);
    distinct->rowOrder = std::move(rowOrder);
    return encodePngIndexed(*distinct, dotsPerMetre);
}

} // namespace vantrel
