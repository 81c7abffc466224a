#pragma once

#include "barcode/SymbologyCatalogue.h"

#include <QComboBox>

namespace vantrel {

// The symbology chooser: the whole catalogue under a heading per family. Typing lists the entries the text
// names (symbologiesNamed, as the command's --symbology), closest first; choosing one (click, or arrows and
// Return) emits activated() as a click in the list does, and Return without a choice takes the closest.
// Text that names no entry is given back to the current one's name on Return and when the box loses focus.
class SymbologyBox : public QComboBox {
    Q_OBJECT
public:
    explicit SymbologyBox(QWidget* parent = nullptr);

    // The current entry; null only while the box is empty.
    const SymbologyEntry* entry() const;
    // Makes libzint's `symbology` current without emitting activated(); false, with the selection kept,
    // when the catalogue has no such entry.
    bool selectSymbology(Symbology symbology);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Return with no entry chosen in the list: the closest match becomes current, as if clicked.
    void takeClosest();
    void showCurrentName();
};

} // namespace vantrel
