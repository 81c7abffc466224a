#pragma once

#include <QString>

#include <stdexcept>

// An error raised by a deep routine (a writer, a file reader) and shown to the user by whoever catches it;
// the text already names what failed and why.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const noexcept { return m_text; }

private:
    QString m_text;
};
