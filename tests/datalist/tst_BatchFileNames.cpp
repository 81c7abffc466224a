#include "barcode/AppError.h"
#include "datalist/BatchFileNames.h"
#include "export/AtomicFile.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {

namespace {

struct NameCase {
    const char* label;
    QString code;
    QString name;
};

void touch(const QString& file) {
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::WriteOnly)) << file.toStdString();
}

} // namespace

TEST(FileNameFromData, RemovesPathCharactersControlsAndLeadingDotsThenCutsTo20) {
    const QString thirtyLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
    const std::vector<NameCase> cases = {
        {"path characters removed", QStringLiteral("AB/CD:12"), QStringLiteral("ABCD12")},
        {"all eight removed", QStringLiteral("a\\b/c:d?e\"f<g>h|i"), QStringLiteral("abcdefghi")},
        {"30 letters give 20", thirtyLetters, thirtyLetters.left(20)},
        {"cut after removal", QStringLiteral("////") + thirtyLetters, thirtyLetters.left(20)},
        {"only removed characters", QStringLiteral("\\/:?\"<>|"), QStringLiteral("7")},
        {"line break removed", QStringLiteral("AB\r\nCD"), QStringLiteral("ABCD")},
        {"tab, NUL and DEL removed", QStringLiteral("A\tB") + QChar(0) + QStringLiteral("C\x7F"),
         QStringLiteral("ABC")},
        {"only control characters", QStringLiteral("\n\n"), QStringLiteral("7")},
        {"asterisk, spaces and dots stay", QStringLiteral("a* b.c"), QStringLiteral("a* b.c")},
        {"Unicode stays", QStringLiteral("\u0416\u00E9\u4E2D"), QStringLiteral("\u0416\u00E9\u4E2D")},
        {"empty code", QString(), QStringLiteral("7")},
        {"only the first 512 characters count", QString(512, QLatin1Char('/')) + QStringLiteral("tail"),
         QStringLiteral("7")},
        {"C1 controls removed", QStringLiteral("A\u0080B\u0085C\u009F"), QStringLiteral("ABC")},
        {"bidirectional controls removed",
         QStringLiteral("a\u200Eb\u200Fc\u202Ad\u202Be\u202Cf\u202Dg\u202Eh\u2066i\u2067j\u2068k\u2069l"),
         QStringLiteral("abcdefghijkl")},
        {"neighbours of the controls stay", QStringLiteral("\u00A0\u200D\u2010\u2029\u206A"),
         QStringLiteral("\u00A0\u200D\u2010\u2029\u206A")},
        {"leading dots removed", QStringLiteral("..hidden.txt"), QStringLiteral("hidden.txt")},
        {"dots after removed characters", QStringLiteral("/.x"), QStringLiteral("x")},
        {"inner and trailing dots stay", QStringLiteral("a..b."), QStringLiteral("a..b.")},
        {"only dots", QStringLiteral(".."), QStringLiteral("7")},
        {"only spaces", QStringLiteral("   "), QStringLiteral("7")},
        {"spaces and dots", QStringLiteral(" . . "), QStringLiteral("7")},
        {"only controls and a dot", QStringLiteral("\u202E.\u0085"), QStringLiteral("7")},
        {"cut keeps a whole pair", QString(18, QLatin1Char('x')) + QStringLiteral("\U0001F600"),
         QString(18, QLatin1Char('x')) + QStringLiteral("\U0001F600")},
        {"cut never splits a pair", QString(19, QLatin1Char('x')) + QStringLiteral("\U0001F600y"),
         QString(19, QLatin1Char('x'))},
        {"lone surrogates in the data removed",
         QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00), QStringLiteral("ab")},
        {"pair across removed characters is no pair",
         QString(QChar(0xD83D)) + QStringLiteral("/") + QChar(0xDE00), QStringLiteral("7")},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(fileNameFromData(c.code, QStringLiteral("7")), c.name) << c.label;
}

TEST(ExtensionFor, FollowsTheFormatTable) {
    using enum ExportFormat;
    const std::vector<std::pair<ExportFormat, QString>> cases = {
        {BMP, ".bmp"}, {JPG, ".jpg"}, {PNG, ".png"}, {GIF, ".gif"}, {TIFF, ".tif"},
        {EMF, ".emf"}, {SVG, ".svg"}, {PS, ".ps"},   {PDF, ".pdf"},
    };
    for (const auto& [format, extension] : cases)
        EXPECT_EQ(extensionFor(format), extension) << int(format);
}

class BatchFileNamesTest : public TempDirTest {
protected:
    // Writes a small file for `file` and names it as a batch run does.
    QString nameNew(BatchFileNames& names, const QString& file,
                    const std::function<void()>& everyTenthTaken = {}) {
        const std::unique_ptr<PendingFile> written = writeUnnamed([&] { writeFileAtomically(file, "row"); });
        return names.nameFile(*written, file, everyTenthTaken);
    }
    QStringList entries() const {
        return QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name);
    }
};

TEST_F(BatchFileNamesTest, NumbersTheFirstFreeVariant) {
    struct Case {
        const char* label;
        QStringList existing;
        QString asked;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"free name unchanged", {}, "1.png", "1.png"},
        {"taken once", {"2.png"}, "2.png", "2_1.png"},
        {"taken thrice", {"3.png", "3_1.png", "3_2.png"}, "3.png", "3_3.png"},
        {"gap is used", {"4.png", "4_2.png"}, "4.png", "4_1.png"},
        {"last dot splits", {"a.b.svg"}, "a.b.svg", "a.b_1.svg"},
        {"no extension", {"plain"}, "plain", "plain_1"},
    };
    for (const Case& c : cases) {
        for (const QString& name : c.existing)
            touch(path(name));
        BatchFileNames names(false);
        EXPECT_EQ(nameNew(names, path(c.asked)), path(c.expected)) << c.label;
    }
}

TEST_F(BatchFileNamesTest, DotInTheFolderIsNoExtension) {
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("v1.2")));
    touch(path(QStringLiteral("v1.2/code")));
    BatchFileNames names(false);
    EXPECT_EQ(nameNew(names, path(QStringLiteral("v1.2/code"))), path(QStringLiteral("v1.2/code_1")));
}

TEST_F(BatchFileNamesTest, LetsEventsRunAfterEveryTenthTakenName) {
    touch(path(QStringLiteral("5.png")));
    for (int d = 1; d <= 25; ++d)
        touch(path(QStringLiteral("5_%1.png").arg(d)));
    int calls = 0;
    BatchFileNames names(false);
    EXPECT_EQ(nameNew(names, path(QStringLiteral("5.png")), [&calls] { ++calls; }),
              path(QStringLiteral("5_26.png")));
    EXPECT_EQ(calls, 2); // after 5_9 and 5_19, the tenth and twentieth taken names
}

// Each name is tried once per run: n equal names cost n tries plus one per file found in the way,
// where a search from "_1" every time would cost n²/2.
TEST_F(BatchFileNamesTest, EqualNamesAreTriedOnceEach) {
    for (const bool replaceExisting : {false, true}) {
        const QString folder =
            path(replaceExisting ? QStringLiteral("replacing") : QStringLiteral("keeping"));
        ASSERT_TRUE(QDir().mkpath(folder));
        touch(folder + QStringLiteral("/same.png"));
        touch(folder + QStringLiteral("/same_3.png"));
        BatchFileNames names(replaceExisting);
        constexpr int kRows = 300;
        for (int row = 0; row < kRows; ++row)
            nameNew(names, folder + QStringLiteral("/same.png"));
        // Keeping, the two files in the way are tried as well; replacing, they are two of the rows' names.
        EXPECT_EQ(names.tries(), replaceExisting ? kRows : kRows + 2) << replaceExisting;
        EXPECT_EQ(QDir(folder).count() - 2, uint(replaceExisting ? kRows : kRows + 2)) << replaceExisting;
        const int lastNumber = replaceExisting ? kRows - 1 : kRows + 1;
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/same_%1.png").arg(lastNumber)))
            << replaceExisting;
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/same_%1.png").arg(lastNumber + 1)))
            << replaceExisting;
    }
}

TEST_F(BatchFileNamesTest, NameOfTheRunIsNeverReusedEvenWhereADataNameMeetsANumberedOne) {
    for (const bool replaceExisting : {false, true}) {
        BatchFileNames names(replaceExisting);
        const QString folder =
            path(replaceExisting ? QStringLiteral("replacing") : QStringLiteral("keeping"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QStringList asked = {"A.png", "A.png", "A_1.png", "A.png"};
        QStringList given;
        for (const QString& name : asked)
            given << QFileInfo(nameNew(names, folder + QLatin1Char('/') + name)).fileName();
        EXPECT_EQ(given, QStringList({"A.png", "A_1.png", "A_1_1.png", "A_2.png"})) << replaceExisting;
    }
}

// The folder tells which names the run took: files from before the run give way (keeping) or are replaced
// once each (replacing), and the run's own files never are, also once the run has forgotten a name's last
// number among thousands of other names.
TEST_F(BatchFileNamesTest, InRunCollisionsMeetFilesFromBeforeTheRun) {
    struct Case {
        bool replaceExisting;
        QStringList given;
        QStringList replaced; // files from before the run that now hold a row
    };
    const QStringList asked = {"a.png", "a.png", "b.png", "a.png", "forgetting", "a.png", "b.png"};
    const std::vector<Case> cases = {
        {false, {"a_2.png", "a_3.png", "b_1.png", "a_4.png", "a_5.png", "b_2.png"}, {}},
        {true, {"a.png", "a_1.png", "b.png", "a_2.png", "a_3.png", "b_1.png"}, {"a.png", "a_1.png", "b.png"}},
    };
    for (const Case& c : cases) {
        const QString folder =
            path(c.replaceExisting ? QStringLiteral("replacing") : QStringLiteral("keeping"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QStringList before = {"a.png", "a_1.png", "b.png", "unasked.png"};
        for (const QString& name : before)
            touch(folder + QLatin1Char('/') + name);
        BatchFileNames names(c.replaceExisting);
        QStringList given;
        for (const QString& name : asked) {
            if (name == QStringLiteral("forgetting")) {
                for (int row = 0; row < 5000; ++row)
                    nameNew(names, folder + QStringLiteral("/u%1.png").arg(row));
                continue;
            }
            given << QFileInfo(nameNew(names, folder + QLatin1Char('/') + name)).fileName();
        }
        EXPECT_EQ(given, c.given) << c.replaceExisting;
        for (const QString& name : before)
            EXPECT_EQ(QFile(folder + QLatin1Char('/') + name).size(), c.replaced.contains(name) ? 3 : 0)
                << c.replaceExisting << " " << name.toStdString();
    }
}

TEST_F(BatchFileNamesTest, SymlinkIsATakenNameAndReplacedOnlyItself) {
    touch(path(QStringLiteral("target.png")));
    ASSERT_EQ(::symlink("target.png", QFile::encodeName(path(QStringLiteral("link.png"))).constData()), 0);
    ASSERT_EQ(::symlink("missing.png", QFile::encodeName(path(QStringLiteral("dangling.png"))).constData()),
              0);
    BatchFileNames keeping(false);
    EXPECT_EQ(nameNew(keeping, path(QStringLiteral("link.png"))), path(QStringLiteral("link_1.png")));
    EXPECT_EQ(nameNew(keeping, path(QStringLiteral("dangling.png"))), path(QStringLiteral("dangling_1.png")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.png"))).isSymLink());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("dangling.png"))).isSymLink());

    BatchFileNames replacing(true);
    EXPECT_EQ(nameNew(replacing, path(QStringLiteral("link.png"))), path(QStringLiteral("link.png")));
    EXPECT_EQ(nameNew(replacing, path(QStringLiteral("dangling.png"))), path(QStringLiteral("dangling.png")));
    for (const char* name : {"link.png", "dangling.png"})
        EXPECT_FALSE(QFileInfo(path(QString::fromLatin1(name))).isSymLink()) << name;
    QFile target(path(QStringLiteral("target.png")));
    EXPECT_EQ(target.size(), 0) << "the link's target is untouched";
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing.png"))));
}

TEST_F(BatchFileNamesTest, ReplacingRefusesAReadOnlyFileWithTheSystemsReason) {
    touch(path(QStringLiteral("1.png")));
    ASSERT_TRUE(QFile(path(QStringLiteral("1.png")))
                    .setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    BatchFileNames replacing(true);
    try {
        nameNew(replacing, path(QStringLiteral("1.png")));
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("Cannot create file \"%1\". Permission denied").arg(path("1.png")));
    }
    EXPECT_EQ(QFile(path(QStringLiteral("1.png"))).size(), 0);
    EXPECT_EQ(entries(), QStringList({"1.png"}));
}

TEST(FolderPathProblem, RefusesAnEmptyOrRelativePath) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), QStringLiteral("Path is empty. Enter the folder to save the barcodes in.")},
        {QStringLiteral("  "), QStringLiteral("Path is empty. Enter the folder to save the barcodes in.")},
        {QStringLiteral("out"),
         QStringLiteral("Path \"out\" is not a full path. Enter a folder path that starts with \"/\".")},
        {QStringLiteral("~/out"),
         QStringLiteral("Path \"~/out\" is not a full path. Enter a folder path that starts with \"/\".")},
        {QStringLiteral("/"), QString()},
        {QStringLiteral("/tmp/out"), QString()},
    };
    for (const auto& [folder, problem] : cases)
        EXPECT_EQ(folderPathProblem(folder), problem) << folder.toStdString();
}

} // namespace vantrel
