#pragma once

// A label document, pure data: the sheet its labels sit on and the objects placed on one label, every
// length in millimetres from the label's top-left corner. Text and barcode data are templates over a row's
// columns (NameTemplate's syntax in TemplateUse::Text). A designer edits it as values; the writers are
// functions of (document, row).

#include "barcode/BarcodeGenerator.h"
#include "export/LabelSheet.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace vantrel {

// How a barcode's size is chosen: from its module width, or the largest that keeps the whole symbol (quiet
// zones and text too) inside the object's box, in whole dots per module on a printer or an image.
enum class BarcodeSizing { ModuleWidth, FitBox };

struct LabelBarcode {
    BarcodeSettings settings; // symbology and options; moduleMm is the module width drawn with ModuleWidth
    QString data = QStringLiteral("{code}");
    BarcodeSizing sizing = BarcodeSizing::ModuleWidth;

    bool operator==(const LabelBarcode&) const = default;
};

enum class TextAlignment { Left, Center, Right };
// What a text too large for its box does: shrink to one line that fits, or wrap onto lines.
enum class TextFit { Shrink, Wrap };

struct LabelText {
    QString text;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    TextAlignment alignment = TextAlignment::Left;
    TextFit fit = TextFit::Shrink;
    int rotation = 0; // degrees clockwise: 0, 90, 180 or 270; the box is the turned text's

    bool operator==(const LabelText&) const = default;
};

// A line fills its box: a horizontal line is a box as high as it is thick.
struct LabelLine {
    bool operator==(const LabelLine&) const = default;
};

// A box's border is drawn inside its rectangle.
struct LabelBox {
    double thicknessMm = 0.3;

    bool operator==(const LabelBox&) const = default;
};

// A PNG or SVG image, its file's bytes held in the document so that it travels with it; stretched over its
// box. Which of the two it is comes from the bytes.
struct LabelImage {
    QByteArray data;

    bool operator==(const LabelImage&) const = default;
};

using LabelContent = std::variant<LabelBarcode, LabelText, LabelLine, LabelBox, LabelImage>;

struct LabelObject {
    QRectF rect; // mm on the label; a barcode takes its top-left corner, and its size only to fit the box
    LabelContent content;

    bool operator==(const LabelObject&) const = default;
};

// Whether the object's box is its size: every object but a barcode drawn at its module width, whose size
// comes from its symbol.
inline bool sizedByBox(const LabelObject& object) {
    const auto* barcode = std::get_if<LabelBarcode>(&object.content);
    return !barcode || barcode->sizing == BarcodeSizing::FitBox;
}

// What a printer or a page can hold; a document beyond them is refused naming the field and the bound. An
// object's lengths stay within a sheet's side (kMaxSheetSideMm) and its box must touch the label: a part
// outside is clipped.
inline constexpr double kMinLabelPointSize = 1;
inline constexpr double kMaxLabelPointSize = 500;
inline constexpr int kMaxLabelCopies = 99999;
inline constexpr qint64 kMaxLabelDocumentBytes = 64 * 1024 * 1024;
// A text's or a barcode's data once filled from a row: a page of small print, far beyond any label.
inline constexpr qsizetype kMaxLabelTextCharacters = 10000;

struct LabelDocument {
    static constexpr int kVersion = 1;

    LabelSheet sheet = kLabelSheetPresets.front().sheet;
    int firstSlot = 0;           // first free label of the first page, from 0
    int copies = 1;              // labels per row, up to kMaxLabelCopies
    double minimumPointSize = 5; // the smallest size a text shrinks to so that it fits its box
    QString locale;              // how numbers, money and dates are written, as "de_DE"; empty: the system's
    std::vector<LabelObject> objects;

    bool operator==(const LabelDocument&) const = default;
};

// The names of the columns the document's templates use, each once, in order of first use.
QStringList labelColumns(const LabelDocument& document);

// Why `document` cannot be written (an unusable sheet, a value beyond the bounds above, an object wholly
// outside the label, a template that does not parse, a box of no size, an image that is neither a PNG nor
// an SVG, a barcode to fit a box of no size), naming the field; empty when it can.
QString labelDocumentProblem(const LabelDocument& document);

} // namespace vantrel
