#pragma once

#include <QStatusBar>

namespace vantrel {

class StatusPanel;

// The window's status bar: the image's size in pixels and scale, its printed size, the input's counts
// and an empty filler, each as wide as its text needs.
class MainStatusBar : public QStatusBar {
public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    // "%1x%2 px (scale: %3)" and "40.6x13.2 mm at 96 dpi" (empty without pixels), as the window words them.
    void showImageSize(const QString& pixels, const QString& printed);
    void showInputLength(const QString& counts);

private:
    StatusPanel* newPanel(const char* name);

    StatusPanel* m_imageSize = nullptr;
    StatusPanel* m_printedSize = nullptr;
    StatusPanel* m_inputLength = nullptr;
};

} // namespace vantrel
