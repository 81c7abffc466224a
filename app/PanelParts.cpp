/*
 * Small factories for the main window's panels: each creates a widget parented to `parent`, gives
 * it an object name, style or size, and returns it for the caller to place in a layout.
 */
#include "app/PanelParts.h"

#include <QGroupBox>
#include <QToolButton>

namespace vantrel {

QWidget* namedPanel(const char* name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QGroupBox* captionBox(const QString& title, bool bold, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    if (bold)
        box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

void keepHeightAtLeast(QWidget* panel, int height) {
    panel->setMinimumHeight(height);
    // The fixed vertical policy holds the panel at its size hint, and the minimum height keeps it
    // from going below `height`.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QToolButton* smallToolButton(const char* name, QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFixedSize(22, 22);
    button->setIconSize(QSize(16, 16));
    if (action)
        button->setDefaultAction(action);
    return button;
}

} // namespace vantrel
