#include "app/ClampingSpinBox.h"

#include <algorithm>

namespace vantrel {

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    // Out of range is only a step on the way: fixup() clamps it when the edit ends.
    return state == QValidator::Invalid && typedNumber(input) ? QValidator::Intermediate : state;
}

void ClampingSpinBox::fixup(QString& input) const {
    if (const std::optional<qlonglong> number = typedNumber(input)) {
        const int clamped = int(std::clamp<qlonglong>(*number, minimum(), maximum()));
        input = prefix() + textFromValue(clamped) + suffix();
    } else {
        QSpinBox::fixup(input);
    }
}

std::optional<qlonglong> ClampingSpinBox::typedNumber(const QString& input) const {
    QString text = input;
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    bool isNumber = false;
    const qlonglong number = locale().toLongLong(text.trimmed(), &isNumber);
    return isNumber ? std::optional<qlonglong>(number) : std::nullopt;
}

} // namespace vantrel
