#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class ScratchListModel;

// The modal dialog that generates numbered codes, prefix + number + suffix, into a scratch list that the
// user may edit before "Add" hands it to the data list. The caller reads Codes() after an accepted exec().
class AddSequenceDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddSequenceDialog(QWidget* parent = nullptr);
    ~AddSequenceDialog() override;

    void SetCharset(const QString& charset);
    // The symbology kind handed on to the add code dialog of "Add row".
    void SetKind(int kind) { m_kind = kind; }
    // Enables or disables Generate, Delete row, Delete all, Add and Cancel together.
    void EnableButtons(bool enabled);

    // The scratch list's texts, in list order.
    QStringList Codes() const;

protected:
    // Escape does not close the dialog: only Cancel and the window's close button do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CreateRangeBox();
    QWidget* CreateListBox();
    QWidget* CreateBottomBar();

    void btnGenerateClick();
    void btnAddRowClick();
    void btnDeleteRowClick();
    void btnAddClick();
    void SelectScratchRow(int row);

    QLineEdit* edPrefix = nullptr;
    QLineEdit* edCodeFrom = nullptr;
    QLineEdit* edCodeTo = nullptr;
    QLineEdit* edSuffix = nullptr;
    QPushButton* btnGenerate = nullptr;
    QTreeView* lvDataList = nullptr;
    QPushButton* btnAddRow = nullptr;
    QPushButton* btnDeleteRow = nullptr;
    QPushButton* btnDeleteAll = nullptr;
    QLabel* lblCharset = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnCancel = nullptr;
    ScratchListModel* m_scratch = nullptr;
    int m_kind = 1;
};
