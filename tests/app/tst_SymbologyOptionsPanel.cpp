#include "app/SymbologyOptionsPanel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/SymbologyPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>

#include <zint.h>

namespace vantrel {

namespace {

template <typename T> T* child(QWidget& parent, const char* name) {
    return parent.findChild<T*>(QString::fromLatin1(name));
}

void pick(QComboBox* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

// Which controls each symbology shows: only the options it has.
struct ShownCase {
    Symbology symbology;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

class PanelControlsTest : public testing::TestWithParam<ShownCase> {};

TEST_P(PanelControlsTest, ShowOnlyWhatTheSymbologyHas) {
    SymbologyOptionsPanel panel;
    panel.showOptions(GetParam().symbology, {});
    for (const char* name : GetParam().shown)
        EXPECT_NE(panel.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : GetParam().hidden)
        EXPECT_EQ(panel.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Symbologies, PanelControlsTest,
    testing::Values(
        ShownCase{Symbology{BARCODE_QRCODE},
                  {"eccBox", "sizeBox", "maskBox", "eciBox", "gs1Check", "fullMultibyteCheck"},
                  {"columnsBox", "readerInitCheck", "shapeBox"}},
        ShownCase{Symbology{BARCODE_DATAMATRIX},
                  {"sizeBox", "shapeBox", "gsSeparatorCheck", "dottyCheck", "readerInitCheck", "gs1Check"},
                  {"eccBox", "maskBox"}},
        ShownCase{Symbology{BARCODE_CODE128}, {"readerInitCheck", "boldTextCheck"}, {"eccBox", "gs1Check"}},
        ShownCase{Symbology{BARCODE_MAXICODE}, {"modeBox", "primaryEdit"}, {"eccBox"}},
        ShownCase{Symbology{BARCODE_CODE39}, {"checkDigitBox"}, {"eccBox", "eciBox"}}));

TEST(SymbologyOptionsPanelTest, SendsEachChangeAndShowsGivenOptions) {
    SymbologyOptionsPanel panel;
    SymbologyOptions given;
    given.mask = 5;
    given.gs1 = true;
    panel.showOptions(Symbology{BARCODE_QRCODE}, given);
    EXPECT_EQ(child<QComboBox>(panel, "maskBox")->currentText(), QStringLiteral("5"));
    EXPECT_EQ(child<QComboBox>(panel, "eccBox")->currentText(), SymbologyOptionsPanel::tr("Automatic"));
    EXPECT_TRUE(child<QCheckBox>(panel, "gs1Check")->isChecked());

    QSignalSpy spy(&panel, &SymbologyOptionsPanel::optionsChanged);
    pick(child<QComboBox>(panel, "eccBox"), QStringLiteral("H"));
    ASSERT_EQ(spy.count(), 1);
    const QVariant reported = spy.at(0).at(0);
    ASSERT_EQ(reported.metaType(), QMetaType::fromType<Symbology>());
    EXPECT_EQ(*static_cast<const Symbology*>(reported.constData()), Symbology{BARCODE_QRCODE});
    EXPECT_EQ(panel.options().errorCorrection, 4);
    EXPECT_EQ(panel.options().mask, 5);
    pick(child<QComboBox>(panel, "maskBox"), SymbologyOptionsPanel::tr("Automatic"));
    EXPECT_EQ(panel.options().mask, std::nullopt);
    child<QCheckBox>(panel, "gs1Check")->setChecked(false);
    EXPECT_FALSE(panel.options().gs1);
    EXPECT_EQ(spy.count(), 3);
}

// In the window: the options change the symbol, stay with their symbology and come back in the next run.
TEST_F(MainWindowTest, OptionsStayWithTheirSymbologyAndComeBack) {
    chooseSymbology("QR Code (ISO 18004)");
    type(QStringLiteral("https://example.com/options"));
    const QImage automatic = raster(QStringLiteral("https://example.com/options"));
    pick(find<QComboBox>("eccBox"), QStringLiteral("H"));
    EXPECT_EQ(m_internals.settings().currentOptions().errorCorrection, 4);
    EXPECT_GT(raster(QStringLiteral("https://example.com/options")).width(), automatic.width());

    chooseSymbology("Code 128 (ISO 15417)");
    EXPECT_EQ(m_form.findChild<QComboBox*>(QStringLiteral("eccBox")), nullptr);
    chooseSymbology("QR Code (ISO 18004)");
    EXPECT_EQ(find<QComboBox>("eccBox")->currentText(), QStringLiteral("H"));

    ASSERT_TRUE(m_form.close());
    MainWindow next;
    next.show();
    EXPECT_EQ(MainWindowTestAccess{next}.settings().symbology, Symbology{BARCODE_QRCODE});
    EXPECT_EQ(MainWindowTestAccess{next}.settings().currentOptions().errorCorrection, 4);
    EXPECT_EQ(next.findChild<QComboBox*>(QStringLiteral("eccBox"))->currentText(), QStringLiteral("H"));
}

} // namespace vantrel
