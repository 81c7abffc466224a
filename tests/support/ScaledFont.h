#pragma once

#include <QApplication>
#include <QFont>

namespace vantrel {

// The application font scaled by `factor` while this object lives, as a desktop at a larger scale gives it.
class ScaledFont {
public:
    explicit ScaledFont(double factor) : m_saved(QApplication::font()) {
        QFont scaled = m_saved;
        scaled.setPointSizeF(m_saved.pointSizeF() * factor);
        QApplication::setFont(scaled);
    }
    ~ScaledFont() { QApplication::setFont(m_saved); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

private:
    QFont m_saved;
};

} // namespace vantrel
