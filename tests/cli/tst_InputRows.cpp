#include "DataListText.h"
#include "InputRows.h"
#include "TempDir.h"
#include "TextStreamDecoder.h"

#include <QFile>

#include <gtest/gtest.h>

// A text list streamed row by row gives the rows the data list's import reads from the whole file.

namespace {

struct ListCase {
    const char* label;
    QByteArray bytes;
};

void PrintTo(const ListCase& list, std::ostream* stream) { *stream << list.label; }

QByteArray filler(qsizetype size) { return QByteArray(size, 'x'); }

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
                      ListCase{"UTF-16 LE with a mark", QByteArray("\xff\xfe" "a\0\r\0\n\0b\0", 10)},
                      ListCase{"ends at a NUL", QByteArray("a\nb\0c\n", 6)}));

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
