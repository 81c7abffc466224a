#include "app/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

namespace vantrel {

namespace {

bool takesWheel(const QObject* object) {
    return qobject_cast<const QAbstractSpinBox*>(object) != nullptr ||
           qobject_cast<const QComboBox*>(object) != nullptr;
}

class WheelGuard : public QObject {
public:
    explicit WheelGuard(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("wheelGuard")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!takesWheel(watched))
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish && box->focusPolicy() == Qt::WheelFocus) {
            // Qt gives the focus to a wheel focus box before the wheel event reaches it.
            box->setFocusPolicy(Qt::StrongFocus);
        } else if (event->type() == QEvent::Wheel && !box->hasFocus()) {
            // Ignored and handled: Qt passes a spontaneous wheel event on to the parents, up to the scroll
            // area.
            event->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void takeWheelOnlyWithFocus() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application->findChild<QObject*>(QStringLiteral("wheelGuard"), Qt::FindDirectChildrenOnly) == nullptr)
        application->installEventFilter(new WheelGuard(application));
}

} // namespace vantrel
