#pragma once

#include "barcode/PhysicalSize.h"
#include "barcode/SymbologyOptions.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

struct zint_symbol;

namespace vantrel {

// A colour as the settings keep it: red in bits 0-7, green in 8-15, blue in 16-23 (0x00BBGGRR).
using ColorValue = std::uint32_t;

struct SettingRange {
    int min;
    int max;
};

// The border libzint draws: none, rules above and below the symbol (bind) or a box around it.
enum class BorderType { None = 0, Bind = 1, Box = 2 };
// libzint's flag for `type` as BarcodeSettings::borderFlags stores it: 0, BARCODE_BIND (2) or BARCODE_BOX
// (4).
int borderFlagsOf(BorderType type);

// The main window's rendering settings, with their start values.
struct BarcodeSettings {
    static constexpr SettingRange kWhitespaceRange{0, 20};
    static constexpr SettingRange kVerticalWhitespaceRange{0, 20};
    static constexpr SettingRange kBarHeightRange{1, 150};
    static constexpr SettingRange kBorderWidthRange{1, 10};
    static constexpr SettingRange kDpiRange{kMinDpi, kMaxDpi};
    static constexpr float kMinScale = kMinRasterScale;
    static constexpr float kMaxScale = kMaxRasterScale;

    Symbology symbology{92};
    int rotation = 0;           // degrees: 0, 90, 180, 270
    int whitespace = 0;         // modules, left and right
    int verticalWhitespace = 0; // modules, above and below, outside a border
    bool quietZones = false;    // libzint's standard quiet zones of the symbology, besides whitespace
    int barHeight = 50;         // modules
    int borderWidth = 1;        // modules
    int borderFlags = 0;        // 0, BARCODE_BIND (2) or BARCODE_BOX (4)
    float scale = 1.0f;         // libzint's: 2 pixels per module at 1 (see PhysicalSize.h)
    int dpi = kDefaultDpi;      // the resolution files carry and print at
    double moduleMm = defaultModuleMm(); // the module width asked for; scale holds the whole pixels fitted
    bool showText = true;
    ColorValue backgroundColor = 0xFFFFFF;
    ColorValue foregroundColor = 0x000000;
    SymbologyOptionsMap options; // each symbology's own, kept when another is chosen

    // The options of the current symbology.
    const SymbologyOptions& currentOptions() const { return optionsOf(options, symbology); }

    bool operator==(const BarcodeSettings&) const = default;
};

// A 24-bit raster (QImage::Format_RGB888), rows from top to bottom, exactly libzint's raster size.
// A null image is the empty bitmap.
using BarcodeBitmap = QImage;

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const noexcept;
};
using SymbolPtr = std::unique_ptr<zint_symbol, SymbolDeleter>;

// Six upper-case hexadecimal digits, red, green, blue: 0x0000FF (pure red) gives "FF0000".
QString colorToHex(ColorValue color);
QColor colorToQColor(ColorValue color);
ColorValue colorFromQColor(const QColor& color);

// `settings` with `component` as the 2-D part of their symbology when it is a composite one: how one row
// of a list, with its own 2-D part, is generated. An empty `component` is encoded as it is, for libzint to
// refuse, not replaced by the catalogue's example. Other symbologies' settings come back as they are.
BarcodeSettings withCompositeComponent(BarcodeSettings settings, const QString& component);

// The libzint symbology that encodes `utf8` for the catalogue's `symbology`. Eight digits in EAN, with or
// without an add-on, are an EAN-8 with its check digit as printed on a pack; libzint's EAN would pad them
// to an EAN-13 of other data, so they go to its EAN with check digit, which validates the last digit and
// draws the EAN-8. Every other input keeps `symbology`.
Symbology encodingSymbology(Symbology symbology, const QByteArray& utf8);

// The data the symbol of `text` carries: `text` itself, or, with a GS1 Digital Link domain in the
// symbology's options, the Digital Link URI of its elements after libzint has checked them as GS1 data.
// Empty, with the message in `errorText`, when the elements fail either.
std::optional<QString> encodedData(const QString& text, const BarcodeSettings& settings, QString& errorText);

// The data libzint encodes for `utf8` typed in the catalogue's `symbology`. libzint 2.11.1 takes EAN-14 and
// ITF-14 only as 13 digits and NVE-18 only as 17, and adds the GS1 check digit itself: typed with it (14 or
// 18 digits), they go without it. Every other input comes back as it is.
QByteArray encodingData(Symbology symbology, const QByteArray& utf8);

// Why an EAN-14, ITF-14 or NVE-18 typed with its check digit cannot be encoded: "Invalid check digit '3',
// expecting '1'", as libzint words it for DataBar. Empty for a right check digit and for any other input.
QString checkDigitError(Symbology symbology, const QByteArray& utf8);

// What a generation leaves in its target besides the symbol it encodes.
enum class RasterUse {
    Copied, // a copy of libzint's raster, framed by the margin: the target outlives the symbol
    Shared, // libzint's raster itself, read-only and without a margin: valid until the symbol is regenerated
    None,   // no raster, for the vector writers: the symbol's heights are settled as rasterising would leave
            // them, and where that cannot be known without drawing (RasterGeometry.h), the raster is drawn
            // all the same and left in the symbol
    ModuleGrid, // no raster where it is the module grid scaled (rasterIsModuleGrid) or, upright, drawn with
                // short bars (shortBarHeight), the heights settled as for None, for a writer that builds its
                // rows from the grid or from short bars; elsewhere as Shared
};

// Generates `text` with `settings` into `target`. `symbol` is deleted and replaced by a new one before
// anything can fail, so afterwards it holds the symbol of this call, successful or not. Returns true when
// libzint encoded and rasterised, also with a warning (an ECI it chose, a height outside its standard): the
// symbol is drawn as libzint drew it. `target` is left untouched after a failure. `errorText` receives
// libzint's message in every case: its error after a failure, its warning after a success with one, empty
// after one without. GS1 data that fails libzint's checks, which libzint only warns about, fails as
// "Invalid GS1 data: " and libzint's detail. With a `margin`, the
// target is the raster framed by that many pixels of the background colour on every side.
// EAN/UPC bars with an add-on lower than libzint can draw are raised to its lowest safe height, 4 modules;
// symbol->height holds the bar height drawn. With any RasterUse but Copied, the target is emptied first.
bool generateBarcode(SymbolPtr& symbol, BarcodeBitmap& target, const QString& text,
                     const BarcodeSettings& settings, QString& errorText, int margin = 0,
                     RasterUse raster = RasterUse::Copied);

// The owner of the current settings and of the symbol of the most recent generation, as the main window
// keeps them; the batch export generates through the same object.
class BarcodeGenerator {
public:
    const BarcodeSettings& settings() const { return m_settings; }
    // Replaces the current settings; true when they differ from those held before.
    bool setSettings(const BarcodeSettings& settings);
    // Sets one setting (`set(&BarcodeSettings::rotation, 90)`); true when its value changed.
    template <typename Value> bool set(Value BarcodeSettings::*field, std::type_identity_t<Value> value) {
        if (m_settings.*field == value)
            return false;
        m_settings.*field = value;
        return true;
    }

    // The symbol of the most recent generation; null before the first. The writers may change its fields
    // for a while, restoring them before they return.
    zint_symbol* symbol() { return m_symbol.get(); }
    const zint_symbol* symbol() const { return m_symbol.get(); }

    bool generateBarcode(BarcodeBitmap& target, const QString& text, const BarcodeSettings& settings,
                         QString& errorText, int margin = 0, RasterUse raster = RasterUse::Copied);
    // generateBarcode with the current settings; the error text is dropped.
    bool generateWithCurrentSettings(BarcodeBitmap& target, const QString& text);

private:
    BarcodeSettings m_settings;
    SymbolPtr m_symbol;
};

} // namespace vantrel
