// `cmake --install` of this build into a scratch folder: the programs, the menu entry and the icons land
// where a desktop looks for them.
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace vantrel {

namespace {

struct InstallCase {
    const char* label;
    bool destDir;       // staged under DESTDIR, as packagers do, or straight into the prefix
    const char* prefix; // under DESTDIR, or under the test's folder
};

const InstallCase kInstallCases[] = {{"prefix", false, "/opt/vantrel"}, {"destdir", true, "/usr/local"}};

class InstallTest : public TempDirTest, public ::testing::WithParamInterface<InstallCase> {
protected:
    // Runs `program` with `arguments`; its exit code, with its output in `output`. -1 when it did not run.
    static int run(const QString& program, const QStringList& arguments, QString& output,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000))
            return -1;
        output = QString::fromLocal8Bit(process.readAll());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

} // namespace

TEST_P(InstallTest, PutsProgramsMenuEntryAndIconsWhereADesktopFindsThem) {
    const InstallCase& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString root = dir() + QString::fromLatin1(c.prefix);
    if (c.destDir)
        environment.insert(QStringLiteral("DESTDIR"), dir());
    const QString prefix = c.destDir ? QString::fromLatin1(c.prefix) : root;
    QString output;
    ASSERT_EQ(run(QStringLiteral(VANTREL_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(VANTREL_BUILD_DIR), QStringLiteral("--prefix"),
                   prefix},
                  output, environment),
              0)
        << output.toStdString();

    for (const char* program : {"bin/vantrel", "bin/vantrel-batch"}) {
        const QFileInfo installed(root + QLatin1Char('/') + QLatin1String(program));
        EXPECT_TRUE(installed.isFile() && installed.isExecutable()) << program;
    }
    ASSERT_EQ(
        run(root + QStringLiteral("/bin/vantrel-batch"), {QStringLiteral("--list-symbologies")}, output), 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("QR Code"))) << "the installed command runs on its own";

    const QString desktopFile = root + QStringLiteral("/share/applications/vantrel.desktop");
    QFile entry(desktopFile);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << desktopFile.toStdString();
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("\nExec=vantrel %F\n")) << "runs the installed program on the files given";
    EXPECT_TRUE(text.contains("\nIcon=vantrel\n")) << "names the installed icon";
    EXPECT_TRUE(text.contains("\nMimeType=text/csv;text/plain;application/x-vantrel-label;\n"));

    // The label document's type: its glob and its icon where shared-mime-info and the theme look.
    QFile types(root + QStringLiteral("/share/mime/packages/vantrel.xml"));
    ASSERT_TRUE(types.open(QIODevice::ReadOnly));
    const QByteArray typesText = types.readAll();
    EXPECT_TRUE(typesText.contains("<mime-type type=\"application/x-vantrel-label\">"));
    EXPECT_TRUE(typesText.contains("<glob pattern=\"*.vlabel\"/>"));
    EXPECT_TRUE(QFile::exists(
        root + QStringLiteral("/share/icons/hicolor/scalable/mimetypes/application-x-vantrel-label.svg")));
    const QString mimeDatabase = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeDatabase.isEmpty()) {
        ASSERT_EQ(run(mimeDatabase, {root + QStringLiteral("/share/mime")}, output), 0)
            << output.toStdString();
        QFile globs(root + QStringLiteral("/share/mime/globs2"));
        ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
        EXPECT_TRUE(globs.readAll().contains("application/x-vantrel-label:*.vlabel"));
    }

    // The examples: each label document with the list it is filled from.
    for (const char* example : {"shelf", "shipping"})
        for (const char* extension : {"vlabel", "csv"}) {
            const QString file = root + QStringLiteral("/share/vantrel/examples/labels/%1.%2")
                                            .arg(QLatin1String(example), QLatin1String(extension));
            EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        }

    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/share/icons/hicolor/scalable/apps/vantrel.svg")));
    for (int size : {48, 64, 256}) {
        const QString png = root + QStringLiteral("/share/icons/hicolor/%1x%1/apps/vantrel.png").arg(size);
        EXPECT_EQ(QImage(png).size(), QSize(size, size)) << png.toStdString();
    }

    // The catalogues lie beside the programs, which read them before their built-in copies: an installed
    // German catalogue replaced by the French one makes a German desktop's help French.
    const QString catalogues = root + QStringLiteral("/share/vantrel/translations/");
    for (const char* language : {"de", "fr"})
        EXPECT_TRUE(QFile::exists(catalogues + QStringLiteral("vantrel_%1.qm").arg(QLatin1String(language))))
            << language;
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    german.remove(QStringLiteral("LANGUAGE"));
    german.remove(QStringLiteral("LC_ALL"));
    german.remove(QStringLiteral("LC_MESSAGES"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(run(root + QStringLiteral("/bin/vantrel-batch"), {QStringLiteral("--help")}, output, german),
              0);
    EXPECT_TRUE(output.startsWith(QStringLiteral("Aufruf: vantrel-batch"))) << output.left(80).toStdString();
    ASSERT_TRUE(QFile::remove(catalogues + QStringLiteral("vantrel_de.qm")));
    ASSERT_TRUE(QFile::copy(catalogues + QStringLiteral("vantrel_fr.qm"),
                            catalogues + QStringLiteral("vantrel_de.qm")));
    ASSERT_EQ(run(root + QStringLiteral("/bin/vantrel"), {QStringLiteral("--help")}, output, german), 0);
    EXPECT_TRUE(output.startsWith(QStringLiteral("Usage : vantrel"))) << output.left(80).toStdString();

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian desktop-file-utils)";
    EXPECT_EQ(run(validator, {desktopFile}, output), 0) << output.toStdString();
    EXPECT_EQ(output.trimmed(), QString()) << "no hint either: " << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, InstallTest, ::testing::ValuesIn(kInstallCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace vantrel
