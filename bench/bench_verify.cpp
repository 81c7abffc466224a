// What verification adds to a generation: generateBarcode alone against generateBarcode + verifyBarcode,
// per row as the batch export makes them, and the keystroke's whole path for a QR Code of 100 characters.
#include "barcode/BarcodeGenerator.h"
#include "barcode/Verifier.h"
#include "bench/RatioReporter.h"

#include <zint.h>

namespace vantrel {

namespace {

// One row to generate: the symbology, and Latin-1 text that becomes the row's data.
struct Row {
    const char* name;
    Symbology symbology;
    const char* text;
};

// The last row carries the long message its name describes, which puts the verification cost of a
// keystroke on a large symbol beside the short rows.
const Row kRows[] = {
    {"Code 128", Symbology{BARCODE_CODE128}, "Korvath-000123"},
    {"QR Code", Symbology{BARCODE_QRCODE}, "Korvath Vantrel 000123"},
    {"Data Matrix", Symbology{BARCODE_DATAMATRIX}, "Korvath Vantrel 000123"},
    {"QR Code 100 characters", Symbology{BARCODE_QRCODE},
     "Korvath Vantrel, Quay 12, 4810 Harrowgate. Order 000123 of 2026-12-12, 3 parcels, fragile: handle w"},
};

// Generates every iteration. With verify set, it also decodes the bitmap against the text. On
// either failure it marks the run as skipped and leaves the loop, so a broken case reports an
// error instead of a time.
void run(benchmark::State& state, const Row* row, bool verify) {
    BarcodeSettings settings;
    settings.symbology = row->symbology;
    const QString text = QString::fromLatin1(row->text);
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    for (auto _ : state) {
        if (!generateBarcode(symbol, bitmap, text, settings, error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        if (verify && !verifyBarcode(bitmap, text, settings).readsBack()) {
            state.SkipWithError("does not verify");
            break;
        }
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

// A Generate/GenerateAndVerify pair per row, both in microseconds. The pair differs only in the
// verify flag, which isolates what verifyBarcode adds.
const bool registered = [] {
    for (const Row& row : kRows) {
        benchmark::RegisterBenchmark((std::string("Generate/") + row.name).c_str(), run, &row, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("GenerateAndVerify/") + row.name).c_str(), run, &row, true)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

} // namespace vantrel

VANTREL_RATIO_BENCHMARK_MAIN("GenerateAndVerify", "Generate")
