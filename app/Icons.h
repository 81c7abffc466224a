#pragma once

#include <QIcon>

namespace vantrel {

// The desktop theme's icon of that freedesktop name ("edit-copy") when the theme has one, else the picture
// bundled as :/icons/<name>.svg; names starting "vantrel-" are the program's own and only bundled. Null
// only for a name that neither has.
QIcon themedIcon(const char* name);

// The program's own icon from the resources.
QIcon programIcon();
QPixmap programPixmap(int size);

} // namespace vantrel
