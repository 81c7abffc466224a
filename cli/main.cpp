#include "barcode/AppError.h"
#include "cli/BatchCommand.h"
#include "cli/BatchRun.h"
#include "cli/LabelRun.h"
#include "cli/StopSignals.h"
#include "cli/SymbologyArguments.h"
#include "translations/Translations.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

#include <malloc.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr int kTrimThreshold = 64 * 1024 * 1024;

} // namespace

} // namespace vantrel

int main(int argc, char* argv[]) {
    using namespace vantrel;
    // A file reaching the size limit fails with EFBIG and is reported, instead of the signal killing the
    // program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    catchStopSignals();
    // Every row frees what the last one took; without a fixed threshold glibc hands that memory back and
    // faults it in again on each row (a madvise or brk call per file).
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The messages and the help speak the user's language, which needs an application object from the start.
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    installTranslations();
    BatchCommand command;
    try {
        command = parseBatchCommand(arguments);
    } catch (const AppError& error) {
        std::fprintf(stderr, "vantrel-batch: %s\n", error.text().toLocal8Bit().constData());
        return int(BatchExit::BadInvocation);
    }
    for (const QString& note : command.sizeNotes)
        std::fprintf(stderr, "vantrel-batch: %s\n", note.toLocal8Bit().constData());
    if (command.showHelp) {
        std::fputs(batchCommandHelp().toLocal8Bit().constData(), stdout);
        return int(BatchExit::AllWritten);
    }
    if (command.showVersion) {
        std::puts(versionText().toLocal8Bit().constData());
        return int(BatchExit::AllWritten);
    }
    if (command.listOptionsOf) {
        std::fputs(optionListing(*command.listOptionsOf).toLocal8Bit().constData(), stdout);
        return int(BatchExit::AllWritten);
    }
    if (command.listSheets) {
        const LabelTemplateList& templates = installedLabelTemplates();
        for (const QString& warning : templates.warnings)
            std::fprintf(stderr, "vantrel-batch: %s\n", warning.toLocal8Bit().constData());
        if (templates.templates.empty())
            std::fprintf(stderr, "vantrel-batch: %s\n",
                         QCoreApplication::translate("BatchCommand",
                                                     "No label sheets found in %1: install the glabels-data "
                                                     "package.")
                             .arg(labelTemplateFolders().join(QStringLiteral(", ")))
                             .toLocal8Bit()
                             .constData());
        std::fputs(sheetListing(templates, command.sheetFilter).toLocal8Bit().constData(), stdout);
        return int(BatchExit::AllWritten);
    }
    if (command.listSymbologies) {
        std::fputs(symbologyListing().toLocal8Bit().constData(), stdout);
        return int(BatchExit::AllWritten);
    }

    // A PDF draws its text with Qt's fonts and an EMF records the screen it was made for, which need a GUI
    // application: one on the offscreen platform, without any display. The other formats need none, and a
    // GUI application's start-up (the font configuration above all) costs as much as writing a few hundred
    // files.
    // Labels measure and draw their text with Qt's fonts whatever the format, and so does Qt SVG drawing an
    // SVG file to verify it.
    const bool labels = !command.labelDocument.isEmpty();
    const bool svgVerified = command.verify && command.format == ExportFormat::SVG;
    if (labels || svgVerified || command.format == ExportFormat::PDF || command.format == ExportFormat::EMF) {
        application.reset();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Its start-up notes (such as a batch job's missing XDG_RUNTIME_DIR) are no errors of the run.
        const QtMessageHandler qtMessages =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        application = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(qtMessages);
        installTranslations();
    }
    const bool terminal = isatty(STDERR_FILENO) == 1;
    return labels ? runLabelCommand(command, stderr, terminal) : runBatchCommand(command, stderr, terminal);
}
