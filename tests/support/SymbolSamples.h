#pragma once

#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"

#include <zint.h>

#include <QString>

#include <string>
#include <vector>

namespace vantrel {

// One code to generate: a symbology and its data.
struct SymbolSample {
    Symbology symbology;
    QString data;
};

// Every catalogue entry's example, plus the EAN/UPC shapes whose drawings differ: EAN-8, add-ons of 2 and 5
// digits on each, an add-on on its own, short inputs that libzint pads to one of those, and stacked symbols
// of more rows.
inline std::vector<SymbolSample> symbolSamples() {
    std::vector<SymbolSample> samples;
    for (const SymbologyEntry& entry : kSymbologyCatalogue)
        samples.push_back({entry.symbology, QString::fromLatin1(entry.example)});
    const std::vector<SymbolSample> shapes = {
        {Symbology{BARCODE_EANX}, QStringLiteral("1234567")},
        {Symbology{BARCODE_EANX}, QStringLiteral("1234567+12345")},
        {Symbology{BARCODE_EANX}, QStringLiteral("123342121321+12")},
        {Symbology{BARCODE_EANX}, QStringLiteral("123342121321+12345")},
        {Symbology{BARCODE_EANX}, QStringLiteral("12")},
        {Symbology{BARCODE_EANX}, QStringLiteral("12345")},
        {Symbology{BARCODE_EANX}, QStringLiteral("1")},
        {Symbology{BARCODE_EANX}, QStringLiteral("123")},
        {Symbology{BARCODE_EANX}, QStringLiteral("123456")},
        {Symbology{BARCODE_EANX}, QStringLiteral("12345670+1")},
        {Symbology{BARCODE_UPCA}, QStringLiteral("12345678901+12")},
        {Symbology{BARCODE_UPCA}, QStringLiteral("12345678901+12345")},
        {Symbology{BARCODE_UPCE}, QStringLiteral("1234567+12")},
        {Symbology{BARCODE_ISBNX}, QStringLiteral("1565928431+12345")},
        {Symbology{BARCODE_PDF417},
         QStringLiteral("A longer text that takes PDF417 to more rows and columns")},
        {Symbology{BARCODE_CODE16K}, QStringLiteral("Code 16k over several rows")},
    };
    samples.insert(samples.end(), shapes.begin(), shapes.end());
    return samples;
}

// Text, rotation, border and quiet zone of a drawing.
struct SymbolFrame {
    bool showText;
    int rotation;
    int borderFlags;
    int borderWidth;
    int whitespace;
};

// The frames vary together, so that every sample meets each of them at every scale and height without the
// full product.
inline constexpr SymbolFrame kSymbolFrames[] = {
    {true, 0, 0, 1, 0},
    {false, 90, BARCODE_BIND, 3, 20},
    {true, 180, BARCODE_BOX, 1, 0},
    {false, 270, BARCODE_BOX, 10, 5},
};

inline BarcodeSettings settingsFor(const SymbolSample& sample, float scale, int barHeight,
                                   const SymbolFrame& frame) {
    BarcodeSettings settings;
    settings.symbology = sample.symbology;
    settings.scale = scale;
    settings.barHeight = barHeight;
    settings.showText = frame.showText;
    settings.rotation = frame.rotation;
    settings.borderFlags = frame.borderFlags;
    settings.borderWidth = frame.borderWidth;
    settings.whitespace = frame.whitespace;
    return settings;
}

inline std::string describe(const SymbolSample& sample, const BarcodeSettings& settings) {
    return "symbology " + std::to_string(sample.symbology.number()) + " \"" + sample.data.toStdString() +
           "\" scale " + std::to_string(settings.scale) + " height " + std::to_string(settings.barHeight) +
           " rotation " + std::to_string(settings.rotation) + " text " + std::to_string(settings.showText) +
           " border " + std::to_string(settings.borderFlags) + "x" + std::to_string(settings.borderWidth) +
           " whitespace " + std::to_string(settings.whitespace);
}

} // namespace vantrel
