#include "barcode/BarcodeGenerator.h"
#include "barcode/RasterGeometry.h"
#include "export/ModuleGridImage.h"
#include "export/PngEncoder.h"
#include "tests/support/PngPixels.h"
#include "tests/support/SymbolSamples.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <set>
#include <string>

namespace vantrel {

namespace {

struct Colours {
    const char* label;
    ColorValue foreground;
    ColorValue background;
};

// Dark on light, light on dark (a box then comes first in the palette), colours, and one colour for both.
constexpr Colours kColours[] = {
    {"black on white", 0x000000, 0xFFFFFF},
    {"white on black", 0xFFFFFF, 0x000000},
    {"red on light yellow", 0x0000FF, 0x80FFFF},
    {"grey on grey", 0x808080, 0x808080},
};

// Whole pixels per module from one to five, where libzint draws the grid as it is.
constexpr float kScales[] = {0.5f, 1.0f, 1.5f, 2.5f};
constexpr int kBarHeights[] = {1, 7, 50};

struct Files {
    QByteArray truecolour;
    QByteArray indexed;
};

// The files of libzint's raster, and of the module grid where it builds one.
struct Pair {
    Files drawn;
    std::optional<Files> fromGrid;
};

std::optional<Pair> pairFor(const SymbolSample& sample, const BarcodeSettings& settings) {
    SymbolPtr drawn;
    SymbolPtr undrawn;
    BarcodeBitmap bitmap;
    QString error;
    if (!generateBarcode(drawn, bitmap, sample.data, settings, error, 0, RasterUse::Shared))
        return std::nullopt;
    Pair pair{{encodePngRgb(bitmap, 3780), encodePngIndexed(bitmap, 3780)}, std::nullopt};
    BarcodeBitmap none;
    EXPECT_TRUE(generateBarcode(undrawn, none, sample.data, settings, error, 0, RasterUse::ModuleGrid));
    if (const std::optional<RepeatedRowImage> grid = moduleGridImage(*undrawn, settings.rotation)) {
        EXPECT_TRUE(none.isNull());
        pair.fromGrid = Files{encodePngRgb(*grid, 3780), encodePngIndexed(*grid, 3780)};
    } else {
        // Not covered: the raster is drawn, as before.
        EXPECT_FALSE(none.isNull());
    }
    return pair;
}

} // namespace

// Wherever the module grid builds the file, it is the file libzint's raster gives, byte for byte and by
// libpng pixel for pixel, truecolour and indexed: over the catalogue, scales, heights, quiet zones, borders,
// rotations and colours. Where the grid does not build it, the raster is drawn.
TEST(ModuleGridImage, WritesTheFilesOfLibzintsRaster) {
    std::set<Symbology> covered;
    int compared = 0;
    for (const SymbolSample& sample : symbolSamples()) {
        for (const float scale : kScales) {
            for (const int barHeight : kBarHeights) {
                for (const SymbolFrame& frame : kSymbolFrames) {
                    for (const Colours& colours : kColours) {
                        BarcodeSettings settings = settingsFor(sample, scale, barHeight, frame);
                        settings.foregroundColor = colours.foreground;
                        settings.backgroundColor = colours.background;
                        const std::string label = describe(sample, settings) + " " + colours.label;
                        const std::optional<Pair> pair = pairFor(sample, settings);
                        if (!pair || !pair->fromGrid)
                            continue;
                        covered.insert(sample.symbology);
                        ++compared;
                        ASSERT_EQ(pair->fromGrid->truecolour, pair->drawn.truecolour) << label;
                        ASSERT_EQ(pair->fromGrid->indexed, pair->drawn.indexed) << label;
                        const QImage pixels = decodedByLibpng(pair->drawn.truecolour);
                        ASSERT_FALSE(pixels.isNull()) << label;
                        EXPECT_EQ(decodedByLibpng(pair->fromGrid->truecolour), pixels) << label;
                        EXPECT_EQ(decodedByLibpng(pair->fromGrid->indexed), pixels) << label;
                    }
                }
            }
        }
    }
    // The symbologies the batch race writes as PNG take the grid; without text, so does Code 128.
    for (const int number : {BARCODE_QRCODE, BARCODE_DATAMATRIX, BARCODE_PDF417, BARCODE_CODE128})
        EXPECT_TRUE(covered.count(Symbology{number})) << "symbology " << number;
    EXPECT_GT(compared, 0);
}

// What the grid does not hold exactly is left to the raster: text under the bars, dots, room libzint adds
// beside an EAN's bars, hexagons, and scales between whole pixels.
TEST(ModuleGridImage, LeavesToTheRasterWhatTheGridDoesNotHold) {
    struct Case {
        const char* label;
        Symbology symbology;
        const char* data;
        bool showText;
        float scale;
        bool dotty;
    };
    const Case cases[] = {
        {"Code 128 with its text", Symbology{BARCODE_CODE128}, "ITEM-000001", true, 1.0f, false},
        {"EAN-13", Symbology{BARCODE_EANX}, "400000000001", false, 1.0f, false},
        {"Maxicode", Symbology{BARCODE_MAXICODE}, "Korvath Vantrel", false, 1.0f, false},
        {"QR Code between whole pixels", Symbology{BARCODE_QRCODE}, "Korvath", false, 0.7f, false},
        {"Data Matrix in dots", Symbology{BARCODE_DATAMATRIX}, "DM-0001", false, 1.0f, true},
    };
    for (const Case& c : cases) {
        BarcodeSettings settings;
        settings.symbology = c.symbology;
        settings.showText = c.showText;
        settings.scale = c.scale;
        if (c.dotty)
            settings.options[c.symbology].dotty = true;
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, bitmap, QString::fromLatin1(c.data), settings, error, 0,
                                    RasterUse::ModuleGrid))
            << c.label << ": " << error.toStdString();
        EXPECT_FALSE(bitmap.isNull()) << c.label;
        EXPECT_FALSE(moduleGridImage(*symbol, 0)) << c.label;
    }
}

} // namespace vantrel
