#pragma once

#include <QApplication>

namespace vantrel {

// Shows the wait cursor for the lifetime of the object, so that it is restored on every way out,
// an exception included.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace vantrel
