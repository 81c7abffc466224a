#include "app/RecentFiles.h"
#include "app/RememberedSettings.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

class RecentFilesTest : public TempDirTest {
protected:
    RecentFilesTest() { QSettings().clear(); }

    QString file(int number) const {
        const QString name = path(QStringLiteral("file%1.txt").arg(number));
        QFile out(name);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        return name;
    }

    RecentFiles m_files{remembered::kRecentLoaded};
};

} // namespace

// Each row: files added in order (by number) and the list shown afterwards.
struct AddCase {
    const char* name;
    std::vector<int> added;
    std::vector<int> listed;
};

class RecentFilesOrderTest : public RecentFilesTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(RecentFilesOrderTest, ListsTheMostRecentFirst) {
    for (int number : GetParam().added)
        m_files.add(file(number));
    QStringList expected;
    for (int number : GetParam().listed)
        expected << file(number);
    EXPECT_EQ(m_files.paths(), expected);
    EXPECT_EQ(RecentFiles(remembered::kRecentLoaded).paths(), expected) << "another copy reads the same list";
    EXPECT_TRUE(RecentFiles(remembered::kRecentImported).paths().isEmpty()) << "the other list is apart";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesOrderTest,
    ::testing::Values(
        AddCase{"None", {}, {}}, AddCase{"One", {1}, {1}}, AddCase{"Three", {1, 2, 3}, {3, 2, 1}},
        AddCase{"AgainMovesToTheTop", {1, 2, 3, 1}, {1, 3, 2}},
        AddCase{"TheTopAgainChangesNothing", {1, 2, 2}, {2, 1}},
        AddCase{"EightAtMost", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3}},
        AddCase{"AnOldOneComesBackAtTheTop", {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, {1, 9, 8, 7, 6, 5, 4, 3}}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(RecentFilesTest, RelativeNamesAreStoredAbsolute) {
    const QString name = file(1);
    const QString current = QDir::currentPath();
    QDir::setCurrent(dir());
    m_files.add(QStringLiteral("file1.txt"));
    QDir::setCurrent(current);
    EXPECT_EQ(m_files.paths(), QStringList({name}));
}

// A hand-edited list: empty entries, repeats and more than eight names are left out.
TEST_F(RecentFilesTest, AStoredListIsCleanedWhenRead) {
    QStringList stored{QString(), QStringLiteral("/a"), QStringLiteral("/a")};
    for (int i = 0; i < 10; ++i)
        stored << QStringLiteral("/f%1").arg(i);
    QSettings().setValue(QString::fromLatin1(remembered::kRecentLoaded.key), stored);
    const QStringList paths = m_files.paths();
    ASSERT_EQ(paths.size(), RecentFiles::kMaxCount);
    EXPECT_EQ(paths.front(), QStringLiteral("/a"));
    EXPECT_EQ(paths.back(), QStringLiteral("/f6"));
}

TEST_F(RecentFilesTest, TheMenuOpensPresentFilesAndDropsMissingOnes) {
    ScriptedPrompts prompts;
    QMenu menu;
    QStringList opened;
    attachRecentFilesMenu(&menu, m_files, nullptr, [&opened](const QString& path) { opened << path; });
    emit menu.aboutToShow();
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(), QStringLiteral("No recent files"));
    EXPECT_FALSE(menu.actions().front()->isEnabled());

    const QString kept = file(1);
    const QString gone = file(2);
    const QString ampersand = path(QStringLiteral("a&b.txt"));
    QFile(kept).copy(ampersand);
    for (const QString& name : {kept, gone, ampersand})
        m_files.add(name);
    QFile::remove(gone);
    emit menu.aboutToShow();
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[0]->text(),
              QStringLiteral("&1 ") + QString(ampersand).replace(QStringLiteral("&"), QStringLiteral("&&")));
    EXPECT_EQ(menu.actions()[2]->text(), QStringLiteral("&3 ") + kept) << "numbered as their mnemonics";

    menu.actions()[2]->trigger();
    EXPECT_EQ(opened, QStringList({kept}));
    menu.actions()[1]->trigger();
    EXPECT_EQ(opened, QStringList({kept})) << "a missing file is not opened";
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0],
              QStringLiteral("File %1 no longer exists; it was removed from the list.").arg(gone));
    EXPECT_EQ(prompts.kinds[0], MessageKind::Error);
    EXPECT_EQ(m_files.paths(), QStringList({ampersand, kept}));
}

} // namespace vantrel
