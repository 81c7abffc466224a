#include "barcode/AppError.h"
#include "cli/ReportFile.h"
#include "datalist/CsvReader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace vantrel {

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
        Verification verified;
        verified.verdict = Verdict::Verified;
        report.add(1, QStringLiteral("a,\"b\".png"), true, QString(), verified);
        report.add(12, QString(), false, QStringLiteral("Error 1: bad,\nvery bad"), std::nullopt);
        report.close();
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    CsvReader reader(written);
    EXPECT_EQ(reader.header().join(QLatin1Char('|')),
              QStringLiteral("row|file|status|error|reads_back|warning"));
    const std::optional<CsvRecord> first = reader.next();
    const std::optional<CsvRecord> second = reader.next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fields,
              (QStringList{QStringLiteral("1"), QStringLiteral("a,\"b\".png"), QStringLiteral("written"),
                           QString(), QStringLiteral("yes"), QString()}));
    EXPECT_EQ(second->fields, (QStringList{QStringLiteral("12"), QString(), QStringLiteral("failed"),
                                           QStringLiteral("Error 1: bad,\nvery bad"), QString(), QString()}));
    EXPECT_FALSE(reader.next());
}

struct VerdictFields {
    const char* name;
    Verdict verdict;
    const char* readText;
    std::vector<PrintWarning> warnings;
    const char* readsBack;
    const char* warning;
};

// Every verdict in the two columns a script reads: a file that reads back only as its symbology changes the
// data says what it reads as, and warnings never hide behind a plain "yes".
const VerdictFields kVerdictFields[] = {
    {"Verified", Verdict::Verified, "ABC", {}, "yes", ""},
    {"ReadsBackAs", Verdict::ReadsBackAs, "ABC-123", {}, "as ABC-123", ""},
    {"ReadsBackAsWithComma", Verdict::ReadsBackAs, "A,B", {}, "as A,B", ""},
    {"VerifiedWithWarnings",
     Verdict::VerifiedWithWarnings,
     "ABC",
     {PrintWarning::LowBars, PrintWarning::NarrowModule},
     "yes",
     "bars 0.53 mm high, scanners need 6.35 mm; modules 0.042 mm wide, narrower than printers and scanners "
     "resolve (0.1 mm)"},
    {"ReadsBackAsWithWarning",
     Verdict::ReadsBackAs,
     "012345",
     {PrintWarning::RedLightContrast},
     "as 012345",
     "contrast under a scanner's red light too low (0%, scanners need 40%)"},
    {"DoesNotReadBack", Verdict::DoesNotReadBack, "XYZ", {}, "no", ""},
    {"NotVerifiable", Verdict::NotVerifiable, nullptr, {}, "not verifiable", ""},
};

TEST_F(ReportFileTest, WritesEveryVerdictAndItsWarnings) {
    const QString file = path(QStringLiteral("report.csv"));
    {
        ReportFile report(file);
        int row = 0;
        for (const VerdictFields& fields : kVerdictFields) {
            Verification verification;
            verification.verdict = fields.verdict;
            if (fields.readText)
                verification.readText = QString::fromLatin1(fields.readText);
            verification.warnings = fields.warnings;
            verification.barHeightMm = 2.0 * 25.4 / 96;
            verification.lowestBarHeightMm = kMinBarHeightMm;
            verification.moduleMm = 25.4 / 600;
            ++row;
            report.add(row, QStringLiteral("%1.png").arg(row), true, QString(), verification);
        }
        report.close();
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    CsvReader reader(written);
    for (const VerdictFields& fields : kVerdictFields) {
        const std::optional<CsvRecord> record = reader.next();
        ASSERT_TRUE(record) << fields.name;
        EXPECT_EQ(record->fields.mid(4),
                  (QStringList{QString::fromLatin1(fields.readsBack), QString::fromLatin1(fields.warning)}))
            << fields.name;
    }
}

TEST_F(ReportFileTest, NamesTheOptionWhenItCannotBeMade) {
    try {
        ReportFile report(path(QStringLiteral("missing/report.csv")));
        ADD_FAILURE() << "made a report in a missing folder";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().startsWith(QLatin1String("--report: cannot write \"")))
            << error.text().toStdString();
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
    const QByteArray header = "row,file,status,error,reads_back,warning\n";
    const QByteArray first = "1,1.png,written,,,\n";
    const QByteArray lineBreakInError = "2,,failed,\"Error 1: bad,\nvery bad\",,\n";
    const QByteArray quotedQuote = "2,,failed,\"Error 1: \"\"a\nb\"\"\",,\n";
    const QByteArray added = "3,3.png,written,,,\n";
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
        {"a doubled quote before a field's LF", header + quotedQuote, header + quotedQuote + added},
        {"cut inside a field after a doubled quote", header + first + "2,,failed,\"Error 1: \"\"a\n",
         header + first + added},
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
    writeBytes(file, "row,file,status,error,reads_back,warning\n1,1.png,written,,,\n");
    ReportFile report(file);
    report.close();
    EXPECT_EQ(contents(file), QByteArray("row,file,status,error,reads_back,warning\n"));
}

} // namespace

} // namespace vantrel
