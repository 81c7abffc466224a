#include "export/ExportFormats.h"
#include "tests/support/FileContents.h"
#include "tests/support/SymbolSamples.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

namespace {

// Whole pixels per module (0.01 is drawn at 0.5), and 0.7, which is drawn at 1 and resampled.
constexpr float kScales[] = {0.01f, 0.5f, 1.0f, 1.5f, 2.5f, 0.7f};
constexpr int kBarHeights[] = {1, 3, 50, 149};

class VectorWithoutRaster : public TempDirTest {
protected:
    // The file `format` writes of `sample` generated with `raster`, PDF creation time blanked.
    QByteArray written(ExportFormat format, const SymbolSample& sample, const BarcodeSettings& settings,
                       RasterUse raster, const QString& name) {
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        EXPECT_TRUE(generateBarcode(symbol, bitmap, sample.data, settings, error, 0, raster))
            << error.toStdString();
        const QString file = path(name + QLatin1String(formatInfo(format).extension));
        writeImageFile(format, file, bitmap, symbol.get(), settings.symbology, settings.rotation, sample.data,
                       settings.dpi);
        return withoutPdfCreationTime(readAll(file));
    }
};

} // namespace

// SVG, EPS and PDF are drawn from the symbol; one generated without its raster gives the very bytes of one
// generated with it, as the main window's export makes them, for every sample, scale, height, text,
// rotation, border and quiet zone. PDF, slower to write, meets one frame per sample, scale and height.
TEST_F(VectorWithoutRaster, WritesTheBytesOfARasterisedSymbol) {
    int index = 0;
    for (const SymbolSample& sample : symbolSamples()) {
        for (const float scale : kScales) {
            for (const int barHeight : kBarHeights) {
                ++index;
                for (int f = 0; f < int(std::size(kSymbolFrames)); ++f) {
                    const BarcodeSettings settings = settingsFor(sample, scale, barHeight, kSymbolFrames[f]);
                    BarcodeBitmap probe;
                    SymbolPtr probeSymbol;
                    QString error;
                    if (!generateBarcode(probeSymbol, probe, sample.data, settings, error))
                        continue; // Maxicode below its smallest size
                    for (const ExportFormat format :
                         {ExportFormat::SVG, ExportFormat::PS, ExportFormat::PDF}) {
                        if (format == ExportFormat::PDF && f != index % int(std::size(kSymbolFrames)))
                            continue;
                        const std::string label =
                            std::string(formatInfo(format).batchItem) + " " + describe(sample, settings);
                        const QByteArray expected =
                            written(format, sample, settings, RasterUse::Copied, QStringLiteral("drawn"));
                        ASSERT_FALSE(expected.isEmpty()) << label;
                        EXPECT_EQ(
                            written(format, sample, settings, RasterUse::None, QStringLiteral("undrawn")),
                            expected)
                            << label;
                    }
                }
            }
        }
    }
}

} // namespace vantrel
