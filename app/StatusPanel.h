#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vantrel {

// A status bar panel: its size hint fits its whole text; given less room, it shows the text elided and
// the whole text in its tooltip.
class StatusPanel : public QWidget {
public:
    // Draws `text` (the shown, possibly elided text) into contentsRect().
    explicit StatusPanel(QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // The text's colour; an invalid colour, the start, draws it in the palette's text colour.
    void setTextColor(const QColor& color);
    // Where the text sits in contentsRect(); left and vertically centred at the start.
    void setTextAlignment(Qt::Alignment alignment);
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
    QColor m_textColor;
    Qt::Alignment m_textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace vantrel
