#include "cli/InputRows.h"
#include "datalist/DataListText.h"
#include "datalist/TextStreamDecoder.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vantrel {

// A text list streamed row by row gives the rows the data list's import reads from the whole file.

namespace {

struct ListCase {
    const char* label;
    QByteArray bytes;
};

void PrintTo(const ListCase& list, std::ostream* stream) {
    *stream << list.label;
}

QByteArray filler(qsizetype size) {
    return QByteArray(size, 'x');
}

class InputRowsText : public TempDirTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(InputRowsText, MatchTheImport) {
    const QString file = path(QStringLiteral("list.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(GetParam().bytes);
    }
    InputRows rows(file, false);
    QStringList streamed;
    qint64 number = 0;
    while (const std::optional<InputRow> row = rows.next()) {
        EXPECT_EQ(row->number, ++number);
        streamed << row->data;
    }
    EXPECT_EQ(streamed, splitLines(readTextFile(file)));
    EXPECT_EQ(rows.fraction(), 1.0);
}

constexpr qsizetype kChunk = TextStreamDecoder::kChunkBytes;

INSTANTIATE_TEST_SUITE_P(
    Table, InputRowsText,
    ::testing::Values(ListCase{"empty", QByteArray()},
                      ListCase{"mixed line ends, empty lines", QByteArray("a\r\nb\n\nc\rd\r\r\ne")},
                      ListCase{"line end at the end", QByteArray("a\nb\r\n")},
                      ListCase{"lone CR at the end", QByteArray("a\r")},
                      ListCase{"CR LF split by a chunk", filler(kChunk - 1) + "\r\nnext\n"},
                      ListCase{"CR then CR LF at a chunk's end", filler(kChunk - 2) + "\r\r\nlast"},
                      ListCase{"line longer than a chunk", filler(3 * kChunk + 5) + "\nshort"},
                      ListCase{"Windows-1252", QByteArray("caf\xe9\r\nna\xefve\r\n")},
                      ListCase{"UTF-16 LE with a mark", QByteArray("\xff\xfe"
                                                                   "a\0\r\0\n\0b\0",
                                                                   10)},
                      ListCase{"UTF-8 with a mark", QByteArray("\xef\xbb\xbf"
                                                               "a\nb")}));

void writeBytes(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

struct NulCase {
    const char* label;
    QByteArray bytes;
    bool csv;
    QStringList data;
    QStringList failures;
};

void PrintTo(const NulCase& test, std::ostream* stream) {
    *stream << test.label;
}

class InputRowsNul : public TempDirTest, public ::testing::WithParamInterface<NulCase> {};

// Where the data list's import ends the text at a NUL, the batch command fails that row alone and reads on.
TEST_P(InputRowsNul, FailTheirRowAndReadOn) {
    const QString file = path(QStringLiteral("list"));
    writeBytes(file, GetParam().bytes);
    InputRows rows(file, GetParam().csv);
    QStringList data;
    QStringList failures;
    while (const std::optional<InputRow> row = rows.next()) {
        data << row->data;
        failures << row->failure;
    }
    EXPECT_EQ(data, GetParam().data);
    EXPECT_EQ(failures, GetParam().failures);
}

const QString kNulLine = QStringLiteral("The line contains a NUL character.");

INSTANTIATE_TEST_SUITE_P(
    Table, InputRowsNul,
    ::testing::Values(
        NulCase{"text",
                QByteArray("code\nA\0B\nC\n", 10),
                false,
                {"code", QString::fromUtf16(u"A\u0000B", 3), "C"},
                {"", kNulLine, ""}},
        NulCase{"a NUL alone", QByteArray("\0\nC", 3), false, {QString(QChar(0)), "C"}, {kNulLine, ""}},
        NulCase{"UTF-16",
                QByteArray("\xff\xfe"
                           "A\0\0\0\n\0C\0",
                           10),
                false,
                {QString::fromUtf16(u"A\u0000", 2), "C"},
                {kNulLine, ""}},
        NulCase{"CSV data field",
                QByteArray("data,sku\nA\0B,1\nC,2\n", 19),
                true,
                {QString::fromUtf16(u"A\u0000B", 3), "C"},
                {"The data field contains a NUL character.", ""}}));

// A line of any length is looked at once: the search for its end does not start again with every chunk,
// and the reading does not copy the line again with every chunk either.
TEST(InputRowsLongLine, IsScannedOnce) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("long.txt"));
    constexpr qsizetype kLong = 64 * TextStreamDecoder::kChunkBytes; // 4 MiB: 64 chunks
    writeBytes(file, "A\n" + QByteArray(kLong, 'y') + "\nB");
    InputRows rows(file, false);
    QList<qsizetype> lengths;
    while (const std::optional<InputRow> row = rows.next())
        lengths << row->data.size();
    EXPECT_EQ(lengths, (QList<qsizetype>{1, kLong, 1}));
    EXPECT_LE(rows.charactersScanned(), kLong + 5);
}

// The share of the input the rows taken so far stand for, not how much the reader has buffered: a list
// smaller than a chunk does not show 100 % from its first row.
TEST(InputRowsFraction, FollowsTheRowsTaken) {
    QTemporaryDir folder;
    const struct {
        const char* label;
        const char* name;
        QByteArray bytes;
        bool csv;
        QList<double> fractions;
    } cases[] = {
        {"text", "l.txt", "aaa\nbbb\nccc\nddd\n", false, {0, 0.25, 0.5, 0.75, 1.0}},
        {"text, last line without an end",
         "l.txt",
         "aaa\nbbb\nccc\nddd",
         false,
         {0, 4 / 15.0, 8 / 15.0, 12 / 15.0, 1.0}},
        {"two-byte characters",
         "l.txt",
         "\xc3\xa9\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9\xc3\xa9\n",
         false,
         {0, 0.5, 1.0}},
        {"CSV: the header is read first", "l.csv", "hhh\naaa\nbbb\nccc\n", true, {0.25, 0.5, 0.75, 1.0}},
    };
    for (const auto& c : cases) {
        const QString file = folder.filePath(QString::fromLatin1(c.name));
        writeBytes(file, c.bytes);
        InputRows rows(file, c.csv);
        QList<double> fractions{rows.fraction()};
        while (rows.next())
            fractions << rows.fraction();
        EXPECT_EQ(fractions, c.fractions) << c.label;
    }
}

TEST(InputRowsCsv, TakeTheDataColumnAndKeepEveryField) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("l.csv"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("sku,data\n\"a\nb\",x\n\nc,\"y,z\"\n");
    }
    InputRows rows(file, true);
    rows.useDataColumn(QStringLiteral("DATA"));
    const std::optional<InputRow> first = rows.next();
    const std::optional<InputRow> second = rows.next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->data, QStringLiteral("x"));
    EXPECT_EQ(first->fields, (QStringList{QStringLiteral("a\nb"), QStringLiteral("x")}));
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(second->data, QStringLiteral("y,z"));
    EXPECT_FALSE(rows.next());
}

} // namespace

} // namespace vantrel
