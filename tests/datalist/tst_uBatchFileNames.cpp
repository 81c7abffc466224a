/*
 * Tests the helpers that name files in a batch export. FileNameFromData turns a code into a
 * file-name stem, and ExtensionFor maps a format number to an extension. SummaryText and
 * ProgressText build status lines, and UniqueFileName numbers a name until it is free on disk. The
 * UniqueFileName tests run in a TempDirTest fixture directory and mark names as taken by creating
 * empty files with Touch.
 */
#include "TempDir.h"
#include "uBatchFileNames.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NameCase {
    const char* label;
    QString code;
    QString name;
};

// Opening the file for writing is enough to create it empty, so its name then exists on disk.
void Touch(const QString& file) {
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::WriteOnly)) << file.toStdString();
}

} // namespace

TEST(FileNameFromData, RemovesPathCharactersAndControlsThenCutsTo20) {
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
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(FileNameFromData(c.code, QStringLiteral("7")), c.name) << c.label;
}

TEST(ExtensionFor, FollowsTheFormatTableAndFallsBackToBmp) {
    // Formats 0 to 7 each have their own extension, and any number outside that range, below or
    // above, gives .bmp.
    const std::vector<std::pair<int, QString>> cases = {
        {0, ".bmp"}, {1, ".jpg"}, {2, ".png"}, {3, ".gif"}, {4, ".tif"},
        {5, ".emf"}, {6, ".svg"}, {7, ".ps"},  {-1, ".bmp"}, {8, ".bmp"},
    };
    for (const auto& [format, extension] : cases)
        EXPECT_EQ(ExtensionFor(format), extension) << format;
}

TEST(SummaryText, CountsThenCancelAndErrors) {
    // Canceled comes first, and the error line is added only when the error count is above zero.
    // The count wording is fixed, so 1 gives "1 errors".
    EXPECT_EQ(SummaryText(3, 3, 0, false), QStringLiteral("Was saved 3 from 3 barcodes."));
    EXPECT_EQ(SummaryText(20, 19, 1, false), QStringLiteral("Was saved 19 from 20 barcodes.\n1 errors."));
    EXPECT_EQ(SummaryText(30, 11, 0, true), QStringLiteral("Canceled.\nWas saved 11 from 30 barcodes."));
    EXPECT_EQ(SummaryText(30, 9, 2, true), QStringLiteral("Canceled.\nWas saved 9 from 30 barcodes.\n2 errors."));
    EXPECT_EQ(ProgressText(7, 20, 1), QStringLiteral("7 from 20. 1 errors."));
}

class UniqueFileNameTest : public TempDirTest {};

TEST_F(UniqueFileNameTest, NumbersTheFirstFreeVariant) {
    struct Case {
        const char* label;
        QStringList existing;
        QString asked;
        QString expected;
    };
    // A taken name gets _1, _2 and so on before its last dot, and the lowest free number wins,
    // even inside a gap: with 4_2 taken, 4_1 is chosen.
    const std::vector<Case> cases = {
        {"free name unchanged", {}, "1.png", "1.png"},
        {"taken once", {"2.png"}, "2.png", "2_1.png"},
        {"taken thrice", {"3.png", "3_1.png", "3_2.png"}, "3.png", "3_3.png"},
        {"gap is used", {"4.png", "4_2.png"}, "4.png", "4_1.png"},
        {"last dot splits", {"a.b.svg"}, "a.b.svg", "a.b_1.svg"},
        {"no extension", {"plain"}, "plain", "plain_1"},
    };
    // All cases share the fixture's directory, and each uses its own base name, so files from
    // earlier cases do not interfere.
    for (const Case& c : cases) {
        for (const QString& name : c.existing)
            Touch(path(name));
        EXPECT_EQ(UniqueFileName(path(c.asked)), path(c.expected)) << c.label;
    }
}

TEST_F(UniqueFileNameTest, DotInTheFolderIsNoExtension) {
    // The folder name holds a dot, but only a dot in the file name splits off an extension, so
    // code becomes code_1.
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("v1.2")));
    Touch(path(QStringLiteral("v1.2/code")));
    EXPECT_EQ(UniqueFileName(path(QStringLiteral("v1.2/code"))), path(QStringLiteral("v1.2/code_1")));
}

TEST_F(UniqueFileNameTest, LetsEventsRunAfterEveryTenthTakenName) {
    Touch(path(QStringLiteral("5.png")));
    for (int d = 1; d <= 25; ++d)
        Touch(path(QStringLiteral("5_%1.png").arg(d)));
    int calls = 0;
    // With 5.png and 5_1 to 5_25 taken, 26 variants are tried. The callback runs after every tenth
    // taken variant, twice here, which lets a caller keep events running during a long search.
    EXPECT_EQ(UniqueFileName(path(QStringLiteral("5.png")), [&calls] { ++calls; }), path(QStringLiteral("5_26.png")));
    EXPECT_EQ(calls, 2); // after 5_10 and 5_20
}
