#include "export/ModuleGridImage.h"

#include "barcode/RasterGeometry.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace vantrel {

namespace {

// An image as a grid of cells, each one colour (0 background, 1 foreground), one module wide and as high
// as its row in pixels.
struct CellImage {
    std::size_t columns = 0;
    std::vector<int> rowHeights;
    std::vector<std::uint8_t> cells; // rows top first
};

// libzint's colour field, "RRGGBB" or "RRGGBBFF"; nothing for a colour with transparency.
std::optional<QRgb> opaqueColour(const char* hex) {
    const std::size_t length = std::strlen(hex);
    if (length != 6 && !(length == 8 && std::strcmp(hex + 6, "FF") == 0))
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const char c = hex[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | unsigned(digit);
    }
    return qRgb(int(value >> 16), int(value >> 8 & 0xFF), int(value & 0xFF));
}

// Pixels for `modules` modules; nothing unless they are a whole number.
std::optional<int> wholePixels(double modules, int pixelsPerModule) {
    const double pixels = modules * pixelsPerModule;
    const double rounded = std::round(pixels);
    if (std::abs(pixels - rounded) > 1e-3)
        return std::nullopt;
    return int(rounded);
}

// The upright raster: a box's sides, the quiet zones and the modules across; the border bars, then the rows.
std::optional<CellImage> uprightCells(const zint_symbol& symbol, int pixelsPerModule) {
    const bool box = (symbol.output_options & BARCODE_BOX) != 0;
    const bool bars = box || (symbol.output_options & BARCODE_BIND) != 0;
    const std::size_t side = box ? std::size_t(std::max(symbol.border_width, 0)) : 0;
    const std::size_t quiet = std::size_t(std::max(symbol.whitespace_width, 0));
    const std::size_t modules = std::size_t(std::max(symbol.width, 0));

    CellImage image;
    image.columns = 2 * (side + quiet) + modules;
    image.rowHeights.reserve(std::size_t(symbol.rows) + 2);
    image.cells.reserve(image.columns * (std::size_t(symbol.rows) + 2));
    const auto addBar = [&] {
        image.rowHeights.push_back(symbol.border_width * pixelsPerModule);
        image.cells.insert(image.cells.end(), image.columns, 1);
    };
    if (bars)
        addBar();
    float preset = 0;
    int sharing = 0;
    for (int row = 0; row < symbol.rows; ++row) {
        preset += symbol.row_height[row];
        sharing += symbol.row_height[row] == 0 ? 1 : 0;
    }
    const double shared = sharing > 0 ? double(symbol.height - preset) / sharing : 0.0;
    for (int row = 0; row < symbol.rows; ++row) {
        const double modulesHigh = symbol.row_height[row] != 0 ? double(symbol.row_height[row]) : shared;
        const std::optional<int> height = wholePixels(modulesHigh, pixelsPerModule);
        if (!height || *height < 0)
            return std::nullopt;
        if (*height == 0)
            continue;
        image.rowHeights.push_back(*height);
        image.cells.insert(image.cells.end(), side, 1);
        image.cells.insert(image.cells.end(), quiet, 0);
        const unsigned char* bits = symbol.encoded_data[row];
        const std::size_t start = image.cells.size();
        image.cells.resize(start + modules);
        std::uint8_t* cell = image.cells.data() + start;
        for (std::size_t column = 0; column < modules; ++column)
            cell[column] = std::uint8_t((bits[column >> 3] >> (column & 7)) & 1);
        image.cells.insert(image.cells.end(), quiet, 0);
        image.cells.insert(image.cells.end(), side, 1);
    }
    if (bars)
        addBar();
    return image;
}

// The cells of an upright grid as libzint's raster turned clockwise by `rotation` degrees shows them, read
// in place: the turned grid's column widths and row heights in pixels, and where each of its rows starts
// among the upright cells and how far apart its cells lie there.
class TurnedCells {
public:
    TurnedCells(const CellImage& upright, int pixelsPerModule, int rotation) {
        const std::vector<int> uniform(upright.columns, pixelsPerModule);
        const bool quarter = rotation == 90 || rotation == 270;
        m_widths = quarter ? upright.rowHeights : uniform;
        m_heights = quarter ? uniform : upright.rowHeights;
        const auto columns = std::ptrdiff_t(upright.columns);
        const auto rows = std::ptrdiff_t(upright.rowHeights.size());
        switch (rotation) {
        case 90: // the upright columns left to right, each read bottom up
            std::reverse(m_widths.begin(), m_widths.end());
            m_first = (rows - 1) * columns;
            m_nextRow = 1;
            m_nextCell = -columns;
            break;
        case 180:
            std::reverse(m_heights.begin(), m_heights.end());
            m_first = rows * columns - 1;
            m_nextRow = -columns;
            m_nextCell = -1;
            break;
        case 270: // the upright columns right to left, each read top down
            m_first = columns - 1;
            m_nextRow = -1;
            m_nextCell = columns;
            break;
        default:
            m_nextRow = columns;
            m_nextCell = 1;
        }
    }

    const std::vector<int>& columnWidths() const { return m_widths; }
    const std::vector<int>& rowHeights() const { return m_heights; }
    // Where row `row` of the turned grid starts among the upright cells, and the step to its next cell.
    std::ptrdiff_t rowStart(std::size_t row) const { return m_first + std::ptrdiff_t(row) * m_nextRow; }
    std::ptrdiff_t cellStep() const { return m_nextCell; }

private:
    std::vector<int> m_widths;
    std::vector<int> m_heights;
    std::ptrdiff_t m_first = 0;
    std::ptrdiff_t m_nextRow = 0;
    std::ptrdiff_t m_nextCell = 0;
};

} // namespace

std::optional<RepeatedRowImage> moduleGridImage(const zint_symbol& symbol, int rotation) {
    if (!rasterIsModuleGrid(symbol) ||
        (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270))
        return std::nullopt;
    const std::optional<QRgb> background = opaqueColour(symbol.bgcolour);
    const std::optional<QRgb> foreground = opaqueColour(symbol.fgcolour);
    const int dots = pixelsPerModule(symbol);
    const std::optional<CellImage> upright = uprightCells(symbol, dots);
    if (!background || !foreground || !upright || upright->rowHeights.empty() || upright->cells.empty())
        return std::nullopt;
    const TurnedCells cells(*upright, dots, rotation);

    // The palette in the order its colours first appear: the top left cell's first. A cell's index is then
    // the cell flipped to make the first colour 0, or 0 for both when the two colours are one.
    RepeatedRowImage image;
    const std::uint8_t first = upright->cells[std::size_t(cells.rowStart(0))];
    const std::uint8_t other = first ^ 1;
    const QRgb colourOf[2] = {*background, *foreground};
    image.colours.push_back(colourOf[first]);
    std::uint8_t twoColours = 0;
    if (colourOf[other] != colourOf[first] &&
        std::find(upright->cells.begin(), upright->cells.end(), other) != upright->cells.end()) {
        image.colours.push_back(colourOf[other]);
        twoColours = 1;
    }

    const std::vector<int>& widths = cells.columnWidths();
    const std::vector<int>& heights = cells.rowHeights();
    for (const int width : widths)
        image.width += width;
    image.rows.resize(heights.size() * std::size_t(image.width));
    std::uint8_t* pixel = image.rows.data();
    std::size_t imageHeight = 0;
    for (const int height : heights)
        imageHeight += std::size_t(height);
    image.rowOrder.reserve(imageHeight);
    const std::uint8_t* const end = pixel + image.rows.size();
    const std::ptrdiff_t step = cells.cellStep();
    for (std::size_t r = 0; r < heights.size(); ++r) {
        const std::uint8_t* cell = upright->cells.data() + cells.rowStart(r);
        for (const int width : widths) {
            const std::uint8_t index = (*cell ^ first) & twoColours;
            // Cells are mostly a few pixels wide: one word stored, its surplus overwritten by the cells
            // after, costs less than a call to fill each.
            if (width <= 8 && end - pixel >= 8) {
                const std::uint64_t word = index * 0x0101010101010101ULL;
                std::memcpy(pixel, &word, sizeof word);
            } else {
                std::memset(pixel, index, std::size_t(width));
            }
            pixel += width;
            cell += step;
        }
        image.rowOrder.insert(image.rowOrder.end(), std::size_t(heights[r]), std::uint32_t(r));
    }
    return image;
}

std::optional<RepeatedRowRaster> shortBarRaster(zint_symbol& symbol, int rotation) {
    const float shortHeight = shortBarHeight(symbol, rotation);
    if (shortHeight <= 0)
        return std::nullopt;
    const float height = symbol.height;
    symbol.height = shortHeight;
    const bool drawn = ZBarcode_Buffer(&symbol, 0) == 0;
    symbol.height = height;
    const int barRow = repeatedBarRow(symbol, shortHeight);
    const int fullBarRow = repeatedBarRow(symbol, height);
    if (!drawn || barRow < 0 || barRow >= symbol.bitmap_height || fullBarRow < barRow)
        return std::nullopt;

    // The short raster's rows, each run of equal ones copied once.
    const qsizetype rowBytes = qsizetype(symbol.bitmap_width) * 3;
    const auto* source = static_cast<const uchar*>(symbol.bitmap);
    std::vector<int> firstOfRun;
    RepeatedRowRaster raster;
    raster.rowOrder.reserve(std::size_t(symbol.bitmap_height));
    for (int y = 0; y < symbol.bitmap_height; ++y) {
        const uchar* row = source + y * rowBytes;
        if (y == 0 || std::memcmp(row, row - rowBytes, std::size_t(rowBytes)) != 0)
            firstOfRun.push_back(y);
        raster.rowOrder.push_back(std::uint32_t(firstOfRun.size() - 1));
    }
    raster.rows = QImage(symbol.bitmap_width, int(firstOfRun.size()), QImage::Format_RGB888);
    if (raster.rows.isNull())
        throw std::bad_alloc();
    uchar* target = raster.rows.bits();
    for (std::size_t i = 0; i < firstOfRun.size(); ++i)
        std::memcpy(target + qsizetype(i) * raster.rows.bytesPerLine(), source + firstOfRun[i] * rowBytes,
                    std::size_t(rowBytes));

    const std::size_t added = std::size_t(fullBarRow - barRow);
    const std::uint32_t repeated = raster.rowOrder[std::size_t(barRow)];
    raster.rowOrder.insert(raster.rowOrder.begin() + barRow + 1, added, repeated);
    return raster;
}

QImage rgbImageOf(const RepeatedRowImage& image) {
    QImage rgb(image.width, int(image.rowOrder.size()), QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        const std::uint8_t* row = image.row(image.rowOrder[std::size_t(y)]);
        uchar* pixel = rgb.scanLine(y);
        for (int x = 0; x < image.width; ++x) {
            const QRgb colour = image.colours[row[x]];
            *pixel++ = static_cast<uchar>(qRed(colour));
            *pixel++ = static_cast<uchar>(qGreen(colour));
            *pixel++ = static_cast<uchar>(qBlue(colour));
        }
    }
    return rgb;
}

QImage rgbImageOf(const RepeatedRowRaster& image) {
    QImage rgb(image.rows.width(), int(image.rowOrder.size()), QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(rgb.scanLine(y), image.row(image.rowOrder[std::size_t(y)]), std::size_t(rgb.width()) * 3);
    return rgb;
}

} // namespace vantrel
