#include "AppError.h"
#include "BatchCommand.h"
#include "BatchRun.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

#include <unistd.h>

int main(int argc, char* argv[]) {
    // A file reaching the size limit fails with EFBIG and is reported, instead of the signal killing the
    // program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    BatchCommand command;
    try {
        command = parseBatchCommand(arguments);
    } catch (const AppError& error) {
        std::fprintf(stderr, "vantrel-batch: %s\n", error.text().toLocal8Bit().constData());
        return BadInvocation;
    }
    if (command.showHelp) {
        std::fputs(batchCommandHelp().toLocal8Bit().constData(), stdout);
        return AllWritten;
    }
    if (command.listSymbologies) {
        std::fputs(symbologyListing().toLocal8Bit().constData(), stdout);
        return AllWritten;
    }

    // A PDF draws its text with Qt's fonts, which need a GUI application; no display is needed for that.
    std::unique_ptr<QCoreApplication> application;
    if (command.format == ExportFormat::PDF) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    return runBatchCommand(command, stderr, isatty(STDERR_FILENO) == 1);
}
