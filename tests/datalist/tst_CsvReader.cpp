#include "barcode/AppError.h"
#include "datalist/CsvReader.h"
#include "tests/datalist/SequentialDevice.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vantrel {

namespace {

struct Row {
    QStringList fields;
    qint64 line;
};

struct ReadCase {
    const char* label;
    QByteArray bytes;
    QStringList header;
    std::vector<Row> rows;
};

struct ErrorCase {
    const char* label;
    QByteArray bytes;
    QString message;
};

// Each text is read from a file and from a pipe, in whole chunks and one byte at a time, which puts a
// chunk's end between every two characters.
struct Source {
    const char* label;
    bool sequential;
    qint64 chunkBytes;
};
const Source kSources[] = {
    {"file", false, TextStreamDecoder::kChunkBytes},
    {"file by bytes", false, 1},
    {"pipe", true, TextStreamDecoder::kChunkBytes},
    {"pipe by bytes", true, 1},
};

std::unique_ptr<QIODevice> Device(const QByteArray& bytes, bool sequential) {
    if (sequential)
        return std::make_unique<SequentialDevice>(bytes);
    auto file = std::make_unique<QBuffer>();
    file->setData(bytes);
    file->open(QIODevice::ReadOnly);
    return file;
}

std::vector<Row> ReadRows(CsvReader& reader) {
    std::vector<Row> rows;
    while (const std::optional<CsvRecord> record = reader.next()) {
        EXPECT_EQ(record->row, qint64(rows.size()) + 1) << "rows are numbered from 1 without gaps";
        rows.push_back({record->fields, record->line});
    }
    return rows;
}

} // namespace

TEST(CsvReader, ReadsRecordsOfRfc4180) {
    const std::vector<ReadCase> cases = {
        {"CR LF", "code,name\r\nA,1\r\nB,2\r\n", {"code", "name"}, {{{"A", "1"}, 2}, {{"B", "2"}, 3}}},
        {"LF without a final line end",
         "code,name\nA,1\nB,2",
         {"code", "name"},
         {{{"A", "1"}, 2}, {{"B", "2"}, 3}}},
        {"lone CR", "code\rA\rB\r", {"code"}, {{{"A"}, 2}, {{"B"}, 3}}},
        {"mixed line ends", "code\r\nA\nB\rC", {"code"}, {{{"A"}, 2}, {{"B"}, 3}, {{"C"}, 4}}},
        {"quoted comma", "code,n\n\"A,B\",x\n", {"code", "n"}, {{{"A,B", "x"}, 2}}},
        {"doubled quotes",
         "code,n\n\"say \"\"hi\"\"\",\"\"\"\"\n",
         {"code", "n"},
         {{{"say \"hi\"", "\""}, 2}}},
        {"line breaks inside quotes are kept and counted",
         "code,n\n\"A\r\nB\",1\n\"C\nD\rE\",2\nF,3\n",
         {"code", "n"},
         {{{"A\r\nB", "1"}, 2}, {{"C\nD\rE", "2"}, 4}, {{"F", "3"}, 7}}},
        {"UTF-8 mark is not part of the first name",
         "\xEF\xBB\xBF"
         "code\ncaf\xC3\xA9\n",
         {"code"},
         {{{QStringLiteral("caf\u00E9")}, 2}}},
        {"empty fields", "a,b,c\n,,\n\"\",x,\n", {"a", "b", "c"}, {{{"", "", ""}, 2}, {{"", "x", ""}, 3}}},
        {"blank lines are no rows", "a\n\nA\n\r\n\rB\n\n", {"a"}, {{{"A"}, 3}, {{"B"}, 6}}},
        {"blank lines before the header", "\r\n\nname\nA\n", {"name"}, {{{"A"}, 4}}},
        {"an empty value of one column is written quoted", "a\n\"\"\nB\n", {"a"}, {{{""}, 2}, {{"B"}, 3}}},
        {"quote inside an unquoted field is a character",
         "size,n\n12\"34,x\"\n",
         {"size", "n"},
         {{{"12\"34", "x\""}, 2}}},
        {"spaces are data", " a , b \n \"x\" ,y\n", {" a ", " b "}, {{{" \"x\" ", "y"}, 2}}},
        {"trailing comma is an empty last field", "a,b\nA,\n", {"a", "b"}, {{{"A", ""}, 2}}},
        {"quoted header names", "\"part, no\",\"a\"\"b\"\n1,2\n", {"part, no", "a\"b"}, {{{"1", "2"}, 2}}},
        {"text ends at NUL", QByteArray("a\nA\nB\0C\n", 9), {"a"}, {{{"A"}, 2}, {{"B"}, 3}}},
        {"header only", "a,b\r\n", {"a", "b"}, {}},
    };
    for (const ReadCase& c : cases) {
        for (const Source& source : kSources) {
            const std::unique_ptr<QIODevice> device = Device(c.bytes, source.sequential);
            try {
                CsvReader reader(*device, source.chunkBytes);
                EXPECT_EQ(reader.header(), c.header) << c.label << ", " << source.label;
                const std::vector<Row> rows = ReadRows(reader);
                ASSERT_EQ(rows.size(), c.rows.size()) << c.label << ", " << source.label;
                for (size_t i = 0; i < rows.size(); ++i) {
                    EXPECT_EQ(rows[i].fields, c.rows[i].fields)
                        << c.label << ", " << source.label << ", row " << i + 1;
                    EXPECT_EQ(rows[i].line, c.rows[i].line)
                        << c.label << ", " << source.label << ", row " << i + 1;
                }
            } catch (const AppError& error) {
                ADD_FAILURE() << c.label << ", " << source.label << ": " << error.what();
            }
        }
    }
}

TEST(CsvReader, ReadsUtf16AndWindows1252) {
    QByteArray utf16 = QByteArray("\xFF\xFE");
    const QString text = QStringLiteral("code\r\n\"\u0416,\U0001F600\"\r\n");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QBuffer file;
    file.setData(utf16);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CsvReader reader(file, 3); // chunks that cut units and the pair
    EXPECT_EQ(ReadRows(reader).at(0).fields, QStringList{QStringLiteral("\u0416,\U0001F600")});

    QBuffer windows;
    windows.setData("code\ncaf\xE9 \x80\n");
    ASSERT_TRUE(windows.open(QIODevice::ReadOnly));
    CsvReader windowsReader(windows);
    EXPECT_EQ(ReadRows(windowsReader).at(0).fields, QStringList{QStringLiteral("caf\u00E9 \u20AC")});
}

TEST(CsvReader, BrokenFilesGetOneLineNamingTheLine) {
    const std::vector<ErrorCase> cases = {
        {"quote left open at the end", "a,b\n1,2\n3,\"open\nmore\n",
         "CSV line 3: the quoted field that starts here has no closing quote."},
        {"quote left open in the header", "\"a\n",
         "CSV line 1: the quoted field that starts here has no closing quote."},
        {"text after a closing quote", "a,b\nx,\"y\"z\n",
         "CSV line 2: text follows the closing quote of field 2; a quote inside a quoted field is written "
         "twice."},
        {"too few fields", "a,b\n1,2\n3\n", "CSV line 3: the header has 2 fields, this record has 1."},
        {"too many fields after a quoted line break", "a,b\n\"1\n1\",2,3\n",
         "CSV line 2: the header has 2 fields, this record has 3."},
        {"empty file", "", "The CSV file is empty: its first line must name the columns."},
        {"blank lines only", "\r\n\n", "The CSV file is empty: its first line must name the columns."},
    };
    for (const ErrorCase& c : cases) {
        for (const Source& source : kSources) {
            const std::unique_ptr<QIODevice> device = Device(c.bytes, source.sequential);
            try {
                CsvReader reader(*device, source.chunkBytes);
                ReadRows(reader);
                ADD_FAILURE() << c.label << ", " << source.label << ": no error";
            } catch (const AppError& error) {
                EXPECT_EQ(error.text(), c.message) << c.label << ", " << source.label;
            }
        }
    }
}

TEST(CsvReader, PipeThatIsNotUtf8GetsTheLine) {
    SequentialDevice pipe(QByteArray("code\nA\ncaf\xE9\n"));
    CsvReader reader(pipe);
    try {
        ReadRows(reader);
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("CSV line 3: The text is not UTF-8.")))
            << error.what();
    }
}

TEST(CsvReader, FindsColumnsExactlyThenIgnoringCase) {
    QBuffer file;
    file.setData("SKU,Code,code,dup,dup,Price\n");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const CsvReader reader(file);
    const std::vector<std::pair<QString, int>> found = {
        {"SKU", 0}, {"sku", 0}, {"Code", 1}, {"code", 2}, {"PRICE", 5}};
    for (const auto& [name, index] : found)
        EXPECT_EQ(reader.columnIndex(name), index) << name.toStdString();
    const std::vector<std::pair<QString, QString>> errors = {
        {"CODE", "Column \"CODE\" is not one column: 2 columns of the header are named so."},
        {"dup", "Column \"dup\" is not one column: 2 columns of the header are named so."},
        {"name", "No column \"name\" in the CSV header; its columns are "
                 "\"SKU\", \"Code\", \"code\", \"dup\", \"dup\", \"Price\"."},
    };
    for (const auto& [name, message] : errors) {
        try {
            reader.columnIndex(name);
            ADD_FAILURE() << name.toStdString() << ": no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.text(), message);
        }
    }
}

// A list of 250,000 rows (10 MB) goes through while the reader holds at most one chunk beyond the record it
// returned: the pipe counts every byte the reader took from it.
TEST(CsvReader, LongListPassesThroughOneChunkAtATime) {
    constexpr qint64 kRows = 250'000;
    constexpr qint64 kChunkBytes = 4096;
    const auto rowBytes = [](qint64 row) {
        return QByteArray::number(row) + ",\"code " + QByteArray::number(row * 7) +
               ",\r\nsecond \"\"line\"\"\"\r\n";
    };
    const QByteArray header = "row,code\r\n";
    qint64 made = 0;
    SequentialDevice pipe([&]() -> QByteArray {
        if (made > kRows)
            return QByteArray();
        return made++ == 0 ? header : rowBytes(made - 1);
    });
    CsvReader reader(pipe, kChunkBytes);
    qint64 consumed = header.size();
    qint64 rows = 0;
    qint64 widestLead = 0;
    while (const std::optional<CsvRecord> record = reader.next()) {
        ++rows;
        consumed += rowBytes(rows).size();
        const QStringList expected = {QString::number(rows),
                                      QStringLiteral("code %1,\r\nsecond \"line\"").arg(rows * 7)};
        ASSERT_EQ(record->fields, expected) << "row " << rows;
        ASSERT_EQ(record->row, rows);
        ASSERT_EQ(record->line, 2 * rows);
        ASSERT_LE(reader.bufferedCharacters(), kChunkBytes);
        widestLead = std::max(widestLead, pipe.delivered() - consumed);
    }
    EXPECT_EQ(rows, kRows);
    EXPECT_LE(widestLead, kChunkBytes);
    EXPECT_GT(pipe.delivered(), 1'000 * kChunkBytes) << "the list is far longer than what the reader holds";
}

struct DelimiterCase {
    const char* label;
    QByteArray bytes;
    CsvDelimiter given;
    CsvDelimiter used;
    QStringList header;
    std::vector<QStringList> rows;
};

// Spreadsheets in much of Europe write semicolons: the header line tells, and a delimiter given wins.
TEST(CsvReader, TakesTheDelimiterFromTheHeaderLineOrAsGiven) {
    using D = CsvDelimiter;
    const std::vector<DelimiterCase> cases = {
        {"semicolon",
         "sku;data\n4006381;ABC\n",
         D::Detect,
         D::Semicolon,
         {"sku", "data"},
         {{"4006381", "ABC"}}},
        {"tab", "sku\tdata\r\n1\t\"a\tb\"\r\n", D::Detect, D::Tab, {"sku", "data"}, {{"1", "a\tb"}}},
        {"comma", "sku,data\n1,\"x;y\"\n", D::Detect, D::Comma, {"sku", "data"}, {{"1", "x;y"}}},
        {"delimiters inside quotes do not count",
         "\"a;b;c\",d\n1,2\n",
         D::Detect,
         D::Comma,
         {"a;b;c", "d"},
         {{"1", "2"}}},
        {"the most frequent wins",
         "a;b;c,d\n1;2;3,4\n",
         D::Detect,
         D::Semicolon,
         {"a", "b", "c,d"},
         {{"1", "2", "3,4"}}},
        {"a tie goes to the comma", "a,b;c\n1,2;3\n", D::Detect, D::Comma, {"a", "b;c"}, {{"1", "2;3"}}},
        {"one column", "code\nA;B\n", D::Detect, D::Comma, {"code"}, {{"A;B"}}},
        {"a blank first line",
         "\nEAN;Name\n4006381333931;Tea\n",
         D::Detect,
         D::Semicolon,
         {"EAN", "Name"},
         {{"4006381333931", "Tea"}}},
        {"blank lines of CR LF first",
         "\r\n\r\nEAN\tName\r\n1\tA\r\n",
         D::Detect,
         D::Tab,
         {"EAN", "Name"},
         {{"1", "A"}}},
        {"a quote inside an unquoted field is a character",
         "Size 12\";Name;x,y\n1;A;B\n",
         D::Detect,
         D::Semicolon,
         {"Size 12\"", "Name", "x,y"},
         {{"1", "A", "B"}}},
        {"a quote inside an unquoted field, then a quoted field",
         "12\"a;\"b;c\";d,e\n1;2;3\n",
         D::Detect,
         D::Semicolon,
         {"12\"a", "b;c", "d,e"},
         {{"1", "2", "3"}}},
        {"a quoted field across lines",
         "\"a,\nb,c\";d\n1;2\n",
         D::Detect,
         D::Semicolon,
         {"a,\nb,c", "d"},
         {{"1", "2"}}},
        {"quotes written twice",
         "\"say \"\"a,b\"\"\";c;d\n1;2;3\n",
         D::Detect,
         D::Semicolon,
         {"say \"a,b\"", "c", "d"},
         {{"1", "2", "3"}}},
        {"given overrides the header",
         "a,b;c\n1,2;3\n",
         D::Semicolon,
         D::Semicolon,
         {"a,b", "c"},
         {{"1,2", "3"}}},
        {"given tab", "a;b\tc\n1;2\t3\n", D::Tab, D::Tab, {"a;b", "c"}, {{"1;2", "3"}}},
    };
    for (const DelimiterCase& c : cases) {
        for (const Source& source : kSources) {
            const std::unique_ptr<QIODevice> device = Device(c.bytes, source.sequential);
            try {
                CsvReader reader(*device, source.chunkBytes, c.given);
                EXPECT_EQ(reader.delimiter(), c.used) << c.label << ", " << source.label;
                EXPECT_EQ(reader.header(), c.header) << c.label << ", " << source.label;
                std::vector<QStringList> rows;
                for (const Row& row : ReadRows(reader))
                    rows.push_back(row.fields);
                EXPECT_EQ(rows, c.rows) << c.label << ", " << source.label;
            } catch (const AppError& error) {
                ADD_FAILURE() << c.label << ", " << source.label << ": " << error.what();
            }
        }
    }
}

// However the header's quotes stand, telling its delimiter takes no more than its own line.
TEST(CsvReader, DetectsTheDelimiterWithoutReadingPastTheHeaderLine) {
    constexpr qint64 kChunkBytes = 1024;
    for (const QByteArray& header : {QByteArray("Size 12\";Name\n"), QByteArray("Name;12\"\n")}) {
        QByteArray bytes = header;
        for (int i = 0; i < 20'000; ++i)
            bytes += "1,\"2\n";
        for (const bool sequential : {false, true}) {
            const std::unique_ptr<QIODevice> device = Device(bytes, sequential);
            CsvReader reader(*device, kChunkBytes);
            EXPECT_EQ(reader.delimiter(), CsvDelimiter::Semicolon) << header.constData();
            EXPECT_LE(reader.bufferedCharacters(), kChunkBytes) << header.constData();
        }
    }
}

TEST(CsvReader, NamesItsDelimiters) {
    const std::pair<const char*, std::optional<CsvDelimiter>> cases[] = {
        {"comma", CsvDelimiter::Comma}, {",", CsvDelimiter::Comma}, {"Semicolon", CsvDelimiter::Semicolon},
        {";", CsvDelimiter::Semicolon}, {"TAB", CsvDelimiter::Tab}, {"\t", CsvDelimiter::Tab},
        {"detect", std::nullopt},       {"|", std::nullopt},        {"", std::nullopt},
    };
    for (const auto& [text, delimiter] : cases)
        EXPECT_EQ(csvDelimiterNamed(QString::fromLatin1(text)), delimiter) << text;
}

// The batch command keeps a NUL in its field to fail that row alone; the import's rule ends the text there.
TEST(CsvReader, KeepsNulCharactersWhenAskedTo) {
    QBuffer file;
    file.setData(QByteArray("a\nA\nB\0C\nD\n", 10));
    file.open(QIODevice::ReadOnly);
    CsvReader reader(file, TextStreamDecoder::kChunkBytes, CsvDelimiter::Detect,
                     TextStreamDecoder::Nul::IsText);
    std::vector<QStringList> rows;
    for (const Row& row : ReadRows(reader))
        rows.push_back(row.fields);
    EXPECT_EQ(rows, (std::vector<QStringList>{{"A"}, {QString::fromUtf16(u"B\u0000C", 3)}, {"D"}}));
}

} // namespace vantrel
