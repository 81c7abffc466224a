#pragma once

#include <QSpinBox>

#include <optional>

namespace vantrel {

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
