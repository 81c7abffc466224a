#include "export/ModuleGridImage.h"

#include "barcode/PhysicalSize.h"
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

// An image as a grid of cells, each one colour (0 background, 1 foreground) and as wide as its column and as
// high as its row in pixels.
struct CellImage {
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    std::vector<std::uint8_t> cells; // rows top first

    std::uint8_t cell(std::size_t column, std::size_t row) const {
        return cells[row * columnWidths.size() + column];
    }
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
std::optional<CellImage> uprightCells(const zint_symbol& symbol) {
    const int pixelsPerModule = int(std::lround(dotsPerModule(symbol.scale)));
    const bool box = (symbol.output_options & BARCODE_BOX) != 0;
    const bool bars = box || (symbol.output_options & BARCODE_BIND) != 0;
    const int side = box ? symbol.border_width : 0;
    const int quiet = symbol.whitespace_width;

    CellImage image;
    std::vector<std::uint8_t>
        across; // one a column: 1 for a box's side, 0 for the quiet zone, 2 for a module
    for (int i = 0; i < side; ++i)
        across.push_back(1);
    for (int i = 0; i < quiet; ++i)
        across.push_back(0);
    for (int i = 0; i < symbol.width; ++i)
        across.push_back(2);
    for (int i = 0; i < quiet; ++i)
        across.push_back(0);
    for (int i = 0; i < side; ++i)
        across.push_back(1);
    image.columnWidths.assign(across.size(), pixelsPerModule);
    image.cells.reserve(across.size() * std::size_t(symbol.rows + 2));

    const auto addBar = [&] {
        image.rowHeights.push_back(symbol.border_width * pixelsPerModule);
        image.cells.insert(image.cells.end(), across.size(), 1);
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
        const double modules = symbol.row_height[row] != 0 ? double(symbol.row_height[row]) : shared;
        const std::optional<int> height = wholePixels(modules, pixelsPerModule);
        if (!height || *height < 0)
            return std::nullopt;
        if (*height == 0)
            continue;
        image.rowHeights.push_back(*height);
        int column = 0;
        for (const std::uint8_t kind : across) {
            const bool dark = (symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1;
            image.cells.push_back(kind == 2 ? std::uint8_t(dark) : kind);
            column += kind == 2 ? 1 : 0;
        }
    }
    if (bars)
        addBar();
    return image;
}

// The cells turned clockwise by `rotation` degrees, as libzint turns its raster.
CellImage rotated(const CellImage& upright, int rotation) {
    if (rotation == 0)
        return upright;
    const std::size_t columns = upright.columnWidths.size();
    const std::size_t rows = upright.rowHeights.size();
    CellImage turned;
    if (rotation == 180) {
        turned.columnWidths.assign(upright.columnWidths.rbegin(), upright.columnWidths.rend());
        turned.rowHeights.assign(upright.rowHeights.rbegin(), upright.rowHeights.rend());
        turned.cells.assign(upright.cells.rbegin(), upright.cells.rend());
        return turned;
    }
    // A quarter turn: the upright columns become rows and the upright rows columns.
    const bool clockwise = rotation == 90;
    turned.columnWidths = upright.rowHeights;
    turned.rowHeights = upright.columnWidths;
    if (clockwise)
        std::reverse(turned.columnWidths.begin(), turned.columnWidths.end());
    else
        std::reverse(turned.rowHeights.begin(), turned.rowHeights.end());
    turned.cells.reserve(upright.cells.size());
    for (std::size_t r = 0; r < columns; ++r) {
        const std::size_t sourceColumn = clockwise ? r : columns - 1 - r;
        for (std::size_t c = 0; c < rows; ++c)
            turned.cells.push_back(upright.cell(sourceColumn, clockwise ? rows - 1 - c : c));
    }
    return turned;
}

} // namespace

std::optional<RepeatedRowImage> moduleGridImage(const zint_symbol& symbol, int rotation) {
    if (!rasterIsModuleGrid(symbol) ||
        (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270))
        return std::nullopt;
    const std::optional<QRgb> background = opaqueColour(symbol.bgcolour);
    const std::optional<QRgb> foreground = opaqueColour(symbol.fgcolour);
    std::optional<CellImage> upright = uprightCells(symbol);
    if (!background || !foreground || !upright || upright->rowHeights.empty() || upright->cells.empty())
        return std::nullopt;
    const CellImage cells = rotated(*upright, rotation);

    // The palette in the order its colours first appear: the top left cell's first.
    RepeatedRowImage image;
    const std::uint8_t first = cells.cells.front();
    const QRgb colourOf[2] = {*background, *foreground};
    image.colours.push_back(colourOf[first]);
    std::uint8_t indexOf[2] = {0, 0};
    for (const std::uint8_t cell : cells.cells)
        if (colourOf[cell] != image.colours.front()) {
            image.colours.push_back(colourOf[cell]);
            indexOf[cell] = 1;
            break;
        }

    for (const int width : cells.columnWidths)
        image.width += width;
    const std::size_t columns = cells.columnWidths.size();
    image.rows.resize(cells.rowHeights.size() * std::size_t(image.width));
    std::uint8_t* pixel = image.rows.data();
    for (std::size_t r = 0; r < cells.rowHeights.size(); ++r) {
        // Cells are a few pixels wide: a loop beats a call to fill each.
        for (std::size_t c = 0; c < columns; ++c) {
            const std::uint8_t index = indexOf[cells.cell(c, r)];
            for (int i = 0; i < cells.columnWidths[c]; ++i)
                *pixel++ = index;
        }
        image.rowOrder.insert(image.rowOrder.end(), std::size_t(cells.rowHeights[r]), std::uint32_t(r));
    }
    return image;
}

std::optional<RepeatedRowRaster> shortBarRaster(zint_symbol& symbol, int rotation) {
    const float shortHeight = rotation == 0 ? shortBarHeight(symbol) : 0;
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
