#pragma once

#include <QList>

class QWidget;

namespace vantrel {

// The controls under `roots` that Tab visits, in the order their layouts show them: a grid or form row by
// row and left to right, a box in its direction, a splitter, scroll area or tab widget in its own order.
// Derived anew on each call, so that controls added later (a symbology's options) fall into place. A tab
// widget's stop is its tab bar: the tab widget itself takes no Tab from then on.
QList<QWidget*> controlsInLayoutOrder(const QList<QWidget*>& roots);

// Makes Tab walk the controls under `roots` in layout order, one after another; the window's focus chain is
// a ring, so where the roots hold every control that takes Tab, the last is followed by the first again and
// Shift+Tab goes back the same way.
void orderTabsByLayout(const QList<QWidget*>& roots);

} // namespace vantrel
