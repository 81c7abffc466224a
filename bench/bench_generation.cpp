// generateBarcode against bare libzint (create, encode, buffer, delete) for every catalogue example.
#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "bench/RatioReporter.h"

#include <zint.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace vantrel {

namespace {

// glibc gives the heap's top back to the system whenever a free leaves more than its trim threshold there,
// which each ZBarcode_Delete of a raster does, and maps a large raster afresh every time: system calls per
// code that would swamp what is measured. Thresholds above any symbol's size keep the heap for both sides
// alike.
const bool heapKept = mallopt(M_TRIM_THRESHOLD, 256 << 20) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1;

// The same symbol as generateBarcode makes with the start settings, without our conversions and copy.
void bareLibzint(benchmark::State& state, const SymbologyEntry* row) {
    const bool bytesAsGiven =
        row->symbology == Symbology{BARCODE_QRCODE} || row->symbology == Symbology{BARCODE_MICROQR};
    for (auto _ : state) {
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = row->symbology.number();
        std::strcpy(symbol->bgcolour, "FFFFFF");
        std::strcpy(symbol->fgcolour, "000000");
        symbol->whitespace_width = 0;
        symbol->height = 50;
        symbol->output_options = 0;
        symbol->border_width = 1;
        symbol->scale = 1.0f;
        symbol->input_mode = bytesAsGiven ? DATA_MODE : UNICODE_MODE;
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(row->example), 0);
        ZBarcode_Buffer(symbol, 0);
        benchmark::DoNotOptimize(symbol->bitmap);
        ZBarcode_Delete(symbol);
    }
}

void generation(benchmark::State& state, const SymbologyEntry* row) {
    BarcodeSettings settings;
    settings.symbology = row->symbology;
    const QString text = QString::fromLatin1(row->example);
    SymbolPtr symbol;
    BarcodeBitmap target;
    QString error;
    for (auto _ : state) {
        generateBarcode(symbol, target, text, settings, error);
        benchmark::DoNotOptimize(target.constBits());
    }
}

const bool registered = [] {
    if (!heapKept)
        std::fprintf(stderr, "mallopt failed: the figures include trimming and mapping the heap\n");
    for (const SymbologyEntry& row : kSymbologyCatalogue) {
        benchmark::RegisterBenchmark((std::string("libzint/") + row.name).c_str(), bareLibzint, &row);
        benchmark::RegisterBenchmark((std::string("GenerateBarcode/") + row.name).c_str(), generation, &row);
    }
    return true;
}();

} // namespace

} // namespace vantrel

VANTREL_RATIO_BENCHMARK_MAIN("GenerateBarcode", "libzint")
