#include "barcode/SymbologyOptions.h"

#include "barcode/Gs1.h"
#include "barcode/SymbologyCatalogue.h"

#include <QCoreApplication>
#include <QStringList>

#include <zint.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vantrel {

namespace {

using enum SymbologyOption;
using enum ZintField;

constexpr OptionChoice kQrEcc[] = {{"L", 1}, {"M", 2}, {"Q", 3}, {"H", 4}};
constexpr OptionChoice kMicroQrEcc[] = {{"L", 1}, {"M", 2}, {"Q", 3}};
constexpr OptionChoice kMicroQrSize[] = {{"M1", 1}, {"M2", 2}, {"M3", 3}, {"M4", 4}};
constexpr OptionChoice kRmqrEcc[] = {{"M", 2}, {"H", 4}};
constexpr OptionChoice kHanXinEcc[] = {{"L1", 1}, {"L2", 2}, {"L3", 3}, {"L4", 4}};
constexpr OptionChoice kGridMatrixEcc[] = {{"L1", 1}, {"L2", 2}, {"L3", 3}, {"L4", 4}, {"L5", 5}};
constexpr OptionChoice kAztecEcc[] = {{"10%", 1}, {"23%", 2}, {"36%", 3}, {"50%", 4}};
constexpr OptionChoice kUltracodeEcc[] = {{"EC0", 1}, {"EC1", 2}, {"EC2", 3},
                                          {"EC3", 4}, {"EC4", 5}, {"EC5", 6}};
constexpr OptionChoice kCodeOneSize[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5},
                                         {"F", 6}, {"G", 7}, {"H", 8}, {"S", 9}, {"T", 10}};
// Rows x columns in libzint's order: square, rectangular, then DMRE.
constexpr OptionChoice kDataMatrixSize[] = {
    {"10x10", 1},  {"12x12", 2},  {"14x14", 3},    {"16x16", 4},    {"18x18", 5},    {"20x20", 6},
    {"22x22", 7},  {"24x24", 8},  {"26x26", 9},    {"32x32", 10},   {"36x36", 11},   {"40x40", 12},
    {"44x44", 13}, {"48x48", 14}, {"52x52", 15},   {"64x64", 16},   {"72x72", 17},   {"80x80", 18},
    {"88x88", 19}, {"96x96", 20}, {"104x104", 21}, {"120x120", 22}, {"132x132", 23}, {"144x144", 24},
    {"8x18", 25},  {"8x32", 26},  {"12x26", 27},   {"12x36", 28},   {"16x36", 29},   {"16x48", 30},
    {"8x48", 31},  {"8x64", 32},  {"8x80", 33},    {"8x96", 34},    {"8x120", 35},   {"8x144", 36},
    {"12x64", 37}, {"12x88", 38}, {"16x64", 39},   {"20x36", 40},   {"20x44", 41},   {"20x64", 42},
    {"22x48", 43}, {"24x48", 44}, {"24x64", 45},   {"26x40", 46},   {"26x48", 47},   {"26x64", 48}};
constexpr OptionChoice kMod43[] = {{"none", 0}, {"mod43", 1}};
constexpr OptionChoice kCode93Check[] = {{"hidden", 0}, {"shown", 1}};
constexpr OptionChoice kCode11Check[] = {{"two", 0}, {"one", 1}, {"none", 2}};
constexpr OptionChoice kTwoOfFiveCheck[] = {{"none", 0}, {"mod10", 1}, {"mod10-hidden", 2}};
constexpr OptionChoice kMsiCheck[] = {{"none", 0},           {"mod10", 1},       {"mod10-mod10", 2},
                                      {"mod11", 3},          {"mod11-mod10", 4}, {"mod11-ncr", 5},
                                      {"mod11-ncr-mod10", 6}};
constexpr OptionChoice kCodabarCheck[] = {{"none", 0}, {"mod16", 1}};
// CC-C stacks only over GS1-128.
constexpr OptionChoice kCompositeTypes[] = {{"A", 1}, {"B", 2}, {"C", 3}};
constexpr OptionChoice kCompositeTypesAB[] = {{"A", 1}, {"B", 2}};

constexpr NumberedOption kQrOptions[] = {
    {ErrorCorrection, Option1, 1, 4, kQrEcc}, {Size, Option2, 1, 40, {}}, {Mask, Option3, 0, 7, {}}};
constexpr NumberedOption kMicroQrOptions[] = {{ErrorCorrection, Option1, 1, 3, kMicroQrEcc},
                                              {Size, Option2, 1, 4, kMicroQrSize},
                                              {Mask, Option3, 0, 3, {}}};
constexpr NumberedOption kUpnQrOptions[] = {{Mask, Option3, 0, 7, {}}};
constexpr NumberedOption kRmqrOptions[] = {{ErrorCorrection, Option1, 2, 4, kRmqrEcc},
                                           {Size, Option2, 1, 38, {}}};
constexpr NumberedOption kHanXinOptions[] = {
    {ErrorCorrection, Option1, 1, 4, kHanXinEcc}, {Size, Option2, 1, 84, {}}, {Mask, Option3, 0, 3, {}}};
constexpr NumberedOption kGridMatrixOptions[] = {{ErrorCorrection, Option1, 1, 5, kGridMatrixEcc},
                                                 {Size, Option2, 1, 13, {}}};
constexpr NumberedOption kDataMatrixOptions[] = {{Size, Option2, 1, 48, kDataMatrixSize}};
// Sizes 1 to 4 are the compact symbols' layers, 5 to 36 the full symbols' layers 1 to 32.
constexpr NumberedOption kAztecOptions[] = {{ErrorCorrection, Option1, 1, 4, kAztecEcc},
                                            {Size, Option2, 1, 36, {}}};
constexpr NumberedOption kPdf417Options[] = {
    {Security, Option1, 0, 8, {}}, {Columns, Option2, 1, 30, {}}, {Rows, Option3, 3, 90, {}}};
constexpr NumberedOption kMicroPdf417Options[] = {{Columns, Option2, 1, 4, {}}};
constexpr NumberedOption kCodablockOptions[] = {{Rows, Option1, 1, 44, {}}, {Columns, Option2, 9, 67, {}}};
constexpr NumberedOption kCode16kOptions[] = {{Rows, Option1, 1, 16, {}}};
constexpr NumberedOption kCode49Options[] = {{Rows, Option1, 1, 8, {}}};
constexpr NumberedOption kDotCodeOptions[] = {{Columns, Option2, 5, 200, {}}, {Mask, Option3, 0, 7, {}}};
constexpr NumberedOption kUltracodeOptions[] = {{ErrorCorrection, Option1, 1, 6, kUltracodeEcc}};
constexpr NumberedOption kCodeOneOptions[] = {{Size, Option2, 1, 10, kCodeOneSize}};
constexpr NumberedOption kMaxiCodeOptions[] = {{Mode, Option1, 2, 6, {}}};
constexpr NumberedOption kCode39Options[] = {{CheckDigit, Option2, 0, 1, kMod43}};
constexpr NumberedOption kCode93Options[] = {{CheckDigit, Option2, 0, 1, kCode93Check}};
constexpr NumberedOption kCode11Options[] = {{CheckDigit, Option2, 0, 2, kCode11Check}};
constexpr NumberedOption kTwoOfFiveOptions[] = {{CheckDigit, Option2, 0, 2, kTwoOfFiveCheck}};
constexpr NumberedOption kMsiOptions[] = {{CheckDigit, Option2, 0, 6, kMsiCheck}};
constexpr NumberedOption kCodabarOptions[] = {{CheckDigit, Option2, 0, 1, kCodabarCheck}};
// Channel Code's size is its number of channels.
constexpr NumberedOption kChannelOptions[] = {{Size, Option2, 3, 8, {}}};
constexpr NumberedOption kEanAddonOptions[] = {{AddonGap, Option2, 7, 12, {}}};
constexpr NumberedOption kUpcAAddonOptions[] = {{AddonGap, Option2, 9, 12, {}}};
constexpr NumberedOption kCompositeOptions[] = {{CompositeType, Option1, 1, 2, kCompositeTypesAB}};
constexpr NumberedOption kGs1128CompositeOptions[] = {{CompositeType, Option1, 1, 3, kCompositeTypes}};

struct Family {
    std::initializer_list<Symbology> symbologies;
    std::span<const NumberedOption> options;
};

const Family kFamilies[] = {
    {{Symbology{BARCODE_QRCODE}, Symbology{BARCODE_HIBC_QR}}, kQrOptions},
    {{Symbology{BARCODE_UPNQR}}, kUpnQrOptions},
    {{Symbology{BARCODE_MICROQR}}, kMicroQrOptions},
    {{Symbology{BARCODE_RMQR}}, kRmqrOptions},
    {{Symbology{BARCODE_HANXIN}}, kHanXinOptions},
    {{Symbology{BARCODE_GRIDMATRIX}}, kGridMatrixOptions},
    {{Symbology{BARCODE_DATAMATRIX}, Symbology{BARCODE_HIBC_DM}}, kDataMatrixOptions},
    {{Symbology{BARCODE_AZTEC}, Symbology{BARCODE_HIBC_AZTEC}}, kAztecOptions},
    {{Symbology{BARCODE_PDF417}, Symbology{BARCODE_PDF417COMP}, Symbology{BARCODE_HIBC_PDF}}, kPdf417Options},
    {{Symbology{BARCODE_MICROPDF417}, Symbology{BARCODE_HIBC_MICPDF}}, kMicroPdf417Options},
    {{Symbology{BARCODE_CODABLOCKF}, Symbology{BARCODE_HIBC_BLOCKF}}, kCodablockOptions},
    {{Symbology{BARCODE_CODE16K}}, kCode16kOptions},
    {{Symbology{BARCODE_CODE49}}, kCode49Options},
    {{Symbology{BARCODE_DOTCODE}}, kDotCodeOptions},
    {{Symbology{BARCODE_ULTRA}}, kUltracodeOptions},
    {{Symbology{BARCODE_CODEONE}}, kCodeOneOptions},
    {{Symbology{BARCODE_MAXICODE}}, kMaxiCodeOptions},
    {{Symbology{BARCODE_CODE39}, Symbology{BARCODE_EXCODE39}, Symbology{BARCODE_LOGMARS}}, kCode39Options},
    {{Symbology{BARCODE_CODE93}}, kCode93Options},
    {{Symbology{BARCODE_CODE11}}, kCode11Options},
    {{Symbology{BARCODE_C25STANDARD}, Symbology{BARCODE_C25INTER}, Symbology{BARCODE_C25IATA},
      Symbology{BARCODE_C25LOGIC}, Symbology{BARCODE_C25IND}},
     kTwoOfFiveOptions},
    {{Symbology{BARCODE_MSI_PLESSEY}}, kMsiOptions},
    {{Symbology{BARCODE_CODABAR}}, kCodabarOptions},
    {{Symbology{BARCODE_CHANNEL}}, kChannelOptions},
    {{Symbology{BARCODE_EANX}, Symbology{BARCODE_EANX_CHK}, Symbology{BARCODE_UPCE},
      Symbology{BARCODE_UPCE_CHK}, Symbology{BARCODE_ISBNX}},
     kEanAddonOptions},
    {{Symbology{BARCODE_UPCA}, Symbology{BARCODE_UPCA_CHK}}, kUpcAAddonOptions},
    {{Symbology{BARCODE_GS1_128_CC}}, kGs1128CompositeOptions},
    {{Symbology{BARCODE_EANX_CC}, Symbology{BARCODE_DBAR_OMN_CC}, Symbology{BARCODE_DBAR_LTD_CC},
      Symbology{BARCODE_DBAR_EXP_CC}, Symbology{BARCODE_UPCA_CC}, Symbology{BARCODE_UPCE_CC},
      Symbology{BARCODE_DBAR_STK_CC}, Symbology{BARCODE_DBAR_OMNSTK_CC}, Symbology{BARCODE_DBAR_EXPSTK_CC}},
     kCompositeOptions},
};

// The options libzint reports itself, with the capability that says so.
// The options libzint's capabilities decide, as the catalogue reads them.
struct CapabilityOption {
    SymbologyOption option;
    bool SymbologyCapabilities::*capable;
};
constexpr CapabilityOption kCapabilityOptions[] = {
    {Eci, &SymbologyCapabilities::eci},
    {StructuredAppend, &SymbologyCapabilities::structuredAppend},
    {ReaderInit, &SymbologyCapabilities::readerInit},
    {Dotty, &SymbologyCapabilities::dotty},
    {CompliantHeight, &SymbologyCapabilities::compliantHeight},
    {TextStyle, &SymbologyCapabilities::humanReadableText},
    {Gs1, &SymbologyCapabilities::gs1},
    {FullMultibyte, &SymbologyCapabilities::fullMultibyte},
};

constexpr OptionChoice kEciChoices[] = {
    {"ISO-8859-1", 3},    {"ISO-8859-2", 4},    {"ISO-8859-3", 5},    {"ISO-8859-4", 6},
    {"ISO-8859-5", 7},    {"ISO-8859-6", 8},    {"ISO-8859-7", 9},    {"ISO-8859-8", 10},
    {"ISO-8859-9", 11},   {"ISO-8859-10", 12},  {"ISO-8859-11", 13},  {"ISO-8859-13", 15},
    {"ISO-8859-14", 16},  {"ISO-8859-15", 17},  {"ISO-8859-16", 18},  {"Shift_JIS", 20},
    {"Windows-1250", 21}, {"Windows-1251", 22}, {"Windows-1252", 23}, {"Windows-1256", 24},
    {"UTF-16BE", 25},     {"UTF-8", 26},        {"ASCII", 27},        {"Big5", 28},
    {"GB2312", 29},       {"EUC-KR", 30},       {"GBK", 31},          {"GB18030", 32},
    {"UTF-16LE", 33},     {"UTF-32BE", 34},     {"UTF-32LE", 35},     {"ISO-646", 170},
    {"binary", 899}};
constexpr int kBinaryEci = 899;

constexpr std::size_t kPrimaryBytes = sizeof(zint_symbol::primary) - 1;

bool isPrintableAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

} // namespace

std::optional<int> SymbologyOptions::*numberedMember(SymbologyOption option) {
    switch (option) {
    case ErrorCorrection:
        return &SymbologyOptions::errorCorrection;
    case Size:
        return &SymbologyOptions::size;
    case Mask:
        return &SymbologyOptions::mask;
    case Columns:
        return &SymbologyOptions::columns;
    case Rows:
        return &SymbologyOptions::rows;
    case Security:
        return &SymbologyOptions::security;
    case CheckDigit:
        return &SymbologyOptions::checkDigit;
    case AddonGap:
        return &SymbologyOptions::addonGap;
    case Mode:
        return &SymbologyOptions::mode;
    case CompositeType:
        return &SymbologyOptions::compositeType;
    default:
        return nullptr;
    }
}

const SymbologyOptions& optionsOf(const SymbologyOptionsMap& map, Symbology symbology) {
    static const SymbologyOptions kStartValues;
    const auto found = map.find(symbology);
    return found == map.end() ? kStartValues : found->second;
}

std::span<const NumberedOption> numberedOptions(Symbology symbology) {
    for (const Family& family : kFamilies)
        if (std::find(family.symbologies.begin(), family.symbologies.end(), symbology) !=
            family.symbologies.end())
            return family.options;
    return {};
}

const NumberedOption* numberedOption(Symbology symbology, SymbologyOption option) {
    for (const NumberedOption& row : numberedOptions(symbology))
        if (row.option == option)
            return &row;
    return nullptr;
}

std::vector<SymbologyOption> optionsOfSymbology(Symbology symbology) {
    std::vector<SymbologyOption> options;
    for (const NumberedOption& row : numberedOptions(symbology))
        options.push_back(row.option);
    const SymbologyCapabilities capabilities = symbologyCapabilities(symbology);
    for (const CapabilityOption& row : kCapabilityOptions)
        if (capabilities.*row.capable)
            options.push_back(row.option);
    if (symbology == Symbology{BARCODE_DATAMATRIX} || symbology == Symbology{BARCODE_HIBC_DM})
        options.push_back(SymbologyOption::DataMatrixShape);
    if (symbology == Symbology{BARCODE_DATAMATRIX})
        options.push_back(Gs1Separator);
    if (isComposite(symbology))
        options.push_back(Composite);
    if (symbology == Symbology{BARCODE_QRCODE} || symbology == Symbology{BARCODE_DATAMATRIX})
        options.push_back(Gs1DigitalLink);
    return options;
}

bool hasOption(Symbology symbology, SymbologyOption option) {
    const std::vector<SymbologyOption> options = optionsOfSymbology(symbology);
    return std::find(options.begin(), options.end(), option) != options.end();
}

bool isAlwaysGs1(Symbology symbology) {
    switch (symbology.number()) {
    case BARCODE_GS1_128:
    case BARCODE_DBAR_EXP:
    case BARCODE_DBAR_EXPSTK:
        return true;
    default:
        return symbology.number() >= BARCODE_EANX_CC && symbology.number() <= BARCODE_DBAR_EXPSTK_CC;
    }
}

bool isDrawnAsDots(Symbology symbology, const SymbologyOptions& options) {
    return symbology == Symbology{BARCODE_DOTCODE} || (options.dotty && hasOption(symbology, Dotty));
}

bool isComposite(Symbology symbology) {
    const SymbologyEntry* entry = catalogueEntry(symbology);
    return entry && *entry->compositeExample;
}

QString compositeComponent(Symbology symbology, const SymbologyOptions& options) {
    if (!isComposite(symbology))
        return {};
    return options.composite.isEmpty() && !options.compositeFromRow
               ? QString::fromLatin1(catalogueEntry(symbology)->compositeExample)
               : options.composite;
}

std::span<const OptionChoice> eciChoices() {
    return kEciChoices;
}

QString choiceName(const NumberedOption& option, int value) {
    for (const OptionChoice& choice : option.choices)
        if (choice.value == value)
            return QString::fromLatin1(choice.name);
    return QString::number(value);
}

std::optional<int> choiceValue(const NumberedOption& option, const QString& text) {
    const QString wanted = text.trimmed();
    for (const OptionChoice& choice : option.choices)
        if (wanted.compare(QLatin1String(choice.name), Qt::CaseInsensitive) == 0)
            return choice.value;
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (!isNumber || number < option.min || number > option.max)
        return std::nullopt;
    if (option.choices.empty() ||
        std::any_of(option.choices.begin(), option.choices.end(),
                    [number](const OptionChoice& choice) { return choice.value == number; }))
        return number;
    return std::nullopt;
}

bool namesAutomatic(const QString& text) {
    return text.trimmed().compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0;
}

QString allowedValues(const NumberedOption& option) {
    if (option.choices.empty())
        return QCoreApplication::translate("SymbologyOptions", "from %1 to %2")
            .arg(option.min)
            .arg(option.max);
    QStringList names;
    for (const OptionChoice& choice : option.choices)
        names.append(QString::fromLatin1(choice.name));
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : QCoreApplication::translate("SymbologyOptions", "%1 or %2")
                                 .arg(names.join(QLatin1String(", ")), last);
}

QString optionsError(Symbology symbology, const SymbologyOptions& options) {
    for (const NumberedOption& row : numberedOptions(symbology)) {
        const std::optional<int>& value = options.*numberedMember(row.option);
        if (value && !choiceValue(row, QString::number(*value)))
            return QCoreApplication::translate("SymbologyOptions", "The option's value %1 is not %2.")
                .arg(*value)
                .arg(allowedValues(row));
    }
    if (options.eci != 0 &&
        std::none_of(std::begin(kEciChoices), std::end(kEciChoices),
                     [&](const OptionChoice& choice) { return choice.value == options.eci; }))
        return QCoreApplication::translate("SymbologyOptions", "ECI %1 is not one of the encodings offered.")
            .arg(options.eci);
    const vantrel::StructuredAppend& append = options.structuredAppend;
    if (append.count != 0 && (append.count < 2 || append.count > kMaxStructuredAppendCount ||
                              append.index < 1 || append.index > append.count))
        return QCoreApplication::translate(
            "SymbologyOptions",
            "Structured append needs a position from 1 to the count, and a count of at least 2.");
    if (append.id.size() > kMaxStructuredAppendId || !isPrintableAscii(append.id))
        return QCoreApplication::translate("SymbologyOptions",
                                           "A structured append ID is at most %1 printable ASCII characters.")
            .arg(kMaxStructuredAppendId);
    if (!(options.dotSize >= kMinDotSize && options.dotSize <= kMaxDotSize))
        return QCoreApplication::translate("SymbologyOptions", "The dot size must be from %1 to %2 modules.")
            .arg(double(kMinDotSize))
            .arg(double(kMaxDotSize));
    // libzint reads the 2-D part up to its first NUL: the rest would be lost without a word.
    if (options.composite.contains(QChar(0)))
        return QCoreApplication::translate("SymbologyOptions",
                                           "The 2-D component cannot hold a NUL character.");
    if (options.primary.toLatin1().size() > qsizetype(kPrimaryBytes) || !isPrintableAscii(options.primary))
        return QCoreApplication::translate("SymbologyOptions",
                                           "The primary message is at most %1 printable ASCII characters.")
            .arg(kPrimaryBytes);
    // Options libzint would ignore without a word: the user meant something the symbol would not show.
    if (!options.primary.isEmpty() && options.mode && *options.mode != 2 && *options.mode != 3)
        return QCoreApplication::translate(
                   "SymbologyOptions",
                   "A primary message applies only to MaxiCode modes 2 and 3, not to mode %1.")
            .arg(*options.mode);
    if (options.gs1GsSeparator && !options.gs1 && !isAlwaysGs1(symbology))
        return QCoreApplication::translate("SymbologyOptions",
                                           "The GS separator applies only to GS1 data: turn GS1 on as well.");
    if (!options.gs1DigitalLink.isEmpty()) {
        // The symbol carries a URI, which GS1 mode would take for an element string.
        if (options.gs1)
            return QCoreApplication::translate(
                "SymbologyOptions", "GS1 Digital Link encodes a URI: choose it or GS1 data, not both.");
        return digitalLinkDomainError(options.gs1DigitalLink);
    }
    return {};
}

QString dataOptionsError(Symbology symbology, const SymbologyOptions& options, const QString& data) {
    if (options.addonGap && hasOption(symbology, AddonGap) && !data.contains(QLatin1Char('+')))
        return QCoreApplication::translate(
            "SymbologyOptions",
            "The add-on gap applies only to data with an add-on (\"+\" and 2 or 5 digits after the code).");
    return {};
}

void applyOptions(zint_symbol& symbol, const SymbologyOptions& options, bool gs1Parentheses) {
    const Symbology symbology{symbol.symbology};
    int option3 = 0;
    for (const NumberedOption& row : numberedOptions(symbology)) {
        const std::optional<int>& value = options.*numberedMember(row.option);
        if (!value)
            continue;
        switch (row.field) {
        case Option1:
            symbol.option_1 = *value;
            break;
        case Option2:
            symbol.option_2 = *value;
            break;
        case Option3:
            // libzint counts masks from 1, above option_3's low byte.
            option3 = row.option == Mask ? (*value + 1) << 8 : *value;
            break;
        }
    }
    if (options.fullMultibyte && hasOption(symbology, FullMultibyte))
        option3 |= ZINT_FULL_MULTIBYTE;
    if (options.dataMatrixShape != DataMatrixShape::Automatic &&
        hasOption(symbology, SymbologyOption::DataMatrixShape))
        option3 = options.dataMatrixShape == DataMatrixShape::SquareOnly ? DM_SQUARE : DM_DMRE;
    if (option3 != 0)
        symbol.option_3 = option3;

    if (options.eci != 0) {
        symbol.eci = options.eci;
        // libzint converts UTF-8 to the ECI's encoding, except for binary data, which goes as it is.
        symbol.input_mode = options.eci == kBinaryEci ? DATA_MODE : UNICODE_MODE;
    }
    if (isAlwaysGs1(symbology) || (options.gs1 && hasOption(symbology, Gs1)))
        symbol.input_mode = GS1_MODE | (gs1Parentheses ? GS1PARENS_MODE : 0);
    if (options.structuredAppend.count != 0) {
        symbol.structapp.index = options.structuredAppend.index;
        symbol.structapp.count = options.structuredAppend.count;
        const QByteArray id = options.structuredAppend.id.toLatin1();
        // At most the array's size, without a terminator when it fills it.
        std::memcpy(symbol.structapp.id, id.constData(), std::size_t(id.size()));
    }
    if (options.readerInit)
        symbol.output_options |= READER_INIT;
    if (options.dotty)
        symbol.output_options |= BARCODE_DOTTY_MODE;
    if (isDrawnAsDots(symbology, options))
        symbol.dot_size = options.dotSize;
    if (options.compliantHeight)
        symbol.output_options |= COMPLIANT_HEIGHT;
    if (options.boldText)
        symbol.output_options |= BOLD_TEXT;
    if (options.smallText)
        symbol.output_options |= SMALL_TEXT;
    if (options.gs1GsSeparator && symbology == Symbology{BARCODE_DATAMATRIX})
        symbol.output_options |= GS1_GS_SEPARATOR;
    if (!options.primary.isEmpty() && symbology == Symbology{BARCODE_MAXICODE}) {
        const QByteArray primary = options.primary.toLatin1();
        std::memcpy(symbol.primary, primary.constData(), std::size_t(primary.size()) + 1);
    }
}

} // namespace vantrel
