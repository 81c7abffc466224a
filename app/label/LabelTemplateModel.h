#pragma once

#include "label/LabelTemplates.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

namespace vantrel {

// The bought sheets as a table: brand, part, size (paper and label), labels per sheet, shape and
// description, one row per template of a list that outlives the model.
class LabelTemplateModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { Brand, Part, Size, Labels, Shape, Description };
    static constexpr int kColumns = 6;

    explicit LabelTemplateModel(const LabelTemplateList& templates, QObject* parent = nullptr);

    const LabelTemplate& entry(int row) const { return m_templates.templates.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const LabelTemplateList& m_templates;
};

// The rows whose template matches every word of the search (labelTemplateMatches).
class LabelTemplateFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit LabelTemplateFilter(LabelTemplateModel* model, QObject* parent = nullptr);

    void setSearch(const QString& search);
    const LabelTemplate& entry(const QModelIndex& index) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    LabelTemplateModel* m_model;
    QString m_search;
};

} // namespace vantrel
