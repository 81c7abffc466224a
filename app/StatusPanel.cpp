#include "app/StatusPanel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace vantrel {

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {}

void StatusPanel::setText(const QString& text) {
    m_text = text;
    updateGeometry();
    updateToolTip();
    update();
}

QString StatusPanel::shownText() const {
    return fontMetrics().elidedText(m_text, Qt::ElideRight, contentsRect().width());
}

QSize StatusPanel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // Rounded up from the exact advance: elidedText() elides a text a fraction of a pixel too wide.
    const int textWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_text)));
    return QSize(textWidth, fontMetrics().height()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize StatusPanel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("\u2026")), fontMetrics().height()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void StatusPanel::updateToolTip() {
    setToolTip(shownText() == m_text ? QString() : m_text);
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateToolTip();
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    frame.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, this);
    if (m_textColor.isValid())
        painter.setPen(m_textColor);
    painter.drawText(contentsRect(), m_textAlignment | Qt::TextSingleLine, shownText());
}

void StatusPanel::setTextColor(const QColor& color) {
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
}

void StatusPanel::setTextAlignment(Qt::Alignment alignment) {
    m_textAlignment = alignment;
    update();
}

} // namespace vantrel
