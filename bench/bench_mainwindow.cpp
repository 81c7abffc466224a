// The main window: from a key press in the input editor to the repainted preview, against generateBarcode
// alone for the same text; from a key press to the verdict in the status bar; and the program's start-up
// up to its first painted window.
#include "app/Application.h"
#include "app/InputEdit.h"
#include "app/MainWindow.h"
#include "bench/RatioReporter.h"
#include "tests/app/MainWindowTestAccess.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace vantrel {

namespace {

struct Case {
    const char* label;
    const char* symbology; // entry of the symbology list
    int length;
    const char* text = nullptr; // the input, where the generated one of `length` does not fit the symbology
};

const Case kCases[] = {
    {"Code128/10", "Code 128 (ISO 15417)", 10},     {"Code128/100", "Code 128 (ISO 15417)", 100},
    {"Code128/1000", "Code 128 (ISO 15417)", 1000}, {"QRCode/10", "QR Code (ISO 18004)", 10},
    {"QRCode/100", "QR Code (ISO 18004)", 100},     {"QRCode/1000", "QR Code (ISO 18004)", 1000}};

// Digits for Code 128, which packs two of them into one symbol character (its limit is 60 symbol characters
// and 160 input characters, so 1,000 characters measure a failed generation); letters for QR Code.
QString inputText(const Case* c) {
    if (c->text)
        return QString::fromLatin1(c->text);
    const bool digits = QString::fromLatin1(c->symbology).startsWith(QLatin1String("Code"));
    QString text;
    for (int i = 0; i < c->length; ++i)
        text += QLatin1Char(digits ? char('0' + i % 10) : char('A' + i % 26));
    return text;
}

// One member of each family of the catalogue, at 100 characters where it takes that many and at its
// catalogue example where its length is fixed or limited below that.
const Case kFamilyCases[] = {
    {"Linear/Code128", "Code 128 (ISO 15417)", 100},
    {"EanUpc/EAN", "European Article Number (EAN)", 0, "123342121321"},
    {"Gs1/GS1-128", "GS1-128", 0, "[01]12345678901231"},
    {"Stacked/PDF417", "PDF417 (ISO 15438)", 100},
    {"Matrix/QRCode", "QR Code (ISO 18004)", 100},
    {"Postal/IntelligentMail", "USPS Intelligent Mail", 0, "01234567094987654321"},
    {"Pharmaceutical/PZN", "Pharmazentralnummer (PZN)", 0, "1234567"},
    {"Hibc/HIBCQRCode", "HIBC QR Code", 0,
     "A123BJC5D6E71ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNO"},
    {"Flattermarken", "Flattermarken", 100,
     "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"},
};

// Selects the editor's last character so that the next key press replaces it: the length stays the same.
void selectLast(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setSelection(edit->text().size() - 1, 1);
        return;
    }
    auto* memo = static_cast<QPlainTextEdit*>(control);
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

void keystroke(benchmark::State& state, const Case* c) {
    MainWindow form;
    const MainWindowTestAccess internals{form};
    form.show();
    auto* combo = form.findChild<QComboBox*>(QStringLiteral("symbologyBox"));
    const int index = combo->findText(QString::fromLatin1(c->symbology));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    internals.inputEdit().setText(inputText(c));
    QWidget* paintArea = form.findChild<QWidget*>(QStringLiteral("preview"));
    QCoreApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        QWidget* control = internals.inputEdit().control();
        selectLast(control);
        flip = !flip;
        state.ResumeTiming();
        QTest::keyClick(control, flip ? Qt::Key_1 : Qt::Key_2);
        paintArea->repaint();
        QCoreApplication::processEvents();
    }
    state.SetLabel(internals.hasError()
                       ? "generation failed: " + statusPanelText(form, "statusMessage").toStdString()
                       : "");
}

// Key press to "Verified": the editor holds all but the last character, the key typed adds it, and the
// clock stops when the background decode's verdict reaches the status bar. Counters give the median, the
// 90th percentile and the maximum over the keystrokes in milliseconds.
void keystrokeToVerdict(benchmark::State& state, const Case* c) {
    MainWindow form;
    const MainWindowTestAccess internals{form};
    form.show();
    form.findChild<QAction*>(QStringLiteral("verifyAction"))->setChecked(true);
    auto* combo = form.findChild<QComboBox*>(QStringLiteral("symbologyBox"));
    const int index = combo->findText(QString::fromLatin1(c->symbology));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    const QString text = inputText(c);
    const QString start = text.left(text.size() - 1);
    std::vector<double> latencies;
    for (auto _ : state) {
        internals.inputEdit().setText(start);
        if (!QTest::qWaitFor([&internals] { return !internals.isVerifying(); }, 10000)) {
            state.SkipWithError("the decode of the shorter text did not finish");
            return;
        }
        QTest::keyClick(internals.inputEdit().control(), Qt::Key_End,
                        Qt::ControlModifier); // type after the text
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(internals.inputEdit().control(), text.back().toLatin1());
        while (statusPanelText(form, "verdictLabel").isEmpty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double seconds = double(clock.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1e3);
        if (internals.inputEdit().text() != text) {
            state.SkipWithError("the key did not add the last character");
            return;
        }
        // A family member that no decoder reads has "Not verifiable" for its verdict.
        const bool familyCase = c >= std::begin(kFamilyCases) && c < std::end(kFamilyCases);
        if (statusPanelText(form, "verdictLabel").isEmpty() ||
            (!familyCase && statusPanelText(form, "verdictLabel") != QLatin1String("Verified"))) {
            state.SkipWithError(
                ("no \"Verified\" but: " + statusPanelText(form, "verdictLabel").toStdString()).c_str());
            return;
        }
    }
    state.SetLabel(statusPanelText(form, "verdictLabel").toStdString());
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&latencies](double share) {
        return latencies[size_t(share * double(latencies.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["max_ms"] = latencies.back();
}

void generation(benchmark::State& state, const Case* c) {
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology,
                  Symbology{QString::fromLatin1(c->symbology).startsWith(QLatin1String("QR")) ? 58 : 20});
    const QString text = inputText(c);
    BarcodeBitmap bitmap;
    QString error;
    for (auto _ : state) {
        generator.generateBarcode(bitmap, text, generator.settings(), error);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

// Launches startup_probe: the program's own start-up, quitting once the main window has been painted.
void startup(benchmark::State& state) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    for (auto _ : state) {
        QProcess process;
        process.start(program, {});
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError(("cannot run " + program.toStdString()).c_str());
            return;
        }
    }
}

const bool registered = [] {
    for (const Case& c : kCases) {
        benchmark::RegisterBenchmark((std::string("Keystroke/") + c.label).c_str(), keystroke, &c)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string("GenerateBarcode/") + c.label).c_str(), generation, &c)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    const Case* qr100 = std::find_if(std::begin(kCases), std::end(kCases),
                                     [](const Case& c) { return std::string(c.label) == "QRCode/100"; });
    benchmark::RegisterBenchmark("KeystrokeToVerdict/QRCode/100", keystrokeToVerdict, qr100)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(200);
    for (const Case& c : kFamilyCases)
        benchmark::RegisterBenchmark((std::string("KeystrokeToVerdict/Family/") + c.label).c_str(),
                                     keystrokeToVerdict, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(50);
    benchmark::RegisterBenchmark("Startup/process", startup)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace

} // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    // Settings the benchmarks change (Verify barcodes) go to a folder of their own, never the user's.
    const QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("Keystroke", "GenerateBarcode");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
