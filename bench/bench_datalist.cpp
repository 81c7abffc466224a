// Filling the data list through the main window: importing a text file and adding a sequence, every new
// row selected, generated and stamped, per row against a bare GenerateBarcode of the same code.
#include "RatioReporter.h"
#include "uBarcodeForm.h"
#include "uDataListController.h"
#include "uDataListModel.h"
#include "uDataListText.h"
#include "uPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>
#include <map>
#include <memory>

namespace {

constexpr int kFirstNumber = 100000;

QStringList SequenceOf(int count) {
    QStringList codes;
    for (int n = kFirstNumber; n < kFirstNumber + count; ++n)
        codes.append(QStringLiteral("ITEM-%1").arg(n));
    return codes;
}

// Confirms every question and picks `fileName` in every file dialog.
class TBenchPrompts : public TPrompts {
public:
    QString fileName;
    MessageAnswer ShowMessage(QWidget*, MessageKind, const QString&, MessageButtons) override {
        return MessageAnswer::Ok;
    }
    std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&) override { return fileName; }
    std::optional<QString> AskOpenFileName(QWidget*) override { return fileName; }
    std::optional<QColor> AskColor(QWidget*, const QColor&) override { return std::nullopt; }
    std::optional<QString> AskFolder(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};

std::map<std::string, double> g_perRow; // seconds per row, by benchmark name

// CPU time of this thread in seconds: the build machine is shared, so wall time says little.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A shown main window with Code 128 selected and the Data List tab in front.
std::unique_ptr<TfrmBarcode> NewWindow() {
    auto window = std::make_unique<TfrmBarcode>();
    auto* symbology = window->findChild<QComboBox*>(QStringLiteral("cbSymbology"));
    const int index = symbology->findText(QStringLiteral("Code 128 (ISO 15417)"));
    symbology->setCurrentIndex(index);
    emit symbology->activated(index);
    window->show();
    window->DataPages()->setCurrentIndex(1);
    QApplication::processEvents();
    return window;
}

// Runs `fill` on a fresh window and records the CPU time per row, the final repaint included.
template <typename Fill> void TimeFill(benchmark::State& state, const std::string& name, Fill fill) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        const auto window = NewWindow();
        const double start = CpuSeconds();
        fill(*window, count);
        QApplication::processEvents();
        const double perRow = (CpuSeconds() - start) / count;
        if (window->DataList().model().rowCount() != count)
            state.SkipWithError("the list did not receive every code");
        state.SetIterationTime(perRow);
        g_perRow[name + "/" + std::to_string(count)] = perRow;
    }
}

void Import(benchmark::State& state) {
    QTemporaryDir dir;
    TBenchPrompts prompts;
    prompts.fileName = dir.filePath(QStringLiteral("codes.txt"));
    WriteTextFile(prompts.fileName, SequenceOf(int(state.range(0))));
    SetPrompts(&prompts);
    TimeFill(state, "Import", [](TfrmBarcode& window, int) { window.DataList().SimpleImport(); });
    SetPrompts(nullptr);
}

void Sequence(benchmark::State& state) {
    TBenchPrompts prompts;
    SetPrompts(&prompts);
    TimeFill(state, "Sequence", [](TfrmBarcode& window, int count) {
        QTimer::singleShot(0, [count] {
            QWidget* dialog = QApplication::activeModalWidget();
            dialog->findChild<QLineEdit*>(QStringLiteral("edPrefix"))->setText(QStringLiteral("ITEM-"));
            dialog->findChild<QLineEdit*>(QStringLiteral("edCodeFrom"))->setText(QString::number(kFirstNumber));
            dialog->findChild<QLineEdit*>(QStringLiteral("edCodeTo"))
                ->setText(QString::number(kFirstNumber + count - 1));
            dialog->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click(); // generates, then adds
        });
        window.DataList().AddSequence();
    });
    SetPrompts(nullptr);
}

void Generation(benchmark::State& state) {
    const int count = int(state.range(0));
    const QStringList codes = SequenceOf(count);
    BarcodeGenerator generator;
    generator.settings.symbology = 20;
    for (auto _ : state) {
        const double start = CpuSeconds();
        for (const QString& code : codes) {
            BarcodeBitmap bitmap;
            QString errorText;
            generator.GenerateBarcode(bitmap, code, generator.settings, errorText);
            benchmark::DoNotOptimize(bitmap.constBits());
        }
        const double perRow = (CpuSeconds() - start) / count;
        state.SetIterationTime(perRow);
        g_perRow["GenerateBarcode/" + std::to_string(count)] = perRow;
    }
}

void Register(const char* name, void (*function)(benchmark::State&)) {
    for (const int count : {10'000, 100'000})
        benchmark::RegisterBenchmark(name, function)->Arg(count)->Iterations(1)->UseManualTime()->Unit(
            benchmark::kMicrosecond);
}

void PrintScaling() {
    std::printf("\n%-12s %14s %14s %22s %22s\n", "fill", "us/row 10000", "us/row 100000", "100000 / 10000 (total)",
                "row / GenerateBarcode");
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    {
        // libzint and the font machinery warm up before the first measurement.
        const auto window = NewWindow();
        window->DataList().AddToDataList(QStringLiteral("warm-up"), true);
    }
    Register("GenerateBarcode", Generation);
    Register("Import", Import);
    Register("Sequence", Sequence);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("Import", "GenerateBarcode");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    PrintScaling();
    benchmark::Shutdown();
    return 0;
}
