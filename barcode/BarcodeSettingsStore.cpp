#include "barcode/BarcodeSettingsStore.h"

#include "barcode/SymbologyCatalogue.h"

#include <QSettings>
#include <QStringList>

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

// A symbology is stored as libzint's number.
void loadField(Symbology& field, const QVariant& value, bool (*isAllowed)(double)) {
    int number = field.number();
    loadField(number, value, isAllowed);
    field = Symbology{number};
}

const QString kOptionsGroup = QStringLiteral("barcode/options/");

// One stored option: how it is read from and written to a settings value.
struct StoredOption {
    const char* key;
    QVariant (*get)(const SymbologyOptions& options);
    // Sets the option from `value`; false when the value is not of the option's kind.
    bool (*set)(SymbologyOptions& options, const QVariant& value);
};

template <SymbologyOption option> StoredOption numbered(const char* key) {
    return {key,
            [](const SymbologyOptions& options) {
                const std::optional<int>& value = options.*numberedMember(option);
                return value ? QVariant(*value) : QVariant();
            },
            [](SymbologyOptions& options, const QVariant& value) {
                const std::optional<double> number = storedNumber(value);
                if (!number || std::trunc(*number) != *number || std::abs(*number) > 1e6)
                    return false;
                options.*numberedMember(option) = int(*number);
                return true;
            }};
}

template <bool SymbologyOptions::*field> StoredOption flag(const char* key) {
    return {key, [](const SymbologyOptions& options) { return QVariant(options.*field); },
            [](SymbologyOptions& options, const QVariant& value) {
                const std::optional<bool> stored = storedBool(value);
                if (stored)
                    options.*field = *stored;
                return stored.has_value();
            }};
}

bool setWholeNumber(int& field, const QVariant& value) {
    const std::optional<double> number = storedNumber(value);
    if (!number || std::trunc(*number) != *number || std::abs(*number) > 1e6)
        return false;
    field = int(*number);
    return true;
}

const StoredOption kStoredOptions[] = {
    numbered<SymbologyOption::ErrorCorrection>("ecc"),
    numbered<SymbologyOption::Size>("size"),
    numbered<SymbologyOption::Mask>("mask"),
    numbered<SymbologyOption::Columns>("columns"),
    numbered<SymbologyOption::Rows>("rows"),
    numbered<SymbologyOption::Security>("security"),
    numbered<SymbologyOption::CheckDigit>("checkDigit"),
    numbered<SymbologyOption::AddonGap>("addonGap"),
    numbered<SymbologyOption::Mode>("mode"),
    numbered<SymbologyOption::CompositeType>("compositeType"),
    {"primary", [](const SymbologyOptions& options) { return QVariant(options.primary); },
     [](SymbologyOptions& options, const QVariant& value) {
         options.primary = value.toString();
         return true;
     }},
    {"eci", [](const SymbologyOptions& options) { return QVariant(options.eci); },
     [](SymbologyOptions& options, const QVariant& value) { return setWholeNumber(options.eci, value); }},
    {"structuredAppend",
     [](const SymbologyOptions& options) {
         const StructuredAppend& append = options.structuredAppend;
         return QVariant(
             QStringList{QString::number(append.index), QString::number(append.count), append.id}.join(
                 QLatin1Char('/')));
     },
     [](SymbologyOptions& options, const QVariant& value) {
         // The ID may hold slashes of its own: it is everything after the second.
         const QString text = value.toString();
         StructuredAppend append;
         append.id = text.section(QLatin1Char('/'), 2);
         return setWholeNumber(append.index, text.section(QLatin1Char('/'), 0, 0)) &&
                setWholeNumber(append.count, text.section(QLatin1Char('/'), 1, 1)) &&
                (options.structuredAppend = append, true);
     }},
    flag<&SymbologyOptions::readerInit>("readerInit"),
    flag<&SymbologyOptions::dotty>("dotty"),
    {"dotSize", [](const SymbologyOptions& options) { return QVariant(shortestText(options.dotSize)); },
     [](SymbologyOptions& options, const QVariant& value) {
         const std::optional<double> number = storedNumber(value);
         if (number)
             options.dotSize = float(*number);
         return number.has_value();
     }},
    flag<&SymbologyOptions::compliantHeight>("compliantHeight"),
    flag<&SymbologyOptions::boldText>("boldText"),
    flag<&SymbologyOptions::smallText>("smallText"),
    flag<&SymbologyOptions::gs1>("gs1"),
    flag<&SymbologyOptions::gs1GsSeparator>("gs1GsSeparator"),
    flag<&SymbologyOptions::fullMultibyte>("fullMultibyte"),
    {"dataMatrixShape",
     [](const SymbologyOptions& options) { return QVariant(int(options.dataMatrixShape)); },
     [](SymbologyOptions& options, const QVariant& value) {
         int shape = 0;
         if (!setWholeNumber(shape, value) || shape < 0 || shape > int(DataMatrixShape::AllowDmre))
             return false;
         options.dataMatrixShape = DataMatrixShape(shape);
         return true;
     }},
    {"composite", [](const SymbologyOptions& options) { return QVariant(options.composite); },
     [](SymbologyOptions& options, const QVariant& value) {
         options.composite = value.toString();
         return true;
     }},
    {"gs1DigitalLink", [](const SymbologyOptions& options) { return QVariant(options.gs1DigitalLink); },
     [](SymbologyOptions& options, const QVariant& value) {
         options.gs1DigitalLink = value.toString();
         return true;
     }},
};

void saveOptions(QSettings& store, const SymbologyOptionsMap& map) {
    store.remove(kOptionsGroup.chopped(1));
    const SymbologyOptions startValues;
    for (const auto& [symbology, options] : map) {
        if (options == startValues)
            continue;
        const QString group = kOptionsGroup + QString::number(symbology.number()) + QLatin1Char('/');
        for (const StoredOption& row : kStoredOptions) {
            const QVariant value = row.get(options);
            if (value.isValid() && value != row.get(startValues))
                store.setValue(group + QLatin1String(row.key), value);
        }
    }
}

// Each stored option is taken when the options with it still pass optionsError, so one bad value costs
// only itself.
SymbologyOptionsMap loadOptions(const QSettings& store) {
    SymbologyOptionsMap map;
    for (const QString& key : store.allKeys()) {
        if (!key.startsWith(kOptionsGroup))
            continue;
        bool isNumber = false;
        const Symbology symbology{key.section(QLatin1Char('/'), 2, 2).toInt(&isNumber)};
        const QString name = key.section(QLatin1Char('/'), 3);
        const auto row =
            std::find_if(std::begin(kStoredOptions), std::end(kStoredOptions),
                         [&](const StoredOption& option) { return name == QLatin1String(option.key); });
        if (!isNumber || row == std::end(kStoredOptions))
            continue;
        SymbologyOptions candidate = optionsOf(map, symbology);
        if (row->set(candidate, store.value(key)) && optionsError(symbology, candidate).isEmpty())
            map[symbology] = candidate;
    }
    return map;
}

} // namespace

bool isOfferedSymbology(double value) {
    return std::any_of(kSymbologyCatalogue.begin(), kSymbologyCatalogue.end(),
                       [value](const SymbologyEntry& entry) { return entry.symbology.number() == value; });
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
                using Field = std::remove_cvref_t<decltype(settings.*field)>;
                if constexpr (std::is_floating_point_v<Field>)
                    store.setValue(storedKey(row), shortestText(settings.*field));
                else if constexpr (std::is_same_v<Field, Symbology>)
                    store.setValue(storedKey(row), (settings.*field).number());
                else
                    store.setValue(storedKey(row), settings.*field);
            },
            row.field);
    saveOptions(store, settings.options);
}

BarcodeSettings loadBarcodeSettings(const QSettings& store) {
    BarcodeSettings settings;
    for (const StoredBarcodeSetting& row : kStoredBarcodeSettings) {
        const QVariant value = store.value(storedKey(row));
        if (value.isValid())
            std::visit([&](auto field) { loadField(settings.*field, value, row.isAllowed); }, row.field);
    }
    settings.options = loadOptions(store);
    return settings;
}

bool sameStoredSettings(const BarcodeSettings& a, const BarcodeSettings& b) {
    // An entry with the start values is stored as no entry.
    auto sameOptions = [](const SymbologyOptionsMap& a, const SymbologyOptionsMap& b) {
        return std::all_of(a.begin(), a.end(),
                           [&](const auto& entry) { return optionsOf(b, entry.first) == entry.second; });
    };
    return sameOptions(a.options, b.options) && sameOptions(b.options, a.options) &&
           std::all_of(std::begin(kStoredBarcodeSettings), std::end(kStoredBarcodeSettings),
                       [&](const StoredBarcodeSetting& row) {
                           return std::visit([&](auto field) { return a.*field == b.*field; }, row.field);
                       });
}

} // namespace vantrel
