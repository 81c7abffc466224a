#include "label/LabelImageDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vantrel {

namespace {

bool hasPngSignature(const QByteArray& data) {
    return data.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n"));
}

} // namespace

LabelImageKind labelImageKind(const QByteArray& data) {
    if (hasPngSignature(data))
        return QImage::fromData(data, "PNG").isNull() ? LabelImageKind::Unreadable : LabelImageKind::Png;
    return QSvgRenderer(data).isValid() ? LabelImageKind::Svg : LabelImageKind::Unreadable;
}

LabelImageDrawing::LabelImageDrawing(const QByteArray& data) {
    if (hasPngSignature(data))
        m_pixels = QImage::fromData(data, "PNG");
    else
        m_vectors = std::make_unique<QSvgRenderer>(data);
}

LabelImageDrawing::~LabelImageDrawing() = default;

void LabelImageDrawing::paint(QPainter& painter, const QRectF& target) const {
    if (m_vectors) {
        m_vectors->render(&painter, target);
        return;
    }
    painter.drawImage(target, m_pixels);
}

QImage LabelImageDrawing::raster(const QSize& pixels) const {
    if (!m_vectors)
        return m_pixels.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_vectors->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

} // namespace vantrel
