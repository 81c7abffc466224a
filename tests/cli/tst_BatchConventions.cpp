// What a careful Unix user expects of the command: --version and --help on standard output, short options
// and --name=value for the long ones, and the report on standard output with `--report -`.
#include "tests/cli/BatchProcess.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace vantrel {

namespace {

struct Output {
    int exitCode = -1;
    QByteArray out;
    QString errors;
};

class BatchConventions : public TempDirTest {
protected:
    Output run(const QStringList& arguments) {
        const std::unique_ptr<QProcess> process = startBatchProcess(arguments, dir());
        process->closeWriteChannel();
        const BatchFinished finished = finishBatchProcess(*process);
        return {finished.exitCode, process->readAllStandardOutput(), finished.errors};
    }

    std::map<QString, QByteArray> filesIn(const QString& folder) {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(path(folder)).entryList(QDir::Files)) {
            QFile file(path(folder + QLatin1Char('/') + name));
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return files;
    }
};

TEST_F(BatchConventions, VersionAndHelpGoToStandardOutputAndExitZero) {
    for (const char* version : {"--version", "-V"}) {
        const Output output = run({QString::fromLatin1(version)});
        EXPECT_EQ(output.exitCode, 0) << version;
        EXPECT_EQ(output.out, QByteArray("vantrel-batch " VANTREL_VERSION "\n")) << version;
        EXPECT_TRUE(QString::fromLatin1(VANTREL_VERSION)
                        .contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
        EXPECT_EQ(output.errors, QString()) << version;
    }
    for (const char* help : {"--help", "-h"}) {
        const Output output = run({QString::fromLatin1(help)});
        EXPECT_EQ(output.exitCode, 0) << help;
        EXPECT_TRUE(output.out.startsWith("Usage: vantrel-batch [options] input\n"))
            << output.out.left(80).data();
        for (const char* listed :
             {"-s, --symbology <name|number>", "-f, --format <format>", "-o, --out <dir>", "-j, --jobs <N>",
              "-q, --quiet", "-r, --report <file>", "-V, --version", "-h, --help"})
            EXPECT_TRUE(output.out.contains(listed)) << help << " lists " << listed;
        EXPECT_FALSE(output.out.contains("<executable_name>"));
    }
}

// The same run spelt three ways writes the same files.
TEST_F(BatchConventions, ShortOptionsAndEqualsSignsWriteTheFilesOfTheLongOnes) {
    writeBytes(path(QStringLiteral("list.txt")), "ITEM-000001\nITEM-000002\n");
    const QStringList spellings[] = {
        {"--symbology", "20", "--format", "svg", "--jobs", "2", "--quiet", "--out", "long", "list.txt"},
        {"-s", "20", "-f", "svg", "-j", "2", "-q", "-o", "short", "list.txt"},
        {"--symbology=20", "--format=svg", "--jobs=2", "--quiet", "--out=equals", "list.txt"},
    };
    for (const QStringList& arguments : spellings) {
        const Output output = run(arguments);
        EXPECT_EQ(output.exitCode, 0)
            << arguments.join(' ').toStdString() << ": " << output.errors.toStdString();
    }
    EXPECT_EQ(filesIn(QStringLiteral("long")).size(), 2u);
    EXPECT_EQ(filesIn(QStringLiteral("short")), filesIn(QStringLiteral("long")));
    EXPECT_EQ(filesIn(QStringLiteral("equals")), filesIn(QStringLiteral("long")));
}

// With `--report -` standard output carries the report alone, so that it can be piped; messages stay on
// standard error.
TEST_F(BatchConventions, ReportToStandardOutputIsPlainCsvWithLfLineEnds) {
    writeBytes(path(QStringLiteral("list.txt")), "GOOD-1\n\xd0\x9f\n");
    const Output output = run({"--symbology", "20", "--report", "-", "--verify", "--out", "out", "list.txt"});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(output.out.startsWith("row,file,status,error,reads_back,warning\n1,1.png,written,,yes,"))
        << output.out.data();
    EXPECT_FALSE(output.out.contains('\r'));
    EXPECT_EQ(output.out.count('\n'), 3);
    EXPECT_TRUE(output.out.contains("\n2,,failed,Error ")) << output.out.data();
    EXPECT_TRUE(output.errors.contains(QStringLiteral("row 2: Error "))) << output.errors.toStdString();
    EXPECT_FALSE(output.errors.contains(QStringLiteral("row,file"))) << output.errors.toStdString();
}

// Both ends of a pipe: the list comes in on standard input and the report goes out on standard output.
TEST_F(BatchConventions, ReportToStandardOutputTakesTheListFromStandardInput) {
    const std::unique_ptr<QProcess> process =
        startBatchProcess({"--symbology", "20", "--report", "-", "--out", "out", "-"}, dir());
    process->write("A-1\nB-2\n");
    process->closeWriteChannel();
    const BatchFinished finished = finishBatchProcess(*process);
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(
        process->readAllStandardOutput(),
        QByteArray("row,file,status,error,reads_back,warning\n1,1.png,written,,,\n2,2.png,written,,,\n"));
    EXPECT_EQ(filesIn(QStringLiteral("out")).size(), 2u);
}

} // namespace

namespace {

struct LanguageCase {
    const char* lang;     // LANG
    const char* language; // LANGUAGE, which comes first where set
    const char* usage;    // the help's first line
    const char* rotateError;
    const char* shardError; // a message from the layers below the command
};

class BatchLanguages : public BatchConventions, public ::testing::WithParamInterface<LanguageCase> {
protected:
    Output runIn(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam().lang));
        if (*GetParam().language)
            environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(GetParam().language));
        const std::unique_ptr<QProcess> process = startBatchProcess(arguments, dir(), environment);
        process->closeWriteChannel();
        const BatchFinished finished = finishBatchProcess(*process);
        return {finished.exitCode, process->readAllStandardOutput(), finished.errors};
    }
};

} // namespace

// The help and the messages speak the desktop's language; the options and the files stay as they are, so
// that --module-mm 0.33 means the same and every file is byte for byte the English run's.
TEST_P(BatchLanguages, HelpAndMessagesFollowTheLocaleAndFilesDoNot) {
    const LanguageCase& test = GetParam();
    const Output help = runIn({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(help.out).startsWith(QString::fromUtf8(test.usage) + QLatin1Char('\n')))
        << help.out.left(80).data();
    // Qt wraps the descriptions at 79 columns and cuts a word longer than their column in two ("warnin" /
    // "g"): none may be.
    const QStringList lines = QString::fromUtf8(help.out).split(u'\n');
    const auto helpLine = std::find_if(lines.begin(), lines.end(),
                                       [](const QString& line) { return line.contains(u"-h, --help"); });
    ASSERT_NE(helpLine, lines.end());
    const qsizetype names = helpLine->indexOf(u"--help") + 6;
    const qsizetype column = names + (helpLine->mid(names).size() - helpLine->mid(names).trimmed().size());
    for (const QString& line : lines)
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            EXPECT_LE(word.size(), 79 - column) << word.toStdString();
    const Output refused = runIn({QStringLiteral("--rotate"), QStringLiteral("45"), QStringLiteral("-o"),
                                  QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.errors,
              QStringLiteral("vantrel-batch: ") + QString::fromUtf8(test.rotateError) + u'\n');
    const Output badShard = runIn({QStringLiteral("--shard"), QStringLiteral("0/0"), QStringLiteral("-o"),
                                   QStringLiteral("out"), QStringLiteral("list.txt")});
    EXPECT_EQ(badShard.exitCode, 2);
    EXPECT_EQ(badShard.errors,
              QStringLiteral("vantrel-batch: ") + QString::fromUtf8(test.shardError) + u'\n');

    writeBytes(path(QStringLiteral("list.txt")), "A1\r\n0.33\r\n");
    for (const char* format : {"svg", "eps", "png"}) {
        const QStringList options = {QStringLiteral("--format"),    QString::fromLatin1(format),
                                     QStringLiteral("--module-mm"), QStringLiteral("0.33"),
                                     QStringLiteral("--dpi"),       QStringLiteral("300"),
                                     QStringLiteral("list.txt"),    QStringLiteral("-o")};
        const Output english = run(options + QStringList{QStringLiteral("english")});
        const Output translated = runIn(options + QStringList{QStringLiteral("translated")});
        ASSERT_EQ(english.exitCode, 0) << english.errors.toStdString();
        ASSERT_EQ(translated.exitCode, 0) << translated.errors.toStdString();
        EXPECT_EQ(filesIn(QStringLiteral("translated")), filesIn(QStringLiteral("english"))) << format;
        EXPECT_EQ(filesIn(QStringLiteral("english")).size(), 2u) << format;
        QDir(path(QStringLiteral("english"))).removeRecursively();
        QDir(path(QStringLiteral("translated"))).removeRecursively();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, BatchLanguages,
    ::testing::Values(LanguageCase{"C", "", "Usage: vantrel-batch [options] input",
                                   "--rotate must be 0, 90, 180 or 270, not \"45\".",
                                   "--shard 0/0: N must be at least 1."},
                      LanguageCase{"de_DE.UTF-8", "", "Aufruf: vantrel-batch [Optionen] Eingabe",
                                   "--rotate muss 0, 90, 180 oder 270 sein, nicht „45“.",
                                   "--shard 0/0: N muss mindestens 1 sein."},
                      LanguageCase{"fr_FR.UTF-8", "", "Usage : vantrel-batch [options] entrée",
                                   "--rotate doit valoir 0, 90, 180 ou 270, pas « 45 ».",
                                   "--shard 0/0 : N doit valoir au moins 1."},
                      LanguageCase{"de_DE.UTF-8", "fr", "Usage : vantrel-batch [options] entrée",
                                   "--rotate doit valoir 0, 90, 180 ou 270, pas « 45 ».",
                                   "--shard 0/0 : N doit valoir au moins 1."}),
    [](const auto& info) {
        return std::string(info.param.lang).substr(0, 2) + (*info.param.language ? "_over_" : "") +
               info.param.language;
    });

} // namespace vantrel
