#include "barcode/SymbologyCatalogue.h"

#include <zint.h>

#include <QStringList>

#include <algorithm>
#include <optional>

namespace vantrel {

namespace {

// A name as it is compared: case folded, without spaces, "-" and "_", which people type or leave out at will.
QString nameKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    for (const QChar c : name)
        if (!c.isSpace() && c != u'-' && c != u'_')
            key.append(c.toCaseFolded());
    return key;
}

// Every entry's names as keys, in the catalogue's order.
const std::vector<QStringList>& catalogueNameKeys() {
    static const std::vector<QStringList> keys = [] {
        std::vector<QStringList> all;
        all.reserve(kSymbologyCatalogue.size());
        for (const SymbologyEntry& entry : kSymbologyCatalogue) {
            const QString name = QString::fromLatin1(entry.name);
            QStringList names{name, name.section(QStringLiteral(" ("), 0, 0)};
            names += QString::fromLatin1(entry.aliases).split(u'|', Qt::SkipEmptyParts);
            char zintName[32] = {};
            if (ZBarcode_BarcodeName(entry.symbology.number(), zintName) == 0)
                names.append(QString::fromLatin1(zintName).remove(QStringLiteral("BARCODE_")));
            QStringList entryKeys;
            for (const QString& each : std::as_const(names))
                entryKeys.append(nameKey(each));
            entryKeys.removeDuplicates();
            all.push_back(entryKeys);
        }
        return all;
    }();
    return keys;
}

std::optional<NameMatch> nameMatch(const SymbologyEntry& entry, const QStringList& keys,
                                   const QString& wanted, std::optional<int> number) {
    if (number && entry.symbology.number() == *number)
        return NameMatch::Number;
    const auto any = [&keys](auto fits) { return std::any_of(keys.begin(), keys.end(), fits); };
    if (any([&wanted](const QString& key) { return key == wanted; }))
        return NameMatch::Whole;
    if (any([&wanted](const QString& key) { return key.startsWith(wanted); }))
        return NameMatch::Start;
    if (any([&wanted](const QString& key) { return key.contains(wanted); }))
        return NameMatch::Part;
    return std::nullopt;
}

} // namespace

const SymbologyEntry* catalogueEntry(Symbology symbology) {
    const auto row =
        std::find_if(kSymbologyCatalogue.begin(), kSymbologyCatalogue.end(),
                     [symbology](const SymbologyEntry& entry) { return entry.symbology == symbology; });
    return row == kSymbologyCatalogue.end() ? nullptr : &*row;
}

std::vector<SymbologyMatch> symbologiesNamed(const QString& text) {
    std::vector<SymbologyMatch> found;
    const QString wanted = nameKey(text);
    if (wanted.isEmpty())
        return found;
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    const std::vector<QStringList>& keys = catalogueNameKeys();
    for (std::size_t i = 0; i < kSymbologyCatalogue.size(); ++i)
        if (const std::optional<NameMatch> match = nameMatch(kSymbologyCatalogue[i], keys[i], wanted,
                                                             isNumber ? std::optional(number) : std::nullopt))
            found.push_back({&kSymbologyCatalogue[i], *match});
    std::stable_sort(found.begin(), found.end(),
                     [](const SymbologyMatch& a, const SymbologyMatch& b) { return a.match < b.match; });
    return found;
}

SymbologyCapabilities symbologyCapabilities(Symbology symbology) {
    const unsigned all = ZINT_CAP_HRT | ZINT_CAP_GS1 | ZINT_CAP_ECI | ZINT_CAP_QUIET_ZONES |
                         ZINT_CAP_FIXED_RATIO | ZINT_CAP_STACKABLE | ZINT_CAP_COMPOSITE |
                         ZINT_CAP_READER_INIT | ZINT_CAP_MASK | ZINT_CAP_STRUCTAPP | ZINT_CAP_DOTTY |
                         ZINT_CAP_COMPLIANT_HEIGHT | ZINT_CAP_FULL_MULTIBYTE;
    // libzint answers 0 for a number it does not know.
    const unsigned flags = ZBarcode_Cap(symbology.number(), all);
    const auto has = [flags](unsigned flag) { return (flags & flag) != 0; };
    SymbologyCapabilities caps;
    caps.humanReadableText = has(ZINT_CAP_HRT);
    caps.gs1 = has(ZINT_CAP_GS1);
    caps.eci = has(ZINT_CAP_ECI);
    caps.quietZones = has(ZINT_CAP_QUIET_ZONES);
    caps.fixedRatio = has(ZINT_CAP_FIXED_RATIO);
    caps.stackable = has(ZINT_CAP_STACKABLE);
    caps.composite = has(ZINT_CAP_COMPOSITE);
    caps.readerInit = has(ZINT_CAP_READER_INIT);
    caps.mask = has(ZINT_CAP_MASK);
    caps.structuredAppend = has(ZINT_CAP_STRUCTAPP);
    caps.dotty = has(ZINT_CAP_DOTTY);
    caps.compliantHeight = has(ZINT_CAP_COMPLIANT_HEIGHT);
    caps.fullMultibyte = has(ZINT_CAP_FULL_MULTIBYTE);
    return caps;
}

const char* familyName(SymbologyFamily family) {
    switch (family) {
    case SymbologyFamily::Linear:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "Linear");
    case SymbologyFamily::EanUpc:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "EAN/UPC");
    case SymbologyFamily::Gs1:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "GS1");
    case SymbologyFamily::Stacked:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "Stacked");
    case SymbologyFamily::Matrix:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "Matrix");
    case SymbologyFamily::Postal:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "Postal");
    case SymbologyFamily::Pharmaceutical:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "Pharmaceutical");
    case SymbologyFamily::Hibc:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "HIBC");
    case SymbologyFamily::Flattermarken:
        return QT_TRANSLATE_NOOP("SymbologyCatalogue", "Flattermarken");
    }
    return "";
}

} // namespace vantrel
