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

} // namespace

int runBatchCommand(const BatchCommand& command, std::FILE* errors, bool terminal) {
    if (const QString problem = makeFolder(command.folder); !problem.isEmpty()) {
        printLine(errors, problem);
        return BadInvocation;
    }
    std::optional<InputRows> rows;
    if (!checked(errors, {}, [&] { rows.emplace(command.input, command.csv); }))
        return BadInvocation;
    if (!command.dataColumn.isEmpty() &&
        !checked(errors, QStringLiteral("--data-column"), [&] { rows->useDataColumn(command.dataColumn); }))
        return BadInvocation;

    std::optional<NameTemplate> naming;
    QHash<QString, int> columns; // the columns the names use, by name
    const QString namingOption = command.names == NameSource::Column ? QStringLiteral("--name-column")
                                                                     : QStringLiteral("--template");
    if (!checked(errors, namingOption, [&] {
            naming.emplace(NameTemplate::forSource(command.names, command.nameTemplate));
            for (const QString& column : naming->columns())
                columns.insert(column, rows->columnIndex(column));
        }))
        return BadInvocation;

    std::unique_ptr<ReportFile> report;
    if (!command.reportFile.isEmpty() && !checked(errors, {}, [&] {
            report = std::make_unique<ReportFile>(command.reportFile);
        }))
        return BadInvocation;

    BatchFileNames names(command.overwrite);
    ProgressLine progress(errors, terminal && !command.quiet);
    qint64 done = 0;
    qint64 failed = 0;
    auto recordRow = [&](qint64 number, const QString& file, QString error) {
        ++done;
        if (file.isEmpty()) {
            ++failed;
            if (error.isEmpty())
                error = QStringLiteral("No file was written.");
            printLine(errors, QStringLiteral("row %1: %2").arg(number).arg(error));
        }
        if (report)
            report->add(number, QFileInfo(file).fileName(), !file.isEmpty(), error);
        progress.update(done, failed, rows->fraction());
    };
    auto nextRow = [&]() -> std::optional<PipelineRow> {
        while (const std::optional<InputRow> row = rows->next()) {
            if (!command.shard.takes(row->number))
                continue;
            const QString name = naming->expand(row->number, row->data, [&](const QString& column) {
                return row->fields.at(columns.value(column));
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
                               recordRow(row.number, outcome.file, outcome.error);
                               return true;
                           });
        } catch (const RowWriteError& error) {
            // A writer's error (a full disk, a folder gone) ends the run, as it ends the dialog's.
            recordRow(error.row().number, QString(), error.text());
        }
        if (report)
            report->close();
    } catch (const AppError& error) {
        // Unreadable input or an unwritable report: what was written stays, the run says it is incomplete.
        printLine(errors, error.text());
        status = BadInvocation;
    }
    progress.finish(done, failed, rows->fraction());
    if (status == AllWritten && failed > 0)
        status = SomeFailed;
    return status;
}
