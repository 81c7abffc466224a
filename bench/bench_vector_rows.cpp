// One batch row of a vector format: generation and the document, with the raster drawn as rasterising
// rows used to ("Drawn", the peer) against generation without it ("SvgRow", "EpsRow").
#include "barcode/BarcodeGenerator.h"
#include "bench/RatioReporter.h"
#include "export/EpsWriter.h"
#include "export/SvgWriter.h"

#include <QByteArray>

#include <zint.h>

namespace vantrel {

namespace {

// A short, typical batch row: one symbology and its data, with no options beyond the defaults.
struct RowCase {
    const char* name;
    Symbology symbology;
    const char* data;
};

constexpr RowCase kCases[] = {
    {"Code 128", Symbology{BARCODE_CODE128}, "VANTREL-000042"},
    {"EAN-13", Symbology{BARCODE_EANX}, "400000000042"},
    {"QR Code", Symbology{BARCODE_QRCODE}, "VANTREL-000042"},
    {"PDF417", Symbology{BARCODE_PDF417}, "VANTREL-000042"},
};

// A whole row per iteration: generateBarcode with the given RasterUse, then the vector document
// from the resulting symbol. Only the raster argument differs between the peer and the row being
// measured.
template <int (*Render)(zint_symbol*, QByteArray&)>
void row(benchmark::State& state, const RowCase* c, RasterUse raster) {
    BarcodeSettings settings;
    settings.symbology = c->symbology;
    const QString data = QString::fromLatin1(c->data);
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    QByteArray document;
    // Generation sits inside the timed loop, so each time covers encoding and the document
    // together, as one row of a batch costs. The symbol, bitmap and document are reused from one
    // iteration to the next.
    for (auto _ : state) {
        if (!generateBarcode(symbol, bitmap, data, settings, error, 0, raster))
            state.SkipWithError(error.toUtf8().constData());
        Render(symbol.get(), document);
        benchmark::DoNotOptimize(document.constData());
    }
}

// Four registrations per case. The "Drawn" run passes RasterUse::Shared, the "SvgRow" and "EpsRow"
// runs pass RasterUse::None, so each format's pair differs in the raster alone and shares the text
// after the slash.
const bool registered = [] {
    for (const RowCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string("Drawn/Svg ") + c.name).c_str(), row<renderSvg>, &c,
                                     RasterUse::Shared);
        benchmark::RegisterBenchmark((std::string("SvgRow/Svg ") + c.name).c_str(), row<renderSvg>, &c,
                                     RasterUse::None);
        benchmark::RegisterBenchmark((std::string("Drawn/Eps ") + c.name).c_str(), row<renderEps>, &c,
                                     RasterUse::Shared);
        benchmark::RegisterBenchmark((std::string("EpsRow/Eps ") + c.name).c_str(), row<renderEps>, &c,
                                     RasterUse::None);
    }
    return true;
}();

} // namespace

} // namespace vantrel

VANTREL_RATIO_BENCHMARK_MAIN_SEVERAL("Drawn", "SvgRow", "EpsRow")
