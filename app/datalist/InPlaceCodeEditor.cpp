#include "app/datalist/InPlaceCodeEditor.h"

#include "datalist/DataListModel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <limits>

namespace vantrel {

namespace {

// A longer code is not opened: the line edit would take seconds and gigabytes to lay it out.
constexpr qsizetype kMaxEditedLength = 100'000;

} // namespace

InPlaceCodeEditor::InPlaceCodeEditor(QTableView* view, DataListModel* model, QObject* parent)
    : QObject(parent), m_view(view), m_model(model), m_editor(new QLineEdit(view->viewport())) {
    m_editor->setObjectName(QStringLiteral("inPlaceCodeEdit"));
    m_editor->setMaxLength(std::numeric_limits<int>::max()); // Qt's default would cut the code on commit
    m_editor->setFixedHeight(view->fontMetrics().height());
    m_editor->hide();
    m_editor->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

bool InPlaceCodeEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            commit(); // its own context menu takes the focus only for a moment
        }
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        click(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return false;
}

void InPlaceCodeEditor::click(const QPoint& pos) {
    // A click takes the focus from the editor; commit now rather than relying on the focus change, which
    // does not happen while the window is inactive.
    commit();
    const QModelIndex hit = m_view->indexAt(QPoint(10, pos.y()));
    m_row = hit.isValid() ? QPersistentModelIndex(m_model->index(hit.row(), 0)) : QPersistentModelIndex();
    if (!m_row.isValid())
        return;

    const int row = m_row.row();
    const int top = m_view->rowViewportPosition(row);
    const int bottom = top + m_view->rowHeight(row);
    // Follows horizontal scrolling, so the editor always covers the code cell it edits.
    const int left = m_view->columnViewportPosition(DataListModel::section(DataListModel::Column::Code)) + 2;
    const int right = left + m_view->columnWidth(DataListModel::section(DataListModel::Column::Code)) - 2;
    if (pos.x() < left || pos.x() > right || pos.y() < top || pos.y() > bottom)
        return;
    if (m_model->code(row).size() > kMaxEditedLength)
        return;

    m_editor->setGeometry(left, top, right - left, bottom - top + 4);
    m_editor->setFixedHeight(bottom - top + 4);
    m_editor->setText(m_model->code(row));
    if (m_editor->isVisible()) {
        m_editor->hide();
    } else {
        m_editor->show();
        m_editor->setFocus(Qt::MouseFocusReason);
    }
}

void InPlaceCodeEditor::commit() {
    if (!m_editor->isVisible())
        return;
    m_editor->hide();
    if (m_row.isValid())
        m_model->setCode(m_row.row(), m_editor->text());
}

void InPlaceCodeEditor::hide() {
    m_row = QPersistentModelIndex();
    m_editor->hide();
}

} // namespace vantrel
