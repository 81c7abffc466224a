// Tab in the main window walks the controls as the eye reads them, whatever options a symbology shows.
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QToolBar>

#include <algorithm>
#include <cctype>

namespace vantrel {

namespace {

class TabOrderTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The widgets Tab (or Shift+Tab) gives the focus to, from the symbology box until it comes back to it
    // or a multi-line editor keeps the key as data (`kept`).
    QList<QWidget*> walk(bool forward, bool* kept = nullptr) {
        QWidget* start = find<QWidget>("symbologyBox");
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited;
        // Bounded: a chain that never returns fails instead of hanging.
        for (int step = 0; step < 200; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* focused = QApplication::focusWidget();
            if (focused != nullptr)
                focused = control(focused);
            if (focused == nullptr || focused == start)
                return visited;
            if (!visited.isEmpty() && focused == visited.last() && qobject_cast<QPlainTextEdit*>(focused)) {
                if (kept)
                    *kept = true;
                return visited;
            }
            visited.append(focused);
        }
        QStringList names;
        for (QWidget* w : visited.mid(0, 30))
            names << w->objectName();
        ADD_FAILURE() << "Tab never came back to the symbology box: "
                      << names.join(QLatin1Char(' ')).toStdString();
        return visited;
    }

    // The control that has the focus: a spin box's line edit stands for its spin box.
    static QWidget* control(QWidget* widget) {
        QWidget* parent = widget->parentWidget();
        return parent != nullptr && parent->focusProxy() == widget ? parent : widget;
    }

    static bool takesTab(QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->layout() == nullptr;
    }

    static std::string names(const QList<QWidget*>& widgets) {
        QStringList texts;
        for (QWidget* widget : widgets)
            texts.append(widget->objectName());
        return texts.join(QLatin1Char(' ')).toStdString();
    }

    static bool inside(QWidget* widget, QWidget* panel) { return panel->isAncestorOf(widget); }

    // Every control of `panel` a user can Tab to now.
    static QList<QWidget*> tabbable(QWidget* panel) {
        QList<QWidget*> controls;
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            bool part = false; // of a control above it, as a spin box's line edit
            for (QWidget* up = widget->parentWidget(); up != panel && up != nullptr; up = up->parentWidget())
                part = part || takesTab(up);
            if (!part && takesTab(widget) && widget->isVisible() && widget->isEnabled())
                controls.append(widget);
        }
        return controls;
    }
};

} // namespace

// From the symbology box Tab visits its options top to bottom, then height, whitespace, resolution and
// module, the colours and the border, each control of the panel once, before it reaches the input.
TEST_P(TabOrderTest, TabWalksTheBarcodePanelInVisualOrderThenTheInput) {
    chooseSymbology(GetParam());
    QApplication::processEvents();
    const QList<QWidget*> visited = walk(true);
    auto* barcodePanel = find<QWidget>("barcodePanel");
    auto* options = find<QWidget>("symbologyOptionsPanel");

    qsizetype firstOutside = 0;
    while (firstOutside < visited.size() && inside(visited[firstOutside], barcodePanel))
        ++firstOutside;
    ASSERT_LT(firstOutside, visited.size());
    EXPECT_TRUE(inside(visited[firstOutside], find<QWidget>("inputPanel")))
        << "after the barcode panel comes the input, not "
        << visited[firstOutside]->objectName().toStdString();

    // The options first, in the order they stand.
    QList<QWidget*> shownOptions = tabbable(options);
    std::sort(shownOptions.begin(), shownOptions.end(), [options](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(options, QPoint(0, 0));
        const QPoint pb = b->mapTo(options, QPoint(0, 0));
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    QList<QWidget*> visitedOptions;
    for (QWidget* widget : visited.mid(0, shownOptions.size()))
        visitedOptions.append(widget);
    EXPECT_EQ(visitedOptions, shownOptions) << "the options right under the symbology, top to bottom";

    // The rest in the panel's reading order, each control once.
    QStringList names;
    for (QWidget* widget : visited.mid(shownOptions.size(), firstOutside - shownOptions.size()))
        names.append(widget->objectName());
    const QStringList expected = {QStringLiteral("heightSpin"),
                                  QStringLiteral("whitespaceSpin"),
                                  QStringLiteral("dpiBox"),
                                  QStringLiteral("moduleMmSpin"),
                                  QStringLiteral("backgroundColorButton"),
                                  QStringLiteral("foregroundColorButton"),
                                  QStringLiteral("borderTypeBox")};
    qsizetype at = 0;
    for (const QString& name : names)
        if (at < expected.size() && name == expected[at])
            ++at;
    EXPECT_EQ(at, expected.size()) << "in this order: " << names.join(QLatin1Char(' ')).toStdString();
    QList<QWidget*> panelVisited = visited.mid(0, firstOutside);
    QList<QWidget*> panelControls = tabbable(barcodePanel);
    panelControls.removeOne(find<QWidget>("symbologyBox"));
    std::sort(panelVisited.begin(), panelVisited.end());
    std::sort(panelControls.begin(), panelControls.end());
    EXPECT_EQ(panelVisited, panelControls) << "every control of the panel, once";
}

// Shift+Tab from the symbology box goes back the same way Tab came, and never onto the tool bar.
TEST_P(TabOrderTest, ShiftTabGoesBackTheSameWayAndNeverToTheToolBar) {
    chooseSymbology(GetParam());
    QApplication::processEvents();
    bool keptForward = false;
    bool keptBackward = false;
    const QList<QWidget*> forward = walk(true, &keptForward);
    QList<QWidget*> backward = walk(false, &keptBackward);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(keptForward, keptBackward) << "back: " << names(backward) << "\nforth: " << names(forward);
    if (keptForward) {
        // A 2-D symbology's multi-line editor takes Tab as data: both ways end in it.
        ASSERT_FALSE(forward.isEmpty());
        ASSERT_FALSE(backward.isEmpty());
        EXPECT_EQ(forward.last(), backward.first())
            << "back: " << names(backward) << "\nforth: " << names(forward);
    } else {
        EXPECT_EQ(backward, forward) << "back: " << names(backward) << "\nforth: " << names(forward);
    }
    auto* toolBar = find<QToolBar>("mainToolBar");
    for (QWidget* widget : forward + backward)
        EXPECT_FALSE(inside(widget, toolBar)) << widget->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Symbologies, TabOrderTest,
                         ::testing::Values("Code 128 (ISO 15417)", "GS1-128", "QR Code (ISO 18004)",
                                           "Composite EAN", "European Article Number (EAN)",
                                           "Code 39 (ISO 16388)"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace vantrel
