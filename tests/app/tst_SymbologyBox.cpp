#include "app/SymbologyBox.h"
#include "tests/support/SymbologyPrinter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>
#include <zint.h>

namespace vantrel {

namespace {

// A shown box with the focus, as a user meets it in the window.
class SymbologyBoxTest : public ::testing::Test {
protected:
    SymbologyBoxTest() {
        m_box.show();
        m_box.activateWindow();
        m_box.setFocus();
        QApplication::processEvents();
    }

    // Types over the current name, as after tabbing into the box, which selects it.
    void type(const QString& text) {
        m_box.lineEdit()->selectAll();
        QTest::keyClicks(m_box.lineEdit(), text);
    }

    // The rows the completer lists for what was typed.
    QStringList offered() const {
        QStringList names;
        const QAbstractItemModel* rows = m_box.completer()->completionModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            names.append(rows->index(row, 0).data().toString());
        return names;
    }

    // Return where the user's keys go: to the list while it is shown, else to the line.
    void pressReturn() {
        QAbstractItemView* list = m_box.completer()->popup();
        QTest::keyClick(list->isVisible() ? static_cast<QWidget*>(list) : m_box.lineEdit(), Qt::Key_Return);
    }

    SymbologyBox m_box;
    QSignalSpy m_activated{&m_box, &QComboBox::activated};
};

TEST_F(SymbologyBoxTest, ListsTheWholeCatalogueUnderAHeadingPerFamily) {
    int headings = 0;
    std::size_t entries = 0;
    for (int row = 0; row < m_box.count(); ++row) {
        const QVariant number = m_box.itemData(row, Qt::UserRole);
        if (!number.isValid()) {
            ++headings;
            const auto* rows = qobject_cast<QStandardItemModel*>(m_box.model());
            EXPECT_FALSE(rows->item(row)->isSelectable()) << m_box.itemText(row).toStdString();
            EXPECT_FALSE(rows->item(row)->isEnabled()) << m_box.itemText(row).toStdString();
            continue;
        }
        ASSERT_LT(entries, kSymbologyCatalogue.size());
        EXPECT_EQ(number.toInt(), kSymbologyCatalogue[entries].symbology.number());
        EXPECT_EQ(m_box.itemText(row), QLatin1String(kSymbologyCatalogue[entries].name));
        ++entries;
    }
    EXPECT_EQ(entries, kSymbologyCatalogue.size());
    EXPECT_EQ(headings, 9);
    EXPECT_EQ(m_box.itemText(0), QStringLiteral("Linear"));
}

TEST_F(SymbologyBoxTest, SelectsByLibzintNumberAndKeepsTheSelectionForAnUnknownOne) {
    ASSERT_TRUE(m_box.selectSymbology(Symbology{BARCODE_RMQR}));
    EXPECT_EQ(m_box.entry()->symbology, Symbology{BARCODE_RMQR});
    EXPECT_EQ(m_box.currentText(), QStringLiteral("Rectangular Micro QR"));
    EXPECT_FALSE(m_box.selectSymbology(Symbology{5}));
    EXPECT_EQ(m_box.entry()->symbology, Symbology{BARCODE_RMQR});
    EXPECT_EQ(m_activated.count(), 0);
}

TEST_F(SymbologyBoxTest, TypingPartOfANameListsTheEntriesThatHoldIt) {
    type(QStringLiteral("micro"));
    EXPECT_EQ(offered(), (QStringList{"MicroPDF417 (ISO 24728)", "Micro QR Code", "Rectangular Micro QR",
                                      "HIBC MicroPDF417"}));
}

TEST_F(SymbologyBoxTest, ArrowsAndReturnChooseAFilteredEntryWithTheKeyboardOnly) {
    ASSERT_TRUE(m_box.selectSymbology(Symbology{BARCODE_AZTEC}));
    type(QStringLiteral("dataBAR exp"));
    QAbstractItemView* popup = m_box.completer()->popup();
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_EQ(m_activated.count(), 1);
    EXPECT_EQ(m_box.entry()->symbology, Symbology{BARCODE_DBAR_EXPSTK});
    EXPECT_EQ(m_box.currentText(), QStringLiteral("GS1 DataBar Expanded Stacked"));
}

struct TypedName {
    const char* typed;
    int symbology;
};

void PrintTo(const TypedName& name, std::ostream* stream) {
    *stream << name.typed;
}

class SymbologyBoxNames : public SymbologyBoxTest, public ::testing::WithParamInterface<TypedName> {};

// Return without choosing in the list takes the closest match, as --symbology does.
TEST_P(SymbologyBoxNames, ReturnTakesTheClosestMatch) {
    ASSERT_TRUE(m_box.selectSymbology(Symbology{BARCODE_AZTEC}));
    type(QString::fromUtf8(GetParam().typed));
    pressReturn();
    ASSERT_EQ(m_activated.count(), 1);
    EXPECT_EQ(m_box.entry()->symbology, Symbology{GetParam().symbology});
    EXPECT_EQ(m_box.lineEdit()->text(), QLatin1String(m_box.entry()->name));
    EXPECT_FALSE(m_box.completer()->popup()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SymbologyBoxNames,
    ::testing::Values(TypedName{"EAN-13", BARCODE_EANX}, TypedName{"EAN-8", BARCODE_EANX},
                      TypedName{"ean13", BARCODE_EANX}, TypedName{"UPC-A", BARCODE_UPCA},
                      TypedName{"UPC-E", BARCODE_UPCE}, TypedName{"datamatrix", BARCODE_DATAMATRIX},
                      TypedName{"qrcode", BARCODE_QRCODE}, TypedName{"qr", BARCODE_QRCODE},
                      TypedName{"GS1 DataBar Omnidirectional", BARCODE_DBAR_OMN},
                      TypedName{"ITF-14", BARCODE_ITF14}, TypedName{"EANX_CHK", BARCODE_EANX_CHK},
                      TypedName{"CODE128", BARCODE_CODE128}, TypedName{"micro", BARCODE_MICROPDF417},
                      TypedName{"QR Code (ISO 18004)", BARCODE_QRCODE}));

TEST_F(SymbologyBoxTest, ListsTheClosestMatchesFirst) {
    type(QStringLiteral("qr"));
    EXPECT_EQ(offered(), (QStringList{"QR Code (ISO 18004)", "Micro QR Code", "Rectangular Micro QR",
                                      "UPN QR Code", "HIBC QR Code"}));
    type(QStringLiteral("ean"));
    EXPECT_EQ(offered().mid(0, 3),
              (QStringList{"European Article Number (EAN)", "EAN + Check Digit", "EAN-14"}));
    type(QStringLiteral("gs1 databar omnidirectional"));
    EXPECT_EQ(offered(), (QStringList{"Databar", "Composite GS1 DataBar Omnidirectional"}));
}

// The line shows the current symbology's name once typing ends, never a text beside it.
TEST_F(SymbologyBoxTest, ReturnOnTextThatNamesNoEntryShowsTheCurrentName) {
    ASSERT_TRUE(m_box.selectSymbology(Symbology{BARCODE_QRCODE}));
    type(QStringLiteral("zebra"));
    pressReturn();
    EXPECT_EQ(m_box.lineEdit()->text(), QStringLiteral("QR Code (ISO 18004)"));
    type(QStringLiteral("code 49"));
    ASSERT_TRUE(m_box.selectSymbology(Symbology{BARCODE_QRCODE}));
    EXPECT_EQ(m_box.lineEdit()->text(), QStringLiteral("QR Code (ISO 18004)"));
    EXPECT_EQ(m_activated.count(), 0);
}

TEST_F(SymbologyBoxTest, ArrowKeysPassOverTheFamilyHeadings) {
    ASSERT_TRUE(m_box.selectSymbology(Symbology{BARCODE_DPIDENT})); // the last linear entry
    QTest::keyClick(&m_box, Qt::Key_Down);
    EXPECT_EQ(m_box.entry()->symbology, Symbology{BARCODE_EANX});
    QTest::keyClick(&m_box, Qt::Key_Up);
    EXPECT_EQ(m_box.entry()->symbology, Symbology{BARCODE_DPIDENT});
}

TEST_F(SymbologyBoxTest, TextThatNamesNoEntryGivesWayToTheCurrentNameOnLeaving) {
    ASSERT_TRUE(m_box.selectSymbology(Symbology{BARCODE_QRCODE}));
    type(QStringLiteral("zebra"));
    QTest::keyClick(m_box.lineEdit(), Qt::Key_Return);
    QWidget other;
    other.show();
    other.activateWindow();
    other.setFocus();
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&m_box, &leaving);
    EXPECT_EQ(m_box.lineEdit()->text(), QStringLiteral("QR Code (ISO 18004)"));
    EXPECT_EQ(m_box.entry()->symbology, Symbology{BARCODE_QRCODE});
    EXPECT_EQ(m_activated.count(), 0);
}

} // namespace

} // namespace vantrel
