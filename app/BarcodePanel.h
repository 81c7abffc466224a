#pragma once

#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "barcode/SymbologyOptions.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace vantrel {

class SymbologyBox;
class SymbologyOptionsPanel;

// The barcode's settings beside the preview: the symbology and its options, height and whitespace, the
// resolution and module width, the colours and the border. The panel shows what it is given and reports
// what the user changes; the window decides what follows.
class BarcodePanel : public QWidget {
    Q_OBJECT
public:
    explicit BarcodePanel(QWidget* parent = nullptr);

    // The chosen catalogue entry; null only while the list is empty.
    const SymbologyEntry* symbologyEntry() const;
    // Makes libzint's `symbology` current without emitting symbologyActivated(); false, with the selection
    // kept, when the catalogue has no such entry.
    bool selectSymbology(Symbology symbology);
    // Shows the option controls of `symbology`, set to `options`, without emitting optionsChanged().
    void showOptions(Symbology symbology, const SymbologyOptions& options);

    // The following show a value without emitting the signal its control sends.
    void showNumbers(int barHeight, int whitespace, int verticalWhitespace, int borderWidth);
    // Selects the type's entry; the width is editable only with a border.
    void showBorderType(BorderType type);
    void setShowTextChecked(bool checked);
    void setQuietZonesChecked(bool checked);
    // Draws each colour as its button's glyph: a 14 x 14 swatch in a 1-pixel light grey frame.
    void showColors(ColorValue background, ColorValue foreground);
    void showDpi(int dpi);
    void showModuleMm(double mm);

    // The resolution as typed, unchecked: dpiEntered() says when an edit ends.
    QString dpiText() const;
    // The line under the resolution: what the module width comes to, red as a `warning`.
    void showModuleFit(const QString& text, const QString& toolTip, bool warning);
    // A refused resolution, in red in the same line; the tooltip stays.
    void showResolutionProblem(const QString& text);

signals:
    void symbologyActivated();
    void optionsChanged(vantrel::Symbology symbology, const vantrel::SymbologyOptions& options);
    // The spin boxes' numbers as typed, clamped into their ranges; none while a number is being deleted.
    void barHeightChanged(int barHeight);
    void whitespaceChanged(int whitespace);
    void verticalWhitespaceChanged(int verticalWhitespace);
    void quietZonesToggled(bool on);
    void borderWidthChanged(int borderWidth);
    void showTextClicked();
    void borderTypeActivated(vantrel::BorderType type);
    void backgroundColorClicked();
    void foregroundColorClicked();
    // A resolution typed and confirmed, or picked from the list.
    void dpiEntered();
    void moduleMmChanged(double mm);

private:
    // The module width's hint, which says what a module is for `symbology`.
    void showModuleWidthHint(Symbology symbology);
    QWidget* buildSymbologyPanel(QWidget* parent);
    QWidget* buildSizePanel(QWidget* parent);
    QWidget* buildResolutionPanel(QWidget* parent);
    QWidget* buildColorsAndBorder(QWidget* parent);
    QSpinBox* newSpinBox(const char* name, SettingRange range, int value, const char* hint, QWidget* parent);
    // Emits `changed` with the spin box's number once it holds one.
    void reportNumber(QSpinBox* spinBox, void (BarcodePanel::*changed)(int));

    SymbologyBox* m_symbologyBox = nullptr;
    SymbologyOptionsPanel* m_optionsPanel = nullptr;
    QSpinBox* m_heightSpin = nullptr;
    QSpinBox* m_whitespaceSpin = nullptr;
    QSpinBox* m_verticalWhitespaceSpin = nullptr;
    QCheckBox* m_quietZonesCheck = nullptr;
    QCheckBox* m_showTextCheck = nullptr;
    QComboBox* m_dpiBox = nullptr;
    QDoubleSpinBox* m_moduleMmSpin = nullptr;
    QLabel* m_moduleFitLabel = nullptr;
    QToolButton* m_backgroundColorButton = nullptr;
    QToolButton* m_foregroundColorButton = nullptr;
    QComboBox* m_borderTypeBox = nullptr;
    QSpinBox* m_borderWidthSpin = nullptr;
};

} // namespace vantrel
