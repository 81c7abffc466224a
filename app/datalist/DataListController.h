#pragma once

#include "barcode/SymbologyCatalogue.h"
#include "barcode/Verifier.h"
#include "datalist/BackgroundRowGenerator.h"
#include "datalist/DataListBackup.h"
#include "datalist/DataListModel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QItemSelection;
class QTableView;

namespace vantrel {

class InPlaceCodeEditor;
class InputEdit;

// The input box whose text the data list reads and sets. Setting a different text regenerates the
// barcode, and the regeneration reports back through DataListController::updateDataListStatus.
class CodeInput {
public:
    virtual ~CodeInput() = default;
    virtual QString text() = 0;
    virtual void setText(const QString& text) = 0;
};

// The main window's input editor as a CodeInput.
class InputEditCodeInput : public CodeInput {
public:
    explicit InputEditCodeInput(InputEdit& edit) : m_edit(edit) {}
    QString text() override;
    void setText(const QString& text) override;

private:
    InputEdit& m_edit;
};

// What the data list's dialogs take over from the main window.
struct DataListHost {
    std::function<SymbologyKind()> selectedSymbologyKind;
    std::function<QString()> charsetText; // the Data tab's charset label
    // The settings rows are generated with, and whether they are verified; unset, rows keep the status
    // the window's own generations stamp.
    std::function<BarcodeSettings()> settings = {};
    std::function<bool()> verifying = {};
    // Whether rows are generated with the SSCC or GTIN check digit they are one digit short of.
    std::function<bool()> completingCheckDigits = {};
};

// The data list's behaviour on the main window's behalf: adding codes, stamping generation results,
// selection, deleting, the in-place editor, the add, edit and sequence dialogs and the text and CSV file
// import and export. The view's window is the parent of its dialogs and carries the caption it marks "
// [WAIT]".
class DataListController : public QObject {
    Q_OBJECT
public:
    DataListController(QTableView* view, CodeInput& input, DataListHost host, QObject* parent = nullptr);
    ~DataListController() override;

    DataListModel& model() const { return *m_model; }
    // Selected rows, ascending.
    QList<int> selectedRows() const;

    // Adds `code` as a new, selected row, or selects the row already holding it when `selectExisting`.
    // Selecting loads the code into the input, which generates it. An empty code is ignored.
    void addToDataList(const QString& code, bool selectExisting);
    // The generation of the input's current text has just run: stamps its result into every row holding
    // that text.
    void updateDataListStatus(bool isError, const QString& errorText);
    // The decode of the input's current text has just reported: stamps its verdict into those rows.
    void updateDataListVerdict(Verdict verdict);
    // Verification was turned off: no row keeps a verdict.
    void clearDataListVerdicts();
    // Gives every row the status and verdict of the host's current settings, generating in the background
    // (BackgroundRowGenerator) the rows not generated yet, or every row once the settings differ from those
    // of the last run. Cheap when nothing changed: the window calls it after every generation.
    void refreshStatuses();
    // True while rows wait for or are in a background generation.
    bool isRefreshingStatuses() const { return m_statusRun.isBusy() || m_statusRefreshQueued; }

    // The commands; each runs synchronously and shows its own messages.
    void addInputToList();
    void addCode();
    void editCode();
    void deleteCode();
    void deleteAllCodes();
    void addSequence();
    // Writes the list as text, or as CSV when the user takes that for codes with line breaks, to a file
    // the user names, which later saves go to. False when cancelled or failed (the error shown).
    bool exportTextFile();
    // Writes the list to the file it was last written to, or asks for one as exportTextFile does.
    bool saveList();
    // True when rows were added, removed or changed since the list was last saved or read from a file.
    bool isModified() const { return m_modified; }
    // Before the window closes: asks whether to save rows never saved (Yes saves, No discards, Cancel keeps
    // the window open). True when the window may close; the backup of the rows goes with a save or a
    // discard.
    bool mayClose();
    // Offers back the rows that a program which ended without saving them left in the backup.
    void offerBackup();
    DataListBackup& backup() { return m_backup; }
    // Imports a text list, or a CSV file (by its .csv extension) through the CSV import dialog.
    void importTextFile();
    // Imports the file at `path` as the import does (also Recent Imports and drops): a text list with its
    // progress and cancel, or a .csv file through the CSV import dialog; a file that cannot be read is shown
    // in an error box (a text list keeps the rows read before the fault). A file opened goes to Recent
    // Imports and its folder is remembered.
    void importTextFileFrom(const QString& path);

signals:
    // A row was loaded into the input while the list has a 2-D part column: `part` is that row's 2-D part,
    // sent before its code is loaded, for the window to generate a composite symbology with.
    void compositePartLoaded(const QString& part);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BulkUpdate;

    // A row's code and, with a 2-D part column, its 2-D part, as the input gets them.
    struct LoadedRow {
        QString code;
        std::optional<QString> compositePart;
    };
    LoadedRow loadedRow(int row) const;
    void load(const LoadedRow& row);
    // True when the list has a 2-D part column and the host's symbology is a composite one.
    bool rowsHaveCompositeParts() const;

    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void selectRow(int row);
    // Adds `codes` as addToDataList(code, false) would, one after the other, each with the CSV record at
    // its position in `csv` when there is one, showing progress and stopping at a cancel; the rows added
    // until then stay.
    void addAll(const QStringList& codes, const CsvRecords& csv = {});
    // Adds one batch of addAll; returns the row to select after it, -1 for none, given the row to select
    // before it.
    int addBatch(const QStringList& codes, const CsvRecords& csv, int rowToSelect);
    // Imports a text list line by line as its pieces are read, with progress and cancel from the start.
    // Throws AppError when the file cannot be read; the rows added until then stay.
    void importTextList(const QString& path);
    // Imports a CSV file: its data column and optional name and 2-D part columns picked in a dialog when it
    // has several.
    // False when that dialog was cancelled and nothing was read.
    bool importCsvFile(const QString& fileName);
    // Puts an imported file at the top of Recent Imports and keeps its folder for the next import.
    void rememberImport(const QString& path);
    void fitCommentColumn();
    // A file dropped onto the list: imported, or `problem` shown when the drop names no single local file.
    void importDroppedFile(const QString& path, const QString& problem);
    void focusList();
    QWidget* window() const;
    // Runs a command that reads or writes files; a failure is shown in an error box and gives false.
    bool runReporting(const std::function<void()>& command);
    void writeList(const QString& fileName, bool asCsv);
    // Rows were added, removed or recoded.
    void listChanged();
    // The rows are all in a file: nothing to ask or keep for them.
    void listSaved();

    // False when the rows generate the input's text otherwise than the window does (a check digit
    // completed, a 2-D part the window holds as typed, not as a row's): the window's result is then not
    // theirs, and the background run gives them their own. Where rows carry 2-D parts, `compositePart` is
    // the window's: the result is only the rows' with that part.
    bool generatesInputAsTyped(std::optional<QString>& compositePart);

    struct StatusSettings {
        BarcodeSettings settings;
        bool verify = false;
        bool completeCheckDigits = false;
        QString compositeColumn; // the rows' own 2-D parts replace the settings' one
        bool operator==(const StatusSettings&) const = default;
    };
    // Starts a background run over the list's codes, or only those of rows not generated yet.
    void startStatusRun(bool ungeneratedOnly);
    void queueStatusRefresh();

    QTableView* m_view;
    CodeInput& m_input;
    DataListHost m_host;
    DataListModel* m_model;
    InPlaceCodeEditor* m_inPlace;
    bool m_ignoreSelection = false;
    bool m_bulk = false;
    std::optional<LoadedRow> m_pendingLoad; // in a bulk change: the row to load into the input at its end
    BackgroundRowGenerator m_statusRun;
    std::optional<StatusSettings> m_statusSettings; // of the statuses the rows show or are getting
    bool m_ungeneratedRows = false;                 // rows came in since the last run was started
    bool m_statusRefreshQueued = false;
    bool m_modified = false;
    // The file the list was last written to, and whether as CSV; empty before the first save.
    QString m_listFile;
    bool m_listFileIsCsv = false;
    DataListBackup m_backup;
};

} // namespace vantrel
