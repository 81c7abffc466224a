#include "barcode/BarcodeGenerator.h"
#include "barcode/RasterGeometry.h"
#include "tests/support/SymbolSamples.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <cstring>

namespace vantrel {

namespace {

struct ScaleRow {
    float scale;
    std::vector<int> barHeights;
};

// Scales below 0.5 are drawn at 0.5; large scales get fewer heights, their rasters take long to draw.
const ScaleRow kWholePixelScales[] = {
    {0.01f, {1, 3, 7, 50, 149}}, {0.3f, {1, 3, 7, 50, 149}},
    {0.5f, {1, 3, 7, 50, 149}},  {1.0f, {1, 3, 7, 50, 149}},
    {1.5f, {1, 3, 7, 50, 149}},  {2.5f, {1, 3, 7, 50, 149}},
    {4.0f, {1, 7, 50}},          {12.0f, {1, 7}},
};

} // namespace

// Everything the vector writers read from a rasterised symbol is the same when generation skips the raster:
// the rows' heights to the last bit, and the raster width SVG takes its scale from. Maxicode's raster is
// not a grid of modules, so it is always drawn, as is every symbology whose raster was not measured.
TEST(RasterGeometry, SkippedRasterLeavesWhatRasterisingLeaves) {
    int skipped = 0;
    for (const SymbolSample& sample : symbolSamples()) {
        for (const ScaleRow& row : kWholePixelScales) {
            for (const int barHeight : row.barHeights) {
                for (const SymbolFrame& frame : kSymbolFrames) {
                    const BarcodeSettings settings = settingsFor(sample, row.scale, barHeight, frame);
                    const std::string label = describe(sample, settings);
                    SymbolPtr drawn;
                    SymbolPtr undrawn;
                    BarcodeBitmap bitmap;
                    QString error;
                    const bool drawnMade =
                        generateBarcode(drawn, bitmap, sample.data, settings, error, 0, RasterUse::Shared);
                    const bool undrawnMade =
                        generateBarcode(undrawn, bitmap, sample.data, settings, error, 0, RasterUse::None);
                    ASSERT_EQ(undrawnMade, drawnMade) << label << ": " << error.toStdString();
                    EXPECT_TRUE(bitmap.isNull()) << label;
                    if (!drawnMade)
                        continue; // Maxicode below its smallest size: refused either way
                    // Maxicode, and the symbologies whose raster was not measured, are drawn all the same.
                    if (sample.symbology == Symbology{BARCODE_MAXICODE} || !rasterGeometryKnown(*drawn)) {
                        EXPECT_NE(undrawn->bitmap, nullptr) << label;
                        continue;
                    }
                    ASSERT_EQ(undrawn->bitmap, nullptr) << label;
                    ++skipped;
                    EXPECT_EQ(undrawn->height, drawn->height) << label;
                    EXPECT_EQ(0,
                              std::memcmp(undrawn->row_height, drawn->row_height, sizeof drawn->row_height))
                        << label;
                    const bool quarterTurn = frame.rotation == 90 || frame.rotation == 270;
                    EXPECT_EQ(uprightRasterWidth(*undrawn),
                              quarterTurn ? drawn->bitmap_height : drawn->bitmap_width)
                        << label;
                }
            }
        }
    }
    EXPECT_GT(skipped, 0);
}

// Where only drawing tells the geometry, the raster is drawn all the same: scales between whole pixels per
// module are drawn at 1 and resampled, and symbologies outside the catalogue were never measured.
TEST(RasterGeometry, DrawsTheRasterWhereItsGeometryIsUnknown) {
    const struct {
        const char* label;
        Symbology symbology;
        float scale;
        QString data;
        bool known;
    } cases[] = {
        {"Code 128 at 1", Symbology{BARCODE_CODE128}, 1.0f, QStringLiteral("ABC"), true},
        {"Code 128 at 0.7", Symbology{BARCODE_CODE128}, 0.7f, QStringLiteral("ABC"), false},
        {"QR Code at 1.3", Symbology{BARCODE_QRCODE}, 1.3f, QStringLiteral("ABC"), false},
        {"PDF417 at 3.7", Symbology{BARCODE_PDF417}, 3.7f, QStringLiteral("ABC"), false},
        {"ITF-14, not in the catalogue", Symbology{BARCODE_ITF14}, 1.0f, QStringLiteral("1234567890123"),
         false},
    };
    for (const auto& c : cases) {
        BarcodeSettings settings;
        settings.symbology = c.symbology;
        settings.scale = c.scale;
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, bitmap, c.data, settings, error, 0, RasterUse::None)) << c.label;
        EXPECT_EQ(rasterGeometryKnown(*symbol), c.known) << c.label;
        EXPECT_EQ(symbol->bitmap == nullptr, c.known) << c.label;
        EXPECT_TRUE(bitmap.isNull()) << c.label;
    }
}

} // namespace vantrel
