#include "datalist/NameTemplate.h"

#include "barcode/AppError.h"
#include "datalist/BatchFileNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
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

// `text` as a whole number of at most `most` in magnitude, with an optional sign.
std::optional<qint64> wholeNumber(const QString& text, qint64 most) {
    static const QRegularExpression kWhole(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    if (!kWhole.match(text).hasMatch())
        return std::nullopt;
    const qint64 value = text.toLongLong();
    return value >= -most && value <= most ? std::optional(value) : std::nullopt;
}

// `text` as a number: as a program writes it ("12.5"), else as the locale does ("12,5").
std::optional<double> numberOf(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = trimmed.toDouble(&ok);
    if (!ok)
        value = locale.toDouble(trimmed, &ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// `digits` (a sign and the rest) widened to `width` with zeros after the sign, or with spaces before it.
QString padded(const QString& sign, const QString& digits, int width, bool zeros, const QLocale& locale) {
    const qsizetype missing = width - sign.size() - digits.size();
    if (missing <= 0)
        return sign + digits;
    return zeros ? sign + QString(missing, locale.zeroDigit().front()) + digits
                 : QString(missing, QLatin1Char(' ')) + sign + digits;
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

NameTemplate::NameTemplate(const QString& text, TemplateUse use, TemplateRun run)
    : m_use(use), m_run(std::move(run)) {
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
        parseColumn(argument.value_or(QString()), position);
    } else if (name == QLatin1String("counter")) {
        parseCounter(argument ? argument->split(QLatin1Char(':')) : QStringList(), position);
    } else if (name.startsWith(QLatin1String("date"))) {
        parseDate(name, argument, position);
    } else {
        throw AppError(TemplateError(
            QCoreApplication::translate("NameTemplate",
                                        "unknown field {%1} at position %2; the fields are {row}, "
                                        "{row:05}, {data}, {column:NAME}, {counter} and {date}.")
                .arg(printableText(field))
                .arg(position)));
    }
}

void NameTemplate::parseColumn(const QString& argument, qsizetype position) {
    // A format follows the name's last colon; anything else there is part of the name, as it always was.
    static const QRegularExpression kFormat(
        QStringLiteral("^%([0+']*)([0-9]{0,2})(?:\\.([0-9]{1,2}))?([fd])$"));
    const qsizetype colon = argument.lastIndexOf(QLatin1Char(':'));
    const QString format = colon < 0 ? QString() : argument.mid(colon + 1);
    const bool formatted = format == QLatin1String("money") || format.startsWith(QLatin1Char('%'));
    const QString column = formatted ? argument.left(colon) : argument;
    if (column.isEmpty())
        throw AppError(TemplateError(
            QCoreApplication::translate("NameTemplate", "{column} at position %1 needs a column name, as in "
                                                        "{column:sku}.")
                .arg(position)));
    Part part{Kind::Column, column};
    if (format == QLatin1String("money")) {
        part.style = NumberStyle::Money;
    } else if (formatted) {
        const QRegularExpressionMatch match = kFormat.match(format);
        const int precision = match.captured(3).toInt();
        if (!match.hasMatch() || match.captured(2).toInt() > kMaxRowWidth || precision > kMaxPrecision ||
            (match.captured(4) == QLatin1String("d") && match.hasCaptured(3)))
            throw AppError(TemplateError(
                QCoreApplication::translate("NameTemplate",
                                            "the number format \"%1\" of {column:%2} at position %3 must "
                                            "be like %.2f, %d, %08.3f or money (widths up to %4, up to %5 "
                                            "decimals).")
                    .arg(printableText(format), printableText(column))
                    .arg(position)
                    .arg(kMaxRowWidth)
                    .arg(kMaxPrecision)));
        const QString flags = match.captured(1);
        part.style = match.captured(4) == QLatin1String("d") ? NumberStyle::Integer : NumberStyle::Fixed;
        part.width = match.captured(2).toInt();
        part.precision = precision;
        part.zeroPadded = flags.contains(QLatin1Char('0'));
        part.signed_ = flags.contains(QLatin1Char('+'));
        part.grouped = flags.contains(QLatin1Char('\''));
    }
    append(std::move(part));
}

void NameTemplate::parseCounter(const QStringList& arguments, qsizetype position) {
    Part part{Kind::Counter, QString()};
    std::optional<qint64> start = arguments.size() > 0 ? wholeNumber(arguments[0], kMaxCounterValue) : 1;
    std::optional<qint64> step = arguments.size() > 1 ? wholeNumber(arguments[1], kMaxCounterValue) : 1;
    std::optional<qint64> width = arguments.size() > 2 ? wholeNumber(arguments[2], kMaxRowWidth) : 0;
    if (arguments.size() > 3 || !start || !step || !width || (arguments.size() > 2 && *width < 1))
        throw AppError(TemplateError(
            QCoreApplication::translate("NameTemplate",
                                        "{counter:%1} at position %2 must be {counter:START:STEP:WIDTH}: "
                                        "whole numbers up to %3 and a width from 1 to %4, as in "
                                        "{counter:1000:1:6}.")
                .arg(printableText(arguments.join(QLatin1Char(':'))))
                .arg(position)
                .arg(kMaxCounterValue)
                .arg(kMaxRowWidth)));
    part.start = *start;
    part.step = *step;
    part.width = int(*width);
    append(std::move(part));
}

void NameTemplate::parseDate(const QString& name, const std::optional<QString>& format, qsizetype position) {
    static const QRegularExpression kMoved(QStringLiteral("^date(?:([+-][0-9]{1,6})([dwmy]))?$"));
    const QRegularExpressionMatch match = kMoved.match(name);
    const int offset = match.captured(1).toInt();
    if (!match.hasMatch() || std::abs(offset) > kMaxDateOffset)
        throw AppError(TemplateError(
            QCoreApplication::translate("NameTemplate",
                                        "{%1} at position %2 must move the date by whole days, weeks, "
                                        "months or years up to %3, as in {date+30d} or {date-1y}.")
                .arg(printableText(name))
                .arg(position)
                .arg(kMaxDateOffset)));
    if (format && (format->isEmpty() || format->size() > kMaxFormatCharacters))
        throw AppError(TemplateError(
            QCoreApplication::translate("NameTemplate",
                                        "the date format at position %1 must have 1 to %2 characters, as "
                                        "in {date:yyyy-MM-dd}.")
                .arg(position)
                .arg(kMaxFormatCharacters)));
    Part part{Kind::Date, format.value_or(QString())};
    part.offset = offset;
    part.unit = match.captured(2).isEmpty() ? QLatin1Char('d') : match.captured(2).front();
    append(std::move(part));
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

bool NameTemplate::counts() const {
    return std::any_of(m_parts.cbegin(), m_parts.cend(),
                       [](const Part& part) { return part.kind == Kind::Counter; });
}

QString NameTemplate::value(const Part& part, const TemplateRow& row, QString& error) const {
    const QLocale& locale = m_run.locale;
    switch (part.kind) {
    case Kind::Literal:
        return part.text;
    case Kind::Row:
        return QString::number(row.number).rightJustified(part.width, QLatin1Char('0'));
    case Kind::Data:
        return row.data;
    case Kind::Column: {
        const QString text = row.columnValue ? row.columnValue(part.text) : QString();
        if (part.style == NumberStyle::None)
            return text;
        std::optional<double> number = numberOf(text, locale);
        if (!number) {
            error = QCoreApplication::translate("NameTemplate", "{column:%1}: \"%2\" is not a number.")
                        .arg(printableText(part.text), printableText(text.left(40)));
            return QString();
        }
        if (part.style == NumberStyle::Money)
            return locale.toCurrencyString(*number);
        const int precision = part.style == NumberStyle::Integer ? 0 : part.precision;
        // A value that rounds to nothing takes no minus sign.
        const double scale = std::pow(10.0, precision);
        if (std::round(std::abs(*number) * scale) == 0)
            number = 0.0;
        QLocale writing = locale;
        writing.setNumberOptions(part.grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
        const QString digits = writing.toString(std::abs(*number), 'f', precision);
        const QString sign = *number < 0    ? locale.negativeSign()
                             : part.signed_ ? locale.positiveSign()
                                            : QString();
        return padded(sign, digits, part.width, part.zeroPadded, locale);
    }
    case Kind::Counter: {
        qint64 count = 0;
        if (__builtin_mul_overflow(part.step, row.label, &count) ||
            __builtin_add_overflow(part.start, count, &count)) {
            error = QCoreApplication::translate("NameTemplate",
                                                "{counter} at label %1 goes beyond a number's range.")
                        .arg(row.label + 1);
            return QString();
        }
        const QString digits = QString::number(count < 0 ? -count : count);
        return padded(count < 0 ? QStringLiteral("-") : QString(), digits, part.width, true, QLocale::c());
    }
    case Kind::Date: {
        QDateTime moved = m_run.start;
        if (part.unit == QLatin1Char('d'))
            moved = moved.addDays(part.offset);
        else if (part.unit == QLatin1Char('w'))
            moved = moved.addDays(7 * qint64(part.offset));
        else if (part.unit == QLatin1Char('m'))
            moved = moved.addMonths(part.offset);
        else
            moved = moved.addYears(part.offset);
        return part.text.isEmpty() ? locale.toString(moved.date(), QLocale::ShortFormat)
                                   : locale.toString(moved, part.text);
    }
    }
    return QString();
}

QString NameTemplate::expand(const TemplateRow& row, QString& error) const {
    error.clear();
    const QString number = QString::number(row.number);
    QString name;
    for (const Part& part : m_parts) {
        const QString text = value(part, row, error);
        if (!error.isEmpty())
            return number;
        // Data, columns and dates may hold anything; the template's own characters were checked.
        const bool cleaned =
            m_use == TemplateUse::FileName &&
            (part.kind == Kind::Data || part.kind == Kind::Column || part.kind == Kind::Date);
        name += cleaned ? fileNameFromData(text, QString()) : text;
    }
    if (m_use == TemplateUse::Text)
        return name;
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

QString NameTemplate::expand(qint64 row, const QString& data,
                             const std::function<QString(const QString& column)>& columnValue) const {
    QString error;
    const QString name = expand(TemplateRow{row, row - 1, data, columnValue}, error);
    if (!error.isEmpty())
        throw AppError(error);
    return name;
}

} // namespace vantrel
