#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace vantrel {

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

} // namespace vantrel
