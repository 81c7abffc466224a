#pragma once

#include "barcode/SymbologyOptions.h"

#include <QWidget>

class QFormLayout;

namespace vantrel {

// The options of the current symbology, under the symbology box: only the controls the symbology has,
// each change sent at once with optionsChanged.
class SymbologyOptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SymbologyOptionsPanel(QWidget* parent = nullptr);

    // Shows the controls of `symbology`, set to `options`, without sending optionsChanged.
    void showOptions(Symbology symbology, const SymbologyOptions& options);
    const SymbologyOptions& options() const { return m_options; }

signals:
    void optionsChanged(vantrel::Symbology symbology, const vantrel::SymbologyOptions& options);

private:
    void addNumbered(const NumberedOption& option);
    void addEci();
    void addDataMatrixShape();
    void addPrimary();
    void addFlag(const char* objectName, const QString& text, bool SymbologyOptions::*field);
    void addComposite();
    void addDigitalLink();
    void addStructuredAppend();
    void addDotSize();
    void changed();

    QFormLayout* m_form = nullptr;
    Symbology m_symbology{0};
    SymbologyOptions m_options;
};

} // namespace vantrel
