#include "cli/BatchRun.h"

#include "barcode/AppError.h"
#include "barcode/Gs1.h"
#include "cli/BatchCommand.h"
#include "cli/InputRows.h"
#include "cli/ProgressLine.h"
#include "cli/ReportFile.h"
#include "cli/ResumedRows.h"
#include "cli/StopSignals.h"
#include "datalist/BatchExport.h"
#include "datalist/BatchFileNames.h"
#include "datalist/BatchPipeline.h"
#include "datalist/BatchSummary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// How much of --out -'s file is copied to standard output at a time.
constexpr qint64 kCopyBlockBytes = 1 << 16;

void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "vantrel-batch: %s\n", text.toLocal8Bit().constData());
}

// Runs `step`; an AppError from it becomes one line prefixed by `option` (when given) and BadInvocation.
template <typename Step> bool checked(std::FILE* errors, const QString& option, Step step) {
    try {
        step();
        return true;
    } catch (const AppError& error) {
        printLine(errors, option.isEmpty() ? error.text() : option + QStringLiteral(": ") + error.text());
        return false;
    }
}

QString makeFolder(const QString& folderWithSlash) {
    const QString folder = QDir::cleanPath(folderWithSlash);
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("BatchRun", "--out: \"%1\" is a file, not a folder.")
            .arg(QDir::toNativeSeparators(folder));
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return QCoreApplication::translate("BatchRun", "--out: cannot make the folder \"%1\". %2")
            .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(error.value())));
    return QString();
}

// The file `path` names, links followed; nothing when there is none.
std::optional<struct stat> fileAt(const QString& path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

bool sameFile(const std::optional<struct stat>& a, const std::optional<struct stat>& b) {
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

// The folder `path` names, canonical where it exists, so that a link or "a/../b" compares equal.
QString comparableFolder(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

// Why the report cannot be written where --report puts it, checked before anything is written: it would
// overwrite the input (also through a link or /dev/stdin), or take a name a file of the run could get.
QString reportProblem(const BatchCommand& command) {
    const QString shown = QDir::toNativeSeparators(QFileInfo(command.reportFile).absoluteFilePath());
    std::optional<struct stat> input;
    if (command.input == QLatin1String("-")) {
        struct stat info;
        if (::fstat(STDIN_FILENO, &info) == 0)
            input = info;
    } else {
        input = fileAt(command.input);
    }
    if (sameFile(fileAt(command.reportFile), input))
        return QCoreApplication::translate(
                   "BatchRun",
                   "--report \"%1\" is the input: writing the report would destroy it; give another file.")
            .arg(shown);
    const QFileInfo report(command.reportFile);
    const QString extension = extensionFor(command.format);
    if (comparableFolder(report.absolutePath()) == comparableFolder(command.folder) &&
        report.fileName().endsWith(extension, Qt::CaseInsensitive))
        return QCoreApplication::translate(
                   "BatchRun",
                   "--report \"%1\" lies in --out with the files' extension %2, where a file of the run "
                   "could take its name; give another name or folder.")
            .arg(shown, extension);
    return QString();
}

// What a run reads from and writes to besides the files, opened and checked before the first row.
struct RunSetUp {
    std::optional<InputRows> rows;
    std::optional<NameTemplate> naming;
    QHash<QString, int> columns; // the columns the names use, by name
    std::optional<int> compositeColumn;
    std::unique_ptr<ReportFile> report;
    std::optional<ResumedRows> resumed;
};

// Makes the folder and opens the input, the names and the report; false after printing why it cannot.
// Nothing is written before the checks that keep the input and the report apart have passed.
bool setUpRun(const BatchCommand& command, std::FILE* errors, RunSetUp& run) {
    if (!command.reportFile.isEmpty() && command.reportFile != kReportToStandardOutput) {
        if (const QString problem = reportProblem(command); !problem.isEmpty()) {
            printLine(errors, problem);
            return false;
        }
    }
    if (!command.resumeReport.isEmpty() &&
        !checked(errors, {}, [&] { run.resumed.emplace(command.resumeReport); }))
        return false;
    if (const QString problem = makeFolder(command.folder); !problem.isEmpty()) {
        printLine(errors, problem);
        return false;
    }
    if (!command.data.isEmpty())
        run.rows.emplace(command.data);
    else if (!checked(errors, {}, [&] { run.rows.emplace(command.input, command.csv, command.delimiter); }))
        return false;
    if (!command.dataColumn.isEmpty() && !checked(errors, QStringLiteral("--data-column"),
                                                  [&] { run.rows->useDataColumn(command.dataColumn); }))
        return false;
    if (!command.compositeColumn.isEmpty() && !checked(errors, QStringLiteral("--composite-column"), [&] {
            run.compositeColumn = run.rows->columnIndex(command.compositeColumn);
        }))
        return false;
    const QString namingOption =
        command.names == NameSource::Column ? QStringLiteral("--name-column") : QStringLiteral("--template");
    if (!checked(errors, namingOption, [&] {
            run.naming.emplace(NameTemplate::forSource(command.names, command.nameTemplate));
            for (const QString& column : run.naming->columns())
                run.columns.insert(column, run.rows->columnIndex(column));
        }))
        return false;
    // Resuming into the report it reads adds to it: together its records list every row written.
    const bool append = !command.resumeReport.isEmpty() && command.reportFile != kReportToStandardOutput &&
                        sameFile(fileAt(command.resumeReport), fileAt(command.reportFile));
    return command.reportFile.isEmpty() || checked(errors, {}, [&] {
               run.report = std::make_unique<ReportFile>(command.reportFile, append);
           });
}

// Copies the one file of an --out - run to standard output; false after printing why it cannot.
bool copyToStandardOutput(const QString& path, std::FILE* errors) {
    QFile file(path);
    QFile output;
    if (file.open(QIODevice::ReadOnly) &&
        output.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        while (!file.atEnd()) {
            const QByteArray block = file.read(kCopyBlockBytes);
            if (block.isEmpty() || output.write(block) != block.size()) {
                printLine(errors, QCoreApplication::translate("BatchRun",
                                                              "--out -: cannot write to standard output. %1")
                                      .arg(output.errorString()));
                return false;
            }
        }
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    printLine(errors,
              QCoreApplication::translate("BatchRun", "--out -: cannot write to standard output. %1")
                  .arg(file.error() != QFileDevice::NoError ? file.errorString() : output.errorString()));
    return false;
}

} // namespace

int runBatchCommand(const BatchCommand& given, std::FILE* errors, bool terminal) {
    // --out - writes its one file into a folder of its own first: standard output gets it whole or not at
    // all.
    BatchCommand command = given;
    std::optional<QTemporaryDir> ownFolder;
    if (command.toStandardOutput) {
        ownFolder.emplace();
        if (!ownFolder->isValid()) {
            printLine(errors,
                      QCoreApplication::translate("BatchRun", "--out -: cannot make a temporary folder. %1")
                          .arg(ownFolder->errorString()));
            return int(BatchExit::BadInvocation);
        }
        command.folder = folderWithDelimiter(ownFolder->path());
        command.jobs = 1;
    }
    QString written; // the last file written, which --out - copies
    RunSetUp run;
    if (!setUpRun(command, errors, run))
        return int(BatchExit::BadInvocation);
    std::optional<InputRows>& rows = run.rows;
    const std::unique_ptr<ReportFile>& report = run.report;

    // A run of the command may be unattended: one blocked name must not cost the rows after it.
    BatchFileNames names(command.overwrite, BatchFileNames::Refusal::FailsRow);
    ProgressLine progress(errors, terminal && !command.quiet);
    qint64 done = 0;
    qint64 failed = 0;
    // Only the rows the summary names are kept, so memory stays flat.
    ListedRows mismatched;
    ListedRows changed;
    ListedRows warned;
    // How far the input was read when each row in flight was taken: the workers read ahead, so the reader's
    // own position would show a short list done from its first row.
    std::deque<double> takenAt;
    auto recordRow = [&](qint64 number, const QString& file, QString error,
                         const std::optional<Verification>& verification, const QString& warning) {
        ++done;
        if (file.isEmpty()) {
            ++failed;
            if (error.isEmpty())
                error = QCoreApplication::translate("BatchRun", "No file was written.");
            progress.clear();
            printLine(errors, QCoreApplication::translate("BatchRun", "row %1: %2").arg(number).arg(error));
        } else if (!warning.isEmpty()) {
            // Written all the same: a finding for the user, not a failure of the run.
            progress.clear();
            printLine(errors, QCoreApplication::translate("BatchRun", "row %1: %2").arg(number).arg(warning));
        }
        if (verification && verification->verdict == Verdict::DoesNotReadBack)
            mismatched.add(number);
        if (verification && verification->verdict == Verdict::ReadsBackAs)
            changed.add(number);
        if (verification && !verification->warnings.empty())
            warned.add(number);
        if (!file.isEmpty())
            written = file;
        if (report)
            report->add(number,
                        command.toStandardOutput && !file.isEmpty() ? kReportToStandardOutput
                                                                    : QFileInfo(file).fileName(),
                        !file.isEmpty(), error, verification, file.isEmpty() ? QString() : warning);
        double fraction = rows->fraction();
        if (!takenAt.empty()) {
            fraction = takenAt.front();
            takenAt.pop_front();
        }
        progress.update(done, failed, fraction);
    };
    qint64 rowsTaken = 0;
    // A stop signal ends the input: the rows taken before it are finished and reported.
    auto nextRow = [&]() -> std::optional<PipelineRow> {
        while (stopSignal() == 0) {
            const std::optional<InputRow> row = rows->next();
            if (!row || stopSignal() != 0)
                break;
            if (!command.shard.takes(row->number))
                continue;
            auto completed = [&](const QString& gs1) {
                return command.completeCheckDigits ? withCompletedCheckDigits(gs1) : gs1;
            };
            const QString data = completed(row->data);
            QString naming;
            const QString name = run.naming->expand(
                TemplateRow{row->number, row->number - 1, data,
                            [&](const QString& column) { return row->fields.at(run.columns.value(column)); }},
                naming);
            PipelineRow taken{row->number, data, command.folder + name + extensionFor(command.format),
                              row->failure.isEmpty() ? naming : row->failure};
            if (run.compositeColumn)
                taken.composite = completed(row->fields.at(*run.compositeColumn));
            if (run.resumed && (run.resumed->written(taken.number) || QFileInfo::exists(taken.file)))
                continue;
            if (command.toStandardOutput && rowsTaken++ > 0)
                throw AppError(QCoreApplication::translate(
                    "BatchRun", "--out -: the input has more than one row, and standard output takes one "
                                "file: give one row, or --out a folder."));
            takenAt.push_back(rows->fraction());
            return taken;
        }
        return std::nullopt;
    };

    BatchExit status = BatchExit::AllWritten;
    try {
        try {
            runRowPipeline(
                command.settings, {command.format, command.pngColours}, command.jobs, names, nextRow,
                [&](const PipelineRow& row, const RowOutcome& outcome) {
                    recordRow(row.number, outcome.file, outcome.error, outcome.verification, outcome.warning);
                    return true;
                },
                command.verify, [&] { return rows->waitsForInput(); });
        } catch (const RowWriteError& error) {
            // A writer's error (a full disk, a folder gone) ends the run, as it ends the dialog's.
            recordRow(error.row().number, QString(), error.text(), std::nullopt, QString());
        }
    } catch (const AppError& error) {
        // Unreadable input or an unwritable report: what was written stays, the run says it is incomplete.
        progress.clear();
        printLine(errors, error.text());
        status = BatchExit::BadInvocation;
    }
    // Also after bad input: the report lists every row finished before it.
    if (report && !checked(errors, {}, [&] { report->close(); }))
        status = BatchExit::BadInvocation;
    progress.finish(done, failed, rows->fraction());
    // A finding, not progress: printed even with --quiet.
    if (mismatched.count > 0)
        printLine(errors, verificationSummary(mismatched.count, mismatched.first));
    for (const QString& note : verdictNotes(changed, warned))
        printLine(errors, note);
    if (status == BatchExit::AllWritten && (failed > 0 || mismatched.count > 0))
        status = BatchExit::SomeFailed;
    if (command.toStandardOutput && status != BatchExit::BadInvocation && !written.isEmpty() &&
        stopSignal() == 0 && !copyToStandardOutput(written, errors))
        status = BatchExit::SomeFailed;
    // As a shell reports a process the signal ended, though this one finished its rows first.
    if (stopSignal() != 0)
        return 128 + stopSignal();
    return int(status);
}

} // namespace vantrel
