#pragma once

// An image object's picture, decoded once from the bytes the document holds: a PNG as pixels, an SVG as
// vectors, which stay vectors in a PDF or SVG and are drawn at the device's own pixels on an image or a
// printer's dots.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace vantrel {

enum class LabelImageKind { Png, Svg, Unreadable };

// The most pixels a PNG image object holds, within what Qt decodes at once (256 MiB).
inline constexpr qint64 kMaxLabelImagePixels = 64'000'000;

// What `data` holds, by its content: a PNG that decodes, XML whose root is <svg>, or neither.
LabelImageKind labelImageKind(const QByteArray& data);

// Why `data` cannot be an image object: neither a PNG nor an SVG, a PNG of more than kMaxLabelImagePixels,
// or an SVG that draws a file from outside
// the document, which would not travel with it; empty when it can.
QString labelImageProblem(const QByteArray& data);

// The pixels of `data` when it is a PNG, decoded; null for an SVG or what cannot be read.
QImage decodeLabelPng(const QByteArray& data);

class LabelImageDrawing {
public:
    // `decoded` is the PNG's pixels when the caller decoded them already (decodeLabelPng): labels that share
    // one QImage share its memory, and a PDF embeds it once for all of them, its engine knowing an image by
    // its cache key.
    explicit LabelImageDrawing(const QByteArray& data, const QImage& decoded = QImage());
    ~LabelImageDrawing();
    LabelImageDrawing(const LabelImageDrawing&) = delete;
    LabelImageDrawing& operator=(const LabelImageDrawing&) = delete;

    // Stretches the picture over `target`, in the painter's units; a PDF keeps a PNG's pixels lossless.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    QImage m_pixels;
    std::unique_ptr<QSvgRenderer> m_vectors;
};

} // namespace vantrel
