#include "app/SymbologyOptionsPanel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/SymbologyPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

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
        ShownCase{
            Symbology{BARCODE_QRCODE},
            {"eccBox", "sizeBox", "maskBox", "eciBox", "gs1Check", "fullMultibyteCheck", "digitalLinkCheck"},
            {"columnsBox", "readerInitCheck", "shapeBox"}},
        ShownCase{Symbology{BARCODE_DATAMATRIX},
                  {"sizeBox", "shapeBox", "gsSeparatorCheck", "dottyCheck", "readerInitCheck", "gs1Check"},
                  {"eccBox", "maskBox"}},
        ShownCase{Symbology{BARCODE_CODE128},
                  {"readerInitCheck", "boldTextCheck"},
                  {"eccBox", "gs1Check", "digitalLinkCheck"}},
        ShownCase{Symbology{BARCODE_MAXICODE}, {"modeBox", "primaryEdit"}, {"eccBox"}},
        ShownCase{Symbology{BARCODE_CODE39}, {"checkDigitBox"}, {"eccBox", "eciBox"}},
        ShownCase{Symbology{BARCODE_EANX_CC},
                  {"compositeEdit", "compositeTypeBox"},
                  {"appendCountSpin", "dotSizeSpin"}},
        ShownCase{Symbology{BARCODE_HIBC_QR}, {"eccBox", "sizeBox", "maskBox"}, {"digitalLinkCheck"}},
        ShownCase{Symbology{BARCODE_HIBC_DM}, {"sizeBox", "shapeBox"}, {"gsSeparatorCheck"}},
        ShownCase{Symbology{BARCODE_HIBC_PDF}, {"securityBox", "columnsBox", "rowsBox"}, {"eccBox"}},
        ShownCase{Symbology{BARCODE_HIBC_AZTEC}, {"eccBox", "sizeBox"}, {"maskBox"}},
        ShownCase{Symbology{BARCODE_UPNQR}, {"maskBox"}, {"eccBox", "sizeBox"}},
        ShownCase{Symbology{BARCODE_AZTEC},
                  {"appendCountSpin", "appendIndexSpin", "appendIdEdit"},
                  {"compositeEdit", "primaryEdit"}},
        ShownCase{Symbology{BARCODE_DOTCODE}, {"dotSizeSpin", "appendCountSpin"}, {"compositeEdit"}},
        ShownCase{Symbology{BARCODE_CODE128}, {}, {"compositeEdit", "appendCountSpin", "dotSizeSpin"}}));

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

// The composite's 2-D part offers CC-C only over GS1-128, the one linear part libzint stacks it on.
TEST(SymbologyOptionsPanelTest, CompositeTypeOffersWhatTheLinearPartTakes) {
    SymbologyOptionsPanel panel;
    panel.showOptions(Symbology{BARCODE_GS1_128_CC}, {});
    auto* box = child<QComboBox>(panel, "compositeTypeBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 4);
    pick(box, QStringLiteral("C"));
    EXPECT_EQ(panel.options().compositeType, 3);
    panel.showOptions(Symbology{BARCODE_EANX_CC}, {});
    box = child<QComboBox>(panel, "compositeTypeBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->findText(QStringLiteral("C")), -1);
    pick(box, QStringLiteral("B"));
    EXPECT_EQ(panel.options().compositeType, 2);
}

// DotCode's masks run to 7.
TEST(SymbologyOptionsPanelTest, DotCodeOffersEightMasks) {
    SymbologyOptionsPanel panel;
    panel.showOptions(Symbology{BARCODE_DOTCODE}, {});
    pick(child<QComboBox>(panel, "maskBox"), QStringLiteral("7"));
    EXPECT_EQ(panel.options().mask, 7);
}

// The Digital Link takes the standard's resolver unless a domain is typed, and excludes GS1 data.
TEST(SymbologyOptionsPanelTest, DigitalLinkTakesADomainInsteadOfGs1Data) {
    SymbologyOptionsPanel panel;
    SymbologyOptions given;
    given.gs1 = true;
    panel.showOptions(Symbology{BARCODE_DATAMATRIX}, given);
    auto* link = child<QCheckBox>(panel, "digitalLinkCheck");
    auto* domain = child<QLineEdit>(panel, "digitalLinkDomainEdit");
    auto* gs1 = child<QCheckBox>(panel, "gs1Check");
    ASSERT_TRUE(link && domain && gs1);
    EXPECT_FALSE(domain->isEnabled());
    link->setChecked(true);
    EXPECT_EQ(panel.options().gs1DigitalLink, QStringLiteral("https://id.gs1.org"));
    EXPECT_FALSE(panel.options().gs1);
    EXPECT_FALSE(gs1->isChecked());
    QTest::keyClicks(domain, QStringLiteral("https://example.com/p"));
    EXPECT_EQ(panel.options().gs1DigitalLink, QStringLiteral("https://example.com/p"));
    gs1->setChecked(true);
    EXPECT_FALSE(link->isChecked());
    EXPECT_TRUE(panel.options().gs1DigitalLink.isEmpty());
    EXPECT_TRUE(panel.options().gs1);

    SymbologyOptions linked;
    linked.gs1DigitalLink = QStringLiteral("https://example.com/p");
    panel.showOptions(Symbology{BARCODE_QRCODE}, linked);
    EXPECT_TRUE(child<QCheckBox>(panel, "digitalLinkCheck")->isChecked());
    EXPECT_EQ(child<QLineEdit>(panel, "digitalLinkDomainEdit")->text(),
              QStringLiteral("https://example.com/p"));
}

// Structured append: a count of two or more makes a sequence, whose index and ID then apply.
TEST(SymbologyOptionsPanelTest, StructuredAppendTakesIndexCountAndId) {
    SymbologyOptionsPanel panel;
    panel.showOptions(Symbology{BARCODE_QRCODE}, {});
    auto* count = child<QSpinBox>(panel, "appendCountSpin");
    auto* index = child<QSpinBox>(panel, "appendIndexSpin");
    auto* id = child<QLineEdit>(panel, "appendIdEdit");
    ASSERT_TRUE(count && index && id);
    EXPECT_EQ(count->text(), SymbologyOptionsPanel::tr("None"));
    EXPECT_FALSE(index->isEnabled());
    EXPECT_FALSE(id->isEnabled());
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(index, Qt::Key_Up);
    QTest::keyClicks(id, QStringLiteral("lot/7"));
    EXPECT_EQ(panel.options().structuredAppend, (StructuredAppend{2, 3, QStringLiteral("lot/7")}));
    // The index cannot pass the count.
    QTest::keyClick(index, Qt::Key_Up);
    QTest::keyClick(index, Qt::Key_Up);
    EXPECT_EQ(panel.options().structuredAppend.index, 3);
    QTest::keyClick(count, Qt::Key_Down);
    EXPECT_EQ(panel.options().structuredAppend, (StructuredAppend{2, 2, QStringLiteral("lot/7")}));
    // Non-ASCII characters, which libzint's ID cannot hold, are not taken.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(id, &accented);
    EXPECT_EQ(panel.options().structuredAppend.id, QStringLiteral("lot/7"));
    QTest::keyClick(count, Qt::Key_Down);
    EXPECT_EQ(panel.options().structuredAppend, StructuredAppend());
    EXPECT_FALSE(index->isEnabled());

    SymbologyOptions given;
    given.structuredAppend = {4, 5, QStringLiteral("ID")};
    panel.showOptions(Symbology{BARCODE_QRCODE}, given);
    EXPECT_EQ(child<QSpinBox>(panel, "appendCountSpin")->value(), 5);
    EXPECT_EQ(child<QSpinBox>(panel, "appendIndexSpin")->value(), 4);
    EXPECT_EQ(child<QLineEdit>(panel, "appendIdEdit")->text(), QStringLiteral("ID"));
}

// The dot size applies to dots only: in dotty mode, and always to DotCode.
TEST(SymbologyOptionsPanelTest, DotSizeFollowsTheDots) {
    SymbologyOptionsPanel panel;
    panel.showOptions(Symbology{BARCODE_DATAMATRIX}, {});
    panel.show();
    auto* size = child<QDoubleSpinBox>(panel, "dotSizeSpin");
    ASSERT_NE(size, nullptr);
    EXPECT_FALSE(size->isEnabled());
    QTest::keyClick(child<QCheckBox>(panel, "dottyCheck"), Qt::Key_Space);
    EXPECT_TRUE(size->isEnabled());
    QTest::keyClick(size, Qt::Key_Down);
    QTest::keyClick(size, Qt::Key_Down);
    EXPECT_TRUE(panel.options().dotty);
    EXPECT_FLOAT_EQ(panel.options().dotSize, 0.6f);
    QTest::keyClick(child<QCheckBox>(panel, "dottyCheck"), Qt::Key_Space);
    EXPECT_FALSE(size->isEnabled());
    panel.showOptions(Symbology{BARCODE_DOTCODE}, {});
    EXPECT_TRUE(child<QDoubleSpinBox>(panel, "dotSizeSpin")->isEnabled());
}

// In the window: a composite's 2-D part is typed beside the linear part, changes the symbol, stays with its
// symbology and comes back in the next run.
TEST_F(MainWindowTest, CompositeTwoDimensionalPartIsASecondInput) {
    chooseSymbology("Composite EAN");
    type(QStringLiteral("331234567890"));
    auto* edit = find<QLineEdit>("compositeEdit");
    EXPECT_EQ(edit->placeholderText(), QStringLiteral("[99]1234-abcd"));
    const QImage example = raster(QStringLiteral("331234567890"));
    QTest::keyClicks(edit, QStringLiteral("[10]LOT-42"));
    EXPECT_EQ(m_internals.settings().currentOptions().composite, QStringLiteral("[10]LOT-42"));
    const QImage typed = raster(QStringLiteral("331234567890"));
    EXPECT_NE(typed, example);
    BarcodeSettings expected = m_internals.settings();
    expected.options.clear();
    QImage engine;
    SymbolPtr symbol;
    QString error;
    ASSERT_TRUE(generateBarcode(symbol, engine, QStringLiteral("331234567890"),
                                withCompositeComponent(expected, QStringLiteral("[10]LOT-42")), error));
    EXPECT_EQ(typed, engine);

    chooseSymbology("Code 128 (ISO 15417)");
    EXPECT_EQ(m_form.findChild<QLineEdit*>(QStringLiteral("compositeEdit")), nullptr);
    chooseSymbology("Composite EAN");
    EXPECT_EQ(find<QLineEdit>("compositeEdit")->text(), QStringLiteral("[10]LOT-42"));

    ASSERT_TRUE(m_form.close());
    MainWindow next;
    next.show();
    EXPECT_EQ(MainWindowTestAccess{next}.settings().currentOptions().composite, QStringLiteral("[10]LOT-42"));
    EXPECT_EQ(next.findChild<QLineEdit*>(QStringLiteral("compositeEdit"))->text(),
              QStringLiteral("[10]LOT-42"));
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
