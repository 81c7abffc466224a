#include "BatchRun.h"

#include "AppError.h"
#include "BatchCommand.h"
#include "BatchExport.h"
#include "BatchFileNames.h"
#include "BatchPipeline.h"
#include "InputRows.h"
#include "ProgressLine.h"
#include "ReportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <optional>

namespace {

void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "vantrel-batch: %s\n", text.toLocal8Bit().constData());
}

// Runs `step`; an AppError from it becomes one line prefixed by `option` (when given) and BadInvocation.
template<typename Step>
bool checked(std::FILE* errors, const QString& option, Step step) {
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
        return QStringLiteral("--out: \"%1\" is a file, not a folder.").arg(QDir::toNativeSeparators(folder));
    if (!QDir().mkpath(folder))
        return QStringLiteral("--out: cannot make the folder \"%1\".").arg(QDir::toNativeSeparators(folder));
    return QString();
}

// What a run reads from and writes to besides the files, opened and checked before the first row.
struct RunSetUp {
    std::optional<InputRows> rows;
    std::optional<NameTemplate> naming;
    QHash<QString, int> columns; // the columns the names use, by name
    std::unique_ptr<ReportFile> report;
};

// Makes the folder and opens the input, the names and the report; false after printing why it cannot.
bool setUpRun(const BatchCommand& command, std::FILE* errors, RunSetUp& run) {
    if (const QString problem = makeFolder(command.folder); !problem.isEmpty()) {
        printLine(errors, problem);
        return false;
    }
    if (!checked(errors, {}, [&] { run.rows.emplace(command.input, command.csv); }))
        return false;
    if (!command.dataColumn.isEmpty() &&
        !checked(errors, QStringLiteral("--data-column"), [&] { run.rows->useDataColumn(command.dataColumn); }))
        return false;
    const QString namingOption = command.names == NameSource::Column ? QStringLiteral("--name-column")
                                                                     : QStringLiteral("--template");
    if (!checked(errors, namingOption, [&] {
            run.naming.emplace(NameTemplate::forSource(command.names, command.nameTemplate));
            for (const QString& column : run.naming->columns())
                run.columns.insert(column, run.rows->columnIndex(column));
        }))
        return false;
    return command.reportFile.isEmpty() ||
           checked(errors, {}, [&] { run.report = std::make_unique<ReportFile>(command.reportFile); });
}

} // namespace

int runBatchCommand(const BatchCommand& command, std::FILE* errors, bool terminal) {
    RunSetUp run;
    if (!setUpRun(command, errors, run))
        return BadInvocation;
    std::optional<InputRows>& rows = run.rows;
    const std::unique_ptr<ReportFile>& report = run.report;

    BatchFileNames names(command.overwrite);
    ProgressLine progress(errors, terminal && !command.quiet);
    qint64 done = 0;
    qint64 failed = 0;
    qint64 mismatches = 0;
    QList<qint64> firstMismatchRows; // only those the summary names, so memory stays flat
    ListedRows changed;
    ListedRows warned;
    auto recordRow = [&](qint64 number, const QString& file, QString error,
                         const std::optional<Verification>& verification) {
        ++done;
        if (file.isEmpty()) {
            ++failed;
            if (error.isEmpty())
                error = QStringLiteral("No file was written.");
            progress.clear();
            printLine(errors, QStringLiteral("row %1: %2").arg(number).arg(error));
        }
        if (verification && verification->verdict == Verdict::DoesNotReadBack &&
            ++mismatches <= kListedMismatchRows)
            firstMismatchRows.append(number);
        if (verification && verification->verdict == Verdict::ReadsBackAs)
            changed.add(number);
        if (verification && !verification->warnings.empty())
            warned.add(number);
        if (report)
            report->add(number, QFileInfo(file).fileName(), !file.isEmpty(), error, verification);
        progress.update(done, failed, rows->fraction());
    };
    auto nextRow = [&]() -> std::optional<PipelineRow> {
        while (const std::optional<InputRow> row = rows->next()) {
            if (!command.shard.takes(row->number))
                continue;
            const QString name = run.naming->expand(row->number, row->data, [&](const QString& column) {
                return row->fields.at(run.columns.value(column));
            });
            return PipelineRow{row->number, row->data, command.folder + name + extensionFor(int(command.format))};
        }
        return std::nullopt;
    };

    int status = AllWritten;
    try {
        try {
            runRowPipeline(command.settings, int(command.format), command.jobs, names, nextRow,
                           [&](const PipelineRow& row, const RowOutcome& outcome) {
                               recordRow(row.number, outcome.file, outcome.error, outcome.verification);
                               return true;
                           },
                           command.verify);
        } catch (const RowWriteError& error) {
            // A writer's error (a full disk, a folder gone) ends the run, as it ends the dialog's.
            recordRow(error.row().number, QString(), error.text(), std::nullopt);
        }
        if (report)
            report->close();
    } catch (const AppError& error) {
        // Unreadable input or an unwritable report: what was written stays, the run says it is incomplete.
        progress.clear();
        printLine(errors, error.text());
        status = BadInvocation;
    }
    progress.finish(done, failed, rows->fraction());
    // A finding, not progress: printed even with --quiet.
    if (mismatches > 0)
        printLine(errors, verificationSummary(mismatches, firstMismatchRows));
    for (const QString& note : verdictNotes(changed, warned))
        printLine(errors, note);
    if (status == AllWritten && (failed > 0 || mismatches > 0))
        status = SomeFailed;
    return status;
}
