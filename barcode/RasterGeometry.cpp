#include "barcode/RasterGeometry.h"

#include "barcode/PhysicalSize.h"

#include <zint.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace vantrel {

namespace {

constexpr int kUnknown = -1;
// Float row heights times whole pixels land this close to a whole number when they mean one.
constexpr double kWholePixelTolerance = 1e-3;

struct EanUpcText {
    std::size_t mainLength; // the digits before a "+"
    bool addon;
};

EanUpcText eanUpcText(const zint_symbol& symbol) {
    const char* text = reinterpret_cast<const char*>(symbol.text);
    const std::size_t length = strnlen(text, sizeof symbol.text);
    const void* plus = std::memchr(text, '+', length);
    if (plus == nullptr)
        return {length, false};
    return {std::size_t(static_cast<const char*>(plus) - text), true};
}

// The added quiet zone of `symbol` drawn as `symbology`, whose text it has.
AddedQuietZone quietZoneAs(int symbology, const zint_symbol& symbol) {
    switch (symbology) {
    case BARCODE_EANX:
    case BARCODE_ISBNX: {
        const EanUpcText text = eanUpcText(symbol);
        if (text.mainLength == 13)
            return {11, text.addon ? 5 : 7, true};
        if (text.mainLength == 8)
            return {7, 7, true};
        if (!text.addon && (text.mainLength == 2 || text.mainLength == 5))
            return {7, 5, true}; // an add-on on its own
        return {};
    }
    case BARCODE_UPCA:
        return {9, eanUpcText(symbol).addon ? 5 : 9, true};
    case BARCODE_UPCE:
        return {9, eanUpcText(symbol).addon ? 5 : 7, true};
    case BARCODE_CODE16K:
    case BARCODE_CODE49:
        return {10, 1, true};
    case BARCODE_AZTEC:
    case BARCODE_CODABAR:
    case BARCODE_CODE11:
    case BARCODE_CODE128:
    case BARCODE_C25LOGIC:
    case BARCODE_C25IATA:
    case BARCODE_C25IND:
    case BARCODE_C25INTER:
    case BARCODE_C25STANDARD:
    case BARCODE_CODE32:
    case BARCODE_CODE39:
    case BARCODE_EXCODE39:
    case BARCODE_CODE93:
    case BARCODE_DBAR_OMN:
    case BARCODE_DBAR_EXP:
    case BARCODE_GS1_128:
    case BARCODE_DATAMATRIX:
    case BARCODE_EAN14:
    case BARCODE_MICROPDF417:
    case BARCODE_MICROQR:
    case BARCODE_PDF417:
    case BARCODE_QRCODE:
        return {0, 0, true};
    default:
        return {}; // Maxicode's hexagons among them: its raster is not a grid of modules
    }
}

// The whole quiet zone added on both sides, or kUnknown.
int addedQuietModules(const zint_symbol& symbol) {
    // The standard quiet zones differ by symbology and are not always whole modules: libzint draws them.
    if ((symbol.output_options & BARCODE_QUIET_ZONES) != 0)
        return kUnknown;
    const AddedQuietZone zone = addedQuietZone(symbol);
    return zone.known ? zone.left + zone.right : kUnknown;
}

bool wholePixelsPerModule(const zint_symbol& symbol) {
    const double dots = dotsPerModule(symbol.scale);
    return dots == std::round(dots);
}

// A colour field of six hexadecimal digits, or eight ending in an opaque "FF".
bool opaqueColour(const char* hex) {
    const std::size_t length = strnlen(hex, 10);
    if (length != 6 && !(length == 8 && std::strcmp(hex + 6, "FF") == 0))
        return false;
    return std::all_of(hex, hex + 6, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Rows of their own height cover whole pixels; those that share the rest are settled to whole pixels.
bool rowsOfWholePixels(const zint_symbol& symbol) {
    const double pixels = dotsPerModule(symbol.scale);
    for (int row = 0; row < symbol.rows; ++row) {
        const double height = double(symbol.row_height[row]) * pixels;
        if (std::abs(height - std::round(height)) > kWholePixelTolerance)
            return false;
    }
    return true;
}

// The bars, in modules, that libzint draws with their text as it draws higher ones but for repeats of the
// bar row: one for most symbols, 10 for an EAN/UPC with an add-on, whose digits lower bars move (measured as
// rasterGeometryKnown was; libzint aborts below 4 modules with an add-on).
constexpr float kShortBarModules = 1;
constexpr float kShortBarModulesWithAddon = 10;

} // namespace

AddedQuietZone addedQuietZone(const zint_symbol& symbol) {
    return quietZoneAs(symbol.symbology, symbol);
}

AddedQuietZone drawnQuietZone(const zint_symbol& symbol) {
    switch (symbol.symbology) {
    case BARCODE_CODABLOCKF:
    case BARCODE_HIBC_BLOCKF:
        return {10, 10, true, true};
    case BARCODE_ITF14:
        return {10, 10, true};
    // The check-digit forms and the composites' linear parts take the room of their plain forms.
    case BARCODE_EANX_CHK:
    case BARCODE_EANX_CC:
        return quietZoneAs(BARCODE_EANX, symbol);
    case BARCODE_UPCA_CHK:
    case BARCODE_UPCA_CC:
        return quietZoneAs(BARCODE_UPCA, symbol);
    case BARCODE_UPCE_CHK:
    case BARCODE_UPCE_CC:
        return quietZoneAs(BARCODE_UPCE, symbol);
    default:
        return addedQuietZone(symbol);
    }
}

int pixelsPerModule(const zint_symbol& symbol) {
    return int(std::lround(dotsPerModule(symbol.scale)));
}

bool rasterGeometryKnown(const zint_symbol& symbol) {
    return wholePixelsPerModule(symbol) && addedQuietModules(symbol) != kUnknown;
}

bool rasterIsModuleGrid(const zint_symbol& symbol) {
    const bool textDrawn = symbol.show_hrt != 0 && symbol.text[0] != '\0';
    return rasterGeometryKnown(symbol) && addedQuietModules(symbol) == 0 && !textDrawn &&
           (symbol.output_options & BARCODE_DOTTY_MODE) == 0 && symbol.whitespace_height == 0 &&
           rowsOfWholePixels(symbol) && opaqueColour(symbol.fgcolour) && opaqueColour(symbol.bgcolour);
}

float shortBarHeight(const zint_symbol& symbol, int rotation) {
    if (rotation != 0 || !rasterGeometryKnown(symbol) || symbol.rows != 1 || symbol.row_height[0] != 0 ||
        symbol.whitespace_height != 0 || (symbol.output_options & BARCODE_DOTTY_MODE) != 0)
        return 0;
    const bool eanUpc = symbol.symbology == BARCODE_EANX || symbol.symbology == BARCODE_ISBNX ||
                        symbol.symbology == BARCODE_UPCA || symbol.symbology == BARCODE_UPCE;
    const float shortHeight =
        eanUpc && eanUpcText(symbol).addon ? kShortBarModulesWithAddon : kShortBarModules;
    return symbol.height > shortHeight ? shortHeight : 0;
}

int repeatedBarRow(const zint_symbol& symbol, float barHeight) {
    const bool bars = (symbol.output_options & (BARCODE_BIND | BARCODE_BOX)) != 0;
    const int top = bars ? symbol.border_width * pixelsPerModule(symbol) : 0;
    return top + int(std::lround(barHeight * float(pixelsPerModule(symbol)))) - 1;
}

void settleRowHeights(zint_symbol& symbol) {
    float preset = 0;
    int sharing = 0;
    for (int row = 0; row < symbol.rows; ++row) {
        if (symbol.row_height[row] == 0)
            ++sharing;
        else
            preset += symbol.row_height[row];
    }
    if (sharing == 0)
        return;
    const float pixels = float(pixelsPerModule(symbol));
    const float shared = (symbol.height - preset) / float(sharing);
    symbol.height = preset + std::round(shared * pixels) / pixels * float(sharing);
}

int uprightRasterWidth(const zint_symbol& symbol) {
    if (!rasterGeometryKnown(symbol))
        return 0;
    const bool box = (symbol.output_options & BARCODE_BOX) != 0;
    const int modules = symbol.width + 2 * symbol.whitespace_width + (box ? 2 * symbol.border_width : 0) +
                        addedQuietModules(symbol);
    return modules * pixelsPerModule(symbol);
}

} // namespace vantrel
