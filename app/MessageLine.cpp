#include "app/MessageLine.h"

#include "app/StatusPanel.h"

#include <QHBoxLayout>

namespace vantrel {

MessageLine::MessageLine(int height, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("messageLine"));
    setFixedHeight(height);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(6);
    m_message = new StatusPanel(this);
    m_message->setObjectName(QStringLiteral("statusMessage"));
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);
    m_message->setContentsMargins(4, 2, 2, 0);
    // The message takes the room the verdict leaves; a message longer than the line is elided.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_message->setMinimumWidth(100);
    m_message->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_message, 1);
    // Shown only with a verdict, as wide as it needs; one longer than the line (a long text read back) is
    // elided with a tooltip.
    m_verdict = new StatusPanel(this);
    m_verdict->setObjectName(QStringLiteral("verdictLabel"));
    m_verdict->setContentsMargins(3, 2, 3, 0);
    m_verdict->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_verdict);
    m_verdict->hide();
}

void MessageLine::showMessage(const QString& text, const QColor& color) {
    m_message->setText(text);
    m_message->setTextColor(color);
}

QString MessageLine::message() const {
    return m_message->text();
}

void MessageLine::showVerdict(const QString& text, const QColor& color) {
    m_verdictColor = color;
    m_verdict->setTextColor(color);
    m_verdict->setText(text);
    m_verdict->show();
}

void MessageLine::clearVerdict() {
    m_verdict->setText(QString());
    m_verdict->hide();
}

QString MessageLine::verdict() const {
    return m_verdict->text();
}

QColor MessageLine::verdictColor() const {
    return m_verdictColor.isValid() ? m_verdictColor : m_verdict->palette().color(QPalette::WindowText);
}

} // namespace vantrel
