// Filling the data list through the main window: importing a text file and adding a sequence, per row
// against a bare generateBarcode of the same code and against the same import into a model without a
// window; and importing one very long line. Run the long-line cases alone (--benchmark_filter=LongLine/...)
// to read their peak memory: the figure printed is the process's peak so far.
#include "app/MainWindow.h"
#include "app/Prompts.h"
#include "app/datalist/DataListController.h"
#include "bench/RatioReporter.h"
#include "datalist/BatchExport.h"
#include "datalist/CsvReader.h"
#include "datalist/DataListModel.h"
#include "datalist/DataListText.h"
#include "export/ExportFormats.h"
#include "tests/app/MainWindowTestAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <memory>

namespace vantrel {

namespace {

constexpr int kFirstNumber = 100000;

QStringList sequenceOf(int count) {
    QStringList codes;
    for (int n = kFirstNumber; n < kFirstNumber + count; ++n)
        codes.append(QStringLiteral("ITEM-%1").arg(n));
    return codes;
}

// Confirms every question and picks `fileName` in every file dialog.
class BenchPrompts : public Prompts {
public:
    QString fileName;
    MessageAnswer showMessage(QWidget*, MessageKind, const QString&, MessageButtons) override {
        return MessageAnswer::Ok;
    }
    std::optional<QString> askSaveFileName(QWidget*, const QString&, const QString&) override {
        return fileName;
    }
    std::optional<QString> askOpenFileName(QWidget*, const QString&) override { return fileName; }
    std::optional<QColor> askColor(QWidget*, const QColor&) override { return std::nullopt; }
    std::optional<QString> askFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

std::map<std::string, double> g_perRow; // seconds per row, by benchmark name

// CPU time of this thread in seconds: the build machine is shared, so wall time says little.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

const QString kCode128 = QStringLiteral("Code 128 (ISO 15417)");
const QString kAztec = QStringLiteral("Aztec Code (ISO 24778)"); // the start-up default: multi-line input

// A shown main window with `symbology` selected and the Data List tab in front.
std::unique_ptr<MainWindow> newWindow(const QString& symbologyName = kCode128) {
    auto window = std::make_unique<MainWindow>();
    auto* symbology = window->findChild<QComboBox*>(QStringLiteral("symbologyBox"));
    const int index = symbology->findText(symbologyName);
    symbology->setCurrentIndex(index);
    emit symbology->activated(index);
    window->show();
    window->findChild<QTabWidget*>(QStringLiteral("inputTabs"))->setCurrentIndex(1);
    QApplication::processEvents();
    return window;
}

// Runs `fill` on a fresh window and records the CPU time per row, the final repaint included.
template <typename Fill>
void timeFill(benchmark::State& state, const std::string& name, Fill fill,
              const QString& symbology = kCode128) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        const auto window = newWindow(symbology);
        const double start = cpuSeconds();
        fill(*window, count);
        QApplication::processEvents();
        const double perRow = (cpuSeconds() - start) / count;
        if (MainWindowTestAccess{*window}.dataList().model().rowCount() != count)
            state.SkipWithError("the list did not receive every code");
        state.SetIterationTime(perRow);
        g_perRow[name + "/" + std::to_string(count)] = perRow;
    }
}

void import(benchmark::State& state) {
    QTemporaryDir dir;
    BenchPrompts prompts;
    prompts.fileName = dir.filePath(QStringLiteral("codes.txt"));
    writeTextFile(prompts.fileName, sequenceOf(int(state.range(0))));
    setPrompts(&prompts);
    timeFill(state, "Import",
             [](MainWindow& window, int) { MainWindowTestAccess{window}.dataList().importTextFile(); });
    setPrompts(nullptr);
}

// The window's import with Aztec Code selected, whose input is the multi-line editor.
void importAztec(benchmark::State& state) {
    QTemporaryDir dir;
    BenchPrompts prompts;
    prompts.fileName = dir.filePath(QStringLiteral("codes.txt"));
    writeTextFile(prompts.fileName, sequenceOf(int(state.range(0))));
    setPrompts(&prompts);
    timeFill(
        state, "ImportAztec",
        [](MainWindow& window, int) { MainWindowTestAccess{window}.dataList().importTextFile(); }, kAztec);
    setPrompts(nullptr);
}

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

// The same file read, split and appended to a model without a view: the import without the window.
void importModel(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("codes.txt"));
    writeTextFile(fileName, sequenceOf(count));
    for (auto _ : state) {
        const double before = residentMegabytes();
        DataListModel model;
        const double start = cpuSeconds();
        model.appendNewCodes(splitLines(readTextFile(fileName)));
        const double perRow = (cpuSeconds() - start) / count;
        if (model.rowCount() != count)
            state.SkipWithError("the model did not receive every code");
        state.SetIterationTime(perRow);
        state.counters["bytes/row"] = (residentMegabytes() - before) * 1024 * 1024 / count;
        g_perRow["ImportModel/" + std::to_string(count)] = perRow;
    }
}

// A CSV file of a code and three more columns read into a model without a view, every column kept: time
// and resident memory per row, against the same codes as a text list (ImportModel).
void importCsvModel(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("products.csv"));
    const QStringList codes = sequenceOf(count);
    writeCsvTable(fileName, {"Code", "Product", "Price", "Lot"}, count, [&codes](qsizetype row) {
        return QStringList{codes.at(row), QStringLiteral("Product number %1").arg(row),
                           QStringLiteral("%1.99").arg(row % 100), QStringLiteral("L%1").arg(row % 977)};
    });
    for (auto _ : state) {
        const double before = residentMegabytes();
        DataListModel model;
        const double start = cpuSeconds();
        {
            QFile file(fileName);
            openForReading(file);
            CsvReader reader(file);
            CsvColumns columns = readCsvColumns(reader, 0, -1);
            model.appendNewRows(columns.codes, {reader.header(), 0, std::move(columns.records)});
        }
        const double perRow = (cpuSeconds() - start) / count;
        if (model.rowCount() != count || model.keptColumns().size() != 4)
            state.SkipWithError("the model did not receive every row");
        state.SetIterationTime(perRow);
        state.counters["bytes/row"] = (residentMegabytes() - before) * 1024 * 1024 / count;
        g_perRow["ImportCsvModel/" + std::to_string(count)] = perRow;
    }
}

// One line of state.range(0) megabytes, digits and letters, imported into a fresh window: seconds per
// import and the process's peak resident memory afterwards.
void importLongLine(benchmark::State& state, const QString& symbology) {
    QTemporaryDir dir;
    BenchPrompts prompts;
    prompts.fileName = dir.filePath(QStringLiteral("line.txt"));
    QString line(qsizetype(state.range(0)) * 1024 * 1024, u'A');
    for (qsizetype i = 0; i < line.size(); i += 7)
        line[i] = u'1';
    writeTextFile(prompts.fileName, {line});
    line.clear();
    setPrompts(&prompts);
    for (auto _ : state) {
        const auto window = newWindow(symbology);
        const double start = cpuSeconds();
        MainWindowTestAccess{*window}.dataList().importTextFile();
        QApplication::processEvents();
        state.SetIterationTime(cpuSeconds() - start);
        if (MainWindowTestAccess{*window}.dataList().model().rowCount() != 1)
            state.SkipWithError("the line was not added");
    }
    setPrompts(nullptr);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

// Wall seconds per row from the import's start until the background generation has given every row its
// status and mark (verification on, as on a first start), against the batch export of the same codes to
// PNG files, verified, on as many threads: the list gets its statuses without a window's own generation.
void importWithStatuses(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    BenchPrompts prompts;
    prompts.fileName = dir.filePath(QStringLiteral("codes.txt"));
    writeTextFile(prompts.fileName, sequenceOf(count));
    setPrompts(&prompts);
    for (auto _ : state) {
        const auto window = newWindow();
        QElapsedTimer timer;
        timer.start();
        MainWindowTestAccess{*window}.dataList().importTextFile();
        while (MainWindowTestAccess{*window}.dataList().isRefreshingStatuses())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double perRow = double(timer.nsecsElapsed()) * 1e-9 / count;
        const DataListModel& model = MainWindowTestAccess{*window}.dataList().model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.info(row).status == DataListStatus::None || !model.info(row).verdict)
                state.SkipWithError("a row has no status or mark");
        state.SetIterationTime(perRow);
        g_perRow["ImportWithStatuses/" + std::to_string(count)] = perRow;
    }
    setPrompts(nullptr);
}

void batchRows(benchmark::State& state) {
    const int count = int(state.range(0));
    const QStringList codes = sequenceOf(count);
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology, Symbology{20});
    for (auto _ : state) {
        QTemporaryDir dir;
        BatchOptions options;
        options.folder = folderWithDelimiter(dir.path());
        options.format = ExportFormat::PNG;
        options.verify = true;
        options.jobs = QThread::idealThreadCount();
        BatchObserver quiet;
        QElapsedTimer timer;
        timer.start();
        const BatchCounts counts = runBatchExport(generator, codesFromList(codes), options, quiet);
        const double perRow = double(timer.nsecsElapsed()) * 1e-9 / count;
        if (counts.saved != count)
            state.SkipWithError("the batch did not write every row");
        state.SetIterationTime(perRow);
        g_perRow["BatchRows/" + std::to_string(count)] = perRow;
    }
}

void printStatusesAgainstBatch() {
    std::printf("\n%-30s %14s %14s %10s\n", "statuses", "window us/row", "batch us/row", "ratio");
    for (const int count : {10'000, 100'000}) {
        const std::string window = "ImportWithStatuses/" + std::to_string(count);
        const std::string batch = "BatchRows/" + std::to_string(count);
        if (g_perRow.count(window) && g_perRow.count(batch))
            std::printf("%-30s %14.2f %14.2f %10.2f\n", window.c_str(), g_perRow[window] * 1e6,
                        g_perRow[batch] * 1e6, g_perRow[window] / g_perRow[batch]);
    }
}

void sequence(benchmark::State& state) {
    BenchPrompts prompts;
    setPrompts(&prompts);
    timeFill(state, "Sequence", [](MainWindow& window, int count) {
        QTimer::singleShot(0, [count] {
            QWidget* dialog = QApplication::activeModalWidget();
            dialog->findChild<QLineEdit*>(QStringLiteral("prefixEdit"))->setText(QStringLiteral("ITEM-"));
            dialog->findChild<QLineEdit*>(QStringLiteral("fromEdit"))->setText(QString::number(kFirstNumber));
            dialog->findChild<QLineEdit*>(QStringLiteral("toEdit"))
                ->setText(QString::number(kFirstNumber + count - 1));
            dialog->findChild<QPushButton*>(QStringLiteral("addButton"))->click(); // generates, then adds
        });
        MainWindowTestAccess{window}.dataList().addSequence();
    });
    setPrompts(nullptr);
}

void generation(benchmark::State& state) {
    const int count = int(state.range(0));
    const QStringList codes = sequenceOf(count);
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology, Symbology{20});
    for (auto _ : state) {
        const double start = cpuSeconds();
        for (const QString& code : codes) {
            BarcodeBitmap bitmap;
            QString errorText;
            generator.generateBarcode(bitmap, code, generator.settings(), errorText);
            benchmark::DoNotOptimize(bitmap.constBits());
        }
        const double perRow = (cpuSeconds() - start) / count;
        state.SetIterationTime(perRow);
        g_perRow["GenerateBarcode/" + std::to_string(count)] = perRow;
    }
}

void registerBenchmark(const char* name, void (*function)(benchmark::State&),
                       std::initializer_list<int> counts = {10'000, 100'000}) {
    for (const int count : counts)
        benchmark::RegisterBenchmark(name, function)
            ->Arg(count)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}

void registerLongLine(const char* name, const QString& symbology) {
    const auto run = [symbology](benchmark::State& state) { importLongLine(state, symbology); };
    benchmark::RegisterBenchmark(name, run)->Arg(1)->Arg(50)->Iterations(1)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

// The window's import against the model's alone, per row.
void printWindowAgainstModel() {
    std::printf("\n%-22s %14s %14s %10s\n", "import", "window us/row", "model us/row", "ratio");
    for (const char* name : {"Import", "ImportAztec"}) {
        for (const int count : {10'000, 100'000, 1'000'000}) {
            const std::string window = std::string(name) + "/" + std::to_string(count);
            const std::string model = "ImportModel/" + std::to_string(count);
            if (!g_perRow.count(window) || !g_perRow.count(model))
                continue;
            std::printf("%-22s %14.2f %14.2f %10.2f\n", window.c_str(), g_perRow[window] * 1e6,
                        g_perRow[model] * 1e6, g_perRow[window] / g_perRow[model]);
        }
    }
}

void printScaling() {
    std::printf("\n%-12s %14s %14s %22s %22s\n", "fill", "us/row 10000", "us/row 100000",
                "100000 / 10000 (total)", "row / GenerateBarcode");
    for (const char* name : {"Import", "Sequence"}) {
        const std::string small = std::string(name) + "/10000";
        const std::string large = std::string(name) + "/100000";
        if (!g_perRow.count(small) || !g_perRow.count(large) || !g_perRow.count("GenerateBarcode/100000"))
            continue;
        std::printf("%-12s %14.2f %14.2f %22.2f %22.2f\n", name, g_perRow[small] * 1e6, g_perRow[large] * 1e6,
                    g_perRow[large] * 100000 / (g_perRow[small] * 10000),
                    g_perRow[large] / g_perRow["GenerateBarcode/100000"]);
    }
}

} // namespace

} // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    {
        // libzint and the font machinery warm up before the first measurement.
        const auto window = newWindow();
        MainWindowTestAccess{*window}.dataList().addToDataList(QStringLiteral("warm-up"), true);
    }
    registerBenchmark("GenerateBarcode", generation);
    registerBenchmark("Import", import);
    registerBenchmark("ImportModel", importModel, {10'000, 100'000, 1'000'000});
    registerBenchmark("ImportCsvModel", importCsvModel, {10'000, 100'000, 1'000'000});
    registerBenchmark("ImportAztec", importAztec, {10'000, 100'000, 1'000'000});
    registerBenchmark("Sequence", sequence);
    registerBenchmark("ImportWithStatuses", importWithStatuses);
    registerBenchmark("BatchRows", batchRows);
    registerLongLine("LongLine/Aztec", kAztec);
    registerLongLine("LongLine/Code128", kCode128);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("Import", "GenerateBarcode");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    printScaling();
    printWindowAgainstModel();
    printStatusesAgainstBatch();
    benchmark::Shutdown();
    return 0;
}
