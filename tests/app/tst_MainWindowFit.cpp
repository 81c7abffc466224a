// The window on small screens and at 150 %: it opens inside the screen, shrinks to fit it, and shows its
// texts whole. tests/CMakeLists.txt runs these tests once more on each screen of tests/app/screens.
#include "app/AboutDialog.h"
#include "app/RememberedSettings.h"
#include "app/StatusPanel.h"
#include "app/WindowFrame.h"
#include "app/datalist/AddCodeDialog.h"
#include "app/datalist/AddSequenceDialog.h"
#include "app/datalist/BatchExportDialog.h"
#include "app/datalist/CsvImportDialog.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/LanguageScope.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// What a user cannot read of `widget`'s text at its present size; empty when all of it shows.
std::string clipping(QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                              : label->width() < label->sizeHint().width())
            return "label \"" + label->text().toStdString() + "\"";
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The shown entry may be any of them; of the system's fonts, only the one chosen is checked.
        if (qobject_cast<QFontComboBox*>(combo)) {
            if (metrics.horizontalAdvance(combo->currentText()) > field.width())
                return combo->objectName().toStdString() + " font \"" + combo->currentText().toStdString() +
                       "\"";
            return {};
        }
        for (int i = 0; i < combo->count(); ++i)
            if (metrics.horizontalAdvance(combo->itemText(i)) > field.width())
                return combo->objectName().toStdString() + " entry \"" + combo->itemText(i).toStdString() +
                       "\"";
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
            return "button \"" + button->text().toStdString() + "\"";
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (group->width() < metrics.horizontalAdvance(group->title()))
            return "group \"" + group->title().toStdString() + "\"";
    }
    return {};
}

std::vector<std::string> clippedTexts(QWidget* root) {
    std::vector<std::string> clipped;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->inherits("QComboBoxPrivateContainer"))
            continue;
        if (const std::string text = clipping(widget); !text.empty())
            clipped.push_back(text + " in " + widget->parentWidget()->objectName().toStdString());
    }
    return clipped;
}

std::string printed(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts)
        all += "\n  " + text;
    return all;
}

class MainWindowFitTest : public MainWindowTest {
protected:
    QRect available() const { return m_form.screen()->availableGeometry(); }
    // The size the window has on a first start on a screen large enough for it.
    QSize defaultSize() {
        return QSize(717,
                     523 + m_form.menuBar()->sizeHint().height() + find<QWidget>("messageLine")->height());
    }
    void showAt(QSize size) {
        m_form.resize(size);
        QCoreApplication::processEvents();
    }
    std::string where() const {
        const QRect screen = available();
        return "on a " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
               " screen at " + std::to_string(int(m_form.screen()->devicePixelRatio() * 100)) + " %";
    }
};

} // namespace

// The window opens inside the screen with room for its title bar, and can be made as small as the screen.
TEST_F(MainWindowFitTest, TheWindowOpensInsideTheScreenAndShrinksToIt) {
    const QRect screen = available();
    const QSize frame = kWindowFrameAllowance;
    // Inside the screen, with room left for a title bar and borders the platform does not report yet.
    EXPECT_TRUE(screen.contains(m_form.frameGeometry())) << where();
    EXPECT_LE(m_form.width() + frame.width(), screen.width()) << where();
    EXPECT_LE(m_form.height() + frame.height(), screen.height()) << where();
    // Higher than the default where the input panel needs it and the screen has room.
    const QSize start = defaultSize().boundedTo(screen.size() - frame);
    EXPECT_EQ(m_form.width(), start.width()) << where();
    EXPECT_GE(m_form.height(), start.height()) << where();
    const QSize least = m_form.minimumSizeHint().expandedTo(m_form.minimumSize());
    EXPECT_LE(least.width() + frame.width(), screen.width()) << where();
    EXPECT_LE(least.height() + frame.height(), screen.height()) << where();

    // A size and place stored on a larger screen, partly off this one, come back inside it.
    m_form.resize(1600, 1200);
    m_form.move(-137, -87);
    QSettings().setValue(QLatin1String(remembered::kWindowGeometry.key), m_form.saveGeometry());
    MainWindow next;
    EXPECT_TRUE(screen.contains(next.frameGeometry()))
        << where() << ": " << next.x() << "," << next.y() << " " << next.width() << "x" << next.height();
    EXPECT_LE(next.height() + frame.height(), screen.height()) << where();
    QSettings().remove(QLatin1String(remembered::kWindowGeometry.key));
}

// However small the screen and however the handles are dragged, no splitter leaves a panel without room:
// the input shows a few lines, the options and the preview stay.
TEST_F(MainWindowFitTest, NoSplitterLeavesAPanelWithoutRoom) {
    auto* input = find<QWidget>("inputPanelScroll");
    const int lines = 3 * input->fontMetrics().lineSpacing();
    EXPECT_GE(input->height(), lines) << where();
    for (const char* name : {"mainSplitter", "topSplitter"}) {
        auto* splitter = find<QSplitter>(name);
        for (const QList<int>& sizes : {QList<int>{100000, 0}, QList<int>{0, 100000}}) {
            splitter->setSizes(sizes);
            QCoreApplication::processEvents();
            for (int i = 0; i < splitter->count(); ++i) {
                EXPECT_GT(splitter->sizes().at(i), 20) << name << " " << i << " " << where();
            }
        }
    }
    EXPECT_GE(input->height(), lines) << where();
}

// At the default size the whole error, the whole verdict and every count are readable without a tooltip.
TEST_F(MainWindowFitTest, TheMessageTheVerdictAndTheCountsShowWhole) {
    struct Case {
        const char* symbology;
        QString input;
        ColorValue foreground;
        bool error;
    };
    const Case cases[] = {
        {"Code 128 (ISO 15417)", QStringLiteral("123\u0416\u0416"), 0x000000, true},
        {"European Article Number (EAN)", QStringLiteral("12345678901234567890"), 0x000000, true},
        {"Code 128 (ISO 15417)", QStringLiteral("Korvath"), 0xCCCCCC, false},
        {"QR Code (ISO 18004)", QStringLiteral("Korvath Vantrel"), 0x000000, false},
    };
    showAt(defaultSize());
    find<QComboBox>("dpiBox")->setCurrentText(QStringLiteral("300"));
    emit find<QComboBox>("dpiBox")->activated(0);
    for (const Case& test : cases) {
        const std::string label = std::string(test.symbology) + " " + test.input.toStdString();
        setForeground(test.foreground);
        chooseSymbology(test.symbology);
        m_internals.inputEdit().setText(test.input);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_internals.isVerifying(); }, 10000));
        QCoreApplication::processEvents();
        ASSERT_EQ(m_internals.hasError(), test.error) << label;
        EXPECT_EQ(statusText("verdictLabel").isEmpty(), test.error) << label;
        for (const char* name :
             {"statusMessage", "verdictLabel", "imageSizeLabel", "printedSizeLabel", "inputLengthLabel"}) {
            auto* panel = find<StatusPanel>(name);
            if (panel->isVisible()) {
                EXPECT_EQ(panel->shownText(), panel->text()) << label << ": " << name;
            }
        }
    }
}

namespace {

// The window in one of its languages: the language is in place before the window builds its texts.
class TranslatedWindowTest : public ::testing::WithParamInterface<const char*>,
                             public LanguageScope,
                             public MainWindowFitTest {
protected:
    TranslatedWindowTest() : LanguageScope(QLocale(QString::fromLatin1(GetParam()))) {}
    std::string language() const { return std::string(" in ") + GetParam(); }
};

} // namespace

// The longest texts the options can show fit their controls: the rounding note at 203 dpi and 0.33 mm, the
// resolution's caption beside it, every border type and every symbology's name.
TEST_P(TranslatedWindowTest, NoPanelCutsItsTexts) {
    showAt(defaultSize());
    chooseSymbology("Code 128 (ISO 15417)");
    auto* dpi = find<QComboBox>("dpiBox");
    dpi->setCurrentText(QStringLiteral("203"));
    emit dpi->activated(0);
    find<QDoubleSpinBox>("moduleMmSpin")->setValue(0.33);
    auto* border = find<QComboBox>("borderTypeBox");
    border->setCurrentIndex(1); // "Top and Bottom"
    emit border->activated(1);
    QCoreApplication::processEvents();
    const QString rounded =
        QCoreApplication::translate("vantrel::MainWindow", "Rounded to %1 mm (%2 px): more than 10 % off")
            .section(u'%', 0, 0);
    ASSERT_TRUE(find<QLabel>("moduleFitLabel")->text().startsWith(rounded))
        << find<QLabel>("moduleFitLabel")->text().toStdString() << language();
    for (const char* panel : {"barcodePanel", "inputPanel", "statusBar"})
        EXPECT_EQ(printed(clippedTexts(find<QWidget>(panel))), "") << panel << " " << where() << language();
    find<QTabWidget>("inputTabs")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(printed(clippedTexts(find<QWidget>("inputPanel"))), "")
        << "the data list " << where() << language();
}

// Each menu gives each of its entries a letter of its own, in every language.
TEST_P(TranslatedWindowTest, EveryMenuHasUniqueMnemonics) {
    for (QMenu* menu : m_form.menuBar()->findChildren<QMenu*>()) {
        QString taken;
        for (QAction* action : menu->actions()) {
            const QString text = action->text();
            const qsizetype marked = text.indexOf(u'&');
            if (action->isSeparator() || marked < 0 || marked + 1 >= text.size())
                continue;
            const QChar letter = text.at(marked + 1).toLower();
            EXPECT_FALSE(taken.contains(letter))
                << text.toStdString() << " in " << menu->title().toStdString() << language();
            taken += letter;
        }
    }
    QString bar;
    for (QAction* action : m_form.menuBar()->actions()) {
        const qsizetype marked = action->text().indexOf(u'&');
        ASSERT_GE(marked, 0) << action->text().toStdString() << language();
        EXPECT_FALSE(bar.contains(action->text().at(marked + 1).toLower()))
            << action->text().toStdString() << language();
        bar += action->text().at(marked + 1).toLower();
    }
}

// The window's texts are the language's own, and the sizes it shows use the language's numbers.
TEST_P(TranslatedWindowTest, TextsAndNumbersFollowTheLanguage) {
    EXPECT_EQ(m_form.menuBar()->actions().first()->text(),
              QCoreApplication::translate("vantrel::MainWindow", "&File"));
    if (std::string(GetParam()) != "en") {
        EXPECT_NE(m_form.menuBar()->actions().first()->text(), QStringLiteral("&File"));
    }
    showAt(defaultSize());
    chooseSymbology("Code 128 (ISO 15417)");
    auto* dpi = find<QComboBox>("dpiBox");
    dpi->setCurrentText(QStringLiteral("300"));
    emit dpi->activated(0);
    find<QDoubleSpinBox>("moduleMmSpin")->setValue(0.254);
    QCoreApplication::processEvents();
    const QString width = QLatin1Char('0') + QLocale().decimalPoint() + QStringLiteral("254");
    EXPECT_TRUE(find<QLabel>("moduleFitLabel")->text().contains(width))
        << find<QLabel>("moduleFitLabel")->text().toStdString() << language();
    EXPECT_EQ(find<QDoubleSpinBox>("moduleMmSpin")->text(), width) << language();
    const QString charset = find<QLabel>("charsetLabel")->text();
    EXPECT_EQ(charset, QCoreApplication::translate("SymbologyCatalogue", "ASCII-characters between 0..127"));
    EXPECT_EQ(charset == QStringLiteral("ASCII-characters between 0..127"), std::string(GetParam()) == "en")
        << charset.toStdString() << language();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::Values("en", "de", "fr"));

namespace {

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(BarcodeGenerator&)> make;
};

std::unique_ptr<QWidget> batchExportDialog(BarcodeGenerator& generator) {
    BatchCodes codes = codesFromList({QStringLiteral("A1"), QStringLiteral("B2")});
    codes.nameColumn = QStringLiteral("sku");
    codes.nameAt = [](int) { return QStringLiteral("n"); };
    return std::make_unique<BatchExportDialog>(nullptr, generator, codes);
}

// A name column whose header is longer than "Names from column" shows.
std::unique_ptr<QWidget> batchExportDialogLongColumn(BarcodeGenerator& generator) {
    BatchCodes codes = codesFromList({QStringLiteral("A1"), QStringLiteral("B2")});
    codes.nameColumn = QStringLiteral("Artikelbezeichnung im Lager");
    codes.nameAt = [](int) { return QStringLiteral("n"); };
    return std::make_unique<BatchExportDialog>(nullptr, generator, codes);
}

// Over an empty list: Row shows that the label holds its template text.
std::unique_ptr<QWidget> labelDesignerOverEmptyList(BarcodeGenerator& generator) {
    auto* list = new DataListModel;
    auto designer = std::make_unique<LabelDesigner>(nullptr, *list, 0, generator.settings());
    list->setParent(designer.get());
    return designer;
}

std::unique_ptr<QWidget> labelDesigner(BarcodeGenerator& generator) {
    auto* list = new DataListModel;
    list->appendNewCodes({QStringLiteral("A1"), QStringLiteral("B2")});
    auto designer = std::make_unique<LabelDesigner>(nullptr, *list, 0, generator.settings());
    list->setParent(designer.get()); // goes with the designer that reads it
    return designer;
}

// The designer with an object of the kind `addAction` adds selected: its property panel shows its fields.
std::function<std::unique_ptr<QWidget>(BarcodeGenerator&)> labelDesignerWith(const char* addAction) {
    return [addAction](BarcodeGenerator& generator) {
        std::unique_ptr<QWidget> designer = labelDesigner(generator);
        designer->findChild<QAction*>(QStringLiteral("newAction"))->trigger();
        designer->findChild<QAction*>(QString::fromLatin1(addAction))->trigger();
        return designer;
    };
}

// The letters marked with '&' in `texts` that an earlier one already took, each with its text.
std::vector<std::string> repeatedMnemonics(const QStringList& texts) {
    std::vector<std::string> repeated;
    QString taken;
    for (const QString& text : texts) {
        const qsizetype marked = text.indexOf(u'&');
        if (marked < 0 || marked + 1 >= text.size() || text.at(marked + 1) == u'&')
            continue;
        const QChar letter = text.at(marked + 1).toLower();
        if (taken.contains(letter))
            repeated.push_back(text.toStdString());
        taken += letter;
    }
    return repeated;
}

// Mnemonics that clash: within each menu of `root`'s menu bar, and among the labels, buttons, group boxes
// and tabs `root` shows at once.
std::vector<std::string> mnemonicClashes(QWidget* root) {
    std::vector<std::string> clashes;
    const auto add = [&clashes](const std::vector<std::string>& found, const QString& where) {
        for (const std::string& text : found)
            clashes.push_back(text + " in " + where.toStdString());
    };
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text());
        add(repeatedMnemonics(texts), menu->title());
    }
    if (auto* bar = root->findChild<QMenuBar*>()) {
        QStringList texts;
        for (QAction* action : bar->actions())
            texts.append(action->text());
        add(repeatedMnemonics(texts), QStringLiteral("the menu bar"));
    }
    QStringList shown;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            shown.append(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown.append(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            shown.append(group->title());
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                shown.append(tabs->tabText(i));
    }
    add(repeatedMnemonics(shown), QStringLiteral("the window"));
    return clashes;
}

const DialogCase kDialogs[] = {
    {"AboutDialog", [](BarcodeGenerator&) { return std::make_unique<AboutDialog>(); }},
    {"AddCodeDialog", [](BarcodeGenerator&) { return std::make_unique<AddCodeDialog>(); }},
    {"AddSequenceDialog", [](BarcodeGenerator&) { return std::make_unique<AddSequenceDialog>(); }},
    {"BatchExportDialog", batchExportDialog},
    {"BatchExportDialogLongColumn", batchExportDialogLongColumn},
    {"CsvImportDialog",
     [](BarcodeGenerator&) {
         return std::make_unique<CsvImportDialog>(nullptr,
                                                  QStringList{QStringLiteral("sku"), QStringLiteral("code")});
     }},
    {"LabelDesigner", labelDesigner},
    {"LabelDesignerOverEmptyList", labelDesignerOverEmptyList},
    {"LabelDesignerBarcode", labelDesignerWith("addBarcodeAction")},
    {"LabelDesignerText", labelDesignerWith("addTextAction")},
};

class TranslatedDialogTest : public ::testing::TestWithParam<std::tuple<const char*, DialogCase>> {};

} // namespace

// Every dialog, at the size it opens with, shows each of its texts whole in every language.
TEST_P(TranslatedDialogTest, NoDialogCutsItsTexts) {
    const auto& [language, dialog] = GetParam();
    const LanguageScope scope{QLocale(QString::fromLatin1(language))};
    BarcodeGenerator generator;
    const ForgottenSettings forgotten;
    const std::unique_ptr<QWidget> shown = dialog.make(generator);
    shown->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(printed(clippedTexts(shown.get())), "")
        << dialog.name << " in " << language << " at " << int(shown->devicePixelRatio() * 100) << " %";
    EXPECT_FALSE(shown->windowTitle().isEmpty()) << dialog.name;
}

// Every dialog opens inside the screen, with room for its title bar, and can be made as small as the screen.
TEST_P(TranslatedDialogTest, EveryDialogFitsTheScreen) {
    const auto& [language, dialog] = GetParam();
    const LanguageScope scope{QLocale(QString::fromLatin1(language))};
    BarcodeGenerator generator;
    const ForgottenSettings forgotten;
    const std::unique_ptr<QWidget> shown = dialog.make(generator);
    shown->show();
    QCoreApplication::processEvents();
    const QRect screen = shown->screen()->availableGeometry();
    const QSize frame = kWindowFrameAllowance;
    const QSize least = shown->minimumSizeHint().expandedTo(shown->minimumSize());
    const std::string where = std::string(dialog.name) + " in " + language + " on " +
                              std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                              " at " + std::to_string(int(shown->devicePixelRatio() * 100)) + " %";
    EXPECT_LE(shown->width() + frame.width(), screen.width()) << where << ": " << shown->width();
    EXPECT_LE(shown->height() + frame.height(), screen.height()) << where << ": " << shown->height();
    EXPECT_LE(least.width() + frame.width(), screen.width()) << where << ": least " << least.width();
    EXPECT_LE(least.height() + frame.height(), screen.height()) << where << ": least " << least.height();
}

// Every dialog gives each of its menu entries, and each of the controls it shows at once, a letter of
// its own, in every language.
TEST_P(TranslatedDialogTest, NoDialogRepeatsAMnemonic) {
    const auto& [language, dialog] = GetParam();
    const LanguageScope scope{QLocale(QString::fromLatin1(language))};
    BarcodeGenerator generator;
    const ForgottenSettings forgotten;
    const std::unique_ptr<QWidget> shown = dialog.make(generator);
    shown->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(printed(mnemonicClashes(shown.get())), "") << dialog.name << " in " << language;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedDialogTest,
                         ::testing::Combine(::testing::Values("en", "de", "fr"),
                                            ::testing::ValuesIn(kDialogs)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

} // namespace vantrel
