#pragma once

#include "export/LabelSheet.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeView;

namespace vantrel {

class LabelTemplateFilter;
struct LabelTemplate;
struct LabelTemplateList;
class SettingsFile;

// The sheet a label document's labels sit on: a preset, a bought sheet found by searching `templates`
// (gLabels' database), or a custom grid in mm; the first free label and the copies of each label. Editing
// any field by hand makes the sheet a custom one; every edit emits edited().
class LabelSheetPanel : public QWidget {
    Q_OBJECT
public:
    // `templates` outlives the panel; without any, the presets remain.
    explicit LabelSheetPanel(const LabelTemplateList& templates, QWidget* parent = nullptr);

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
    QWidget* buildTemplateList();
    void applyTemplate(const LabelTemplate& entry);
    void showTemplateName(const LabelSheet& sheet);
    void selectListedTemplate();
    void applyPreset(int index);
    void applyPageSize(int index);
    void onSheetEdited();
    void setSheetFields(const LabelSheet& sheet);

    const LabelTemplateList& m_templates;
    LabelTemplateFilter* m_templateFilter;
    QLineEdit* m_searchEdit;
    QTreeView* m_templateView;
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
    // The sheet the fields were last filled with: its exact lengths, its further grids and the product it
    // came from, none of which the fields show.
    LabelSheet m_shown;
    bool m_applying = false; // set while the panel fills fields itself
};

} // namespace vantrel
