#pragma once

#include "barcode/SymbologyCatalogue.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class InputEdit;

// The modal dialog in which the user types one code for a data list: "Add" in add mode (0), "Save" in
// edit mode (1). It only collects the text; the command that opened it decides what to do with it.
class AddCodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddCodeDialog(QWidget* parent = nullptr);
    ~AddCodeDialog() override;

    void setCharset(const QString& charset);
    // 1: single-line editor, 160 pixels high; 2: multi-line editor, 208 pixels high (more where a larger
    // font needs it). The text stays.
    void setKind(SymbologyKind kind);
    void setMode(int mode);
    void setCode(const QString& code);
    QString code();

    int mode() const { return m_mode; }
    InputEdit& codeEdit() const { return *m_codeEdit; }

protected:
    // Escape does not close the dialog: only Cancel and the window's close button do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sets the fixed size: `plannedHeight` high and 313 wide, or more where the contents need it.
    void fitToContents(int plannedHeight);

    QGroupBox* m_codeGroup;
    QWidget* m_editorHost;
    QLabel* m_charsetLabel;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    std::unique_ptr<InputEdit> m_codeEdit;
    int m_mode = 0;
    int m_plannedHeight = 0;
};

} // namespace vantrel
