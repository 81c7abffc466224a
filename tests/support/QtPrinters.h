#pragma once

#include <QString>

#include <ostream>

namespace vantrel {

// Lets Google Test print Qt strings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

} // namespace vantrel
