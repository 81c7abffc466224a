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

// The files of libzint's raster, and of the module grid or the short bars where they build one.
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
    } else if (const std::optional<RepeatedRowRaster> shortBars =
                   shortBarRaster(*undrawn, settings.rotation)) {
        EXPECT_TRUE(none.isNull());
        pair.fromGrid = Files{encodePngRgb(*shortBars, 3780), encodePngIndexed(*shortBars, 3780)};
    } else {
        // Not covered: the raster is drawn, as before.
        EXPECT_FALSE(none.isNull());
    }
    return pair;
}

// The built files are the drawn ones, byte for byte, and libpng reads the same pixels from all of them.
void expectTheDrawnFiles(const Pair& pair, const std::string& label) {
    ASSERT_EQ(pair.fromGrid->truecolour, pair.drawn.truecolour) << label;
    ASSERT_EQ(pair.fromGrid->indexed, pair.drawn.indexed) << label;
    const QImage pixels = decodedByLibpng(pair.drawn.truecolour);
    ASSERT_FALSE(pixels.isNull()) << label;
    EXPECT_EQ(decodedByLibpng(pair.fromGrid->truecolour), pixels) << label;
    EXPECT_EQ(decodedByLibpng(pair.fromGrid->indexed), pixels) << label;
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
                        expectTheDrawnFiles(*pair, label);
                        if (::testing::Test::HasFatalFailure())
                            return;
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

// The text-bearing linear symbols, drawn upright with short bars and their bar row repeated, give the files
// of libzint's raster at their own height, byte for byte and by libpng pixel for pixel: every sample of one
// row of bars, at each scale, height (below, at and above the short bars) and colour, with the text shown,
// hidden, bold and small, without a border, bound or boxed, and at the standard's height.
TEST(ModuleGridImage, WritesTheFilesOfLibzintsRasterWithText) {
    struct Look {
        const char* label;
        bool showText;
        bool boldText;
        bool smallText;
        bool compliantHeight;
        int borderFlags;
        int borderWidth;
        int whitespace;
    };
    const Look looks[] = {
        {"text", true, false, false, false, 0, 1, 0},
        {"bold text, bound", true, true, false, false, BARCODE_BIND, 3, 20},
        {"small text, boxed", true, false, true, false, BARCODE_BOX, 10, 5},
        {"no text, boxed", false, false, false, false, BARCODE_BOX, 1, 0},
        {"text, the standard's height", true, false, false, true, 0, 1, 0},
    };
    constexpr int kTextBarHeights[] = {1, 2, 5, 9, 10, 11, 50, 150};
    std::set<Symbology> covered;
    int compared = 0;
    for (const SymbolSample& sample : symbolSamples()) {
        for (const float scale : kScales) {
            for (const int barHeight : kTextBarHeights) {
                for (const Look& look : looks) {
                    for (const Colours& colours : kColours) {
                        BarcodeSettings settings = settingsFor(
                            sample, scale, barHeight,
                            {look.showText, 0, look.borderFlags, look.borderWidth, look.whitespace});
                        settings.options[sample.symbology].boldText = look.boldText;
                        settings.options[sample.symbology].smallText = look.smallText;
                        settings.options[sample.symbology].compliantHeight = look.compliantHeight;
                        settings.foregroundColor = colours.foreground;
                        settings.backgroundColor = colours.background;
                        const std::string label =
                            describe(sample, settings) + " " + look.label + " " + colours.label;
                        SymbolPtr symbol;
                        BarcodeBitmap none;
                        QString error;
                        if (!generateBarcode(symbol, none, sample.data, settings, error, 0,
                                             RasterUse::None) ||
                            shortBarHeight(*symbol, settings.rotation) <= 0 || rasterIsModuleGrid(*symbol))
                            continue;
                        const std::optional<Pair> pair = pairFor(sample, settings);
                        ASSERT_TRUE(pair && pair->fromGrid) << label;
                        covered.insert(sample.symbology);
                        ++compared;
                        expectTheDrawnFiles(*pair, label);
                        if (::testing::Test::HasFatalFailure())
                            return;
                    }
                }
            }
        }
    }
    // The symbologies the batch race writes with their text, and the EAN/UPC shapes.
    for (const int number : {BARCODE_CODE128, BARCODE_GS1_128, BARCODE_DBAR_EXP, BARCODE_EANX, BARCODE_UPCA,
                             BARCODE_UPCE, BARCODE_ISBNX, BARCODE_CODE39})
        EXPECT_TRUE(covered.count(Symbology{number})) << "symbology " << number;
    EXPECT_GT(compared, 0);
}

// What is not built without drawing it all is left to the raster: a turned symbol with its text, bars no
// higher than the short ones, dots, hexagons, and scales between whole pixels.
TEST(ModuleGridImage, LeavesToTheRasterWhatTheGridDoesNotHold) {
    struct Case {
        const char* label;
        Symbology symbology;
        const char* data;
        bool showText;
        float scale;
        bool dotty;
        int rotation;
        int barHeight;
    };
    const Case cases[] = {
        {"Code 128 with its text, turned", Symbology{BARCODE_CODE128}, "ITEM-000001", true, 1.0f, false, 90,
         50},
        {"Code 128 with its text, short bars", Symbology{BARCODE_CODE128}, "ITEM-000001", true, 1.0f, false,
         0, 1},
        {"EAN-13 between whole pixels", Symbology{BARCODE_EANX}, "400000000001", false, 0.7f, false, 0, 50},
        {"EAN-13 with an add-on, short bars", Symbology{BARCODE_EANX}, "400000000001+12", true, 1.0f, false,
         0, 10},
        {"Maxicode", Symbology{BARCODE_MAXICODE}, "Korvath Vantrel", false, 1.0f, false, 0, 50},
        {"QR Code between whole pixels", Symbology{BARCODE_QRCODE}, "Korvath", false, 0.7f, false, 0, 50},
        {"Data Matrix in dots", Symbology{BARCODE_DATAMATRIX}, "DM-0001", false, 1.0f, true, 0, 50},
    };
    for (const Case& c : cases) {
        BarcodeSettings settings;
        settings.symbology = c.symbology;
        settings.showText = c.showText;
        settings.scale = c.scale;
        settings.rotation = c.rotation;
        settings.barHeight = c.barHeight;
        if (c.dotty)
            settings.options[c.symbology].dotty = true;
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, bitmap, QString::fromLatin1(c.data), settings, error, 0,
                                    RasterUse::ModuleGrid))
            << c.label << ": " << error.toStdString();
        EXPECT_FALSE(bitmap.isNull()) << c.label;
        EXPECT_FALSE(moduleGridImage(*symbol, c.rotation)) << c.label;
        EXPECT_FALSE(shortBarRaster(*symbol, c.rotation)) << c.label;
    }
}

} // namespace vantrel
