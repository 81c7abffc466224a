// What "Verify every file" adds to a batch run: the whole run (generate, write PNG, name, and with it decode)
// per row, for Code 128, QR Code and Data Matrix, without and with verification; the ratio is the added cost
// (targets: 1.5 for a linear code, 2 for a 2-D one).
#include "bench/RatioReporter.h"
#include "datalist/BatchExport.h"

#include <QTemporaryDir>

#include <zint.h>

#include <optional>
#include <vector>

namespace vantrel {

namespace {

constexpr int kRows = 100;

struct NamedSymbology {
    const char* name;
    Symbology symbology;
};

const NamedSymbology kSymbologies[] = {
    {"Code 128", Symbology{BARCODE_CODE128}},
    {"QR Code", Symbology{BARCODE_QRCODE}},
    {"Data Matrix", Symbology{BARCODE_DATAMATRIX}},
};

QStringList rowCodes() {
    QStringList codes;
    for (int i = 1; i <= kRows; ++i)
        codes << QStringLiteral("VANTREL-%1").arg(i, 6, 10, QLatin1Char('0'));
    return codes;
}

// Each iteration exports into a new empty folder keeping existing files, as a user's run does; replacing the
// last iteration's files would add the same cost to both sides and shrink the ratio.
void run(benchmark::State& state, const NamedSymbology* symbology, bool verify) {
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology, symbology->symbology);
    const BatchCodes codes = codesFromList(rowCodes());
    BatchOptions options{QString(), ExportFormat::PNG, false, false};
    options.verify = verify;
    BatchObserver silent;
    std::optional<QTemporaryDir> folder;
    for (auto _ : state) {
        state.PauseTiming();
        folder.reset();
        folder.emplace();
        options.folder = folderWithDelimiter(folder->path());
        state.ResumeTiming();
        const BatchCounts counts = runBatchExport(generator, codes, options, silent);
        if (counts.saved != kRows || counts.mismatches != 0) {
            state.SkipWithError("a row was not written or does not read back");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

const bool registered = [] {
    for (const NamedSymbology& symbology : kSymbologies) {
        for (const bool verify : {false, true})
            benchmark::RegisterBenchmark(
                (std::string(verify ? "BatchRowVerified/" : "BatchRow/") + symbology.name).c_str(), run,
                &symbology, verify)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    }
    return true;
}();

} // namespace

// The repetitions run interleaved unless the command line says otherwise: the shared machine's load drifts,
// and both sides of a ratio should meet the same drift.

} // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter("BatchRowVerified", "BatchRow");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
