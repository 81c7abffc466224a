#include "datalist/CsvReader.h"

#include "barcode/AppError.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <utility>

namespace vantrel {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr int kEnd = -1;

QString QuotedList(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QLatin1Char('"') + printableText(name) + QLatin1Char('"'));
    return quoted.join(QStringLiteral(", "));
}

} // namespace

CsvReader::CsvReader(QIODevice& device, qint64 chunkBytes, CsvDelimiter delimiter, TextStreamDecoder::Nul nul)
    : m_decoder(device, chunkBytes, nul) {
    m_delimiter = delimiter == CsvDelimiter::Detect ? detectDelimiter() : char16_t(delimiter);
    std::optional<QStringList> header = readRecord();
    if (!header)
        throw AppError(QCoreApplication::translate(
            "CsvReader", "The CSV file is empty: its first line must name the columns."));
    m_header = std::move(*header);
}

int headerColumnIndex(const QStringList& header, const QString& name) {
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        QList<int> matches;
        for (int i = 0; i < header.size(); ++i) {
            if (header.at(i).compare(name, sensitivity) == 0)
                matches.append(i);
        }
        if (matches.size() == 1)
            return matches.constFirst();
        if (matches.size() > 1)
            throw AppError(
                QCoreApplication::translate(
                    "CsvReader", "Column \"%1\" is not one column: %2 columns of the header are named so.")
                    .arg(printableText(name))
                    .arg(matches.size()));
    }
    throw AppError(
        QCoreApplication::translate("CsvReader", "No column \"%1\" in the CSV header; its columns are %2.")
            .arg(printableText(name), QuotedList(header)));
}

int CsvReader::columnIndex(const QString& name) const {
    return headerColumnIndex(m_header, name);
}

std::optional<CsvRecord> CsvReader::next() {
    std::optional<QStringList> fields = readRecord();
    if (!fields)
        return std::nullopt;
    if (fields->size() != m_header.size())
        throw AppError(errorAt(m_recordLine, QCoreApplication::translate(
                                                 "CsvReader", "the header has %1 fields, this record has %2.")
                                                 .arg(m_header.size())
                                                 .arg(fields->size())));
    return CsvRecord{std::move(*fields), ++m_rows, m_recordLine};
}

namespace {

// Counts the fields a header line splits into at one candidate delimiter, by the reader's own rule: a quote
// opens a quoted field only where a field starts; elsewhere it is a character.
class HeaderFields {
public:
    explicit HeaderFields(char16_t delimiter) : m_delimiter(delimiter) {}

    void take(char16_t c) {
        if (m_state == State::Ended)
            return;
        if (m_state == State::Quoted) {
            if (c == kQuote)
                m_state = State::QuoteInQuoted;
            return;
        }
        if (m_state == State::QuoteInQuoted && c == kQuote) {
            m_state = State::Quoted; // written twice
            return;
        }
        if (c == m_delimiter) {
            ++m_fields;
            m_state = State::FieldStart;
        } else if (c == kCr || c == kLf) {
            m_state = State::Ended;
        } else if (m_state == State::FieldStart) {
            m_state = c == kQuote ? State::Quoted : State::Unquoted;
        } else if (m_state == State::QuoteInQuoted) {
            m_state = State::Unquoted; // text after the closing quote: the reader's error to tell
        }
    }

    bool ended() const { return m_state == State::Ended; }
    int fields() const { return m_fields; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, Ended };

    char16_t m_delimiter;
    State m_state = State::FieldStart;
    int m_fields = 1;
};

} // namespace

// The header is the first line that is not blank, as readRecord takes it. The delimiter that splits it into
// the most fields wins; the line is read on to its end by every candidate's reading, within one chunk's
// worth of text: a file of one endless line is not held in memory to find out.
char16_t CsvReader::detectDelimiter() {
    constexpr char16_t kCandidates[] = {kComma, u';', u'\t'}; // in the order that wins a tie
    HeaderFields counts[] = {HeaderFields(kCandidates[0]), HeaderFields(kCandidates[1]),
                             HeaderFields(kCandidates[2])};
    const auto allEnded = [&counts] {
        return std::all_of(std::begin(counts), std::end(counts),
                           [](const HeaderFields& f) { return f.ended(); });
    };
    bool blank = true;
    // peek() loads the first chunk; the line may go on in the chunks after it.
    for (qsizetype i = m_position; !allEnded() && (i < m_text.size() || peek() != kEnd); ++i) {
        if (i == m_text.size()) {
            if (m_text.size() - m_position >= TextStreamDecoder::kChunkBytes)
                break;
            QString more;
            try {
                more = m_decoder.read();
            } catch (const AppError& error) {
                throw AppError(errorAt(m_line, error.text()));
            }
            if (more.isEmpty())
                break;
            m_text.append(more);
        }
        const char16_t c = m_text.at(i).unicode();
        blank = blank && (c == kCr || c == kLf);
        if (!blank)
            for (HeaderFields& count : counts)
                count.take(c);
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < std::size(kCandidates); ++k) {
        if (counts[k].fields() > counts[best].fields())
            best = k;
    }
    return kCandidates[best];
}

std::optional<QStringList> CsvReader::readRecord() {
    while (atLineEnd()) {
        if (peek() == kEnd)
            return std::nullopt;
        skipLineEnd();
    }
    m_recordLine = m_line;
    QStringList fields;
    for (;;) {
        QString field;
        if (peek() == kQuote) {
            if (!readQuotedField(field))
                throw AppError(errorAt(
                    m_line, QCoreApplication::translate("CsvReader",
                                                        "text follows the closing quote of field %1; a quote "
                                                        "inside a quoted field is written twice.")
                                .arg(fields.size() + 1)));
        } else {
            readUnquotedField(field);
        }
        fields.append(std::move(field));
        if (peek() != m_delimiter)
            break;
        ++m_position;
    }
    skipLineEnd();
    return fields;
}

// False when something other than a comma or a line end follows the closing quote.
bool CsvReader::readQuotedField(QString& field) {
    const qint64 openingLine = m_line;
    ++m_position;
    for (;;) {
        const int c = peek();
        if (c == kEnd)
            throw AppError(errorAt(
                openingLine, QCoreApplication::translate(
                                 "CsvReader", "the quoted field that starts here has no closing quote.")));
        ++m_position;
        if (c == kQuote) {
            if (peek() != kQuote)
                return peek() == m_delimiter || atLineEnd();
            ++m_position;
        } else if (c == kLf || (c == kCr && peek() != kLf)) {
            ++m_line;
        }
        field.append(QChar(char16_t(c)));
    }
}

void CsvReader::readUnquotedField(QString& field) {
    for (int c = peek(); c != m_delimiter && c != kCr && c != kLf && c != kEnd; c = peek()) {
        const qsizetype start = m_position;
        while (m_position < m_text.size()) {
            const char16_t u = m_text.at(m_position).unicode();
            if (u == m_delimiter || u == kCr || u == kLf)
                break;
            ++m_position;
        }
        field.append(QStringView(m_text).sliced(start, m_position - start));
    }
}

bool CsvReader::atLineEnd() {
    const int c = peek();
    return c == kCr || c == kLf || c == kEnd;
}

void CsvReader::skipLineEnd() {
    const int c = peek();
    if (c == kEnd)
        return;
    ++m_position;
    ++m_line;
    if (c == kCr && peek() == kLf)
        ++m_position;
}

// The next character without taking it; kEnd at the end of the text.
int CsvReader::peek() {
    if (m_position == m_text.size()) {
        try {
            m_text = m_decoder.read();
        } catch (const AppError& error) {
            throw AppError(errorAt(m_line, error.text()));
        }
        m_position = 0;
        if (m_text.isEmpty())
            return kEnd;
    }
    return m_text.at(m_position).unicode();
}

QString CsvReader::errorAt(qint64 line, const QString& problem) const {
    return QCoreApplication::translate("CsvReader", "CSV line %1: %2").arg(line).arg(problem);
}

std::optional<CsvDelimiter> csvDelimiterNamed(const QString& text) {
    static const std::pair<QLatin1String, CsvDelimiter> kNames[] = {
        {QLatin1String("comma"), CsvDelimiter::Comma},
        {QLatin1String(","), CsvDelimiter::Comma},
        {QLatin1String("semicolon"), CsvDelimiter::Semicolon},
        {QLatin1String(";"), CsvDelimiter::Semicolon},
        {QLatin1String("tab"), CsvDelimiter::Tab},
        {QLatin1String("\t"), CsvDelimiter::Tab},
    };
    for (const auto& [name, delimiter] : kNames) {
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return delimiter;
    }
    return std::nullopt;
}

QString quotedCsvField(const QString& field) {
    QString escaped = field;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace vantrel
