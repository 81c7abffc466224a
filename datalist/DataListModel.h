#pragma once

#include "barcode/Verifier.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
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
    std::optional<QString> compositePart;     // the 2-D part as listed, when the rows' parts were generated
    QString warning = {};                     // libzint's warning when the code was generated with one
};

// Records of a CSV file: its header, the column holding the codes, and each record's fields under the header.
// With a composite part column, a record is a new row unless a row holds both its code and its 2-D part.
struct CsvRecords {
    QStringList header;
    int codeColumn = -1;
    QList<QStringList> records;
    int compositeColumn = -1;
};

// What a kept CSV column is used for besides being shown: Name names the batch export's files, and
// CompositePart is the 2-D part of a composite symbol.
enum class DataListColumnRole { Name, CompositePart };
inline constexpr int kDataListColumnRoles = 2;

// The data list's rows: number, status icon, code and comment (also as the comment's tooltip), then every
// column of the CSV file the rows came from, under the file's header. One of those columns is the code's
// (kept equal to the code), and roles can designate others (the name column). Row numbers are positions,
// so every change renumbers implicitly. A code-to-rows index keeps lookups and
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
    // repeated within `codes` once), each as appendCode would. Returns the number of rows appended.
    int appendNewCodes(const QStringList& codes);
    // As appendNewCodes, each code with the record at the same position of `csv`; with the records' composite
    // part column, a code already listed is new with a 2-D part no row of it has. The list keeps every
    // column: a column it lacks so far is added after its own (earlier rows are empty in it), the CSV's code
    // column goes to the list's code column, and the first CSV file sets the columns' order.
    int appendNewRows(const QStringList& codes, const CsvRecords& csv);
    // Replaces a row's code. A different code has not been generated yet, so its status goes back to
    // DataListStatus::None and "none"; the same code keeps them. Does nothing for a row that does not exist.
    void setCode(int row, const QString& code);
    // Records a generation's result in every row holding `code`, and `compositePart` when given as the 2-D
    // part: on success libzint's warning `message`, or "OK" without one; else the error `message`. The rows'
    // verdicts go until the new generation's decode stamps its own.
    void stampStatus(const QString& code, bool isError, const QString& message,
                     const std::optional<QString>& compositePart = std::nullopt);
    // Records the decode of `code`'s last successful generation in every row holding it, and
    // `compositePart` when given, with status DataListStatus::Ok.
    void stampVerdict(const QString& code, Verdict verdict,
                      const std::optional<QString>& compositePart = std::nullopt);
    // Forgets every row's verdict, as when verification is turned off.
    void clearVerdicts();
    // Records each result as stampStatus, then with its verification as stampVerdict would, in every row
    // holding its code and 2-D part; one change notification covers the rows touched.
    void stampGenerated(const std::vector<GeneratedCode>& results);
    // The first row of every code of the list, or with `byCompositePart` of every code and 2-D part, in
    // list order; with `unfinishedOnly`, only rows with status DataListStatus::None, and with `verifying`
    // also those generated without a verdict.
    QList<int> distinctRows(bool unfinishedOnly, bool verifying = false, bool byCompositePart = false) const;

signals:
    // Rows with status DataListStatus::None came in: appended, or a row's code replaced.
    void ungeneratedRowsAdded();

public:
    // Removes the given rows (any order, duplicates allowed); the rest keep their order.
    void removeRowsAt(QList<int> rows);
    // Removes every row and forgets the kept columns and their roles.
    void clear();

    // The kept CSV columns' header, shown after the four columns above; empty for a list without CSV rows.
    const QStringList& keptColumns() const { return m_columns; }
    // The kept column that holds the codes; -1 without kept columns.
    int codeColumn() const { return m_codeColumn; }
    // Row `row`'s value in kept column `column`: its code in the code column, empty where it has none.
    QString field(int row, int column) const;
    // Row `row`'s values under keptColumns(), the code column holding its code.
    QStringList record(int row) const;

    // The header of the kept column that plays `role`; empty while none does.
    const QString& columnForRole(DataListColumnRole role) const { return m_roleColumns[std::size_t(role)]; }
    // Lets the kept column `column` play `role`; an empty name, or one the list does not keep, lets none.
    void setColumnForRole(DataListColumnRole role, const QString& column);
    // Row `row`'s value in the column playing `role`; empty while none does.
    QString roleValue(int row, DataListColumnRole role) const;

    // The name column: the kept column playing DataListColumnRole::Name.
    const QString& nameColumn() const { return columnForRole(DataListColumnRole::Name); }
    void setNameColumn(const QString& column) { setColumnForRole(DataListColumnRole::Name, column); }
    QString name(int row) const { return roleValue(row, DataListColumnRole::Name); } // empty without one

    QString code(int row) const { return m_rows[static_cast<std::size_t>(row)].code; }
    const DataListInfo& info(int row) const { return m_rows[static_cast<std::size_t>(row)].info; }
    QStringList codes() const;

private:
    struct Row {
        QString code;
        DataListInfo info;
        QStringList fields = {}; // under m_columns; shorter (or empty) when the row lacks later columns
    };

    int appendRows(std::vector<Row> added);
    // The position in m_columns of each of `header`'s columns, adding those the list lacks.
    std::vector<int> mergeColumns(const QStringList& header, int codeColumn);

    // The rows holding `code`, and `compositePart` when given.
    QList<int> rowsWith(const QString& code, const std::optional<QString>& compositePart) const;

    void ensureIndex() const;
    void indexAdd(const QString& code, int row);
    void indexRemove(const QString& code, int row);

    std::vector<Row> m_rows;
    // Code to its rows, ascending. Deletions shift positions, so they only mark the index stale and the
    // next lookup rebuilds it once, however many ranges were removed.
    mutable QHash<QString, QList<int>> m_index;
    mutable bool m_indexStale = false;
    QStringList m_columns;
    int m_codeColumn = -1;
    std::array<QString, kDataListColumnRoles> m_roleColumns;
};

} // namespace vantrel
