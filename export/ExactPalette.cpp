#include "export/ExactPalette.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

// Indexes pixels into colours collected in the order they first appear.
class PaletteIndexer {
public:
    PaletteIndexer(std::vector<QRgb>& colours, int maxColours)
        : m_colours(colours), m_maxColours(maxColours) {}

    // Writes the indices of `width` RGB888 pixels to `target`; false once there are more than maxColours.
    // A barcode's runs are a few pixels long and alternate between two colours: pixels go two at a time
    // while they are the current colour or the one before it, and only a third colour looks in the palette.
    bool indexRow(const uchar* row, int width, std::uint8_t* target) {
        Recent recent[2] = {m_current, m_other}; // locals: stores through `target` may alias the members
        int current = 0;
        const std::uint64_t mask = twoPixelsMask();
        for (int x = 0; x < width;) {
            // Eight bytes from pixel x stay in the row while a third pixel follows.
            if (x + 3 <= width) {
                std::uint64_t word;
                std::memcpy(&word, row + 3 * x, sizeof word);
                word &= mask;
                if (word != recent[current].pair && word == recent[current ^ 1].pair)
                    current ^= 1;
                if (word == recent[current].pair) {
                    target[x] = recent[current].index;
                    target[x + 1] = recent[current].index;
                    x += 2;
                    continue;
                }
            }
            const uchar* pixel = row + 3 * x;
            const QRgb colour = qRgb(pixel[0], pixel[1], pixel[2]);
            if (colour != recent[current].colour) {
                current ^= 1;
                if (colour != recent[current].colour) {
                    const int index = indexOf(colour);
                    if (index < 0)
                        return false;
                    recent[current] = {colour, std::uint8_t(index), twoPixelsOf(colour)};
                }
            }
            target[x++] = recent[current].index;
        }
        m_current = recent[current];
        m_other = recent[current ^ 1];
        return true;
    }

private:
    // A colour recently met, with its index and two pixels of it as twoPixelsOf gives them.
    struct Recent {
        QRgb colour = 0; // qRgb() never gives this transparent black
        std::uint8_t index = 0;
        std::uint64_t pair = ~0ULL; // no masked word is this
    };

    // The colour's index, added to the palette when new; -1 when the palette is full.
    int indexOf(QRgb colour) {
        const auto found = std::find(m_colours.begin(), m_colours.end(), colour);
        if (found != m_colours.end())
            return int(found - m_colours.begin());
        if (m_colours.size() == std::size_t(m_maxColours))
            return -1;
        m_colours.push_back(colour);
        return int(m_colours.size()) - 1;
    }

    // Two pixels of `colour` as the first six of eight bytes read from a row.
    static std::uint64_t twoPixelsOf(QRgb colour) {
        const auto red = static_cast<unsigned char>(qRed(colour));
        const auto green = static_cast<unsigned char>(qGreen(colour));
        const auto blue = static_cast<unsigned char>(qBlue(colour));
        const unsigned char bytes[8] = {red, green, blue, red, green, blue, 0, 0};
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    static std::uint64_t twoPixelsMask() { return twoPixelsOf(qRgb(0xFF, 0xFF, 0xFF)); }

    std::vector<QRgb>& m_colours;
    int m_maxColours;
    Recent m_current;
    Recent m_other;
};

// Barcodes repeat whole rows: row y is like the one above it.
bool repeatsRowAbove(const QImage& rgb, int y) {
    return y > 0 &&
           std::memcmp(rgb.constScanLine(y), rgb.constScanLine(y - 1), std::size_t(rgb.width()) * 3) == 0;
}

} // namespace

std::optional<ExactPalette> exactPalette(const QImage& rgb, int maxColours) {
    const int width = rgb.width();
    ExactPalette palette;
    palette.indices.resize(std::size_t(width) * std::size_t(rgb.height()));
    PaletteIndexer indexer(palette.colours, maxColours);
    std::uint8_t* target = palette.indices.data();
    for (int y = 0; y < rgb.height(); ++y, target += width) {
        if (repeatsRowAbove(rgb, y))
            std::memcpy(target, target - width, std::size_t(width));
        else if (!indexer.indexRow(rgb.constScanLine(y), width, target))
            return std::nullopt;
    }
    return palette;
}

std::optional<RepeatedRowImage> exactRepeatedRows(const QImage& rgb) {
    RepeatedRowImage image;
    image.width = rgb.width();
    image.rowOrder.reserve(std::size_t(rgb.height()));
    PaletteIndexer indexer(image.colours, 256);
    std::uint32_t distinct = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        if (!repeatsRowAbove(rgb, y)) {
            distinct = std::uint32_t(image.rows.size() / std::size_t(std::max(image.width, 1)));
            image.rows.resize(image.rows.size() + std::size_t(image.width));
            if (!indexer.indexRow(rgb.constScanLine(y), image.width,
                                  image.rows.data() + std::size_t(distinct) * std::size_t(image.width)))
                return std::nullopt;
        }
        image.rowOrder.push_back(distinct);
    }
    return image;
}

} // namespace vantrel
