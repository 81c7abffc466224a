// renderSvg and renderEps against libzint's own rasterisation (ZBarcode_Buffer at scale 1) of the same
// encoded symbol: a vector document should cost no more than the raster it stands beside.
#include "barcode/BarcodeGenerator.h"
#include "bench/RatioReporter.h"
#include "export/EpsWriter.h"
#include "export/SvgWriter.h"

#include <QByteArray>

#include <zint.h>

namespace vantrel {

namespace {

// One symbol to time. option2 goes unchanged into the symbol's option_2: the case named version 40
// sets 40 there, the Code 128 case 0.
struct BenchCase {
    const char* name;
    Symbology symbology;
    int option2;
    std::string data;
};

// A function-local static, because registration keeps the address of each case, and those
// addresses must stay valid until the benchmarks run from main.
const std::vector<BenchCase>& cases() {
    static const std::vector<BenchCase> cases = {
        {"QR Code version 40", Symbology{BARCODE_QRCODE}, 40, std::string(1000, 'K')},
        {"Code 128, 80 characters", Symbology{BARCODE_CODE128}, 0,
         std::string("01234567890123456789012345678901234567890123456789012345678901234567890123456789")},
    };
    return cases;
}

// Encodes once per benchmark, outside the timed loop. A length of 0 lets libzint take the data up
// to its terminating NUL. Any non-zero result, warnings included, throws with libzint's own text.
SymbolPtr encoded(const BenchCase& c) {
    SymbolPtr symbol(ZBarcode_Create());
    symbol->symbology = c.symbology.number();
    symbol->option_2 = c.option2;
    symbol->height = 50;
    symbol->input_mode = UNICODE_MODE;
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(c.data.c_str()), 0) != 0)
        throw std::runtime_error(symbol->errtxt);
    return symbol;
}

// Times only the rasterisation of an already encoded symbol, at rotation 0. Each iteration buffers
// the same symbol again.
void raster(benchmark::State& state, const BenchCase* c) {
    SymbolPtr symbol = encoded(*c);
    for (auto _ : state) {
        ZBarcode_Buffer(symbol.get(), 0);
        benchmark::DoNotOptimize(symbol->bitmap);
    }
}

// One template serves both writers. The document buffer is reused across iterations, and the
// "bytes" counter reports the size left by the last one.
template <int (*Render)(zint_symbol*, QByteArray&)>
void vectorRender(benchmark::State& state, const BenchCase* c) {
    SymbolPtr symbol = encoded(*c);
    QByteArray document;
    for (auto _ : state) {
        Render(symbol.get(), document);
        benchmark::DoNotOptimize(document.constData());
    }
    state.counters["bytes"] = double(document.size());
}

// Runs during static initialisation, so every case is registered before the benchmark main starts.
// The prefixes before each slash are the names passed on the last line, and each prefix comes with
// the same case name after it.
const bool registered = [] {
    for (const BenchCase& c : cases()) {
        benchmark::RegisterBenchmark((std::string("ZBarcode_Buffer/") + c.name).c_str(), raster, &c);
        benchmark::RegisterBenchmark((std::string("RenderSvg/") + c.name).c_str(), vectorRender<renderSvg>,
                                     &c);
        benchmark::RegisterBenchmark((std::string("RenderEps/") + c.name).c_str(), vectorRender<renderEps>,
                                     &c);
    }
    return true;
}();

} // namespace

} // namespace vantrel

VANTREL_RATIO_BENCHMARK_MAIN_SEVERAL("ZBarcode_Buffer", "RenderSvg", "RenderEps")
