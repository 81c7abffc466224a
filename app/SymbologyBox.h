#pragma once

#include "barcode/SymbologyCatalogue.h"

#include <QComboBox>

namespace vantrel {

// The symbology chooser: the whole catalogue under a heading per family. Typing any part of a name lists
// the entries that hold it; choosing one (click, or arrows and Return) emits activated() as a click in the
// list does. Text that names no entry is given back to the current one's name when the box loses focus.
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
};

} // namespace vantrel
