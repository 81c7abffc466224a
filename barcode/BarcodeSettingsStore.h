#pragma once

// The generation settings as the program remembers them between runs: one row per BarcodeSettings field,
// stored under "barcode/<key>". A stored value that is missing, of the wrong kind or out of its field's
// range is ignored and the field keeps its start value, so a hand-edited or old file never reaches libzint.

#include "barcode/BarcodeGenerator.h"

#include <variant>

class QSettings;

namespace vantrel {

using StoredField =
    std::variant<Symbology BarcodeSettings::*, int BarcodeSettings::*, float BarcodeSettings::*,
                 double BarcodeSettings::*, bool BarcodeSettings::*, ColorValue BarcodeSettings::*>;

struct StoredBarcodeSetting {
    const char* key;
    StoredField field;
    // Whether a stored number may be used; null takes any value of the field's type.
    bool (*isAllowed)(double value);
};

template <SettingRange range> constexpr bool isInRange(double value) {
    return value >= range.min && value <= range.max;
}
bool isOfferedSymbology(double value);
bool isRightAngle(double value);
bool isBorderFlag(double value);
bool isScale(double value);
bool isModuleWidth(double value);
bool isColor(double value);

// Another remembered field is one row.
inline constexpr StoredBarcodeSetting kStoredBarcodeSettings[] = {
    {"symbology", &BarcodeSettings::symbology, isOfferedSymbology},
    {"rotation", &BarcodeSettings::rotation, isRightAngle},
    {"whitespace", &BarcodeSettings::whitespace, isInRange<BarcodeSettings::kWhitespaceRange>},
    {"verticalWhitespace", &BarcodeSettings::verticalWhitespace,
     isInRange<BarcodeSettings::kVerticalWhitespaceRange>},
    {"quietZones", &BarcodeSettings::quietZones, nullptr},
    {"barHeight", &BarcodeSettings::barHeight, isInRange<BarcodeSettings::kBarHeightRange>},
    {"borderWidth", &BarcodeSettings::borderWidth, isInRange<BarcodeSettings::kBorderWidthRange>},
    {"borderFlags", &BarcodeSettings::borderFlags, isBorderFlag},
    {"scale", &BarcodeSettings::scale, isScale},
    {"dpi", &BarcodeSettings::dpi, isInRange<BarcodeSettings::kDpiRange>},
    {"moduleMm", &BarcodeSettings::moduleMm, isModuleWidth},
    {"showText", &BarcodeSettings::showText, nullptr},
    {"backgroundColor", &BarcodeSettings::backgroundColor, isColor},
    {"foregroundColor", &BarcodeSettings::foregroundColor, isColor},
};

// Each symbology's options are kept under "barcode/options/<libzint number>/<key>", only those whose
// options differ from the start values; a stored option that libzint could not take is ignored alone.

// Writes every row of `settings` and the options of each symbology to `store`.
void saveBarcodeSettings(QSettings& store, const BarcodeSettings& settings);
// The stored settings over the start values of BarcodeSettings(); rows that are not stored or not allowed
// keep their start value.
BarcodeSettings loadBarcodeSettings(const QSettings& store);
// True when the remembered fields and options of `a` and `b` are equal (the fields outside the table do not
// count).
bool sameStoredSettings(const BarcodeSettings& a, const BarcodeSettings& b);

} // namespace vantrel
