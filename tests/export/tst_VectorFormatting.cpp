/*
 * Checks appendFixed against snprintf at one and two decimals, over hand-picked hard values
 * (negative zero, halfway cases, huge floats) and 20000 seeded random ones. WholeModuleNumbers
 * must give the same text as appendFixed of modules times scale, both inside and outside its
 * table. TextBuffer must join mixed pieces into its target, and the per-thread reused table must
 * match a fresh one after any change of scale or width.
 */
#include "export/VectorFormatting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Values such as 0.005f and 2.675f lie just off their decimal halfway point in binary, so the
// result must follow the stored value the way printf does, not the written literal.
TEST(AppendFixed, MatchesPrintfForEveryFloat) {
    std::vector<float> values = {0.0f,   -0.0f,       0.125f,      0.375f,  0.005f, 1.005f,
                                 2.675f, 0.99609375f, 0.49609375f, 143.04f, -7.0f,  -0.001f,
                                 1e9f,   3.4e38f,     287.5f,      0.05f,   0.15f,  0.25f};
    // The fixed seed gives the same 20000 values on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> any(-5000.0f, 5000.0f);
    for (int i = 0; i < 20000; ++i)
        values.push_back(any(random));
    for (float value : values) {
        for (int decimals : {1, 2}) {
            char expected[64];
            // Widened to double as printf's variadic call would do, so both sides format the same
            // number.
            std::snprintf(expected, sizeof expected, decimals == 2 ? "%.2f" : "%.1f", double(value));
            QByteArray actual;
            appendFixed(actual, value, decimals);
            ASSERT_EQ(actual, QByteArray(expected)) << value;
        }
    }
    for (float scale : {1.0f, 2.5f, 0.37f, 4.0f}) {
        WholeModuleNumbers numbers(scale, 200);
        // The counts -3, 0 and those above 200 probe entries outside the table, which must still
        // format as appendFixed does, for example 201 * 2.5 as "502.50".
        for (int modules : {-3, 0, 1, 17, 199, 200, 201, 5000}) {
            QByteArray expected;
            appendFixed(expected, float(modules) * scale, 2);
            EXPECT_EQ(QByteArray(numbers(modules).data(), qsizetype(numbers(modules).size())), expected)
                << modules << " at " << scale;
        }
    }
    // Starts non-empty so that the check shows the buffer's output replaces the old content rather
    // than being appended to it.
    QByteArray line("replaced");
    {
        // A first guess of 4 bytes is far below the 2800 bytes written, which forces repeated
        // growth.
        TextBuffer buffer(line, 4); // grows past its first guess
        for (int i = 0; i < 100; ++i)
            buffer.append("x=", Fixed2{35.0f}, " size ", Fixed1{11.0f}, " n ", -12, std::string_view(" end"),
                          QByteArray("\n"));
    }
    // Checked only after the buffer's block has ended.
    EXPECT_EQ(line, QByteArray("x=35.00 size 11.0 n -12 end\n").repeated(100));
}

// The thread's reused table follows every change of scale and width, in any order, as a fresh one would.
TEST(WholeModuleNumbers, ReusedTableFollowsEveryScaleAndWidth) {
    // The sequence repeats a use, widens, narrows, changes scale, then returns to the first use,
    // so any stale entry from an earlier shape would show.
    const struct {
        float scale;
        int count;
    } uses[] = {{1.0f, 60}, {1.0f, 60}, {1.0f, 90}, {1.0f, 30}, {2.5f, 30}, {0.37f, 200}, {1.0f, 60}};
    for (const auto& use : uses) {
        WholeModuleNumbers& reused = WholeModuleNumbers::reused(use.scale, use.count);
        WholeModuleNumbers fresh(use.scale, use.count);
        // The probes cover below zero, both ends of the table, just past it, and far past it.
        for (int modules : {-1, 0, 1, use.count / 2, use.count, use.count + 1, 500}) {
            const std::string_view expected = fresh(modules);
            const std::string_view actual = reused(modules);
            EXPECT_EQ(std::string(actual), std::string(expected))
                << modules << " at " << use.scale << " of " << use.count;
        }
    }
}

} // namespace vantrel
