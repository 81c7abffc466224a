#include "app/BarcodePanel.h"
#include "app/InputPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

namespace {

template <typename T> T* child(QWidget& parent, const char* name) {
    T* widget = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

} // namespace

// Typing a number in a spin box reports it to the window; deleting it reports nothing.
struct TypedNumberCase {
    const char* spinBox;
    const char* typed;
    int reported; // -1: nothing reported
};

class BarcodePanelNumberTest : public testing::TestWithParam<TypedNumberCase> {};

TEST_P(BarcodePanelNumberTest, ReportsTheTypedNumber) {
    BarcodePanel panel;
    QSignalSpy height(&panel, &BarcodePanel::barHeightChanged);
    QSignalSpy whitespace(&panel, &BarcodePanel::whitespaceChanged);
    QSignalSpy vertical(&panel, &BarcodePanel::verticalWhitespaceChanged);
    QSignalSpy borderWidth(&panel, &BarcodePanel::borderWidthChanged);
    panel.showBorderType(BorderType::Box); // the width is editable only with a border
    auto* spinBox = child<QSpinBox>(panel, GetParam().spinBox);
    ASSERT_NE(spinBox, nullptr);
    spinBox->selectAll();
    QTest::keyClick(spinBox, Qt::Key_Delete);
    QTest::keyClicks(spinBox, QString::fromLatin1(GetParam().typed));
    QSignalSpy* spies[] = {&height, &whitespace, &vertical, &borderWidth};
    const char* names[] = {"heightSpin", "whitespaceSpin", "verticalWhitespaceSpin", "borderWidthSpin"};
    for (int i = 0; i < 4; ++i) {
        if (std::string_view(names[i]) != GetParam().spinBox) {
            EXPECT_EQ(spies[i]->count(), 0) << names[i];
            continue;
        }
        if (GetParam().reported < 0) {
            EXPECT_EQ(spies[i]->count(), 0);
        } else {
            ASSERT_GE(spies[i]->count(), 1);
            EXPECT_EQ(spies[i]->last().at(0).toInt(), GetParam().reported);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BarcodePanelNumberTest,
                         testing::Values(TypedNumberCase{"heightSpin", "75", 75},
                                         TypedNumberCase{"heightSpin", "150", 150},
                                         TypedNumberCase{"whitespaceSpin", "7", 7},
                                         TypedNumberCase{"whitespaceSpin", "", -1},
                                         TypedNumberCase{"verticalWhitespaceSpin", "12", 12},
                                         TypedNumberCase{"verticalWhitespaceSpin", "", -1},
                                         TypedNumberCase{"borderWidthSpin", "4", 4}));

TEST(BarcodePanelTest, ShowsValuesWithoutReportingThem) {
    BarcodePanel panel;
    QSignalSpy height(&panel, &BarcodePanel::barHeightChanged);
    QSignalSpy moduleMm(&panel, &BarcodePanel::moduleMmChanged);
    panel.showNumbers(80, 3, 4, 2);
    panel.showModuleMm(0.5);
    panel.showBorderType(BorderType::None);
    EXPECT_EQ(child<QSpinBox>(panel, "heightSpin")->value(), 80);
    EXPECT_EQ(child<QSpinBox>(panel, "whitespaceSpin")->value(), 3);
    EXPECT_EQ(child<QSpinBox>(panel, "verticalWhitespaceSpin")->value(), 4);
    EXPECT_EQ(child<QSpinBox>(panel, "borderWidthSpin")->value(), 2);
    EXPECT_FALSE(child<QSpinBox>(panel, "borderWidthSpin")->isEnabled());
    EXPECT_EQ(height.count(), 0);
    EXPECT_EQ(moduleMm.count(), 0);
}

TEST(BarcodePanelTest, ReportsTheBorderTypeAndTheShowTextClick) {
    BarcodePanel panel;
    QSignalSpy border(&panel, &BarcodePanel::borderTypeActivated);
    QSignalSpy showText(&panel, &BarcodePanel::showTextClicked);
    auto* box = child<QComboBox>(panel, "borderTypeBox");
    box->setCurrentIndex(2);
    emit box->activated(2);
    ASSERT_EQ(border.count(), 1);
    EXPECT_EQ(border.at(0).at(0).value<BorderType>(), BorderType::Box);
    QTest::mouseClick(child<QCheckBox>(panel, "showTextCheck"), Qt::LeftButton);
    EXPECT_EQ(showText.count(), 1);
}

// The quiet zones' check box reports a click and shows a remembered value without reporting it.
TEST(BarcodePanelTest, ReportsTheQuietZonesCheck) {
    BarcodePanel panel;
    QSignalSpy quietZones(&panel, &BarcodePanel::quietZonesToggled);
    auto* check = child<QCheckBox>(panel, "quietZonesCheck");
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton);
    ASSERT_EQ(quietZones.count(), 1);
    EXPECT_TRUE(quietZones.at(0).at(0).toBool());
    panel.setQuietZonesChecked(false);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(quietZones.count(), 1);
}

// MaxiCode's module is a fifth of its hexagon pitch: its module width's hint says so and names the width
// that prints the standard's size; every other symbology's says the X-dimension, also after a MaxiCode.
TEST(BarcodePanelTest, SaysWhatAModuleIsForTheSymbologyShown) {
    BarcodePanel panel;
    auto* spin = child<QDoubleSpinBox>(panel, "moduleMmSpin");
    const std::pair<Symbology, const char*> cases[] = {
        {Symbology{BARCODE_QRCODE}, "Module width (X-dimension)"},
        {Symbology{BARCODE_MAXICODE},
         "Module width: a fifth of MaxiCode's hexagon pitch; 0.185 mm prints the standard's 28 x 27 mm"},
        {Symbology{BARCODE_CODE128}, "Module width (X-dimension)"}};
    EXPECT_EQ(spin->toolTip(), QLatin1String(cases[0].second));
    for (const auto& [symbology, hint] : cases) {
        panel.showOptions(symbology, SymbologyOptions());
        EXPECT_EQ(spin->toolTip(), QLatin1String(hint)) << symbology.number();
    }
}

TEST(InputPanelTest, ListsTheActionsAndReportsItsButtons) {
    QAction add(QStringLiteral("Add"));
    add.setObjectName(QStringLiteral("addCodeAction"));
    QAction other(QStringLiteral("Other"));
    QAction* const actions[] = {&add, nullptr, &other};
    InputPanel panel(actions);
    QStringList listed;
    for (QAction* action : child<QToolBar>(panel, "dataListToolBar")->actions())
        listed << (action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(listed, QStringList({"Add", "|", "Other"}));
    EXPECT_NE(panel.findChild<QWidget*>(QStringLiteral("addCodeToolButton")), nullptr);

    panel.show();
    QSignalSpy toList(&panel, &InputPanel::toListClicked);
    QTest::mouseClick(child<QPushButton>(panel, "toListButton"), Qt::LeftButton);
    EXPECT_EQ(toList.count(), 1);
    panel.showSymbologyTexts(QStringLiteral("\"0\"..\"9\""), QStringLiteral("12345"));
    EXPECT_EQ(panel.charsetText(), QStringLiteral("\"0\"..\"9\""));
    EXPECT_EQ(panel.exampleText(), QStringLiteral("12345"));
    EXPECT_EQ(child<QLabel>(panel, "exampleLabel")->text(), QStringLiteral("12345"));
}

} // namespace vantrel
