#pragma once

// Round trip shared by the SVG and EPS writer tests: every catalogue example and a few texts with
// characters that XML or PostScript reserve, generated as the main window does, written by a writer,
// rendered by an external tool and read back by a decoder.

#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace vantrel {

struct VectorRoundTripCase {
    Symbology symbology;
    QString input;
    QString decoded;             // what the decoders read; empty when neither reads this symbology
    bool bordersReadable = true; // a border drawn onto a matrix symbol leaves it no quiet zone
    std::string label;
};

inline void PrintTo(const VectorRoundTripCase& c, std::ostream* os) {
    *os << c.label;
}

// What each example reads as (the same expectations as the raster round trip of the generation tests).
inline QString decodedExample(Symbology symbology, bool& bordersReadable) {
    struct Known {
        Symbology symbology;
        const char* decoded;
        bool bordersReadable;
    };
    static const Known known[] = {
        {Symbology{92}, "Korvath Vantrel", true},  {Symbology{18}, "A12345A", true},
        {Symbology{20}, "Korvath", true},          {Symbology{3}, "012345", true},
        {Symbology{8}, "KORVATH", true},           {Symbology{9}, "Korvath", true},
        {Symbology{25}, "ABC123", true},           {Symbology{29}, "01234567890128", true},
        {Symbology{71}, "Korvath Vantrel", false}, {Symbology{72}, "0112345678901231", true},
        {Symbology{13}, "1233421213219", true},    {Symbology{69}, "9781565928435", true},
        {Symbology{57}, "Korvath Vantrel", false}, {Symbology{97}, "Korvath", false},
        {Symbology{55}, "Korvath Vantrel", true},  {Symbology{58}, "Korvath Vantrel", false},
        {Symbology{34}, "123456789012", true},     {Symbology{37}, "12345670", true},
    };
    for (const Known& entry : known)
        if (entry.symbology == symbology) {
            bordersReadable = entry.bordersReadable;
            return QString::fromLatin1(entry.decoded);
        }
    return {};
}

inline std::vector<VectorRoundTripCase> vectorRoundTripCases() {
    std::vector<VectorRoundTripCase> cases;
    for (const SymbologyEntry& row : kSymbologyCatalogue) {
        VectorRoundTripCase c{row.symbology,
                              QString::fromLatin1(row.example),
                              {},
                              true,
                              "symbology" + std::to_string(row.symbology.number())};
        c.decoded = decodedExample(row.symbology, c.bordersReadable);
        cases.push_back(c);
    }
    const QString reserved = QStringLiteral("a&<b>\"(c)\\d");
    cases.push_back({Symbology{20}, reserved, reserved, true, "code128Reserved"});
    cases.push_back({Symbology{58}, reserved, reserved, false, "qrReserved"});
    cases.push_back({Symbology{20}, QStringLiteral("caf\u00E9 (x)"), QStringLiteral("caf\u00E9 (x)"), true,
                     "code128Latin1"});
    return cases;
}

struct VectorVariant {
    const char* label;
    int borderFlags;
    int borderWidth;
    int whitespace;
    bool showText;
};

inline const std::vector<VectorVariant>& vectorVariants() {
    static const std::vector<VectorVariant> variants = {
        {"plain", 0, 1, 0, true},
        {"text off", 0, 1, 0, false},
        {"bind", 2, 2, 10, true},
        {"box", 4, 2, 10, true},
    };
    return variants;
}

// Generates the case's input with the variant's options, as the main window does; false with libzint's
// message in `error` when that fails.
inline bool generateVariant(const VectorRoundTripCase& c, const VectorVariant& variant, SymbolPtr& symbol,
                            QString& error) {
    BarcodeSettings settings;
    settings.symbology = c.symbology;
    settings.borderFlags = variant.borderFlags;
    settings.borderWidth = variant.borderWidth;
    settings.whitespace = variant.whitespace;
    settings.showText = variant.showText;
    BarcodeBitmap bitmap;
    return generateBarcode(symbol, bitmap, c.input, settings, error);
}

class VectorRoundTripTest : public TempDirTest, public ::testing::WithParamInterface<VectorRoundTripCase> {
protected:
    // `write` saves the symbol to the path; `render` turns the file into an image or reports the tool's
    // errors; `check` inspects the written file (parsing it, for instance).
    void run(const QString& extension,
             const std::function<void(const QString&, zint_symbol*, Symbology)>& write,
             const std::function<QImage(const QString&, QString*)>& render,
             const std::function<void(const QString&)>& check) {
        const VectorRoundTripCase& c = GetParam();
        for (const VectorVariant& variant : vectorVariants()) {
            SCOPED_TRACE(variant.label);
            SymbolPtr symbol;
            QString error;
            ASSERT_TRUE(generateVariant(c, variant, symbol, error)) << error.toStdString();
            const QString file = path(
                QString::fromLatin1(variant.label).replace(QLatin1Char(' '), QLatin1Char('_')) + extension);
            write(file, symbol.get(), c.symbology);
            check(file);
            QString toolOutput;
            const QImage image = render(file, &toolOutput);
            ASSERT_FALSE(image.isNull()) << toolOutput.toStdString();
            if (c.decoded.isEmpty() || (variant.borderFlags != 0 && !c.bordersReadable))
                continue;
            const auto decoded = decodeBarcode(image);
            ASSERT_TRUE(decoded.has_value()) << "unreadable " << file.toStdString();
            EXPECT_EQ(decoded->text, c.decoded) << "read as " << decoded->format.toStdString();
        }
    }
};

inline std::string vectorRoundTripName(const ::testing::TestParamInfo<VectorRoundTripCase>& info) {
    return info.param.label;
}

} // namespace vantrel
