#pragma once

#include <QSize>

namespace vantrel {

// The room a window manager's title bar and borders take around a window, which is not known until the
// window is shown: windows are sized and placed so that they fit on the screen too.
inline constexpr QSize kWindowFrameAllowance{16, 40};

} // namespace vantrel
