#include "app/Widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrel {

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

void PreviewCanvas::setMagnification(int factor) {
    m_magnification = std::max(1, factor);
    update();
}

int PreviewCanvas::unmagnifiedFactor() const {
    return std::max(1, qRound(devicePixelRatioF()));
}

QSize PreviewCanvas::sizeFor(int factor) const {
    const qreal ratio = devicePixelRatioF();
    const QSize device = m_picture->size() * std::max(1, factor);
    return QSize(int(std::ceil(device.width() / ratio)), int(std::ceil(device.height() / ratio)));
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
    if (m_magnifiedKey != m_picture->cacheKey() || m_magnifiedFactor != m_magnification) {
        m_magnified = magnifiedImage(*m_picture, m_magnification);
        m_magnifiedKey = m_picture->cacheKey();
        m_magnifiedFactor = m_magnification;
    }
    QPainter painter(this);
    // Device pixels from here on: the magnified picture lands on them one to one, never resampled.
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    const QSize area = (QSizeF(size()) * ratio).toSize();
    const QImage& picture = m_magnified;
    const int x = area.width() / 2 - picture.width() / 2;
    const int y = area.height() / 2 - picture.height() / 2;
    // Opaque: whatever the picture leaves uncovered is painted too.
    if (x > 0 || y > 0 || picture.width() < area.width() || picture.height() < area.height())
        painter.fillRect(QRect(QPoint(0, 0), area), Qt::white);
    painter.drawImage(x, y, picture);
}

int fillFactor(QSize picture, QSize pane) {
    if (picture.isEmpty())
        return 1;
    return std::max(1, std::min(pane.width() / picture.width(), pane.height() / picture.height()));
}

QImage magnifiedImage(const QImage& picture, int factor) {
    if (factor < 2 || picture.isNull())
        return picture;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    const qsizetype rowBytes = result.bytesPerLine();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(out + x * factor, factor, in[x]);
        for (int repeat = 1; repeat < factor; ++repeat)
            std::memcpy(result.scanLine(y * factor + repeat), out, size_t(rowBytes));
    }
    return result;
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

} // namespace vantrel
