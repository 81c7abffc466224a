#include "barcode/AppError.h"
#include "datalist/BatchFileNames.h"
#include "datalist/NameTemplate.h"

#include <QHash>

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {

namespace {

struct ExpandCase {
    const char* templateText;
    qint64 row;
    QString data;
    QString name;
};

const QHash<QString, QString> kColumns = {
    {"sku", "AB-12"},      {"slashed", "../etc/passwd"},           {"dotted", "..hidden"},
    {"empty", ""},         {"long", "0123456789abcdefghijKLMNOP"}, {"spaced", "  "},
    {"Sku", "other case"},
};

QString ColumnValue(const QString& column) {
    return kColumns.value(column);
}

} // namespace

TEST(NameTemplate, ExpandsFieldsAndKeepsItsOwnCharacters) {
    const std::vector<ExpandCase> cases = {
        {"{row}", 7, "x", "7"},
        {"{row:05}-{data}", 7, "ABC", "00007-ABC"},
        {"{row:5}", 123456, "", "123456"}, // a width pads and never cuts
        {"{row:1}", 42, "", "42"},
        {"{column:sku}", 1, "", "AB-12"},
        {"{column:Sku}_{column:sku}", 1, "", "other case_AB-12"},
        {"label {data} v1.2", 3, "X", "label X v1.2"},
        {"{{{row}}}", 9, "", "{9}"},
        {"a}}b{{c", 9, "", "a}b{c"},
        {"*{data}*", 1, "A", "*A*"},
        {"\u0416-{data}", 1, "\U0001F600", "\u0416-\U0001F600"},
        // Data is cleaned as names from data are: no folders, no hidden files, 20 characters.
        {"{row}-{column:slashed}", 2, "", "2-etcpasswd"},
        {"x{data}", 2, "a/b\\c:d", "xabcd"},
        {"{column:dotted}", 5, "", "hidden"},
        {"{column:long}.x", 5, "", "0123456789abcdefghij.x"},
        {"{data}!", 1, "A\r\nB", "AB!"},
        // A dot of the template that empty values leave first is dropped; a blank name is the row number.
        {"{column:empty}.lbl", 4, "", "lbl"},
        {"{data}", 12, "", "12"},
        {"{data}", 12, "///", "12"},
        {"{column:spaced}", 3, "", "3"},
        {"{column:empty}-", 3, "", "-"},
        {"{column:missing}{row}", 3, "", "3"},
    };
    for (const ExpandCase& c : cases) {
        try {
            const NameTemplate names{QString::fromUtf8(c.templateText)};
            EXPECT_EQ(names.expand(c.row, c.data, ColumnValue), c.name) << c.templateText;
        } catch (const AppError& error) {
            ADD_FAILURE() << c.templateText << ": " << error.what();
        }
    }
}

TEST(NameTemplate, CutsLongNamesWithoutSplittingAPair) {
    const QString fields = QStringLiteral("{column:long}");
    const NameTemplate names(fields + fields + fields + fields);
    EXPECT_EQ(names.expand(1, QString(), ColumnValue),
              QString::fromUtf8("0123456789abcdefghij").repeated(4).left(64));
    const NameTemplate pairs(QString(63, QLatin1Char('a')) + QStringLiteral("\U0001F600b"));
    EXPECT_EQ(pairs.expand(1, QString()), QString(63, QLatin1Char('a')));
}

// A label's text keeps the template's and the values' characters and is never cut or replaced.
TEST(NameTemplate, TextUseKeepsEveryCharacterAndNeverCuts) {
    const std::vector<ExpandCase> cases = {
        {"Price: {column:sku} \u20AC", 3, "", "Price: AB-12 \u20AC"},
        {"{column:slashed}", 2, "", "../etc/passwd"},
        {"{column:dotted}", 2, "", "..hidden"},
        {"{column:long}{column:long}{column:long}{column:long}", 2, "",
         "0123456789abcdefghijKLMNOP0123456789abcdefghijKLMNOP0123456789abcdefghijKLMNOP0123456789abcdefghijK"
         "LMNOP"},
        {".{code} / {data}", 5, "A\r\nB", ".A\r\nB / A\r\nB"},
        {"{column:empty}", 7, "", ""},
        {"", 7, "x", ""},
        {"#{row:03}\t{{x}}", 7, "", "#007\t{x}"},
    };
    for (const ExpandCase& c : cases) {
        try {
            const NameTemplate text{QString::fromUtf8(c.templateText), TemplateUse::Text};
            EXPECT_EQ(text.expand(c.row, c.data, ColumnValue), c.name) << c.templateText;
        } catch (const AppError& error) {
            ADD_FAILURE() << c.templateText << ": " << error.what();
        }
    }
    // {code} belongs to label text; a file name still says {data}.
    EXPECT_THROW(NameTemplate(QStringLiteral("{code}")), AppError);
    EXPECT_THROW(NameTemplate(QStringLiteral("{code:1}"), TemplateUse::Text), AppError);
}

TEST(NameTemplate, ListsTheColumnsItUsesOnce) {
    const NameTemplate names(QStringLiteral("{column:b}-{row}-{column:a}-{column:b}"));
    EXPECT_EQ(names.columns(), (QStringList{"b", "a"}));
    EXPECT_TRUE(NameTemplate(QStringLiteral("{row}{data}")).columns().isEmpty());
}

TEST(NameTemplate, BadTemplatesGetOneLineNamingTheProblemAndPosition) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"", "the template is empty."},
        {"ab{row", "the field that opens at position 3 has no \"}\"; write {{ for a brace."},
        {"{row}}", "\"}\" at position 6 closes no field; write }} for a brace."},
        {"a}b", "\"}\" at position 2 closes no field; write }} for a brace."},
        {"{rows}",
         "unknown field {rows} at position 1; the fields are {row}, {row:05}, {data} and {column:NAME}."},
        {"x{}", "unknown field {} at position 2; the fields are {row}, {row:05}, {data} and {column:NAME}."},
        {"{Row}",
         "unknown field {Row} at position 1; the fields are {row}, {row:05}, {data} and {column:NAME}."},
        {"{row:x}", "the width \"x\" of {row} at position 1 must be a number from 1 to 20, as in {row:05}."},
        {"{row:}", "the width \"\" of {row} at position 1 must be a number from 1 to 20, as in {row:05}."},
        {"{row:0}", "the width \"0\" of {row} at position 1 must be a number from 1 to 20, as in {row:05}."},
        {"{row:21}",
         "the width \"21\" of {row} at position 1 must be a number from 1 to 20, as in {row:05}."},
        {"{row:-5}",
         "the width \"-5\" of {row} at position 1 must be a number from 1 to 20, as in {row:05}."},
        {"{row:+5}",
         "the width \"+5\" of {row} at position 1 must be a number from 1 to 20, as in {row:05}."},
        {"-{data:5}", "{data} at position 2 takes nothing after a colon."},
        {"{column}", "{column} at position 1 needs a column name, as in {column:sku}."},
        {"{column:}", "{column} at position 1 needs a column name, as in {column:sku}."},
        {"out/{row}", "character \"/\" at position 4 cannot be part of a file name."},
        {"{row}\\x", "character \"\\\" at position 6 cannot be part of a file name."},
        {"a:b", "character \":\" at position 2 cannot be part of a file name."},
        {"a\tb", "character U+0009 at position 2 cannot be part of a file name."},
        {"a\u202Eb", "character U+202E at position 2 cannot be part of a file name."},
        {".{row}", "a name must not start with a dot (position 1): it would hide the file."},
    };
    for (const auto& [text, problem] : cases) {
        try {
            NameTemplate names(text);
            ADD_FAILURE() << text.toStdString() << ": no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Name template: ") + problem) << text.toStdString();
        }
    }
}

// number, data and column name files as the batch dialog does: data falls back to the row number.
TEST(NameTemplate, SourcesNameAsTheBatchDialogDoes) {
    const QStringList data = {"AB/CD:12", "..hidden.txt", "", "   ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "a* b.c"};
    const NameTemplate number = NameTemplate::forSource(NameSource::Number);
    const NameTemplate fromData = NameTemplate::forSource(NameSource::Data);
    const NameTemplate fromColumn = NameTemplate::forSource(NameSource::Column, QStringLiteral("a:b{c}"));
    for (int i = 0; i < data.size(); ++i) {
        const qint64 row = i + 1;
        EXPECT_EQ(number.expand(row, data[i]), QString::number(row));
        EXPECT_EQ(fromData.expand(row, data[i]), fileNameFromData(data[i], QString::number(row))) << i;
        EXPECT_EQ(fromColumn.expand(row, QStringLiteral("x"),
                                    [&](const QString& column) {
                                        return column == QLatin1String("a:b{c}") ? data[i] : QString();
                                    }),
                  fileNameFromData(data[i], QString::number(row)))
            << i;
    }
    EXPECT_EQ(fromColumn.columns(), QStringList{"a:b{c}"});
    EXPECT_EQ(NameTemplate::forSource(NameSource::Template, QStringLiteral("{row:03}")).expand(4, QString()),
              "004");
    EXPECT_THROW(NameTemplate::forSource(NameSource::Template, QStringLiteral("{")), AppError);
}

TEST(NameSource, ParsesTheFourNamesIgnoringCase) {
    const std::vector<std::pair<QString, NameSource>> cases = {
        {"number", NameSource::Number},     {"data", NameSource::Data},
        {"column", NameSource::Column},     {"template", NameSource::Template},
        {"Template", NameSource::Template}, {"DATA", NameSource::Data},
    };
    for (const auto& [text, source] : cases)
        EXPECT_EQ(parseNameSource(text), source) << text.toStdString();
    for (const QString& bad :
         {QString(), QStringLiteral("num"), QStringLiteral("rows"), QStringLiteral(" data")}) {
        try {
            parseNameSource(bad);
            ADD_FAILURE() << bad.toStdString() << ": no error";
        } catch (const AppError& error) {
            EXPECT_EQ(
                error.text(),
                QStringLiteral("--names must be number, data, column or template, not \"%1\".").arg(bad));
        }
    }
}

} // namespace vantrel
