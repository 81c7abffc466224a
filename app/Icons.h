#pragma once

#include <QIcon>

// The pictures that stand for a command when the desktop's icon theme has none of its own.
enum class Glyph {
    Export, Print, Clear, ShowText, Border, BorderNone, BorderTopBottom, BorderAll, RotateLeft, RotateRight,
    BackgroundColor, ForegroundColor, Clipboard, Exit, Website, About, ZoomIn, ZoomOut, ZoomNormal,
    ListView, ListAdd, ListEdit, ListRemove, ListSequence, ListClear, ListExportText, ListImportText,
    ListExportAll,
};

// The theme's icon named `themeName`, or a picture of `glyph` painted at 16 and 32 pixels: never empty.
QIcon themedIcon(const char* themeName, Glyph glyph);

// The program's own icon from the resources.
QIcon programIcon();
QPixmap programPixmap(int size);
