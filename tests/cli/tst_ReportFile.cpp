#include "AppError.h"
#include "CsvReader.h"
#include "ReportFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"", ""},
        {"12.png", "12.png"},
        {"a,b.png", "\"a,b.png\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {" padded ", "\" padded \""},
    };
    for (const auto& [field, written] : cases)
        EXPECT_EQ(csvField(QString::fromUtf8(field)), QString::fromUtf8(written)) << field;
}

class ReportFileTest : public TempDirTest {};

TEST_F(ReportFileTest, ReadsBackAsTheRowsWritten) {
    const QString file = path(QStringLiteral("report.csv"));
    {
        ReportFile report(file);
        report.add(1, QStringLiteral("a,\"b\".png"), true, QString(), Verdict::Verified);
        report.add(12, QString(), false, QStringLiteral("Error 1: bad,\nvery bad"), std::nullopt);
        report.close();
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    CsvReader reader(written);
    EXPECT_EQ(reader.header().join(QLatin1Char('|')), QStringLiteral("row|file|status|error|reads back"));
    const std::optional<CsvRecord> first = reader.next();
    const std::optional<CsvRecord> second = reader.next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fields, (QStringList{QStringLiteral("1"), QStringLiteral("a,\"b\".png"), QStringLiteral("written"), QString(),
                                          QStringLiteral("yes")}));
    EXPECT_EQ(second->fields, (QStringList{QStringLiteral("12"), QString(), QStringLiteral("failed"),
                                           QStringLiteral("Error 1: bad,\nvery bad"), QString()}));
    EXPECT_FALSE(reader.next());
}

TEST_F(ReportFileTest, NamesTheOptionWhenItCannotBeMade) {
    try {
        ReportFile report(path(QStringLiteral("missing/report.csv")));
        ADD_FAILURE() << "made a report in a missing folder";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().startsWith(QLatin1String("--report: cannot write \""))) << error.text().toStdString();
        EXPECT_FALSE(error.text().contains(QLatin1Char('\n')));
    }
}

} // namespace

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Resuming into the same report adds to it; the record a killed run cut off gives way, so that the report
// reads as CSV again from its header to its last row.
TEST_F(ReportFileTest, AppendsAfterTheLastWholeRecord) {
    const QByteArray header = "row,file,status,error,reads back\r\n";
    const QByteArray first = "1,1.png,written,,\r\n";
    const QByteArray lineBreakInError = "2,,failed,\"Error 1: bad,\nvery bad\",\r\n";
    const QByteArray added = "3,3.png,written,,\r\n";
    const struct {
        const char* label;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"missing", QByteArray(), header + added},
        {"whole records", header + first, header + first + added},
        {"a record cut off", header + first + "2,2.p", header + first + added},
        {"cut after an LF inside a field", header + first + "2,,failed,\"Error 1: bad,\n",
         header + first + added},
        {"a field's LF before the last record", header + lineBreakInError, header + lineBreakInError + added},
        {"the header cut off", "row,fi", header + added},
    };
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("report.csv"));
        QFile::remove(file);
        if (!c.before.isNull())
            writeBytes(file, c.before);
        ReportFile report(file, true);
        report.add(3, QStringLiteral("3.png"), true, QString(), std::nullopt);
        report.close();
        EXPECT_EQ(contents(file), c.after) << c.label;
    }
}

// Without --resume an earlier report is replaced.
TEST_F(ReportFileTest, ReplacesAnEarlierReport) {
    const QString file = path(QStringLiteral("report.csv"));
    writeBytes(file, "row,file,status,error,reads back\r\n1,1.png,written,,\r\n");
    ReportFile report(file);
    report.close();
    EXPECT_EQ(contents(file), QByteArray("row,file,status,error,reads back\r\n"));
}

} // namespace
