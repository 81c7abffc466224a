#pragma once

#include <QImage>
#include <QRect>
#include <QStyledItemDelegate>

class QTableView;

namespace vantrel {

class DataListModel;
enum class DataListStatus : int;

// The two 16 x 16 status icons: a warning triangle for DataListStatus::Error, a check mark for
// DataListStatus::Ok; a null image for DataListStatus::None.
QImage statusIcon(DataListStatus status);
// The colour of the badge on a row's status icon for its VerdictRole: green when it reads back as typed,
// blue when as its symbology's rules change the data, amber when with warnings, red when it does not;
// invalid (no badge) without a verdict or when it cannot be verified.
QColor verdictMarkColor(int verdict);

// Where a sub-item's text goes within its cell: 4 pixels in from the left, 2 down from the row's top and
// 2 in from the right.
QRect cellTextRect(const QRect& cell);
// The part of a cell's text that can show in a text rectangle of `size` whose lines are `lineSpacing`
// apart: the lines that fit ("\n" breaks them), each cut to two characters per pixel of width. Laying out
// the whole of a code of megabytes to show its start costs seconds and gigabytes.
QString visibleCellText(const QString& text, QSize size, int lineSpacing);
// Top left of the status icon: centred in the icon column (half its width rounded toward zero, less 8),
// at the row's top.
QPoint statusIconOrigin(int columnLeft, int columnWidth, int rowTop);

// Draws the data list's cells: column 0 as the view does, columns 1 to 3 as left- and top-aligned text
// (line breaks start new lines) and the status icon in column 1.
class DataListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Shows `model` in `view` as the data list: four columns 50, 50, 250 and 350 wide, grid lines, whole rows
// selected, several at a time, the selection visible also without focus, rows of one fixed height.
void setupDataListView(QTableView* view, DataListModel* model);

} // namespace vantrel
