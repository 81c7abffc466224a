// The data list as the window keeps it: rows never saved are asked about before the window closes, kept in
// a backup while the window is open and offered back at the next start, and Ctrl+S saves them.
#include "app/datalist/DataListController.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace vantrel {

namespace {

QByteArray contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class MainWindowDataListTest : public MainWindowTest {
protected:
    MainWindowDataListTest() { QFile::remove(backupName()); }

    DataListController& list() { return m_internals.dataList(); }
    QString backupName() { return list().backup().fileName(); }
    void addByHand(const QStringList& codes) {
        for (const QString& code : codes)
            list().addToDataList(code, false);
    }
    // The backup holds `codes`, once written in the background.
    bool backupHolds(const QStringList& codes) {
        return QTest::qWaitFor([&] { return DataListBackup::read(backupName()) == codes; }, 10000);
    }

    ScriptedPrompts m_prompts;
    QTemporaryDir m_files;
};

struct CloseCase {
    const char* name;
    std::function<void(MainWindow&)> close;
};

void PrintTo(const CloseCase& test, std::ostream* out) {
    *out << test.name;
}

const CloseCase kCloses[] = {
    {"ExitAction",
     [](MainWindow& window) { window.findChild<QAction*>(QStringLiteral("exitAction"))->trigger(); }},
    {"CtrlQ", [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); }},
    {"WindowManager",
     [](MainWindow& window) {
         QCloseEvent event;
         QApplication::sendEvent(&window, &event);
         if (event.isAccepted())
             window.hide();
     }},
};

class CloseWithRowsTest : public ::testing::WithParamInterface<CloseCase>, public MainWindowDataListTest {};

} // namespace

// Cancel keeps the window and its rows; No closes and gives the rows up; Yes saves them first.
TEST_P(CloseWithRowsTest, RowsNeverSavedAreAskedAbout) {
    const QStringList codes{QStringLiteral("A1"), QStringLiteral("B2")};
    m_form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    addByHand(codes);
    ASSERT_TRUE(backupHolds(codes));

    m_prompts.answers.push_back(MessageAnswer::Cancel);
    GetParam().close(m_form);
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_TRUE(m_form.isVisible());
    EXPECT_EQ(list().model().codes(), codes);

    const QString saved = m_files.filePath(QStringLiteral("list.txt"));
    m_prompts.answers.push_back(MessageAnswer::Yes);
    m_prompts.fileNames.push_back(saved);
    GetParam().close(m_form);
    EXPECT_EQ(m_prompts.messages.size(), 2);
    EXPECT_FALSE(m_form.isVisible());
    EXPECT_EQ(contents(saved), "A1\r\nB2\r\n");
    list().backup().waitForWrites();
    EXPECT_FALSE(QFile::exists(backupName()));

    // Saved, the rows close without a question; a changed row asks again and No gives it up.
    m_form.show();
    GetParam().close(m_form);
    EXPECT_EQ(m_prompts.messages.size(), 2);
    m_form.show();
    m_form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    addByHand({QStringLiteral("C3")});
    m_prompts.answers.push_back(MessageAnswer::No);
    GetParam().close(m_form);
    EXPECT_EQ(m_prompts.messages.size(), 3);
    EXPECT_FALSE(m_form.isVisible());
    list().backup().waitForWrites();
    EXPECT_FALSE(QFile::exists(backupName()));
    EXPECT_EQ(contents(saved), "A1\r\nB2\r\n");
}

INSTANTIATE_TEST_SUITE_P(Closes, CloseWithRowsTest, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

// A window that ends without closing (a crash, a kill) leaves its rows in the backup; the next start offers
// them back, and a refusal removes it.
TEST_F(MainWindowDataListTest, RowsOfAWindowThatDidNotCloseAreOfferedAtTheNextStart) {
    const QStringList codes{QStringLiteral("A1"), QStringLiteral("line\nbreak"), QStringLiteral("C;3")};
    addByHand(codes);
    ASSERT_TRUE(backupHolds(codes));
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        MainWindow next;
        MainWindowTestAccess access{next};
        m_prompts.answers.push_back(answer);
        next.offerUnsavedDataList();
        ASSERT_EQ(m_prompts.messages.size(), answer == MessageAnswer::Yes ? 1 : 2);
        EXPECT_TRUE(m_prompts.messages.last().contains(QLatin1String("3")));
        EXPECT_EQ(access.dataList().model().codes(), answer == MessageAnswer::Yes ? codes : QStringList());
        // Taken back, the rows are unsaved still: closing asks about them.
        EXPECT_EQ(access.dataList().isModified(), answer == MessageAnswer::Yes);
        access.dataList().backup().waitForWrites();
        EXPECT_EQ(QFile::exists(backupName()), answer == MessageAnswer::Yes);
    }
    // Without a backup the start asks nothing (the scripted prompts would throw).
    MainWindow last;
    last.offerUnsavedDataList();
}

// Ctrl+S asks for a file the first time, then saves to it; Ctrl+Shift+S asks again. Both are in the menu.
TEST_F(MainWindowDataListTest, CtrlSSavesTheListToItsFile) {
    m_form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    QMenu* menu = nullptr;
    for (QMenu* candidate : m_form.menuBar()->findChildren<QMenu*>())
        if (candidate->actions().contains(actionNamed("saveDataListAction")))
            menu = candidate;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(actionNamed("exportTextFileAction")));
    EXPECT_EQ(actionNamed("saveDataListAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(actionNamed("exportTextFileAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    addByHand({QStringLiteral("A1")});
    const QString first = m_files.filePath(QStringLiteral("first.txt"));
    m_prompts.fileNames.push_back(first);
    QTest::keyClick(&m_form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(contents(first), "A1\r\n");
    EXPECT_FALSE(list().isModified());

    addByHand({QStringLiteral("B2")});
    EXPECT_TRUE(list().isModified());
    QTest::keyClick(&m_form, Qt::Key_S, Qt::ControlModifier); // no question: the scripted prompts would throw
    EXPECT_EQ(contents(first), "A1\r\nB2\r\n");
    EXPECT_FALSE(list().isModified());

    const QString second = m_files.filePath(QStringLiteral("second.txt"));
    m_prompts.fileNames.push_back(second);
    QTest::keyClick(&m_form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(contents(second), "A1\r\nB2\r\n");
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

// Rows read from a file are in that file: closing asks nothing about them.
TEST_F(MainWindowDataListTest, AnImportedListClosesWithoutAQuestion) {
    const QString imported = m_files.filePath(QStringLiteral("imported.txt"));
    QFile file(imported);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("A1\nB2\n");
    file.close();
    list().importTextFileFrom(imported);
    ASSERT_EQ(list().model().rowCount(), 2);
    EXPECT_FALSE(list().isModified());
    m_form.close();
    EXPECT_FALSE(m_form.isVisible());
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

} // namespace vantrel
