#include "barcode/SymbologyCatalogue.h"

#include <zint.h>

#include <algorithm>

namespace vantrel {

const SymbologyEntry* catalogueEntry(Symbology symbology) {
    const auto row =
        std::find_if(kSymbologyCatalogue.begin(), kSymbologyCatalogue.end(),
                     [symbology](const SymbologyEntry& entry) { return entry.symbology == symbology; });
    return row == kSymbologyCatalogue.end() ? nullptr : &*row;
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
