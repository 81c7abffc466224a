#include "Shard.h"
#include "AppError.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Shard, ParsesKOfN) {
    const std::vector<std::tuple<QString, qint64, qint64>> cases = {
        {"0/1", 0, 1}, {"0/4", 0, 4}, {"3/4", 3, 4}, {"007/010", 7, 10}, {"9999999/10000000", 9999999, 10000000},
    };
    for (const auto& [text, index, count] : cases) {
        const Shard shard = Shard::parse(text);
        EXPECT_EQ(shard.index, index) << text.toStdString();
        EXPECT_EQ(shard.count, count) << text.toStdString();
    }
}

TEST(Shard, BadShardsGetOneLineNamingTheOption) {
    const QString form = QStringLiteral("--shard must be K/N with 0 <= K < N, such as 0/4, not \"%1\".");
    const std::vector<std::pair<QString, QString>> cases = {
        {"", form.arg("")},
        {"4", form.arg("4")},
        {"1/2/3", form.arg("1/2/3")},
        {"-1/4", form.arg("-1/4")},
        {"1/-4", form.arg("1/-4")},
        {" 1/4", form.arg(" 1/4")},
        {"a/b", form.arg("a/b")},
        {"1/4x", form.arg("1/4x")},
        {"\u0661/4", form.arg("\u0661/4")}, // Arabic-Indic digit one
        {"1/99999999999999999999", form.arg("1/99999999999999999999")},
        {"0/0", "--shard 0/0: N must be at least 1."},
        {"4/4", "--shard 4/4: K must be less than N; the shards of 4 are 0/4 to 3/4."},
        {"9/2", "--shard 9/2: K must be less than N; the shards of 2 are 0/2 to 1/2."},
    };
    for (const auto& [text, message] : cases) {
        try {
            Shard::parse(text);
            ADD_FAILURE() << text.toStdString() << ": no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.text(), message);
        }
    }
}

// Shard K of N takes the rows r with r mod N == K; the shards of one N split every list into disjoint
// parts that, put back in row order, are the whole list.
TEST(Shard, ShardsOfNPartitionTheRowsInOrder) {
    for (const qint64 count : {1, 2, 3, 7}) {
        for (const qint64 rows : {0, 1, 2, 6, 7, 20}) {
            std::vector<int> takenBy(rows + 1, 0);
            for (qint64 index = 0; index < count; ++index) {
                const Shard shard = Shard::parse(QStringLiteral("%1/%2").arg(index).arg(count));
                for (qint64 row = 1; row <= rows; ++row) {
                    if (shard.takes(row))
                        ++takenBy[row];
                }
            }
            for (qint64 row = 1; row <= rows; ++row)
                EXPECT_EQ(takenBy[row], 1) << "row " << row << " of " << rows << " in shards of " << count;
        }
    }
    const Shard second = Shard::parse(QStringLiteral("1/3"));
    std::vector<qint64> taken;
    for (qint64 row = 1; row <= 10; ++row) {
        if (second.takes(row))
            taken.push_back(row);
    }
    EXPECT_EQ(taken, (std::vector<qint64>{1, 4, 7, 10})) << "global row numbers are kept";
}
