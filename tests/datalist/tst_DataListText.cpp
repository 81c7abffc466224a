/*
 * Tests the text layer under data lists. decodeText picks an encoding from a byte-order mark, or
 * else from whether the bytes are valid UTF-8, and stops at a NUL. splitLines and the streaming
 * LineSplitter end lines at CRLF, CR or LF. writeTextFile and writeCsvFile write CRLF-ended UTF-8
 * without a mark, and readTextFile, CsvReader and readCsvColumns read it back. The file tests run
 * on paths from TempDirTest, and each CSV round trip runs again with a tiny chunk size so that
 * quotes, line ends and multi-byte characters fall across the reader's chunk ends.
 */
#include "barcode/AppError.h"
#include "datalist/CsvReader.h"
#include "datalist/DataListText.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace vantrel {

namespace {

// One decoding expectation: label names the case in the failure output, bytes is the raw file
// content, and text is the string decodeText must return for it.
struct DecodeCase {
    const char* label;
    QByteArray bytes;
    QString text;
};

// Builds a QByteArray from byte values so a case can hold bytes above 0x7F and embedded zeros,
// which a char literal would cut at the first NUL.
QByteArray bytes(std::initializer_list<unsigned char> values) {
    QByteArray bytes;
    for (unsigned char value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

// The marked cases expect the text without the mark. The unmarked UTF-8 case and the Windows-1252
// case both spell "caf" plus an accented letter, so only the validity check can tell them apart:
// the Windows-1252 bytes are not valid UTF-8. In the NUL case the decoded text stops before the
// zero byte, so the C after it is lost. Empty input decodes to an empty string.
TEST(DecodeText, ChoosesTheEncodingByMarkThenByValidity) {
    const std::vector<DecodeCase> cases = {
        {"UTF-8 mark", bytes({0xEF, 0xBB, 0xBF, 'c', 'a', 'f', 0xC3, 0xA9}), QStringLiteral("caf\u00E9")},
        {"UTF-16 LE mark", bytes({0xFF, 0xFE, 'A', 0, 0x16, 0x04}), QStringLiteral("A\u0416")},
        {"UTF-16 BE mark", bytes({0xFE, 0xFF, 0, 'A', 0x04, 0x16}), QStringLiteral("A\u0416")},
        {"UTF-8 without mark", bytes({'c', 'a', 'f', 0xC3, 0xA9}), QStringLiteral("caf\u00E9")},
        {"Windows-1252", bytes({'c', 'a', 'f', 0xE9, ' ', 0x80, 0x93}),
         QStringLiteral("caf\u00E9 \u20AC\u201C")},
        {"ends at NUL", bytes({'A', '\r', '\n', 'B', 0, 'C'}), QStringLiteral("A\r\nB")},
        {"empty", QByteArray(), QString()},
    };
    // The label is streamed into the failure message so that a failing row can be told from the
    // others.
    for (const DecodeCase& c : cases)
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.label;
}

// CRLF, a lone CR and LF each end one line, and a final terminator adds no empty line:
// "A\r\nB\r\nC\r\n" gives three lines. A lone "\n" gives one empty line, while empty text gives
// none. Empty and space-only lines in the middle are kept as they are.
TEST(SplitLines, EndsLinesAtCrLfCrOrLfWithoutAnExtraEmptyLine) {
    const std::vector<std::pair<QString, QStringList>> cases = {
        {QStringLiteral("A\r\nB\r\nC\r\n"), {"A", "B", "C"}},
        {QStringLiteral("A\nB\nC"), {"A", "B", "C"}},
        {QStringLiteral("A\rB\rC\r"), {"A", "B", "C"}},
        {QStringLiteral("A\r\n\r\n  \r\nB"), {"A", "", "  ", "B"}},
        {QStringLiteral("\n"), {""}},
        {QString(), {}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitLines(text), lines) << text.toStdString();
}

// Fed in two pieces split at every position, or one character at a time, the splitter makes the lines
// splitLines makes of the whole text.
TEST(LineSplitter, MakesTheLinesOfTheWholeTextWhereverThePiecesEnd) {
    // "\r\r\n\n\r" mixes every terminator, so a CR followed by CRLF, then an LF, then a final CR
    // must each end exactly one line. When a piece ends right after a CR, the splitter cannot yet
    // tell whether an LF follows.
    const QString texts[] = {QStringLiteral("A\r\nB\r\nC\r\n"),
                             QStringLiteral("A\nB\nC"),
                             QStringLiteral("A\rB\rC\r"),
                             QStringLiteral("A\r\n\r\n  \r\nB"),
                             QStringLiteral("\n"),
                             QStringLiteral("\r\r\n\n\r"),
                             QStringLiteral("long line\r"),
                             QString()};
    // Each run uses a fresh splitter. add returns the lines its piece completes, and finish
    // returns what is still unterminated, such as the final C of "A\nB\nC".
    const auto feed = [](const QList<QStringView>& pieces) {
        LineSplitter splitter;
        QStringList lines;
        for (const QStringView piece : pieces)
            lines += splitter.add(piece);
        return lines + splitter.finish();
    };
    for (const QString& text : texts) {
        const QStringList whole = splitLines(text);
        // at runs up to and including text.size(), so the split with an empty first piece and the
        // split with an empty last piece are both tried.
        for (qsizetype at = 0; at <= text.size(); ++at)
            EXPECT_EQ(feed({QStringView(text).left(at), QStringView(text).mid(at)}), whole)
                << text.toStdString() << " split at " << at;
        QList<QStringView> characters;
        for (qsizetype i = 0; i < text.size(); ++i)
            characters << QStringView(text).mid(i, 1);
        EXPECT_EQ(feed(characters), whole) << text.toStdString() << " by characters";
    }
}

// Fixture from TempDirTest; its path() helper names the files used below.
class DataListFileTest : public TempDirTest {};

// First the exact bytes are checked: CRLF after every line, including the last, and nothing before
// the A. Then a non-ASCII line and a space-only line go through readTextFile and splitLines, and
// both must come back unchanged.
TEST_F(DataListFileTest, WritesCrLfLinesInUtf8WithoutMarkAndReadsThemBack) {
    const QString file = path(QStringLiteral("list"));
    writeTextFile(file, {"A", "B", "C"});
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("A\r\nB\r\nC\r\n"));

    writeTextFile(file, {QStringLiteral("caf\u00E9"), QStringLiteral("  ")});
    EXPECT_EQ(splitLines(readTextFile(file)), (QStringList{QStringLiteral("caf\u00E9"), "  "}));
}

// Reading a missing file must throw an AppError whose text contains the path. The failed write
// aims below a plain file, so it must throw, and the plain file must still hold its old line.
TEST_F(DataListFileTest, MissingFileAndUnwritableTargetRaiseErrorsNamingThePath) {
    const QString missing = path(QStringLiteral("missing.txt"));
    try {
        readTextFile(missing);
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().contains(missing)) << error.text().toStdString();
    }
    const QString target = path(QStringLiteral("keep.txt"));
    writeTextFile(target, {"old"});
    const QString blocked = target + QStringLiteral("/sub/list.txt"); // a folder below a plain file
    EXPECT_THROW(writeTextFile(blocked, {"new"}), AppError);
    EXPECT_EQ(splitLines(readTextFile(target)), QStringList{"old"});
}

// The CSV export and the reader agree on every code a list can hold, also across the reader's chunk ends.
TEST_F(DataListFileTest, CsvFileReadsBackEveryCodeWhole) {
    // The codes hold an embedded LF, CR and CRLF, the delimiter, quotes, a space-only code, a
    // character outside the BMP stored as a surrogate pair, and 300 characters that span many
    // 7-byte chunks.
    const QStringList codes = {QStringLiteral("A"),
                               QStringLiteral("line\nbreak"),
                               QStringLiteral("cr\rlf\r\n"),
                               QStringLiteral("a,b"),
                               QStringLiteral("\"quoted\""),
                               QStringLiteral("  "),
                               QStringLiteral("caf\u00E9 \u0416 \U0001F600"),
                               QString(300, u'x')};
    const QString file = path(QStringLiteral("list.csv"));
    writeCsvFile(file, codes);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Every field is quoted and the header field is Code. Records end in CRLF, while an LF inside
    // a code stays raw within its quotes.
    EXPECT_TRUE(written.readAll().startsWith("\"Code\"\r\n\"A\"\r\n\"line\nbreak\"\r\n"));
    // A 7-byte chunk forces quoted fields, CRLF pairs and multi-byte UTF-8 sequences across chunk
    // ends; the decoder's own kChunkBytes size is checked as well.
    for (const qint64 chunkBytes : {qint64(7), TextStreamDecoder::kChunkBytes}) {
        ASSERT_TRUE(written.seek(0));
        CsvReader reader(written, chunkBytes);
        EXPECT_EQ(reader.header(), QStringList{"Code"});
        // Column 0 supplies the codes, and -1 selects no name column.
        EXPECT_EQ(readCsvColumns(reader, 0, -1).codes, codes) << chunkBytes;
    }
}

// Files keep their bytes whatever the user's locale: a list written while German is the default locale
// reads back code for code and writes again byte for byte, decimal points and commas as they were.
TEST_F(DataListFileTest, CsvWrittenUnderAGermanLocaleReadsBackByteIdentical) {
    // Sets the process-wide default locale for this scope and restores it in the destructor, so a
    // failing check cannot leave German formatting behind for later tests. previous is
    // default-constructed before the constructor body runs, so it holds the default from before
    // the switch.
    struct DefaultLocale {
        QLocale previous;
        explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
        ~DefaultLocale() { QLocale::setDefault(previous); }
    } german{QLocale(QLocale::German, QLocale::Germany)};
    // The codes look like numbers in either decimal convention, so any locale-aware number
    // conversion on the write or the read path would show up as a changed separator.
    const QStringList codes = {QStringLiteral("0.33"),          QStringLiteral("1,5"),
                               QStringLiteral("1.234,56"),      QStringLiteral("-0.001"),
                               QStringLiteral("3e5"),           QStringLiteral("12345678"),
                               QStringLiteral("Stra\u00DFe;10")};
    const QString first = path(QStringLiteral("first.csv"));
    const QString second = path(QStringLiteral("second.csv"));
    writeCsvFile(first, codes);
    QFile written(first);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The check runs on the raw bytes, so the points and commas are seen exactly as written.
    EXPECT_TRUE(bytes.contains("\"0.33\"\r\n\"1,5\"\r\n\"1.234,56\"")) << bytes.constData();
    ASSERT_TRUE(written.seek(0));
    CsvReader reader(written);
    const QStringList readBack = readCsvColumns(reader, 0, -1).codes;
    EXPECT_EQ(readBack, codes);
    // Writing the read-back codes must reproduce the first file's bytes exactly.
    writeCsvFile(second, readBack);
    QFile again(second);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}

TEST_F(DataListFileTest, CsvColumnsTakeTheDataAndNameColumnsInOrder) {
    QFile file(path(QStringLiteral("labels.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand: an unquoted header, a quoted field holding the delimiter, an empty field,
    // and a quoted field holding an LF.
    file.write("sku,label,code\r\n1,\"a, b\",ONE\r\n2,,\"TWO\nLINES\"\r\n");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CsvReader reader(file);
    // Column 2 gives the codes and column 1 the names. The header row is left out, and the empty
    // name keeps its slot, so names stay aligned with codes.
    const CsvColumns withNames = readCsvColumns(reader, 2, 1);
    EXPECT_EQ(withNames.codes, (QStringList{"ONE", "TWO\nLINES"}));
    EXPECT_EQ(withNames.names, (QStringList{"a, b", ""}));
    ASSERT_TRUE(file.seek(0));
    CsvReader again(file);
    // With -1 as the name column, names comes back empty.
    const CsvColumns withoutNames = readCsvColumns(again, 0, -1);
    EXPECT_EQ(withoutNames.codes, (QStringList{"1", "2"}));
    EXPECT_TRUE(withoutNames.names.isEmpty());
}

// A table of several columns reads back record for record: quotes, delimiters, line breaks of every kind,
// spaces, empty fields and text beyond Latin-1, across the reader's chunk ends.
TEST_F(DataListFileTest, CsvTableReadsBackEveryRecordWhole) {
    // Header fields need quoting too: one holds the delimiter and one holds quotes.
    const QStringList header = {"EAN", "Product, name", "Note \"x\""};
    const QList<QStringList> records = {
        {"4006381333931", "Oat Milk, 1 l", QStringLiteral("caf\u00E9 \u0416 \U0001F600")},
        {"5901234123457", "two\nlines", "cr\rlf\r\n"},
        {"1", "", "  "},
        {"2", "\"quoted\"", QString(300, u'x')},
    };
    const QString file = path(QStringLiteral("table.csv"));
    // writeCsvTable gets each record from the callback by row index, given the record count.
    writeCsvTable(file, header, records.size(), [&records](qsizetype row) { return records.at(row); });
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A quote inside a field is written doubled inside the enclosing quotes.
    EXPECT_TRUE(written.readAll().startsWith("\"EAN\",\"Product, name\",\"Note \"\"x\"\"\"\r\n"));
    for (const qint64 chunkBytes : {qint64(7), TextStreamDecoder::kChunkBytes}) {
        ASSERT_TRUE(written.seek(0));
        CsvReader reader(written, chunkBytes);
        EXPECT_EQ(reader.header(), header);
        const CsvColumns read = readCsvColumns(reader, 0, 1);
        // records holds every column of each data row, and codes repeats column 0 alone.
        EXPECT_EQ(read.records, records) << chunkBytes;
        EXPECT_EQ(read.codes, (QStringList{"4006381333931", "5901234123457", "1", "2"}));
    }
}

// Only a final .csv extension counts, in any letter case. A bare "csv" has no extension, and
// "list.csv.txt" ends in .txt.
TEST(IsCsvFileName, TellsCsvByTheExtensionInAnyCase) {
    for (const auto& [name, csv] :
         std::initializer_list<std::pair<const char*, bool>>{{"list.csv", true},
                                                             {"LIST.CSV", true},
                                                             {"/tmp/a.b.Csv", true},
                                                             {"list.txt", false},
                                                             {"csv", false},
                                                             {"list.csv.txt", false},
                                                             {"list", false}})
        EXPECT_EQ(isCsvFileName(QString::fromLatin1(name)), csv) << name;
}

} // namespace vantrel
