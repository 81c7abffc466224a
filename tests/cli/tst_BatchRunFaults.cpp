/*
 * Runs the built vantrel-batch executable as a child process against lists prepared in each test's
 * temporary folder, then checks its exit code, its standard-error text, the files left in the
 * output folder (decoded back to their barcode text) and the CSV report it wrote. The fixture
 * BatchRunFaults wraps starting and finishing the child and listing the output folder. Each
 * parameterised suite derives from it and feeds a table of cases, labelled through PrintTo. The
 * free helpers turn a report into short comparable strings and build expected file-name lists and
 * numbered code lists. Tests that need a held pipe, a signal or a kill drive the QProcess
 * themselves and wait for a count of files before acting, so the child must have got that far
 * first.
 */
#include "datalist/CsvReader.h"
#include "tests/cli/BatchProcess.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <csignal>
#include <set>

namespace vantrel {

// End-to-end runs of the real vantrel-batch given broken lists, its own output, held-open pipes and
// signals: no row read is lost, nothing the user had is destroyed, and every refusal is one line.

namespace {

// Reads the image back through the barcode decoder; when nothing decodes, the placeholder text
// takes the place of the data, so a failed comparison prints it.
QString decoded(const QString& pngPath) {
    const std::optional<DecodedBarcode> barcode = decodeBarcode(QImage(pngPath));
    return barcode ? barcode->text : QStringLiteral("<unreadable>");
}

// The report's records as "row file status", the error's presence as " +error".
QStringList reportRows(const QString& path) {
    QFile file(path);
    // An unreadable report gives one marker entry, so comparisons against expected rows fail
    // visibly instead of matching an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no report>")};
    CsvReader report(file);
    QStringList rows;
    // Loops until next() yields no record. Every record needs at least four fields, because field
    // 3 (the error) is read.
    while (const std::optional<CsvRecord> record = report.next())
        rows << record->fields.mid(0, 3).join(QLatin1Char(' ')) +
                    (record->fields.at(3).isEmpty() ? "" : " +error");
    return rows;
}

// Sorted as text, so first=1, last=10 gives 1.png, 10.png, 2.png, …; the comparisons with out()
// rely on filesIn listing names in that same order.
QStringList numberedFiles(int first, int last, const char* extension = "png") {
    QStringList names;
    for (int row = first; row <= last; ++row)
        names << QStringLiteral("%1.%2").arg(row).arg(QLatin1String(extension));
    names.sort();
    return names;
}

// codeLines(3) gives "ROW-1\nROW-2\nROW-3\n": every line, the last included, ends in a newline,
// and row n's file should decode to ROW-n.
QByteArray codeLines(int count) {
    QByteArray list;
    for (int row = 1; row <= count; ++row)
        list += "ROW-" + QByteArray::number(row) + "\n";
    return list;
}

class BatchRunFaults : public TempDirTest {
protected:
    // Closes standard input at once, so a run reading "-" sees an empty list instead of waiting
    // for input.
    BatchFinished run(const QStringList& arguments) {
        const std::unique_ptr<QProcess> process = startBatchProcess(arguments, dir());
        process->closeWriteChannel();
        return finishBatchProcess(*process);
    }
    // Writes the whole input and then closes the pipe, so the child reads it to its end. When the
    // input argument names a file, these bytes are sent but the file is what is read.
    BatchFinished runWithInput(const QStringList& arguments, const QByteArray& input) {
        const std::unique_ptr<QProcess> process = startBatchProcess(arguments, dir());
        process->write(input);
        process->closeWriteChannel();
        return finishBatchProcess(*process);
    }
    QStringList out() const { return filesIn(path(QStringLiteral("out"))); }
};

// --- Delimiters -------------------------------------------------------------------------------------

struct DelimiterCase {
    const char* label;
    QByteArray csv;
    QStringList options;
    const char* data; // what the one row's file reads back as
};

// Lets GoogleTest name each parameter by its label instead of dumping the struct's bytes.
void PrintTo(const DelimiterCase& test, std::ostream* stream) {
    *stream << test.label;
}

class BatchRunDelimiters : public BatchRunFaults, public ::testing::WithParamInterface<DelimiterCase> {};

TEST_P(BatchRunDelimiters, SplitTheFields) {
    writeBytes(path(QStringLiteral("e.csv")), GetParam().csv);
    // The case's options go first, so a --delimiter stands before the fixed arguments and the
    // input name.
    const BatchFinished finished =
        run(GetParam().options + QStringList{QStringLiteral("--data-column"), QStringLiteral("data"),
                                             QStringLiteral("--out"), QStringLiteral("out"),
                                             QStringLiteral("e.csv")});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    // ASSERT stops the test here, so the decode below only runs when exactly one file was made.
    ASSERT_EQ(out(), QStringList{QStringLiteral("1.png")});
    EXPECT_EQ(decoded(path(QStringLiteral("out/1.png"))), QString::fromUtf8(GetParam().data));
}

// Worked cases: in "comma detected" the quotes keep the semicolon inside one field, so comma must
// win. With --delimiter comma, "sku;x,data" has the two fields "sku;x" and "data", so the data
// field is "ABC;DEF". With ";", the row "ABC;1,2" gives data "ABC".
INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunDelimiters,
    ::testing::Values(DelimiterCase{"semicolon detected", "sku;data\n4006381;ABC\n", {}, "ABC"},
                      DelimiterCase{"tab detected", "sku\tdata\r\n4006381\tABC\r\n", {}, "ABC"},
                      DelimiterCase{"comma detected", "sku,data\n\"4006381;x\",ABC\n", {}, "ABC"},
                      DelimiterCase{"given against the header",
                                    "sku;x,data\n1;2,ABC;DEF\n",
                                    {QStringLiteral("--delimiter"), QStringLiteral("comma")},
                                    "ABC;DEF"},
                      DelimiterCase{"given by its character",
                                    "data;sku,x\nABC;1,2\n",
                                    {QStringLiteral("--delimiter"), QStringLiteral(";")},
                                    "ABC"}));

// --- The report never destroys the input ----------------------------------------------------------

struct ReportCase {
    const char* label;
    const char* report;
    const char* input;
    bool inputFromStandardInput; // the input "-" with standard input redirected from `input`
    const char* message;         // after "vantrel-batch: --report \"<absolute report>\" "
};

void PrintTo(const ReportCase& test, std::ostream* stream) {
    *stream << test.label;
}

class BatchRunReportPlace : public BatchRunFaults, public ::testing::WithParamInterface<ReportCase> {};

const char* const kIsTheInput = "is the input: writing the report would destroy it; give another file.";

TEST_P(BatchRunReportPlace, IsRefusedBeforeAnythingIsWritten) {
    const QByteArray list = "A\nB\n";
    const QByteArray csv = "data,sku\nA,1\n";
    writeBytes(path(QStringLiteral("in.txt")), list);
    writeBytes(path(QStringLiteral("in.csv")), csv);
    // A symbolic link to the list, so the cases can reach the same file through a different path.
    QFile::link(path(QStringLiteral("in.txt")), path(QStringLiteral("link.txt")));
    const ReportCase& c = GetParam();
    // Built by hand with QProcess, so that standard input can be redirected from the file itself
    // instead of a pipe.
    const std::unique_ptr<QProcess> process = [&] {
        auto started = std::make_unique<QProcess>();
        started->setWorkingDirectory(dir());
        if (c.inputFromStandardInput)
            started->setStandardInputFile(path(QString::fromLatin1(c.input)));
        started->start(QStringLiteral(VANTREL_BATCH_EXE),
                       {QStringLiteral("--report"), QString::fromLatin1(c.report), QStringLiteral("--out"),
                        QStringLiteral("out"),
                        c.inputFromStandardInput ? QStringLiteral("-") : QString::fromLatin1(c.input)});
        return started;
    }();
    const BatchFinished finished = finishBatchProcess(*process);
    EXPECT_EQ(finished.exitCode, 2);
    // The message names the report by its absolute path: "/dev/stdin" stays as written, while
    // "./in.txt" is joined to the folder and cleaned to "<dir>/in.txt".
    const QString report = QString::fromLatin1(c.report).startsWith(QLatin1Char('/'))
                               ? QString::fromLatin1(c.report)
                               : QDir::cleanPath(path(QString::fromLatin1(c.report)));
    EXPECT_EQ(
        finished.errors,
        QStringLiteral("vantrel-batch: --report \"%1\" %2\n").arg(report, QString::fromUtf8(c.message)));
    // Both inputs must be byte for byte unchanged after the refusal.
    EXPECT_EQ(bytesOf(path(QStringLiteral("in.txt"))), list);
    EXPECT_EQ(bytesOf(path(QStringLiteral("in.csv"))), csv);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out")))) << "nothing is made before the refusal";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunReportPlace,
    ::testing::Values(
        ReportCase{"the text list", "in.txt", "in.txt", false, kIsTheInput},
        ReportCase{"the CSV file", "in.csv", "in.csv", false, kIsTheInput},
        ReportCase{"the list by another path", "./in.txt", "in.txt", false, kIsTheInput},
        ReportCase{"a link to the list", "link.txt", "in.txt", false, kIsTheInput},
        ReportCase{"the list through a link", "in.txt", "link.txt", false, kIsTheInput},
        ReportCase{"standard input from the list", "in.txt", "in.txt", true, kIsTheInput},
        ReportCase{"/dev/stdin", "/dev/stdin", "in.txt", true, kIsTheInput},
        ReportCase{
            "where a file of the run goes", "out/1.png", "in.txt", false,
            "lies in --out with the files' extension .png, where a file of the run could take its name; give "
            "another name or folder."}));

// --- Rows before a bad line are finished, whatever --jobs is ---------------------------------------

struct BadLineCase {
    const char* label;
    int jobs;
    bool csv;
};

void PrintTo(const BadLineCase& test, std::ostream* stream) {
    *stream << test.label;
}

class BatchRunBadLine : public BatchRunFaults, public ::testing::WithParamInterface<BadLineCase> {};

TEST_P(BatchRunBadLine, FinishesAndReportsEveryRowBeforeIt) {
    const BadLineCase& c = GetParam();
    QByteArray bytes;
    QString message;
    int rowsBefore = 0;
    if (c.csv) {
        bytes = "data,sku\n";
        for (rowsBefore = 1; rowsBefore <= 500; ++rowsBefore)
            bytes += "R" + QByteArray::number(rowsBefore) + ",x\n";
        // The loop leaves the counter at 501, so it is reset to the count of good rows.
        rowsBefore = 500;
        bytes += "a,b,c\nR501,x\n";
        message =
            QStringLiteral("vantrel-batch: CSV line 502: the header has 2 fields, this record has 3.\n");
        writeBytes(path(QStringLiteral("list.csv")), bytes);
    } else {
        rowsBefore = 100;
        bytes = codeLines(rowsBefore) + "caf\xE9\nROW-102\n";
        message = QStringLiteral(
            "vantrel-batch: Line 101: The text is not UTF-8. Save it as UTF-8, or read it from a "
            "file, where Windows-1252 is recognised.\n");
    }
    const QStringList arguments{QStringLiteral("--jobs"),
                                QString::number(c.jobs),
                                QStringLiteral("--report"),
                                QStringLiteral("report.csv"),
                                QStringLiteral("--out"),
                                QStringLiteral("out"),
                                c.csv ? QStringLiteral("list.csv") : QStringLiteral("-")};
    // The CSV is read from its file with standard input closed; the text list goes through the
    // pipe.
    const BatchFinished finished = c.csv ? run(arguments) : runWithInput(arguments, bytes);
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_EQ(finished.errors, message);
    // Exactly rows 1 to rowsBefore exist, with 4 jobs too: every row before the bad line is
    // finished, and none read after it leaves a file.
    EXPECT_EQ(out(), numberedFiles(1, rowsBefore));
    const QStringList rows = reportRows(path(QStringLiteral("report.csv")));
    ASSERT_EQ(rows.size(), rowsBefore);
    // The last record is the last good row, e.g. "500 500.png written" for the CSV cases.
    EXPECT_EQ(rows.last(), QStringLiteral("%1 %1.png written").arg(rowsBefore));
}

INSTANTIATE_TEST_SUITE_P(Table, BatchRunBadLine,
                         ::testing::Values(BadLineCase{"CSV, 1 job", 1, true},
                                           BadLineCase{"CSV, 2 jobs", 2, true},
                                           BadLineCase{"CSV, 4 jobs", 4, true},
                                           BadLineCase{"standard input, 1 job", 1, false},
                                           BadLineCase{"standard input, 2 jobs", 2, false},
                                           BadLineCase{"standard input, 4 jobs", 4, false}));

// --- A file from before the run that cannot be replaced fails its row only --------------------------

struct BlockedCase {
    const char* label;
    bool directory; // else a read-only file
    int jobs;
    const char* reason;
};

void PrintTo(const BlockedCase& test, std::ostream* stream) {
    *stream << test.label;
}

class BatchRunBlockedName : public BatchRunFaults, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BatchRunBlockedName, FailsThatRowAndWritesTheRest) {
    const BlockedCase& c = GetParam();
    writeBytes(path(QStringLiteral("six.txt")), codeLines(6));
    // The output folder is made first so a file or folder can be put in row 3's place before the
    // run.
    QDir(dir()).mkdir(QStringLiteral("out"));
    const QString blocked = path(QStringLiteral("out/3.png"));
    if (c.directory) {
        QDir(dir()).mkdir(QStringLiteral("out/3.png"));
    } else {
        // A pre-existing read-only file whose content must survive the run.
        writeBytes(blocked, "older");
        QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    // --overwrite asks for existing files to be replaced, yet row 3's still cannot be, and only
    // that row fails.
    const BatchFinished finished =
        run({QStringLiteral("--overwrite"), QStringLiteral("--jobs"), QString::number(c.jobs),
             QStringLiteral("--report"), QStringLiteral("report.csv"), QStringLiteral("--out"),
             QStringLiteral("out"), QStringLiteral("six.txt")});
    // Exit code 1 marks rows that failed in a run that went on. The refusals above and the
    // bad-line cases stop the run with 2.
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_EQ(finished.errors, QStringLiteral("vantrel-batch: row 3: Cannot create file \"%1\". %2\n")
                                   .arg(blocked, QString::fromLatin1(c.reason)));
    // Row 3 appears as failed with an empty file field and an error; every other row is written in
    // order.
    EXPECT_EQ(reportRows(path(QStringLiteral("report.csv"))),
              (QStringList{"1 1.png written", "2 2.png written", "3  failed +error", "4 4.png written",
                           "5 5.png written", "6 6.png written"}));
    for (const int row : {1, 2, 4, 5, 6})
        EXPECT_EQ(decoded(path(QStringLiteral("out/%1.png").arg(row))), QStringLiteral("ROW-%1").arg(row));
    // The read-only file still holds what it held before the run.
    if (!c.directory) {
        EXPECT_EQ(bytesOf(blocked), QByteArray("older"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunBlockedName,
    ::testing::Values(BlockedCase{"read-only file, 1 job", false, 1, "Permission denied"},
                      BlockedCase{"read-only file, 2 jobs", false, 2, "Permission denied"},
                      BlockedCase{"directory, 1 job", true, 1, "Is a directory"},
                      BlockedCase{"directory, 2 jobs", true, 2, "Is a directory"}));

// --- NUL characters ----------------------------------------------------------------------------------

TEST_F(BatchRunFaults, ReportsALineWithANulAsAFailedRowAndGoesOn) {
    // The same bytes are run once as a named file and once through standard input.
    for (const QString& input : {QStringLiteral("list.txt"), QStringLiteral("-")}) {
        // Clears the previous pass's files, so out() shows only this pass's output.
        QDir(path(QStringLiteral("out"))).removeRecursively();
        // The length is given, because the literal would otherwise stop at the NUL: 5 + 4 + 2 = 11
        // bytes, three lines. "code" is row 1, not a header, and "A\0B" is row 2.
        const QByteArray bytes("code\nA\0B\nC\n", 11);
        writeBytes(path(QStringLiteral("list.txt")), bytes);
        const BatchFinished finished = runWithInput({QStringLiteral("--report"), QStringLiteral("report.csv"),
                                                     QStringLiteral("--out"), QStringLiteral("out"), input},
                                                    bytes);
        // Exit 1: row 2 failed but row 3 was still written.
        EXPECT_EQ(finished.exitCode, 1) << input.toStdString();
        EXPECT_EQ(finished.errors,
                  QStringLiteral("vantrel-batch: row 2: The line contains a NUL character.\n"));
        EXPECT_EQ(out(), (QStringList{"1.png", "3.png"}));
        EXPECT_EQ(decoded(path(QStringLiteral("out/3.png"))), QStringLiteral("C"));
        EXPECT_EQ(reportRows(path(QStringLiteral("report.csv"))),
                  (QStringList{"1 1.png written", "2  failed +error", "3 3.png written"}));
    }
}

// --- Standard input is taken as it arrives ---------------------------------------------------------

class BatchRunHeldPipe : public BatchRunFaults, public ::testing::WithParamInterface<int> {};

// Three short rows into a pipe that stays open: their files appear without waiting for more input, and
// the run ends when the writer closes the pipe.
TEST_P(BatchRunHeldPipe, WritesRowsAsTheirLineEndsArrive) {
    const std::unique_ptr<QProcess> process =
        startBatchProcess({QStringLiteral("--jobs"), QString::number(GetParam()), QStringLiteral("--out"),
                           QStringLiteral("out"), QStringLiteral("-")},
                          dir());
    // Three complete lines, with the pipe left open afterwards.
    process->write("A1\nB2\nC3\n");
    ASSERT_TRUE(process->waitForBytesWritten(60000));
    // The three files must appear while the pipe is still open, so no row waits for more input
    // than its own line ending.
    EXPECT_TRUE(waitForFiles(path(QStringLiteral("out")), 3, *process))
        << "rows wait for input that never comes";
    EXPECT_EQ(process->state(), QProcess::Running) << "the pipe is still open";
    // "D4" has no newline: it still becomes row 4 once the pipe is closed.
    process->write("D4");
    process->closeWriteChannel();
    const BatchFinished finished = finishBatchProcess(*process);
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(out(), numberedFiles(1, 4));
    EXPECT_EQ(decoded(path(QStringLiteral("out/3.png"))), QStringLiteral("C3"));
}

INSTANTIATE_TEST_SUITE_P(Jobs, BatchRunHeldPipe, ::testing::Values(1, 2, 4));

// Standard input redirected from a file is read as that file: Windows-1252 is told from its bytes, where
// a pipe's bytes must be UTF-8.
TEST_F(BatchRunFaults, ReadsStandardInputFromAFileAsTheFile) {
    writeBytes(path(QStringLiteral("list.txt")), "caf\xe9\n");
    QProcess redirected;
    redirected.setWorkingDirectory(dir());
    // Standard input comes from the file itself here, not from a pipe.
    redirected.setStandardInputFile(path(QStringLiteral("list.txt")));
    // --names data names each file after its data, so the expected "café.png" shows the byte was
    // read as Windows-1252.
    redirected.start(QStringLiteral(VANTREL_BATCH_EXE),
                     {QStringLiteral("--names"), QStringLiteral("data"), QStringLiteral("--out"),
                      QStringLiteral("out"), QStringLiteral("-")});
    const BatchFinished fromFile = finishBatchProcess(redirected);
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.errors.toStdString();
    EXPECT_EQ(out(), QStringList{QStringLiteral("caf\u00e9.png")});

    // The same bytes through a pipe, into a separate folder so the first result stays untouched;
    // the run is refused with 2.
    const BatchFinished fromPipe =
        runWithInput({QStringLiteral("--out"), QStringLiteral("piped"), QStringLiteral("-")}, "caf\xe9\n");
    EXPECT_EQ(fromPipe.exitCode, 2);
    EXPECT_TRUE(fromPipe.errors.startsWith(QLatin1String("vantrel-batch: Line 1: The text is not UTF-8.")))
        << fromPipe.errors.toStdString();
}

// --- SIGINT and SIGTERM: the rows in flight are finished and reported --------------------------------

struct SignalCase {
    const char* label;
    int signal;
    int exitCode;
    bool heldPipe; // else a long list file
};

void PrintTo(const SignalCase& test, std::ostream* stream) {
    *stream << test.label;
}

class BatchRunSignals : public BatchRunFaults, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(BatchRunSignals, LeaveAReportOfEveryFile) {
    const SignalCase& c = GetParam();
    // A list far longer than the run can finish before the signal lands; the ASSERT on the file
    // count below checks this held.
    constexpr int kRows = 30000;
    writeBytes(path(QStringLiteral("list.txt")), codeLines(kRows));
    const std::unique_ptr<QProcess> process =
        startBatchProcess({QStringLiteral("--jobs"), QStringLiteral("2"), QStringLiteral("--report"),
                           QStringLiteral("report.csv"), QStringLiteral("--out"), QStringLiteral("out"),
                           c.heldPipe ? QStringLiteral("-") : QStringLiteral("list.txt")},
                          dir());
    // The held-pipe case sends only 20 lines and keeps the pipe open, so the child is waiting for
    // input when signalled; list.txt goes unused then.
    if (c.heldPipe) {
        process->write(codeLines(20));
        ASSERT_TRUE(process->waitForBytesWritten(60000));
    }
    // The signal is only sent after 20 files exist, so some rows are surely done and others may be
    // in flight.
    ASSERT_TRUE(waitForFiles(path(QStringLiteral("out")), 20, *process));
    ASSERT_EQ(::kill(pid_t(process->processId()), c.signal), 0);
    const BatchFinished finished = finishBatchProcess(*process);
    // 130 and 143 are 128 plus the numbers of SIGINT and SIGTERM.
    EXPECT_EQ(finished.exitCode, c.exitCode) << finished.errors.toStdString();
    // An interrupted run prints no error line at all.
    EXPECT_EQ(finished.errors, QString());

    const QStringList written = out();
    ASSERT_LT(written.size(), kRows) << "the signal came after the run";
    EXPECT_GE(written.size(), 20);
    const QStringList rows = reportRows(path(QStringLiteral("report.csv")));
    QStringList reported;
    for (const QString& row : rows) {
        EXPECT_TRUE(row.endsWith(QLatin1String(" written"))) << row.toStdString();
        // Field 1 of each record is the file name.
        reported << row.section(QLatin1Char(' '), 1, 1);
    }
    // Sorted as text, like out(), so the two lists compare element by element.
    reported.sort();
    EXPECT_EQ(reported, written) << "every file is in the report, and every reported file exists";
}

INSTANTIATE_TEST_SUITE_P(Table, BatchRunSignals,
                         ::testing::Values(SignalCase{"SIGINT, list file", SIGINT, 130, false},
                                           SignalCase{"SIGTERM, list file", SIGTERM, 143, false},
                                           SignalCase{"SIGINT, held pipe", SIGINT, 130, true},
                                           SignalCase{"SIGTERM, held pipe", SIGTERM, 143, true}));

// --- --resume after SIGKILL ---------------------------------------------------------------------------

// A run killed outright leaves files its report may not list yet; resumed into the same report, the run
// writes each remaining row once, and no row twice (no "_1" copies).
TEST_F(BatchRunFaults, ResumesAfterSigkillWithoutWritingARowTwice) {
    constexpr int kRows = 3000;
    writeBytes(path(QStringLiteral("list.txt")), codeLines(kRows));
    const QStringList arguments{QStringLiteral("--jobs"),   QStringLiteral("2"),
                                QStringLiteral("--report"), QStringLiteral("report.csv"),
                                QStringLiteral("--out"),    QStringLiteral("out"),
                                QStringLiteral("list.txt")};
    {
        const std::unique_ptr<QProcess> process = startBatchProcess(arguments, dir());
        // The kill comes after at least 200 files, in the middle of a 3000-row run.
        ASSERT_TRUE(waitForFiles(path(QStringLiteral("out")), 200, *process));
        // QProcess::kill sends SIGKILL on Unix, so the child gets no chance to finish its rows or
        // its report.
        process->kill();
        process->waitForFinished(60000);
    }
    const qsizetype killedAt = out().size();
    ASSERT_LT(killedAt, kRows) << "the kill came after the run";

    // Resumes from the same report it then writes to, with the first run's arguments unchanged.
    const BatchFinished finished =
        run(QStringList{QStringLiteral("--resume"), QStringLiteral("report.csv")} + arguments);
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    // Every row has exactly its own name: any second copy of a row would add another name and
    // break the equality.
    EXPECT_EQ(out(), numberedFiles(1, kRows));
    EXPECT_EQ(decoded(path(QStringLiteral("out/%1.png").arg(kRows))), QStringLiteral("ROW-%1").arg(kRows));
    // The report holds each row once at most: the earlier run's records, then the resumed run's.
    std::set<QString> seen;
    for (const QString& row : reportRows(path(QStringLiteral("report.csv"))))
        EXPECT_TRUE(seen.insert(row.section(QLatin1Char(' '), 0, 0)).second) << row.toStdString();

    // Resumed once more, nothing is left to do.
    const BatchFinished again =
        run(QStringList{QStringLiteral("--resume"), QStringLiteral("report.csv")} + arguments);
    EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
    EXPECT_EQ(out(), numberedFiles(1, kRows));
}

// Rows the report lists as failed are tried again; rows it lists as written are not.
TEST_F(BatchRunFaults, ResumeRetriesTheRowsNotWritten) {
    writeBytes(path(QStringLiteral("list.txt")), "A\nB\nC\n");
    // The old report says row 1 was written and row 2 failed, and says nothing of row 3.
    writeBytes(path(QStringLiteral("old.csv")),
               "row,file,status,error,reads back\r\n1,1.png,written,,\r\n2,,failed,\"Error 5: gone\",\r\n");
    const BatchFinished finished =
        run({QStringLiteral("--resume"), QStringLiteral("old.csv"), QStringLiteral("--report"),
             QStringLiteral("new.csv"), QStringLiteral("--out"), QStringLiteral("out"),
             QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    // Row 1 is skipped; row 2 is retried and row 3 is run for the first time.
    EXPECT_EQ(out(), (QStringList{"2.png", "3.png"}));
    // The new report holds only the rows run this time.
    EXPECT_EQ(reportRows(path(QStringLiteral("new.csv"))),
              (QStringList{"2 2.png written", "3 3.png written"}));

    // A plain list given to --resume is refused with exit 2.
    const BatchFinished notAReport =
        run({QStringLiteral("--resume"), QStringLiteral("list.txt"), QStringLiteral("--out"),
             QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(notAReport.exitCode, 2);
    // The refusal is exactly one line.
    EXPECT_EQ(notAReport.errors.count(QLatin1Char('\n')), 1) << notAReport.errors.toStdString();
    EXPECT_TRUE(notAReport.errors.startsWith(QLatin1String("vantrel-batch: --resume: \"")))
        << notAReport.errors.toStdString();
}

// --- The README's Slurm recipe -----------------------------------------------------------------------

// A job array's tasks, each run through `--shard slurm` with the variables Slurm sets, then one task run
// again as a requeue does: together they write every row once, and the re-run replaces its own files.
TEST_F(BatchRunFaults, SlurmRecipeWritesEveryRowOnceAndRerunsInPlace) {
    constexpr int kRows = 20;
    writeBytes(path(QStringLiteral("codes.txt")), codeLines(kRows));
    const struct {
        const char* label;
        int min;
        int max;
    } arrays[] = {{"0-based", 0, 3}, {"1-based", 1, 4}};
    for (const auto& array : arrays) {
        // One folder per array, so the second array's check does not see the first's files.
        const QString labels = QStringLiteral("labels-%1").arg(array.min);
        auto runTask = [&](int id) {
            // Starts from the test's own environment and adds the array variables; COUNT is max -
            // min + 1, 4 in both arrays.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("SLURM_ARRAY_TASK_ID"), QString::number(id));
            environment.insert(QStringLiteral("SLURM_ARRAY_TASK_MIN"), QString::number(array.min));
            environment.insert(QStringLiteral("SLURM_ARRAY_TASK_MAX"), QString::number(array.max));
            environment.insert(QStringLiteral("SLURM_ARRAY_TASK_COUNT"),
                               QString::number(array.max - array.min + 1));
            // The README's recipe, word for word apart from the paths.
            const std::unique_ptr<QProcess> process = startBatchProcess(
                {QStringLiteral("--quiet"), QStringLiteral("--shard"), QStringLiteral("slurm"),
                 QStringLiteral("--overwrite"), QStringLiteral("--template"), QStringLiteral("{row:06}"),
                 QStringLiteral("--report"), QStringLiteral("report-%1.csv").arg(id), QStringLiteral("--out"),
                 labels, QStringLiteral("codes.txt")},
                dir(), environment);
            process->closeWriteChannel();
            return finishBatchProcess(*process);
        };
        for (int id = array.min; id <= array.max; ++id)
            EXPECT_EQ(runTask(id).exitCode, 0) << array.label << " task " << id;
        QStringList expected;
        for (int row = 1; row <= kRows; ++row)
            expected << QStringLiteral("%1.png").arg(row, 6, 10, QLatin1Char('0'));
        // Exactly 20 names after all the tasks: no row is missing, and none is written under a
        // second name.
        EXPECT_EQ(filesIn(path(labels)), expected) << array.label;
        // The last task runs again with --overwrite. The same list afterwards shows its files were
        // replaced, not copied under new names.
        EXPECT_EQ(runTask(array.max).exitCode, 0) << array.label << ", requeued";
        EXPECT_EQ(filesIn(path(labels)), expected) << array.label << ", requeued";
    }
}

// --- One-line messages with the system's reason -------------------------------------------------------

TEST_F(BatchRunFaults, NamesTheReasonAnOutFolderCannotBeMade) {
    // A regular file stands where the output folder's parent should be.
    writeBytes(path(QStringLiteral("afile")), "x");
    writeBytes(path(QStringLiteral("in.txt")), "A\n");
    const BatchFinished finished =
        run({QStringLiteral("--out"), QStringLiteral("afile/sub"), QStringLiteral("in.txt")});
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_EQ(finished.errors,
              QStringLiteral("vantrel-batch: --out: cannot make the folder \"%1\". Not a directory\n")
                  .arg(path(QStringLiteral("afile/sub"))));
}

// Qt has nothing to say before the command's own message.
TEST_F(BatchRunFaults, RefusesAnEmptyInputNameInOneLine) {
    for (const QString& format : {QStringLiteral("png"), QStringLiteral("pdf")}) {
        const BatchFinished finished = run(
            {QStringLiteral("--format"), format, QStringLiteral("--out"), QStringLiteral("out"), QString()});
        EXPECT_EQ(finished.exitCode, 2);
        // An exact match: any extra line printed before the command's message fails the test.
        EXPECT_EQ(finished.errors, QStringLiteral("vantrel-batch: The input is empty: give a text list, a "
                                                  ".csv file or - for standard input.\n"));
    }
}

// A full disk (a small file-size limit, which the child inherits) is named as the system names it, in
// every format; the run stops there as it does on a full disk.
TEST_F(BatchRunFaults, SaysWhyAFileDidNotFitOnTheDisk) {
    writeBytes(path(QStringLiteral("in.txt")), "A\nB\n");
    for (const char* format : {"tif", "png", "bmp", "gif", "jpg", "svg", "eps", "emf"}) {
        // With 4 bytes, even the first bytes of a file exceed the limit. With 200, some bytes are
        // written before the limit is hit.
        for (const rlim_t limit : {rlim_t(4), rlim_t(200)}) {
            // One folder per format and limit, e.g. "out-png-200", so the cases do not share
            // leftover files.
            const QString folder = QStringLiteral("out-%1-%2").arg(QLatin1String(format)).arg(limit);
            QDir(dir()).mkdir(folder);
            BatchFinished finished;
            {
                // The limit object is scoped to this one run, so the child started inside it
                // inherits the limit.
                const FileSizeLimit small(limit);
                finished =
                    run({QStringLiteral("--format"), QString::fromLatin1(format), QStringLiteral("--scale"),
                         QStringLiteral("4"), QStringLiteral("--out"), folder, QStringLiteral("in.txt")});
            }
            EXPECT_EQ(finished.exitCode, 1) << format << " " << limit;
            // Only the last line of standard error is checked; trimmed() drops the final newline
            // and section -1 takes the last line.
            const QString last = finished.errors.trimmed().section(QLatin1Char('\n'), -1);
            EXPECT_TRUE(last.startsWith(QLatin1String("vantrel-batch: row 1: ")))
                << format << ": " << last.toStdString();
            EXPECT_TRUE(last.endsWith(QLatin1String("File too large")))
                << format << ": " << last.toStdString();
            // No file is left behind in the folder, partial or otherwise, and row 2 is never
            // written because the run stopped at row 1.
            EXPECT_TRUE(filesIn(path(folder)).isEmpty()) << format;
        }
    }
}

} // namespace

namespace {

// The progress line on a terminal (util-linux's script gives the command one): the share of the list is
// that of the rows done, not of what the workers have read ahead.
TEST_F(BatchRunFaults, ProgressShowsTheShareOfTheRowsDone) {
    writeBytes(path(QStringLiteral("list.txt")), "AAA\nBBB\nCCC\nDDD\n");
    for (const char* jobs : {"1", "2"}) {
        QProcess terminal;
        terminal.setWorkingDirectory(dir());
        // script gives the command a terminal: -q quiet, -e pass on the command's exit code, -f
        // flush, -c run the command, with the typescript sent to /dev/null.
        terminal.start(
            QStringLiteral("script"),
            {QStringLiteral("-qefc"),
             QStringLiteral("'%1' --jobs %2 --out out list.txt").arg(QStringLiteral(VANTREL_BATCH_EXE), jobs),
             QStringLiteral("/dev/null")});
        if (!terminal.waitForStarted(60000))
            GTEST_SKIP() << "script (util-linux) is not installed here";
        ASSERT_TRUE(terminal.waitForFinished(300000));
        EXPECT_EQ(terminal.exitCode(), 0);
        QStringList drawn;
        for (const QString& line :
             QString::fromLocal8Bit(terminal.readAllStandardOutput()).split(QLatin1Char('\r'))) {
            if (!line.trimmed().isEmpty())
                drawn << line.trimmed();
        }
        ASSERT_FALSE(drawn.isEmpty());
        // One row of four done is 25%, with 2 jobs too, even when the workers have read further
        // ahead.
        EXPECT_TRUE(drawn.first().startsWith(QLatin1String("1 row"))) << drawn.first().toStdString();
        EXPECT_TRUE(drawn.first().contains(QLatin1String(", 25%")))
            << jobs << ": " << drawn.first().toStdString();
        EXPECT_TRUE(drawn.last().startsWith(QLatin1String("4 rows"))) << drawn.last().toStdString();
        EXPECT_TRUE(drawn.last().contains(QLatin1String(", 100%"))) << drawn.last().toStdString();
        // Empties the output folder so the next pass starts with no files from this one.
        QDir(path(QStringLiteral("out"))).removeRecursively();
    }
}

} // namespace

} // namespace vantrel
