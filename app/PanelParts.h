#pragma once

#include <QString>

class QAction;
class QGroupBox;
class QToolButton;
class QWidget;

namespace vantrel {

// Pieces the main window's panels are built from, so that every panel looks the same.

// A plain widget with `name` as its object name, for tests and screenshots to find.
QWidget* namedPanel(const char* name, QWidget* parent = nullptr);

// A group box whose caption is bold while its contents keep the window's font.
QGroupBox* captionBox(const QString& title, bool bold, QWidget* parent);

// A panel as high as its contents need, and never lower than `height`: a larger font grows it instead of
// cutting its texts.
void keepHeightAtLeast(QWidget* panel, int height);

// A flat 22 x 22 button with a 16 x 16 icon, showing `action` when one is given (null for none).
QToolButton* smallToolButton(const char* name, QAction* action, QWidget* parent);

} // namespace vantrel
