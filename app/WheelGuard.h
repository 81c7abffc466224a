#pragma once

namespace vantrel {

// Spin boxes and combo boxes take the mouse wheel only once the user has given them the focus (a click or
// Tab): a wheel over one without the focus scrolls the panel under it instead, so that scrolling through
// the options never changes one. One filter on the application does it for every window; each window that
// holds such boxes calls this, and calls after the first do nothing.
void takeWheelOnlyWithFocus();

} // namespace vantrel
