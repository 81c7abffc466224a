#include "app/TabOrder.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace vantrel {

namespace {

class LayoutWalk {
public:
    QList<QWidget*> controls;

    void visit(QWidget* widget) {
        if (widget == nullptr || widget->isWindow() || m_seen.contains(widget))
            return;
        m_seen.append(widget);
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            // Its tab bar is the stop. The tab widget itself, a second stop passing the focus on to the bar
            // from wherever it sits in the chain, would visit the bar twice.
            tabs->setFocusPolicy(Qt::NoFocus);
            visit(tabs->tabBar());
            for (int i = 0; i < tabs->count(); ++i)
                visit(tabs->widget(i));
            return;
        }
        if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
            for (int i = 0; i < splitter->count(); ++i)
                visit(splitter->widget(i));
            return;
        }
        // A scroll area holding a panel is no stop of its own: the panel's controls are. One holding none
        // (a picture) is, so that its keys scroll it.
        if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
            const qsizetype before = controls.size();
            visit(area->widget());
            if (controls.size() == before && (area->focusPolicy() & Qt::TabFocus) != 0)
                controls.append(area);
            return;
        }
        // A control takes the focus itself; its parts (a spin box's line edit) follow it there.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->layout() == nullptr) {
            controls.append(widget);
            return;
        }
        if (widget->layout())
            visitLayout(widget->layout());
        // Children placed without a layout, after those in it.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            visit(child);
    }

private:
    void visitLayout(QLayout* layout) {
        // Each item with the row and column it shows at; a box layout's are its own order.
        std::vector<std::tuple<int, int, QLayoutItem*>> items;
        for (int i = 0; i < layout->count(); ++i) {
            int row = i;
            int column = 0;
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                int rowSpan = 0;
                int columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                form->getItemPosition(i, &row, &role);
                column = int(role);
            } else if (auto* box = qobject_cast<QBoxLayout*>(layout);
                       box && (box->direction() == QBoxLayout::RightToLeft ||
                               box->direction() == QBoxLayout::BottomToTop)) {
                row = -i;
            }
            items.emplace_back(row, column, layout->itemAt(i));
        }
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        for (const auto& [row, column, item] : items) {
            if (item->widget())
                visit(item->widget());
            else if (item->layout())
                visitLayout(item->layout());
        }
    }

    QList<QWidget*> m_seen;
};

} // namespace

QList<QWidget*> controlsInLayoutOrder(const QList<QWidget*>& roots) {
    LayoutWalk walk;
    for (QWidget* root : roots)
        walk.visit(root);
    return walk.controls;
}

void orderTabsByLayout(const QList<QWidget*>& roots) {
    const QList<QWidget*> controls = controlsInLayoutOrder(roots);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace vantrel
