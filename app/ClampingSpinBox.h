#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <optional>

namespace vantrel {

// A spin box that takes any whole number typed and clamps it into its range when the edit ends (focus
// loss or Return): QSpinBox refuses a keystroke that passes the maximum and reverts a number below the
// minimum to the old value. A grouping separator ("1.000" in German) is refused as it is typed, so that
// a decimal typed where a whole number goes never turns into a thousand.
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    // The number in `input` without prefix, suffix and blanks; empty when it holds no whole number.
    std::optional<qlonglong> typedNumber(const QString& input) const;
};

// The same for a length or a resolution with decimals: a point and the locale's decimal comma both stand
// for the decimal separator ("0.33" and "0,33" are 0.33 mm in every language), and grouping separators
// are refused as they are typed.
class ClampingDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    double valueFromText(const QString& text) const override;

private:
    // `input` with each point or comma of its number made the locale's decimal separator.
    QString withLocaleDecimals(const QString& input) const;
    // The number in `input` without prefix, suffix and blanks; empty when it holds no number.
    std::optional<double> typedNumber(const QString& input) const;
};

} // namespace vantrel
