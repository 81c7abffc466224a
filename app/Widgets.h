#pragma once

#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <functional>
#include <optional>

namespace vantrel {

// A label that underlines itself while the mouse is over it and reports clicks (the "Example:" label, the
// About box's web address).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setUnderline(bool underline);
};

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

// A status bar panel: its size hint fits its whole text; given less room, it shows the text elided and
// the whole text in its tooltip. The owner may draw the text itself through `onDraw`.
class StatusPanel : public QWidget {
public:
    // Draws `text` (the shown, possibly elided text) into contentsRect().
    std::function<void(QPainter& painter, const QString& text)> onDraw;

    explicit StatusPanel(QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // The text as drawn: whole when it fits contentsRect(), else elided at its right end.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();

    QString m_text;
};

// A spin box that takes any whole number typed and clamps it into its range when the edit ends (focus
// loss or Return): QSpinBox refuses a keystroke that passes the maximum and reverts a number below the
// minimum to the old value.
class ClampingSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    // The number in `input` without prefix, suffix and blanks; empty when it holds no whole number.
    std::optional<qlonglong> typedNumber(const QString& input) const;
};

} // namespace vantrel
