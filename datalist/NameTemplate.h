#pragma once

#include <QString>
#include <QStringList>

#include <functional>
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

// A file-name template such as "{row:05}-{data}" or "label-{column:sku}", parsed once and expanded per row.
// Fields: {row} (the row's 1-based number), {row:W} (zero-padded to W digits, 1 to 20, "05" or "5"), {data}
// and {column:NAME}; {{ and }} are literal braces.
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

    // Parses `text`. Throws AppError with one line that names the problem and its 1-based position.
    // With TemplateUse::Text any character may stand in the template, and an empty template is empty text.
    explicit NameTemplate(const QString& text, TemplateUse use = TemplateUse::FileName);

    // The template that names files as `source` does: {row}, {data}, {column:`argument`}, or `argument`
    // parsed as a template. Throws AppError as the constructor does.
    static NameTemplate forSource(NameSource source, const QString& argument = QString());

    // The names of the columns the template uses, in order of first use, for checking them against a header.
    const QStringList& columns() const { return m_columns; }

    // The file name, without folder or extension, for the row numbered `row` (1-based) with `data`;
    // `columnValue` gives the row's value of a column named in columns().
    QString expand(qint64 row, const QString& data,
                   const std::function<QString(const QString& column)>& columnValue = {}) const;

private:
    enum class Kind { Literal, Row, Data, Column };
    struct Part {
        Kind kind;
        QString text;  // the literal, or the column's name
        int width = 0; // of a row number; 0 pads nothing
    };

    NameTemplate() = default;
    void append(Part part);
    void parseField(const QString& field, qsizetype position);
    QString expandText(const QString& number, const QString& data,
                       const std::function<QString(const QString& column)>& columnValue) const;

    TemplateUse m_use = TemplateUse::FileName;
    std::vector<Part> m_parts;
    QStringList m_columns;
};

} // namespace vantrel
