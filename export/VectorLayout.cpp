/*
 * Derives the geometry the vector writers share from a generated symbol. prepareVectorLayout runs
 * first: it upper-cases and checks the colours, fills in the height in the symbol itself, then
 * records in a VectorLayout the composite offset, EAN/UPC main width, add-on text, text band,
 * offsets from border, whitespace and quiet zones, and fractional margins measured by having
 * libzint draw two copies. The other functions only read the symbol and that layout to give
 * drawing and document sizes, Maxicode hexagons, border and separator bars, and EAN/UPC guards and
 * digits.
 */
#include "export/VectorLayout.h"

#include "barcode/BarcodeGenerator.h"
#include "barcode/RasterGeometry.h"
#include "export/FileNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace vantrel {

namespace {

constexpr int kColourDigits = 6;
// Only this many characters after the '+' are kept, so a longer tail is cut to five.
constexpr int kMaxAddonLength = 5;
constexpr float kDefaultHeight = 50.0f;

// Maxicode's hexagon grid in modules: row pitch, column pitch, and the corner offsets from a hexagon's
// centre.
constexpr float kHexRowPitch = 2.135f * kMaxicodeModulesPerUnit;
constexpr float kHexColumnPitch = 2.46f * kMaxicodeModulesPerUnit;
constexpr float kHexHalfPitch = 1.23f * kMaxicodeModulesPerUnit;
constexpr float kHexFirstRow = 1.43f * kMaxicodeModulesPerUnit;
constexpr float kHexHalfWidth = 0.86f * kMaxicodeModulesPerUnit;
constexpr float kHexCorner = kMaxicodeModulesPerUnit; // from the centre to the top and bottom corners

// Returns `message` unless the colour has exactly six characters; strnlen stops at the field's
// size, so a field without a terminator counts as too long instead of being read past.
const char* colourError(const char* colour, const char* message) {
    if (strnlen(colour, sizeof(zint_symbol::fgcolour)) != kColourDigits)
        return message;
    return nullptr;
}

// The digit set is upper case only, so upperCase must run first; a terminator before the sixth
// character fails.
bool hasOnlyHexDigits(const char* colour) {
    for (int i = 0; i < kColourDigits; ++i)
        if (colour[i] == '\0' || !std::strchr("0123456789ABCDEF", colour[i]))
            return false;
    return true;
}

// Changes the symbol in place, so lower-case colours are accepted and stay upper-cased afterwards.
void upperCase(char* colour) {
    for (char* c = colour; *c; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = char(*c - 'a' + 'A');
}

// The first of the four colour checks that fails, or null.
const char* checkColours(zint_symbol& symbol) {
    static const char* const foreground = "Malformed foreground colour target";
    static const char* const background = "Malformed background colour target";
    upperCase(symbol.fgcolour);
    upperCase(symbol.bgcolour);
    // Both lengths are checked before any digits: a foreground with a bad digit and a background
    // of five characters reports the background.
    if (const char* error = colourError(symbol.fgcolour, foreground))
        return error;
    if (const char* error = colourError(symbol.bgcolour, background))
        return error;
    if (!hasOnlyHexDigits(symbol.fgcolour))
        return foreground;
    if (!hasOnlyHexDigits(symbol.bgcolour))
        return background;
    return nullptr;
}

// Rows with a preset height keep it and rows of height zero share what is left of the total
// equally, e.g. height 50 over rows of 10, 0 and 0 gives each sharing row 20. With no sharing row
// the total becomes the preset sum truncated, e.g. rows of 10.5 and 10 give 20.
void fixHeight(zint_symbol& symbol, VectorLayout& layout) {
    if (symbol.height == 0)
        symbol.height = kDefaultHeight;
    float preset = 0;
    int sharing = 0;
    for (int row = 0; row < symbol.rows; ++row) {
        preset += symbol.row_height[row];
        if (symbol.row_height[row] == 0)
            ++sharing;
    }
    if (sharing != 0)
        layout.largeBarHeight = (symbol.height - preset) / float(sharing);
    else
        symbol.height = std::trunc(preset);
}

// Zero when the row has no dark module, the same as a row that starts dark at column 0.
int firstDarkColumn(const zint_symbol& symbol, int row) {
    for (int column = 0; column < symbol.width; ++column)
        if (isModuleDark(symbol, row, column))
            return column;
    return 0;
}

// Bounded by the array's size, so text that fills it without a terminator stops at its end.
int textLength(const zint_symbol& symbol) {
    return int(strnlen(reinterpret_cast<const char*>(symbol.text), sizeof symbol.text));
}

// Plain EAN counts only as a single row, its composite and ISBN whatever their rows; the UPC tests
// below follow the same rule.
bool isEanFamily(const zint_symbol& symbol) {
    return ((symbol.symbology == BARCODE_EANX || symbol.symbology == BARCODE_EANX_CHK) && symbol.rows == 1) ||
           symbol.symbology == BARCODE_EANX_CC || symbol.symbology == BARCODE_ISBNX;
}
bool isUpcA(const zint_symbol& symbol) {
    return ((symbol.symbology == BARCODE_UPCA || symbol.symbology == BARCODE_UPCA_CHK) && symbol.rows == 1) ||
           symbol.symbology == BARCODE_UPCA_CC;
}
bool isUpcE(const zint_symbol& symbol) {
    return ((symbol.symbology == BARCODE_UPCE || symbol.symbology == BARCODE_UPCE_CHK) && symbol.rows == 1) ||
           symbol.symbology == BARCODE_UPCE_CC;
}
// Text lengths that select EAN-13 geometry; any other EAN length gets width 68 in fixMainWidth but
// a text table only if it is an EAN-8 length.
bool isEan13Length(int length) {
    return length == 13 || length == 16 || length == 19;
}
bool isEan8Length(int length) {
    return length == 8 || length == 11 || length == 14;
}

// The last-row column beyond which EAN/UPC bars belong to the add-on.
void fixMainWidth(const zint_symbol& symbol, VectorLayout& layout) {
    // Other symbologies keep the full width, so no column counts as add-on.
    layout.mainWidth = symbol.width;
    int mainWidth = 0;
    if (isEanFamily(symbol))
        mainWidth = isEan13Length(textLength(symbol)) ? 96 : 68;
    else if (isUpcA(symbol))
        mainWidth = 96;
    else if (isUpcE(symbol))
        mainWidth = 51;
    else
        return;
    // The composite's linear row starts compOffset columns in, e.g. EAN-13 with compOffset 1 ends
    // its main bars at column 97.
    layout.mainWidth = mainWidth + layout.compOffset;
}

QByteArray addonText(const zint_symbol& symbol) {
    if (!isExtendable(Symbology{symbol.symbology}))
        return {};
    const QByteArray text = symbolText(symbol);
    const qsizetype plus = text.indexOf('+');
    // Up to five characters after the first '+'; empty when there is none.
    return plus < 0 ? QByteArray() : text.mid(plus + 1, kMaxAddonLength);
}

struct PartSpec {
    int first; // 0-based index into the text
    int length;
    float x;
    float fontSize;
};

// Positions are in modules from the first dark column of the last row; addonX2 or addonX5 is
// picked by an add-on of 2 or 5 characters.
struct TextTable {
    std::vector<float> guards; // x of width-1 guard extensions
    std::vector<PartSpec> parts;
    float addonX2;
    float addonX5;
};

const TextTable kEan8{{0, 2, 32, 34, 64, 66}, {{0, 4, 17, kLargeFont}, {4, 4, 50, kLargeFont}}, 86, 100};
const TextTable kEan13{{0, 2, 46, 48, 92, 94},
                       {{0, 1, -7, kLargeFont}, {1, 6, 24, kLargeFont}, {7, 6, 71, kLargeFont}},
                       114,
                       128};
// UPC-A's outer guard extensions follow the bars of the first and last digit; see UpcAGuardRuns.
const TextTable kUpcA{
    {46, 48},
    {{0, 1, -5, kSmallFont}, {1, 5, 27, kLargeFont}, {6, 5, 68, kLargeFont}, {11, 1, 100, kSmallFont}},
    116,
    130};
const TextTable kUpcE{
    {0, 2, 46, 48, 50}, {{0, 1, -5, kSmallFont}, {1, 6, 24, kLargeFont}, {7, 1, 55, kSmallFont}}, 70, 84};

// An EAN of neither length set has no table, so it gets no guard extensions, no digits and no
// guard band in textOffset.
const TextTable* textTableOf(const zint_symbol& symbol) {
    if (isEanFamily(symbol)) {
        const int length = textLength(symbol);
        return isEan13Length(length) ? &kEan13 : isEan8Length(length) ? &kEan8 : nullptr;
    }
    if (isUpcA(symbol))
        return &kUpcA;
    if (isUpcE(symbol))
        return &kUpcE;
    return nullptr;
}

// The dark runs of the last row in [from, to), the first taken as dark and the rest alternating.
void appendGuardRuns(const zint_symbol& symbol, const VectorLayout& layout, int from, int to,
                     std::vector<GuardBar>& guards) {
    // Guards are read from the last row, which is the linear row of a composite.
    const int row = symbol.rows - 1;
    bool dark = true;
    // Runs are taken to alternate from a dark one at `from`; the last run may carry the column
    // past `to`.
    for (int column = from; column < to; dark = !dark) {
        const int length = runLength(symbol, row, column);
        if (dark)
            guards.push_back({float(layout.xOffset + column), float(length)});
        column += length;
    }
}

// Where libzint's own vector drawing puts the symbol, in modules: its size and the top-left of its modules.
struct DrawnExtent {
    float width;
    float height;
    float left;
    float top;
};

// libzint's drawing of `symbol` alone (no border, whitespace or text), with or without its standard quiet
// zones; empty when libzint fails to draw it. Drawn from a copy: the symbol itself keeps its raster.
std::optional<DrawnExtent> libzintExtent(const zint_symbol& symbol, bool quietZones) {
    SymbolPtr copy(ZBarcode_Create());
    if (!copy)
        throw std::bad_alloc();
    zint_symbol& drawn = *copy;
    // A shallow copy: the colour pointers are then aimed at the copy's own arrays and the output
    // buffers cleared, so the copy holds no pointer into the original.
    std::memcpy(&drawn, &symbol, sizeof symbol);
    drawn.fgcolor = drawn.fgcolour;
    drawn.bgcolor = drawn.bgcolour;
    drawn.bitmap = nullptr;
    drawn.alphamap = nullptr;
    drawn.vector = nullptr;
    // Binding, box, border, whitespace and text are removed so the two drawings differ only in
    // their quiet zones.
    drawn.output_options &= ~(BARCODE_BIND | BARCODE_BOX | BARCODE_QUIET_ZONES | BARCODE_NO_QUIET_ZONES);
    if (quietZones)
        drawn.output_options |= BARCODE_QUIET_ZONES;
    drawn.whitespace_width = 0;
    drawn.whitespace_height = 0;
    drawn.border_width = 0;
    drawn.show_hrt = 0;
    drawn.scale = 0.5f; // libzint's vector unit is then one module
    if (ZBarcode_Buffer_Vector(&drawn, 0) >= ZINT_ERROR || !drawn.vector)
        return std::nullopt;
    // left and top start at the far edges so the minimum over all shapes finds the nearest;
    // hexagons and circles give centres, whose offset cancels in fixMargins' differences.
    DrawnExtent extent{drawn.vector->width, drawn.vector->height, drawn.vector->width, drawn.vector->height};
    auto reach = [&extent](float x, float y) {
        extent.left = std::min(extent.left, x);
        extent.top = std::min(extent.top, y);
    };
    for (const zint_vector_rect* rect = drawn.vector->rectangles; rect; rect = rect->next)
        reach(rect->x, rect->y);
    for (const zint_vector_hexagon* hexagon = drawn.vector->hexagons; hexagon; hexagon = hexagon->next)
        reach(hexagon->x, hexagon->y);
    for (const zint_vector_circle* circle = drawn.vector->circles; circle; circle = circle->next)
        reach(circle->x, circle->y);
    return extent;
}

// The standard quiet zones libzint adds for BARCODE_QUIET_ZONES, measured as the room its drawing gains:
// they differ by symbology, are not always whole modules and not always alike on both sides.
void fixMargins(zint_symbol& symbol, VectorLayout& layout) {
    // Top and bottom begin with the requested whitespace height, kept outside the drawing; left
    // and right come only from quiet zones.
    layout.marginTop = layout.marginBottom = float(symbol.whitespace_height);
    if ((symbol.output_options & BARCODE_QUIET_ZONES) == 0)
        return;
    const std::optional<DrawnExtent> plain = libzintExtent(symbol, false);
    const std::optional<DrawnExtent> quiet = libzintExtent(symbol, true);
    if (!plain || !quiet)
        return;
    // Negative differences are clamped to zero.
    const float left = std::max(0.0f, quiet->left - plain->left);
    const float right = std::max(0.0f, quiet->width - plain->width - left);
    const float top = std::max(0.0f, quiet->top - plain->top);
    const float bottom = std::max(0.0f, quiet->height - plain->height - top);
    // The whole modules both sides share lie inside a box, as whitespace does; the rest outside it.
    const int shared = int(std::floor(std::min(left, right)));
    // Example: left 10 and right 10.5 give shared 10, moving both offsets by 10 and leaving
    // margins 0 and 0.5.
    layout.xOffset += shared;
    layout.rightOffset += shared;
    layout.marginLeft = left - float(shared);
    layout.marginRight = right - float(shared);
    layout.marginTop += top;
    layout.marginBottom += bottom;
}

} // namespace

// The EAN, UPC and ISBN symbologies, plain, check-digit and composite, whose text may carry a '+'
// add-on.
bool isExtendable(Symbology symbology) {
    switch (symbology.number()) {
    case BARCODE_EANX:
    case BARCODE_EANX_CHK:
    case BARCODE_UPCA:
    case BARCODE_UPCA_CHK:
    case BARCODE_UPCE:
    case BARCODE_UPCE_CHK:
    case BARCODE_ISBNX:
    case BARCODE_EANX_CC:
    case BARCODE_UPCA_CC:
    case BARCODE_UPCE_CC:
        return true;
    default:
        return false;
    }
}

// Symbology numbers 1 to 54 plus the nine listed; borderBarsOf draws separators between bound rows
// only for these.
bool isStackable(Symbology symbology) {
    if (symbology.number() >= 1 && symbology.number() <= 54)
        return true;
    switch (symbology.number()) {
    case 60:
    case 69:
    case 72:
    case 75:
    case 77:
    case 86:
    case 87:
    case 89:
    case 129:
        return true;
    default:
        return false;
    }
}

int prepareVectorLayout(zint_symbol* symbol, VectorLayout& layout) {
    // Reset first, so fields not set below keep their defaults rather than values from an earlier
    // use.
    layout = VectorLayout();
    if (const char* error = checkColours(*symbol)) {
        // On a colour error errtxt gets the message, cut to fit and terminated, and nothing else
        // in the symbol or layout is set.
        std::strncpy(symbol->errtxt, error, sizeof symbol->errtxt - 1);
        symbol->errtxt[sizeof symbol->errtxt - 1] = '\0';
        return kLayoutColourError;
    }
    // Height first, since the sizes below use it; compOffset is found before fixMainWidth, which
    // adds it.
    fixHeight(*symbol, layout);
    layout.compOffset = symbol->rows > 0 ? firstDarkColumn(*symbol, symbol->rows - 1) : 0;
    fixMainWidth(*symbol, layout);
    layout.addonText = addonText(*symbol);
    layout.plotText = symbol->show_hrt != 0 && symbol->text[0] != 0;
    // The raster extends EAN/UPC guards below the bars with or without their digits.
    layout.textOffset = layout.plotText ? kTextBand : textTableOf(*symbol) ? int(kGuardHeight) : 0;
    // libzint's raster adds its quiet zones to the whitespace asked for; Maxicode's hexagons keep their own.
    const AddedQuietZone quiet = symbol->symbology == kMaxicode ? AddedQuietZone() : drawnQuietZone(*symbol);
    // Offsets grow from border, whitespace and the raster's added quiet zones; fixMargins later
    // adds the whole modules of libzint's vector quiet zones.
    layout.xOffset = symbol->border_width + symbol->whitespace_width + quiet.left;
    layout.rightOffset = symbol->border_width + symbol->whitespace_width + quiet.right;
    // Quiet zones outside the binding are also recorded so the binding bars can start past them.
    if (quiet.outsideBinding) {
        layout.outsideBindingLeft = quiet.left;
        layout.outsideBindingRight = quiet.right;
    }
    // Only the border sets the vertical offset; whitespace height goes into the margins instead.
    layout.yOffset = symbol->border_width;
    fixMargins(*symbol, layout);
    return 0;
}

// Rounds up only fractions above 0.1: 10.05 gives 10, 10.2 gives 11.
int roundUpSize(float value) {
    const int whole = int(value);
    const float fraction = value - float(whole);
    return double(fraction) > 0.1 ? whole + 1 : whole;
}

void raiseIfEmptyDrawing(const QString& fileName, zint_symbol* symbol) {
    VectorLayout layout;
    // A colour error returns without raising anything here.
    if (prepareVectorLayout(symbol, layout) != 0)
        return;
    // Sizes are in units of the symbol's scale, so a scale of zero makes them 0 and raises.
    const int width = roundUpSize(drawingWidth(*symbol, layout) * symbol->scale);
    const int height = roundUpSize(drawingHeight(*symbol, layout) * symbol->scale);
    if (width <= 0 || height <= 0)
        raiseFileError(fileName, QCoreApplication::translate(
                                     "VectorLayout", "The drawing would be %1 x %2 units: nothing to show.")
                                     .arg(width)
                                     .arg(height));
}

float rowHeight(const zint_symbol& symbol, const VectorLayout& layout, int row) {
    return symbol.row_height[row] != 0 ? symbol.row_height[row] : layout.largeBarHeight;
}

float drawingWidth(const zint_symbol& symbol, const VectorLayout& layout) {
    // Maxicode's width is fixed and uses xOffset on both sides; rightOffset plays no part.
    if (symbol.symbology == kMaxicode)
        return kMaxicodeWidth + float(2 * layout.xOffset);
    return float(layout.xOffset + symbol.width + layout.rightOffset);
}

float drawingHeight(const zint_symbol& symbol, const VectorLayout& layout) {
    if (symbol.symbology == kMaxicode)
        return kMaxicodeHeight + float(2 * layout.yOffset);
    // Includes the text band and the border at top and bottom; whitespace height lives in the
    // margins.
    return symbol.height + float(layout.textOffset) + float(2 * layout.yOffset);
}

float documentWidth(const zint_symbol& symbol, const VectorLayout& layout) {
    return drawingWidth(symbol, layout) + layout.marginLeft + layout.marginRight;
}

float documentHeight(const zint_symbol& symbol, const VectorLayout& layout) {
    return drawingHeight(symbol, layout) + layout.marginTop + layout.marginBottom;
}

Hexagon maxicodeHexagon(const VectorLayout& layout, int row, int column, int verticalIndex) {
    // verticalIndex places the hexagon vertically; row only decides the half-pitch stagger of odd
    // rows.
    const float my = float(verticalIndex) * kHexRowPitch + kHexFirstRow + float(layout.yOffset);
    float mx = kHexColumnPitch * float(column) + kHexHalfPitch;
    if (row % 2 != 0)
        mx += kHexHalfPitch;
    mx += float(layout.xOffset);
    const float side = kHexCorner / 2;
    // Six corners in turn: below the centre, up the right side, above the centre, and down the
    // left side.
    return {mx, my + kHexCorner, mx + kHexHalfWidth, my + side, mx + kHexHalfWidth, my - side,
            mx, my - kHexCorner, mx - kHexHalfWidth, my - side, mx - kHexHalfWidth, my + side};
}

BorderBars borderBarsOf(const zint_symbol& symbol, const VectorLayout& layout) {
    BorderBars bars;
    const bool bind = (symbol.output_options & BARCODE_BIND) != 0;
    const bool box = (symbol.output_options & BARCODE_BOX) != 0;
    const bool maxicode = symbol.symbology == kMaxicode;
    // Bars of no width are none: PostScript and PDF would stroke them as hairlines (ITF-14 without bearers).
    bars.horizontal = (bind || box) && symbol.border_width > 0;
    bars.vertical = box && symbol.border_width > 0;
    bars.thickness = float(symbol.border_width);
    const float width = drawingWidth(symbol, layout);
    // Binding bars without a box are inset by the border's thickness at each side and by quiet
    // zones outside the binding; with a box they span the width. E.g. width 100 and border 2 with
    // binding alone give x 2 and width 96.
    const float frame = box ? 0.0f : bars.thickness;
    bars.horizontalX = frame + float(layout.outsideBindingLeft);
    bars.outerWidth = width - 2.0f * frame - float(layout.outsideBindingLeft + layout.outsideBindingRight);
    bars.rightX = width - bars.thickness;
    bars.verticalLength = (maxicode ? kMaxicodeHeight : symbol.height) + 2.0f * bars.thickness;
    // Separators only between the rows of a bound, stackable, multi-row symbol other than
    // Maxicode.
    if (!maxicode && bind && symbol.rows > 1 && isStackable(Symbology{symbol.symbology}))
        bars.separators = symbol.rows - 1;
    bars.separatorX = float(layout.xOffset);
    bars.separatorWidth = float(symbol.width);
    return bars;
}

EanUpcText eanUpcTextOf(const zint_symbol& symbol, const VectorLayout& layout) {
    EanUpcText result;
    const TextTable* table = textTableOf(symbol);
    if (!table)
        return result;
    const float base = float(layout.xOffset + layout.compOffset);
    const bool upcA = table == &kUpcA;
    // UPC-A's outer guard runs come from the bars themselves, appended around the fixed ones so
    // the list runs left to right.
    if (upcA)
        appendGuardRuns(symbol, layout, layout.compOffset, layout.compOffset + 11, result.guards);
    for (float x : table->guards)
        result.guards.push_back({base + x, 1.0f});
    if (upcA)
        appendGuardRuns(symbol, layout, layout.compOffset + 85, layout.compOffset + 96, result.guards);
    const QByteArray text = symbolText(symbol);
    for (const PartSpec& part : table->parts)
        result.parts.push_back({text.mid(part.first, part.length), base + part.x, part.fontSize});
    const qsizetype addonLength = layout.addonText.size();
    // An add-on of any other length gets no position, though its text stays in the layout.
    if (addonLength == 2 || addonLength == 5) {
        result.hasAddon = true;
        result.addonX = base + (addonLength == 2 ? table->addonX2 : table->addonX5);
    }
    return result;
}

float defaultTextX(const zint_symbol& symbol, const VectorLayout& layout) {
    // The middle of the symbol's modules, leaving out the right offset.
    return float(layout.xOffset) + float(symbol.width) / 2.0f;
}

QByteArray symbolText(const zint_symbol& symbol) {
    return QByteArray(reinterpret_cast<const char*>(symbol.text), textLength(symbol));
}

} // namespace vantrel
