#include "app/ClampingSpinBox.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The part of `input` between `prefix` and `suffix`, where the number is typed.
QString numberPart(const QString& input, const QString& prefix, const QString& suffix) {
    QString text = input;
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

// Whether `number` holds a grouping separator of `locale` or a blank inside it, as French groups digits.
bool hasGrouping(const QString& number, const QLocale& locale) {
    return number.contains(locale.groupSeparator()) ||
           std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isSpace(); });
}

} // namespace

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
    if (hasGrouping(numberPart(input, prefix(), suffix()), locale()))
        return QValidator::Invalid;
    const QValidator::State state = QSpinBox::validate(input, pos);
    // Out of range is only a step on the way: fixup() clamps it when the edit ends.
    return state == QValidator::Invalid && typedNumber(input) ? QValidator::Intermediate : state;
}

void ClampingSpinBox::fixup(QString& input) const {
    if (const std::optional<qlonglong> number = typedNumber(input)) {
        const int clamped = int(std::clamp<qlonglong>(*number, minimum(), maximum()));
        input = prefix() + textFromValue(clamped) + suffix();
    } else {
        QSpinBox::fixup(input);
    }
}

std::optional<qlonglong> ClampingSpinBox::typedNumber(const QString& input) const {
    const QString text = numberPart(input, prefix(), suffix());
    if (hasGrouping(text, locale()))
        return std::nullopt;
    bool isNumber = false;
    const qlonglong number = locale().toLongLong(text, &isNumber);
    return isNumber ? std::optional<qlonglong>(number) : std::nullopt;
}

QValidator::State ClampingDoubleSpinBox::validate(QString& input, int& pos) const {
    // Same length: the cursor stays where it is.
    input = withLocaleDecimals(input);
    if (hasGrouping(numberPart(input, prefix(), suffix()), locale()))
        return QValidator::Invalid;
    const QValidator::State state = QDoubleSpinBox::validate(input, pos);
    return state == QValidator::Invalid && typedNumber(input) ? QValidator::Intermediate : state;
}

void ClampingDoubleSpinBox::fixup(QString& input) const {
    if (const std::optional<double> number = typedNumber(input)) {
        input = prefix() + textFromValue(std::clamp(*number, minimum(), maximum())) + suffix();
    } else {
        QDoubleSpinBox::fixup(input);
    }
}

double ClampingDoubleSpinBox::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(withLocaleDecimals(text));
}

QString ClampingDoubleSpinBox::withLocaleDecimals(const QString& input) const {
    const QString decimal = locale().decimalPoint();
    if (decimal.size() != 1)
        return input;
    QString text = input;
    const qsizetype end = text.size() - (text.endsWith(suffix()) ? suffix().size() : 0);
    for (qsizetype i = text.startsWith(prefix()) ? prefix().size() : 0; i < end; ++i)
        if (text.at(i) == u'.' || text.at(i) == u',')
            text[i] = decimal.at(0);
    return text;
}

std::optional<double> ClampingDoubleSpinBox::typedNumber(const QString& input) const {
    const QString text = numberPart(withLocaleDecimals(input), prefix(), suffix());
    if (hasGrouping(text, locale()))
        return std::nullopt;
    bool isNumber = false;
    const double number = locale().toDouble(text, &isNumber);
    return isNumber && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

} // namespace vantrel
