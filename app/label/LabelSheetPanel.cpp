#include "app/label/LabelSheetPanel.h"

#include "app/ClampingSpinBox.h"
#include "app/RememberedSettings.h"
#include "app/label/LabelTemplateModel.h"
#include "label/LabelDocument.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace vantrel {

namespace {

struct PageSizeRow {
    const char* name;
    double width;
    double height;
};
constexpr PageSizeRow kPageSizes[] = {{"A4", 210.0, 297.0}, {"Letter", 215.9, 279.4}};
// The preset box's entry for a bought sheet, named by its brand and part, between the presets and "Custom".
const QString kTemplateItem = QStringLiteral("Template");
constexpr int kListedRows = 8;

QDoubleSpinBox* millimetreSpin(const char* name, double maximum, QWidget* parent) {
    auto* spin = new ClampingDoubleSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(0.0, maximum);
    spin->setDecimals(2);
    spin->setSingleStep(0.5);
    spin->setSuffix(QStringLiteral(" mm"));
    spin->setKeyboardTracking(false);
    return spin;
}

QSpinBox* countSpin(const char* name, int minimum, int maximum, QWidget* parent) {
    auto* spin = new ClampingSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setKeyboardTracking(false);
    return spin;
}

} // namespace

LabelSheetPanel::LabelSheetPanel(const LabelTemplateList& templates, QWidget* parent)
    : QWidget(parent), m_templates(templates) {
    setObjectName(QStringLiteral("sheetPanel"));
    buildFields();
}

void LabelSheetPanel::buildFields() {
    m_presetBox = new QComboBox(this);
    m_presetBox->setObjectName(QStringLiteral("presetBox"));
    for (const LabelSheetPreset& preset : kLabelSheetPresets)
        m_presetBox->addItem(QCoreApplication::translate("LabelSheet", preset.name),
                             QString::fromLatin1(preset.name));
    // The settings keep the English name, so that a preset survives a change of language.
    m_presetBox->addItem(tr("Custom"), QStringLiteral("Custom"));
    m_pageSizeBox = new QComboBox(this);
    m_pageSizeBox->setObjectName(QStringLiteral("pageSizeBox"));
    for (const PageSizeRow& size : kPageSizes)
        m_pageSizeBox->addItem(QString::fromLatin1(size.name));
    m_pageSizeBox->addItem(tr("Custom"));
    m_pageWidthSpin = millimetreSpin("pageWidthSpin", 2000, this);
    m_pageHeightSpin = millimetreSpin("pageHeightSpin", 2000, this);
    m_columnsSpin = countSpin("columnsSpin", 1, 50, this);
    m_rowsSpin = countSpin("rowsSpin", 1, 100, this);
    m_labelWidthSpin = millimetreSpin("labelWidthSpin", 2000, this);
    m_labelHeightSpin = millimetreSpin("labelHeightSpin", 2000, this);
    m_topMarginSpin = millimetreSpin("topMarginSpin", 2000, this);
    m_leftMarginSpin = millimetreSpin("leftMarginSpin", 2000, this);
    m_horizontalPitchSpin = millimetreSpin("horizontalPitchSpin", 2000, this);
    m_verticalPitchSpin = millimetreSpin("verticalPitchSpin", 2000, this);
    m_copiesSpin = countSpin("copiesSpin", 1, kMaxLabelCopies, this);
    m_firstPositionSpin = countSpin("firstPositionSpin", 1, 5000, this);
    m_firstPositionSpin->setToolTip(tr("The first free label of the first sheet, counted from 1 "
                                       "left to right, then top to bottom."));

    auto* sheetGroup = new QGroupBox(tr("Sheet"), this);
    auto* sheetForm = new QFormLayout(sheetGroup);
    sheetForm->addRow(tr("Preset:"), m_presetBox);
    sheetForm->addRow(tr("Page size:"), m_pageSizeBox);
    sheetForm->addRow(tr("Page width:"), m_pageWidthSpin);
    sheetForm->addRow(tr("Page height:"), m_pageHeightSpin);
    sheetForm->addRow(tr("Columns:"), m_columnsSpin);
    sheetForm->addRow(tr("Rows:"), m_rowsSpin);
    sheetForm->addRow(tr("Label width:"), m_labelWidthSpin);
    sheetForm->addRow(tr("Label height:"), m_labelHeightSpin);
    sheetForm->addRow(tr("Top margin:"), m_topMarginSpin);
    sheetForm->addRow(tr("Left margin:"), m_leftMarginSpin);
    sheetForm->addRow(tr("Horizontal pitch:"), m_horizontalPitchSpin);
    sheetForm->addRow(tr("Vertical pitch:"), m_verticalPitchSpin);
    auto* placementGroup = new QGroupBox(tr("Placement"), this);
    auto* placementForm = new QFormLayout(placementGroup);
    placementForm->addRow(tr("Copies per row:"), m_copiesSpin);
    placementForm->addRow(tr("First label position:"), m_firstPositionSpin);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTemplateList());
    layout->addWidget(sheetGroup);
    layout->addWidget(placementGroup);
    layout->addStretch(1);

    connect(m_presetBox, &QComboBox::activated, this, &LabelSheetPanel::applyPreset);
    connect(m_pageSizeBox, &QComboBox::activated, this, &LabelSheetPanel::applyPageSize);
    for (QDoubleSpinBox* spin :
         {m_pageWidthSpin, m_pageHeightSpin, m_labelWidthSpin, m_labelHeightSpin, m_topMarginSpin,
          m_leftMarginSpin, m_horizontalPitchSpin, m_verticalPitchSpin})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &LabelSheetPanel::onSheetEdited);
    for (QSpinBox* spin : {m_columnsSpin, m_rowsSpin})
        connect(spin, &QSpinBox::valueChanged, this, &LabelSheetPanel::onSheetEdited);
    for (QSpinBox* spin : {m_copiesSpin, m_firstPositionSpin})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (!m_applying)
                emit edited();
        });
}

void LabelSheetPanel::showSheet(const LabelSheet& sheet, int firstSlot, int copies) {
    const bool applying = std::exchange(m_applying, true);
    setSheetFields(sheet);
    showTemplateName(sheet);
    m_firstPositionSpin->setValue(firstSlot + 1);
    m_copiesSpin->setValue(copies);
    m_applying = applying;
}

LabelSheet LabelSheetPanel::sheet() const {
    // A field shows its value to 0.01 mm; while it shows the sheet's own, the sheet keeps its exact one.
    const auto exact = [](const QDoubleSpinBox* spin, double shown) {
        return std::abs(spin->value() - shown) <= 0.005 + 1e-9 ? shown : spin->value();
    };
    LabelSheet sheet = m_shown;
    sheet.pageWidth = exact(m_pageWidthSpin, m_shown.pageWidth);
    sheet.pageHeight = exact(m_pageHeightSpin, m_shown.pageHeight);
    sheet.columns = m_columnsSpin->value();
    sheet.rows = m_rowsSpin->value();
    sheet.labelWidth = exact(m_labelWidthSpin, m_shown.labelWidth);
    sheet.labelHeight = exact(m_labelHeightSpin, m_shown.labelHeight);
    sheet.topMargin = exact(m_topMarginSpin, m_shown.topMargin);
    sheet.leftMargin = exact(m_leftMarginSpin, m_shown.leftMargin);
    sheet.horizontalPitch = exact(m_horizontalPitchSpin, m_shown.horizontalPitch);
    sheet.verticalPitch = exact(m_verticalPitchSpin, m_shown.verticalPitch);
    return sheet;
}

void LabelSheetPanel::showRemembered(const SettingsFile& store) {
    const LabelSheet& fallback = kLabelSheetPresets.front().sheet;
    const auto number = [&store](const RememberedSetting& setting, double initial) {
        bool isNumber = false;
        const double value = store.value(setting, initial).toDouble(&isNumber);
        return isNumber && std::isfinite(value) ? value : initial;
    };
    // Clamped before the conversion, which is undefined for a double past the range of int.
    const auto count = [&number](const RememberedSetting& setting, double initial, const QSpinBox* field) {
        return static_cast<int>(
            std::clamp(number(setting, initial), double(field->minimum()), double(field->maximum())));
    };
    LabelSheet sheet;
    sheet.pageWidth = number(remembered::kLabelPageWidth, fallback.pageWidth);
    sheet.pageHeight = number(remembered::kLabelPageHeight, fallback.pageHeight);
    sheet.columns = count(remembered::kLabelColumns, fallback.columns, m_columnsSpin);
    sheet.rows = count(remembered::kLabelRows, fallback.rows, m_rowsSpin);
    sheet.labelWidth = number(remembered::kLabelWidth, fallback.labelWidth);
    sheet.labelHeight = number(remembered::kLabelHeight, fallback.labelHeight);
    sheet.topMargin = number(remembered::kLabelTopMargin, fallback.topMargin);
    sheet.leftMargin = number(remembered::kLabelLeftMargin, fallback.leftMargin);
    sheet.horizontalPitch = number(remembered::kLabelHorizontalPitch, fallback.horizontalPitch);
    sheet.verticalPitch = number(remembered::kLabelVerticalPitch, fallback.verticalPitch);
    sheet.brand = store.value(remembered::kLabelSheetBrand, QString()).toString();
    sheet.part = store.value(remembered::kLabelSheetPart, QString()).toString();
    // The grids beyond the first are the bought sheet's, while the fields are still its own.
    if (const LabelTemplate* bought = findLabelTemplate(m_templates, sheet.brand + u' ' + sheet.part);
        bought && bought->sheet.firstGrid() == sheet.firstGrid())
        sheet.moreGrids = bought->sheet.moreGrids;
    const QString preset =
        store.value(remembered::kLabelPreset, QString::fromLatin1(kLabelSheetPresets.front().name))
            .toString();
    const bool applying = std::exchange(m_applying, true);
    setSheetFields(sheet);
    showTemplateName(sheet);
    if (sheet.brand.isEmpty()) {
        const int presetIndex = m_presetBox->findData(preset);
        m_presetBox->setCurrentIndex(presetIndex >= 0 ? presetIndex : m_presetBox->count() - 1);
    }
    m_searchEdit->setText(store.value(remembered::kLabelSheetSearch, QString()).toString());
    m_copiesSpin->setValue(count(remembered::kLabelCopies, 1, m_copiesSpin));
    m_firstPositionSpin->setValue(count(remembered::kLabelFirstPosition, 1, m_firstPositionSpin));
    m_applying = applying;
}

void LabelSheetPanel::remember(SettingsFile& store) const {
    const LabelSheet shown = sheet();
    store.setValue(remembered::kLabelPreset, m_presetBox->currentData().toString());
    store.setValue(remembered::kLabelSheetBrand, shown.brand);
    store.setValue(remembered::kLabelSheetPart, shown.part);
    store.setValue(remembered::kLabelSheetSearch, m_searchEdit->text());
    store.setValue(remembered::kLabelPageWidth, shown.pageWidth);
    store.setValue(remembered::kLabelPageHeight, shown.pageHeight);
    store.setValue(remembered::kLabelColumns, shown.columns);
    store.setValue(remembered::kLabelRows, shown.rows);
    store.setValue(remembered::kLabelWidth, shown.labelWidth);
    store.setValue(remembered::kLabelHeight, shown.labelHeight);
    store.setValue(remembered::kLabelTopMargin, shown.topMargin);
    store.setValue(remembered::kLabelLeftMargin, shown.leftMargin);
    store.setValue(remembered::kLabelHorizontalPitch, shown.horizontalPitch);
    store.setValue(remembered::kLabelVerticalPitch, shown.verticalPitch);
    store.setValue(remembered::kLabelCopies, copies());
    store.setValue(remembered::kLabelFirstPosition, firstSlot() + 1);
}

int LabelSheetPanel::firstSlot() const {
    return m_firstPositionSpin->value() - 1;
}

int LabelSheetPanel::copies() const {
    return m_copiesSpin->value();
}

void LabelSheetPanel::setSheetFields(const LabelSheet& sheet) {
    const bool applying = std::exchange(m_applying, true);
    m_shown = sheet;
    m_pageWidthSpin->setValue(sheet.pageWidth);
    m_pageHeightSpin->setValue(sheet.pageHeight);
    m_columnsSpin->setValue(sheet.columns);
    m_rowsSpin->setValue(sheet.rows);
    m_labelWidthSpin->setValue(sheet.labelWidth);
    m_labelHeightSpin->setValue(sheet.labelHeight);
    m_topMarginSpin->setValue(sheet.topMargin);
    m_leftMarginSpin->setValue(sheet.leftMargin);
    m_horizontalPitchSpin->setValue(sheet.horizontalPitch);
    m_verticalPitchSpin->setValue(sheet.verticalPitch);
    m_firstPositionSpin->setMaximum(std::max(1, sheet.labelsPerPage()));
    const auto size =
        std::find_if(std::begin(kPageSizes), std::end(kPageSizes), [&sheet](const PageSizeRow& row) {
            return qFuzzyCompare(row.width, sheet.pageWidth) && qFuzzyCompare(row.height, sheet.pageHeight);
        });
    m_pageSizeBox->setCurrentIndex(static_cast<int>(size - std::begin(kPageSizes)));
    m_applying = applying;
}

void LabelSheetPanel::applyPreset(int index) {
    if (index < 0 || index >= static_cast<int>(kLabelSheetPresets.size()))
        return; // "Custom" and the bought sheet keep the fields as they are
    const bool applying = std::exchange(m_applying, true);
    setSheetFields(kLabelSheetPresets[static_cast<std::size_t>(index)].sheet);
    showTemplateName(sheet());
    m_applying = applying;
    emit edited();
}

void LabelSheetPanel::applyPageSize(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kPageSizes)))
        return;
    const bool applying = std::exchange(m_applying, true);
    m_pageWidthSpin->setValue(kPageSizes[index].width);
    m_pageHeightSpin->setValue(kPageSizes[index].height);
    m_applying = applying;
    onSheetEdited();
}

void LabelSheetPanel::onSheetEdited() {
    if (m_applying)
        return;
    const bool applying = std::exchange(m_applying, true);
    // A sheet changed by hand is no longer the product it came from; its further grids stay.
    LabelSheet custom = sheet();
    custom.brand.clear();
    custom.part.clear();
    setSheetFields(custom); // the page size box and the first position's range follow the grid
    showTemplateName(sheet());
    m_presetBox->setCurrentIndex(m_presetBox->count() - 1);
    m_applying = applying;
    emit edited();
}

QWidget* LabelSheetPanel::buildTemplateList() {
    auto* group = new QGroupBox(tr("Sheets by brand and part number"), this);
    auto* layout = new QVBoxLayout(group);
    auto* model = new LabelTemplateModel(m_templates, this);
    m_templateFilter = new LabelTemplateFilter(model, this);
    m_searchEdit = new QLineEdit(group);
    m_searchEdit->setObjectName(QStringLiteral("sheetSearch"));
    m_searchEdit->setPlaceholderText(tr("Search: brand, part number, size or shape"));
    m_searchEdit->setClearButtonEnabled(true);
    m_templateView = new QTreeView(group);
    m_templateView->setObjectName(QStringLiteral("sheetList"));
    m_templateView->setModel(m_templateFilter);
    m_templateView->setRootIsDecorated(false);
    m_templateView->setUniformRowHeights(true);
    m_templateView->setAlternatingRowColors(true);
    m_templateView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_templateView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_templateView->header()->setStretchLastSection(false);
    m_templateView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_templateView->setMinimumHeight(m_templateView->fontMetrics().height() * (kListedRows + 2));
    m_templateView->setMinimumWidth(0);
    layout->addWidget(m_searchEdit);
    layout->addWidget(m_templateView);
    if (m_templates.templates.empty()) {
        m_searchEdit->hide();
        m_templateView->hide();
        auto* missing = new QLabel(tr("Install the glabels-data package for the sheets of many makers; the "
                                      "presets below remain."),
                                   group);
        missing->setObjectName(QStringLiteral("sheetListMissing"));
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString& search) {
        const bool applying = std::exchange(m_applying, true);
        m_templateFilter->setSearch(search);
        selectListedTemplate();
        m_applying = applying;
    });
    connect(m_templateView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_applying || !current.isValid())
                    return;
                applyTemplate(m_templateFilter->entry(current));
            });
    return group;
}

void LabelSheetPanel::applyTemplate(const LabelTemplate& entry) {
    const bool applying = std::exchange(m_applying, true);
    setSheetFields(entry.sheet);
    showTemplateName(entry.sheet);
    m_applying = applying;
    emit edited();
}

// The preset box names a bought sheet by its brand and part, also one the database does not hold.
void LabelSheetPanel::showTemplateName(const LabelSheet& sheet) {
    const bool applying = std::exchange(m_applying, true);
    const int presets = static_cast<int>(kLabelSheetPresets.size());
    const bool listed = m_presetBox->itemData(presets).toString() == kTemplateItem;
    if (sheet.brand.isEmpty() && sheet.part.isEmpty()) {
        if (listed)
            m_presetBox->removeItem(presets);
        const auto preset =
            std::find_if(kLabelSheetPresets.begin(), kLabelSheetPresets.end(),
                         [&sheet](const LabelSheetPreset& row) { return row.sheet == sheet; });
        m_presetBox->setCurrentIndex(int(preset - kLabelSheetPresets.begin()) == presets
                                         ? m_presetBox->count() - 1
                                         : int(preset - kLabelSheetPresets.begin()));
    } else {
        const QString name = (sheet.brand + u' ' + sheet.part).trimmed();
        if (listed)
            m_presetBox->setItemText(presets, name);
        else
            m_presetBox->insertItem(presets, name, kTemplateItem);
        m_presetBox->setCurrentIndex(presets);
    }
    selectListedTemplate();
    m_applying = applying;
}

// Marks the shown sheet's row in the list, if it is listed, without applying it again.
void LabelSheetPanel::selectListedTemplate() {
    const bool applying = std::exchange(m_applying, true);
    QModelIndex found;
    for (int row = 0; row < m_templateFilter->rowCount() && !m_shown.brand.isEmpty(); ++row) {
        const QModelIndex index = m_templateFilter->index(row, 0);
        const LabelTemplate& entry = m_templateFilter->entry(index);
        if (entry.sheet.brand == m_shown.brand && entry.sheet.part == m_shown.part) {
            found = index;
            break;
        }
    }
    if (found.isValid()) {
        m_templateView->setCurrentIndex(found);
        m_templateView->scrollTo(found);
    } else {
        m_templateView->clearSelection();
        m_templateView->setCurrentIndex(QModelIndex());
    }
    m_applying = applying;
}

} // namespace vantrel
