#include "datalist/BackgroundRowGenerator.h"

#include <QTest>

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

namespace {

struct Outcome {
    std::vector<GeneratedCode> results;
    bool finished = false;
};

// Starts a run and takes its results until it reports its end.
Outcome runToEnd(BackgroundRowGenerator& generator, const QStringList& codes, bool verify, int jobs,
                 Symbology symbology = Symbology{BARCODE_CODE128}, bool completeCheckDigits = false,
                 const QStringList& composites = {}) {
    Outcome run;
    QObject listener; // the connections end with this run
    QObject::connect(&generator, &BackgroundRowGenerator::resultsReady, &listener,
                     [&run](const std::vector<GeneratedCode>& results) {
                         run.results.insert(run.results.end(), results.begin(), results.end());
                     });
    QObject::connect(&generator, &BackgroundRowGenerator::finished, &listener,
                     [&run] { run.finished = true; });
    BarcodeSettings settings;
    settings.symbology = symbology;
    generator.start(codes, settings, verify, jobs, completeCheckDigits, composites);
    EXPECT_TRUE(QTest::qWaitFor([&run] { return run.finished; }, 60000));
    return run;
}

} // namespace

// Every code comes back once, in list order, with libzint's message for one it cannot generate and, when
// verifying, the decode of the others; on one thread or several alike.
TEST(BackgroundRowGenerator, ReportsEveryCodeInOrderWithItsStatusAndVerdict) {
    QStringList codes;
    for (int i = 1; i <= 50; ++i)
        codes << QStringLiteral("ROW-%1").arg(i);
    codes[20] = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442");
    for (const bool verify : {false, true}) {
        for (const int jobs : {1, 3}) {
            SCOPED_TRACE(std::to_string(jobs) + (verify ? " jobs, verifying" : " jobs"));
            BackgroundRowGenerator generator;
            const Outcome run = runToEnd(generator, codes, verify, jobs);
            EXPECT_FALSE(generator.isBusy());
            ASSERT_EQ(run.results.size(), std::size_t(codes.size()));
            for (qsizetype i = 0; i < codes.size(); ++i) {
                const GeneratedCode& result = run.results[std::size_t(i)];
                EXPECT_EQ(result.code, codes[i]);
                EXPECT_EQ(result.generated, i != 20) << i;
                EXPECT_EQ(result.error.startsWith(QStringLiteral("Error 204")), i == 20) << i;
                EXPECT_EQ(result.verification.has_value(), verify && i != 20) << i;
                if (result.verification) {
                    EXPECT_EQ(result.verification->verdict, Verdict::Verified) << i;
                }
            }
        }
    }
}

// With check digits completed, each SSCC one digit short generates, reads back as the completed SSCC and
// comes back under the code as listed, on one thread or several.
TEST(BackgroundRowGenerator, CompletesCheckDigitsAndReportsTheCodesAsListed) {
    const QStringList codes{QStringLiteral("[00]10614141000000012"), QStringLiteral("[00]106141410000000125"),
                            QStringLiteral("(00)00950600013400001"), QStringLiteral("[00]123")};
    for (const int jobs : {1, 2}) {
        BackgroundRowGenerator generator;
        const Outcome run = runToEnd(generator, codes, true, jobs, Symbology{BARCODE_GS1_128}, true);
        ASSERT_EQ(run.results.size(), std::size_t(codes.size()));
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const GeneratedCode& result = run.results[std::size_t(i)];
            EXPECT_EQ(result.code, codes[i]);
            EXPECT_EQ(result.generated, i != 3) << i << result.error.toStdString();
            if (result.verification) {
                EXPECT_EQ(result.verification->verdict, Verdict::Verified) << i;
            }
        }
    }
}

// Each code of a composite symbology takes its own 2-D part, whose SSCC is completed as the code's would be;
// an empty one is libzint's error, not the example's part.
TEST(BackgroundRowGenerator, GeneratesEachCodeWithItsOwnTwoDimensionalPart) {
    const QStringList codes{QStringLiteral("331234567890"), QStringLiteral("950600013435"),
                            QStringLiteral("501234567890"), QStringLiteral("401234567890")};
    const QStringList parts{QStringLiteral("[10]LOT-1"), QString(), QStringLiteral("[00]10614141000000012"),
                            QStringLiteral("[10]A[99")};
    for (const int jobs : {1, 2}) {
        BackgroundRowGenerator generator;
        const Outcome run = runToEnd(generator, codes, true, jobs, Symbology{BARCODE_EANX_CC}, true, parts);
        ASSERT_EQ(run.results.size(), std::size_t(codes.size()));
        EXPECT_TRUE(run.results[0].generated) << run.results[0].error.toStdString();
        EXPECT_EQ(run.results[1].error, QStringLiteral("Error 779: No composite data in 2D component"));
        EXPECT_TRUE(run.results[2].generated) << run.results[2].error.toStdString();
        EXPECT_FALSE(run.results[3].generated);
        EXPECT_TRUE(run.results[3].error.contains(QLatin1String("2D component")))
            << run.results[3].error.toStdString();
        for (std::size_t i = 0; i < run.results.size(); ++i)
            EXPECT_EQ(run.results[i].code, codes[qsizetype(i)]);
    }
}

// A cancelled run reports nothing more, not even its end, and a new run replaces a running one.
TEST(BackgroundRowGenerator, ACancelledRunReportsNothingMore) {
    QStringList codes;
    for (int i = 1; i <= 2000; ++i)
        codes << QStringLiteral("C%1").arg(i);
    BackgroundRowGenerator generator;
    std::size_t reported = 0;
    bool finished = false;
    QObject::connect(&generator, &BackgroundRowGenerator::resultsReady,
                     [&reported](const std::vector<GeneratedCode>& results) { reported += results.size(); });
    QObject::connect(&generator, &BackgroundRowGenerator::finished, [&finished] { finished = true; });
    generator.start(codes, BarcodeSettings(), true, 2);
    generator.cancel();
    EXPECT_FALSE(generator.isBusy());
    QTest::qWait(100);
    EXPECT_EQ(reported, 0u);
    EXPECT_FALSE(finished);

    generator.start(codes, BarcodeSettings(), false, 2);
    generator.start(codes.mid(0, 3), BarcodeSettings(), false, 2);
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, 60000));
    EXPECT_EQ(reported, 3u) << "only the last run's rows";
}

} // namespace vantrel
