#include "export/ExactPalette.h"

#include "export/RepeatedBytes.h"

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
    bool indexRow(const uchar* row, int width, std::uint8_t* target) {
        for (int x = 0; x < width;) {
            const uchar* pixel = row + 3 * x;
            if (!index(qRgb(pixel[0], pixel[1], pixel[2])))
                return false;
            // Barcode rows are runs of one colour: the pixels like this one take its index at once.
            const int run = 1 + repeatedRunLength(row, 3 * (x + 1), 3 * width, 3) / 3;
            std::memset(target + x, m_index, std::size_t(run));
            x += run;
        }
        return true;
    }

private:
    // Makes m_index the colour's, adding it to the palette; false when the palette is full.
    bool index(QRgb colour) {
        if (!m_colours.empty() && m_colours[m_index] == colour)
            return true;
        const auto found = std::find(m_colours.begin(), m_colours.end(), colour);
        if (found != m_colours.end()) {
            m_index = std::uint8_t(found - m_colours.begin());
            return true;
        }
        if (m_colours.size() == std::size_t(m_maxColours))
            return false;
        m_index = std::uint8_t(m_colours.size());
        m_colours.push_back(colour);
        return true;
    }

    std::vector<QRgb>& m_colours;
    int m_maxColours;
    std::uint8_t m_index = 0;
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
