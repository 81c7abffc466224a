// The data list's text file export and import, driven through the controller's commands.
#include "tests/app/datalist/DataListFixture.h"

#include "app/RecentFiles.h"
#include "app/RememberedSettings.h"
#include "app/datalist/CsvImportDialog.h"
#include "datalist/CsvReader.h"
#include "datalist/DataListText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>

namespace vantrel {

namespace {

// Fixture with a temporary directory for the files each test writes, exports and imports.
class DataListFiles : public DataListFixture {
protected:
    // QTemporaryDir deletes its directory on destruction unless auto-remove is off, so a failed
    // test leaves its files on disk for inspection.
    void TearDown() override {
        if (HasFailure())
            m_files.setAutoRemove(false);
    }
    QString path(const QString& name) const { return QDir(m_files.path()).filePath(name); }

    // Writes the bytes and returns the full path. A failed open fails the test but still returns
    // the path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // "<missing>" stands for a file that cannot be opened, so it never equals an expected content,
    // even an empty one.
    static QByteArray readFile(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Queues the file name as the answer to the next file dialog, then runs the import command
    // that asks for it.
    void import(const QString& fileName) {
        prompts.fileNames.push_back(fileName);
        controller->importTextFile();
    }

    QTemporaryDir m_files;
};

} // namespace

// "A", "B", "C" give 41 0d 0a 42 0d 0a 43 0d 0a: each code followed by CR LF, with no trailing
// extra line. A successful export shows no message.
TEST_F(DataListFiles, ExportWritesOneCodePerLineWithCrLf) {
    addRows({"A", "B", "C"});
    const QString list = path(QStringLiteral("list")); // no extension is added
    prompts.fileNames.push_back(list);
    controller->exportTextFile();
    EXPECT_EQ(readFile(list).toHex(' '), "41 0d 0a 42 0d 0a 43 0d 0a");
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Codes with line breaks would be split in a text file: the export offers CSV, which keeps them whole.
TEST_F(DataListFiles, ExportOffersCsvForCodesWithLineBreaks) {
    // Each case gives the codes, the answer to the line-break warning, the name returned by the
    // file dialog, the file that should appear, and its expected bytes.
    struct Case {
        const char* label;
        QStringList codes;
        MessageAnswer answer;
        QString chosenName;
        QString writtenName; // empty when nothing is written
        QByteArray written;
    };
    // The warning counts the codes with line breaks and is worded in the singular or plural to
    // match.
    const QString two = QStringLiteral("2 codes contain line breaks and would be split into several lines.\n"
                                       "Save as CSV instead, one quoted field per code? "
                                       "(No saves text, Cancel saves nothing.)");
    const QString one = QStringLiteral("1 code contains line breaks and would be split into several lines.\n"
                                       "Save as CSV instead, one quoted field per code? "
                                       "(No saves text, Cancel saves nothing.)");
    // "No" writes text anyway, so "A\nB" keeps its LF and every code gets CR LF after it. "Cancel"
    // writes nothing. "Yes" writes a "Code" header and every code quoted, adding ".csv" to "list"
    // but keeping "codes.CSV". An inner quote is doubled, and a lone CR counts as a line break.
    const std::vector<Case> cases = {
        {"two, text",
         {"A\nB", "C", "D\r\nE"},
         MessageAnswer::No,
         "list.txt",
         "list.txt",
         "A\nB\r\nC\r\nD\r\nE\r\n"},
        {"two, cancelled",
         {"A\nB", "C", "D\r\nE"},
         MessageAnswer::Cancel,
         "list.txt",
         QString(),
         QByteArray()},
        {"two, CSV gets its extension",
         {"A\nB", "C", "D\r\nE"},
         MessageAnswer::Yes,
         "list",
         "list.csv",
         "\"Code\"\r\n\"A\nB\"\r\n\"C\"\r\n\"D\r\nE\"\r\n"},
        {"one, lone CR, CSV",
         {"A\rB", "say \"hi\", 2"},
         MessageAnswer::Yes,
         "codes.CSV",
         "codes.CSV",
         "\"Code\"\r\n\"A\rB\"\r\n\"say \"\"hi\"\", 2\"\r\n"},
        {"one, lone CR, text", {"A\rB"}, MessageAnswer::No, "list.txt", "list.txt", "A\rB\r\n"},
    };
    for (const Case& c : cases) {
        controller->deleteAllCodes();
        // Removes earlier cases' files so the directory listing shows only what this case wrote.
        for (const QString& name : QDir(m_files.path()).entryList(QDir::Files))
            QFile::remove(path(name));
        addRows(c.codes);
        prompts.messages.clear();
        prompts.kinds.clear();
        prompts.filters.clear();
        // One answer and one file name are scripted; the checks below show how many of them were
        // used.
        prompts.answers = {c.answer};
        prompts.fileNames = {path(c.chosenName)};
        controller->exportTextFile();
        // The three-code cases hold two codes with breaks and expect the plural text; the others
        // expect the singular.
        ASSERT_EQ(prompts.messages, QStringList({c.codes.size() == 3 ? two : one})) << c.label;
        EXPECT_EQ(prompts.kinds[0], MessageKind::Warning) << c.label;
        const QStringList expectedFiles =
            c.writtenName.isEmpty() ? QStringList() : QStringList{c.writtenName};
        EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files), expectedFiles) << c.label;
        if (!c.writtenName.isEmpty()) {
            EXPECT_EQ(readFile(path(c.writtenName)), c.written) << c.label;
        }
        // A cancel asks for no file name.
        EXPECT_EQ(prompts.fileNames.size(), c.answer == MessageAnswer::Cancel ? 1u : 0u) << c.label;
        if (c.answer == MessageAnswer::Yes) {
            // After "Yes", the file dialog offers only the CSV filter.
            EXPECT_EQ(prompts.filters, QStringList({"CSV|*.csv"})) << c.label;
        }
    }
}

// What the CSV export writes, the import reads back as the same list: line breaks, quotes, commas and
// spaces inside codes included.
TEST_F(DataListFiles, CsvExportOfMultiLineCodesImportsBackUnchanged) {
    // The six codes hold an LF, a comma, quotes, leading and trailing spaces, mixed line endings
    // and non-ASCII letters.
    const QStringList list = {QStringLiteral("FIRST\nSECOND"),   QStringLiteral("a,b"),
                              QStringLiteral("\"quoted\""),      QStringLiteral(" spaced "),
                              QStringLiteral("CR\rLF\r\nend\n"), QStringLiteral("caf\u00E9 \u0416")};
    addRows(list);
    // "Yes" takes the CSV offer, so "round" is saved as "round.csv".
    prompts.answers = {MessageAnswer::Yes};
    prompts.fileNames.push_back(path(QStringLiteral("round")));
    controller->exportTextFile();
    controller->deleteAllCodes();
    import(path(QStringLiteral("round.csv"))); // one column: no dialog to answer
    EXPECT_EQ(codes(), list);
    // A one-column file sets no name column.
    EXPECT_EQ(model().nameColumn(), QString());
    // The single message is the export's line-break question; the import adds none.
    EXPECT_TRUE(prompts.messages.size() == 1) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(DataListFiles, ExportOfAnEmptyListAsksNothing) {
    controller->exportTextFile(); // the scripted prompts would throw on a question
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// The overwrite question appears for the existing old.txt. "No" opens the file dialog again, a
// cancelled dialog (nullopt) repeats the question for the same file, and a free name is written
// without asking.
TEST_F(DataListFiles, OverwriteQuestionRepeatsUntilYesCancelOrAFreeName) {
    addRows({"A"});
    const QString existing = writeFile(QStringLiteral("old.txt"), "old");
    // Expected text of the overwrite question, compared exactly.
    const QString question = QStringLiteral("File ") + existing + QStringLiteral(" is exists. Ovewrite?");
    const QString fresh = path(QStringLiteral("new.txt"));
    struct Case {
        const char* label;
        std::vector<std::optional<QString>> names;
        std::vector<MessageAnswer> answers;
        QByteArray existingAfter;
        bool freshWritten;
    };
    // Each case lists the names the file dialog returns in turn, the answers to the question in
    // turn, old.txt's content afterwards, and whether new.txt was written. For example, in "no,
    // then a free name", No to old.txt leads to new.txt being written while old.txt keeps "old".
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
        // Each case starts from old.txt holding "old" and no new.txt.
        writeFile(QStringLiteral("old.txt"), "old");
        QFile::remove(fresh);
        prompts.messages.clear();
        prompts.fileNames.assign(c.names.begin(), c.names.end());
        prompts.answers.assign(c.answers.begin(), c.answers.end());
        controller->exportTextFile();
        EXPECT_EQ(readFile(existing), c.existingAfter) << c.label;
        EXPECT_EQ(QFile::exists(fresh), c.freshWritten) << c.label;
        // There is one question per scripted answer, all with the same text.
        EXPECT_EQ(prompts.messages, QStringList(QList<QString>(qsizetype(c.answers.size()), question)))
            << c.label;
        // Every scripted name and answer was used up.
        EXPECT_TRUE(prompts.fileNames.empty() && prompts.answers.empty()) << c.label;
    }
}

// The path lies below a regular file, so it cannot be created. The error prompt names the file,
// and the list is untouched.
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

// Each case writes raw bytes to in.txt and imports them into an empty list.
TEST_F(DataListFiles, ImportReadsEveryLineEndingAndEncoding) {
    struct Case {
        const char* label;
        QByteArray bytes;
        QStringList codes;
    };
    // CR LF, LF and lone CR all end lines. Empty lines are skipped, but a line of spaces is kept
    // with its spaces. A repeated line is added once. UTF-8 is read with or without its mark. The
    // Windows-1252 case expects é from a single byte, and a UTF-16 LE mark switches decoding. The
    // UTF-16 bytes are built with an explicit length of 8 because they contain NUL bytes.
    const std::vector<Case> cases = {
        {"CR LF", "A\r\nB\r\nC\r\n", {"A", "B", "C"}},
        {"LF only", "A\nB\nC", {"A", "B", "C"}},
        {"CR only", "A\rB\rC\r", {"A", "B", "C"}},
        {"empty lines skipped, spaces kept", "A\r\n\r\n  \r\n B \r\n\n", {"A", "  ", " B "}},
        {"repeated lines once", "A\nB\nA\n", {"A", "B"}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         {QStringLiteral("caf\u00E9")}},
        {"UTF-8 without mark", "caf\xC3\xA9\r\n", {QStringLiteral("caf\u00E9")}},
        {"Windows-1252 without mark", "caf\xE9\r\n", {QStringLiteral("caf\u00E9")}},
        {"UTF-16 LE mark",
         QByteArray("\xFF\xFE"
                    "A\0\n\0B\0",
                    8),
         {"A", "B"}},
    };
    for (const Case& c : cases) {
        controller->deleteAllCodes();
        import(writeFile(QStringLiteral("in.txt"), c.bytes));
        EXPECT_EQ(codes(), c.codes) << c.label;
        // In every case, rows are numbered from 1.
        for (int row = 0; row < model().rowCount(); ++row)
            EXPECT_EQ(model().data(model().index(row, 0)).toString(), QString::number(row + 1)) << c.label;
    }
    // None of these imports raises a prompt.
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// A second import of the same file adds nothing, since all three codes are listed, and leaves no
// row selected.
TEST_F(DataListFiles, ImportingTheSameFileTwiceAddsNothingAndKeepsExistingRows) {
    addRows({"X"});
    const QString file = writeFile(QStringLiteral("abc.txt"), "A\r\nB\r\nC\r\n");
    import(file);
    EXPECT_EQ(codes(), QStringList({"X", "A", "B", "C"}));
    EXPECT_EQ(status(3), DataListStatus::Ok); // each new row was selected and generated
    EXPECT_EQ(selected(), QList<int>({3}));
    import(file);
    EXPECT_EQ(codes(), QStringList({"X", "A", "B", "C"}));
    EXPECT_TRUE(selected().isEmpty());
}

// Adding line by line would load every new code into the input and generate it; the import loads only
// what the last of those loads would have left there.
TEST_F(DataListFiles, ImportEndsAsAddingEachLineWouldButGeneratesOnce) {
    // Each case gives the rows listed before the import, which of them are selected, and the
    // file's bytes.
    struct Case {
        const char* label;
        QStringList before;
        QList<int> selectedBefore;
        QByteArray file;
    };
    // The cases cover a last line repeating a listed code, a last line repeating an earlier line,
    // nothing new, only empty lines, and a new code followed by two repeats.
    const std::vector<Case> cases = {
        {"new codes", {}, {}, "A\nB\nC\n"},
        {"last line repeats a listed code", {"X", "Y"}, {1}, "A\nB\nX\n"},
        {"last line repeats an earlier line", {"X"}, {0}, "A\nB\nA\n\n"},
        {"nothing new", {"X", "Y"}, {0, 1}, "X\n\nY\n"},
        {"empty lines only", {"X"}, {0}, "\n\r\n"},
        {"new, then repeated twice", {"X"}, {}, "A\nX\nX\n"},
    };
    // Restores the case's rows and selection before each of the two runs.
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
        // The reference run: the file's bytes are decoded and split with the DataListText helpers,
        // then added one by one through addRows.
        addRows(splitLines(decodeText(c.file)));
        const QStringList codesLineByLine = codes();
        const QList<int> selectedLineByLine = selected();
        const QString inputLineByLine = input();

        prepare(c);
        const int before = generations;
        import(writeFile(QStringLiteral("in.txt"), c.file));
        EXPECT_EQ(codes(), codesLineByLine) << c.label;
        EXPECT_EQ(selected(), selectedLineByLine) << c.label;
        EXPECT_EQ(input(), inputLineByLine) << c.label;
        // The import may generate once or not at all, where the line-by-line run generates for
        // each new code.
        EXPECT_LE(generations - before, 1) << c.label;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// 10,000 lines "L1" to "L10000", joined by CR LF.
TEST_F(DataListFiles, CancelledImportKeepsTheRowsAddedSoFar) {
    QStringList lines;
    for (int n = 1; n <= 10000; ++n)
        lines.append(QStringLiteral("L%1").arg(n));
    const QString file = writeFile(QStringLiteral("many.txt"), lines.join(QStringLiteral("\r\n")).toUtf8());
    bool cancelled = false;
    // On each insertion of rows, the progress dialog must exist. std::exchange makes the cancel
    // happen only on the first call. The view is the connection's context, so the connection ends
    // with the view.
    QObject::connect(&model(), &QAbstractItemModel::rowsInserted, view, [&] {
        auto* progress = window.findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        if (!std::exchange(cancelled, true))
            progress->cancel();
    });
    const int before = generations;
    import(file);
    // The rows kept are a leading part of the file. The last of them is selected and loaded, and
    // it is generated once.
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

// A large file shows its progress while it is read, not only once it has been read: Cancel stops it in
// the middle of a long line, and the rows before that line stay.
TEST_F(DataListFiles, ALargeImportCanBeCancelledWhileItIsRead) {
    // One 8 MiB line between FIRST and LAST, so reading it takes long enough for the progress
    // dialog to show.
    const QString file =
        writeFile(QStringLiteral("large.txt"), "FIRST\n" + QByteArray(8 * 1024 * 1024, 'y') + "\nLAST\n");
    int shownAt = -1; // the progress when the dialog was first seen
    int maximum = 0;
    // A 0 ms timer fires whenever the event loop runs, including while the import processes
    // events. It presses Cancel once, the first time the progress dialog is visible.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* progress = window.findChild<QProgressDialog*>();
        // A shownAt of 0 or more means Cancel was already pressed.
        if (!progress || !progress->isVisible() || shownAt >= 0)
            return;
        shownAt = progress->value();
        maximum = progress->maximum();
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watcher.start(0);
    import(file);
    watcher.stop();
    EXPECT_GE(shownAt, 0) << "the progress was shown";
    // A value below the maximum shows the dialog appeared before reading had ended.
    EXPECT_LT(shownAt, maximum);
    EXPECT_TRUE(codes() == QStringList({"FIRST"})) << codes().size() << " rows"; // no printing of megabytes
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DataListFiles, ImportsAMultiMegabyteLineWholeIntoEitherEditor) {
    // A 3 MiB line with '1' at indices 0, 7, 14 and so on, so it is not a single repeated
    // character.
    QString line(3 * 1024 * 1024, u'A');
    for (qsizetype i = 0; i < line.size(); i += 7)
        line[i] = u'1';
    const QString file = writeFile(QStringLiteral("long.txt"), line.toUtf8() + "\r\n");
    // The import runs into an empty list, first with a linear and then with a two-dimensional
    // input editor. Each time, the whole line lands in the row and in the input, with one
    // generation.
    for (const SymbologyKind type : {SymbologyKind::Linear, SymbologyKind::TwoDimensional}) {
        controller->deleteAllCodes();
        inputEdit->setType(type);
        const int before = generations;
        import(file);
        EXPECT_EQ(codes(), QStringList({line})) << int(type);
        EXPECT_TRUE(input() == line) << int(type); // no printing of megabytes on failure
        EXPECT_EQ(generations - before, 1) << int(type);
    }
}

// A missing file adds nothing and shows one error naming it.
TEST_F(DataListFiles, UnreadableFileAddsNothingAndIsShown) {
    addRows({"X"});
    import(path(QStringLiteral("missing.txt")));
    EXPECT_EQ(codes(), QStringList({"X"}));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.kinds[0], MessageKind::Error);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("missing.txt")));

    // A cancelled file dialog imports nothing and shows no further message.
    prompts.fileNames.push_back(std::nullopt); // cancelled dialog
    controller->importTextFile();
    EXPECT_EQ(prompts.messages.size(), 1);
}

// A text export imported into an empty list gives the same codes, the leading space and é
// included.
TEST_F(DataListFiles, ExportedListImportsBackIntoAnEmptyList) {
    addRows({"A", " B", QStringLiteral("\u00E9")});
    const QString file = path(QStringLiteral("round.txt"));
    prompts.fileNames.push_back(file);
    controller->exportTextFile();
    controller->deleteAllCodes();
    import(file);
    EXPECT_EQ(codes(), QStringList({"A", " B", QStringLiteral("\u00E9")}));
}

namespace {

// Picks the columns by their texts in the CSV import dialog and confirms it.
void pickColumns(const QString& data, const QString& name) {
    // Registers the callback for the next dialog. It fails the test unless that dialog is a
    // CsvImportDialog, sets both column boxes by their text and presses OK.
    whenModal([data, name](QWidget* widget) {
        auto* dialog = qobject_cast<CsvImportDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->dataColumnBox->setCurrentText(data);
        dialog->nameColumnBox->setCurrentText(name);
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
}

// RFC 4180 fields: quoted commas, doubled quotes, line breaks of every kind inside quotes, spaces kept.
const QByteArray kLabels = "sku,\"label, long\",code\r\n"
                           "1,\"a, b\",\"ONE\"\r\n"
                           "2,\"say \"\"hi\"\"\",TWO\n"
                           "3,,\"THREE\r\nLINES\"\r\n"
                           "4,\"x\ny\", four \r"
                           "5,dup,ONE\r\n"
                           "6,empty,\r\n";

} // namespace

// "KEPT" stays first. With data column "code" and names from "label, long", THREE's quoted line
// break and the spaces around " four " are read whole.
TEST_F(DataListFiles, CsvImportTakesTheChosenDataAndNameColumns) {
    addRows({"KEPT"});
    pickColumns(QStringLiteral("code"), QStringLiteral("label, long"));
    import(writeFile(QStringLiteral("labels.csv"), kLabels));
    // A code the list has already, and an empty one, are skipped as in a text import.
    EXPECT_EQ(codes(), QStringList({"KEPT", "ONE", "TWO", "THREE\r\nLINES", " four "}));
    // Expected names by row: KEPT has none, and the label field of record 3 is empty in the file.
    const QStringList names = {QString(), "a, b", "say \"hi\"", QString(), "x\ny"};
    for (int row = 0; row < model().rowCount(); ++row) {
        EXPECT_EQ(model().name(row), names[row]) << row;
        // The list shows the code as always; the file's columns follow it.
        EXPECT_EQ(model().data(model().index(row, DataListModel::Column::Code)).toString(), codes()[row])
            << row;
    }
    // Every header of the file is kept, in file order, not only the two chosen columns.
    EXPECT_EQ(model().keptColumns(), QStringList({"sku", "label, long", "code"}));
    EXPECT_EQ(model().nameColumn(), QStringLiteral("label, long"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();

    controller->deleteAllCodes();
    EXPECT_EQ(model().nameColumn(), QString()); // an empty list has no names to offer
}

// A list from a CSV file saves as CSV with every column of the file, as they were, in the order read, the
// code column holding each row's code as edited; it imports again into the same rows and columns.
TEST_F(DataListFiles, CsvListSavesEveryColumnBackAndImportsAgain) {
    // Three products with a quoted comma, a quoted line break with doubled quotes, an empty Price,
    // UTF-8 letters, and a Price padded with spaces.
    const QByteArray utf8 = "EAN,Product,Price\r\n"
                            "4006381333931,\"Oat Milk, 1 l\",1.99\r\n"
                            "5901234123457,\"Br\xc3\xb6tchen\n\"\"fresh\"\"\",\r\n"
                            "9780201379624,caf\xc3\xa9 \xe2\x82\xac, 3 \r\n";
    pickColumns(QStringLiteral("EAN"), QStringLiteral("Product"));
    import(writeFile(QStringLiteral("products.csv"), utf8));
    ASSERT_EQ(model().rowCount(), 3);
    // Row 2's code is edited before saving, so the EAN column must hold the edited code.
    model().setCode(2, QStringLiteral("9780201379631"));
    // The model's records, taken after the edit, are what the saved file must hold.
    std::vector<QStringList> records;
    for (int row = 0; row < model().rowCount(); ++row)
        records.push_back(model().record(row));
    const QString saved = path(QStringLiteral("saved.csv"));
    prompts.fileNames.push_back(saved);
    controller->exportTextFile();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file is read back with CsvReader rather than compared byte for byte.
    CsvReader reader(file);
    EXPECT_EQ(reader.header(), QStringList({"EAN", "Product", "Price"}));
    const CsvColumns read = readCsvColumns(reader, 0, -1);
    ASSERT_EQ(read.records.size(), 3);
    EXPECT_EQ(read.records[1],
              QStringList({"5901234123457", QStringLiteral("Br\u00f6tchen\n\"fresh\""), ""}));
    EXPECT_EQ(read.records[2], QStringList({"9780201379631", QStringLiteral("caf\u00e9 \u20ac"), " 3 "}));
    // Every saved record equals the model's record taken before the export.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(read.records[row], records[std::size_t(row)]) << row;

    // Importing the saved file with the same choices restores the columns, records and names.
    controller->deleteAllCodes();
    pickColumns(QStringLiteral("EAN"), QStringLiteral("Product"));
    import(saved);
    EXPECT_EQ(model().keptColumns(), QStringList({"EAN", "Product", "Price"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model().record(row), records[std::size_t(row)]) << row;
    EXPECT_EQ(model().name(1), QStringLiteral("Br\u00f6tchen\n\"fresh\""));
}

// A text list keeps no columns and saves as text, as always.
TEST_F(DataListFiles, TextListKeepsNoColumnsAndSavesAsText) {
    import(writeFile(QStringLiteral("codes.txt"), "A,1\r\nB;2\r\n"));
    // A .txt file is split only at line breaks, so commas and semicolons stay in the codes. The
    // model keeps its base column count, and the export writes plain text.
    EXPECT_EQ(codes(), QStringList({"A,1", "B;2"}));
    EXPECT_EQ(model().columnCount(), int(DataListModel::ColumnCount));
    const QString saved = path(QStringLiteral("saved.txt"));
    prompts.fileNames.push_back(saved);
    controller->exportTextFile();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("A,1\r\nB;2\r\n"));
}

// Cancelling the column dialog adds nothing and leaves the recent imports list as it was.
TEST_F(DataListFiles, CsvImportWithoutANameColumnOrCancelled) {
    const QString file = writeFile(QStringLiteral("LABELS.CSV"), kLabels); // the extension in any case
    whenModal([](QWidget* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    const QStringList recentBefore = RecentFiles(remembered::kRecentImported).paths();
    import(file);
    EXPECT_TRUE(codes().isEmpty());
    EXPECT_EQ(RecentFiles(remembered::kRecentImported).paths(), recentBefore)
        << "a cancelled import is no recent one";

    // With "(none)" as name column, the sku column gives codes 1 to 6. The file goes first in the
    // recent imports list as an absolute path, and no name column is set.
    pickColumns(QStringLiteral("sku"), QStringLiteral("(none)"));
    import(file);
    EXPECT_EQ(codes(), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(RecentFiles(remembered::kRecentImported).paths().value(0), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(model().name(0), QString());
    EXPECT_EQ(model().nameColumn(), QString());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// A broken CSV file adds nothing and says in one line which file and which line is at fault.
TEST_F(DataListFiles, BrokenCsvAddsNothingAndNamesFileAndLine) {
    // asksColumns tells whether the header reads well enough for the column dialog to open before
    // the fault is found. problem is the text expected after the file name.
    const struct {
        const char* label;
        QByteArray bytes;
        bool asksColumns;
        QString problem;
    } cases[] = {
        {"short record", "a,b\n1,2\n3\n", true,
         QStringLiteral("CSV line 3: the header has 2 fields, this record has 1.")},
        {"open quote", "a,b\n1,\"2\n3,4\n", true,
         QStringLiteral("CSV line 2: the quoted field that starts here has no closing quote.")},
        {"text after a quote", "code\n\"A\"B\n", false,
         QStringLiteral(
             "CSV line 2: text follows the closing quote of field 1; a quote inside a quoted field is "
             "written twice.")},
        {"empty file", "", false,
         QStringLiteral("The CSV file is empty: its first line must name the columns.")},
    };
    // "KEPT" has to survive every failed import.
    addRows({"KEPT"});
    for (const auto& c : cases) {
        prompts.messages.clear();
        prompts.kinds.clear();
        const QString file = writeFile(QStringLiteral("broken.csv"), c.bytes);
        // Only cases whose header parses get the column dialog, answered with column b and no
        // names.
        if (c.asksColumns)
            pickColumns(QStringLiteral("b"), QStringLiteral("(none)"));
        import(file);
        EXPECT_EQ(codes(), QStringList({"KEPT"})) << c.label;
        ASSERT_EQ(prompts.messages.size(), 1) << c.label;
        EXPECT_EQ(prompts.kinds[0], MessageKind::Error) << c.label;
        // The message names the file in quotes, then the problem.
        EXPECT_EQ(prompts.messages[0], QStringLiteral("Cannot import \"%1\". %2").arg(file, c.problem))
            << c.label;
        EXPECT_FALSE(prompts.messages[0].contains(QLatin1Char('\n'))) << c.label;
    }
}

// A semicolon-separated file (as most European spreadsheets write) imports by its columns; a delimiter
// chosen by hand in the dialog reads the file again with it.
TEST_F(DataListFiles, CsvImportReadsTheColumnsWithTheDialogsDelimiter) {
    // The delimiter chosen here is remembered; the other tests import with the detected one.
    const auto forget = qScopeGuard([] { QSettings().remove(QStringLiteral("csvImport")); });
    QString shownDelimiter;
    // Records the delimiter shown when the dialog opens, then picks "code" as data and "sku" as
    // names.
    whenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CsvImportDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        shownDelimiter = dialog->delimiterBox->currentText();
        dialog->dataColumnBox->setCurrentText(QStringLiteral("code"));
        dialog->nameColumnBox->setCurrentText(QStringLiteral("sku"));
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    import(writeFile(QStringLiteral("semicolons.csv"), "sku;code\r\n1;\"ONE;1\"\r\n2;TWO\r\n"));
    // With no delimiter chosen, detection shows semicolon, and the quotes keep "ONE;1" whole.
    EXPECT_EQ(shownDelimiter, QStringLiteral("Detect (semicolon)"));
    EXPECT_EQ(codes(), QStringList({"ONE;1", "TWO"}));
    EXPECT_EQ(model().name(1), QStringLiteral("2"));

    controller->deleteAllCodes();
    whenModal([](QWidget* widget) {
        auto* dialog = qobject_cast<CsvImportDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        // With Comma chosen by hand, the header "sku;id;x,code" splits into "sku;id;x" and "code",
        // so the code column reads THREE.
        dialog->delimiterBox->setCurrentText(QStringLiteral("Comma"));
        dialog->dataColumnBox->setCurrentText(QStringLiteral("code"));
        dialog->nameColumnBox->setCurrentText(QStringLiteral("(none)"));
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    import(writeFile(QStringLiteral("mixed.csv"), "sku;id;x,code\r\n1;2;3,THREE\r\n"));
    EXPECT_EQ(codes(), QStringList({"THREE"}));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace vantrel
