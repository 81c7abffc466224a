/*
 * Tests NameTemplate, which turns literal text and brace fields into a label's file name or, with
 * TemplateUse::Text, into label text. The constructor parses the template and throws AppError with
 * a one-line message naming the problem and its position, counted from 1. expand then fills {row},
 * {data}, {code}, {column:NAME}, {counter} and {date} from a TemplateRow, or from a row, data and
 * a column lookup. In file-name use the result is cleaned as fileNameFromData cleans names and
 * falls back to the row number when blank, while text use keeps every character. forSource builds
 * the batch dialog's naming choices, and parseNameSource reads those choices from --names.
 */
#include "barcode/AppError.h"
#include "datalist/BatchFileNames.h"
#include "datalist/NameTemplate.h"

#include <QHash>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vantrel {

namespace {

// One expansion: the template text, the row and data passed to expand, and the name expected back.
struct ExpandCase {
    const char* templateText;
    qint64 row;
    QString data;
    QString name;
};

// Column values for ColumnValue: path separators, a leading dot, 26 characters (past the
// 20-character limit), empty and blank values, and Sku beside sku, which shows that column names
// match case-sensitively.
const QHash<QString, QString> kColumns = {
    {"sku", "AB-12"},      {"slashed", "../etc/passwd"},           {"dotted", "..hidden"},
    {"empty", ""},         {"long", "0123456789abcdefghijKLMNOP"}, {"spaced", "  "},
    {"Sku", "other case"},
};

// An unknown column gets QHash::value's default, an empty string, which is how {column:missing}
// expands to nothing.
QString ColumnValue(const QString& column) {
    return kColumns.value(column);
}

} // namespace

TEST(NameTemplate, ExpandsFieldsAndKeepsItsOwnCharacters) {
    // Some traces. {row:05} pads row 7 to 00007, while {row:5} leaves 123456 whole. {{ and }} each
    // give one literal brace, so {{{row}}} gives {9}. "../etc/passwd" loses its slashes and
    // leading dots and becomes "etcpasswd". The 26-character value keeps only its first 20. Data
    // of "///" cleans to nothing, so the name falls back to 12. {column:empty}- keeps the dash,
    // because the name is not blank.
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
            // Construction sits inside the try because a parse error throws; the catch turns the
            // error into a failure for this case, and the remaining cases still run.
            const NameTemplate names{QString::fromUtf8(c.templateText)};
            EXPECT_EQ(names.expand(c.row, c.data, ColumnValue), c.name) << c.templateText;
        } catch (const AppError& error) {
            ADD_FAILURE() << c.templateText << ": " << error.what();
        }
    }
}

// Four cleaned 20-character values make 80 characters, which are cut to the first 64. In the
// second template the 64th character would be the first half of a surrogate pair, so the cut falls
// at 63 and drops the whole pair, and the b goes with it.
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
    // Text use leaves slashes, leading dots, length and line breaks alone, and {code} is filled
    // like {data}. An empty template or an empty value yields an empty string rather than the row
    // number, whereas an empty template fails in file-name use.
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
    // {code} takes nothing after a colon, even in text use.
    EXPECT_THROW(NameTemplate(QStringLiteral("{code:1}"), TemplateUse::Text), AppError);
}

// Columns are listed in order of first appearance with repeats dropped, so b, a. A template
// without column fields lists none.
TEST(NameTemplate, ListsTheColumnsItUsesOnce) {
    const NameTemplate names(QStringLiteral("{column:b}-{row}-{column:a}-{column:b}"));
    EXPECT_EQ(names.columns(), (QStringList{"b", "a"}));
    EXPECT_TRUE(NameTemplate(QStringLiteral("{row}{data}")).columns().isEmpty());
}

// Every message starts with "Name template: ". An open field is reported at its opening brace, so
// in "ab{row" the position is 3, while a stray "}" is reported at its own position, 6 in "{row}}".
// A width must be plain digits from 1 to 20, so an empty width, 0, a sign or a letter is refused.
// Control and format characters are named by code point rather than printed. A leading dot is
// refused at parse time.
TEST(NameTemplate, BadTemplatesGetOneLineNamingTheProblemAndPosition) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"", "the template is empty."},
        {"ab{row", "the field that opens at position 3 has no \"}\"; write {{ for a brace."},
        {"{row}}", "\"}\" at position 6 closes no field; write }} for a brace."},
        {"a}b", "\"}\" at position 2 closes no field; write }} for a brace."},
        {"{rows}", "unknown field {rows} at position 1; the fields are {row}, {row:05}, {data}, "
                   "{column:NAME}, {counter} "
                   "and {date}."},
        {"x{}", "unknown field {} at position 2; the fields are {row}, {row:05}, {data}, {column:NAME}, "
                "{counter} and {date}."},
        {"{Row}", "unknown field {Row} at position 1; the fields are {row}, {row:05}, {data}, {column:NAME}, "
                  "{counter} and {date}."},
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

// Counters, dates and number formats, filled as a run on 31 March 2026 at 10:05 fills them.
struct FunctionCase {
    const char* templateText;
    const char* locale;
    // Zero-based index of the label in the run. A counter gives START plus label times STEP, with
    // START and STEP defaulting to 1: {counter:10:5} at label 3 gives 10 + 3 × 5 = 25.
    qint64 label;
    // What the column lookup returns for the column named price; any other name comes back as
    // "from " followed by the name.
    QString price;
    QString text;
};

// The run fixes the start moment and the locale, so every case fills the same on any machine.
// {counter:-3:1:4} counts the minus sign within the width of 4, giving -003. Without a format,
// {date} uses the locale's short date form, so en_US and de_DE differ.
TEST(NameTemplate, CountersDatesAndNumbersFillAsTheRunAndLocaleSay) {
    const QDateTime start(QDate(2026, 3, 31), QTime(10, 5));
    // A number format reads the value with surrounding spaces trimmed and prints it printf-style
    // with the locale's separators. Under de_DE, both 12.5 and 12,5 give 12,50. The ' flag adds
    // grouping. %d rounds 12.6 to 13 and accepts 1e3. -0.001 rounds to 0.00 without a sign. money
    // uses the locale's currency form.
    const std::vector<FunctionCase> cases = {
        {"{counter}", "en_US", 0, "", "1"},
        {"{counter}", "en_US", 4, "", "5"},
        {"{counter:1000}", "en_US", 2, "", "1002"},
        {"{counter:10:5}", "en_US", 3, "", "25"},
        {"{counter:1:1:6}", "en_US", 41, "", "000042"},
        {"{counter:-3:1:4}", "en_US", 0, "", "-003"},
        {"{counter:0:-2}", "en_US", 3, "", "-6"},
        {"{date}", "en_US", 0, "", "3/31/26"},
        {"{date}", "de_DE", 0, "", "31.03.26"},
        {"{date:yyyy-MM-dd}", "en_US", 0, "", "2026-03-31"},
        {"{date+30d:yyyy-MM-dd}", "en_US", 0, "", "2026-04-30"},
        {"{date+2w:yyyy-MM-dd}", "en_US", 0, "", "2026-04-14"},
        {"{date+1m:yyyy-MM-dd}", "en_US", 0, "", "2026-04-30"}, // the month's last day when it is shorter
        {"{date-1y:dd.MM.yyyy}", "en_US", 0, "", "31.03.2025"},
        {"{date:d MMMM yyyy}", "de_DE", 0, "", "31 M\u00E4rz 2026"},
        {"{date:HH:mm}", "en_US", 0, "", "10:05"},
        {"{column:price:%.2f}", "en_US", 0, "12.5", "12.50"},
        {"{column:price:%.2f}", "de_DE", 0, "12.5", "12,50"},
        {"{column:price:%.2f}", "de_DE", 0, "12,5", "12,50"},
        {"{column:price:%.2f}", "en_US", 0, " -0.001 ", "0.00"},
        {"{column:price:%'.2f}", "en_US", 0, "1234.5", "1,234.50"},
        {"{column:price:%'.2f}", "de_DE", 0, "1234.5", "1.234,50"},
        {"{column:price:%.2f}", "de_DE", 0, "1234.5", "1234,50"},
        {"{column:price:%08.2f}", "en_US", 0, "-12.5", "-0012.50"},
        {"{column:price:%6.1f}", "en_US", 0, "2", "   2.0"},
        {"{column:price:%+d}", "en_US", 0, "12.6", "+13"},
        {"{column:price:%d}", "en_US", 0, "1e3", "1000"},
        {"{column:price:money}", "en_US", 0, "1234.5", "$1,234.50"},
        {"{column:price:money}", "de_DE", 0, "1234.5", "1.234,50\u00A0\u20AC"},
        // A colon that no format follows stays part of the column's name, as before formats.
        {"{column:a:b}", "en_US", 0, "", "from a:b"},
    };
    for (const FunctionCase& c : cases) {
        // Because every other name comes back as "from " plus the name, the last case shows that
        // a:b stays one column name.
        const auto column = [&c](const QString& name) {
            return name == QLatin1String("price") ? c.price : QStringLiteral("from ") + name;
        };
        try {
            const NameTemplate text(QString::fromUtf8(c.templateText), TemplateUse::Text,
                                    TemplateRun{start, QLocale(QString::fromLatin1(c.locale))});
            // expand reports a row's problem through error rather than throwing, and an empty
            // error means the row filled without a problem.
            QString error;
            // TemplateRow carries the row number, the label index, the data and the column lookup.
            EXPECT_EQ(text.expand(TemplateRow{1, c.label, QString(), column}, error), c.text)
                << c.templateText << " " << c.locale;
            EXPECT_EQ(error, QString()) << c.templateText;
        } catch (const AppError& error) {
            ADD_FAILURE() << c.templateText << ": " << error.what();
        }
    }
}

// An empty, unit-suffixed, infinite or non-numeric value, or a counter past the range, sets error
// and names the row by its row number in both uses. For the counter, 9,300,000 ×
// 999,999,999,999,999 is about 9.3 × 10^21, past qint64's maximum of about 9.2 × 10^18; the
// message shows the label as 9300001, counting from 1.
TEST(NameTemplate, AValueThatIsNoNumberOrACounterBeyondRangeFailsItsRowWithOneLine) {
    const std::vector<std::tuple<const char*, qint64, QString, QString>> cases = {
        {"{column:price:%.2f}", 0, "abc", "{column:price}: \"abc\" is not a number."},
        {"{column:price:money}", 0, "", "{column:price}: \"\" is not a number."},
        {"{column:price:%d}", 0, "12 EUR", "{column:price}: \"12 EUR\" is not a number."},
        {"{column:price:%d}", 0, "inf", "{column:price}: \"inf\" is not a number."},
        {"{counter:999999999999999:999999999999999}", 9'300'000, "",
         "{counter} at label 9300001 goes beyond a number's range."},
    };
    for (const auto& [templateText, label, price, problem] : cases) {
        for (const TemplateUse use : {TemplateUse::Text, TemplateUse::FileName}) {
            const NameTemplate names(QString::fromUtf8(templateText), use);
            QString error;
            const QString name =
                names.expand(TemplateRow{7, label, QString(), [&](const QString&) { return price; }}, error);
            EXPECT_EQ(error, problem) << templateText;
            EXPECT_EQ(name, "7") << templateText;
        }
    }
}

// In file-name use the date's slashes and colon are removed while its space stays, and the counter
// gives 7 + 1 × 1 = 8 at width 3, so 008. counts() is true for this template with a counter and
// false for {row}{date}.
TEST(NameTemplate, FileNamesTakeTheFunctionsCleaned) {
    const TemplateRun run{QDateTime(QDate(2026, 3, 31), QTime(10, 5)), QLocale(QStringLiteral("en_US"))};
    const NameTemplate names(QStringLiteral("{counter:7:1:3}-{date:yyyy/MM/dd HH:mm}-{column:p:%.2f}"),
                             TemplateUse::FileName, run);
    QString error;
    EXPECT_EQ(
        names.expand(TemplateRow{2, 1, QString(), [](const QString&) { return QStringLiteral("3"); }}, error),
        "008-20260331 1005-3.00");
    EXPECT_TRUE(names.counts());
    EXPECT_FALSE(NameTemplate(QStringLiteral("{row}{date}")).counts());
}

// A counter takes at most three whole-number parts up to fifteen nines, with a width from 1 to 20.
// A date offset needs a unit of d, w, m or y and at most 100000, and {dates} fails as a malformed
// offset. A number format must end in f or d; d takes no precision, and widths go up to 20. An
// empty column name fails before its format is checked.
TEST(NameTemplate, BadFunctionsGetOneLineNamingTheProblemAndPosition) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"{counter:x}", "{counter:x} at position 1 must be {counter:START:STEP:WIDTH}: whole numbers up to "
                        "999999999999999 and a width from 1 to 20, as in {counter:1000:1:6}."},
        {"{counter:1:2:0}", "{counter:1:2:0} at position 1 must be {counter:START:STEP:WIDTH}: whole numbers "
                            "up to 999999999999999 and a width from 1 to 20, as in {counter:1000:1:6}."},
        {"{counter:1:2:3:4}", "{counter:1:2:3:4} at position 1 must be {counter:START:STEP:WIDTH}: whole "
                              "numbers up to 999999999999999 and a width from 1 to 20, as in "
                              "{counter:1000:1:6}."},
        {"a{counter:1000000000000000}",
         "{counter:1000000000000000} at position 2 must be {counter:START:STEP:WIDTH}: whole numbers up to "
         "999999999999999 and a width from 1 to 20, as in {counter:1000:1:6}."},
        {"{date+5x}", "{date+5x} at position 1 must move the date by whole days, weeks, months or years up "
                      "to 100000, as in {date+30d} or {date-1y}."},
        {"{date+100001d}", "{date+100001d} at position 1 must move the date by whole days, weeks, months or "
                           "years up to 100000, as in {date+30d} or {date-1y}."},
        {"{dates}", "{dates} at position 1 must move the date by whole days, weeks, months or years up to "
                    "100000, as in {date+30d} or {date-1y}."},
        {"{date:}", "the date format at position 1 must have 1 to 64 characters, as in {date:yyyy-MM-dd}."},
        {"{column:p:%.2q}", "the number format \"%.2q\" of {column:p} at position 1 must be like %.2f, %d, "
                            "%08.3f or money (widths up to 20, up to 15 decimals)."},
        {"{column:p:%.2d}", "the number format \"%.2d\" of {column:p} at position 1 must be like %.2f, %d, "
                            "%08.3f or money (widths up to 20, up to 15 decimals)."},
        {"{column:p:%30.2f}", "the number format \"%30.2f\" of {column:p} at position 1 must be like %.2f, "
                              "%d, %08.3f or money (widths up to 20, up to 15 decimals)."},
        {"{column::money}", "{column} at position 1 needs a column name, as in {column:sku}."},
    };
    for (const auto& [text, problem] : cases) {
        try {
            NameTemplate names(text, TemplateUse::Text);
            ADD_FAILURE() << text.toStdString() << ": no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Name template: ") + problem) << text.toStdString();
        }
    }
    // 65 characters is one past the date format's limit, and this template uses the default use.
    EXPECT_THROW(NameTemplate(QStringLiteral("{date:") + QString(65, QLatin1Char('y')) + u'}'), AppError);
}

// number, data and column name files as the batch dialog does: data falls back to the row number.
TEST(NameTemplate, SourcesNameAsTheBatchDialogDoes) {
    // The data holds separators, a hidden-file name, empty and blank values, a value over 20
    // characters, and a star with a space. Each source must match fileNameFromData, with the row
    // number as the fallback.
    const QStringList data = {"AB/CD:12", "..hidden.txt", "", "   ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "a* b.c"};
    const NameTemplate number = NameTemplate::forSource(NameSource::Number);
    const NameTemplate fromData = NameTemplate::forSource(NameSource::Data);
    // The column name holds a colon and braces; columns() still reports it whole, and the lookup
    // receives it unchanged.
    const NameTemplate fromColumn = NameTemplate::forSource(NameSource::Column, QStringLiteral("a:b{c}"));
    for (int i = 0; i < data.size(); ++i) {
        const qint64 row = i + 1;
        EXPECT_EQ(number.expand(row, data[i]), QString::number(row));
        EXPECT_EQ(fromData.expand(row, data[i]), fileNameFromData(data[i], QString::number(row))) << i;
        // The data "x" plays no part: the column source names each file from the column value
        // alone.
        EXPECT_EQ(fromColumn.expand(row, QStringLiteral("x"),
                                    [&](const QString& column) {
                                        return column == QLatin1String("a:b{c}") ? data[i] : QString();
                                    }),
                  fileNameFromData(data[i], QString::number(row)))
            << i;
    }
    EXPECT_EQ(fromColumn.columns(), QStringList{"a:b{c}"});
    // The template source parses its text as a template, so {row:03} at row 4 gives 004 and a lone
    // { throws.
    EXPECT_EQ(NameTemplate::forSource(NameSource::Template, QStringLiteral("{row:03}")).expand(4, QString()),
              "004");
    EXPECT_THROW(NameTemplate::forSource(NameSource::Template, QStringLiteral("{")), AppError);
}

// Names match regardless of letter case but otherwise exactly: a prefix, another word, empty text
// or a leading space fails with a message that quotes the text.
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
