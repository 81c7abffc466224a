// What a careful Unix user expects of the command: --version and --help on standard output, short options
// and --name=value for the long ones, and the report on standard output with `--report -`.
#include "BatchProcess.h"
#include "TempDir.h"

#include <QRegularExpression>

#include <map>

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
        EXPECT_TRUE(QString::fromLatin1(VANTREL_VERSION).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
        EXPECT_EQ(output.errors, QString()) << version;
    }
    for (const char* help : {"--help", "-h"}) {
        const Output output = run({QString::fromLatin1(help)});
        EXPECT_EQ(output.exitCode, 0) << help;
        EXPECT_TRUE(output.out.startsWith("Usage: vantrel-batch [options] input\n")) << output.out.left(80).data();
        for (const char* listed : {"-s, --symbology <name|number>", "-f, --format <format>", "-o, --out <dir>",
                                   "-j, --jobs <N>", "-q, --quiet", "-r, --report <file>", "-V, --version",
                                   "-h, --help"})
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
        EXPECT_EQ(output.exitCode, 0) << arguments.join(' ').toStdString() << ": " << output.errors.toStdString();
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
    EXPECT_TRUE(output.out.startsWith("row,file,status,error,reads_back,warning\n1,1.png,written,,yes,")) << output.out.data();
    EXPECT_FALSE(output.out.contains('\r'));
    EXPECT_EQ(output.out.count('\n'), 3);
    EXPECT_TRUE(output.out.contains("\n2,,failed,Error ")) << output.out.data();
    EXPECT_TRUE(output.errors.contains(QStringLiteral("row 2: Error "))) << output.errors.toStdString();
    EXPECT_FALSE(output.errors.contains(QStringLiteral("row,file"))) << output.errors.toStdString();
}

} // namespace
