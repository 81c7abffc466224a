#pragma once

#include <QLabel>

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

} // namespace vantrel
