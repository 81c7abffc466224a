#include "InPlaceCodeEditor.h"

#include "DataListModel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <limits>

namespace {

// A longer code is not opened: the line edit would take seconds and gigabytes to lay it out.
constexpr qsizetype kMaxEditedLength = 100'000;

} // namespace

InPlaceCodeEditor::InPlaceCodeEditor(QTableView* view, DataListModel* model, QObject* parent)
    : QObject(parent), m_view(view), m_model(model), edInPlaceCode(new QLineEdit(view->viewport())) {
    edInPlaceCode->setObjectName(QStringLiteral("edInPlaceCode"));
    edInPlaceCode->setMaxLength(std::numeric_limits<int>::max()); // Qt's default would cut the code on commit
    edInPlaceCode->setFixedHeight(view->fontMetrics().height());
    edInPlaceCode->hide();
    edInPlaceCode->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

bool InPlaceCodeEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edInPlaceCode) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Commit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            Commit(); // its own context menu takes the focus only for a moment
        }
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Click(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return false;
}

void InPlaceCodeEditor::Click(const QPoint& pos) {
    // A click takes the focus from the editor; commit now rather than relying on the focus change, which
    // does not happen while the window is inactive.
    Commit();
    const QModelIndex hit = m_view->indexAt(QPoint(10, pos.y()));
    inPlaceRow = hit.isValid() ? QPersistentModelIndex(m_model->index(hit.row(), 0)) : QPersistentModelIndex();
    if (!inPlaceRow.isValid())
        return;

    const int row = inPlaceRow.row();
    const int top = m_view->rowViewportPosition(row);
    const int bottom = top + m_view->rowHeight(row);
    // Follows horizontal scrolling, so the editor always covers the code cell it edits.
    const int left = m_view->columnViewportPosition(DataListModel::CodeColumn) + 2;
    const int right = left + m_view->columnWidth(DataListModel::CodeColumn) - 2;
    if (pos.x() < left || pos.x() > right || pos.y() < top || pos.y() > bottom)
        return;
    if (m_model->Code(row).size() > kMaxEditedLength)
        return;

    edInPlaceCode->setGeometry(left, top, right - left, bottom - top + 4);
    edInPlaceCode->setFixedHeight(bottom - top + 4);
    edInPlaceCode->setText(m_model->Code(row));
    if (edInPlaceCode->isVisible()) {
        edInPlaceCode->hide();
    } else {
        edInPlaceCode->show();
        edInPlaceCode->setFocus(Qt::MouseFocusReason);
    }
}

void InPlaceCodeEditor::Commit() {
    if (!edInPlaceCode->isVisible())
        return;
    edInPlaceCode->hide();
    if (inPlaceRow.isValid())
        m_model->SetCode(inPlaceRow.row(), edInPlaceCode->text());
}

void InPlaceCodeEditor::Hide() {
    inPlaceRow = QPersistentModelIndex();
    edInPlaceCode->hide();
}
