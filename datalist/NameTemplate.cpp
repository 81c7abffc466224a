#include "datalist/NameTemplate.h"

#include "barcode/AppError.h"
#include "datalist/BatchFileNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <utility>

namespace vantrel {

namespace {

QString TemplateError(const QString& problem) {
    return QCoreApplication::translate("NameTemplate", "Name template: %1").arg(problem);
}

// A character as a message shows it: control characters by their code.
QString Shown(QStringView character) {
    const QChar c = character.front();
    if (c.isPrint())
        return QLatin1Char('"') + character.toString() + QLatin1Char('"');
    return QStringLiteral("U+") +
           QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Whether names from data keep `character` (one UTF-16 unit, or a surrogate pair) inside a name.
bool KeptInNames(QStringView character) {
    const QString probe = QStringLiteral("x") + character.toString();
    return fileNameFromData(probe, QString()) == probe;
}

} // namespace

NameSource parseNameSource(const QString& text) {
    static const std::pair<QLatin1String, NameSource> kSources[] = {
        {QLatin1String("number"), NameSource::Number},
        {QLatin1String("data"), NameSource::Data},
        {QLatin1String("column"), NameSource::Column},
        {QLatin1String("template"), NameSource::Template},
    };
    for (const auto& [name, source] : kSources) {
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return source;
    }
    throw AppError(QCoreApplication::translate(
                       "NameTemplate", "--names must be number, data, column or template, not \"%1\".")
                       .arg(printableText(text)));
}

NameTemplate::NameTemplate(const QString& text, TemplateUse use) : m_use(use) {
    if (text.isEmpty() && use == TemplateUse::FileName)
        throw AppError(TemplateError(QCoreApplication::translate("NameTemplate", "the template is empty.")));
    QString literal;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const qsizetype position = i + 1;
        if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
            if (i + 1 < text.size() && text.at(i + 1) == c) {
                literal.append(c);
                ++i;
                continue;
            }
            if (c == QLatin1Char('}'))
                throw AppError(TemplateError(
                    QCoreApplication::translate("NameTemplate",
                                                "\"}\" at position %1 closes no field; write }} for a "
                                                "brace.")
                        .arg(position)));
            const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
            if (close < 0)
                throw AppError(TemplateError(
                    QCoreApplication::translate("NameTemplate",
                                                "the field that opens at position %1 has no \"}\"; "
                                                "write {{ for a brace.")
                        .arg(position)));
            append({Kind::Literal, std::exchange(literal, QString())});
            parseField(text.sliced(i + 1, close - i - 1), position);
            i = close;
            continue;
        }
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        if (use == TemplateUse::Text) {
            literal.append(character);
            i += length - 1;
            continue;
        }
        if (!KeptInNames(character))
            throw AppError(TemplateError(
                QCoreApplication::translate("NameTemplate",
                                            "character %1 at position %2 cannot be part of a file name.")
                    .arg(Shown(character))
                    .arg(position)));
        if (i == 0 && c == QLatin1Char('.'))
            throw AppError(TemplateError(QCoreApplication::translate(
                "NameTemplate", "a name must not start with a dot (position 1): it would "
                                "hide the file.")));
        literal.append(character);
        i += length - 1;
    }
    append({Kind::Literal, literal});
}

void NameTemplate::parseField(const QString& field, qsizetype position) {
    const qsizetype colon = field.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? field : field.left(colon);
    const std::optional<QString> argument = colon < 0 ? std::nullopt : std::optional(field.mid(colon + 1));
    if (name == QLatin1String("row")) {
        int width = 0;
        if (argument) {
            bool ok = false;
            width = argument->toInt(&ok);
            const bool digitsOnly = std::all_of(argument->cbegin(), argument->cend(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            });
            if (!ok || !digitsOnly || width < 1 || width > kMaxRowWidth)
                throw AppError(TemplateError(
                    QCoreApplication::translate("NameTemplate",
                                                "the width \"%1\" of {row} at position %2 must be a "
                                                "number from 1 to %3, as in {row:05}.")
                        .arg(printableText(*argument))
                        .arg(position)
                        .arg(kMaxRowWidth)));
        }
        append({Kind::Row, QString(), width});
    } else if (name == QLatin1String("code") && m_use == TemplateUse::Text) {
        if (argument)
            throw AppError(
                TemplateError(QCoreApplication::translate(
                                  "NameTemplate", "{code} at position %1 takes nothing after a colon.")
                                  .arg(position)));
        append({Kind::Data, QString()});
    } else if (name == QLatin1String("data")) {
        if (argument)
            throw AppError(
                TemplateError(QCoreApplication::translate(
                                  "NameTemplate", "{data} at position %1 takes nothing after a colon.")
                                  .arg(position)));
        append({Kind::Data, QString()});
    } else if (name == QLatin1String("column")) {
        if (!argument || argument->isEmpty())
            throw AppError(TemplateError(
                QCoreApplication::translate("NameTemplate",
                                            "{column} at position %1 needs a column name, as in "
                                            "{column:sku}.")
                    .arg(position)));
        append({Kind::Column, *argument});
    } else {
        throw AppError(TemplateError(
            QCoreApplication::translate("NameTemplate",
                                        "unknown field {%1} at position %2; the fields are {row}, "
                                        "{row:05}, {data} and {column:NAME}.")
                .arg(printableText(field))
                .arg(position)));
    }
}

void NameTemplate::append(Part part) {
    if (part.kind == Kind::Literal && part.text.isEmpty())
        return;
    if (part.kind == Kind::Column && !m_columns.contains(part.text))
        m_columns.append(part.text);
    m_parts.push_back(std::move(part));
}

NameTemplate NameTemplate::forSource(NameSource source, const QString& argument) {
    NameTemplate names;
    switch (source) {
    case NameSource::Number:
        names.append({Kind::Row, QString()});
        break;
    case NameSource::Data:
        names.append({Kind::Data, QString()});
        break;
    case NameSource::Column:
        names.append({Kind::Column, argument});
        break;
    case NameSource::Template:
        return NameTemplate(argument);
    }
    return names;
}

QString NameTemplate::expand(qint64 row, const QString& data,
                             const std::function<QString(const QString& column)>& columnValue) const {
    const QString number = QString::number(row);
    if (m_use == TemplateUse::Text)
        return expandText(number, data, columnValue);
    QString name;
    for (const Part& part : m_parts) {
        switch (part.kind) {
        case Kind::Literal:
            name += part.text;
            break;
        case Kind::Row:
            name += number.rightJustified(part.width, QLatin1Char('0'));
            break;
        case Kind::Data:
            name += fileNameFromData(data, QString());
            break;
        case Kind::Column:
            name += fileNameFromData(columnValue ? columnValue(part.text) : QString(), QString());
            break;
        }
    }
    // Empty values can leave a dot of the template first, where it would hide the file.
    const qsizetype dots =
        std::find_if(name.cbegin(), name.cend(), [](QChar c) { return c != QLatin1Char('.'); }) -
        name.cbegin();
    name.remove(0, dots);
    if (name.size() > kMaxTemplateNameCharacters) {
        name.truncate(kMaxTemplateNameCharacters);
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    return isBlankName(name) ? number : name;
}

QString NameTemplate::expandText(const QString& number, const QString& data,
                                 const std::function<QString(const QString& column)>& columnValue) const {
    QString text;
    for (const Part& part : m_parts) {
        switch (part.kind) {
        case Kind::Literal:
            text += part.text;
            break;
        case Kind::Row:
            text += number.rightJustified(part.width, QLatin1Char('0'));
            break;
        case Kind::Data:
            text += data;
            break;
        case Kind::Column:
            if (columnValue)
                text += columnValue(part.text);
            break;
        }
    }
    return text;
}

} // namespace vantrel
