/*
 * Draws a picture it does not own, magnified by whole factors. The canvas keeps a pointer to the
 * image and rebuilds a magnified copy only when the picture's cache key or the factor changes,
 * then paints it centred in device pixels. fillFactor and sizeFor let the owner choose a factor
 * and size the canvas to match, and magnifiedImage does the pixel repeating.
 */
#include "app/PreviewCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrel {

PreviewCanvas::PreviewCanvas(const QImage* picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    // Each paint covers the whole area, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewCanvas::setMagnification(int factor) {
    m_magnification = std::max(1, factor);
    // paintEvent sees the changed factor and rebuilds the magnified copy.
    update();
}

int PreviewCanvas::unmagnifiedFactor() const {
    return std::max(1, qRound(devicePixelRatioF()));
}

QSize PreviewCanvas::sizeFor(int factor) const {
    const qreal ratio = devicePixelRatioF();
    // At ratio 1.5, a 100-pixel-wide picture at factor 2 needs 200 device pixels; 200 / 1.5 =
    // 133.3, rounded up to 134 logical pixels.
    const QSize device = m_picture->size() * std::max(1, factor);
    return QSize(int(std::ceil(device.width() / ratio)), int(std::ceil(device.height() / ratio)));
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
    // The cache key also changes when the pointed-to image is modified in place, not only when the
    // factor does.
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
    // Halving each size separately gives a picture larger than the area a negative offset, so it
    // is cropped evenly on both sides.
    const int x = area.width() / 2 - picture.width() / 2;
    const int y = area.height() / 2 - picture.height() / 2;
    // Opaque: whatever the picture leaves uncovered is painted too.
    if (x > 0 || y > 0 || picture.width() < area.width() || picture.height() < area.height())
        painter.fillRect(QRect(QPoint(0, 0), area), Qt::white);
    painter.drawImage(x, y, picture);
}

// Uses integer division on both axes: a 30 x 20 picture in a 100 x 50 pane gives min(3, 2) = 2.
int fillFactor(QSize picture, QSize pane) {
    if (picture.isEmpty())
        return 1;
    return std::max(1, std::min(pane.width() / picture.width(), pane.height() / picture.height()));
}

QImage magnifiedImage(const QImage& picture, int factor) {
    if (factor < 2 || picture.isNull())
        return picture;
    // Converting to RGB32 lets every row be read and written as 32-bit QRgb values, whatever the
    // source format.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    const qsizetype rowBytes = result.bytesPerLine();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(out + x * factor, factor, in[x]);
        // Only the first output row for each source row is built pixel by pixel; the other factor
        // - 1 rows are byte copies of it.
        for (int repeat = 1; repeat < factor; ++repeat)
            std::memcpy(result.scanLine(y * factor + repeat), out, size_t(rowBytes));
    }
    return result;
}

} // namespace vantrel
