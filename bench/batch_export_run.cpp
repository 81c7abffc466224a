// Our side of bench_batch: exports a code list through the batch run the dialog uses, without the dialog.
// Usage: batch_export_run <symbology> <ExportFormat number> <list file> <empty output folder> [data]
// Files are named by number, replacing existing ones; with "data", by the codes, keeping existing ones,
// which shows the cost of finding free names when many codes share their first 20 characters.
// Prints "files <saved> errors <errors> seconds <run time> peak_rss_kb <peak resident set>".
#include "BatchExport.h"
#include "DataListText.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool namesFromData = argc == 6 && qstrcmp(argv[5], "data") == 0;
    if (argc != 5 && !namesFromData) {
        std::fprintf(stderr, "usage: %s <symbology> <format> <list file> <output folder> [data]\n", argv[0]);
        return 2;
    }
    try {
        BarcodeGenerator generator;
        generator.settings.symbology = QString::fromLocal8Bit(argv[1]).toInt();
        const BatchOptions options{folderWithDelimiter(QString::fromLocal8Bit(argv[4])),
                                   QString::fromLocal8Bit(argv[2]).toInt(), namesFromData, !namesFromData};
        const BatchCodes codes = codesFromList(splitLines(readTextFile(QString::fromLocal8Bit(argv[3]))));
        BatchObserver silent;

        QElapsedTimer timer;
        timer.start();
        const BatchCounts counts = runBatchExport(generator, codes, options, silent);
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
