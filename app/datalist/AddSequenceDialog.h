#pragma once

#include "barcode/SymbologyCatalogue.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace vantrel {

class ScratchListModel;

// The modal dialog that generates numbered codes, prefix + number + suffix, into a scratch list that the
// user may edit before "Add" hands it to the data list. The caller reads codes() after an accepted exec().
class AddSequenceDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddSequenceDialog(QWidget* parent = nullptr);
    ~AddSequenceDialog() override;

    void setCharset(const QString& charset);
    // The symbology kind handed on to the add code dialog of "Add row".
    void setKind(SymbologyKind kind) { m_kind = kind; }
    // Enables or disables Generate, Delete row, Delete all, Add and Cancel together.
    void setButtonsEnabled(bool enabled);

    // The scratch list's texts, in list order.
    QStringList codes() const;

protected:
    // Escape does not close the dialog: only Cancel and the window's close button do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* createRangeBox();
    QWidget* createListBox();
    QWidget* createBottomBar();

    void generate();
    void addRow();
    void deleteRow();
    void addToDataList();
    void selectScratchRow(int row);

    QLineEdit* m_prefixEdit = nullptr;
    QLineEdit* m_fromEdit = nullptr;
    QLineEdit* m_toEdit = nullptr;
    QLineEdit* m_suffixEdit = nullptr;
    QPushButton* m_generateButton = nullptr;
    QTreeView* m_scratchView = nullptr;
    QPushButton* m_addRowButton = nullptr;
    QPushButton* m_deleteRowButton = nullptr;
    QPushButton* m_deleteAllButton = nullptr;
    QLabel* m_charsetLabel = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    ScratchListModel* m_scratch = nullptr;
    SymbologyKind m_kind = SymbologyKind::Linear;
};

} // namespace vantrel
