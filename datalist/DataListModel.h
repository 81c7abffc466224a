#pragma once

#include "barcode/Verifier.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantrel {

enum class DataListStatus : int {
    None = 0,  // never generated since the row was added
    Error = 1, // the last generation of the row's code failed
    Ok = 2,    // the last generation succeeded
};

// The outcome of the last generation of a row's code; the comment column shows `message`.
struct DataListInfo {
    DataListStatus status = DataListStatus::None;
    QString message = QStringLiteral("none");
    std::optional<Verdict> verdict; // of the last generation's decode; none until it arrives or when off
};

// One code generated away from the window, as the batch pipeline reports it.
struct GeneratedCode {
    QString code;
    bool generated = false;
    QString error;                            // libzint's message when the code could not be generated
    std::optional<Verification> verification; // of the generated code, when it was decoded
};

// The data list's rows: number, status icon, code and comment (also as the comment's tooltip). A row may also
// carry a name from a CSV file's name column, which no column shows and the batch export can name files by.
// Row numbers are positions, so every change renumbers implicitly. A code-to-rows index keeps lookups and
// status stamping independent of the list's length; every change of a code keeps it current.
class DataListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { Number = 0, Status = 1, Code = 2, Comment = 3 };
    static constexpr int ColumnCount = 4;
    static constexpr int StatusRole = Qt::UserRole + 1;  // the row's DataListStatus as int
    static constexpr int VerdictRole = Qt::UserRole + 2; // the row's Verdict as int; -1 without one

    explicit DataListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt's column number of `column`, and the cell of `row` in it.
    static constexpr int section(Column column) { return int(column); }
    using QAbstractTableModel::index;
    QModelIndex index(int row, Column column) const { return index(row, section(column)); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The first row (lowest position) holding exactly `code`, case-sensitive; -1 when none does.
    int findCode(const QString& code) const;
    // Every row holding exactly `code`, ascending.
    QList<int> rowsWithCode(const QString& code) const;

    // Appends a row with status DataListStatus::None and comment "none"; returns its position.
    int appendCode(const QString& code);
    // Appends, in order and as one insertion, every code that is not empty and not in the list yet (a code
    // repeated within `codes` once), each as appendCode would, with the name at the same position of `names`
    // when it has one. Returns the number of rows appended.
    int appendNewCodes(const QStringList& codes, const QStringList& names = {});
    // Replaces a row's code. A different code has not been generated yet, so its status goes back to
    // DataListStatus::None and "none"; the same code keeps them. Does nothing for a row that does not exist.
    void setCode(int row, const QString& code);
    // Records a generation's result in every row holding `code`: "OK" on success, else `errorText`. The
    // rows' verdicts go until the new generation's decode stamps its own.
    void stampStatus(const QString& code, bool isError, const QString& errorText);
    // Records the decode of `code`'s last successful generation in every row holding it with status
    // DataListStatus::Ok.
    void stampVerdict(const QString& code, Verdict verdict);
    // Forgets every row's verdict, as when verification is turned off.
    void clearVerdicts();
    // Records each result as stampStatus, then with its verification as stampVerdict would, in every row
    // holding its code; one change notification covers the rows touched.
    void stampGenerated(const std::vector<GeneratedCode>& results);
    // Every code of the list once, in list order; with `unfinishedOnly`, only those of rows with status
    // DataListStatus::None, and with `verifying` also those generated without a verdict.
    QStringList distinctCodes(bool unfinishedOnly, bool verifying = false) const;

signals:
    // Rows with status DataListStatus::None came in: appended, or a row's code replaced.
    void ungeneratedRowsAdded();

public:
    // Removes the given rows (any order, duplicates allowed); the rest keep their order.
    void removeRowsAt(QList<int> rows);
    // Removes every row and forgets the name column.
    void clear();

    // The header of the CSV column the rows' names came from; empty while the list has none.
    const QString& nameColumn() const { return m_nameColumn; }
    void setNameColumn(const QString& column) { m_nameColumn = column; }

    QString code(int row) const { return m_rows[static_cast<std::size_t>(row)].code; }
    QString name(int row) const { return m_rows[static_cast<std::size_t>(row)].name; } // empty without one
    const DataListInfo& info(int row) const { return m_rows[static_cast<std::size_t>(row)].info; }
    QStringList codes() const;

private:
    struct Row {
        QString code;
        DataListInfo info;
        QString name = {};
    };

    void ensureIndex() const;
    void indexAdd(const QString& code, int row);
    void indexRemove(const QString& code, int row);

    std::vector<Row> m_rows;
    // Code to its rows, ascending. Deletions shift positions, so they only mark the index stale and the
    // next lookup rebuilds it once, however many ranges were removed.
    mutable QHash<QString, QList<int>> m_index;
    mutable bool m_indexStale = false;
    QString m_nameColumn;
};

} // namespace vantrel
