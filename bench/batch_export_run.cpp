// The batch export dialog's engine without the dialog: exports a code list as the user's run does, keeping
// existing files, with an observer that shows progress as the dialog does. The codes are read from the file
// row by row, so that the peak memory is the engine's own and not the list's, which the dialog's model holds.
// Usage: batch_export_run <symbology> <ExportFormat number> <list file> <output folder> [data]
// Files are named by number; with "data", by the codes, which shows the cost of finding free names when many
// codes share their first 20 characters.
// Prints "files <saved> errors <errors> seconds <run time> peak_rss_kb <peak resident set>".
#include "datalist/BatchExport.h"
#include "datalist/BatchFileNames.h"
#include "datalist/BatchSummary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace vantrel {

namespace {

// The dialog's observer: its progress text from the counts on a 50 ms timer, events let through.
class ProgressObserver : public BatchObserver {
public:
    ProgressObserver() { m_sinceShown.start(); }

    void rowDone(const BatchCounts& counts) override {
        if (m_sinceShown.elapsed() >= 50) {
            m_shown = progressText(counts.saved, counts.total, counts.errors);
            m_sinceShown.restart();
        }
    }
    void processPendingEvents() override { QCoreApplication::processEvents(); }

private:
    QString m_shown;
    QElapsedTimer m_sinceShown;
};

// The list's lines in order, read as the run asks for them.
class LineReader {
public:
    explicit LineReader(const QString& path) : m_file(path) {
        if (!m_file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        while (!m_file.atEnd()) {
            m_file.readLine();
            ++m_count;
        }
        m_file.seek(0);
    }
    int count() const { return m_count; }
    QString next() {
        QByteArray line = m_file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return QString::fromUtf8(line);
    }

private:
    QFile m_file;
    int m_count = 0;
};

} // namespace

} // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;
    QCoreApplication app(argc, argv);
    const bool namesFromData = argc == 6 && qstrcmp(argv[5], "data") == 0;
    const int format = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : -1;
    if ((argc != 5 && !namesFromData) || format < 0 || format >= int(kExportFormats.size())) {
        std::fprintf(stderr, "usage: %s <symbology> <format> <list file> <output folder> [data]\n", argv[0]);
        return 2;
    }
    try {
        BarcodeGenerator generator;
        generator.set(&BarcodeSettings::symbology, Symbology{QString::fromLocal8Bit(argv[1]).toInt()});
        const BatchOptions options{folderWithDelimiter(QString::fromLocal8Bit(argv[4])), ExportFormat(format),
                                   namesFromData, false};
        LineReader lines(QString::fromLocal8Bit(argv[3]));
        const BatchCodes codes{lines.count(), [&lines](int) { return lines.next(); }};
        ProgressObserver progress;

        QElapsedTimer timer;
        timer.start();
        const BatchCounts counts = runBatchExport(generator, codes, options, progress);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("files %d errors %d seconds %.3f peak_rss_kb %ld\n", counts.saved, counts.errors, seconds,
                    usage.ru_maxrss);
        return counts.errors == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
