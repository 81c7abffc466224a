// Label documents with a barcode and three text fields, filled from generated rows: labels per second as
// PDF sheets (3 x 8 on A4) and as ZPL at 203 dpi on one and two jobs, the process's peak memory, which must
// not grow with the label count beyond the PDF's own bytes, and the load average the figures were taken at.
// The PDF again with a 1200 x 600 logo on every label, which the file holds once.
#include "label/LabelOutput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>
#include <zint.h>

namespace vantrel {

namespace {

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

LabelObject Text(const QRectF& rect, const QString& text) {
    LabelText content;
    content.text = text;
    return {rect, content};
}

LabelDocument ShelfLabel() {
    LabelDocument document;
    document.sheet = kLabelSheetPresets[0].sheet;
    LabelBarcode barcode;
    barcode.settings.symbology = Symbology{BARCODE_CODE128};
    barcode.settings.moduleMm = 0.25;
    barcode.settings.barHeight = 40;
    document.objects = {Text(QRectF(3, 2, 64, 6), QStringLiteral("{column:Product}")),
                        Text(QRectF(3, 8, 30, 5), QStringLiteral("{column:Price} EUR")),
                        Text(QRectF(36, 8, 31, 5), QStringLiteral("Lot {column:Lot}")),
                        {QRectF(4, 15, 0, 0), barcode}};
    return document;
}

// A two-colour logo of 1200 x 600 pixels as a PNG.
QByteArray LogoPng() {
    QImage logo(1200, 600, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.fillRect(0, 0, 1200, 40, Qt::black);
    painter.fillRect(100, 100, 400, 400, Qt::black);
    painter.fillRect(700, 150, 400, 300, Qt::black);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return png;
}

double LoadAverage() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

void Labels(benchmark::State& state, LabelFormat format, bool logo) {
    const int labels = int(state.range(0));
    LabelOutput output{format};
    output.jobs = int(state.range(1));
    LabelDocument document = ShelfLabel();
    if (logo)
        document.objects.push_back({QRectF(50, 15, 16, 8), LabelImage{LogoPng()}});
    const QStringList header = {"Product", "Price", "Lot"};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("labels.out"));
    LabelRunObserver observer;
    for (auto _ : state) {
        int next = 0;
        const LabelRowSource rows = [&]() -> std::optional<LabelRow> {
            if (next == labels)
                return std::nullopt;
            ++next;
            return LabelRow{next,
                            QStringLiteral("ITEM-%1").arg(next, 6, 10, QLatin1Char('0')),
                            header,
                            {QStringLiteral("Product number %1").arg(next),
                             QStringLiteral("%1.99").arg(next % 100), QStringLiteral("L%1").arg(next % 977)}};
        };
        const LabelRunResult result = writeLabels(file, document, output, rows, observer);
        if (result.labelsPlaced != labels)
            state.SkipWithError("labels missing");
    }
    state.counters["labels/s"] =
        benchmark::Counter(double(labels), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file MB"] = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    state.counters["peak MB"] = PeakMemoryMegabytes();
    state.counters["load"] = LoadAverage();
}

// The runs of each output: labels growing on one job, then on two, each run once and timed by the clock.
void labelRuns(benchmark::internal::Benchmark* runs) {
    runs->ArgNames({"labels", "jobs"})
        ->Args({1000, 1})
        ->Args({10000, 1})
        ->Args({1000, 2})
        ->Args({10000, 2})
        ->Args({100000, 2})
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(Labels, Pdf, LabelFormat::Pdf, false)->Apply(labelRuns);
BENCHMARK_CAPTURE(Labels, PdfLogo, LabelFormat::Pdf, true)->Apply(labelRuns);
BENCHMARK_CAPTURE(Labels, Zpl, LabelFormat::Zpl, false)->Apply(labelRuns);

} // namespace vantrel
