#pragma once

// Geometry shared by the SVG and EPS writers. Every length is in modules; a writer multiplies by the
// symbol's scale just before writing, and decides its own vertical direction, colours and syntax.

#include "barcode/Symbology.h"
#include "export/VectorConstants.h"

#include <QByteArray>
#include <QString>

#include <zint.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vantrel {

struct VectorLayout {
    float largeBarHeight = 0; // height of every row whose own height is 0
    int compOffset = 0;       // first dark column of the last row: start of a composite's linear part
    int mainWidth = 0;        // last-row bars starting beyond this column belong to the add-on
    QByteArray addonText;     // up to 5 characters after the first "+" of an EAN/UPC text
    bool plotText = false;
    int textOffset = 0;         // band below the bars that holds the text, or an EAN/UPC's guard extensions
    int xOffset = 0;            // from the drawing's left edge to the bars
    int rightOffset = 0;        // from the bars' right edge to the drawing's
    int outsideBindingLeft = 0; // quiet zone that a binding's bars leave out (Codablock-F), left and right
    int outsideBindingRight = 0;
    int yOffset = 0;
    bool textDone = false; // an EAN/UPC layout has drawn the text, so the default text is not drawn
    // Room around the whole drawing, border included, as libzint leaves it: the vertical whitespace and the
    // standard quiet zones but for their whole modules on both sides, which widen xOffset as whitespace
    // does. A writer makes the document this much larger and draws everything else shifted by left and
    // top.
    float marginLeft = 0;
    float marginRight = 0;
    float marginTop = 0;
    float marginBottom = 0;
};

bool isExtendable(Symbology symbology);
bool isStackable(Symbology symbology);

// Checks the colours (upper-casing them in place) and fixes the height and offsets, which stay changed in
// the symbol. The drawing is the raster's geometry, its quiet zones included, in a frame of one blank
// border-width module on the sides that the raster's border does not take: left and right unless the symbol
// is boxed, top and bottom unless it is bound or boxed. Returns 0, or kLayoutColourError with the message in
// the symbol's errtxt; the symbol is then unchanged apart from the upper-cased colours.
int prepareVectorLayout(zint_symbol* symbol, VectorLayout& layout);

// The whole number that a drawing size is stated as: up only when the fraction exceeds 0.1.
int roundUpSize(float value);

// Throws AppError for `fileName` when the prepared symbol would be drawn 0 units wide or high at its
// scale: such a document shows nothing. A symbol whose colours are rejected is left to its writer.
void raiseIfEmptyDrawing(const QString& fileName, zint_symbol* symbol);

inline bool isModuleDark(const zint_symbol& symbol, int row, int column) {
    if (column < 0 || column >= symbol.width)
        return false;
    return (symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

// Length of the run of equally dark modules from `column`; runs end at `width` (at least 1 module).
inline int runLength(const zint_symbol& symbol, int row, int column) {
    if (column < 0 || column >= symbol.width)
        return 1;
    const unsigned char* bits = symbol.encoded_data[row];
    const bool dark = isModuleDark(symbol, row, column);
    int end = column;
    // Up to 57 modules at a time: the bits from `end` on, flipped so that the run's modules read as 1.
    while (end < symbol.width) {
        const int byte = end >> 3;
        const int available = std::min<int>(8, int(sizeof symbol.encoded_data[0]) - byte);
        std::uint64_t word = 0;
        if (std::endian::native == std::endian::little && available == 8) {
            std::memcpy(&word, bits + byte, 8);
        } else {
            for (int i = 0; i < available; ++i)
                word |= std::uint64_t(bits[byte + i]) << (8 * i);
        }
        word >>= end & 7;
        if (!dark)
            word = ~word;
        const int usable = available * 8 - (end & 7);
        const int same = std::min(std::countr_one(word), usable);
        end += same;
        if (same < usable)
            break;
    }
    return std::min(end, symbol.width) - column;
}

// The row's own height, or the shared height when it has none.
float rowHeight(const zint_symbol& symbol, const VectorLayout& layout, int row);

// The height of add-on bars that start `drop` lower than the row's bars and end with them. Never
// negative: a row no higher than the drop leaves them no room, and a negative height is an error in SVG.
inline float addonBarHeight(float rowHeight, float drop) {
    return rowHeight > drop ? rowHeight - drop : 0.0f;
}

// Size of the whole drawing in modules.
float drawingWidth(const zint_symbol& symbol, const VectorLayout& layout);
float drawingHeight(const zint_symbol& symbol, const VectorLayout& layout);
// Size of the document in modules: the drawing and the margins around it.
float documentWidth(const zint_symbol& symbol, const VectorLayout& layout);
float documentHeight(const zint_symbol& symbol, const VectorLayout& layout);
inline bool hasMargins(const VectorLayout& layout) {
    return layout.marginLeft != 0 || layout.marginRight != 0 || layout.marginTop != 0 ||
           layout.marginBottom != 0;
}

// Calls onBar(left, width, isAddon) for every dark run of `row`, in whole modules, left already shifted
// by xOffset. In the last row, onAddonSwitch() is called once, before the first run (dark or light)
// that starts beyond mainWidth.
template <class OnAddonSwitch, class OnBar>
void forEachBar(const zint_symbol& symbol, const VectorLayout& layout, int row, OnAddonSwitch&& onAddonSwitch,
                OnBar&& onBar) {
    const bool lastRow = row == symbol.rows - 1;
    bool addon = false;
    for (int column = 0; column < symbol.width;) {
        const int length = runLength(symbol, row, column);
        if (lastRow && !addon && column > layout.mainWidth) {
            addon = true;
            onAddonSwitch();
        }
        if (isModuleDark(symbol, row, column))
            onBar(layout.xOffset + column, length, addon);
        column += length;
    }
}

// True when libzint draws the symbol's modules as dots of its dot_size: DotCode always, the symbologies
// that take dotty mode when it is set.
inline bool drawsDots(const zint_symbol& symbol) {
    return symbol.symbology == BARCODE_DOTCODE || ((symbol.output_options & BARCODE_DOTTY_MODE) != 0 &&
                                                   ZBarcode_Cap(symbol.symbology, ZINT_CAP_DOTTY) != 0);
}

// Calls onDot(x, y, radius) for every dark module, with the centre of its cell, offsets applied, rows from
// the top; the radius is half the dot size, all in modules.
template <class OnDot> void forEachDot(const zint_symbol& symbol, const VectorLayout& layout, OnDot&& onDot) {
    const float radius = symbol.dot_size / 2.0f;
    float top = float(layout.yOffset);
    for (int row = 0; row < symbol.rows; ++row) {
        const float height = rowHeight(symbol, layout, row);
        for (int column = 0; column < symbol.width; ++column)
            if (isModuleDark(symbol, row, column))
                onDot(float(layout.xOffset + column) + 0.5f, top + height / 2.0f, radius);
        top += height;
    }
}

// One Maxicode hexagon's corners A to F, x then y, offsets applied.
using Hexagon = std::array<float, 12>;
Hexagon maxicodeHexagon(const VectorLayout& layout, int row, int column, int verticalIndex);

// Calls onHexagon(corners) for every dark module, rows from 0, columns from 0; `rowZeroAtTop` chooses
// the vertical index (row itself, or counted from the last row for a y axis that grows upwards).
template <class OnHexagon>
void forEachHexagon(const zint_symbol& symbol, const VectorLayout& layout, bool rowZeroAtTop,
                    OnHexagon&& onHexagon) {
    for (int row = 0; row < symbol.rows; ++row) {
        const int verticalIndex = rowZeroAtTop ? row : symbol.rows - 1 - row;
        for (int column = 0; column < symbol.width; ++column)
            if (isModuleDark(symbol, row, column))
                onHexagon(maxicodeHexagon(layout, row, column, verticalIndex));
    }
}

// Binding and box bars, horizontal extents only: each writer places them vertically.
struct BorderBars {
    bool horizontal = false;  // BARCODE_BIND or BARCODE_BOX: bars along the top and bottom
    bool vertical = false;    // BARCODE_BOX: bars on the left and right
    float thickness = 0;      // border_width
    float horizontalX = 0;    // left edge of a horizontal bar: inside the frame when bound, 0 when boxed
    float outerWidth = 0;     // length of a horizontal bar
    float rightX = 0;         // left edge of the right-hand vertical bar
    float verticalLength = 0; // symbol height plus both horizontal bars
    int separators = 0;       // row separators of a bound stacked symbol (rows - 1, or 0)
    float separatorX = 0;
    float separatorWidth = 0;
};
BorderBars borderBarsOf(const zint_symbol& symbol, const VectorLayout& layout);

// Guard extensions and text parts of an EAN or UPC symbol, x positions absolute.
struct GuardBar {
    float x;
    float width;
};
struct TextPart {
    QByteArray characters;
    float x;
    float fontSize;
};
struct EanUpcText {
    std::vector<GuardBar> guards;
    std::vector<TextPart> parts;
    bool hasAddon = false; // the add-on text is drawn, at addonX with the large font
    float addonX = 0;
};
// Empty (no parts) when the symbol has no EAN/UPC text layout, which leaves the default text to draw.
EanUpcText eanUpcTextOf(const zint_symbol& symbol, const VectorLayout& layout);

// The default text: the whole text centred under the symbol.
float defaultTextX(const zint_symbol& symbol, const VectorLayout& layout);

QByteArray symbolText(const zint_symbol& symbol);

} // namespace vantrel
