#pragma once

#include <QString>

#include <ostream>

// Lets Google Test print Qt strings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
