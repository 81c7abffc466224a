#include "TempDir.h"
#include "AppError.h"
#include "DataListText.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* label;
    QByteArray bytes;
    QString text;
};

QByteArray bytes(std::initializer_list<unsigned char> values) {
    QByteArray bytes;
    for (unsigned char value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

TEST(DecodeText, ChoosesTheEncodingByMarkThenByValidity) {
    const std::vector<DecodeCase> cases = {
        {"UTF-8 mark", bytes({0xEF, 0xBB, 0xBF, 'c', 'a', 'f', 0xC3, 0xA9}), QStringLiteral("caf\u00E9")},
        {"UTF-16 LE mark", bytes({0xFF, 0xFE, 'A', 0, 0x16, 0x04}), QStringLiteral("A\u0416")},
        {"UTF-16 BE mark", bytes({0xFE, 0xFF, 0, 'A', 0x04, 0x16}), QStringLiteral("A\u0416")},
        {"UTF-8 without mark", bytes({'c', 'a', 'f', 0xC3, 0xA9}), QStringLiteral("caf\u00E9")},
        {"Windows-1252", bytes({'c', 'a', 'f', 0xE9, ' ', 0x80, 0x93}), QStringLiteral("caf\u00E9 \u20AC\u201C")},
        {"ends at NUL", bytes({'A', '\r', '\n', 'B', 0, 'C'}), QStringLiteral("A\r\nB")},
        {"empty", QByteArray(), QString()},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.label;
}

TEST(SplitLines, EndsLinesAtCrLfCrOrLfWithoutAnExtraEmptyLine) {
    const std::vector<std::pair<QString, QStringList>> cases = {
        {QStringLiteral("A\r\nB\r\nC\r\n"), {"A", "B", "C"}},
        {QStringLiteral("A\nB\nC"), {"A", "B", "C"}},
        {QStringLiteral("A\rB\rC\r"), {"A", "B", "C"}},
        {QStringLiteral("A\r\n\r\n  \r\nB"), {"A", "", "  ", "B"}},
        {QStringLiteral("\n"), {""}},
        {QString(), {}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitLines(text), lines) << text.toStdString();
}

class DataListFileTest : public TempDirTest {};

TEST_F(DataListFileTest, WritesCrLfLinesInUtf8WithoutMarkAndReadsThemBack) {
    const QString file = path(QStringLiteral("list"));
    writeTextFile(file, {"A", "B", "C"});
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("A\r\nB\r\nC\r\n"));

    writeTextFile(file, {QStringLiteral("caf\u00E9"), QStringLiteral("  ")});
    EXPECT_EQ(splitLines(readTextFile(file)), (QStringList{QStringLiteral("caf\u00E9"), "  "}));
}

TEST_F(DataListFileTest, MissingFileAndUnwritableTargetRaiseErrorsNamingThePath) {
    const QString missing = path(QStringLiteral("missing.txt"));
    try {
        readTextFile(missing);
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().contains(missing)) << error.text().toStdString();
    }
    const QString target = path(QStringLiteral("keep.txt"));
    writeTextFile(target, {"old"});
    const QString blocked = target + QStringLiteral("/sub/list.txt"); // a folder below a plain file
    EXPECT_THROW(writeTextFile(blocked, {"new"}), AppError);
    EXPECT_EQ(splitLines(readTextFile(target)), QStringList{"old"});
}
