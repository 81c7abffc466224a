#pragma once

#include <QByteArray>

#include <optional>

class QWidget;

namespace vantrel {

// Asks for a PNG or SVG file (starting in the label documents' folder) and gives its bytes as they are;
// nothing when the user cancels, or after a message naming the file, when it cannot be read or cannot be an
// image object.
std::optional<QByteArray> askLabelImage(QWidget* parent);

} // namespace vantrel
