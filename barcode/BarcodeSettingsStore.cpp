#include "barcode/BarcodeSettingsStore.h"

#include "barcode/SymbologyCatalogue.h"

#include <QSettings>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <type_traits>

namespace vantrel {

namespace {

QString storedKey(const StoredBarcodeSetting& row) {
    return QStringLiteral("barcode/") + QString::fromLatin1(row.key);
}

// A bool only from what QSettings writes for one ("true", "false") or a plain 0 or 1.
std::optional<bool> storedBool(const QVariant& value) {
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<double> storedNumber(const QVariant& value) {
    bool isNumber = false;
    const double number = value.toString().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The shortest text that reads back as `value`.
template <typename T> QString shortestText(T value) {
    char text[32];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
    return QString::fromLatin1(text, end.ptr - text);
}

template <typename T> void loadField(T& field, const QVariant& value, bool (*isAllowed)(double)) {
    if constexpr (std::is_same_v<T, bool>) {
        if (const std::optional<bool> flag = storedBool(value))
            field = *flag;
    } else {
        const std::optional<double> number = storedNumber(value);
        if (!number || (isAllowed && !isAllowed(*number)))
            return;
        if constexpr (std::is_integral_v<T>) {
            if (std::trunc(*number) != *number || *number < double(std::numeric_limits<T>::min()) ||
                *number > double(std::numeric_limits<T>::max()))
                return;
        }
        field = static_cast<T>(*number);
    }
}

} // namespace

bool isOfferedSymbology(double value) {
    return std::any_of(kSymbologyCatalogue.begin(), kSymbologyCatalogue.end(),
                       [value](const SymbologyEntry& entry) { return entry.symbology == value; });
}

bool isRightAngle(double value) {
    return value == 0 || value == 90 || value == 180 || value == 270;
}

bool isBorderFlag(double value) {
    return value == 0 || value == 2 || value == 4;
}

bool isScale(double value) {
    return value >= BarcodeSettings::kMinScale && value <= BarcodeSettings::kMaxScale;
}

bool isModuleWidth(double value) {
    return value >= kMinModuleMm && value <= kMaxModuleMm;
}

bool isColor(double value) {
    return value >= 0 && value <= 0xFFFFFF;
}

void saveBarcodeSettings(QSettings& store, const BarcodeSettings& settings) {
    for (const StoredBarcodeSetting& row : kStoredBarcodeSettings)
        std::visit(
            [&](auto field) {
                // Numbers with a fraction as their shortest text ("1.03"): QSettings writes a float as binary
                // data, and a double of it as "1.0299999713897705", neither easy to edit by hand.
                if constexpr (std::is_floating_point_v<std::remove_reference_t<decltype(settings.*field)>>)
                    store.setValue(storedKey(row), shortestText(settings.*field));
                else
                    store.setValue(storedKey(row), settings.*field);
            },
            row.field);
}

BarcodeSettings loadBarcodeSettings(const QSettings& store) {
    BarcodeSettings settings;
    for (const StoredBarcodeSetting& row : kStoredBarcodeSettings) {
        const QVariant value = store.value(storedKey(row));
        if (value.isValid())
            std::visit([&](auto field) { loadField(settings.*field, value, row.isAllowed); }, row.field);
    }
    return settings;
}

bool sameStoredSettings(const BarcodeSettings& a, const BarcodeSettings& b) {
    return std::all_of(std::begin(kStoredBarcodeSettings), std::end(kStoredBarcodeSettings),
                       [&](const StoredBarcodeSetting& row) {
                           return std::visit([&](auto field) { return a.*field == b.*field; }, row.field);
                       });
}

} // namespace vantrel
