// Rows per second of the CSV reader over a file in memory: plain rows, and rows whose quoted fields hold
// commas, doubled quotes and line breaks. A seekable file is read twice, once to tell UTF-8 from
// Windows-1252, so the figures include that pass.
#include "datalist/CsvReader.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace vantrel {

namespace {

QByteArray Csv(qint64 rows, bool quoted) {
    QByteArray csv = "row,code,sku\r\n";
    for (qint64 row = 1; row <= rows; ++row) {
        const QByteArray number = QByteArray::number(row);
        csv += quoted ? number + ",\"code, \"\"" + number + "\"\"\r\nline\",SKU-" + number + "\r\n"
                      : number + ",CODE" + number + "ABCDEF,SKU-" + number + "\r\n";
    }
    return csv;
}

void ReadCsv(benchmark::State& state, bool quoted) {
    const qint64 rows = state.range(0);
    const QByteArray csv = Csv(rows, quoted);
    for (auto _ : state) {
        QBuffer file;
        file.setData(csv);
        file.open(QIODevice::ReadOnly);
        CsvReader reader(file);
        qint64 read = 0;
        while (const std::optional<CsvRecord> record = reader.next()) {
            benchmark::DoNotOptimize(record->fields.constData());
            ++read;
        }
        if (read != rows)
            state.SkipWithError("rows lost");
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetBytesProcessed(state.iterations() * csv.size());
}

void PlainRows(benchmark::State& state) {
    ReadCsv(state, false);
}
void QuotedRows(benchmark::State& state) {
    ReadCsv(state, true);
}

} // namespace

BENCHMARK(PlainRows)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(QuotedRows)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace vantrel

BENCHMARK_MAIN();
