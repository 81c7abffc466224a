// Label sheet PDFs of many codes on 3 x 8 A4 sheets: labels per second, the PDF's size, and the process's
// peak memory, which must not grow with the label count beyond the PDF's own bytes.
#include "export/LabelSheetWriter.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zint.h>

namespace vantrel {

namespace {

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void LabelSheetPdf(benchmark::State& state, Symbology symbology) {
    const int labels = int(state.range(0));
    BarcodeSettings settings;
    settings.symbology = symbology;
    LabelLayout layout;
    layout.moduleMm = 0.33;
    layout.sheet = kLabelSheetPresets[0].sheet;
    const LabelCodes codes{
        labels, [](int index) { return QStringLiteral("LABEL-%1").arg(index, 6, 10, QLatin1Char('0')); }};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("labels.pdf"));
    LabelRunObserver observer;
    for (auto _ : state) {
        const LabelRunResult result = writeLabelSheetPdf(file, settings, codes, layout, observer);
        if (result.labelsPlaced != labels)
            state.SkipWithError("labels missing");
    }
    state.counters["labels/s"] =
        benchmark::Counter(double(labels), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf MB"] = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    state.counters["peak MB"] = PeakMemoryMegabytes();
}

} // namespace

BENCHMARK_CAPTURE(LabelSheetPdf, Code128, Symbology{BARCODE_CODE128})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LabelSheetPdf, QR, Symbology{BARCODE_QRCODE})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace vantrel
