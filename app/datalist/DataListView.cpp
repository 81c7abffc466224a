/*
 * Paints the data list's cells and sets up the table view that shows them. DataListDelegate::paint
 * has the style draw each cell's background and selection with the text removed. It then draws
 * only the part of the text that visibleCellText keeps, inside cellTextRect. In the status column
 * it also overlays the icon from statusIcon at statusIconOrigin, plus a verdict dot.
 * setupDataListView installs that delegate and sizes rows so the icons fit.
 */
#include "app/datalist/DataListView.h"

#include "datalist/DataListModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>

namespace vantrel {

namespace {

// The one icon edge length, used for the images, for centring them in the column and for the
// minimum row height.
constexpr int kIconSize = 16;

QImage drawWarningIcon() {
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(8, 1);
    triangle.lineTo(15, 14.5);
    triangle.lineTo(1, 14.5);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1));
    painter.setBrush(QColor(0xf5, 0xc2, 0x11));
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(8, 5), QPointF(8, 10));
    painter.drawPoint(QPointF(8, 12.5));
    return icon;
}

QImage drawCheckIcon() {
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1e, 0x8e, 0x3e), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {{3, 8.5}, {6.5, 12}, {13, 4}};
    painter.drawPolyline(tick, 3);
    return icon;
}

// A dot on the status icon's lower right corner, ringed in white to stand out on the tick.
void drawVerdictMark(QPainter& painter, QPoint iconOrigin, const QColor& color) {
    // verdictMarkColor returns an invalid colour for rows without a usable verdict, and that means
    // no dot is drawn.
    if (!color.isValid())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(color);
    // The 7 by 7 circle starts 9 pixels right of and below the icon's origin, so it ends at the
    // icon's 16-pixel edge.
    painter.drawEllipse(QRectF(iconOrigin + QPointF(kIconSize - 7, kIconSize - 7), QSizeF(7, 7)));
    painter.restore();
}

} // namespace

QImage statusIcon(DataListStatus status) {
    // Images, not pixmaps: they need no application object and can live in statics.
    static const QImage warning = drawWarningIcon();
    static const QImage check = drawCheckIcon();
    switch (status) {
    case DataListStatus::Error:
        return warning;
    case DataListStatus::Ok:
        return check;
    default:
        // DataListStatus::None and any other value give a null image, which paint skips.
        return {};
    }
}

QColor verdictMarkColor(int verdict) {
    switch (verdict) {
    case int(Verdict::Verified):
        return QColor(0x1e, 0x8e, 0x3e);
    case int(Verdict::ReadsBackAs):
        return QColor(0x1a, 0x73, 0xe8);
    case int(Verdict::VerifiedWithWarnings):
        return QColor(0xf2, 0x99, 0x00);
    case int(Verdict::DoesNotReadBack):
        return QColor(0xd9, 0x30, 0x25);
    default:
        return {};
    }
}

QRect cellTextRect(const QRect& cell) {
    return cell.adjusted(4, 2, -2, 0);
}

QString visibleCellText(const QString& text, QSize size, int lineSpacing) {
    const qsizetype perLine = 2 * qsizetype(std::max(size.width(), 0)) + 2;
    const int lines = std::max(size.height(), 0) / std::max(lineSpacing, 1) + 1;
    const QStringView all(text);
    QString shown;
    qsizetype start = 0;
    for (int line = 0; line < lines && start < all.size(); ++line) {
        const QStringView rest = all.mid(start);
        // Searching perLine + 1 characters lets a newline right after a full-length line still end
        // that line.
        const qsizetype end = rest.left(perLine + 1).indexOf(u'\n');
        if (end >= 0) {
            shown += rest.left(end + 1);
            start += end + 1;
            continue;
        }
        // The line is too long: its first perLine characters are kept and the rest is skipped up
        // to the next newline. Example: "abc\ndef" with width 0 and two lines gives "ab\nde".
        shown += rest.left(perLine);
        const qsizetype next = rest.indexOf(u'\n', perLine);
        // No newline follows, so no later line exists.
        if (next < 0)
            break;
        shown += u'\n';
        start += next + 1;
    }
    return shown;
}

QPoint statusIconOrigin(int columnLeft, int columnWidth, int rowTop) {
    return {columnLeft + columnWidth / 2 - kIconSize / 2, rowTop};
}

void DataListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // The number column keeps the default painting, text included.
    if (index.column() == DataListModel::section(DataListModel::Column::Number)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A copy, so that initStyleOption can fill in the index's text, colours and state without
    // changing option.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QRect textRect = cellTextRect(option.rect);
    const int lineSpacing = QFontMetrics(option.font).lineSpacing();
    const QString text = visibleCellText(background.text, textRect.size(), lineSpacing);
    // The style draws the background, selection and focus, but not the whole text, which would be
    // laid out in full.
    background.text.clear();
    const QWidget* widget = option.widget;
    // Without a widget there is no style, and the background is not drawn.
    QStyle* style = widget ? widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->setClipRect(textRect);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();

    if (index.column() == DataListModel::section(DataListModel::Column::Status)) {
        const QImage icon = statusIcon(DataListStatus(index.data(DataListModel::StatusRole).toInt()));
        const auto* view = qobject_cast<const QTableView*>(widget);
        // Falls back to the cell's own width when the delegate is not painting for a QTableView.
        const int width = view ? view->columnWidth(index.column()) : option.rect.width();
        const QPoint origin = statusIconOrigin(option.rect.left(), width, option.rect.top());
        // Only the icon is skipped for a null image; the verdict dot is still tried.
        if (!icon.isNull())
            painter->drawImage(origin, icon);
        drawVerdictMark(*painter, origin, verdictMarkColor(index.data(DataListModel::VerdictRole).toInt()));
    }
}

void setupDataListView(QTableView* view, DataListModel* model) {
    view->setModel(model);
    // The delegate is parented to the view, so the view owns it.
    view->setItemDelegate(new DataListDelegate(view));
    view->setShowGrid(true);
    view->setWordWrap(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);

    QPalette palette = view->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    view->setPalette(palette);

    // The "#" column numbers the rows.
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    // The rows are at least 17 pixels tall, so the 16-pixel icon fits; they grow with the font's
    // height plus 4.
    rows->setDefaultSectionSize(std::max(kIconSize + 1, view->fontMetrics().height() + 4));

    QHeaderView* columns = view->horizontalHeader();
    columns->setStretchLastSection(false);
    columns->setHighlightSections(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int widths[DataListModel::ColumnCount] = {50, 50, 250, 350};
    for (int column = 0; column < DataListModel::ColumnCount; ++column)
        view->setColumnWidth(column, widths[column]);
}

} // namespace vantrel
