#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

// What names a batch run's files: the row number, the row's data, a CSV column or a template.
enum class NameSource { Number, Data, Column, Template };

// Parses "number", "data", "column" or "template", ignoring case. Throws AppError naming --names.
NameSource parseNameSource(const QString& text);

// What a template fills in.
enum class TemplateUse {
    FileName, // a file's name: checked and cleaned as below
    Text,     // a label's text: template and values kept as they are, never cut; {code} names the row's data
};

// What a run fills in beyond its rows: {date} is its start, taken once so that every label agrees, and
// numbers, money and dates are written as `locale` writes them.
struct TemplateRun {
    QDateTime start = QDateTime::currentDateTime();
    QLocale locale;
};

// One row as a template fills it.
struct TemplateRow {
    qint64 number = 1; // the row's 1-based number
    qint64 label = 0;  // the 0-based place of the label (or file) in the whole run, which {counter} counts
    QString data;
    std::function<QString(const QString& column)> columnValue = {};
};

// A file-name template such as "{row:05}-{data}" or "label-{column:sku}", parsed once and expanded per row.
// Fields: {row} (the row's 1-based number), {row:W} (zero-padded to W digits, 1 to 20, "05" or "5"), {data},
// {column:NAME}, {column:NAME:%.2f} and {column:NAME:money} (the value as a number: printf's f and d with
// the flags 0, + and ' and a width, or the locale's money), {counter[:START[:STEP[:WIDTH]]]} (START + STEP
// for each label before this one) and {date[+Nd|w|m|y][:FORMAT]} (the run's date, moved by N days, weeks,
// months or years, in Qt's date format or the locale's short one); {{ and }} are literal braces.
// The template's own characters are kept as written, so it may not hold any character that names from
// data lose (\ / : ? " < > |, control characters) nor start with a dot. Each substituted value is cleaned
// as the batch dialog cleans names from data (fileNameFromData: no path characters, no leading dots, 20
// characters at most), so that data can neither reach another folder nor hide a file; a dot the template
// places first after empty values is dropped too. A name left blank (empty, or only spaces and dots) is the
// row number, as for names from data. Names are cut to 64 characters, which stays within a file system's
// 255 bytes with room for a "_<d>" suffix and the extension.
class NameTemplate {
public:
    static constexpr qsizetype kMaxTemplateNameCharacters = 64;
    static constexpr int kMaxRowWidth = 20;
    static constexpr qint64 kMaxCounterValue = 999'999'999'999'999;
    static constexpr int kMaxDateOffset = 100'000;
    static constexpr qsizetype kMaxFormatCharacters = 64;
    static constexpr int kMaxPrecision = 15;

    // Parses `text`. Throws AppError with one line that names the problem and its 1-based position.
    // With TemplateUse::Text any character may stand in the template, and an empty template is empty text.
    explicit NameTemplate(const QString& text, TemplateUse use = TemplateUse::FileName, TemplateRun run = {});

    // The template that names files as `source` does: {row}, {data}, {column:`argument`}, or `argument`
    // parsed as a template. Throws AppError as the constructor does.
    static NameTemplate forSource(NameSource source, const QString& argument = QString());

    // The names of the columns the template uses, in order of first use, for checking them against a header.
    const QStringList& columns() const { return m_columns; }

    // Whether {counter} stands in the template, so that each copy of a label is a label of its own.
    bool counts() const;

    // The file name, without folder or extension, for `row`; `row.columnValue` gives the row's value of a
    // column named in columns(). A value a number format cannot read, or a counter beyond its bound, leaves
    // the row number as the name and says why in `error` (empty when the name is whole).
    QString expand(const TemplateRow& row, QString& error) const;
    // The same for the row numbered `row`, counted as the run's label row - 1. Throws AppError for `error`.
    QString expand(qint64 row, const QString& data,
                   const std::function<QString(const QString& column)>& columnValue = {}) const;

private:
    enum class Kind { Literal, Row, Data, Column, Counter, Date };
    enum class NumberStyle { None, Fixed, Integer, Money };
    struct Part {
        Kind kind;
        QString text;  // the literal, the column's name, or a date's format
        int width = 0; // of a row number, a counter or a formatted number; 0 pads nothing
        NumberStyle style = NumberStyle::None;
        int precision = 0;
        bool zeroPadded = false, signed_ = false, grouped = false;
        qint64 start = 1, step = 1; // of a counter
        int offset = 0;             // of a date, in `unit`s
        QChar unit = QLatin1Char('d');
    };

    NameTemplate() = default;
    void append(Part part);
    void parseField(const QString& field, qsizetype position);
    void parseColumn(const QString& argument, qsizetype position);
    void parseCounter(const QStringList& arguments, qsizetype position);
    void parseDate(const QString& name, const std::optional<QString>& format, qsizetype position);
    // The value of a field other than a literal, as the row fills it; empty with `error` set when it cannot.
    QString value(const Part& part, const TemplateRow& row, QString& error) const;

    TemplateUse m_use = TemplateUse::FileName;
    TemplateRun m_run;
    std::vector<Part> m_parts;
    QStringList m_columns;
};

} // namespace vantrel
