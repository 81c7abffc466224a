// Files dropped onto the window: onto the data list they import, onto the input editor they load.
#include "app/datalist/DataListController.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QTableView>
#include <QUrl>

#include <utility>

namespace vantrel {

namespace {

class FileDropTest : public MainWindowTest {
protected:
    void TearDown() override {
        if (HasFailure())
            m_files.setAutoRemove(false);
    }

    QString writeFile(const char* name, const QByteArray& bytes) {
        QFile file(QDir(m_files.path()).filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QList<QUrl> localFiles(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        return urls;
    }
    // Drags `urls` onto `target` as a file manager does: enter, then drop. False when the drag is refused.
    static bool drop(QWidget* target, const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
    QWidget* dataList() { return m_form.findChild<QTableView*>(QStringLiteral("dataListView"))->viewport(); }
    QWidget* editor() { return m_internals.inputEdit().dropTarget(); }
    QStringList rows() { return m_internals.dataList().model().codes(); }

    ScriptedPrompts m_prompts;
    QTemporaryDir m_files;
};

} // namespace

TEST_F(FileDropTest, FileDroppedOntoTheDataListImportsEveryLineInItsEncoding) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"utf8.txt", QByteArray("Ærø\r\nB\r\n")},
        {"utf16.txt", QByteArray("\xFF\xFE"
                                 "C\0\r\0\n\0D\0",
                                 10)},
        {"cp1252.txt", QByteArray("\xC6gir\nE")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_TRUE(drop(dataList(), localFiles({writeFile(name, bytes)}))) << name;
    EXPECT_EQ(rows(), QStringList({QStringLiteral("Ærø"), "B", "C", "D", QStringLiteral("Ægir"), "E"}));
    EXPECT_TRUE(m_prompts.messages.isEmpty()) << m_prompts.messages.join('\n').toStdString();
}

TEST_F(FileDropTest, LargeDropOntoTheDataListShowsProgressAndKeepsTheRowsAddedBeforeACancel) {
    QStringList lines;
    for (int n = 1; n <= 10000; ++n)
        lines.append(QStringLiteral("L%1").arg(n));
    const QString file = writeFile("many.txt", lines.join(QStringLiteral("\n")).toUtf8());
    bool cancelled = false;
    QObject::connect(&m_internals.dataList().model(), &QAbstractItemModel::rowsInserted, &m_form, [&] {
        auto* progress = m_form.findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        if (!std::exchange(cancelled, true))
            progress->cancel();
    });
    EXPECT_TRUE(drop(dataList(), localFiles({file})));
    EXPECT_TRUE(cancelled);
    EXPECT_GT(rows().size(), 0);
    EXPECT_EQ(rows(), lines.mid(0, rows().size()));
}

TEST_F(FileDropTest, FileDroppedOntoTheMultiLineEditorLoadsAsLoadDoes) {
    chooseSymbology("QR Code (ISO 18004)");
    const QString file = writeFile("data.txt", QByteArray("line 1\r\nline 2\r\n"));
    EXPECT_TRUE(drop(editor(), localFiles({file})));
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("line 1\nline 2\n"));
    EXPECT_FALSE(m_internals.hasError());
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

TEST_F(FileDropTest, BadDropsSayWhatIsWrongInOneLineAndChangeNothing) {
    const QString good = writeFile("good.txt", QByteArray("G\n"));
    const QString unreadable = writeFile("unreadable.txt", QByteArray("U\n"));
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    const bool canReadUnreadable = QFile(unreadable).open(QIODevice::ReadOnly); // root reads everything
    struct Case {
        const char* label;
        QList<QUrl> urls;
        QString message; // the start of the one message shown
    };
    const Case cases[] = {
        {"two files", localFiles({good, good}),
         QStringLiteral("Drop one file at a time: 2 files were dropped.")},
        {"a web address",
         {QUrl(QStringLiteral("https://example.com/list.txt"))},
         QStringLiteral("Only files on this computer can be dropped: https://example.com/list.txt")},
        {"a folder", localFiles({m_files.path()}),
         QStringLiteral("Cannot open file \"%1\".").arg(m_files.path())},
        {"a missing file", localFiles({good + QStringLiteral(".gone")}),
         QStringLiteral("Cannot open file \"%1.gone\".").arg(good)},
        {"an unreadable file", localFiles({unreadable}),
         QStringLiteral("Cannot open file \"%1\".").arg(unreadable)},
    };
    chooseSymbology("QR Code (ISO 18004)");
    m_internals.inputEdit().setText(QStringLiteral("kept"));
    m_internals.dataList().addToDataList(QStringLiteral("kept"), true);
    for (const Case& c : cases) {
        if (c.urls == localFiles({unreadable}) && canReadUnreadable)
            continue;
        for (QWidget* target : {dataList(), editor()}) {
            m_prompts.messages.clear();
            EXPECT_TRUE(drop(target, c.urls)) << c.label;
            ASSERT_EQ(m_prompts.messages.size(), 1) << c.label;
            EXPECT_TRUE(m_prompts.messages[0].startsWith(c.message))
                << c.label << ": " << m_prompts.messages[0].toStdString();
            EXPECT_FALSE(m_prompts.messages[0].contains(QLatin1Char('\n'))) << c.label;
            EXPECT_EQ(m_prompts.kinds.back(), MessageKind::Error) << c.label;
            EXPECT_EQ(rows(), QStringList({"kept"})) << c.label;
            EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("kept")) << c.label;
        }
    }
}

TEST_F(FileDropTest, FileDroppedOntoTheSingleLineEditorIsRefusedWithAMessage) {
    chooseSymbology("Code 128 (ISO 15417)");
    m_internals.inputEdit().setText(QStringLiteral("123"));
    EXPECT_TRUE(drop(editor(), localFiles({writeFile("data.txt", QByteArray("456\n"))})));
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(
        m_prompts.messages[0],
        QStringLiteral("Only a two-dimensional symbology loads its data from a file: choose one first."));
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("123"));
}

TEST_F(FileDropTest, TextDraggedOntoTheEditorIsStillTheEditorsOwn) {
    QMimeData mime;
    mime.setText(QStringLiteral("typed"));
    QDragEnterEvent enter(editor()->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor(), &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the line edit takes dragged text itself";
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

} // namespace vantrel
