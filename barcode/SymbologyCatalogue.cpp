#include "barcode/SymbologyCatalogue.h"

#include <algorithm>

namespace vantrel {

using enum SymbologyKind;

const std::array<SymbologyEntry, kSymbologyCount> kSymbologyCatalogue = {{
    {"Aztec Code (ISO 24778)", 92, 1, "ASCII 0-127 + ISO 8859-1", "Korvath Vantrel", TwoDimensional},
    {"Codabar", 18, 1, R"("0".."9", "-", "$", ":", "/", ".", "+", "A", "B", "C", "D")", "A12345A", Linear},
    {"Code 11", 1, 1, R"("0".."9", "-")", "-12345", Linear},
    {"Code 128 (ISO 15417)", 20, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath", Linear},
    {"Code 16k", 23, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath",
     Linear},
    {"Code 2 of 5 Data Logic", 6, 1, R"("0".."9")", "0123456789", Linear},
    {"Code 2 of 5 IATA", 4, 1, R"("0".."9")", "12345", Linear},
    {"Code 2 of 5 Industrial", 7, 1, R"("0".."9")", "0123456", Linear},
    {"Code 2 of 5 Interleaved", 3, 1, R"("0".."9")", "012345", Linear},
    {"Code 2 of 5 Matrix", 2, 1, R"("0".."9")", "12345", Linear},
    {"Code 32 (Italian Pharmacode)", 129, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", R"("0".."9", 8 digits + 1 check digit)"), "02009602", Linear},
    {"Code 39 (ISO 16388)", 8, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       R"("0".."9", "A".."Z", "-", ".", Space, "*", "$", "/", "+", "%")"),
     "KORVATH", Linear},
    {"Code 39 Extended", 9, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"),
     "Korvath", Linear},
    {"Code 49", 24, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath",
     Linear},
    {"Code 93", 25, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", R"("0".."9", "A".."Z", "-", ".", Space, "$", "/", "+", "%")"),
     "ABC123", Linear},
    {"Databar", 29, 1, R"("0".."9")", "123456789012", Linear},
    {"Data Matrix (ISO 16022)", 71, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255) and/or bytes"), "Korvath Vantrel",
     TwoDimensional},
    {"EAN-14", 72, 1, R"("0".."9")", "1234567890123", Linear},
    {"European Article Number (EAN)", 13, 1, R"("0".."9")", "123342121321", Linear},
    {"ISBN", 69, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", R"("0".."9", 17 digits + 1 check digit)"),
     "1565928431", Linear},
    {"Maxicode (ISO 16023)", 57, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255) and/or bytes"), "Korvath Vantrel",
     TwoDimensional},
    {"MicroPDF417 (ISO 24728)", 84, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"),
     "Korvath Vantrel", TwoDimensional},
    {"Micro QR Code", 97, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"), "Korvath",
     TwoDimensional},
    {"PDF417 (ISO 15438)", 55, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255)"),
     "Korvath Vantrel", TwoDimensional},
    {"QR Code (ISO 18004)", 58, 1, QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"),
     "Korvath Vantrel", TwoDimensional},
    {"Universal Product Code (UPC-A)", 34, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", R"("0".."9", 11 digits + 1 check digit)"), "12345678901",
     Linear},
    {"Universal Product Code (UPC-E)", 37, 1,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", R"("0".."9", 7 digits + 1 check digit)"), "1234567", Linear},
}};

SymbologyItem::SymbologyItem(const char* name, int symbology, const char* charset, const char* example,
                             SymbologyKind kind)
    : name(QString::fromLatin1(name)), symbology(symbology), charset(QString::fromLatin1(charset)),
      example(QString::fromLatin1(example)), kind(kind) {}

std::vector<SymbologyItem> sortedSymbologyItems(const SymbologyEntry* catalogue, std::size_t count) {
    std::vector<SymbologyItem> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SymbologyEntry& row = catalogue[i];
        if (row.enabled == 0)
            continue;
        SymbologyItem item(row.name, row.symbology, row.charset, row.example, row.kind);
        // A sorted list inserts each new item after the ones that compare equal to it.
        const auto place =
            std::upper_bound(items.begin(), items.end(), item, [](const auto& a, const auto& b) {
                return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
            });
        items.insert(place, std::move(item));
    }
    return items;
}

std::vector<SymbologyItem> sortedSymbologyItems() {
    return sortedSymbologyItems(kSymbologyCatalogue.data(), kSymbologyCatalogue.size());
}

} // namespace vantrel
