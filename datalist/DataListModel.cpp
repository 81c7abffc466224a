#include "datalist/DataListModel.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace vantrel {

namespace {

// The comment of a row generated with `message`: the error of a failure, or the warning of a success, which
// stands in place of "OK".
QString commentText(bool isError, const QString& message) {
    return isError || !message.isEmpty() ? message
                                         : QCoreApplication::translate("vantrel::DataListModel", "OK");
}

QString verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Verified:
        return QCoreApplication::translate("vantrel::DataListModel", "Verified");
    case Verdict::ReadsBackAs:
        return QCoreApplication::translate("vantrel::DataListModel",
                                           "Reads back as the symbology's rules change the data");
    case Verdict::VerifiedWithWarnings:
        return QCoreApplication::translate("vantrel::DataListModel", "Verified with warnings");
    case Verdict::DoesNotReadBack:
        return QCoreApplication::translate("vantrel::DataListModel", "Does not read back");
    case Verdict::NotVerifiable:
        break;
    }
    return QCoreApplication::translate("vantrel::DataListModel", "Not verifiable");
}

} // namespace

DataListModel::DataListModel(QObject* parent) : QAbstractTableModel(parent) {}

int DataListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int DataListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount + static_cast<int>(m_columns.size());
}

QVariant DataListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == StatusRole)
        return int(row.info.status);
    if (role == VerdictRole)
        return row.info.verdict ? int(*row.info.verdict) : -1;
    if (role == Qt::ToolTipRole && index.column() == section(Column::Status) && row.info.verdict)
        return verdictName(*row.info.verdict);
    // A long error text is cut at the column's edge; the tooltip shows all of it.
    if (role == Qt::ToolTipRole && index.column() == section(Column::Comment))
        return row.info.message;
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() >= ColumnCount)
        return field(index.row(), index.column() - ColumnCount);
    switch (Column(index.column())) {
    case Column::Number:
        return QString::number(index.row() + 1);
    case Column::Code:
        return row.code;
    case Column::Comment:
        return row.info.message;
    default:
        return QString();
    }
}

QVariant DataListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section >= ColumnCount)
        return m_columns.value(section - ColumnCount);
    switch (Column(section)) {
    case Column::Number:
        return QStringLiteral("#");
    case Column::Code:
        return QCoreApplication::translate("vantrel::DataListModel", "Code");
    case Column::Comment:
        return QCoreApplication::translate("vantrel::DataListModel", "Comment");
    default:
        return QString();
    }
}

void DataListModel::ensureIndex() const {
    if (!m_indexStale)
        return;
    m_index.clear();
    m_index.reserve(static_cast<qsizetype>(m_rows.size()));
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_index[m_rows[row].code].append(static_cast<int>(row)); // ascending by construction
    m_indexStale = false;
}

void DataListModel::indexAdd(const QString& code, int row) {
    QList<int>& rows = m_index[code];
    rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row);
}

void DataListModel::indexRemove(const QString& code, int row) {
    const auto found = m_index.find(code);
    if (found == m_index.end())
        return;
    QList<int>& rows = *found;
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at != rows.end() && *at == row)
        rows.erase(at);
    if (rows.isEmpty())
        m_index.erase(found);
}

int DataListModel::findCode(const QString& code) const {
    ensureIndex();
    const auto found = m_index.constFind(code);
    return found == m_index.cend() ? -1 : found->constFirst();
}

QList<int> DataListModel::rowsWithCode(const QString& code) const {
    ensureIndex();
    return m_index.value(code);
}

int DataListModel::appendCode(const QString& code) {
    ensureIndex();
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back(Row{code, DataListInfo{}});
    indexAdd(code, row);
    endInsertRows();
    emit ungeneratedRowsAdded();
    return row;
}

int DataListModel::appendNewCodes(const QStringList& codes) {
    ensureIndex();
    std::vector<Row> added;
    // The index learns each new code's future position at once, so a repeat within `codes` is found too;
    // nothing outside sees the index before the rows are in.
    for (const QString& code : codes) {
        if (code.isEmpty() || m_index.contains(code))
            continue;
        indexAdd(code, rowCount() + static_cast<int>(added.size()));
        added.push_back(Row{code, DataListInfo{}});
    }
    return appendRows(std::move(added));
}

int DataListModel::appendNewRows(const QStringList& codes, const CsvRecords& csv) {
    ensureIndex();
    const std::vector<int> positions = mergeColumns(csv.header, csv.codeColumn);
    const bool sameOrder = positions.size() == std::size_t(m_columns.size()) &&
                           std::is_sorted(positions.begin(), positions.end());
    std::vector<Row> added;
    // Where the records' 2-D parts go among the list's columns: a listed code is new with a part of its own.
    const int partColumn = csv.compositeColumn >= 0 && std::size_t(csv.compositeColumn) < positions.size()
                               ? positions[std::size_t(csv.compositeColumn)]
                               : -1;
    const auto listedWithPart = [&](const QString& code, const QString& part) {
        return std::ranges::any_of(m_index.value(code), [&](int row) {
            const QStringList& fields = row < rowCount() ? m_rows[std::size_t(row)].fields
                                                         : added[std::size_t(row - rowCount())].fields;
            return fields.value(partColumn) == part;
        });
    };
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QString& code = codes.at(i);
        if (code.isEmpty() ||
            (m_index.contains(code) &&
             (partColumn < 0 || listedWithPart(code, csv.records.value(i).value(csv.compositeColumn)))))
            continue;
        indexAdd(code, rowCount() + static_cast<int>(added.size()));
        QStringList fields;
        if (sameOrder) {
            fields = csv.records.value(i); // shares the record's strings
        } else {
            const QStringList record = csv.records.value(i);
            fields.resize(m_columns.size());
            for (qsizetype column = 0; column < record.size() && column < qsizetype(positions.size());
                 ++column)
                fields[positions[std::size_t(column)]] = record.at(column);
        }
        // The record usually holds the code already: writing it again would copy the record.
        if (m_codeColumn >= 0 && m_codeColumn < fields.size() && fields.at(m_codeColumn) != code)
            fields[m_codeColumn] = code;
        added.push_back(Row{code, DataListInfo{}, std::move(fields)});
    }
    return appendRows(std::move(added));
}

std::vector<int> DataListModel::mergeColumns(const QStringList& header, int codeColumn) {
    std::vector<int> positions;
    QStringList columns = m_columns;
    const bool first = m_columns.isEmpty();
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (i == codeColumn && !first && m_codeColumn >= 0) {
            positions.push_back(m_codeColumn);
            continue;
        }
        qsizetype at = columns.indexOf(header.at(i));
        // A repeated header name keeps a column of its own, and only codes go to the code column.
        while (at >= 0 && (at == m_codeColumn ||
                           std::find(positions.begin(), positions.end(), int(at)) != positions.end()))
            at = columns.indexOf(header.at(i), at + 1);
        if (at < 0 || first) {
            at = columns.size();
            columns.append(header.at(i));
        }
        positions.push_back(int(at));
    }
    if (columns.size() > m_columns.size()) {
        beginInsertColumns({}, ColumnCount + int(m_columns.size()), ColumnCount + int(columns.size()) - 1);
        m_columns = std::move(columns);
        if (first && codeColumn >= 0 && codeColumn < header.size())
            m_codeColumn = codeColumn;
        endInsertColumns();
    }
    return positions;
}

int DataListModel::appendRows(std::vector<Row> added) {
    if (added.empty())
        return 0;
    const int first = rowCount();
    const int count = static_cast<int>(added.size());
    beginInsertRows({}, first, first + count - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    endInsertRows();
    emit ungeneratedRowsAdded();
    return count;
}

QString DataListModel::field(int row, int column) const {
    if (column == m_codeColumn)
        return code(row);
    return m_rows[static_cast<std::size_t>(row)].fields.value(column);
}

QStringList DataListModel::record(int row) const {
    QStringList fields = m_rows[static_cast<std::size_t>(row)].fields;
    fields.resize(m_columns.size());
    if (m_codeColumn >= 0)
        fields[m_codeColumn] = code(row);
    return fields;
}

void DataListModel::setColumnForRole(DataListColumnRole role, const QString& column) {
    m_roleColumns[std::size_t(role)] = m_columns.contains(column) ? column : QString();
}

QString DataListModel::roleValue(int row, DataListColumnRole role) const {
    const QString& column = columnForRole(role);
    return column.isEmpty() ? QString() : field(row, int(m_columns.indexOf(column)));
}

void DataListModel::setCode(int row, const QString& code) {
    if (row < 0 || row >= rowCount())
        return;
    Row& stored = m_rows[static_cast<std::size_t>(row)];
    if (stored.code == code)
        return;
    ensureIndex();
    indexRemove(stored.code, row);
    stored.code = code;
    stored.info = DataListInfo{};
    if (m_codeColumn >= 0 && m_codeColumn < stored.fields.size())
        stored.fields[m_codeColumn] = code;
    indexAdd(code, row);
    emit dataChanged(index(row, Column::Status), index(row, columnCount() - 1),
                     {Qt::DisplayRole, StatusRole, VerdictRole});
    emit ungeneratedRowsAdded();
}

QList<int> DataListModel::rowsWith(const QString& code, const std::optional<QString>& compositePart) const {
    QList<int> rows = rowsWithCode(code);
    if (compositePart)
        rows.removeIf(
            [&](int row) { return roleValue(row, DataListColumnRole::CompositePart) != *compositePart; });
    return rows;
}

void DataListModel::stampStatus(const QString& code, bool isError, const QString& message,
                                const std::optional<QString>& compositePart) {
    for (const int row : rowsWith(code, compositePart)) {
        DataListInfo& info = m_rows[static_cast<std::size_t>(row)].info;
        info.status = isError ? DataListStatus::Error : DataListStatus::Ok;
        info.message = commentText(isError, message);
        info.verdict.reset();
        emit dataChanged(index(row, Column::Status), index(row, Column::Comment),
                         {Qt::DisplayRole, StatusRole});
    }
}

void DataListModel::stampVerdict(const QString& code, Verdict verdict,
                                 const std::optional<QString>& compositePart) {
    for (const int row : rowsWith(code, compositePart)) {
        DataListInfo& info = m_rows[static_cast<std::size_t>(row)].info;
        if (info.status != DataListStatus::Ok)
            continue;
        info.verdict = verdict;
        emit dataChanged(index(row, Column::Status), index(row, Column::Status),
                         {VerdictRole, Qt::ToolTipRole});
    }
}

void DataListModel::stampGenerated(const std::vector<GeneratedCode>& results) {
    int first = rowCount();
    int last = -1;
    for (const GeneratedCode& result : results) {
        for (const int row : rowsWith(result.code, result.compositePart)) {
            DataListInfo& info = m_rows[static_cast<std::size_t>(row)].info;
            info.status = result.generated ? DataListStatus::Ok : DataListStatus::Error;
            info.message = commentText(!result.generated, result.generated ? result.warning : result.error);
            info.verdict.reset();
            if (result.generated && result.verification)
                info.verdict = result.verification->verdict;
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    if (last >= 0)
        emit dataChanged(index(first, Column::Status), index(last, Column::Comment),
                         {Qt::DisplayRole, StatusRole, VerdictRole, Qt::ToolTipRole});
}

QList<int> DataListModel::distinctRows(bool unfinishedOnly, bool verifying, bool byCompositePart) const {
    ensureIndex();
    QList<int> rows;
    // A repeated code is taken at its first row only, or at the first with each of its 2-D parts.
    QSet<std::pair<QString, QString>> seenParts;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const Row& stored = m_rows[row];
        const bool unfinished =
            stored.info.status == DataListStatus::None ||
            (verifying && stored.info.status == DataListStatus::Ok && !stored.info.verdict);
        if (unfinishedOnly && !unfinished)
            continue;
        if (byCompositePart) {
            const qsizetype seen = seenParts.size();
            seenParts.insert({stored.code, roleValue(int(row), DataListColumnRole::CompositePart)});
            if (seenParts.size() == seen)
                continue;
        } else if (m_index.value(stored.code).constFirst() != static_cast<int>(row)) {
            continue;
        }
        rows.append(int(row));
    }
    return rows;
}

void DataListModel::clearVerdicts() {
    for (Row& row : m_rows)
        row.info.verdict.reset();
    if (!m_rows.empty())
        emit dataChanged(index(0, Column::Status), index(rowCount() - 1, Column::Status),
                         {VerdictRole, Qt::ToolTipRole});
}

void DataListModel::removeRowsAt(QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    while (!rows.isEmpty() && rows.constLast() >= rowCount())
        rows.removeLast();
    while (!rows.isEmpty() && rows.constFirst() < 0)
        rows.removeFirst();
    // Contiguous ranges from the last, so earlier positions stay valid while removing.
    qsizetype end = rows.size();
    while (end > 0) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        const int first = rows[begin];
        const int last = rows[end - 1];
        beginRemoveRows({}, first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        m_indexStale = true;
        endRemoveRows();
        end = begin;
    }
    if (!m_rows.empty() && !rows.isEmpty()) {
        // Numbers after the first removed row moved up.
        emit dataChanged(index(std::min(rows.constFirst(), rowCount() - 1), Column::Number),
                         index(rowCount() - 1, Column::Number), {Qt::DisplayRole});
    }
}

void DataListModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_index.clear();
    m_indexStale = false;
    m_columns.clear();
    m_codeColumn = -1;
    m_roleColumns = {};
    endResetModel();
}

QStringList DataListModel::codes() const {
    QStringList codes;
    codes.reserve(rowCount());
    for (const Row& row : m_rows)
        codes.append(row.code);
    return codes;
}

} // namespace vantrel
