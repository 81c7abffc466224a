#include "Widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::setUnderline(bool underline) {
    QFont changed = font();
    changed.setUnderline(underline);
    setFont(changed);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    setUnderline(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    setUnderline(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

PreviewCanvas::PreviewCanvas(const QImage* picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& picture = *m_picture;
    const int x = width() / 2 - picture.width() / 2;
    const int y = height() / 2 - picture.height() / 2;
    // Opaque: whatever the picture leaves uncovered is painted too.
    if (x > 0 || y > 0 || picture.width() < width() || picture.height() < height())
        painter.fillRect(rect(), Qt::white);
    painter.drawImage(x, y, picture);
}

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

void StatusPanel::updateToolTip() { setToolTip(shownText() == m_text ? QString() : m_text); }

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
    if (onDraw)
        onDraw(painter, shownText());
    else
        painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    // Out of range is only a step on the way: fixup() clamps it when the edit ends.
    return state == QValidator::Invalid && typedNumber(input) ? QValidator::Intermediate : state;
}

void ClampingSpinBox::fixup(QString& input) const {
    if (const std::optional<qlonglong> number = typedNumber(input)) {
        const int clamped = int(std::clamp<qlonglong>(*number, minimum(), maximum()));
        input = prefix() + textFromValue(clamped) + suffix();
    } else {
        QSpinBox::fixup(input);
    }
}

std::optional<qlonglong> ClampingSpinBox::typedNumber(const QString& input) const {
    QString text = input;
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    bool isNumber = false;
    const qlonglong number = locale().toLongLong(text.trimmed(), &isNumber);
    return isNumber ? std::optional<qlonglong>(number) : std::nullopt;
}
