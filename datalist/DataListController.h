#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QItemSelection;
class QTableView;
class TDataListModel;
class TInPlaceCodeEditor;
class TInputEdit;

// The input box whose text the data list reads and sets. Setting a different text regenerates the
// barcode, and the regeneration reports back through TDataListController::UpdateDataListStatus.
class TCodeInput {
public:
    virtual ~TCodeInput() = default;
    virtual QString GetText() = 0;
    virtual void SetText(const QString& text) = 0;
};

// The main window's input editor as a TCodeInput.
class TInputEditCodeInput : public TCodeInput {
public:
    explicit TInputEditCodeInput(TInputEdit& edit) : m_edit(edit) {}
    QString GetText() override;
    void SetText(const QString& text) override;

private:
    TInputEdit& m_edit;
};

// What the data list's dialogs take over from the main window.
struct TDataListHost {
    std::function<int()> selectedSymbologyKind; // 1 linear, 2 two-dimensional
    std::function<QString()> charsetText;       // the Data tab's charset label
};

// The data list's behaviour on the main window's behalf: adding codes, stamping generation results,
// selection, deleting, the in-place editor, the add, edit and sequence dialogs and the text file import
// and export. The view's window is the parent of its dialogs and carries the caption it marks " [WAIT]".
class TDataListController : public QObject {
    Q_OBJECT
public:
    TDataListController(QTableView* view, TCodeInput& input, TDataListHost host, QObject* parent = nullptr);
    ~TDataListController() override;

    TDataListModel& model() const { return *m_model; }
    TInPlaceCodeEditor& inPlaceEditor() const { return *m_inPlace; }
    // Selected rows, ascending.
    QList<int> SelectedRows() const;

    // Adds `code` as a new, selected row, or selects the row already holding it when `selectExisting`.
    // Selecting loads the code into the input, which generates it. An empty code is ignored.
    void AddToDataList(const QString& code, bool selectExisting);
    // The generation of the input's current text has just run: stamps its result into every row holding
    // that text.
    void UpdateDataListStatus(bool isError, const QString& errorText);

    // The commands; each runs synchronously and shows its own messages.
    void ToList();
    void AddCode();
    void EditCode();
    void DeleteCode();
    void DeleteAllCodes();
    void AddSequence();
    void SimpleExport();
    void SimpleImport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TUpdateBracket;

    void SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void SelectRow(int row);
    // Adds `codes` as AddToDataList(code, false) would, one after the other, showing progress and
    // stopping at a cancel; the rows added until then stay.
    void AddAll(const QStringList& codes);
    // Adds one batch of AddAll; returns the row to select after it, -1 for none, given the row to select
    // before it.
    int AddBatch(const QStringList& codes, int rowToSelect);
    void FitCommentColumn();
    void FocusList();
    QWidget* window() const;
    // Runs a command that reads or writes files; a failure is shown in an error box.
    void RunReporting(const std::function<void()>& command);

    QTableView* m_view;
    TCodeInput& m_input;
    TDataListHost m_host;
    TDataListModel* m_model;
    TInPlaceCodeEditor* m_inPlace;
    bool m_ignoreSelection = false;
    bool m_bulk = false;
    std::optional<QString> m_pendingLoad; // in a bulk change: the code to load into the input at its end
};
