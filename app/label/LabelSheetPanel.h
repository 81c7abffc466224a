#pragma once

#include "export/LabelSheet.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace vantrel {

class SettingsFile;

// The sheet a label document's labels sit on: a preset or a custom grid in mm, the first free label and
// the copies of each label. Editing any field by hand makes the sheet a custom one; every edit emits
// edited().
class LabelSheetPanel : public QWidget {
    Q_OBJECT
public:
    explicit LabelSheetPanel(QWidget* parent = nullptr);

    // Shows the values without emitting edited().
    void showSheet(const LabelSheet& sheet, int firstSlot, int copies);

    // The sheet, first position and copies last used, kept in `store` ("labels/..."): what a new document
    // starts with. A stored value that is no finite number keeps the first preset's; the fields clamp the
    // rest.
    void showRemembered(const SettingsFile& store);
    void remember(SettingsFile& store) const;

    LabelSheet sheet() const;
    int firstSlot() const; // from 0
    int copies() const;

signals:
    void edited();

private:
    void buildFields();
    void applyPreset(int index);
    void applyPageSize(int index);
    void onSheetEdited();
    void setSheetFields(const LabelSheet& sheet);

    QComboBox* m_presetBox;
    QComboBox* m_pageSizeBox;
    QDoubleSpinBox* m_pageWidthSpin;
    QDoubleSpinBox* m_pageHeightSpin;
    QSpinBox* m_columnsSpin;
    QSpinBox* m_rowsSpin;
    QDoubleSpinBox* m_labelWidthSpin;
    QDoubleSpinBox* m_labelHeightSpin;
    QDoubleSpinBox* m_topMarginSpin;
    QDoubleSpinBox* m_leftMarginSpin;
    QDoubleSpinBox* m_horizontalPitchSpin;
    QDoubleSpinBox* m_verticalPitchSpin;
    QSpinBox* m_copiesSpin;
    QSpinBox* m_firstPositionSpin;
    bool m_applying = false; // set while the panel fills fields itself
};

} // namespace vantrel
