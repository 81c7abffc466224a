#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

namespace vantrel {

namespace {

TEST(ProgressLineText, ShowsCountRateAndWhatIsKnownOfTheRest) {
    const struct {
        qint64 rows;
        qint64 failed;
        double seconds;
        double fraction;
        const char* text;
    } cases[] = {
        {0, 0, 0.0, 0.0, "0 rows, 0%"},
        {1, 0, 1.0, 0.25, "1 row, 1/s, 25%, ETA 0:03"},
        {1200, 0, 2.0, 0.25, "1200 rows, 600/s, 25%, ETA 0:06"},
        {1200, 3, 2.0, -1.0, "1200 rows, 3 failed, 600/s"}, // standard input: no size, no ETA
        {90000, 0, 100.0, 0.5, "90000 rows, 900/s, 50%, ETA 1:40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressLine::text(c.rows, c.failed, c.seconds, c.fraction), QString::fromUtf8(c.text))
            << c.text;
}

} // namespace

} // namespace vantrel
