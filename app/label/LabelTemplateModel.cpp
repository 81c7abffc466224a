/*
 * Shows a template list as a flat, read-only table and filters it by search text. The model reads
 * each row straight from the list by index. The filter proxy keeps the model so it can map a view
 * row back to its LabelTemplate through entry(). setSearch makes every source row be tested again
 * against the new text.
 */
#include "app/label/LabelTemplateModel.h"

namespace vantrel {

LabelTemplateModel::LabelTemplateModel(const LabelTemplateList& templates, QObject* parent)
    : QAbstractTableModel(parent), m_templates(templates) {}

int LabelTemplateModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has children, which keeps the table flat.
    return parent.isValid() ? 0 : int(m_templates.templates.size());
}

int LabelTemplateModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant LabelTemplateModel::data(const QModelIndex& index, int role) const {
    // The tooltip returns the same value as the cell. Every other role gets an empty value.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const LabelTemplate& shown = entry(index.row());
    // The cell's column number is cast to the enum. A number outside the enum falls through to the
    // empty value after the switch.
    switch (Column(index.column())) {
    case Column::Brand:
        return shown.sheet.brand;
    case Column::Part:
        return shown.sheet.part;
    case Column::Description:
        return shown.description;
    case Column::Size:
        // A template with no paper name shows "own size" in place of the paper, followed by its
        // label size.
        return tr("%1, %2").arg(shown.paperName.isEmpty() ? tr("own size") : shown.paperName,
                                labelTemplateSize(shown));
    case Column::Labels:
        return shown.sheet.labelsPerPage();
    case Column::Shape:
        return labelShapeName(shown.shape);
    }
    return {};
}

QVariant LabelTemplateModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case Column::Brand:
        return tr("Brand");
    case Column::Part:
        return tr("Part");
    case Column::Description:
        return tr("Description");
    case Column::Size:
        return tr("Size");
    case Column::Labels:
        return tr("Labels");
    case Column::Shape:
        return tr("Shape");
    }
    return {};
}

LabelTemplateFilter::LabelTemplateFilter(LabelTemplateModel* model, QObject* parent)
    : QSortFilterProxyModel(parent), m_model(model) {
    setSourceModel(model);
}

void LabelTemplateFilter::setSearch(const QString& search) {
    m_search = search;
    // Makes the proxy recheck every source row with filterAcceptsRow using the new search.
    invalidateFilter();
}

const LabelTemplate& LabelTemplateFilter::entry(const QModelIndex& index) const {
    // The view's index is mapped to the model's row before the template is looked up.
    return m_model->entry(mapToSource(index).row());
}

bool LabelTemplateFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return labelTemplateMatches(m_model->entry(sourceRow), m_search);
}

} // namespace vantrel
