#include "cli/LabelRun.h"

#include "barcode/AppError.h"
#include "cli/BatchCommand.h"
#include "cli/BatchRun.h"
#include "cli/InputRows.h"
#include "cli/ProgressLine.h"
#include "cli/ReportFile.h"
#include "cli/ResumedRows.h"
#include "cli/StopSignals.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "label/PrinterQueue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

void printLine(std::FILE* errors, const QString& text) {
    std::fprintf(errors, "vantrel-batch: %s\n", text.toLocal8Bit().constData());
}

// The columns the document fills, by their index in the input's fields.
struct UsedColumns {
    QStringList names;
    std::vector<int> indexes;
};

UsedColumns usedColumns(const LabelDocument& document, const BatchCommand& command, const InputRows& rows) {
    UsedColumns used;
    used.names = labelColumns(document);
    if (!used.names.isEmpty() && !command.csv)
        throw AppError(QCoreApplication::translate("BatchCommand",
                                                   "--label uses the column \"%1\", which needs a CSV input.")
                           .arg(printableText(used.names.first())));
    for (const QString& name : std::as_const(used.names))
        used.indexes.push_back(rows.columnIndex(name));
    return used;
}

class LabelProgress : public LabelRunObserver {
public:
    LabelProgress(ProgressLine& line, const InputRows& rows, ReportFile* report)
        : m_line(line), m_rows(rows), m_report(report) {}
    void codeDone(int done, int) override { m_line.update(done, 0, m_rows.fraction()); }
    bool cancelRequested() const override { return stopSignal() != 0; }
    // Recorded as the file is whole, so that a run killed after it still leaves it in the report.
    void rowWritten(qint64 row, const QString& fileName) override {
        if (m_report)
            m_report->add(row, QFileInfo(fileName).fileName(), true, QString(), std::nullopt);
    }

private:
    ProgressLine& m_line;
    const InputRows& m_rows;
    ReportFile* m_report;
};

// The report of a label run of one file per row, and the rows an earlier one wrote (--resume): as a
// batch's, resuming into the report it reads adds to it.
struct LabelReports {
    std::optional<ResumedRows> resumed;
    std::unique_ptr<ReportFile> report;
};

LabelReports labelReports(const BatchCommand& command) {
    LabelReports reports;
    if (!command.resumeReport.isEmpty())
        reports.resumed.emplace(command.resumeReport);
    if (command.reportFile.isEmpty())
        return reports;
    const QString resumed = QFileInfo(command.resumeReport).canonicalFilePath();
    const bool append = !command.resumeReport.isEmpty() && command.reportFile != kReportToStandardOutput &&
                        !resumed.isEmpty() && resumed == QFileInfo(command.reportFile).canonicalFilePath();
    reports.report = std::make_unique<ReportFile>(command.reportFile, append);
    return reports;
}

// An error of the input's rows, told apart from one of the file the labels go to.
struct BadInput {
    QString text;
};

// Says that a signal stopped the run and what it left; the status to exit with.
int stopped(std::FILE* errors, const LabelOutput& output, qint64 filesWritten) {
    printLine(errors,
              writesFilePerRow(output) && filesWritten > 0
                  ? QCoreApplication::translate(
                        "BatchCommand", "Stopped: %1 files were written, each whole; no other was started.")
                        .arg(filesWritten)
                  : QCoreApplication::translate("BatchCommand", "Stopped: no file was written."));
    return 128 + stopSignal();
}

// Hands the ZPL in `file` to the queue. Empty when lp took it, otherwise why not.
QString sendToPrinter(const QString& queue, const QString& file) {
    const QString problem = sendToPrinterQueue(queue, file);
    if (problem.isEmpty())
        return QString();
    return QCoreApplication::translate("BatchCommand", "--printer: lp could not send the labels to "
                                                       "\"%1\". %2")
        .arg(printableText(queue), printableText(problem));
}

} // namespace

int runLabelCommand(const BatchCommand& command, std::FILE* errors, bool terminal) {
    try {
        LabelDocument document = readLabelDocument(command.labelDocument);
        if (command.sheet)
            document.sheet = *command.sheet;
        if (const QString problem = labelDocumentProblem(document); !problem.isEmpty())
            throw AppError(
                QStringLiteral("--label \"%1\": %2").arg(printableText(command.labelDocument), problem));
        if (const QString problem = labelOutputProblem(document, command.labelOutput); !problem.isEmpty())
            throw AppError(
                QStringLiteral("--label \"%1\": %2").arg(printableText(command.labelDocument), problem));
        InputRows rows = command.data.isEmpty() ? InputRows(command.input, command.csv, command.delimiter)
                                                : InputRows(command.data);
        LabelReports reports = labelReports(command);
        if (!command.dataColumn.isEmpty())
            rows.useDataColumn(command.dataColumn);
        const UsedColumns used = usedColumns(document, command, rows);
        ProgressLine progress(errors, terminal && !command.quiet);
        LabelProgress observer(progress, rows, reports.report.get());
        const LabelRowSource nextRow = [&]() -> std::optional<LabelRow> {
            try {
                while (std::optional<InputRow> input = rows.next()) {
                    if (!command.shard.takes(input->number))
                        continue;
                    if (reports.resumed && (reports.resumed->written(input->number) ||
                                            QFileInfo::exists(labelImageName(command.labelFile, input->number,
                                                                             command.labelOutput.format))))
                        continue;
                    LabelRow row{input->number, input->data, used.names, {}};
                    for (const int index : used.indexes)
                        row.fields.append(input->fields.value(index));
                    return row;
                }
            } catch (const AppError& error) {
                throw BadInput{error.text()};
            }
            return std::nullopt;
        };
        // A queue takes the finished file, so that a stopped or failed run prints nothing.
        std::optional<QTemporaryDir> spool;
        if (!command.printerQueue.isEmpty())
            spool.emplace();
        const QString file = spool ? spool->filePath(QStringLiteral("labels.zpl")) : command.labelFile;
        LabelOutput output = command.labelOutput;
        output.jobs = command.jobs;
        LabelRunResult result;
        try {
            result = writeLabels(file, document, output, nextRow, observer);
        } catch (const BadInput& input) {
            // The rows written before the bad one stay listed, as a batch's do.
            if (reports.report)
                reports.report->close();
            throw AppError(input.text);
        } catch (const AppError& error) {
            if (reports.report)
                reports.report->close();
            // The file could not be written (a full disk): the rows have no labels, as a batch's rows then
            // have no files.
            if (stopSignal() != 0)
                return stopped(errors, output, 0);
            progress.finish(0, 0, rows.fraction());
            printLine(errors, error.text());
            return int(BatchExit::SomeFailed);
        }
        progress.finish(result.labelsPlaced, qint64(result.failedRows.size()), rows.fraction());
        if (reports.report) {
            for (const FailedLabelRow& failed : result.failedRows)
                reports.report->add(failed.row, QString(), false, failed.error, std::nullopt);
            reports.report->close();
        }
        for (const QString& note : result.notes)
            printLine(errors, note);
        for (const auto* rows : {&result.failedRows, &result.faultyRows}) {
            for (const FailedLabelRow& failed : *rows)
                printLine(
                    errors,
                    QCoreApplication::translate("BatchRun", "row %1: %2").arg(failed.row).arg(failed.error));
        }
        if (result.cancelled)
            return stopped(errors, output, result.labelsPlaced);
        if (spool && result.labelsPlaced > 0) {
            if (const QString problem = sendToPrinter(command.printerQueue, file); !problem.isEmpty()) {
                printLine(errors, problem);
                return int(BatchExit::SomeFailed);
            }
        }
        if (result.labelsPlaced == 0 && result.failedRows.empty())
            printLine(errors, QCoreApplication::translate(
                                  "BatchCommand", "No row to fill a label with: no file was written."));
        return int(result.failedRows.empty() ? BatchExit::AllWritten : BatchExit::SomeFailed);
    } catch (const AppError& error) {
        // A stop before the rows came in cuts the input short: that is the stop, not a bad file.
        if (stopSignal() != 0)
            return stopped(errors, command.labelOutput, 0);
        printLine(errors, error.text());
        return int(BatchExit::BadInvocation);
    }
}

} // namespace vantrel
