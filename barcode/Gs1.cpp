#include "barcode/Gs1.h"

#include <QCoreApplication>
#include <QUrl>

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

namespace {

// A primary key's AI and its key qualifiers, in the order the Digital Link path takes them; a URI may hold
// any of them, in this order.
struct DigitalLinkKey {
    const char* ai;
    std::vector<const char*> qualifiers;
};

const DigitalLinkKey kDigitalLinkKeys[] = {
    {"01", {"22", "10", "21"}},   // GTIN: consumer product variant, batch or lot, serial number
    {"8006", {"22", "10", "21"}}, // ITIP
    {"8013", {}},                 // GMN
    {"8010", {"8011"}},           // CPID and its serial number
    {"414", {"254"}},             // GLN of a physical location and its extension
    {"415", {"8020"}},            // GLN of the invoicing party and the payment slip reference
    {"417", {"7040"}},            // party GLN and its GS1 UIC with extension
    {"8017", {"8019"}},           // GSRN of the provider and the service relation instance
    {"8018", {"8019"}},           // GSRN of the recipient
    {"00", {}},                   // SSCC
    {"253", {}},                  // GDTI
    {"255", {}},                  // GCN
    {"401", {}},                  // GINC
    {"402", {}},                  // GSIN
    {"8003", {}},                 // GRAI
    {"8004", {}},                 // GIAI
};

const DigitalLinkKey* digitalLinkKey(QStringView ai) {
    for (const DigitalLinkKey& key : kDigitalLinkKeys)
        if (ai == QLatin1String(key.ai))
            return &key;
    return nullptr;
}

// The qualifier's place among `key`'s qualifiers; -1 when it is none of them.
int qualifierIndex(const DigitalLinkKey& key, QStringView ai) {
    for (std::size_t i = 0; i < key.qualifiers.size(); ++i)
        if (ai == QLatin1String(key.qualifiers[i]))
            return int(i);
    return -1;
}

QString tr(const char* text) {
    return QCoreApplication::translate("Gs1", text);
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

QString percentEncoded(const QString& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString encoded;
    for (const char c : value.toUtf8()) {
        if (isUnreserved(c)) {
            encoded += QLatin1Char(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(kHex[byte >> 4]);
            encoded += QLatin1Char(kHex[byte & 0xF]);
        }
    }
    return encoded;
}

// `text` with its percent-encodings decoded; empty for a "%" not followed by two hexadecimal digits.
std::optional<QString> percentDecoded(QStringView text) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            bytes += text.mid(i, 1).toUtf8();
            continue;
        }
        bool ok = false;
        const int byte = text.mid(i + 1, 2).toInt(&ok, 16);
        if (text.mid(i + 1, 2).size() != 2 || !ok)
            return std::nullopt;
        bytes += char(byte);
        i += 2;
    }
    return QString::fromUtf8(bytes);
}

bool isAi(QStringView text) {
    return text.size() >= 2 && text.size() <= 4 && allDigits(text);
}

bool hasRepeatedAi(const std::vector<Gs1Element>& elements) {
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (std::size_t j = i + 1; j < elements.size(); ++j)
            if (elements[i].first == elements[j].first)
                return true;
    return false;
}

// The elements of a Digital Link's path segments, the primary key at `at` followed by its qualifiers in
// order; empty when they are not.
std::optional<std::vector<Gs1Element>> pathElements(const QStringList& segments, qsizetype at) {
    const DigitalLinkKey* key = digitalLinkKey(segments[at]);
    if (!key || (segments.size() - at) % 2 != 0)
        return std::nullopt;
    std::vector<Gs1Element> elements;
    int lastQualifier = -1;
    for (qsizetype i = at; i < segments.size(); i += 2) {
        if (i > at) {
            const int index = qualifierIndex(*key, segments[i]);
            if (index <= lastQualifier)
                return std::nullopt;
            lastQualifier = index;
        }
        const std::optional<QString> value = percentDecoded(segments[i + 1]);
        if (!value || value->isEmpty())
            return std::nullopt;
        elements.emplace_back(segments[i], *value);
    }
    return elements;
}

} // namespace

QString digitalLinkDomainError(const QString& domain) {
    const QUrl url(domain, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return tr("The GS1 Digital Link domain must be http:// or https:// and a host, with an optional "
                  "path and no query, not \"%1\".")
            .arg(domain);
    return QString();
}

std::optional<QString> digitalLinkUri(const QString& elementString, const QString& domain, QString& error) {
    const std::vector<Gs1Element> elements = gs1Elements(elementString);
    if (elements.empty()) {
        error = tr("GS1 Digital Link needs GS1 data: AIs in brackets [01]... or parentheses (01)....");
        return std::nullopt;
    }
    if (hasRepeatedAi(elements)) {
        error = tr("GS1 Digital Link takes each AI once.");
        return std::nullopt;
    }
    const DigitalLinkKey* key = nullptr;
    const Gs1Element* primary = nullptr;
    for (const Gs1Element& element : elements) {
        if (const DigitalLinkKey* found = digitalLinkKey(element.first)) {
            if (key) {
                error = tr("GS1 Digital Link takes one primary key; AIs (%1) and (%2) are both keys.")
                            .arg(primary->first, element.first);
                return std::nullopt;
            }
            key = found;
            primary = &element;
        }
    }
    if (!key) {
        error = tr("GS1 Digital Link needs a primary key, such as a GTIN (01) or an SSCC (00).");
        return std::nullopt;
    }
    QString uri = domain.endsWith(u'/') ? domain.chopped(1) : domain;
    uri += u'/' + primary->first + u'/' + percentEncoded(primary->second);
    for (const char* qualifier : key->qualifiers)
        for (const Gs1Element& element : elements)
            if (element.first == QLatin1String(qualifier))
                uri += u'/' + element.first + u'/' + percentEncoded(element.second);
    QChar separator = u'?';
    for (const Gs1Element& element : elements) {
        if (&element == primary || qualifierIndex(*key, element.first) >= 0)
            continue;
        uri += separator + element.first + u'=' + percentEncoded(element.second);
        separator = u'&';
    }
    error.clear();
    return uri;
}

std::optional<std::vector<Gs1Element>> digitalLinkElements(const QString& uri) {
    const qsizetype schemeEnd = uri.indexOf(QLatin1String("://"));
    const QString scheme = uri.left(schemeEnd).toLower();
    if (schemeEnd < 0 || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    const QString rest = uri.mid(schemeEnd + 3).section(u'#', 0, 0);
    const qsizetype queryStart = rest.indexOf(u'?');
    const QString path = queryStart < 0 ? rest : rest.left(queryStart);
    const QString query = queryStart < 0 ? QString() : rest.mid(queryStart + 1);
    QStringList segments = path.split(u'/');
    segments.removeFirst(); // the host
    if (!segments.isEmpty() && segments.back().isEmpty())
        segments.removeLast();
    std::optional<std::vector<Gs1Element>> elements;
    for (qsizetype at = 0; at + 1 < segments.size() && !elements; ++at)
        elements = pathElements(segments, at);
    if (!elements)
        return std::nullopt;
    const DigitalLinkKey* key = digitalLinkKey(elements->front().first);
    for (const QString& parameter : query.split(u'&', Qt::SkipEmptyParts)) {
        const QString name = parameter.section(u'=', 0, 0);
        if (!isAi(name))
            continue;
        const std::optional<QString> value = percentDecoded(parameter.section(u'=', 1));
        if (!value || value->isEmpty() || digitalLinkKey(name) || qualifierIndex(*key, name) >= 0)
            return std::nullopt;
        elements->emplace_back(name, *value);
    }
    if (hasRepeatedAi(*elements))
        return std::nullopt;
    return elements;
}

bool sameDigitalLinkData(const QString& read, const QString& typed) {
    std::optional<std::vector<Gs1Element>> readElements = digitalLinkElements(read);
    std::vector<Gs1Element> typedElements = gs1Elements(typed);
    if (!readElements || typedElements.empty())
        return false;
    std::sort(readElements->begin(), readElements->end());
    std::sort(typedElements.begin(), typedElements.end());
    return *readElements == typedElements;
}

} // namespace vantrel
