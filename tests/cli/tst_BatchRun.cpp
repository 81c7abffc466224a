#include "barcode/Gs1.h"
#include "datalist/BatchExport.h"
#include "datalist/CsvReader.h"
#include "export/ExportFormats.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileContents.h"
#include "tests/support/PngPixels.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <zint.h>

#include <gtest/gtest.h>

#include <map>

namespace vantrel {

// End-to-end runs of the real vantrel-batch: its exit code, its messages and the files it leaves.

namespace {

struct Finished {
    int exitCode = -1;
    QString errors;
};

QProcess* startBatch(const QStringList& arguments, const QString& workingDirectory) {
    auto* process = new QProcess;
    process->setWorkingDirectory(workingDirectory);
    process->start(QStringLiteral(VANTREL_BATCH_EXE), arguments);
    return process;
}

Finished finish(QProcess* process) {
    const std::unique_ptr<QProcess> owned(process);
    EXPECT_TRUE(process->waitForFinished(300000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    return {process->exitCode(), QString::fromLocal8Bit(process->readAllStandardError())};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of `folder` by name, with its bytes, a PDF's creation time blanked.
std::map<QString, QByteArray> folderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        contents[name] = withoutPdfCreationTime(readFile(QDir(folder).filePath(name)));
    return contents;
}

QStringList fileNames(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString decoded(const QString& pngPath) {
    const std::optional<DecodedBarcode> barcode = decodeBarcode(QImage(pngPath));
    return barcode ? barcode->text : QStringLiteral("<unreadable>");
}

class BatchRunTest : public TempDirTest {
protected:
    Finished run(const QStringList& arguments) { return finish(startBatch(arguments, dir())); }
    Finished runWithInput(const QStringList& arguments, const QByteArray& input) {
        QProcess* process = startBatch(arguments, dir());
        process->write(input);
        process->closeWriteChannel();
        return finish(process);
    }
};

TEST_F(BatchRunTest, WritesOneDecodableFilePerLineOfATextList) {
    // Line ends as the data list's import reads them: CR LF, LF and a lone CR; no line after the last end.
    writeFile(path(QStringLiteral("list.txt")), "ABC-1\r\nDEF 2\nGHI3\rJKL4\r\n");
    const Finished finished =
        run({QStringLiteral("--symbology"), QStringLiteral("code 128"), QStringLiteral("--out"),
             QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_EQ(finished.errors, QString()); // no progress line without a terminal
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))),
              (QStringList{QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png"),
                           QStringLiteral("4.png")}));
    const QStringList data{QStringLiteral("ABC-1"), QStringLiteral("DEF 2"), QStringLiteral("GHI3"),
                           QStringLiteral("JKL4")};
    for (int i = 0; i < data.size(); ++i)
        EXPECT_EQ(decoded(path(QStringLiteral("out/%1.png").arg(i + 1))), data.at(i));
}

TEST_F(BatchRunTest, ReadsStandardInput) {
    const Finished finished = runWithInput(
        {QStringLiteral("--symbology"), QStringLiteral("qr"), QStringLiteral("--names"),
         QStringLiteral("data"), QStringLiteral("--out"), QStringLiteral("out"), QStringLiteral("-")},
        "first\nsecond\n");
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))),
              (QStringList{QStringLiteral("first.png"), QStringLiteral("second.png")}));
    EXPECT_EQ(decoded(path(QStringLiteral("out/second.png"))), QStringLiteral("second"));
}

// --data gives the rows on the command line; --out - writes the one row's file to standard output, byte for
// byte what a folder gets, and nothing else: messages and the report stay off it.
TEST_F(BatchRunTest, WritesDataRowsAndOneFileToStandardOutput) {
    const Finished rows = run({QStringLiteral("-s"), QStringLiteral("qr"), QStringLiteral("--data"),
                               QStringLiteral("first row"), QStringLiteral("--data"),
                               QStringLiteral("second"), QStringLiteral("--out"), QStringLiteral("out")});
    EXPECT_EQ(rows.exitCode, 0) << rows.errors.toStdString();
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))),
              (QStringList{QStringLiteral("1.png"), QStringLiteral("2.png")}));
    EXPECT_EQ(decoded(path(QStringLiteral("out/1.png"))), QStringLiteral("first row"));

    for (const char* format : {"png", "svg", "pdf"}) {
        const QStringList arguments{QStringLiteral("-s"),         QStringLiteral("qr"),
                                    QStringLiteral("-f"),         QString::fromLatin1(format),
                                    QStringLiteral("--data"),     QStringLiteral("first row"),
                                    QStringLiteral("--verify"),   QStringLiteral("--report"),
                                    QStringLiteral("report.csv"), QStringLiteral("--out")};
        const Finished folder = run(arguments + QStringList{QString::fromLatin1(format)});
        ASSERT_EQ(folder.exitCode, 0) << folder.errors.toStdString();
        const std::unique_ptr<QProcess> process(
            startBatch(arguments + QStringList{QStringLiteral("-")}, dir()));
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        const QByteArray output = process->readAllStandardOutput();
        const QString written = QDir(path(QString::fromLatin1(format))).entryList(QDir::Files).value(0);
        EXPECT_EQ(withoutPdfCreationTime(output),
                  withoutPdfCreationTime(readFile(path(QString::fromLatin1(format) + u'/' + written))))
            << format;
        EXPECT_EQ(readFile(path(QStringLiteral("report.csv"))),
                  "row,file,status,error,reads_back,warning\n1,-,written,,yes,\n");
    }

    // A second row is refused before anything reaches standard output.
    const std::unique_ptr<QProcess> refused(
        startBatch({QStringLiteral("--out"), QStringLiteral("-"), QStringLiteral("-")}, dir()));
    refused->write("one\ntwo\n");
    refused->closeWriteChannel();
    ASSERT_TRUE(refused->waitForFinished(300000));
    EXPECT_EQ(refused->readAllStandardOutput(), QByteArray());
    EXPECT_EQ(refused->exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(refused->readAllStandardError()),
              QStringLiteral("vantrel-batch: --out -: the input has more than one row, and standard "
                             "output takes one file: give one row, or --out a folder.\n"));
}

TEST_F(BatchRunTest, ReadsCsvWithQuotedCommasQuotesAndLineBreaks) {
    writeFile(path(QStringLiteral("labels.csv")), "sku,text\r\n"
                                                  "\"A,1\",\"two\nlines\"\r\n"
                                                  "B2,\"say \"\"hi\"\", then go\"\r\n"
                                                  "../../escape,plain\r\n");
    const Finished finished =
        run({QStringLiteral("--symbology"), QStringLiteral("qr code"), QStringLiteral("--data-column"),
             QStringLiteral("text"), QStringLiteral("--name-column"), QStringLiteral("SKU"),
             QStringLiteral("--out"), QStringLiteral("out"), QStringLiteral("labels.csv")});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    // Names from data never leave the folder nor hide a file.
    EXPECT_EQ(
        fileNames(path(QStringLiteral("out"))),
        (QStringList{QStringLiteral("A,1.png"), QStringLiteral("B2.png"), QStringLiteral("escape.png")}));
    EXPECT_EQ(fileNames(dir()), (QStringList{QStringLiteral("labels.csv")}));
    EXPECT_EQ(decoded(path(QStringLiteral("out/A,1.png"))), QStringLiteral("two\nlines"));
    EXPECT_EQ(decoded(path(QStringLiteral("out/B2.png"))), QStringLiteral("say \"hi\", then go"));
}

// A name people type for EAN/UPC, and the digits they give with and without the check digit: both make
// the symbol they mean.
struct TypedNameCase {
    const char* symbology;
    const char* withoutCheckDigit;
    const char* full;
};

void PrintTo(const TypedNameCase& test, std::ostream* stream) {
    *stream << test.symbology << " " << test.withoutCheckDigit;
}

class BatchRunTypedNames : public BatchRunTest, public ::testing::WithParamInterface<TypedNameCase> {};

TEST_P(BatchRunTypedNames, MakeTheSymbolWithOrWithoutItsCheckDigit) {
    writeFile(path(QStringLiteral("list.txt")),
              QByteArray(GetParam().withoutCheckDigit) + "\n" + QByteArray(GetParam().full) + "\n");
    const Finished finished =
        run({QStringLiteral("--symbology"), QString::fromLatin1(GetParam().symbology),
             QStringLiteral("--out"), QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    for (const QString& file : {QStringLiteral("out/1.png"), QStringLiteral("out/2.png")})
        EXPECT_EQ(decoded(path(file)), QString::fromLatin1(GetParam().full)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, BatchRunTypedNames,
                         ::testing::Values(TypedNameCase{"EAN-13", "123456789012", "1234567890128"},
                                           TypedNameCase{"ean13", "400638133393", "4006381333931"},
                                           TypedNameCase{"EAN-8", "9638507", "96385074"},
                                           TypedNameCase{"UPC-A", "03600029145", "036000291452"},
                                           TypedNameCase{"upc-a", "12345678901", "123456789012"}));

struct TemplateCase {
    const char* nameTemplate;
    QStringList expected;
};

class BatchRunTemplates : public BatchRunTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(BatchRunTemplates, NameTheFiles) {
    writeFile(path(QStringLiteral("items.csv")), "data,sku\nAB,x/1\n.hidden,x/1\nAB,\n");
    const Finished finished = run({QStringLiteral("--template"), QString::fromUtf8(GetParam().nameTemplate),
                                   QStringLiteral("--format"), QStringLiteral("svg"), QStringLiteral("--out"),
                                   QStringLiteral("out"), QStringLiteral("items.csv")});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunTemplates,
    ::testing::Values(TemplateCase{"{row:05}-{data}", {"00001-AB.svg", "00002-hidden.svg", "00003-AB.svg"}},
                      TemplateCase{"{data}", {"AB.svg", "AB_1.svg", "hidden.svg"}},
                      TemplateCase{"{column:sku}", {"3.svg", "x1.svg", "x1_1.svg"}},
                      TemplateCase{"L{{{row}}}", {"L{1}.svg", "L{2}.svg", "L{3}.svg"}},
                      TemplateCase{"n{counter:10:5:3}", {"n010.svg", "n015.svg", "n020.svg"}}));

// A number format in a file name fails the row whose value is no number, in one line; the others are written.
TEST_F(BatchRunTest, ANameThatCannotBeFormattedFailsItsRowAlone) {
    writeFile(path(QStringLiteral("prices.csv")), "data,price\nAB,1.5\nCD,free\nEF,2\n");
    const Finished finished = run({QStringLiteral("--template"), QStringLiteral("{column:price:%.2f}"),
                                   QStringLiteral("--format"), QStringLiteral("svg"), QStringLiteral("--out"),
                                   QStringLiteral("out"), QStringLiteral("prices.csv")});
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(finished.errors.contains("row 2: {column:price}: \"free\" is not a number."))
        << finished.errors.toStdString();
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))), (QStringList{"1.50.svg", "2.00.svg"}));
}

TEST_F(BatchRunTest, ShardsTogetherWriteTheFilesOfOneRun) {
    QByteArray list;
    for (int i = 1; i <= 9; ++i)
        list += "ITEM-" + QByteArray::number(i * 37) + "\n";
    writeFile(path(QStringLiteral("list.txt")), list);
    const QStringList common{QStringLiteral("--symbology"), QStringLiteral("20"),
                             QStringLiteral("--template"),  QStringLiteral("{row:03}-{data}"),
                             QStringLiteral("list.txt"),    QStringLiteral("--out")};
    // The two shards run at the same time, into one folder, as GNU parallel runs them.
    QProcess* first = startBatch(
        common + QStringList{QStringLiteral("sharded"), QStringLiteral("--shard"), QStringLiteral("0/2")},
        dir());
    QProcess* second = startBatch(
        common + QStringList{QStringLiteral("sharded"), QStringLiteral("--shard"), QStringLiteral("1/2")},
        dir());
    EXPECT_EQ(finish(first).exitCode, 0);
    EXPECT_EQ(finish(second).exitCode, 0);
    EXPECT_EQ(run(common + QStringList{QStringLiteral("whole")}).exitCode, 0);

    const auto sharded = folderContents(path(QStringLiteral("sharded")));
    EXPECT_EQ(sharded.size(), 9u);
    EXPECT_TRUE(sharded == folderContents(path(QStringLiteral("whole"))));
    EXPECT_EQ(sharded.begin()->first, QStringLiteral("001-ITEM-37.png"));
}

// The README's GNU parallel recipe, with two shards and this build's program: the shards, run at once into
// one folder, together write the files of one run, by name and byte.
TEST_F(BatchRunTest, GnuParallelRecipeWritesTheFilesOfOneRun) {
    QByteArray list;
    for (int i = 1; i <= 12; ++i)
        list += "ITEM-" + QByteArray::number(i * 37) + "\n";
    writeFile(path(QStringLiteral("codes.txt")), list);
    const QString recipe =
        QStringLiteral(
            "parallel '%1' --quiet --shard {}/2 --template '{row:06}' --out labels/ codes.txt ::: 0 1")
            .arg(QStringLiteral(VANTREL_BATCH_EXE));
    QProcess shell;
    shell.setWorkingDirectory(dir());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), recipe});
    ASSERT_TRUE(shell.waitForFinished(300000));
    ASSERT_EQ(shell.exitCode(), 0) << "GNU parallel (Debian package parallel, installed by scripts/lib.sh): "
                                   << shell.readAllStandardError().toStdString();
    const QStringList oneRun = {QStringLiteral("--quiet"),  QStringLiteral("--template"),
                                QStringLiteral("{row:06}"), QStringLiteral("--out"),
                                QStringLiteral("whole/"),   QStringLiteral("codes.txt")};
    EXPECT_EQ(run(oneRun).exitCode, 0);

    const auto sharded = folderContents(path(QStringLiteral("labels")));
    EXPECT_EQ(sharded.size(), 12u);
    EXPECT_TRUE(sharded == folderContents(path(QStringLiteral("whole"))));
    EXPECT_EQ(sharded.begin()->first, QStringLiteral("000001.png"));
}

TEST_F(BatchRunTest, ReportsFailingRowsAndExitsWithOne) {
    writeFile(path(QStringLiteral("list.txt")), "12345670\n\nABC\n1234567\n");
    const Finished finished =
        run({QStringLiteral("--symbology"), QStringLiteral("13"), QStringLiteral("--quiet"),
             QStringLiteral("--report"), QStringLiteral("report.csv"), QStringLiteral("--out"),
             QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, 1);
    const QStringList errorLines = finished.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(errorLines.size(), 2) << finished.errors.toStdString();
    EXPECT_TRUE(errorLines.at(0).startsWith(QLatin1String("vantrel-batch: row 2: Error ")));
    EXPECT_TRUE(errorLines.at(1).startsWith(QLatin1String("vantrel-batch: row 3: Error ")));
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))),
              (QStringList{QStringLiteral("1.png"), QStringLiteral("4.png")}));

    QFile reportFile(path(QStringLiteral("report.csv")));
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    CsvReader report(reportFile);
    EXPECT_EQ(report.header(), (QStringList{QStringLiteral("row"), QStringLiteral("file"),
                                            QStringLiteral("status"), QStringLiteral("error"),
                                            QStringLiteral("reads_back"), QStringLiteral("warning")}));
    QStringList rows;
    while (const std::optional<CsvRecord> record = report.next())
        rows << record->fields.mid(0, 3).join(QLatin1Char(' ')) +
                    (record->fields.at(3).isEmpty() ? "" : " +error");
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 1.png written"), QStringLiteral("2  failed +error"),
                                 QStringLiteral("3  failed +error"), QStringLiteral("4 4.png written")}));
}

// Options that would change nothing: the command stops before writing (2), or the row they do not fit
// fails (1), with one line saying why.
struct IgnoredOptionCase {
    QStringList arguments;
    QByteArray list;
    int exitCode;
    QString errors;
};

void PrintTo(const IgnoredOptionCase& test, std::ostream* stream) {
    *stream << test.arguments.join(QLatin1Char(' ')).toStdString();
}

class BatchRunIgnoredOptions : public BatchRunTest,
                               public ::testing::WithParamInterface<IgnoredOptionCase> {};

TEST_P(BatchRunIgnoredOptions, FailWithOneLineSayingWhy) {
    writeFile(path(QStringLiteral("list.txt")), GetParam().list);
    const Finished finished =
        run(GetParam().arguments + QStringList{QStringLiteral("--quiet"), QStringLiteral("--out"),
                                               QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, GetParam().exitCode);
    EXPECT_EQ(finished.errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunIgnoredOptions,
    ::testing::Values(
        IgnoredOptionCase{
            {"-s", "maxicode", "--mode", "4", "--primary", "152382802840001"},
            "Korvath\n",
            2,
            "vantrel-batch: A primary message applies only to MaxiCode modes 2 and 3, not to mode 4.\n"},
        IgnoredOptionCase{{"-s", "datamatrix", "--gs-separator"},
                          "[01]12345678901231\n",
                          2,
                          "vantrel-batch: The GS separator applies only to GS1 data: turn GS1 on as well.\n"},
        IgnoredOptionCase{
            {"-s", "EAN-13", "--addon-gap", "9"},
            "123456789012+12\n123456789012\n",
            1,
            "vantrel-batch: row 2: The add-on gap applies only to data with an add-on (\"+\" and 2 or 5 "
            "digits after the code).\n"},
        IgnoredOptionCase{
            {"-s", "maxicode", "--mode", "2", "--primary", "152382802840001"}, "Korvath\n", 0, ""},
        IgnoredOptionCase{{"-s", "datamatrix", "--gs1", "--gs-separator"}, "[01]12345678901231\n", 0, ""}));

TEST_F(BatchRunTest, KeepsFilesFromBeforeTheRunUnlessOverwriting) {
    writeFile(path(QStringLiteral("list.txt")), "A1\nA1\n");
    QDir(dir()).mkdir(QStringLiteral("out"));
    writeFile(path(QStringLiteral("out/A1.png")), "older");
    const QStringList arguments{QStringLiteral("--names"), QStringLiteral("data"), QStringLiteral("--out"),
                                QStringLiteral("out"), QStringLiteral("list.txt")};
    EXPECT_EQ(run(arguments).exitCode, 0);
    EXPECT_EQ(
        fileNames(path(QStringLiteral("out"))),
        (QStringList{QStringLiteral("A1.png"), QStringLiteral("A1_1.png"), QStringLiteral("A1_2.png")}));
    EXPECT_EQ(readFile(path(QStringLiteral("out/A1.png"))), QByteArray("older"));

    EXPECT_EQ(run(arguments + QStringList{QStringLiteral("--overwrite")}).exitCode, 0);
    // The old files give way; the run's own two rows still get two names.
    EXPECT_EQ(decoded(path(QStringLiteral("out/A1.png"))), QStringLiteral("A1"));
    EXPECT_EQ(readFile(path(QStringLiteral("out/A1_1.png"))), readFile(path(QStringLiteral("out/A1.png"))));
}

TEST_F(BatchRunTest, BadInputExitsWithTwoAndOneLine) {
    writeFile(path(QStringLiteral("items.csv")), "data,sku\nAB,1\n");
    writeFile(path(QStringLiteral("afile")), "x");
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{QStringLiteral("--out"), QStringLiteral("out"), QStringLiteral("missing.txt")},
         QStringLiteral("vantrel-batch: Cannot open input \"%1\". No such file or directory\n")
             .arg(path(QStringLiteral("missing.txt")))},
        {{QStringLiteral("--data-column"), QStringLiteral("price"), QStringLiteral("--out"),
          QStringLiteral("out"), QStringLiteral("items.csv")},
         QString()},
        {{QStringLiteral("--template"), QStringLiteral("{column:price}"), QStringLiteral("--out"),
          QStringLiteral("out"), QStringLiteral("items.csv")},
         QString()},
        {{QStringLiteral("--out"), QStringLiteral("afile"), QStringLiteral("items.csv")},
         QStringLiteral("vantrel-batch: --out: \"%1\" is a file, not a folder.\n")
             .arg(path(QStringLiteral("afile")))},
        {{QStringLiteral("--height"), QStringLiteral("999"), QStringLiteral("--out"), QStringLiteral("out"),
          QStringLiteral("items.csv")},
         QStringLiteral("vantrel-batch: --height must be a whole number from 1 to 150, not \"999\".\n")},
    };
    for (const auto& [arguments, message] : cases) {
        const Finished finished = run(arguments);
        EXPECT_EQ(finished.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(finished.errors.count(QLatin1Char('\n')), 1) << finished.errors.toStdString();
        if (!message.isEmpty())
            EXPECT_EQ(finished.errors, message);
        else
            EXPECT_TRUE(finished.errors.contains(QLatin1String("price"))) << finished.errors.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/1.png"))));
}

// A --verify run: its settings, and the `reads back` column, exit code and standard error it gives.
struct VerifyCase {
    const char* name;
    QStringList arguments;
    const char* readsBack;
    int exitCode;
    QString errors;
};

void PrintTo(const VerifyCase& test, std::ostream* stream) {
    *stream << test.name;
}

class BatchRunVerify : public BatchRunTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(BatchRunVerify, ReportsWhetherEveryFileReadsBack) {
    writeFile(path(QStringLiteral("list.txt")), "123-45\n6789\n10-11\n");
    const Finished finished =
        run(GetParam().arguments + QStringList{QStringLiteral("--verify"), QStringLiteral("--quiet"),
                                               QStringLiteral("--report"), QStringLiteral("report.csv"),
                                               QStringLiteral("--out"), QStringLiteral("out"),
                                               QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, GetParam().exitCode);
    EXPECT_EQ(finished.errors, GetParam().errors);
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))).size(), 3);

    QFile reportFile(path(QStringLiteral("report.csv")));
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    CsvReader report(reportFile);
    EXPECT_EQ(report.header().at(4), QStringLiteral("reads_back"));
    QStringList readsBack;
    while (const std::optional<CsvRecord> record = report.next())
        readsBack << record->fields.at(4);
    EXPECT_EQ(readsBack, QStringList(3, QString::fromLatin1(GetParam().readsBack)));
}

const QStringList kCode128{QStringLiteral("--symbology"), QString::number(BARCODE_CODE128)};

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunVerify,
    ::testing::Values(
        VerifyCase{"png", kCode128 + QStringList{QStringLiteral("--format"), QStringLiteral("png")}, "yes", 0,
                   QString()},
        // A vector file is verified by the raster of the same symbol.
        VerifyCase{"svg", kCode128 + QStringList{QStringLiteral("--format"), QStringLiteral("svg")}, "yes", 0,
                   QString()},
        VerifyCase{"low contrast",
                   kCode128 + QStringList{QStringLiteral("--foreground"), QStringLiteral("CCCCCC"),
                                          QStringLiteral("--background"), QStringLiteral("FFFFFF")},
                   "no", 1, QStringLiteral("vantrel-batch: 3 files do not read back: rows 1, 2, 3.\n")},
        VerifyCase{"code 11",
                   {QStringLiteral("--symbology"), QString::number(BARCODE_CODE11)},
                   "not verifiable",
                   0,
                   QString()}));

// One row under --verify: the verdict in the report's two columns, the exit status and standard error, and
// what each decoder reads in the file written.
struct VerdictCase {
    const char* name;
    QStringList arguments;
    const char* data;
    const char* readsBack;
    const char* warning;
    int exitCode;
    const char* errors;
    const char* read; // what ZXing and zbar read in the file; null: the row has no file
    bool zbarReads;
};

void PrintTo(const VerdictCase& test, std::ostream* stream) {
    *stream << test.name;
}

class BatchRunVerdict : public BatchRunTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(BatchRunVerdict, ReportsWhatTheFileReadsBackAs) {
    const VerdictCase& row = GetParam();
    writeFile(path(QStringLiteral("list.txt")), QByteArray(row.data) + "\n");
    const Finished finished =
        run(row.arguments + QStringList{QStringLiteral("--verify"), QStringLiteral("--quiet"),
                                        QStringLiteral("--report"), QStringLiteral("report.csv"),
                                        QStringLiteral("--out"), QStringLiteral("out"),
                                        QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, row.exitCode);
    EXPECT_EQ(finished.errors, QString::fromUtf8(row.errors));

    QFile reportFile(path(QStringLiteral("report.csv")));
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    CsvReader report(reportFile);
    EXPECT_EQ(report.header().mid(4), (QStringList{QStringLiteral("reads_back"), QStringLiteral("warning")}));
    const std::optional<CsvRecord> record = report.next();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fields.mid(4),
              (QStringList{QString::fromUtf8(row.readsBack), QString::fromUtf8(row.warning)}));

    if (!row.read)
        return;
    const QImage written(path(QStringLiteral("out/1.png")));
    const std::optional<DecodedBarcode> zxing = decodeWithZxing(written);
    ASSERT_TRUE(zxing);
    EXPECT_EQ(zxing->text, QString::fromUtf8(row.read));
    const std::optional<DecodedBarcode> zbar = decodeWithZbar(written);
    ASSERT_EQ(zbar.has_value(), row.zbarReads);
    if (zbar) {
        EXPECT_EQ(zbar->text, QString::fromUtf8(row.read));
    }
}

const QStringList kCode39{QStringLiteral("--symbology"), QString::number(BARCODE_CODE39)};
const QStringList kInterleaved{QStringLiteral("--symbology"), QString::number(BARCODE_C25INTER)};
const QStringList kEan{QStringLiteral("--symbology"), QString::number(BARCODE_EANX),
                       QStringLiteral("--height"), QStringLiteral("70")};
const QStringList kCode128Verdict{QStringLiteral("--symbology"), QString::number(BARCODE_CODE128)};
const QStringList kDataMatrix{QStringLiteral("--symbology"), QString::number(BARCODE_DATAMATRIX)};
const QStringList kAztec{QStringLiteral("--symbology"), QString::number(BARCODE_AZTEC)};
const QStringList kPdf417{QStringLiteral("--symbology"), QString::number(BARCODE_PDF417)};
const QStringList kGs1_128{QStringLiteral("--symbology"), QString::number(BARCODE_GS1_128)};
const QStringList kItf14{QStringLiteral("--symbology"), QString::number(BARCODE_ITF14)};
const QStringList kNve18{QStringLiteral("--symbology"), QString::number(BARCODE_NVE18)};
// Longer than PDF417 takes at the default height without libzint's warning.
constexpr const char* kLongText =
    "Korvath Vantrel ships labels by the thousand; this line of text runs to one hund"
    "red and sixty characters, past what PDF417 takes at the height it is drawn at here.";

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunVerdict,
    ::testing::Values(
        VerdictCase{"code39LowerCase", kCode39, "abc-123", "as ABC-123", "", 0,
                    "vantrel-batch: 1 file reads back as its symbology's rules change the data: row 1.\n",
                    "ABC-123", true},
        VerdictCase{"interleavedOddLength", kInterleaved, "12345", "as 012345", "", 0,
                    "vantrel-batch: 1 file reads back as its symbology's rules change the data: row 1.\n",
                    "012345", true},
        VerdictCase{"ean8WithCheckDigit", kEan, "96385074", "yes", "", 0, "", "96385074", true},
        VerdictCase{"ean8WrongCheckDigit", kEan, "96385075", "", "", 1,
                    "vantrel-batch: row 1: Error 276: Invalid check digit '5', expecting '4'\n", nullptr,
                    false},
        VerdictCase{"ean13CheckDigitAdded", kEan, "400638133393", "as 4006381333931", "", 0,
                    "vantrel-batch: 1 file reads back as its symbology's rules change the data: row 1.\n",
                    "4006381333931", true},
        VerdictCase{"ean13BelowItsStandardHeight",
                    {QStringLiteral("--symbology"), QStringLiteral("13")},
                    "4006381333931",
                    "yes",
                    "bars 26.46 mm high, the symbology's standard sets 36.64 mm for modules this wide",
                    0,
                    "vantrel-batch: 1 file reads back with warnings: row 1.\n",
                    "4006381333931",
                    true},
        VerdictCase{"code128OneModuleHigh",
                    kCode128Verdict + QStringList{QStringLiteral("--height"), QStringLiteral("1"),
                                                  QStringLiteral("--no-text")},
                    "Korvath", "yes", "bars 0.53 mm high, scanners need 6.35 mm", 0,
                    "vantrel-batch: 1 file reads back with warnings: row 1.\n", "Korvath", true},
        VerdictCase{"code128RedBars",
                    kCode128Verdict + QStringList{QStringLiteral("--foreground"), QStringLiteral("FF0000")},
                    "Korvath", "yes", "contrast under a scanner's red light too low (0%, scanners need 40%)",
                    0, "vantrel-batch: 1 file reads back with warnings: row 1.\n", "Korvath", true},
        VerdictCase{
            "code128NarrowModules",
            kCode128Verdict + QStringList{QStringLiteral("--dpi"), QStringLiteral("600"),
                                          QStringLiteral("--scale"), QStringLiteral("0.5")},
            "Korvath", "yes",
            "bars 2.12 mm high, scanners need 6.35 mm; modules 0.042 mm wide, narrower than printers and "
            "scanners resolve (0.1 mm)",
            0, "vantrel-batch: 1 file reads back with warnings: row 1.\n", "Korvath", true},
        // libzint's warnings: the file is written and reads back, the warning goes to standard error and the
        // report, and the exit status stays 0.
        VerdictCase{"dataMatrixCyrillicEci", kDataMatrix, "Привет", "yes",
                    "Warning 222: Encoded data includes ECI 7", 0,
                    "vantrel-batch: row 1: Warning 222: Encoded data includes ECI 7\n", "Привет", false},
        VerdictCase{"aztecCyrillicEci", kAztec, "Привет", "yes", "Warning 222: Encoded data includes ECI 7",
                    0, "vantrel-batch: row 1: Warning 222: Encoded data includes ECI 7\n", "Привет", false},
        VerdictCase{"pdf417LongAtDefaultHeight", kPdf417, kLongText, "yes",
                    "Warning 247: Height not compliant with standards", 0,
                    "vantrel-batch: row 1: Warning 247: Height not compliant with standards\n", kLongText,
                    false},
        VerdictCase{
            "pdf417LongRedBars",
            kPdf417 + QStringList{QStringLiteral("--foreground"), QStringLiteral("FF0000")}, kLongText, "yes",
            "Warning 247: Height not compliant with standards; contrast under a scanner's red light too "
            "low (0%, scanners need 40%)",
            0,
            "vantrel-batch: row 1: Warning 247: Height not compliant with standards\n"
            "vantrel-batch: 1 file reads back with warnings: row 1.\n",
            kLongText, false},
        // GS1 data libzint only warns about is refused, as an error.
        VerdictCase{"gs1_128BadChecksum", kGs1_128, "[01]12345678901233", "", "", 1,
                    "vantrel-batch: row 1: Invalid GS1 data: AI (01) position 14: Bad checksum '3', expected "
                    "'1'\n",
                    nullptr, false},
        // Check digits that libzint 2.11.1 takes only without.
        VerdictCase{"itf14WithCheckDigit", kItf14, "12345678901231", "yes", "", 0, "", "12345678901231",
                    true},
        VerdictCase{"itf14WrongCheckDigit", kItf14, "12345678901233", "", "", 1,
                    "vantrel-batch: row 1: Invalid check digit '3', expecting '1'\n", nullptr, false},
        VerdictCase{"itf14CompletedCheckDigit",
                    kItf14 + QStringList{QStringLiteral("--complete-check-digits")}, "1234567890123",
                    "as 12345678901231", "", 0,
                    "vantrel-batch: 1 file reads back as its symbology's rules change the data: row 1.\n",
                    "12345678901231", true},
        VerdictCase{"nve18WithCheckDigit", kNve18, "123456789012345675", "as 00123456789012345675", "", 0,
                    "vantrel-batch: 1 file reads back as its symbology's rules change the data: row 1.\n",
                    "00123456789012345675", true},
        VerdictCase{"nve18WrongCheckDigit", kNve18, "123456789012345678", "", "", 1,
                    "vantrel-batch: row 1: Invalid check digit '8', expecting '5'\n", nullptr, false},
        // Every EAN/UPC form is held to the standard's bar height.
        VerdictCase{"ean8CheckDigitFormBelowItsStandardHeight",
                    {QStringLiteral("--symbology"), QString::number(BARCODE_EANX_CHK)},
                    "96385074",
                    "yes",
                    "bars 26.46 mm high, the symbology's standard sets 29.23 mm for modules this wide",
                    0,
                    "vantrel-batch: 1 file reads back with warnings: row 1.\n",
                    "96385074",
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows libzint draws with a warning, without --verify: each written, its warning one line on standard error
// and in the report's warning column; the exit status stays 0.
TEST_F(BatchRunTest, WritesRowsWithLibzintsWarningAndSaysSoOnEach) {
    writeFile(path(QStringLiteral("list.txt")), "Привет\nABC\nМир\n");
    const Finished finished =
        run(kDataMatrix + QStringList{QStringLiteral("--report"), QStringLiteral("report.csv"),
                                      QStringLiteral("--out"), QStringLiteral("out"),
                                      QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_EQ(finished.errors,
              QStringLiteral("vantrel-batch: row 1: Warning 222: Encoded data includes ECI 7\n"
                             "vantrel-batch: row 3: Warning 222: Encoded data includes ECI 7\n"));
    const QStringList data{QStringLiteral("Привет"), QStringLiteral("ABC"), QStringLiteral("Мир")};
    for (int i = 0; i < data.size(); ++i)
        EXPECT_EQ(decoded(path(QStringLiteral("out/%1.png").arg(i + 1))), data.at(i));

    QFile reportFile(path(QStringLiteral("report.csv")));
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    CsvReader report(reportFile);
    QStringList rows;
    while (const std::optional<CsvRecord> record = report.next())
        rows << record->fields.join(QLatin1Char('|'));
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("1|1.png|written|||Warning 222: Encoded data includes ECI 7"),
                           QStringLiteral("2|2.png|written|||"),
                           QStringLiteral("3|3.png|written|||Warning 222: Encoded data includes ECI 7")}));
}

class BatchRunJobs : public BatchRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BatchRunJobs, TwoWriteWhatOneWrites) {
    // Names that meet, names from before the run and failing rows: what makes the order matter.
    QByteArray list;
    for (int i = 1; i <= 40; ++i)
        list += (i % 7 == 0 ? QByteArray() : "ROW" + QByteArray::number(i % 5)) + "\n";
    writeFile(path(QStringLiteral("list.txt")), list);
    for (const QString& folder : {QStringLiteral("one"), QStringLiteral("two")}) {
        QDir(dir()).mkdir(folder);
        writeFile(path(folder + QStringLiteral("/ROW1.") + QString::fromLatin1(GetParam())), "older");
    }
    const QStringList common{QStringLiteral("--names"), QStringLiteral("data"), QStringLiteral("--format"),
                             QString::fromLatin1(GetParam()), QStringLiteral("list.txt")};
    const Finished one = run(common + QStringList{QStringLiteral("--jobs"), QStringLiteral("1"),
                                                  QStringLiteral("--out"), QStringLiteral("one"),
                                                  QStringLiteral("--report"), QStringLiteral("one.csv")});
    const Finished two = run(common + QStringList{QStringLiteral("--jobs"), QStringLiteral("2"),
                                                  QStringLiteral("--out"), QStringLiteral("two"),
                                                  QStringLiteral("--report"), QStringLiteral("two.csv")});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(two.exitCode, 1);
    EXPECT_EQ(one.errors, two.errors);
    EXPECT_EQ(readFile(path(QStringLiteral("one.csv"))), readFile(path(QStringLiteral("two.csv"))));
    const auto written = folderContents(path(QStringLiteral("one")));
    EXPECT_EQ(written.size(), 35u + 1u);
    EXPECT_TRUE(written == folderContents(path(QStringLiteral("two"))));
}

INSTANTIATE_TEST_SUITE_P(Formats, BatchRunJobs, ::testing::Values("png", "svg", "pdf"));

// 0.33 mm at 203 dpi, the common label printer, is 3 pixels of 0.375 mm: written so, and said on standard
// error, unless --exact-size asks for a refusal.
TEST_F(BatchRunTest, WritesAModuleWidthFarFromWholePixelsAtTheNearestUnlessExactSize) {
    writeFile(path(QStringLiteral("list.txt")), "Korvath\n");
    const QStringList common{QStringLiteral("--dpi"), QStringLiteral("203"), QStringLiteral("list.txt")};
    const Finished rounded = run(common + QStringList{QStringLiteral("--module-mm"), QStringLiteral("0.33"),
                                                      QStringLiteral("--out"), QStringLiteral("rounded")});
    EXPECT_EQ(rounded.exitCode, 0);
    EXPECT_EQ(rounded.errors,
              QStringLiteral("vantrel-batch: --module-mm 0.33 is 0.375 mm (3 px) at 203 dpi, more than "
                             "10 % off: the files are written at 0.375 mm.\n"));
    const Finished threePixels = run(common + QStringList{QStringLiteral("--scale"), QStringLiteral("1.5"),
                                                          QStringLiteral("--out"), QStringLiteral("three")});
    EXPECT_EQ(threePixels.exitCode, 0);
    EXPECT_EQ(readFile(path(QStringLiteral("rounded/1.png"))), readFile(path(QStringLiteral("three/1.png"))));
    EXPECT_EQ(QImage(path(QStringLiteral("rounded/1.png"))).dotsPerMeterX(), dotsPerMetre(203));

    const Finished exact = run(common + QStringList{QStringLiteral("--module-mm"), QStringLiteral("0.33"),
                                                    QStringLiteral("--exact-size"), QStringLiteral("--out"),
                                                    QStringLiteral("exact")});
    EXPECT_EQ(exact.exitCode, 2);
    EXPECT_EQ(exact.errors.count(QLatin1Char('\n')), 1) << exact.errors.toStdString();
    EXPECT_TRUE(exact.errors.contains(QLatin1String("--exact-size"))) << exact.errors.toStdString();
    EXPECT_TRUE(fileNames(path(QStringLiteral("exact"))).isEmpty());
}

// A --scale between whole pixels per module, which once wrote codes neither decoder read, and what the file
// is written at instead.
struct ScaleCase {
    const char* name;
    Symbology symbology;
    const char* scale;
    const char* data;
    const char* decoded;
    const char* writtenAt; // as standard error names it: the scale written and its pixels per module
};

void PrintTo(const ScaleCase& test, std::ostream* stream) {
    *stream << test.name;
}

class BatchRunScale : public BatchRunTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BatchRunScale, SnapsToWholePixelsThatZxingAndZbarRead) {
    const ScaleCase& c = GetParam();
    writeFile(path(QStringLiteral("list.txt")), QByteArray(c.data) + "\n");
    const Finished finished =
        run({QStringLiteral("--symbology"), QString::number(c.symbology.number()), QStringLiteral("--scale"),
             QString::fromLatin1(c.scale), QStringLiteral("--verify"), QStringLiteral("--quiet"),
             QStringLiteral("--out"), QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, 0);
    // The note comes first; the verdict's own lines (an EAN's added check digit, its low bars) may follow.
    EXPECT_EQ(
        finished.errors.section(QLatin1Char('\n'), 0, 0),
        QStringLiteral("vantrel-batch: --scale %1 is written at %2: scales between whole pixels draw codes "
                       "that do not read.")
            .arg(QLatin1String(c.scale), QLatin1String(c.writtenAt)))
        << finished.errors.toStdString();
    const QImage image(path(QStringLiteral("out/1.png")));
    ASSERT_FALSE(image.isNull());
    const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
    const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
    EXPECT_EQ(zxing ? zxing->text : QStringLiteral("<unreadable>"), QLatin1String(c.decoded)) << "ZXing";
    EXPECT_EQ(zbar ? zbar->text : QStringLiteral("<unreadable>"), QLatin1String(c.decoded)) << "zbar";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunScale,
    ::testing::Values(ScaleCase{"code128At06", Symbology{BARCODE_CODE128}, "0.6", "Korvath", "Korvath",
                                "0.5, 1 px per module"},
                      ScaleCase{"code128At07", Symbology{BARCODE_CODE128}, "0.7", "Korvath", "Korvath",
                                "0.5, 1 px per module"},
                      ScaleCase{"code128At08", Symbology{BARCODE_CODE128}, "0.8", "Korvath", "Korvath",
                                "1, 2 px per module"},
                      ScaleCase{"qrAt06", Symbology{BARCODE_QRCODE}, "0.6", "Korvath Vantrel",
                                "Korvath Vantrel", "0.5, 1 px per module"},
                      ScaleCase{"qrAt08", Symbology{BARCODE_QRCODE}, "0.8", "Korvath Vantrel",
                                "Korvath Vantrel", "1, 2 px per module"},
                      ScaleCase{"qrAt09", Symbology{BARCODE_QRCODE}, "0.9", "Korvath Vantrel",
                                "Korvath Vantrel", "1, 2 px per module"},
                      ScaleCase{"ean13At07", Symbology{BARCODE_EANX}, "0.7", "400638133393", "4006381333931",
                                "0.5, 1 px per module"},
                      ScaleCase{"ean13At13", Symbology{BARCODE_EANX}, "1.3", "400638133393", "4006381333931",
                                "1.5, 3 px per module"}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// System calls of one vantrel-batch run over `rows` rows in one job, counted by strace; -1 when strace
// cannot trace here.
int systemCallsFor(const QString& folder, int rows, const QString& format) {
    QByteArray list;
    for (int i = 1; i <= rows; ++i)
        list += "ROW-" + QByteArray::number(i) + "\n";
    const QString listPath = QDir(folder).filePath(QStringLiteral("list-%1.txt").arg(rows));
    writeFile(listPath, list);
    const QString summary = QDir(folder).filePath(QStringLiteral("calls-%1.txt").arg(rows));
    QProcess strace;
    strace.start(QStringLiteral("strace"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-o"), summary,
                  QStringLiteral(VANTREL_BATCH_EXE), QStringLiteral("--jobs"), QStringLiteral("1"),
                  QStringLiteral("--format"), format, QStringLiteral("--out"),
                  QDir(folder).filePath(QStringLiteral("%1-%2").arg(format).arg(rows)), listPath});
    if (!strace.waitForFinished(300000) || strace.exitStatus() != QProcess::NormalExit ||
        strace.exitCode() != 0)
        return -1;
    // The last line totals the table: "100.00 <seconds> <usecs/call> <calls> [<errors>] total".
    const QList<QByteArray> lines = readFile(summary).trimmed().split('\n');
    const QList<QByteArray> total =
        lines.isEmpty() ? QList<QByteArray>() : lines.back().simplified().split(' ');
    return total.size() >= 5 && total.back() == "total" ? total.at(3).toInt() : -1;
}

// A file costs creating it unnamed, one write, naming it and closing it: no probes, hand-offs between
// threads or heap trimming per row. Counted as the difference of two runs, so start-up does not count.
TEST_F(BatchRunTest, WritesEachFileWithFourSystemCalls) {
    for (const QString& format : {QStringLiteral("png"), QStringLiteral("svg")}) {
        const int fewer = systemCallsFor(dir(), 100, format);
        const int more = systemCallsFor(dir(), 300, format);
        if (fewer < 0 || more < 0)
            GTEST_SKIP() << "strace is not installed or cannot trace here";
        EXPECT_LE(more - fewer, 200 * 4 + 20) << format.toStdString();
        EXPECT_EQ(fileNames(path(format + QStringLiteral("-300"))).size(), 300) << format.toStdString();
    }
}

// The command and the batch dialog's engine write the same bytes for the same list and settings.
struct EngineCase {
    ExportFormat format;
    PngColourType pngColours = PngColourType::Truecolour;
};

void PrintTo(const EngineCase& test, std::ostream* stream) {
    *stream << formatInfo(test.format).caption
            << (test.pngColours == PngColourType::Indexed ? " indexed" : "");
}

class BatchRunLikeEngine : public BatchRunTest, public ::testing::WithParamInterface<EngineCase> {};

TEST_P(BatchRunLikeEngine, WritesTheSameBytes) {
    const QStringList codes{QStringLiteral("Vantrel 1"), QStringLiteral("second, row"), QStringLiteral("3")};
    writeFile(path(QStringLiteral("list.txt")), codes.join(QLatin1Char('\n')).toUtf8());
    BarcodeGenerator generator;
    generator.set(&BarcodeSettings::symbology, Symbology{BARCODE_DATAMATRIX});
    generator.set(&BarcodeSettings::whitespace, 2);
    generator.set(&BarcodeSettings::verticalWhitespace, 3);
    generator.set(&BarcodeSettings::quietZones, true);
    generator.set(&BarcodeSettings::borderFlags, BARCODE_BOX);
    generator.set(&BarcodeSettings::borderWidth, 3);
    generator.set(&BarcodeSettings::foregroundColor, 0x3C2A1F); // 1F2A3C
    generator.set(&BarcodeSettings::backgroundColor, 0xE0F0FF); // FFF0E0
    generator.set(&BarcodeSettings::rotation, 90);
    generator.set(&BarcodeSettings::scale, 1.5f);
    generator.set(&BarcodeSettings::dpi, 300);
    QDir(dir()).mkdir(QStringLiteral("engine"));
    BatchObserver observer;
    BatchOptions options{folderWithDelimiter(path(QStringLiteral("engine"))), GetParam().format, true, false};
    options.pngColours = GetParam().pngColours;
    const BatchCounts counts = runBatchExport(generator, codesFromList(codes), options, observer);
    EXPECT_EQ(counts.saved, 3);

    const QString format = QString::fromLatin1(formatInfo(GetParam().format).extension + 1);
    QStringList arguments{QStringLiteral("--symbology"),
                          QStringLiteral("71"),
                          QStringLiteral("--whitespace"),
                          QStringLiteral("2"),
                          QStringLiteral("--vwhitespace"),
                          QStringLiteral("3"),
                          QStringLiteral("--quiet-zones"),
                          QStringLiteral("--border"),
                          QStringLiteral("box"),
                          QStringLiteral("--border-width"),
                          QStringLiteral("3"),
                          QStringLiteral("--foreground"),
                          QStringLiteral("1F2A3C"),
                          QStringLiteral("--background"),
                          QStringLiteral("FFF0E0"),
                          QStringLiteral("--rotate"),
                          QStringLiteral("90"),
                          QStringLiteral("--scale"),
                          QStringLiteral("1.5"),
                          QStringLiteral("--dpi"),
                          QStringLiteral("300"),
                          QStringLiteral("--names"),
                          QStringLiteral("data"),
                          QStringLiteral("--format"),
                          format,
                          QStringLiteral("--out"),
                          QStringLiteral("command"),
                          QStringLiteral("list.txt")};
    if (GetParam().pngColours == PngColourType::Indexed)
        arguments += {QStringLiteral("--png"), QStringLiteral("indexed")};
    const Finished finished = run(arguments);
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    const auto written = folderContents(path(QStringLiteral("command")));
    EXPECT_EQ(written.size(), 3u);
    EXPECT_TRUE(written == folderContents(path(QStringLiteral("engine"))));
}

INSTANTIATE_TEST_SUITE_P(Formats, BatchRunLikeEngine,
                         ::testing::Values(EngineCase{ExportFormat::BMP}, EngineCase{ExportFormat::JPG},
                                           EngineCase{ExportFormat::PNG},
                                           EngineCase{ExportFormat::PNG, PngColourType::Indexed},
                                           EngineCase{ExportFormat::GIF}, EngineCase{ExportFormat::TIFF},
                                           EngineCase{ExportFormat::EMF}, EngineCase{ExportFormat::SVG},
                                           EngineCase{ExportFormat::PS}, EngineCase{ExportFormat::PDF}));

// --png indexed writes every row as a palette image of the truecolour file's pixels, smaller, which both
// decoders read where they know the symbology; with any number of jobs.
struct IndexedCase {
    const char* name;
    QStringList arguments;
    const char* data;
    const char* decoded;
    bool zbarReads;
};

void PrintTo(const IndexedCase& test, std::ostream* stream) {
    *stream << test.name;
}

class BatchRunIndexedPng : public BatchRunTest, public ::testing::WithParamInterface<IndexedCase> {};

TEST_P(BatchRunIndexedPng, WritesTheTruecolourPixelsInFewerBytes) {
    const IndexedCase& c = GetParam();
    writeFile(path(QStringLiteral("list.txt")), QByteArray(c.data) + "\n" + QByteArray(c.data) + "\n");
    const QStringList common =
        c.arguments + QStringList{QStringLiteral("--quiet"), QStringLiteral("list.txt")};
    const Finished truecolour =
        run(common + QStringList{QStringLiteral("--jobs"), QStringLiteral("1"), QStringLiteral("--out"),
                                 QStringLiteral("truecolour")});
    EXPECT_EQ(truecolour.exitCode, 0) << truecolour.errors.toStdString();
    for (const char* jobs : {"1", "2"}) {
        const QString folder = QStringLiteral("indexed-") + QLatin1String(jobs);
        const Finished indexed = run(common + QStringList{QStringLiteral("--png"), QStringLiteral("indexed"),
                                                          QStringLiteral("--jobs"), QString::fromLatin1(jobs),
                                                          QStringLiteral("--out"), folder});
        EXPECT_EQ(indexed.exitCode, 0) << indexed.errors.toStdString();
        EXPECT_EQ(fileNames(path(folder)), QStringList({QStringLiteral("1.png"), QStringLiteral("2.png")}));
        for (const QString& name : fileNames(path(folder))) {
            const std::string label = std::string(c.name) + " " + jobs + " jobs " + name.toStdString();
            const QByteArray bytes = readFile(path(folder + QLatin1Char('/') + name));
            expectIndexedTwin(bytes, readFile(path(QStringLiteral("truecolour/") + name)), label);
            expectDecodersRead(bytes, QString::fromUtf8(c.decoded), c.zbarReads, label);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchRunIndexedPng,
    ::testing::Values(
        IndexedCase{"code128", {"--symbology", "20"}, "ITEM-000042", "ITEM-000042", true},
        IndexedCase{
            "ean13WithText", {"--symbology", "13", "--scale", "1.5"}, "400638133393", "4006381333931", true},
        IndexedCase{"qrColoured",
                    {"--symbology", "58", "--foreground", "1F2A3C", "--background", "FFF0E0"},
                    "https://shop.example.com/p/ITEM-000042",
                    "https://shop.example.com/p/ITEM-000042",
                    true},
        IndexedCase{"dataMatrixRotatedInBlue",
                    {"--symbology", "71", "--rotate", "90", "--foreground", "003366"},
                    "DM-0001",
                    "DM-0001",
                    false},
        IndexedCase{"code39BoxedAt600Dpi",
                    {"--symbology", "8", "--whitespace", "10", "--border", "box", "--border-width", "2",
                     "--dpi", "600"},
                    "VANTREL-42",
                    "VANTREL-42",
                    true},
        IndexedCase{"pdf417", {"--symbology", "55"}, "Korvath Vantrel 417", "Korvath Vantrel 417", false},
        IndexedCase{"aztecAt300Dpi",
                    {"--symbology", "92", "--dpi", "300", "--module-mm", "0.5"},
                    "Korvath Vantrel",
                    "Korvath Vantrel",
                    false}),
    [](const ::testing::TestParamInfo<IndexedCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace vantrel

namespace vantrel {

// Each symbology option through every writer: the command's files are the engine's, byte for byte.
struct OptionsCase {
    const char* name;
    Symbology symbology;
    QStringList arguments;
    SymbologyOptions options;
    bool readable = true; // neither decoder reads dots
};

SymbologyOptions optionsWith(void (*set)(SymbologyOptions&)) {
    SymbologyOptions options;
    set(options);
    return options;
}

class BatchRunOptions : public BatchRunTest,
                        public ::testing::WithParamInterface<std::tuple<OptionsCase, ExportFormat>> {};

TEST_P(BatchRunOptions, WritesWhatTheEngineWrites) {
    const auto& [row, format] = GetParam();
    writeFile(path(QStringLiteral("list.txt")), "Vantrel 1\nsecond row\n");
    BarcodeGenerator generator;
    BarcodeSettings settings;
    settings.symbology = row.symbology;
    settings.options[row.symbology] = row.options;
    generator.setSettings(settings);
    QDir(dir()).mkdir(QStringLiteral("engine"));
    BatchObserver observer;
    const BatchOptions options{folderWithDelimiter(path(QStringLiteral("engine"))), format, true, false};
    const BatchCounts counts =
        runBatchExport(generator, codesFromList({QStringLiteral("Vantrel 1"), QStringLiteral("second row")}),
                       options, observer);
    EXPECT_EQ(counts.saved, 2);

    const Finished finished =
        run(QStringList{QStringLiteral("--symbology"), QString::number(row.symbology.number()),
                        QStringLiteral("--names"), QStringLiteral("data"), QStringLiteral("--format"),
                        QString::fromLatin1(formatInfo(format).extension + 1), QStringLiteral("--out"),
                        QStringLiteral("command"), QStringLiteral("list.txt")} +
            row.arguments);
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    const auto written = folderContents(path(QStringLiteral("command")));
    EXPECT_EQ(written.size(), 2u);
    EXPECT_TRUE(written == folderContents(path(QStringLiteral("engine"))));
    if (format == ExportFormat::PNG && row.readable) {
        const QString file = path(QStringLiteral("command/Vantrel 1.png"));
        EXPECT_EQ(decoded(file), QStringLiteral("Vantrel 1"));
    }
}

const OptionsCase kOptionsCases[] = {
    {"QrLevelHMask3",
     Symbology{BARCODE_QRCODE},
     {QStringLiteral("--ecc"), QStringLiteral("H"), QStringLiteral("--mask"), QStringLiteral("3")},
     optionsWith([](SymbologyOptions& o) {
         o.errorCorrection = 4;
         o.mask = 3;
     })},
    {"DataMatrix16x48",
     Symbology{BARCODE_DATAMATRIX},
     {QStringLiteral("--size"), QStringLiteral("16x48")},
     optionsWith([](SymbologyOptions& o) { o.size = 30; })},
    {"Pdf417FourColumnsSecurity2",
     Symbology{BARCODE_PDF417},
     {QStringLiteral("--columns"), QStringLiteral("4"), QStringLiteral("--security"), QStringLiteral("2")},
     optionsWith([](SymbologyOptions& o) {
         o.columns = 4;
         o.security = 2;
     })},
    {"AztecHalfCorrection",
     Symbology{BARCODE_AZTEC},
     {QStringLiteral("--ecc"), QStringLiteral("50%")},
     optionsWith([](SymbologyOptions& o) { o.errorCorrection = 4; })},
    {"QrStructuredAppend",
     Symbology{BARCODE_QRCODE},
     {QStringLiteral("--structured-append"), QStringLiteral("2/3/17")},
     optionsWith([](SymbologyOptions& o) {
         o.structuredAppend = {2, 3, QStringLiteral("17")};
     })},
    {"DataMatrixDots",
     Symbology{BARCODE_DATAMATRIX},
     {QStringLiteral("--dotty"), QStringLiteral("--dot-size"), QStringLiteral("0.6")},
     optionsWith([](SymbologyOptions& o) {
         o.dotty = true;
         o.dotSize = 0.6f;
     }),
     false},
    {"DotCodeDotSize",
     Symbology{BARCODE_DOTCODE},
     {QStringLiteral("--dot-size"), QStringLiteral("0.5")},
     optionsWith([](SymbologyOptions& o) { o.dotSize = 0.5f; }),
     false},
    {"Code128BoldReaderInit",
     Symbology{BARCODE_CODE128},
     {QStringLiteral("--bold-text"), QStringLiteral("--reader-init")},
     optionsWith([](SymbologyOptions& o) {
         o.boldText = true;
         o.readerInit = true;
     })},
};

INSTANTIATE_TEST_SUITE_P(Writers, BatchRunOptions,
                         ::testing::Combine(::testing::ValuesIn(kOptionsCases),
                                            ::testing::Values(ExportFormat::PNG, ExportFormat::SVG,
                                                              ExportFormat::PS, ExportFormat::EMF,
                                                              ExportFormat::PDF)),
                         [](const ::testing::TestParamInfo<std::tuple<OptionsCase, ExportFormat>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    (formatInfo(std::get<1>(info.param)).extension + 1);
                         });

// A list of 17-digit SSCCs as GS1 QR Code labels: the check digits completed, each file read back by
// both decoders to the same AIs; a bad element string fails its row with libzint's own message.
TEST_F(BatchRunTest, CompletesSsccCheckDigitsAndReportsLibzintsVerdict) {
    writeFile(path(QStringLiteral("list.txt")), "[00]10614141000000012\n(00)00950600013400001\n[17]251340\n");
    const Finished finished =
        run({QStringLiteral("--symbology"), QStringLiteral("58"), QStringLiteral("--gs1"),
             QStringLiteral("--complete-check-digits"), QStringLiteral("--quiet"), QStringLiteral("--report"),
             QStringLiteral("report.csv"), QStringLiteral("--out"), QStringLiteral("out"),
             QStringLiteral("list.txt")});
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(finished.errors.contains(
        QLatin1String("row 3: Invalid GS1 data: AI (17) position 3: Invalid month '13'")))
        << finished.errors.toStdString();
    const QStringList expected{QStringLiteral("[00]106141410000000125"),
                               QStringLiteral("[00]009506000134000015")};
    for (int row = 0; row < 2; ++row) {
        const QImage image(path(QStringLiteral("out/%1.png").arg(row + 1)));
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
        ASSERT_TRUE(zxing && zbar);
        EXPECT_TRUE(sameGs1Data(zxing->text, expected.at(row))) << zxing->text.toStdString();
        EXPECT_TRUE(sameGs1Data(zbar->text, expected.at(row))) << zbar->text.toStdString();
    }
    QFile reportFile(path(QStringLiteral("report.csv")));
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    CsvReader report(reportFile);
    std::optional<CsvRecord> record;
    for (int row = 0; row < 3; ++row)
        record = report.next();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fields.at(3),
              QStringLiteral("Invalid GS1 data: AI (17) position 3: Invalid month '13'"));
}

} // namespace vantrel

namespace vantrel {

// A composite symbology's 2-D part from a CSV column: each row's file is the engine's for that row's 2-D
// part, byte for byte, in every writer; the linear part reads back with both decoders.
class BatchRunCompositeColumn : public BatchRunTest, public ::testing::WithParamInterface<ExportFormat> {};

TEST_P(BatchRunCompositeColumn, WritesEachRowsTwoDimensionalPart) {
    const ExportFormat format = GetParam();
    const QStringList linear{QStringLiteral("331234567890"), QStringLiteral("950600013435")};
    const QStringList twoD{QStringLiteral("[10]LOT-1[21]A"), QStringLiteral("[99]Second,row-2")};
    writeFile(path(QStringLiteral("rows.csv")),
              "cc,ean\n[10]LOT-1[21]A,331234567890\n\"[99]Second,row-2\",950600013435\n");
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_EANX_CC};
    QDir(dir()).mkdir(QStringLiteral("engine"));
    for (int row = 0; row < linear.size(); ++row) {
        BarcodeGenerator generator;
        generator.setSettings(withCompositeComponent(settings, twoD.at(row)));
        BatchObserver observer;
        const BatchOptions options{folderWithDelimiter(path(QStringLiteral("engine"))), format, true, false};
        EXPECT_EQ(runBatchExport(generator, codesFromList({linear.at(row)}), options, observer).saved, 1);
    }

    const Finished finished =
        run({QStringLiteral("--symbology"), QStringLiteral("130"), QStringLiteral("--data-column"),
             QStringLiteral("ean"), QStringLiteral("--composite-column"), QStringLiteral("cc"),
             QStringLiteral("--names"), QStringLiteral("data"), QStringLiteral("--format"),
             QString::fromLatin1(formatInfo(format).extension + 1), QStringLiteral("--out"),
             QStringLiteral("command"), QStringLiteral("rows.csv")});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    const auto written = folderContents(path(QStringLiteral("command")));
    EXPECT_EQ(written.size(), 2u);
    EXPECT_TRUE(written == folderContents(path(QStringLiteral("engine"))));
    EXPECT_NE(written.begin()->second, std::next(written.begin())->second);
    if (format == ExportFormat::PNG) {
        const QImage image(path(QStringLiteral("command/331234567890.png")));
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
        ASSERT_TRUE(zxing && zbar);
        EXPECT_EQ(zxing->text, QStringLiteral("3312345678903"));
        EXPECT_EQ(zbar->text, QStringLiteral("3312345678903"));
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, BatchRunCompositeColumn,
                         ::testing::Values(ExportFormat::PNG, ExportFormat::SVG, ExportFormat::PS,
                                           ExportFormat::EMF, ExportFormat::PDF),
                         [](const ::testing::TestParamInfo<ExportFormat>& info) {
                             return std::string(formatInfo(info.param).extension + 1);
                         });

// --complete-check-digits completes the 2-D column's SSCC as it completes the data's; a fixed --composite
// writes what a column holding that text for every row writes.
TEST_F(BatchRunTest, CompletesTheTwoDimensionalColumnAndMatchesAFixedPart) {
    writeFile(path(QStringLiteral("short.csv")), "ean,cc\n331234567890,[00]10614141000000012\n");
    writeFile(path(QStringLiteral("full.csv")), "ean,cc\n331234567890,[00]106141410000000125\n");
    auto runInto = [&](const QString& out, const QStringList& options) {
        const Finished finished = run(
            QStringList{QStringLiteral("-s"), QStringLiteral("130"), QStringLiteral("-o"), out} + options);
        EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
        return folderContents(path(out));
    };
    const auto completed = runInto(QStringLiteral("completed"),
                                   {QStringLiteral("--composite-column"), QStringLiteral("cc"),
                                    QStringLiteral("--complete-check-digits"), QStringLiteral("short.csv")});
    const auto full = runInto(QStringLiteral("full"), {QStringLiteral("--composite-column"),
                                                       QStringLiteral("cc"), QStringLiteral("full.csv")});
    const auto fixed = runInto(QStringLiteral("fixed"),
                               {QStringLiteral("--composite"), QStringLiteral("[00]106141410000000125"),
                                QStringLiteral("full.csv")});
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed == full);
    EXPECT_TRUE(fixed == full);
    // Without the option the short SSCC is libzint's error, naming the check digit.
    const Finished refused =
        run({QStringLiteral("-s"), QStringLiteral("130"), QStringLiteral("-o"), QStringLiteral("refused"),
             QStringLiteral("--composite-column"), QStringLiteral("cc"), QStringLiteral("short.csv")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errors.contains(QLatin1String("row 1: "))) << refused.errors.toStdString();
}

// A row whose 2-D cell is empty fails with libzint's message, as any invalid row does, rather than taking
// the example's 2-D part; the rows around it are written.
TEST_F(BatchRunTest, AnEmptyTwoDimensionalCellFailsItsRowOnly) {
    writeFile(path(QStringLiteral("rows.csv")),
              "ean,cc\n331234567890,[10]A\n950600013435,\n123456789012,[21]B\n");
    const Finished finished =
        run({QStringLiteral("-s"), QStringLiteral("130"), QStringLiteral("--composite-column"),
             QStringLiteral("cc"), QStringLiteral("--names"), QStringLiteral("data"), QStringLiteral("-o"),
             QStringLiteral("out"), QStringLiteral("rows.csv")});
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(
        finished.errors.contains(QLatin1String("row 2: Error 779: No composite data in 2D component")))
        << finished.errors.toStdString();
    EXPECT_EQ(fileNames(path(QStringLiteral("out"))),
              QStringList({QStringLiteral("123456789012.png"), QStringLiteral("331234567890.png")}));
}

} // namespace vantrel
