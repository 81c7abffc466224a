#include "barcode/BarcodeGenerator.h"
#include "barcode/PhysicalSize.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <cmath>
#include <limits>

namespace vantrel {

namespace {

struct FitCase {
    int dpi;
    double requestedMm;
    int dots;
    double actualMm;
    bool roundedFar;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.dpi << " dpi, " << c.requestedMm << " mm";
}

class ModuleFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(ModuleFitTable, NearestWholePixelsAndTheWidthTheyPrint) {
    const FitCase& c = GetParam();
    const ModuleFit fit = fitModule(c.requestedMm, c.dpi);
    EXPECT_EQ(fit.dots, c.dots);
    EXPECT_FLOAT_EQ(fit.scale, float(c.dots) / 2.0f);
    EXPECT_NEAR(fit.actualMm, c.actualMm, 0.0005);
    EXPECT_EQ(fit.roundedFar(), c.roundedFar);
    EXPECT_NEAR(moduleMmAt(fit.scale, c.dpi), fit.actualMm, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicalSize, ModuleFitTable,
    ::testing::Values(FitCase{96, defaultModuleMm(), 2, 0.529, false}, // the first start: scale 1
                      FitCase{72, 0.33, 1, 0.353, false},              // 0.94 pixels, 7 % wide
                      FitCase{96, 0.33, 1, 0.265, true},               // 1.25 pixels, 20 % narrow
                      FitCase{150, 0.33, 2, 0.339, false}, FitCase{203, 0.25, 2, 0.250, false},
                      FitCase{203, 0.33, 3, 0.375, true}, // 2.64 pixels, 14 % wide
                      FitCase{300, 0.33, 4, 0.339, false}, FitCase{600, 0.33, 8, 0.339, false},
                      FitCase{600, 0.5, 12, 0.508, false},
                      FitCase{600, 0.01, 1, 0.042, true},                // never below one pixel
                      FitCase{600, 5.0, kMaxDotsPerModule, 1.016, true}, // never above the largest raster
                      FitCase{300, 0.0, 1, 0.085, true}, FitCase{300, -1.0, 1, 0.085, true},
                      FitCase{300, std::numeric_limits<double>::quiet_NaN(), 1, 0.085, true},
                      FitCase{300, std::numeric_limits<double>::infinity(), kMaxDotsPerModule, 2.032, true}));

TEST(PhysicalSize, PrintedSizeAndDotsPerMetre) {
    EXPECT_EQ(dotsPerMetre(96), 3780);
    EXPECT_EQ(dotsPerMetre(300), 11811);
    EXPECT_EQ(dotsPerMetre(600), 23622);
    const QSizeF mm = printedSizeMm(QSize(300, 150), 300);
    EXPECT_DOUBLE_EQ(mm.width(), 25.4);
    EXPECT_DOUBLE_EQ(mm.height(), 12.7);
}

// libzint draws the fitted scale with every module the same whole number of pixels: the raster of a
// Code 128 is exactly its modules times the pixels, whatever the resolution.
class FittedRaster : public ::testing::TestWithParam<int> {};

TEST_P(FittedRaster, EveryModuleIsTheFittedPixels) {
    const int dpi = GetParam();
    for (const double mm : {0.25, 0.33, 0.5}) {
        const ModuleFit fit = fitModule(mm, dpi);
        BarcodeSettings settings;
        settings.symbology = Symbology{BARCODE_CODE128};
        settings.showText = false;
        settings.dpi = dpi;
        settings.moduleMm = mm;
        settings.scale = fit.scale;
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("Vantrel-13"), settings, error))
            << qPrintable(error);
        EXPECT_EQ(bitmap.width(), symbol->width * fit.dots) << mm << " mm";
        EXPECT_EQ(bitmap.height(), settings.barHeight * fit.dots) << mm << " mm";
    }
}

INSTANTIATE_TEST_SUITE_P(PhysicalSize, FittedRaster, ::testing::ValuesIn(kCommonDpis));

struct SnapCase {
    float scale;
    float snapped;
};

void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << "scale " << c.scale;
}

class WholePixelScale : public ::testing::TestWithParam<SnapCase> {};

// The scale files are written at draws every module of a Code 128 the same whole number of pixels.
TEST_P(WholePixelScale, SnapsToTheNearestScaleOfWholePixels) {
    const SnapCase& c = GetParam();
    EXPECT_FLOAT_EQ(wholePixelScale(c.scale), c.snapped);
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    settings.showText = false;
    settings.scale = wholePixelScale(c.scale);
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("Vantrel-13"), settings, error))
        << qPrintable(error);
    const int dots = int(dotsPerModule(settings.scale));
    EXPECT_EQ(dotsPerModule(settings.scale), double(dots));
    EXPECT_EQ(bitmap.width(), symbol->width * dots);
}

INSTANTIATE_TEST_SUITE_P(PhysicalSize, WholePixelScale,
                         ::testing::Values(SnapCase{0.01f, 0.01f}, SnapCase{0.3f, 0.3f}, SnapCase{0.5f, 0.5f},
                                           SnapCase{0.6f, 0.5f}, SnapCase{0.7f, 0.5f}, SnapCase{0.75f, 1.0f},
                                           SnapCase{0.8f, 1.0f}, SnapCase{0.9f, 1.0f}, SnapCase{1.0f, 1.0f},
                                           SnapCase{1.37f, 1.5f}, SnapCase{2.2f, 2.0f},
                                           SnapCase{11.9f, 12.0f},
                                           SnapCase{kMaxRasterScale, kMaxRasterScale}));

// libzint takes scales up to 100 and lets a NaN through; the generator hands it neither.
struct GuardCase {
    const char* name;
    float scale;
    float drawn; // the scale libzint is given
};

class ScaleGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(ScaleGuard, ScaleIsKeptInRange) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    settings.scale = GetParam().scale;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, bitmap, QStringLiteral("A"), settings, error)) << qPrintable(error);
    EXPECT_FLOAT_EQ(symbol->scale, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(PhysicalSize, ScaleGuard,
                         ::testing::Values(GuardCase{"Nan", std::numeric_limits<float>::quiet_NaN(), 1.0f},
                                           GuardCase{"AboveTheLargest", 100.0f, kMaxRasterScale},
                                           GuardCase{"Largest", kMaxRasterScale, kMaxRasterScale},
                                           GuardCase{"BelowTheSmallest", 0.0f, kMinRasterScale}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace vantrel
