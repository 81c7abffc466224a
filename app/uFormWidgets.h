#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>

// A label that underlines itself while the mouse is over it and reports clicks (the "Example:" label, the
// About box's web address).
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUnderline(bool underline);
};

// The preview's paint box: opaque, it paints its whole area from the image it is given.
class TPaintBox : public QWidget {
public:
    TPaintBox(const QImage* picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_picture;
};

// A status bar panel whose text the owner draws itself.
class TStatusPanel : public QWidget {
public:
    std::function<void(QPainter& painter, const QString& text)> onDraw;

    explicit TStatusPanel(QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
