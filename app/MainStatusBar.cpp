#include "app/MainStatusBar.h"

#include "app/StatusPanel.h"

#include <algorithm>

namespace vantrel {

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusBar"));
    // 19 pixels fit an 8-point font; the desktop's font may need more for the text drawn at y = 2.
    setFixedHeight(std::max(19, fontMetrics().height() + 6));
    setSizeGripEnabled(true);
    m_imageSize = newPanel("imageSizeLabel");
    m_imageSize->setMinimumWidth(140); // wider when the text needs it
    m_printedSize = newPanel("printedSizeLabel");
    m_inputLength = newPanel("inputLengthLabel");
    m_inputLength->setMinimumWidth(160);
    newPanel("fillerLabel")->setMinimumWidth(50);
}

StatusPanel* MainStatusBar::newPanel(const char* name) {
    auto* panel = new StatusPanel(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setContentsMargins(3, 0, 3, 0);
    addWidget(panel);
    return panel;
}

void MainStatusBar::showImageSize(const QString& pixels, const QString& printed) {
    m_imageSize->setText(pixels);
    m_printedSize->setText(printed);
}

void MainStatusBar::showInputLength(const QString& counts) {
    m_inputLength->setText(counts);
}

} // namespace vantrel
