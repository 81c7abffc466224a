#pragma once

#include <QImage>
#include <QWidget>

namespace vantrel {

// The preview's canvas: opaque, it paints its whole area from the image it is given, centred, each
// picture pixel as a square of whole device pixels (nearest neighbour), so that modules stay sharp on
// any screen.
class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    PreviewCanvas(const QImage* picture, QWidget* parent);

    // Device pixels per picture pixel edge; values below 1 count as 1.
    void setMagnification(int factor);
    int magnification() const { return m_magnification; }
    // The factor that shows one picture pixel per logical pixel, the nearest whole one on a fractional
    // screen: 1 at a device pixel ratio of 1, 2 at 2.
    int unmagnifiedFactor() const;
    // The size in logical pixels that holds the picture at `factor`, rounded up.
    QSize sizeFor(int factor) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_picture;
    int m_magnification = 1;
    // The picture magnified, kept while neither the picture nor the factor changes.
    QImage m_magnified;
    qint64 m_magnifiedKey = 0;
    int m_magnifiedFactor = 0;
};

// The largest whole factor, at least 1, by which a picture of `picture` pixels fits into `pane` (same
// units); 1 for an empty picture.
int fillFactor(QSize picture, QSize pane);

// `picture` with every pixel repeated `factor` times across and down, in Format_RGB32; `factor` below 2
// gives the picture itself, unconverted.
QImage magnifiedImage(const QImage& picture, int factor);

} // namespace vantrel
