#include "app/RememberedSettings.h"
#include "app/label/LabelDesigner.h"
#include "app/label/LabelSheetPanel.h"
#include "datalist/DataListModel.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelTemplates.h"
#include "tests/support/LanguageScope.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel {

namespace {

const LabelTemplate& Bought(const char* name) {
    const LabelTemplate* entry = findLabelTemplate(installedLabelTemplates(), QString::fromLatin1(name));
    if (!entry)
        throw std::runtime_error(std::string("glabels-data has no ") + name);
    return *entry;
}

// A designer over a few codes with its own settings file, driven through its Sheet tab.
class LabelSheetSearchTest : public TempDirTest {
protected:
    LabelSheetSearchTest() : m_store(path(QStringLiteral("labels.ini")), QSettings::IniFormat) {
        for (const char* code : {"SHEET01", "SHEET02", "SHEET03", "SHEET04", "SHEET05"})
            m_list.appendCode(QString::fromLatin1(code));
    }

    std::unique_ptr<LabelDesigner> open() {
        BarcodeSettings settings;
        settings.moduleMm = 0.33;
        settings.barHeight = 30;
        auto designer = std::make_unique<LabelDesigner>(nullptr, m_list, 0, settings, &m_file);
        m_search = designer->findChild<QLineEdit*>(QStringLiteral("sheetSearch"));
        m_view = designer->findChild<QTreeView*>(QStringLiteral("sheetList"));
        m_presets = designer->findChild<QComboBox*>(QStringLiteral("presetBox"));
        EXPECT_TRUE(m_search && m_view && m_presets);
        return designer;
    }

    void search(const QString& text) {
        m_search->clear();
        QTest::keyClicks(m_search, text);
    }

    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < m_view->model()->rowCount(); ++row)
            names << m_view->model()->index(row, 0).data().toString() + u' ' +
                         m_view->model()->index(row, 1).data().toString();
        return names;
    }

    // Clicks the row naming `name` in the list as it stands.
    void choose(const QString& name) {
        const qsizetype row = listed().indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex index = m_view->model()->index(int(row), 1);
        m_view->scrollTo(index);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, m_view->visualRect(index).center());
    }

    QSettings m_store;
    SettingsFile m_file{m_store};
    DataListModel m_list;
    QLineEdit* m_search = nullptr;
    QTreeView* m_view = nullptr;
    QComboBox* m_presets = nullptr;
};

} // namespace

// Typing a part number, or a brand and a number, narrows the list to the sheets that hold every word.
TEST_F(LabelSheetSearchTest, TypingNarrowsTheListToTheSheetsThatMatch) {
    auto designer = open();
    EXPECT_EQ(m_view->model()->rowCount(), int(installedLabelTemplates().templates.size()));
    const struct {
        const char* typed;
        const char* first; // nullptr: nothing listed
        int rows;          // -1: any number
    } cases[] = {
        {"L7160", "Avery L7160", 1}, {"Avery 5160", "Avery 5160", -1}, {"avery l7651", "Avery L7651", 1},
        {"herma cd", nullptr, -1},   {"no such sheet", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        search(QString::fromLatin1(c.typed));
        const QStringList names = listed();
        if (c.rows >= 0) {
            EXPECT_EQ(names.size(), c.rows) << names.join(", ").toStdString();
        }
        if (c.first) {
            ASSERT_FALSE(names.isEmpty());
            EXPECT_EQ(names.first(), QString::fromLatin1(c.first));
        }
    }
    search(QStringLiteral("Avery 5160"));
    EXPECT_TRUE(listed().contains(QStringLiteral("Avery 5160")));
    EXPECT_EQ(m_presets->currentIndex(), 0) << "searching alone changes no sheet";
}

// A chosen sheet becomes the document's, named by its brand and part in the preset box; a field changed by
// hand makes it a custom sheet again, whose further grids stay.
TEST_F(LabelSheetSearchTest, ChoosingASheetMakesItTheDocumentsUntilAFieldChanges) {
    auto designer = open();
    for (const char* name : {"Avery L7160", "Avery 5160", "Avery L7676", "JAC 987349-2"}) {
        SCOPED_TRACE(name);
        search(QString::fromLatin1(name));
        choose(QString::fromLatin1(name));
        EXPECT_EQ(designer->document().sheet, Bought(name).sheet);
        EXPECT_EQ(m_presets->currentText(), QString::fromLatin1(name));
        EXPECT_EQ(designer->findChild<QSpinBox*>(QStringLiteral("columnsSpin"))->value(),
                  Bought(name).sheet.columns);
    }
    auto* rows = designer->findChild<QSpinBox*>(QStringLiteral("rowsSpin"));
    rows->setValue(1);
    const LabelSheet& custom = designer->document().sheet;
    EXPECT_EQ(m_presets->currentText(), QStringLiteral("Custom"));
    EXPECT_TRUE(custom.brand.isEmpty() && custom.part.isEmpty());
    EXPECT_EQ(custom.moreGrids, Bought("JAC 987349-2").sheet.moreGrids);
    EXPECT_TRUE(m_view->selectionModel()->selectedRows().isEmpty());
    m_presets->setCurrentIndex(0);
    emit m_presets->activated(0);
    EXPECT_EQ(designer->document().sheet, kLabelSheetPresets[0].sheet);
    EXPECT_EQ(m_presets->count(), int(kLabelSheetPresets.size()) + 1) << "no bought sheet's entry left";
}

// A .vlabel keeps the sheet's brand and part beside its geometry: it opens on the same sheet, named, and
// one the database does not hold (written where other sheets are installed) opens as it was saved.
TEST_F(LabelSheetSearchTest, ADocumentOpensOnTheSheetItWasSavedWith) {
    LabelSheet elsewhere = Bought("Avery L7163").sheet;
    elsewhere.brand = QStringLiteral("Nobody");
    elsewhere.part = QStringLiteral("X-1");
    for (const LabelSheet& sheet : {Bought("Avery L7163").sheet, elsewhere}) {
        SCOPED_TRACE(sheet.brand.toStdString());
        LabelDocument document;
        document.sheet = sheet;
        saveLabelDocument(path("sheet.vlabel"), document);
        auto designer = open();
        ASSERT_TRUE(designer->openFile(path("sheet.vlabel")));
        EXPECT_EQ(designer->document().sheet, sheet);
        EXPECT_EQ(m_presets->currentText(), sheet.brand + u' ' + sheet.part);
        const QModelIndexList selected = m_view->selectionModel()->selectedRows(1);
        EXPECT_EQ(selected.size(), sheet.brand == QLatin1String("Avery") ? 1 : 0);
    }
}

// The last search and the sheet chosen with it are what the next designer starts with, every grid of it.
TEST_F(LabelSheetSearchTest, TheLastSearchAndSheetAreRemembered) {
    {
        auto designer = open();
        search(QStringLiteral("JAC 987349"));
        choose(QStringLiteral("JAC 987349-2"));
    }
    auto designer = open();
    EXPECT_EQ(m_search->text(), QStringLiteral("JAC 987349"));
    EXPECT_EQ(m_presets->currentText(), QStringLiteral("JAC 987349-2"));
    EXPECT_EQ(designer->document().sheet, Bought("JAC 987349-2").sheet);
}

// Without the database the presets remain, and the panel says where the sheets come from.
TEST(LabelSheetPanelWithoutTemplates, KeepsThePresetsAndSaysWhatToInstall) {
    const LabelTemplateList none;
    LabelSheetPanel panel(none);
    panel.show();
    EXPECT_FALSE(panel.findChild<QTreeView*>(QStringLiteral("sheetList"))->isVisible());
    auto* missing = panel.findChild<QLabel*>(QStringLiteral("sheetListMissing"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isVisible());
    EXPECT_TRUE(missing->text().contains(QLatin1String("glabels-data")));
    EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("presetBox"))->count(),
              int(kLabelSheetPresets.size()) + 1);
}

// The Sheet tab on an Avery sheet, in English and German: the list names the sheet in the user's language
// and the preview draws the list's codes on its labels. The pictures stay in the test's folder.
TEST_F(LabelSheetSearchTest, TheSheetTabShowsTheChosenSheetInEveryLanguage) {
    for (const char* language : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(language);
        const LanguageScope scope{QLocale(QString::fromLatin1(language))};
        auto designer = open();
        designer->resize(1200, 800);
        designer->findChild<QTabWidget*>(QStringLiteral("designerTabs"))->setCurrentIndex(1);
        designer->show();
        search(QStringLiteral("L7160"));
        choose(QStringLiteral("Avery L7160"));
        const QString shape = m_view->model()->index(0, 4).data().toString();
        EXPECT_EQ(shape, QLatin1String(language) == QLatin1String("de_DE") ? QStringLiteral("Rechteck")
                                                                           : QStringLiteral("Rectangle"));
        const QImage shot = designer->grab().toImage();
        ASSERT_TRUE(shot.save(path(QStringLiteral("sheet-tab-%1.png").arg(QLatin1String(language)))));
        // The preview draws the five codes' barcodes: dark pixels on the page, whose outlines are light.
        QWidget* preview = designer->findChild<QWidget*>(QStringLiteral("sheetPreview"));
        const QImage page = preview->grab().toImage();
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 120 ? 1 : 0;
        EXPECT_GT(dark, 10);
    }
}

} // namespace vantrel
