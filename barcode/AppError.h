#pragma once

#include <QString>

#include <stdexcept>

namespace vantrel {

// An error raised by a deep routine (a writer, a file reader) and shown to the user by whoever catches it;
// the text already names what failed and why.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const noexcept { return m_text; }

private:
    QString m_text;
};

// `text` as a one-line message quotes what a user typed: line breaks, tabs and other control characters
// written as \n, \r, \t or \uXXXX, so that a message stays one line whatever the input held.
inline QString printableText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\r')
            shown += QLatin1String("\\r");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            shown +=
                QLatin1String("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace vantrel
