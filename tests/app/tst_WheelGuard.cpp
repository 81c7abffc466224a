// The mouse wheel over a spin box or a combo box changes it only once the box has the focus; without it,
// the wheel scrolls the panel the box sits in.
#include "app/datalist/BatchExportDialog.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// One notch of the wheel over the middle of `box`, delivered as the window system delivers it: to the
// innermost widget under the pointer, spontaneous, so that Qt passes it on to the parents.
void turnWheelOver(QWidget* box, int notches) {
    QWidget* window = box->window();
    const QPoint inWindow = box->mapTo(window, box->rect().center());
    QWidget* target = window->childAt(inWindow);
    ASSERT_NE(target, nullptr) << box->objectName().toStdString();
    const QPoint local = target->mapFrom(window, inWindow);
    QWheelEvent event(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // sendEvent() would mark it as the program's own, which Qt does not pass on.
    QApplication::instance()->notify(target, &event);
}

QString shownValue(QWidget* box) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        return spin->text();
    return static_cast<QComboBox*>(box)->currentText();
}

// Guarded: a box the wheel changed may rebuild the panel around it.
std::vector<QPointer<QWidget>> boxesIn(QWidget* root) {
    std::vector<QPointer<QWidget>> boxes;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget)) &&
            widget->isVisibleTo(root) && widget->isEnabled())
            boxes.push_back(widget);
    return boxes;
}

QScrollArea* scrollAreaAround(QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            return area;
    return nullptr;
}

struct WheelCase {
    const char* name;
    // The window, shown small enough that its scrolling panels scroll; `root` is where its boxes are.
    std::function<std::unique_ptr<QWidget>(DataListModel&, const BarcodeGenerator&)> make;
    const char* root;
    bool scrolls;
};

void PrintTo(const WheelCase& test, std::ostream* out) {
    *out << test.name;
}

std::unique_ptr<QWidget> designerWithBarcode(DataListModel& list, const BarcodeGenerator& generator) {
    auto designer = std::make_unique<LabelDesigner>(nullptr, list, 0, generator.settings());
    designer->findChild<QAction*>(QStringLiteral("newAction"))->trigger();
    designer->findChild<QAction*>(QStringLiteral("addBarcodeAction"))->trigger();
    return designer;
}

const WheelCase kWheelCases[] = {
    {"MainWindow", [](DataListModel&, const BarcodeGenerator&) { return std::make_unique<MainWindow>(); },
     "barcodePanelScroll", true},
    {"LabelDesignerProperties", designerWithBarcode, "propertiesScroll", true},
    {"LabelDesignerSheet",
     [](DataListModel& list, const BarcodeGenerator& generator) {
         auto designer = designerWithBarcode(list, generator);
         designer->findChild<QTabWidget*>(QStringLiteral("designerTabs"))->setCurrentIndex(1);
         return designer;
     },
     "sheetScroll", true},
    {"BatchExportDialog",
     [](DataListModel&, const BarcodeGenerator& generator) {
         return std::unique_ptr<QWidget>(
             new BatchExportDialog(nullptr, generator, codesFromList({QStringLiteral("A1")})));
     },
     "batchExportDialog", false},
};

class WheelGuardTest : public ::testing::TestWithParam<WheelCase> {
protected:
    ForgottenSettings m_forgotten;
    DataListModel m_list;
    BarcodeGenerator m_generator;
};

} // namespace

TEST_P(WheelGuardTest, TheWheelScrollsPastUnfocusedBoxesAndTurnsAFocusedOne) {
    const WheelCase& test = GetParam();
    m_list.appendNewCodes({QStringLiteral("A1")});
    const std::unique_ptr<QWidget> window = test.make(m_list, m_generator);
    window->show();
    window->resize(window->minimumSizeHint().expandedTo(QSize(400, 300)).boundedTo(window->size()));
    window->resize(window->width(), std::min(window->height(), 360));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* root = window->objectName() == QLatin1String(test.root)
                        ? window.get()
                        : window->findChild<QWidget*>(QString::fromLatin1(test.root));
    ASSERT_NE(root, nullptr) << test.root;
    if (auto* area = qobject_cast<QScrollArea*>(root)) {
        area->setMaximumHeight(200);
        QCoreApplication::processEvents();
    }
    const std::vector<QPointer<QWidget>> boxes = boxesIn(root);
    ASSERT_FALSE(boxes.empty()) << test.name;
    bool scrolled = false;
    for (QWidget* box : boxes) {
        if (box == nullptr)
            continue;
        const std::string name = test.name + std::string(" ") + box->objectName().toStdString() + " " +
                                 box->metaObject()->className();
        QScrollArea* area = scrollAreaAround(box);
        if (area)
            area->ensureWidgetVisible(box);
        QCoreApplication::processEvents();
        box->clearFocus();
        QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
        const int position = bar ? bar->value() : 0;
        const QString before = shownValue(box);
        // Towards the side the panel can still scroll to.
        turnWheelOver(box, bar && position == bar->maximum() ? 1 : -1);
        QCoreApplication::processEvents();
        EXPECT_EQ(shownValue(box), before) << name;
        EXPECT_FALSE(box->hasFocus()) << name;
        if (bar && bar->maximum() > 0) {
            EXPECT_NE(bar->value(), position) << name;
            scrolled = true;
        }
    }
    EXPECT_EQ(scrolled, test.scrolls) << test.name;

    // A box the user clicked or tabbed into takes the wheel as before.
    const auto turnable = std::find_if(boxes.begin(), boxes.end(), [](const QPointer<QWidget>& box) {
        auto* spin = qobject_cast<QSpinBox*>(box.data());
        return spin != nullptr && spin->value() < spin->maximum();
    });
    if (turnable == boxes.end())
        return;
    auto* spin = static_cast<QSpinBox*>(turnable->data());
    if (QScrollArea* area = scrollAreaAround(spin))
        area->ensureWidgetVisible(spin);
    spin->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QString before = shownValue(spin);
    turnWheelOver(spin, 1);
    EXPECT_NE(shownValue(spin), before) << test.name << " " << spin->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Panels, WheelGuardTest, ::testing::ValuesIn(kWheelCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace vantrel
