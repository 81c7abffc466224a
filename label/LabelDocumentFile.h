#pragma once

// The label document as a .vlabel file: JSON with a version. A field this version does not know, a value
// of the wrong kind and a newer version are refused with a message that names them, so that nothing a
// document holds is ever silently dropped.

#include "label/LabelDocument.h"

#include <QByteArray>
#include <QString>

namespace vantrel {

// The extension a label document's file name ends with, without its dot.
inline constexpr char kLabelDocumentSuffix[] = "vlabel";

// The document as indented JSON, fields in a fixed order, so that saving twice gives the same bytes.
QByteArray labelDocumentToJson(const LabelDocument& document);

// Reads a document. Throws AppError with one line naming the field at fault ("objects[2].size: ...").
LabelDocument labelDocumentFromJson(const QByteArray& json);

// Reads `fileName`. Throws AppError naming the full path and the problem.
LabelDocument readLabelDocument(const QString& fileName);

// Writes `fileName` through the safe saving. Throws AppError naming the full path and the reason.
void saveLabelDocument(const QString& fileName, const LabelDocument& document);

} // namespace vantrel
