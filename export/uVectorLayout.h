#pragma once

// Geometry shared by the SVG and EPS writers. Every length is in modules; a writer multiplies by the
// symbol's scale just before writing, and decides its own vertical direction, colours and syntax.

#include <QByteArray>

#include <zint.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int kMaxicode = BARCODE_MAXICODE;
inline constexpr int kLayoutColourError = ZINT_ERROR_INVALID_OPTION; // 8

// Maxicode's drawing area before offsets, and its bullseye: ink and paper alternate from the outside in.
inline constexpr float kMaxicodeWidth = 74.0f;
inline constexpr float kMaxicodeHeight = 72.0f;
inline constexpr float kBullseyeX = 35.76f;
inline constexpr float kBullseyeY = 35.60f;
inline constexpr std::array<float, 6> kBullseyeRadii = {10.85f, 8.97f, 7.10f, 5.22f, 3.31f, 1.43f};

// Text band below the bars, and the EAN/UPC guard extensions and add-on offsets.
inline constexpr int kTextBand = 9;
inline constexpr float kGuardHeight = 5.0f;
inline constexpr float kLargeFont = 11.0f;
inline constexpr float kSmallFont = 8.0f;
inline constexpr float kDefaultTextFont = 8.0f;

struct VectorLayout {
    float largeBarHeight = 0; // height of every row whose own height is 0
    int compOffset = 0;       // first dark column of the last row: start of a composite's linear part
    int mainWidth = 0;        // last-row bars starting beyond this column belong to the add-on
    QByteArray addonText;     // up to 5 characters after the first "+" of an EAN/UPC text
    bool plotText = false;
    int textOffset = 0; // band below the bars that holds the text
    int xOffset = 0;
    int yOffset = 0;
    bool textDone = false; // an EAN/UPC layout has drawn the text, so the default text is not drawn
};

bool IsExtendable(int symbology);
bool IsStackable(int symbology);

// Checks the colours (upper-casing them in place) and fixes the height, quiet zone and offsets, which
// stay changed in the symbol. Returns 0, or kLayoutColourError with the message in the symbol's errtxt;
// the symbol is then unchanged apart from the upper-cased colours.
int PrepareVectorLayout(zint_symbol* symbol, VectorLayout& layout);

// The whole number that a drawing size is stated as: up only when the fraction exceeds 0.1.
int RoundUpSize(float value);

bool IsModuleDark(const zint_symbol& symbol, int row, int column);
// Length of the run of equally dark modules from `column`; runs end at `width` (at least 1 module).
int RunLength(const zint_symbol& symbol, int row, int column);
float RowHeight(const zint_symbol& symbol, const VectorLayout& layout, int row);

// Size of the whole drawing in modules.
float DrawingWidth(const zint_symbol& symbol, const VectorLayout& layout);
float DrawingHeight(const zint_symbol& symbol, const VectorLayout& layout);

// Calls onBar(left, width, isAddon) for every dark run of `row`, left already shifted by xOffset. In the
// last row, onAddonSwitch() is called once, before the first run that starts beyond mainWidth.
template <class OnAddonSwitch, class OnBar>
void ForEachBar(const zint_symbol& symbol, const VectorLayout& layout, int row, OnAddonSwitch&& onAddonSwitch,
                OnBar&& onBar) {
    const bool lastRow = row == symbol.rows - 1;
    bool addon = false;
    for (int column = 0; column < symbol.width;) {
        const int length = RunLength(symbol, row, column);
        if (lastRow && !addon && column > layout.mainWidth) {
            addon = true;
            onAddonSwitch();
        }
        if (IsModuleDark(symbol, row, column))
            onBar(float(layout.xOffset + column), float(length), addon);
        column += length;
    }
}

// One Maxicode hexagon's corners A to F, x then y, offsets applied.
using Hexagon = std::array<float, 12>;
Hexagon MaxicodeHexagon(const VectorLayout& layout, int row, int column, int verticalIndex);

// Calls onHexagon(corners) for every dark module, rows from 0, columns from 0; `rowZeroAtTop` chooses
// the vertical index (row itself, or counted from the last row for a y axis that grows upwards).
template <class OnHexagon>
void ForEachHexagon(const zint_symbol& symbol, const VectorLayout& layout, bool rowZeroAtTop,
                    OnHexagon&& onHexagon) {
    for (int row = 0; row < symbol.rows; ++row) {
        const int verticalIndex = rowZeroAtTop ? row : symbol.rows - 1 - row;
        for (int column = 0; column < symbol.width; ++column)
            if (IsModuleDark(symbol, row, column))
                onHexagon(MaxicodeHexagon(layout, row, column, verticalIndex));
    }
}

// Binding and box bars, horizontal extents only: each writer places them vertically.
struct BorderBars {
    bool horizontal = false;     // BARCODE_BIND or BARCODE_BOX: bars along the top and bottom
    bool vertical = false;       // BARCODE_BOX: bars on the left and right
    float thickness = 0;         // border_width
    float outerWidth = 0;        // length of a horizontal bar, from x = 0
    float rightX = 0;            // left edge of the right-hand vertical bar
    float verticalLength = 0;    // symbol height plus both horizontal bars
    int separators = 0;          // row separators of a bound stacked symbol (rows - 1, or 0)
    float separatorX = 0;
    float separatorWidth = 0;
};
inline constexpr float kSeparatorThickness = 2.0f;
BorderBars BorderBarsOf(const zint_symbol& symbol, const VectorLayout& layout);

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
EanUpcText EanUpcTextOf(const zint_symbol& symbol, const VectorLayout& layout);

// The default text: the whole text centred under the symbol.
float DefaultTextX(const zint_symbol& symbol, const VectorLayout& layout);

QByteArray SymbolText(const zint_symbol& symbol);

// Output formatting: printf's "%.2f", "%.1f" and "%d" with a full stop whatever the locale, appended
// without temporary strings.
struct Fixed2 {
    float value;
};
struct Fixed1 {
    float value;
};

void AppendFixed(QByteArray& out, float value, int decimals);

inline void AppendPiece(QByteArray& out, const char* text) { out.append(text); }
inline void AppendPiece(QByteArray& out, std::string_view text) { out.append(text.data(), qsizetype(text.size())); }
inline void AppendPiece(QByteArray& out, const QByteArray& text) { out.append(text); }
inline void AppendPiece(QByteArray& out, Fixed2 number) { AppendFixed(out, number.value, 2); }
inline void AppendPiece(QByteArray& out, Fixed1 number) { AppendFixed(out, number.value, 1); }
inline void AppendPiece(QByteArray& out, int number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end - digits);
}

template <class... Pieces>
void AppendAll(QByteArray& out, const Pieces&... pieces) {
    (AppendPiece(out, pieces), ...);
}
