#include "barcode/Gs1.h"

#include <algorithm>

namespace vantrel {

namespace {

constexpr QChar kGroupSeparator = QChar(0x1D);

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The digits a GTIN or SSCC has with its check digit, by AI; 0 for the other AIs.
qsizetype checkedLength(const QString& ai) {
    if (ai == QLatin1String("00"))
        return 18;
    if (ai == QLatin1String("01") || ai == QLatin1String("02"))
        return 14;
    return 0;
}

// The elements run together, as a decoder sees them without separators.
QString runTogether(const std::vector<Gs1Element>& elements) {
    QString text;
    for (const auto& [ai, value] : elements)
        text += ai + value;
    return text;
}

} // namespace

QChar gs1CheckDigit(QStringView digits) {
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += (digits[digits.size() - 1 - i].unicode() - '0') * (i % 2 == 0 ? 3 : 1);
    return QLatin1Char(char('0' + (10 - sum % 10) % 10));
}

std::vector<Gs1Element> gs1Elements(const QString& text) {
    if (text.isEmpty() || (text.front() != u'[' && text.front() != u'('))
        return {};
    const QChar open = text.front();
    const QChar close = open == u'[' ? u']' : u')';
    std::vector<Gs1Element> elements;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype end = text.indexOf(close, at + 1);
        if (text[at] != open || end < 0)
            return {};
        qsizetype next = text.indexOf(open, end + 1);
        if (next < 0)
            next = text.size();
        elements.emplace_back(text.mid(at + 1, end - at - 1), text.mid(end + 1, next - end - 1));
        at = next;
    }
    return elements;
}

QString withCompletedCheckDigits(const QString& text) {
    std::vector<Gs1Element> elements = gs1Elements(text);
    if (elements.empty())
        return text;
    const QChar open = text.front();
    const QChar close = open == u'[' ? u']' : u')';
    QString completed;
    for (auto& [ai, value] : elements) {
        if (value.size() == checkedLength(ai) - 1 && allDigits(value))
            value += gs1CheckDigit(value);
        completed += open + ai + close + value;
    }
    return completed;
}

bool sameGs1Data(const QString& read, const QString& typed) {
    const std::vector<Gs1Element> typedElements = gs1Elements(typed);
    if (typedElements.empty())
        return false;
    // A value may hold brackets itself, so the decoder's parenthesised text is not split at them: the typed
    // elements are put in its form instead.
    if (read.startsWith(u'(')) {
        QString parenthesised;
        for (const auto& [ai, value] : typedElements)
            parenthesised += u'(' + ai + u')' + value;
        return read == parenthesised;
    }
    QString plain = read;
    if (plain.startsWith(u']') && plain.size() >= 3)
        plain.remove(0, 3);
    plain.remove(kGroupSeparator);
    return plain == runTogether(typedElements);
}

} // namespace vantrel
