// What "Verify every file" adds to a batch run: the whole run (generate, write PNG, name, and with it decode)
// per row, for Code 128, QR Code and Data Matrix, without and with verification.
#include "RatioReporter.h"
#include "BatchExport.h"

#include <QTemporaryDir>

#include <zint.h>

namespace {

constexpr int kRows = 100;

struct Symbology {
    const char* name;
    int symbology;
};

const Symbology kSymbologies[] = {
    {"Code 128", BARCODE_CODE128},
    {"QR Code", BARCODE_QRCODE},
    {"Data Matrix", BARCODE_DATAMATRIX},
};

QStringList rowCodes() {
    QStringList codes;
    for (int i = 1; i <= kRows; ++i)
        codes << QStringLiteral("VANTREL-%1").arg(i, 6, 10, QLatin1Char('0'));
    return codes;
}

void run(benchmark::State& state, const Symbology* symbology, bool verify) {
    BarcodeGenerator generator;
    generator.settings.symbology = symbology->symbology;
    const BatchCodes codes = codesFromList(rowCodes());
    const QTemporaryDir folder;
    BatchOptions options{folderWithDelimiter(folder.path()), 2, false, true}; // PNG, replacing the last run's
    options.verify = verify;
    BatchObserver silent;
    for (auto _ : state) {
        const BatchCounts counts = runBatchExport(generator, codes, options, silent);
        if (counts.saved != kRows || counts.mismatches != 0) {
            state.SkipWithError("a row was not written or does not read back");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

const bool registered = [] {
    for (const Symbology& symbology : kSymbologies) {
        benchmark::RegisterBenchmark((std::string("BatchRow/") + symbology.name).c_str(), run, &symbology, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BatchRowVerified/") + symbology.name).c_str(), run, &symbology,
                                     true)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

VANTREL_RATIO_BENCHMARK_MAIN("BatchRowVerified", "BatchRow")
