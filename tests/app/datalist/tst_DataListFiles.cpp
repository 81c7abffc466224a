// The data list's text file export and import, driven through the controller's commands.
#include "DataListFixture.h"

#include "DataListText.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>

#include <utility>

namespace {

class DataListFiles : public DataListFixture {
protected:
    void TearDown() override {
        if (HasFailure())
            m_files.setAutoRemove(false);
    }
    QString path(const QString& name) const { return QDir(m_files.path()).filePath(name); }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray readFile(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void import(const QString& fileName) {
        prompts.fileNames.push_back(fileName);
        controller->importTextFile();
    }

    QTemporaryDir m_files;
};

} // namespace

TEST_F(DataListFiles, ExportWritesOneCodePerLineWithCrLf) {
    addRows({"A", "B", "C"});
    const QString list = path(QStringLiteral("list")); // no extension is added
    prompts.fileNames.push_back(list);
    controller->exportTextFile();
    EXPECT_EQ(readFile(list).toHex(' '), "41 0d 0a 42 0d 0a 43 0d 0a");
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DataListFiles, ExportWarnsBeforeSplittingCodesWithLineBreaks) {
    struct Case {
        const char* label;
        QStringList codes;
        MessageAnswer answer;
        QString warning;
        QByteArray written;
    };
    const QString two =
        QStringLiteral("2 codes contain line breaks and will be split into several lines. Continue?");
    const std::vector<Case> cases = {
        {"two, go on", {"A\nB", "C", "D\r\nE"}, MessageAnswer::Ok, two, "A\nB\r\nC\r\nD\r\nE\r\n"},
        {"two, cancelled", {"A\nB", "C", "D\r\nE"}, MessageAnswer::Cancel, two, "<missing>"},
        {"one, lone CR",
         {"A\rB"},
         MessageAnswer::Ok,
         QStringLiteral("1 code contains line breaks and will be split into several lines. Continue?"),
         "A\rB\r\n"},
    };
    const QString list = path(QStringLiteral("list.txt"));
    for (const Case& c : cases) {
        controller->deleteAllCodes();
        QFile::remove(list);
        addRows(c.codes);
        prompts.messages.clear();
        prompts.kinds.clear();
        prompts.answers = {c.answer};
        prompts.fileNames = {list};
        controller->exportTextFile();
        ASSERT_EQ(prompts.messages, QStringList({c.warning})) << c.label;
        EXPECT_EQ(prompts.kinds[0], MessageKind::Warning) << c.label;
        EXPECT_EQ(readFile(list), c.written) << c.label;
        // A cancel asks for no file name.
        EXPECT_EQ(prompts.fileNames.size(), c.answer == MessageAnswer::Cancel ? 1u : 0u) << c.label;
    }
}

TEST_F(DataListFiles, ExportOfAnEmptyListAsksNothing) {
    controller->exportTextFile(); // the scripted prompts would throw on a question
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DataListFiles, OverwriteQuestionRepeatsUntilYesCancelOrAFreeName) {
    addRows({"A"});
    const QString existing = writeFile(QStringLiteral("old.txt"), "old");
    const QString question = QStringLiteral("File ") + existing + QStringLiteral(" is exists. Ovewrite?");
    const QString fresh = path(QStringLiteral("new.txt"));
    struct Case {
        const char* label;
        std::vector<std::optional<QString>> names;
        std::vector<MessageAnswer> answers;
        QByteArray existingAfter;
        bool freshWritten;
    };
    const std::vector<Case> cases = {
        {"yes", {existing}, {MessageAnswer::Yes}, "A\r\n", false},
        {"cancel", {existing}, {MessageAnswer::Cancel}, "old", false},
        {"no, dialog cancelled, asked again, cancel",
         {existing, std::nullopt},
         {MessageAnswer::No, MessageAnswer::Cancel},
         "old",
         false},
        {"no, dialog cancelled, asked again, yes",
         {existing, std::nullopt},
         {MessageAnswer::No, MessageAnswer::Yes},
         "A\r\n",
         false},
        {"no, then a free name", {existing, fresh}, {MessageAnswer::No}, "old", true},
    };
    for (const Case& c : cases) {
        writeFile(QStringLiteral("old.txt"), "old");
        QFile::remove(fresh);
        prompts.messages.clear();
        prompts.fileNames.assign(c.names.begin(), c.names.end());
        prompts.answers.assign(c.answers.begin(), c.answers.end());
        controller->exportTextFile();
        EXPECT_EQ(readFile(existing), c.existingAfter) << c.label;
        EXPECT_EQ(QFile::exists(fresh), c.freshWritten) << c.label;
        EXPECT_EQ(prompts.messages, QStringList(QList<QString>(qsizetype(c.answers.size()), question)))
            << c.label;
        EXPECT_TRUE(prompts.fileNames.empty() && prompts.answers.empty()) << c.label;
    }
}

TEST_F(DataListFiles, ExportFailureIsShownAndKeepsTheList) {
    addRows({"A"});
    const QString blocker = writeFile(QStringLiteral("file"), "x");
    prompts.fileNames.push_back(blocker + QStringLiteral("/list.txt")); // below a regular file
    controller->exportTextFile();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.kinds[0], MessageKind::Error);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("list.txt")));
    EXPECT_EQ(codes(), QStringList({"A"}));
}

TEST_F(DataListFiles, ImportReadsEveryLineEndingAndEncoding) {
    struct Case {
        const char* label;
        QByteArray bytes;
        QStringList codes;
    };
    const std::vector<Case> cases = {
        {"CR LF", "A\r\nB\r\nC\r\n", {"A", "B", "C"}},
        {"LF only", "A\nB\nC", {"A", "B", "C"}},
        {"CR only", "A\rB\rC\r", {"A", "B", "C"}},
        {"empty lines skipped, spaces kept", "A\r\n\r\n  \r\n B \r\n\n", {"A", "  ", " B "}},
        {"repeated lines once", "A\nB\nA\n", {"A", "B"}},
        {"UTF-8 mark", "\xEF\xBB\xBF" "caf\xC3\xA9\r\n", {QStringLiteral("caf\u00E9")}},
        {"UTF-8 without mark", "caf\xC3\xA9\r\n", {QStringLiteral("caf\u00E9")}},
        {"Windows-1252 without mark", "caf\xE9\r\n", {QStringLiteral("caf\u00E9")}},
        {"UTF-16 LE mark", QByteArray("\xFF\xFE" "A\0\n\0B\0", 8), {"A", "B"}},
    };
    for (const Case& c : cases) {
        controller->deleteAllCodes();
        import(writeFile(QStringLiteral("in.txt"), c.bytes));
        EXPECT_EQ(codes(), c.codes) << c.label;
        for (int row = 0; row < model().rowCount(); ++row)
            EXPECT_EQ(model().data(model().index(row, 0)).toString(), QString::number(row + 1)) << c.label;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DataListFiles, ImportingTheSameFileTwiceAddsNothingAndKeepsExistingRows) {
    addRows({"X"});
    const QString file = writeFile(QStringLiteral("abc.txt"), "A\r\nB\r\nC\r\n");
    import(file);
    EXPECT_EQ(codes(), QStringList({"X", "A", "B", "C"}));
    EXPECT_EQ(status(3), dlsOk); // each new row was selected and generated
    EXPECT_EQ(selected(), QList<int>({3}));
    import(file);
    EXPECT_EQ(codes(), QStringList({"X", "A", "B", "C"}));
    EXPECT_TRUE(selected().isEmpty());
}

// Adding line by line would load every new code into the input and generate it; the import loads only
// what the last of those loads would have left there.
TEST_F(DataListFiles, ImportEndsAsAddingEachLineWouldButGeneratesOnce) {
    struct Case {
        const char* label;
        QStringList before;
        QList<int> selectedBefore;
        QByteArray file;
    };
    const std::vector<Case> cases = {
        {"new codes", {}, {}, "A\nB\nC\n"},
        {"last line repeats a listed code", {"X", "Y"}, {1}, "A\nB\nX\n"},
        {"last line repeats an earlier line", {"X"}, {0}, "A\nB\nA\n\n"},
        {"nothing new", {"X", "Y"}, {0, 1}, "X\n\nY\n"},
        {"empty lines only", {"X"}, {0}, "\n\r\n"},
        {"new, then repeated twice", {"X"}, {}, "A\nX\nX\n"},
    };
    const auto prepare = [this](const Case& c) {
        controller->deleteAllCodes();
        addRows(c.before);
        view->clearSelection();
        for (const int row : c.selectedBefore)
            view->selectionModel()->select(model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    for (const Case& c : cases) {
        prepare(c);
        addRows(splitLines(decodeText(c.file)));
        const QStringList codes = codes();
        const QList<int> selected = selected();
        const QString input = input();

        prepare(c);
        const int before = generations;
        import(writeFile(QStringLiteral("in.txt"), c.file));
        EXPECT_EQ(codes(), codes) << c.label;
        EXPECT_EQ(selected(), selected) << c.label;
        EXPECT_EQ(input(), input) << c.label;
        EXPECT_LE(generations - before, 1) << c.label;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DataListFiles, CancelledImportKeepsTheRowsAddedSoFar) {
    QStringList lines;
    for (int n = 1; n <= 10000; ++n)
        lines.append(QStringLiteral("L%1").arg(n));
    const QString file = writeFile(QStringLiteral("many.txt"), lines.join(QStringLiteral("\r\n")).toUtf8());
    bool cancelled = false;
    QObject::connect(&model(), &QAbstractItemModel::rowsInserted, view, [&] {
        auto* progress = window.findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        if (!std::exchange(cancelled, true))
            progress->cancel();
    });
    const int before = generations;
    import(file);
    const int rows = model().rowCount();
    EXPECT_TRUE(cancelled);
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, lines.size());
    EXPECT_EQ(codes(), lines.mid(0, rows));
    EXPECT_EQ(selected(), QList<int>({rows - 1}));
    EXPECT_EQ(input(), lines[rows - 1]);
    EXPECT_EQ(generations - before, 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DataListFiles, ImportsAMultiMegabyteLineWholeIntoEitherEditor) {
    QString line(3 * 1024 * 1024, u'A');
    for (qsizetype i = 0; i < line.size(); i += 7)
        line[i] = u'1';
    const QString file = writeFile(QStringLiteral("long.txt"), line.toUtf8() + "\r\n");
    for (const int type : {1, 2}) {
        controller->deleteAllCodes();
        inputEdit->setType(type);
        const int before = generations;
        import(file);
        EXPECT_EQ(codes(), QStringList({line})) << type;
        EXPECT_TRUE(input() == line) << type; // no printing of megabytes on failure
        EXPECT_EQ(generations - before, 1) << type;
    }
}

TEST_F(DataListFiles, UnreadableFileAddsNothingAndIsShown) {
    addRows({"X"});
    import(path(QStringLiteral("missing.txt")));
    EXPECT_EQ(codes(), QStringList({"X"}));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.kinds[0], MessageKind::Error);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("missing.txt")));

    prompts.fileNames.push_back(std::nullopt); // cancelled dialog
    controller->importTextFile();
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(DataListFiles, ExportedListImportsBackIntoAnEmptyList) {
    addRows({"A", " B", QStringLiteral("\u00E9")});
    const QString file = path(QStringLiteral("round.txt"));
    prompts.fileNames.push_back(file);
    controller->exportTextFile();
    controller->deleteAllCodes();
    import(file);
    EXPECT_EQ(codes(), QStringList({"A", " B", QStringLiteral("\u00E9")}));
}
