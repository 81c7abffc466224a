#pragma once

#include <QColor>
#include <QWidget>

namespace vantrel {

class StatusPanel;

// The line above the status bar with the last generation's message and, once read back, its verdict:
// beside the status bar's counts they would be cut to a few words at the window's default width.
class MessageLine : public QWidget {
public:
    // `height`: the status bar's, so that both lines look alike.
    explicit MessageLine(int height, QWidget* parent = nullptr);

    // The message, bold, in `color`; one longer than the line is elided.
    void showMessage(const QString& text, const QColor& color);
    QString message() const;
    // Shows the verdict beside the message, as wide as it needs; an invalid `color` draws it in the
    // palette's text colour.
    void showVerdict(const QString& text, const QColor& color);
    // Hides the verdict and empties it.
    void clearVerdict();
    // Empty while no verdict is shown.
    QString verdict() const;
    QColor verdictColor() const;

private:
    StatusPanel* m_message = nullptr;
    StatusPanel* m_verdict = nullptr;
    QColor m_verdictColor;
};

} // namespace vantrel
