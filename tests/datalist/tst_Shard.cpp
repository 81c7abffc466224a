/*
 * Tests Shard, which picks one share of a list's rows. A shard is parsed from K/N text or read
 * from a Slurm job array's environment variables, and it is then applied row by row through takes.
 * Bad input throws AppError, and its text is compared word for word, so any change to a message
 * must also change these tables. The Slurm test reads variables through a lambda over a map, not
 * through the process environment.
 */
#include "barcode/AppError.h"
#include "datalist/Shard.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vantrel {

// Leading zeros are read as decimal, so 007/010 is shard 7 of 10.
TEST(Shard, ParsesKOfN) {
    const std::vector<std::tuple<QString, qint64, qint64>> cases = {
        {"0/1", 0, 1},
        {"0/4", 0, 4},
        {"3/4", 3, 4},
        {"007/010", 7, 10},
        {"9999999/10000000", 9999999, 10000000},
    };
    for (const auto& [text, index, count] : cases) {
        const Shard shard = Shard::parse(text);
        EXPECT_EQ(shard.index, index) << text.toStdString();
        EXPECT_EQ(shard.count, count) << text.toStdString();
    }
}

TEST(Shard, BadShardsGetOneLineNamingTheOption) {
    const QString form =
        QStringLiteral("--shard must be K/N with 0 <= K < N, such as 0/4, or slurm, not \"%1\".");
    // Any text not of the plain form K/N with ASCII digits gets the one generic message quoting
    // the input. That covers surrounding space, signs, extra parts, non-ASCII digits and numbers
    // too large to read. Line breaks are quoted as \n and \r, so the message stays on one line.
    // Only well-formed text with a bad value gets a specific message: N of 0, or K not below N,
    // which lists the valid shards 0/N to N-1/N.
    const std::vector<std::pair<QString, QString>> cases = {
        {"", form.arg("")},
        {"4", form.arg("4")},
        {"1/2/3", form.arg("1/2/3")},
        {"-1/4", form.arg("-1/4")},
        {"1/-4", form.arg("1/-4")},
        {" 1/4", form.arg(" 1/4")},
        {"a/b", form.arg("a/b")},
        {"1/4x", form.arg("1/4x")},
        // A line break after the form is no part of it, and the message stays one line.
        {"0/2\n", form.arg("0/2\\n")},
        {"0/2\r\n", form.arg("0/2\\r\\n")},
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
    // Each N is tried against list lengths that include 0 and lengths that are not a multiple of
    // N. The test counts how many of the N shards take each row.
    for (const qint64 count : {1, 2, 3, 7}) {
        for (const qint64 rows : {0, 1, 2, 6, 7, 20}) {
            // The vector is indexed by row number from 1, so it has one slot more than the row
            // count; slot 0 is never used.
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
    // Rows are numbered from 1, and row r goes to shard r mod N, so shard 1/3 takes rows 1, 4, 7
    // and 10 of rows 1..10.
    const Shard second = Shard::parse(QStringLiteral("1/3"));
    std::vector<qint64> taken;
    for (qint64 row = 1; row <= 10; ++row) {
        if (second.takes(row))
            taken.push_back(row);
    }
    EXPECT_EQ(taken, (std::vector<qint64>{1, 4, 7, 10})) << "global row numbers are kept";
}

namespace {

// One Slurm scenario. An index of -1 marks a case that must throw, and message then holds the
// exact text expected.
struct SlurmCase {
    const char* label;
    std::map<QString, QString> variables;
    qint64 index; // -1: an error
    qint64 count;
    QString message = {};
};

} // namespace

// The scheduler's own variables: a 0-based, a 1-based and a stepped array each take every row once.
TEST(Shard, ReadsTheSlurmArrayTask) {
    // Builds the variable map. ID and MIN are always set, while MAX, COUNT and STEP are added only
    // when given, so each of them can be absent.
    const auto task = [](const char* id, const char* min, const char* max, const char* count = nullptr,
                         const char* step = nullptr) {
        std::map<QString, QString> variables{{"SLURM_ARRAY_TASK_ID", id}, {"SLURM_ARRAY_TASK_MIN", min}};
        if (max)
            variables["SLURM_ARRAY_TASK_MAX"] = max;
        if (count)
            variables["SLURM_ARRAY_TASK_COUNT"] = count;
        if (step)
            variables["SLURM_ARRAY_TASK_STEP"] = step;
        return variables;
    };
    // The index is the task's position in the array, (ID - MIN) / STEP. So ID 6 with MIN 0 and
    // step 2 is index 3 of 8, and ID 16 with MIN 1 is index 15 of 16. N comes from COUNT or, when
    // COUNT is absent, from MIN..MAX. An ID off the range or off the step is refused. So is a
    // COUNT that does not match MIN..MAX, and so is an ID that is not a whole number (a trailing
    // newline is enough).
    const std::vector<SlurmCase> cases = {
        {"0-based, first", task("0", "0", "15", "16"), 0, 16},
        {"0-based, last", task("15", "0", "15", "16"), 15, 16},
        {"1-based, first", task("1", "1", "16", "16"), 0, 16},
        {"1-based, last", task("16", "1", "16", "16"), 15, 16},
        {"MAX without COUNT", task("5", "1", "8"), 4, 8},
        {"COUNT without MAX", task("5", "1", nullptr, "8"), 4, 8},
        {"stepped", task("6", "0", "14", "8", "2"), 3, 8},
        {"outside a job array",
         {},
         -1,
         0,
         "--shard slurm needs SLURM_ARRAY_TASK_ID, SLURM_ARRAY_TASK_MIN and SLURM_ARRAY_TASK_MAX or _COUNT: "
         "run it "
         "in a job array (sbatch --array)."},
        {"not a number", task("3\n", "0", "15"), -1, 0,
         "--shard slurm: SLURM_ARRAY_TASK_ID must be a whole number, not \"3\\n\"."},
        {"task beyond MAX", task("16", "0", "15"), -1, 0,
         "--shard slurm: task 16 is not in the array 0-15:1."},
        {"task off the step", task("3", "0", "14", "8", "2"), -1, 0,
         "--shard slurm: task 3 is not in the array 0-14:2."},
        {"a list, not a range", task("7", "1", "7", "3"), -1, 0,
         "--shard slurm: task 7 is not among the 3 tasks of the array."},
    };
    for (const SlurmCase& c : cases) {
        // An unset name gives a null QString; the "outside a job array" case needs fromSlurm to
        // read that as an absent variable.
        const auto environment = [&](const char* name) {
            const auto found = c.variables.find(QString::fromLatin1(name));
            return found == c.variables.end() ? QString() : found->second;
        };
        try {
            const Shard shard = Shard::fromSlurm(environment);
            EXPECT_EQ(shard.index, c.index) << c.label;
            EXPECT_EQ(shard.count, c.count) << c.label;
        } catch (const AppError& error) {
            // A throw is only right for cases marked -1. Printing the label and what() makes an
            // unexpected throw readable.
            EXPECT_EQ(c.index, -1) << c.label << ": " << error.what();
            EXPECT_EQ(error.text(), c.message) << c.label;
        }
    }
}

} // namespace vantrel
