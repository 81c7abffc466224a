#pragma once

// Label sheet geometry, pure data: every length is in millimetres, measured from the page's top-left
// corner. Labels are numbered by slot, left to right and then top to bottom, from 0 on each page.

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <vector>

namespace vantrel {

// What a page or a roll can hold: every side within 2 m, and a grid of at most 1000 labels each way.
inline constexpr double kMaxSheetSideMm = 2000;
inline constexpr int kMaxSheetLabelsAcross = 1000;
// Sheets with staggered rows or mixed parts place their labels in a few grids; gLabels' own have four.
inline constexpr int kMaxSheetGrids = 16;

// A grid of labels beyond a sheet's first, by the same rules as the first's fields below.
struct LabelGrid {
    int columns = 1;
    int rows = 1;
    double topMargin = 0;
    double leftMargin = 0;
    double horizontalPitch = 0;
    double verticalPitch = 0;

    bool operator==(const LabelGrid&) const = default;
};

struct LabelSheet {
    double pageWidth = 210.0;
    double pageHeight = 297.0;
    int columns = 1;
    int rows = 1;
    double labelWidth = 0;
    double labelHeight = 0;
    double topMargin = 0;       // page top to the first row's top edge
    double leftMargin = 0;      // page left to the first column's left edge
    double horizontalPitch = 0; // a label's left edge to the next column's left edge
    double verticalPitch = 0;   // a label's top edge to the next row's top edge
    // Further grids of labels of the same size; their slots follow the first grid's, grid by grid.
    std::vector<LabelGrid> moreGrids;
    // The product the geometry was taken from ("Avery", "L7160"); empty for a sheet of one's own. The
    // geometry above is what prints: the names only say where it came from.
    QString brand;
    QString part;

    LabelGrid firstGrid() const {
        return {columns, rows, topMargin, leftMargin, horizontalPitch, verticalPitch};
    }
    int labelsPerPage() const; // of every grid; at most the largest int
    QSizeF pageSize() const { return {pageWidth, pageHeight}; }
    QSizeF labelSize() const { return {labelWidth, labelHeight}; }

    bool operator==(const LabelSheet&) const = default;
};

struct LabelSheetPreset {
    const char* name;
    LabelSheet sheet;
};

// The common sheets with their published geometry; each grid is centred on its page. A new sheet is one row.
inline const std::array<LabelSheetPreset, 5> kLabelSheetPresets = {{
    {QT_TRANSLATE_NOOP("LabelSheet", "A4, 3 x 8 labels, 70 x 37 mm"),
     {210.0, 297.0, 3, 8, 70.0, 37.0, 0.5, 0.0, 70.0, 37.0, {}, {}, {}}},
    {QT_TRANSLATE_NOOP("LabelSheet", "Letter, 3 x 10 labels, 66.7 x 25.4 mm"),
     {215.9, 279.4, 3, 10, 66.7, 25.4, 12.7, 4.75, 69.85, 25.4, {}, {}, {}}},
    {QT_TRANSLATE_NOOP("LabelSheet", "A4, 2 x 7 labels, 99.1 x 38.1 mm"),
     {210.0, 297.0, 2, 7, 99.1, 38.1, 15.15, 4.65, 101.6, 38.1, {}, {}, {}}},
    {QT_TRANSLATE_NOOP("LabelSheet", "A4, 4 x 10 labels, 48.5 x 25.4 mm"),
     {210.0, 297.0, 4, 10, 48.5, 25.4, 21.5, 8.0, 48.5, 25.4, {}, {}, {}}},
    {QT_TRANSLATE_NOOP("LabelSheet", "Roll, 1 label, 62 x 29 mm"),
     {62.0, 29.0, 1, 1, 62.0, 29.0, 0.0, 0.0, 62.0, 29.0, {}, {}, {}}},
}};

// Why the sheet cannot be used (no labels, a size not above 0 or beyond the bounds above, more grids or
// labels than they allow, labels of a grid that overlap or leave the page); empty for a usable sheet.
QString labelSheetProblem(const LabelSheet& sheet);

// The label in `slot` (0 to labelsPerPage() - 1) on any page of a usable sheet.
QRectF labelRect(const LabelSheet& sheet, int slot);

struct LabelPlacement {
    int page = 0; // from 0
    QRectF rect;  // on that page
};

// Where the label `labelIndex` (from 0) of a run goes when the run starts at `firstSlot` of the first page,
// so that a partly used sheet can be filled up. A usable sheet is assumed; `firstSlot` is taken modulo the
// labels per page.
LabelPlacement placeLabel(const LabelSheet& sheet, int firstSlot, int labelIndex);

// Pages that `labelCount` labels from `firstSlot` take; 0 for no labels.
int pageCount(const LabelSheet& sheet, int firstSlot, int labelCount);

} // namespace vantrel
