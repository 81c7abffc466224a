/*
 * Describes each rendering setting once, as a row in a table, and gives the rest of the program
 * that table. A row carries the setting's document field, its type, an optional symbology option,
 * its command option and its settings key. It also carries three functions: a reader that returns
 * the setting as a QVariant, a writer that checks a QVariant and stores it, and a describer of the
 * values the setting allows. The writer returns an empty string on success and a translated "must
 * be …, not …" message on refusal, leaving the settings unchanged. Template factories build the
 * rows for whole numbers, flags, colours, numbered options, option flags and option texts. The
 * public functions expose the table, tell whether a symbology takes a row, and compare a row's
 * value with its start value.
 */
#include "barcode/BarcodeSettingFields.h"

#include "barcode/AppError.h"
#include "barcode/SymbologyCatalogue.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace vantrel {

namespace {

using enum SymbologyOption;

// The value as a user typed it, for a message.
QString shown(const QVariant& value) {
    // The text is passed through printableText before it is quoted, so odd characters typed by a
    // user show readably in the message.
    return printableText(value.toString());
}

// Builds every refusal message in one form; for example barHeight given "200" gives: must be from
// 1 to 150, not "200".
QString notAllowed(const QString& allowed, const QVariant& value) {
    return QCoreApplication::translate("BarcodeSettingFields", "must be %1, not \"%2\".")
        .arg(allowed, shown(value));
}

std::optional<double> numberOf(const QVariant& value) {
    // A boolean is refused as a number outright, whatever text or number it would convert to.
    if (value.typeId() == QMetaType::Bool)
        return std::nullopt;
    bool isNumber = false;
    // Surrounding spaces are allowed, so " 12 " reads as 12; infinities and NaN are refused so
    // that the range checks which follow compare real numbers.
    const double number = value.toString().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> wholeOf(const QVariant& value) {
    const std::optional<double> number = numberOf(value);
    // A value counts as whole only with no fractional part and a magnitude of at most 1e9, which
    // keeps the int conversion in range: "12.0" gives 12, while "12.5" and "3e10" are refused.
    if (!number || std::trunc(*number) != *number || std::abs(*number) > 1e9)
        return std::nullopt;
    return int(*number);
}

// A float as the double of its shortest text, so that 0.8f is written 0.8 and reads back as 0.8f.
double shortestDouble(float value) {
    // std::to_chars without a precision writes the shortest text that reads back as the same
    // float, and 32 bytes hold any such text.
    char text[32];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
    // Parsing that text as a double gives 0.8 for 0.8f rather than the float's exact binary value,
    // so a written file shows the number as typed.
    return QByteArray(text, int(end.ptr - text)).toDouble();
}

QString range(double min, double max) {
    // For whole ranges this reads, for example, "from 1 to 150"; both limits are inclusive in
    // every writer that uses it.
    return QCoreApplication::translate("SymbologyOptions", "from %1 to %2").arg(min).arg(max);
}

// "a, b or c"
QString oneOf(const QStringList& names) {
    // Joins all but the last name with commas and puts "or" before the last: {"none", "bind",
    // "box"} gives "none, bind or box". A single name comes back alone.
    QStringList first = names;
    const QString last = first.takeLast();
    return first.isEmpty() ? last
                           : QCoreApplication::translate("SymbologyOptions", "%1 or %2")
                                 .arg(first.join(QLatin1String(", ")), last);
}

// Reads through currentOptions, which goes through optionsOf.
const SymbologyOptions& ownOptions(const BarcodeSettings& settings) {
    return settings.currentOptions();
}
// Indexes the map by the current symbology, so a writer changes only that symbology's options and
// the others' stay as kept.
SymbologyOptions& ownOptions(BarcodeSettings& settings) {
    return settings.options[settings.symbology];
}

// The common settings' rows.

template <int BarcodeSettings::*member, SettingRange allowed>
BarcodeSettingField wholeField(const char* documentField, const char* commandOption,
                               const char* settingsKey) {
    // The member and its range are template arguments, so the lambdas capture nothing. With no
    // option, every symbology takes the row (see takesSetting).
    return {documentField,
            SettingType::Whole,
            std::nullopt,
            commandOption,
            settingsKey,
            [](const BarcodeSettings& settings) { return QVariant(settings.*member); },
            [](BarcodeSettings& settings, const QVariant& value) {
                const std::optional<int> number = wholeOf(value);
                // Both limits are inclusive; a number held as text, such as "20", is accepted like
                // 20.
                if (!number || *number < allowed.min || *number > allowed.max)
                    return notAllowed(range(allowed.min, allowed.max), value);
                settings.*member = *number;
                return QString();
            },
            [](Symbology) { return range(allowed.min, allowed.max); }};
}

QString flagAllowed() {
    return QCoreApplication::translate("BarcodeSettingFields", "true or false");
}

template <bool BarcodeSettings::*member>
BarcodeSettingField flagField(const char* documentField, const char* commandOption, const char* settingsKey) {
    return {documentField,
            SettingType::Flag,
            std::nullopt,
            commandOption,
            settingsKey,
            [](const BarcodeSettings& settings) { return QVariant(settings.*member); },
            [](BarcodeSettings& settings, const QVariant& value) {
                // Only a real boolean is accepted; the text "true" is refused, although numbers
                // may arrive as text.
                if (value.typeId() != QMetaType::Bool)
                    return notAllowed(flagAllowed(), value);
                settings.*member = value.toBool();
                return QString();
            },
            [](Symbology) { return QString(); }};
}

// Names for the values of an int setting, as its document field and command option take them.
struct NamedValue {
    const char* name;
    int value;
};

QStringList namesOf(std::span<const NamedValue> names) {
    QStringList list;
    for (const NamedValue& named : names)
        list.append(QString::fromLatin1(named.name));
    return list;
}

// The names are the degrees themselves; the rotation row matches them by number, not by name.
constexpr NamedValue kRotations[] = {{"0", 0}, {"90", 90}, {"180", 180}, {"270", 270}};
// The values are the flags borderFlags stores: 0 for none, BARCODE_BIND (2) and BARCODE_BOX (4).
constexpr NamedValue kBorders[] = {{"none", 0}, {"bind", 2}, {"box", 4}};

QString symbologyName(Symbology symbology) {
    const SymbologyEntry* entry = catalogueEntry(symbology);
    // A symbology missing from the catalogue is named by its number.
    return entry ? QString::fromLatin1(entry->name) : QString::number(symbology.number());
}

QString colorAllowed() {
    return QCoreApplication::translate("BarcodeSettingFields", "six hexadecimal digits RRGGBB");
}

template <ColorValue BarcodeSettings::*member>
BarcodeSettingField colorField(const char* documentField, const char* commandOption,
                               const char* settingsKey) {
    return {documentField,
            SettingType::Text,
            std::nullopt,
            commandOption,
            settingsKey,
            [](const BarcodeSettings& settings) { return QVariant(colorToHex(settings.*member)); },
            [](BarcodeSettings& settings, const QVariant& value) {
                // Trimmed, with one optional leading '#', so "#ff8000" and "FF8000" both pass.
                QString digits = value.toString().trimmed();
                if (digits.startsWith(QLatin1Char('#')))
                    digits.remove(0, 1);
                // Each of the six characters is checked as a hexadecimal digit before toUInt runs,
                // so a sign, a prefix or a seventh digit never reaches the conversion.
                bool ok = digits.size() == 6 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                              const char16_t u = c.toLower().unicode();
                              return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
                          });
                const uint rgb = ok ? digits.toUInt(&ok, 16) : 0;
                // A boolean is refused even if its text should pass the digit check.
                if (!ok || value.typeId() == QMetaType::Bool)
                    return notAllowed(colorAllowed(), value);
                // The settings keep red in the low byte.
                settings.*member = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
                // The typed RRGGBB has been reordered into the low-red form: "FF8000" gives rgb
                // 0xFF8000 and is stored as 0x0080FF.
                return QString();
            },
            [](Symbology) { return colorAllowed(); }};
}

QString scaleRange() {
    return range(double(BarcodeSettings::kMinScale), double(BarcodeSettings::kMaxScale));
}

// The options' rows.

template <SymbologyOption option>
BarcodeSettingField numberedField(const char* documentField, const char* commandOption,
                                  const char* settingsKey) {
    return {documentField,
            SettingType::Choice,
            option,
            commandOption,
            settingsKey,
            [](const BarcodeSettings& settings) {
                // numberedMember(option) selects the optional int of this option; an unset value,
                // or a symbology with no row for the option, reads as a null QVariant.
                const std::optional<int>& value = ownOptions(settings).*numberedMember(option);
                const NumberedOption* row = numberedOption(settings.symbology, option);
                if (!value || !row)
                    return QVariant();
                // With named choices the value is shown by choiceName; otherwise it is the bare
                // number.
                return row->choices.empty() ? QVariant(*value) : QVariant(choiceName(*row, *value));
            },
            [](BarcodeSettings& settings, const QVariant& value) {
                const NumberedOption* row = numberedOption(settings.symbology, option);
                // Refused with settingNotTaken's message when the current symbology has no row for
                // this option.
                if (!row)
                    return settingNotTaken(settings.symbology);
                // Text that namesAutomatic accepts leaves the option unset (nullopt) rather than
                // storing a number.
                if (value.typeId() == QMetaType::QString && namesAutomatic(value.toString())) {
                    ownOptions(settings).*numberedMember(option) = std::nullopt;
                    return QString();
                }
                // choiceValue maps the text to a number through the row; a boolean is refused
                // before it is tried.
                const std::optional<int> number =
                    value.typeId() == QMetaType::Bool ? std::nullopt : choiceValue(*row, value.toString());
                if (!number)
                    return notAllowed(allowedValues(*row), value);
                ownOptions(settings).*numberedMember(option) = *number;
                return QString();
            },
            [](Symbology symbology) {
                const NumberedOption* row = numberedOption(symbology, option);
                return row ? allowedValues(*row) : QString();
            }};
}

template <bool SymbologyOptions::*member, SymbologyOption option>
BarcodeSettingField optionFlag(const char* documentField, const char* commandOption,
                               const char* settingsKey) {
    // The flag belongs to the current symbology's options; whether the symbology takes it is left
    // to takesSetting on `option`.
    return {documentField,
            SettingType::Flag,
            option,
            commandOption,
            settingsKey,
            [](const BarcodeSettings& settings) { return QVariant(ownOptions(settings).*member); },
            [](BarcodeSettings& settings, const QVariant& value) {
                if (value.typeId() != QMetaType::Bool)
                    return notAllowed(flagAllowed(), value);
                ownOptions(settings).*member = value.toBool();
                return QString();
            },
            [](Symbology) { return QString(); }};
}

template <QString SymbologyOptions::*member, SymbologyOption option>
BarcodeSettingField optionText(const char* documentField, const char* commandOption,
                               const char* settingsKey) {
    return {documentField,
            SettingType::Text,
            option,
            commandOption,
            settingsKey,
            [](const BarcodeSettings& settings) {
                // An empty text reads as a null QVariant, the same as an unset one.
                const QString& text = ownOptions(settings).*member;
                return text.isEmpty() ? QVariant() : QVariant(text);
            },
            [](BarcodeSettings& settings, const QVariant& value) {
                // Any text is stored without a check here; it is checked later, when the symbol is
                // generated.
                ownOptions(settings).*member = value.toString();
                return QString();
            },
            [](Symbology) { return QString(); }};
}

QString eciAllowed() {
    // Lists each choice as "name (number)", separated by commas; the ECI row's writer accepts
    // either form.
    QStringList names;
    for (const OptionChoice& choice : eciChoices())
        names.append(QStringLiteral("%1 (%2)").arg(QLatin1String(choice.name)).arg(choice.value));
    return names.join(QLatin1String(", "));
}

QString structuredAppendAllowed() {
    return QCoreApplication::translate(
        "BarcodeSettingFields", "K/N or K/N/ID with K from 1 to N, N at least 2, an ID of printable ASCII");
}

// Each DataMatrixShape value gets the name the document and the command line use for it.
constexpr NamedValue kShapes[] = {{"automatic", int(vantrel::DataMatrixShape::Automatic)},
                                  {"square", int(vantrel::DataMatrixShape::SquareOnly)},
                                  {"dmre", int(vantrel::DataMatrixShape::AllowDmre)}};

// A value without a name is shown as its number.
QString namedValue(std::span<const NamedValue> names, int value) {
    for (const NamedValue& named : names)
        if (named.value == value)
            return QString::fromLatin1(named.name);
    return QString::number(value);
}

std::optional<int> valueNamed(std::span<const NamedValue> names, const QVariant& value) {
    // The match ignores surrounding spaces and case, so " Box " gives 4; a boolean, or any other
    // name, gives nullopt.
    if (value.typeId() == QMetaType::Bool)
        return std::nullopt;
    const QString text = value.toString().trimmed();
    for (const NamedValue& named : names)
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    return std::nullopt;
}

// Rows appear in barcodeSettingFields in this order; the common settings come first, then the
// symbology options.
const BarcodeSettingField kFields[] = {
    {"symbology", SettingType::Whole, std::nullopt, "symbology", "symbology",
     [](const BarcodeSettings& settings) { return QVariant(settings.symbology.number()); },
     [](BarcodeSettings& settings, const QVariant& value) {
         const std::optional<int> number = wholeOf(value);
         // Only numbers in the catalogue are taken; a whole number the catalogue lacks is refused.
         if (!number || !catalogueEntry(Symbology{*number}))
             return notAllowed(
                 QCoreApplication::translate("BarcodeSettingFields", "a number of --list-symbologies"),
                 value);
         settings.symbology = Symbology{*number};
         return QString();
     },
     [](Symbology) {
         return QCoreApplication::translate("BarcodeSettingFields", "a number of --list-symbologies");
     }},
    {"moduleMm", SettingType::Number, std::nullopt, "module-mm", "moduleMm",
     [](const BarcodeSettings& settings) { return QVariant(settings.moduleMm); },
     [](BarcodeSettings& settings, const QVariant& value) {
         const std::optional<double> number = numberOf(value);
         // Both limits are inclusive.
         if (!number || *number < kMinModuleMm || *number > kMaxModuleMm)
             return notAllowed(range(kMinModuleMm, kMaxModuleMm), value);
         settings.moduleMm = *number;
         return QString();
     },
     [](Symbology) { return range(kMinModuleMm, kMaxModuleMm); }},
    wholeField<&BarcodeSettings::barHeight, BarcodeSettings::kBarHeightRange>("barHeight", "height",
                                                                              "barHeight"),
    wholeField<&BarcodeSettings::whitespace, BarcodeSettings::kWhitespaceRange>("whitespace", "whitespace",
                                                                                "whitespace"),
    wholeField<&BarcodeSettings::verticalWhitespace, BarcodeSettings::kVerticalWhitespaceRange>(
        "verticalWhitespace", "vwhitespace", "verticalWhitespace"),
    flagField<&BarcodeSettings::quietZones>("quietZones", "quiet-zones", "quietZones"),
    {"showText", SettingType::Flag, std::nullopt, "no-text", "showText",
     [](const BarcodeSettings& settings) { return QVariant(settings.showText); },
     [](BarcodeSettings& settings, const QVariant& value) {
         if (value.typeId() != QMetaType::Bool)
             return notAllowed(flagAllowed(), value);
         settings.showText = value.toBool();
         return QString();
     },
     [](Symbology) { return QString(); }},
    {"rotation", SettingType::Whole, std::nullopt, "rotate", "rotation",
     [](const BarcodeSettings& settings) { return QVariant(settings.rotation); },
     [](BarcodeSettings& settings, const QVariant& value) {
         const std::optional<int> number = wholeOf(value);
         // `number` is an optional, and an empty one compares unequal to every value, so text that
         // is no whole number falls through to the refusal.
         const auto* found = std::find_if(std::begin(kRotations), std::end(kRotations),
                                          [&](const NamedValue& named) { return number == named.value; });
         if (found == std::end(kRotations))
             return notAllowed(oneOf(namesOf(kRotations)), value);
         settings.rotation = found->value;
         return QString();
     },
     [](Symbology) { return oneOf(namesOf(kRotations)); }},
    {"border", SettingType::Text, std::nullopt, "border", "borderFlags",
     [](const BarcodeSettings& settings) { return QVariant(namedValue(kBorders, settings.borderFlags)); },
     [](BarcodeSettings& settings, const QVariant& value) {
         // Matched by name only: "box" is taken, but the number 4 is not.
         const std::optional<int> flags = valueNamed(kBorders, value);
         if (!flags)
             return notAllowed(oneOf(namesOf(kBorders)), value);
         settings.borderFlags = *flags;
         return QString();
     },
     [](Symbology) { return oneOf(namesOf(kBorders)); }},
    wholeField<&BarcodeSettings::borderWidth, BarcodeSettings::kBorderWidthRange>(
        "borderWidth", "border-width", "borderWidth"),
    colorField<&BarcodeSettings::foregroundColor>("foreground", "foreground", "foregroundColor"),
    colorField<&BarcodeSettings::backgroundColor>("background", "background", "backgroundColor"),
    {"scale", SettingType::Number, std::nullopt, "scale", "scale",
     [](const BarcodeSettings& settings) { return QVariant(shortestDouble(settings.scale)); },
     [](BarcodeSettings& settings, const QVariant& value) {
         const std::optional<double> number = numberOf(value);
         // The double is checked against the float limits before it is narrowed; the reader uses
         // shortestDouble, so 0.8 written here reads back as 0.8.
         if (!number || *number < BarcodeSettings::kMinScale || *number > BarcodeSettings::kMaxScale)
             return notAllowed(scaleRange(), value);
         settings.scale = float(*number);
         return QString();
     },
     [](Symbology) { return scaleRange(); }},
    wholeField<&BarcodeSettings::dpi, BarcodeSettings::kDpiRange>("dpi", "dpi", "dpi"),

    numberedField<ErrorCorrection>("ecc", "ecc", "ecc"),
    numberedField<Size>("size", "size", "size"),
    {"shape", SettingType::Text, SymbologyOption::DataMatrixShape, "size", "dataMatrixShape",
     [](const BarcodeSettings& settings) {
         // A shape that kShapes does not name is shown as its number.
         return QVariant(namedValue(kShapes, int(ownOptions(settings).dataMatrixShape)));
     },
     [](BarcodeSettings& settings, const QVariant& value) {
         const std::optional<int> shape = valueNamed(kShapes, value);
         if (!shape)
             return notAllowed(oneOf(namesOf(kShapes)), value);
         // The cast is always to one of the three kShapes values, since valueNamed returns nothing
         // else.
         ownOptions(settings).dataMatrixShape = vantrel::DataMatrixShape(*shape);
         return QString();
     },
     [](Symbology) { return oneOf(namesOf(kShapes)); }},
    numberedField<Mask>("mask", "mask", "mask"),
    numberedField<Columns>("columns", "columns", "columns"),
    numberedField<Rows>("rows", "rows", "rows"),
    numberedField<Security>("security", "security", "security"),
    numberedField<CheckDigit>("checkDigit", "check-digit", "checkDigit"),
    numberedField<AddonGap>("addonGap", "addon-gap", "addonGap"),
    numberedField<Mode>("mode", "mode", "mode"),
    numberedField<CompositeType>("compositeType", "composite-type", "compositeType"),
    optionText<&SymbologyOptions::primary, Mode>("primary", "primary", "primary"),
    optionText<&SymbologyOptions::composite, Composite>("composite", "composite", "composite"),
    optionText<&SymbologyOptions::gs1DigitalLink, Gs1DigitalLink>("gs1DigitalLink", "gs1-digital-link",
                                                                  "gs1DigitalLink"),
    {"eci", SettingType::Choice, Eci, "eci", "eci",
     [](const BarcodeSettings& settings) {
         // An ECI of 0 reads as a null QVariant, like an unset option.
         const int eci = ownOptions(settings).eci;
         return eci == 0 ? QVariant() : QVariant(eci);
     },
     [](BarcodeSettings& settings, const QVariant& value) {
         const QString text = value.toString().trimmed();
         for (const OptionChoice& choice : eciChoices()) {
             // A choice matches by name, ignoring case, or by number, so both "UTF-8" style names
             // and their numbers are taken; the first match wins, and a boolean matches none.
             if (value.typeId() != QMetaType::Bool &&
                 (text.compare(QLatin1String(choice.name), Qt::CaseInsensitive) == 0 ||
                  wholeOf(value) == choice.value)) {
                 ownOptions(settings).eci = choice.value;
                 return QString();
             }
         }
         return notAllowed(eciAllowed(), value);
     },
     [](Symbology) { return eciAllowed(); }},
    {"structuredAppend", SettingType::Text, StructuredAppend, "structured-append", "structuredAppend",
     [](const BarcodeSettings& settings) {
         // A count of 0 stands for no structured append and reads as null.
         const vantrel::StructuredAppend& append = ownOptions(settings).structuredAppend;
         if (append.count == 0)
             return QVariant();
         // Written as K/N, or K/N/ID when there is an ID: index 2, count 3, ID "A/B" gives
         // "2/3/A/B".
         QStringList parts{QString::number(append.index), QString::number(append.count)};
         if (!append.id.isEmpty())
             parts.append(append.id);
         return QVariant(parts.join(QLatin1Char('/')));
     },
     [](BarcodeSettings& settings, const QVariant& value) {
         // The ID may hold slashes of its own: it is everything after the second.
         const QStringList parts = value.toString().split(QLatin1Char('/'));
         vantrel::StructuredAppend append;
         bool indexOk = false;
         bool countOk = false;
         // Only text is parsed; a number or a boolean leaves both flags false and is refused.
         if (parts.size() >= 2 && value.typeId() == QMetaType::QString) {
             append.index = parts[0].toInt(&indexOk);
             append.count = parts[1].toInt(&countOk);
             // Joining the remaining parts restores any slashes inside the ID: "2/3/A/B" gives the
             // ID "A/B".
             append.id = parts.mid(2).join(QLatin1Char('/'));
         }
         // Checked through optionsError with otherwise default options, so only the structured
         // append decides the outcome, and the current options stay untouched until it passes.
         SymbologyOptions checked;
         checked.structuredAppend = append;
         if (!indexOk || !countOk || append.count == 0 ||
             !optionsError(settings.symbology, checked).isEmpty())
             return notAllowed(structuredAppendAllowed(), value);
         ownOptions(settings).structuredAppend = append;
         return QString();
     },
     [](Symbology) { return structuredAppendAllowed(); }},
    optionFlag<&SymbologyOptions::readerInit, ReaderInit>("readerInit", "reader-init", "readerInit"),
    optionFlag<&SymbologyOptions::dotty, Dotty>("dotty", "dotty", "dotty"),
    {"dotSize", SettingType::Number, Dotty, "dot-size", "dotSize",
     [](const BarcodeSettings& settings) { return QVariant(shortestDouble(ownOptions(settings).dotSize)); },
     [](BarcodeSettings& settings, const QVariant& value) {
         // Both limits are inclusive; the value is stored as a float and read back through
         // shortestDouble.
         const std::optional<double> number = numberOf(value);
         if (!number || *number < kMinDotSize || *number > kMaxDotSize)
             return notAllowed(range(double(kMinDotSize), double(kMaxDotSize)), value);
         ownOptions(settings).dotSize = float(*number);
         return QString();
     },
     [](Symbology) { return range(double(kMinDotSize), double(kMaxDotSize)); }},
    optionFlag<&SymbologyOptions::compliantHeight, CompliantHeight>("compliantHeight", "compliant-height",
                                                                    "compliantHeight"),
    optionFlag<&SymbologyOptions::boldText, TextStyle>("boldText", "bold-text", "boldText"),
    optionFlag<&SymbologyOptions::smallText, TextStyle>("smallText", "small-text", "smallText"),
    optionFlag<&SymbologyOptions::fullMultibyte, FullMultibyte>("fullMultibyte", "full-multibyte",
                                                                "fullMultibyte"),
    optionFlag<&SymbologyOptions::gs1, Gs1>("gs1", "gs1", "gs1"),
    optionFlag<&SymbologyOptions::gs1GsSeparator, Gs1Separator>("gsSeparator", "gs-separator",
                                                                "gs1GsSeparator"),
};

} // namespace

std::span<const BarcodeSettingField> barcodeSettingFields() {
    return kFields;
}

bool takesSetting(Symbology symbology, const BarcodeSettingField& field) {
    // A row without an option is taken by every symbology; otherwise the symbology must list the
    // option.
    return !field.option || hasOption(symbology, *field.option);
}

bool hasDefaultValue(const BarcodeSettingField& field, const BarcodeSettings& settings) {
    // The start values keep the current symbology, so an option row is compared with that
    // symbology's own start options, and a common row with the common start value.
    BarcodeSettings startValues;
    startValues.symbology = settings.symbology;
    // The comparison is on the readers' QVariants, so an unset option and an empty text both match
    // a null start value.
    return field.value(settings) == field.value(startValues);
}

QString settingNotTaken(Symbology symbology) {
    // For example, a symbology named "X" in the catalogue gives "X does not take this setting.";
    // one missing from the catalogue is named by its number.
    return QCoreApplication::translate("BarcodeSettingFields", "%1 does not take this setting.")
        .arg(symbologyName(symbology));
}

} // namespace vantrel
