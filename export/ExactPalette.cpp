#include "export/ExactPalette.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vantrel {

namespace {

// Indexes pixels into colours collected in the order they first appear.
class PaletteIndexer {
public:
    PaletteIndexer(std::vector<QRgb>& colours, int maxColours)
        : m_colours(colours), m_maxColours(maxColours) {}

    // Writes the indices of `width` RGB888 pixels to `target`; false once there are more than maxColours.
    // A barcode's runs alternate between two colours: a pixel is compared with the current colour as one
    // word, then with the one before it, and only a third colour looks in the palette.
    bool indexRow(const uchar* row, int width, std::uint8_t* target) {
        if (width <= 0)
            return true;
        // Locals: stores through `target` may alias the members.
        std::uint32_t samples = m_current.samples;
        std::uint8_t index = m_current.index;
        const auto put = [&](std::uint32_t pixel, const uchar* at) {
            if (pixel != samples) {
                if (!makeCurrent(pixel, at))
                    return false;
                samples = m_current.samples;
                index = m_current.index;
            }
            *target++ = index;
            return true;
        };
        // Four bytes from any pixel but the last stay in the row.
        const uchar* const last = row + 3 * qsizetype(width - 1);
        for (; row != last; row += 3) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row, sizeof pixel);
            if (!put(qFromLittleEndian(pixel) & 0xFFFFFF, row))
                return false;
        }
        return put(row[0] | std::uint32_t(row[1]) << 8 | std::uint32_t(row[2]) << 16, row);
    }

private:
    // A colour recently met, as its three samples in one word (red lowest), with its index.
    struct Recent {
        std::uint32_t samples = ~0U; // no pixel's samples are this
        std::uint8_t index = 0;
    };

    // Makes the pixel's colour the current one, the current one the one before; false when it is a new colour
    // and the palette is full.
    bool makeCurrent(std::uint32_t samples, const uchar* pixel) {
        std::swap(m_current, m_other);
        if (m_current.samples == samples)
            return true;
        const int index = indexOf(qRgb(pixel[0], pixel[1], pixel[2]));
        if (index < 0)
            return false;
        m_current = {samples, std::uint8_t(index)};
        return true;
    }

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
