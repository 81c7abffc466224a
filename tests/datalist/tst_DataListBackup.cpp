#include "datalist/DataListBackup.h"
#include "datalist/DataListModel.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

class DataListBackupTest : public TempDirTest {
protected:
    // The backup file holds `codes`, once the delay passed and the background wrote it.
    bool holds(const QStringList& codes) {
        return QTest::qWaitFor([&] { return DataListBackup::read(m_name) == codes; }, 10000);
    }

    QString m_name = path(QStringLiteral("settings/unsaved-data-list.csv")); // a folder not made yet
    DataListModel m_model;
    DataListBackup m_backup{m_model, m_name};
};

} // namespace

// Codes that a text file would split (line breaks, delimiters, quotes) come back whole.
TEST_F(DataListBackupTest, KeepsTheRowsAfterEachChangeAndGoesWhenDiscarded) {
    const QStringList codes{QStringLiteral("A1"), QStringLiteral("two\nlines"), QStringLiteral("a;b,\"c\""),
                            QStringLiteral("\u00C4\u00DF\u20AC")};
    m_model.appendNewCodes(codes);
    m_backup.listChanged();
    ASSERT_TRUE(holds(codes));

    m_model.appendNewCodes({QStringLiteral("Z9")});
    m_backup.listChanged();
    ASSERT_TRUE(holds(codes + QStringList{QStringLiteral("Z9")}));

    // Emptied, the list leaves no backup behind.
    m_model.clear();
    m_backup.listChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(m_name); }, 10000));

    m_model.appendNewCodes(codes);
    m_backup.listChanged();
    ASSERT_TRUE(holds(codes));
    m_backup.discard();
    m_backup.waitForWrites();
    EXPECT_FALSE(QFile::exists(m_name));
}

// A missing, empty or broken backup gives what can be read of it, never an error.
TEST_F(DataListBackupTest, ReadsWhatThereIsOfABrokenBackup) {
    EXPECT_TRUE(DataListBackup::read(path(QStringLiteral("missing.csv"))).isEmpty());
    const QString broken = path(QStringLiteral("broken.csv"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Code\r\nA1\r\nB2\r\n\"open quote");
    file.close();
    EXPECT_EQ(DataListBackup::read(broken), (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
}

} // namespace vantrel
