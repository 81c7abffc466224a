#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QLineEdit;
class QTableView;

namespace vantrel {

class DataListModel;

// The single-line editor that a click on a row's code cell opens over that cell. Enter or losing the
// focus writes its text into the row's code and hides it; no check is made. A code of more than 100,000
// characters does not open it.
class InPlaceCodeEditor : public QObject {
    Q_OBJECT
public:
    InPlaceCodeEditor(QTableView* view, DataListModel* model, QObject* parent);

    // A click at `pos` (viewport coordinates): a pending edit is committed first, then the editor opens
    // over the code cell of the row at that height if the click fell within that cell.
    void click(const QPoint& pos);
    // Writes the text into the edited row, if it still exists, and hides the editor. Nothing when hidden.
    void commit();
    // Hides the editor without writing anything.
    void hide();

    QLineEdit* editor() const { return m_editor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_view;
    DataListModel* m_model;
    QLineEdit* m_editor;
    QPersistentModelIndex m_row; // follows its row through insertions and deletions
};

} // namespace vantrel
