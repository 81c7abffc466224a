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
