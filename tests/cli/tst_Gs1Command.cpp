// GS1 element strings through vantrel-batch: libzint's verdict on each reaches standard error and the
// report unchanged, and a list of 17-digit SSCCs becomes GS1-128 labels that both decoders read back.
#include "barcode/Gs1.h"
#include "datalist/CsvReader.h"
#include "tests/cli/BatchProcess.h"
#include "tests/support/Decoder.h"
#include "tests/support/Gs1Cases.h"
#include "tests/support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>
#include <zint.h>

#include <optional>
#include <tuple>

namespace vantrel {

namespace {

// The report's columns: row, file, status, error, reads_back, warning.
constexpr int kErrorColumn = 3;
constexpr int kReadsBackColumn = 4;

class Gs1Command : public TempDirTest {
protected:
    BatchFinished run(QStringList arguments, const QByteArray& list) {
        writeBytes(path(QStringLiteral("list.txt")), list);
        arguments << QStringLiteral("--quiet") << QStringLiteral("--verify") << QStringLiteral("--report")
                  << QStringLiteral("report.csv") << QStringLiteral("--out") << QStringLiteral("out")
                  << QStringLiteral("list.txt");
        const std::unique_ptr<QProcess> process = startBatchProcess(arguments, dir());
        return finishBatchProcess(*process);
    }

    std::vector<CsvRecord> report() {
        QFile file(path(QStringLiteral("report.csv")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        CsvReader reader(file);
        std::vector<CsvRecord> records;
        while (std::optional<CsvRecord> record = reader.next())
            records.push_back(*record);
        return records;
    }

    // Both decoders read the elements of `expected` in the row's PNG.
    void expectReadBack(int row, const QString& expected) {
        const QImage image(path(QStringLiteral("out/%1.png").arg(row)));
        for (const std::optional<DecodedBarcode>& read : {decodeWithZxing(image), decodeWithZbar(image)}) {
            ASSERT_TRUE(read.has_value()) << "row " << row;
            EXPECT_TRUE(sameGs1Data(read->text, expected))
                << read->format.toStdString() << " read " << read->text.toStdString();
        }
    }
};

class Gs1Verdict : public Gs1Command, public testing::WithParamInterface<std::tuple<Symbology, Gs1Case>> {};

TEST_P(Gs1Verdict, ReachesStandardErrorAndTheReportUnchanged) {
    const auto& [symbology, row] = GetParam();
    QStringList arguments{QStringLiteral("--symbology"), QString::number(symbology.number())};
    if (symbology != Symbology{BARCODE_GS1_128})
        arguments << QStringLiteral("--gs1");
    const BatchFinished finished = run(arguments, QByteArray(row.text) + '\n');
    const QString message = libzintMessage(QString::fromUtf8(row.text), gs1Settings(symbology));
    EXPECT_TRUE(message.contains(QString::fromUtf8(row.error))) << message.toStdString();
    const std::vector<CsvRecord> records = report();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields.value(kErrorColumn), message);
    if (message.isEmpty()) {
        EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
        EXPECT_EQ(finished.errors, QString());
        EXPECT_EQ(records[0].fields.value(kReadsBackColumn), QStringLiteral("yes"));
        expectReadBack(1, QString::fromUtf8(row.text));
    } else {
        EXPECT_EQ(finished.exitCode, 1);
        EXPECT_TRUE(finished.errors.contains(QStringLiteral("row 1: ") + message + QLatin1Char('\n')))
            << finished.errors.toStdString();
        EXPECT_EQ(filesIn(path(QStringLiteral("out"))), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(ElementStrings, Gs1Verdict,
                         testing::Combine(testing::Values(Symbology{BARCODE_GS1_128},
                                                          Symbology{BARCODE_QRCODE}),
                                          testing::ValuesIn(kGs1Cases)),
                         [](const testing::TestParamInfo<std::tuple<Symbology, Gs1Case>>& info) {
                             return std::get<1>(info.param).name +
                                    std::to_string(std::get<0>(info.param).number());
                         });

// 17-digit SSCCs in both bracket styles: each completed with its check digit, written as GS1-128, verified,
// and read back by both decoders to the completed SSCC.
TEST_F(Gs1Command, SsccListWithCompletedCheckDigitsReadsBackAsGs1128) {
    const BatchFinished finished = run(
        {QStringLiteral("--symbology"), QStringLiteral("gs1-128"), QStringLiteral("--complete-check-digits")},
        "[00]10614141000000012\n(00)00950600013400001\n[00]37612345000000007\n");
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    const QStringList completed{QStringLiteral("[00]106141410000000125"),
                                QStringLiteral("(00)009506000134000015"),
                                QStringLiteral("[00]376123450000000078")};
    const std::vector<CsvRecord> records = report();
    ASSERT_EQ(records.size(), std::size_t(completed.size()));
    for (int row = 1; row <= completed.size(); ++row) {
        EXPECT_EQ(records[std::size_t(row - 1)].fields.value(kReadsBackColumn), QStringLiteral("yes"));
        expectReadBack(row, completed.at(row - 1));
    }
}

// A composite's linear part reads back and the run says the 2-D part is not verified, as a warning that
// leaves the exit status alone; one on DataBar, whose linkage flag ZXing misreads, is not verifiable.
TEST_F(Gs1Command, CompositeReadsBackWithItsTwoDimensionalPartUnverified) {
    const BatchFinished finished =
        run({QStringLiteral("--symbology"), QString::number(BARCODE_GS1_128_CC)}, "[01]12345678901231\n");
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(finished.errors, QStringLiteral("vantrel-batch: 1 file reads back with warnings: row 1.\n"));
    const std::vector<CsvRecord> records = report();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields.value(kReadsBackColumn), QStringLiteral("yes"));
    EXPECT_EQ(records[0].fields.value(kReadsBackColumn + 1),
              QStringLiteral("2-D part not verified (the decoder reads the linear part only)"));
    expectReadBack(1, QStringLiteral("[01]12345678901231"));

    const BatchFinished onDataBar =
        run({QStringLiteral("--symbology"), QString::number(BARCODE_DBAR_OMN_CC)}, "1234567890123\n");
    EXPECT_EQ(onDataBar.exitCode, 0) << onDataBar.errors.toStdString();
    EXPECT_EQ(report().at(0).fields.value(kReadsBackColumn), QStringLiteral("not verifiable"));
}

struct DigitalLinkRun {
    const char* name;
    QStringList arguments; // after --symbology "qr code"
    const char* uri;       // what the first row's file carries
};

// The domain is optional: without one, or when the next argument is the input, the standard's resolver.
const DigitalLinkRun kDigitalLinkRuns[] = {
    {"DefaultDomain",
     {QStringLiteral("--gs1-digital-link")},
     "https://id.gs1.org/01/09506000134352/10/ABC?17=251231"},
    {"OwnDomain",
     {QStringLiteral("--gs1-digital-link"), QStringLiteral("https://example.com/p")},
     "https://example.com/p/01/09506000134352/10/ABC?17=251231"},
    {"OwnDomainAfterEquals",
     {QStringLiteral("--gs1-digital-link=https://example.com")},
     "https://example.com/01/09506000134352/10/ABC?17=251231"},
};

class DigitalLinkCommand : public Gs1Command, public testing::WithParamInterface<DigitalLinkRun> {};

// Each row's element string becomes its URI, verified and read by both decoders; a row without a primary
// key fails with one line, and the run goes on.
TEST_P(DigitalLinkCommand, WritesAndVerifiesTheUri) {
    const BatchFinished finished =
        run(QStringList{QStringLiteral("--symbology"), QStringLiteral("qr code")} + GetParam().arguments,
            "[01]09506000134352[17]251231[10]ABC\n[10]ABC\n");
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(finished.errors.contains(QStringLiteral(
        "row 2: GS1 Digital Link needs a primary key, such as a GTIN (01) or an SSCC (00).\n")))
        << finished.errors.toStdString();
    const std::vector<CsvRecord> records = report();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields.value(kReadsBackColumn), QStringLiteral("yes"));
    const QImage image(path(QStringLiteral("out/1.png")));
    for (const std::optional<DecodedBarcode>& read : {decodeWithZxing(image), decodeWithZbar(image)}) {
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->text.toStdString(), GetParam().uri);
    }
}

INSTANTIATE_TEST_SUITE_P(Domains, DigitalLinkCommand, testing::ValuesIn(kDigitalLinkRuns),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadDigitalLink {
    const char* name;
    QStringList arguments;
    const char* message;
};

const BadDigitalLink kBadDigitalLinks[] = {
    {"NoScheme",
     {QStringLiteral("--gs1-digital-link=id.gs1.org")},
     "The GS1 Digital Link domain must be http:// or https:// and a host"},
    {"OtherScheme",
     {QStringLiteral("--gs1-digital-link"), QStringLiteral("ftp://id.gs1.org")},
     "The GS1 Digital Link domain must be http:// or https:// and a host"},
    {"WithGs1Data",
     {QStringLiteral("--gs1-digital-link"), QStringLiteral("--gs1")},
     "GS1 Digital Link encodes a URI: choose it or GS1 data, not both."},
};

class BadDigitalLinkCommand : public Gs1Command, public testing::WithParamInterface<BadDigitalLink> {};

TEST_P(BadDigitalLinkCommand, StopsWithOneLine) {
    const BatchFinished finished =
        run(QStringList{QStringLiteral("--symbology"), QStringLiteral("qr code")} + GetParam().arguments,
            "[01]09506000134352\n");
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_TRUE(finished.errors.contains(QString::fromUtf8(GetParam().message)))
        << finished.errors.toStdString();
    EXPECT_EQ(finished.errors.count(QLatin1Char('\n')), 1);
}

INSTANTIATE_TEST_SUITE_P(Options, BadDigitalLinkCommand, testing::ValuesIn(kBadDigitalLinks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace vantrel
