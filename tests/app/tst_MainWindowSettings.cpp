/*
 * Checks that the main window keeps its options, panels, geometry, splitters, export name and
 * recent file lists in QSettings from one run to the next, ignores stored values out of range, and
 * resets to its start values on request. WindowState gathers every visible control, the status
 * bar's size text and the settings as text. stateOf reads it from any window, so a whole state
 * from the fixture window m_form can be compared with a fresh MainWindow that reads the same
 * store. m_prompts supplies the answers, colours and file names that dialogs ask for, and records
 * what they showed.
 */
#include "app/RecentFiles.h"
#include "app/RememberedSettings.h"
#include "app/datalist/DataListController.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SymbologyPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>

#include <ostream>

namespace vantrel {

namespace {

// Every control a user sees of the options, the window's size and its splitters.
struct WindowState {
    QString symbology;
    int barHeight;
    int whitespace;
    int borderType;
    int borderWidth;
    // The width box's enabled state; a first start has it false with border type 0.
    bool borderWidthEnabled;
    bool showTextChecked;
    // Read beside the check box so that a state where the menu action and the check box disagree
    // fails the comparison.
    bool showTextActionChecked;
    int zoom;
    QString dpi;
    double moduleMm;
    bool verify;
    bool fillPane;
    bool indexedPng;
    // isVisibleTo asks whether the button would show within the window, so the answer does not
    // depend on the window itself being on screen.
    bool loadShown;
    bool recentFilesEnabled;
    QSize size;
    QList<int> topSplitter;
    QList<int> mainSplitter;
    // Included so that a state whose options match but whose generated symbol differs still fails
    // to compare equal.
    QString imageSize;   // the status bar's size and scale: the generation the options make
    QByteArray settings; // the settings in stored order, as text

    // Defaulted, so it compares every field in declaration order; one differing control fails
    // EXPECT_EQ, and PrintTo shows both states.
    bool operator==(const WindowState&) const = default;
};

// Googletest finds this through argument-dependent lookup and uses it to print a WindowState in
// failure messages; booleans print as 0 or 1 and splitter sizes as comma-joined lists.
void PrintTo(const WindowState& state, std::ostream* out) {
    auto sizes = [](const QList<int>& list) {
        QStringList texts;
        for (int size : list)
            texts << QString::number(size);
        return texts.join(QLatin1Char(',')).toStdString();
    };
    *out << state.symbology.toStdString() << " height " << state.barHeight << " whitespace "
         << state.whitespace << " border " << state.borderType << "/" << state.borderWidth
         << (state.borderWidthEnabled ? "+" : "-") << " text " << state.showTextChecked
         << state.showTextActionChecked << " zoom " << state.zoom << " dpi " << state.dpi.toStdString()
         << " module " << state.moduleMm << " verify " << state.verify << " fill " << state.fillPane
         << " indexed PNG " << state.indexedPng << " load " << state.loadShown << state.recentFilesEnabled
         << " size " << state.size.width() << "x" << state.size.height() << " splitters "
         << sizes(state.topSplitter) << " " << sizes(state.mainSplitter) << " "
         << state.imageSize.toStdString() << " " << state.settings.toStdString();
}

// Turns the twelve stored fields into one space-separated Latin-1 line, so two settings compare
// with EXPECT_EQ and print readably on failure. Each chained arg fills the lowest remaining
// marker, so %10 to %12 take the two colours and the resolution after %1 to %9 are filled.
QByteArray settingsText(const BarcodeSettings& settings) {
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12")
        .arg(settings.symbology.number())
        .arg(settings.rotation)
        .arg(settings.whitespace)
        .arg(settings.barHeight)
        .arg(settings.borderWidth)
        .arg(settings.borderFlags)
        .arg(double(settings.scale))
        .arg(settings.showText)
        .arg(settings.backgroundColor)
        .arg(settings.foregroundColor)
        .arg(settings.dpi)
        .arg(settings.moduleMm)
        .toLatin1();
}

// Looks a child up by object name; findChild gives null for an unknown name, and stateOf
// dereferences the result unchecked.
template <typename T> T* child(MainWindow& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

WindowState stateOf(MainWindow& window) {
    // Lets pending events run before any control is read, so work the window posts to the event
    // loop is already reflected in the state.
    QCoreApplication::processEvents();
    return {child<QComboBox>(window, "symbologyBox")->currentText(),
            child<QSpinBox>(window, "heightSpin")->value(),
            child<QSpinBox>(window, "whitespaceSpin")->value(),
            child<QComboBox>(window, "borderTypeBox")->currentIndex(),
            child<QSpinBox>(window, "borderWidthSpin")->value(),
            child<QSpinBox>(window, "borderWidthSpin")->isEnabled(),
            child<QCheckBox>(window, "showTextCheck")->isChecked(),
            window.findChild<QAction*>(QStringLiteral("showTextAction"))->isChecked(),
            child<QSlider>(window, "zoomSlider")->value(),
            child<QComboBox>(window, "dpiBox")->currentText(),
            child<QDoubleSpinBox>(window, "moduleMmSpin")->value(),
            window.findChild<QAction*>(QStringLiteral("verifyAction"))->isChecked(),
            window.findChild<QAction*>(QStringLiteral("fillPreviewAction"))->isChecked(),
            window.findChild<QAction*>(QStringLiteral("indexedPngAction"))->isChecked(),
            child<QPushButton>(window, "loadButton")->isVisibleTo(&window),
            child<QMenu>(window, "recentFilesMenu")->isEnabled(),
            window.size(),
            child<QSplitter>(window, "topSplitter")->sizes(),
            child<QSplitter>(window, "mainSplitter")->sizes(),
            statusPanelText(window, "imageSizeLabel"),
            settingsText(MainWindowTestAccess{window}.settings())};
}

class WindowSettingsTest : public MainWindowTest {
protected:
    // Keeps the temporary folder after a failed test, so the files it wrote can be inspected;
    // otherwise QTemporaryDir deletes it.
    ~WindowSettingsTest() override {
        if (HasFailure())
            m_dir.setAutoRemove(false);
    }

    // Changes every remembered option away from its start value, as a user would.
    void changeEverything() {
        // Moves every field WindowState holds away from the first-start values checked in
        // AFirstStartShowsTheStartValues, so a field that is not restored shows up as a
        // difference.
        chooseSymbology("QR Code (ISO 18004)");
        type(QStringLiteral("remembered"));
        find<QSpinBox>("heightSpin")->setValue(80);
        find<QSpinBox>("whitespaceSpin")->setValue(5);
        choose("borderTypeBox", QStringLiteral("All"));
        find<QSpinBox>("borderWidthSpin")->setValue(3);
        actionNamed("showTextAction")->trigger();
        actionNamed("rotateRightAction")->trigger();
        find<QComboBox>("dpiBox")->setCurrentText(QStringLiteral("300"));
        // setCurrentText emits no editingFinished, so the signal is emitted here as a typed entry
        // would produce it.
        emit find<QComboBox>("dpiBox")->lineEdit()->editingFinished();
        find<QSlider>("zoomSlider")->setValue(70);
        // setChecked gives a fixed end state, where trigger would only toggle whatever state the
        // action started in.
        actionNamed("fillPreviewAction")->setChecked(false);
        actionNamed("indexedPngAction")->trigger();
        // Queued in order: the first colour answers the background dialog and the second the
        // foreground dialog, which are triggered next.
        m_prompts.colors = {QColor(Qt::yellow), QColor(Qt::darkBlue)};
        actionNamed("backgroundColorAction")->trigger();
        actionNamed("foregroundColorAction")->trigger();
        actionNamed("verifyAction")->setChecked(false);
        m_form.resize(760, 640); // within the offscreen screen, with room for a frame
        find<QSplitter>("topSplitter")->setSizes({350, 410});
        find<QSplitter>("mainSplitter")->setSizes({300, 250});
    }

    // Writes contents to a file of that name in the temporary folder, replacing any earlier file.
    // It returns the path even when opening failed, after recording a test failure. The default
    // contents are two lines.
    QString file(const char* name, const QByteArray& contents = "A\nB\n") const {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
        return path;
    }

    // The entries a submenu shows when it opens, without their numbers.
    static QString entryText(const QAction* action) {
        // Strips a leading accelerator number such as "&1 " so entries compare as bare paths. It
        // is static, so it is compiled once.
        static const QRegularExpression number(QStringLiteral("^&\\d+ "));
        return QString(action->text()).remove(number);
    }
    static QStringList entries(QMenu* menu) {
        // Emitted by hand because the menu's entries are compared as they stand once the menu is
        // about to show.
        emit menu->aboutToShow();
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << entryText(action);
        return texts;
    }
    // Refreshes the entries the same way, then triggers the first whose text matches. When none
    // matches it records a failure and the test goes on.
    static void chooseEntry(QMenu* menu, const QString& text) {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (entryText(action) == text)
                return action->trigger();
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
};

// What a window shows on a first start: the values the program has always started with.
TEST_F(WindowSettingsTest, AFirstStartShowsTheStartValues) {
    // The fixture window has been shown with an empty store, so this is a first start.
    const WindowState state = stateOf(m_form);
    EXPECT_EQ(state.symbology, QStringLiteral("Aztec Code (ISO 24778)"));
    EXPECT_EQ(state.barHeight, 50);
    EXPECT_EQ(state.whitespace, 0);
    EXPECT_EQ(state.borderType, 0);
    EXPECT_EQ(state.borderWidth, 1);
    EXPECT_FALSE(state.borderWidthEnabled);
    EXPECT_TRUE(state.showTextChecked);
    EXPECT_EQ(state.zoom, 100);
    EXPECT_EQ(state.dpi, QStringLiteral("96"));
    EXPECT_NEAR(state.moduleMm, 0.53, 0.005);
    EXPECT_TRUE(state.verify);
    EXPECT_TRUE(state.fillPane);
    EXPECT_FALSE(state.indexedPng);
    // Today's size with the message line, or the least the window needs.
    const QSize start(717, 523 + m_form.menuBar()->sizeHint().height() +
                               m_form.findChild<QWidget*>(QStringLiteral("messageLine"))->height());
    // The width is exact, while the height may be larger, as the streamed message explains.
    EXPECT_EQ(state.size.width(), start.width());
    EXPECT_GE(state.size.height(), start.height()) << "higher where the input panel needs it";
    EXPECT_EQ(state.settings, settingsText(BarcodeSettings()));
    // The store must still be empty after showing the window.
    EXPECT_TRUE(QSettings().allKeys().isEmpty()) << "a start stores nothing";
}

TEST_F(WindowSettingsTest, EverythingChangedComesBackInTheNextRun) {
    changeEverything();
    {
        // Options are stored as they change: a run that ends without a clean close keeps them.
        MainWindow next;
        next.show();
        // The second window is built while m_form is still open, so the only path for the options
        // is what was already written to the store.
        EXPECT_EQ(settingsText(MainWindowTestAccess{next}.settings()), settingsText(m_internals.settings()));
        EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("verifyAction"))->isChecked());
        EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("indexedPngAction"))->isChecked());
    }
    // Closing is expected to succeed, and the state is read afterwards, so whatever closing stores
    // is included.
    ASSERT_TRUE(m_form.close());
    const WindowState changed = stateOf(m_form);
    EXPECT_NE(changed.settings, settingsText(BarcodeSettings()));
    MainWindow next;
    next.show();
    // Typed as changeEverything typed it, so imageSize, which follows the generated symbol, can
    // match.
    MainWindowTestAccess{next}.inputEdit().setText(QStringLiteral("remembered"));
    // Compares the whole state, size and splitter sizes included, with the state of the closed
    // window.
    EXPECT_EQ(stateOf(next), changed);
}

// Each View entry hides its panel and brings it back; what is hidden stays hidden in the next run, and
// "Show All Panels" (as Reset to Defaults) brings every one back.
TEST_F(WindowSettingsTest, TheViewMenuHidesAndBringsBackEveryPanel) {
    // Each View action paired with the widget it shows or hides.
    const std::pair<const char*, const char*> panels[] = {{"showOptionsAction", "barcodePanelScroll"},
                                                          {"showPreviewAction", "previewSide"},
                                                          {"showInputAction", "inputPanelScroll"},
                                                          {"showToolBarAction", "mainToolBar"},
                                                          {"showStatusBarAction", "statusBar"}};
    QMenu* view = nullptr;
    // Finds the View menu by its text, mnemonic ampersand included.
    for (QAction* menu : m_form.menuBar()->actions())
        if (menu->text() == QStringLiteral("&View"))
            view = menu->menu();
    ASSERT_NE(view, nullptr) << "a View menu in the menu bar";
    for (const auto& [action, panel] : panels) {
        EXPECT_TRUE(view->actions().contains(actionNamed(action))) << action;
        EXPECT_TRUE(actionNamed(action)->isChecked()) << action;
        EXPECT_TRUE(find<QWidget>(panel)->isVisible()) << panel;
        // trigger toggles the checked action off, and the panel must hide.
        actionNamed(action)->trigger();
        EXPECT_FALSE(find<QWidget>(panel)->isVisible()) << panel;
    }
    // After closing, each panel stays hidden and each action unchecked in the next run.
    ASSERT_TRUE(m_form.close());
    {
        MainWindow next;
        next.show();
        for (const auto& [action, panel] : panels) {
            EXPECT_FALSE(next.findChild<QAction*>(QString::fromLatin1(action))->isChecked()) << action;
            EXPECT_FALSE(next.findChild<QWidget*>(QString::fromLatin1(panel))->isVisible()) << panel;
        }
        // Show All Panels brings every panel back.
        next.findChild<QAction*>(QStringLiteral("showAllPanelsAction"))->trigger();
        for (const auto& [action, panel] : panels)
            EXPECT_TRUE(next.findChild<QWidget*>(QString::fromLatin1(panel))->isVisible()) << panel;
        // Hides the preview again so the reset has something to undo; the Yes answer confirms the
        // reset's prompt.
        next.findChild<QAction*>(QStringLiteral("showPreviewAction"))->trigger();
        m_prompts.answers = {MessageAnswer::Yes};
        next.findChild<QAction*>(QStringLiteral("resetSettingsAction"))->trigger();
        EXPECT_TRUE(next.findChild<QWidget*>(QStringLiteral("previewSide"))->isVisible())
            << "reset brings it back";
    }
}

// A hand-edited or old file: values no control could hold are ignored, the others are used.
TEST_F(WindowSettingsTest, StoredValuesOutOfRangeAreIgnored) {
    // A default-constructed QSettings addresses the same store the window reads; values are
    // written before the window is built.
    QSettings store;
    // Whitespace 7 and the showText string "false" are the entries the checks below expect to be
    // taken; the others must give way to start values.
    const std::pair<const char*, QVariant> stored[] = {
        {"barcode/symbology", 12345},
        {"barcode/barHeight", 9999},
        {"barcode/whitespace", 7},
        {"barcode/rotation", 45},
        {"barcode/borderFlags", 6},
        {"barcode/borderWidth", -3},
        {"barcode/scale", QStringLiteral("lots")},
        {"barcode/showText", QStringLiteral("false")},
        {"barcode/foregroundColor", -1},
        {"window/geometry", QByteArray("not a geometry")},
        {"window/topSplitter", QByteArray(5000, '\xff')},
        {remembered::kVerify.key, QStringLiteral("no")},
    };
    for (const auto& [key, value] : stored)
        store.setValue(QString::fromLatin1(key), value);
    // Written out before the window is built, so the new window reads these values.
    store.sync();
    MainWindow next;
    next.show();
    const WindowState state = stateOf(next);
    // Symbology 12345 yields Aztec and height 9999 yields 50, the first-start values.
    EXPECT_EQ(state.symbology, QStringLiteral("Aztec Code (ISO 24778)"));
    EXPECT_EQ(state.barHeight, 50);
    EXPECT_EQ(state.whitespace, 7);
    EXPECT_EQ(MainWindowTestAccess{next}.settings().whitespace, 7);
    EXPECT_EQ(MainWindowTestAccess{next}.settings().rotation, 0);
    EXPECT_EQ(MainWindowTestAccess{next}.settings().borderFlags, 0);
    EXPECT_EQ(state.borderType, 0);
    EXPECT_EQ(state.borderWidth, 1);
    EXPECT_EQ(state.zoom, 100);
    EXPECT_FALSE(state.showTextChecked);
    // A foreground colour of -1 must come back as 0.
    EXPECT_EQ(MainWindowTestAccess{next}.settings().foregroundColor, 0u);
    // The broken geometry and splitter data leave the same size as the fixture window, which
    // started from an empty store.
    EXPECT_EQ(state.size, stateOf(m_form).size);
}

// Every offered symbology comes back with its editor, and with the rotation that choosing it by hand resets.
TEST_F(WindowSettingsTest, EveryOfferedSymbologyComesBackWithItsRotation) {
    // A fresh store value and a fresh window for each catalogue entry; SCOPED_TRACE names the
    // entry in any failure.
    for (const SymbologyEntry& entry : kSymbologyCatalogue) {
        QSettings store;
        store.setValue(QStringLiteral("barcode/symbology"), entry.symbology.number());
        store.setValue(QStringLiteral("barcode/rotation"), 180);
        store.sync();
        MainWindow next;
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(child<QComboBox>(next, "symbologyBox")->currentText(), QString::fromLatin1(entry.name));
        EXPECT_EQ(MainWindowTestAccess{next}.settings().symbology, entry.symbology);
        // A restored rotation of 180 is kept, unlike a symbology chosen by hand.
        EXPECT_EQ(MainWindowTestAccess{next}.settings().rotation, 180);
        EXPECT_EQ(MainWindowTestAccess{next}.inputEdit().type(), entry.kind);
        // Load is enabled exactly for the two-dimensional kinds.
        EXPECT_EQ(next.findChild<QAction*>(QStringLiteral("loadAction"))->isEnabled(),
                  entry.kind == SymbologyKind::TwoDimensional);
    }
}

TEST_F(WindowSettingsTest, ResetToDefaultsAsksThenStartsAsTheFirstTime) {
    const WindowState firstStart = stateOf(m_form);
    changeEverything();
    const WindowState changed = stateOf(m_form);
    // The first reset is answered No and must be a confirmation that leaves every control as
    // changed.
    m_prompts.answers = {MessageAnswer::No};
    actionNamed("resetSettingsAction")->trigger();
    EXPECT_EQ(m_prompts.kinds.back(), MessageKind::Confirmation);
    EXPECT_EQ(stateOf(m_form), changed) << "No keeps everything";

    m_prompts.answers = {MessageAnswer::Yes};
    actionNamed("resetSettingsAction")->trigger();
    // Not const, as imageSize is overwritten below.
    WindowState reset = stateOf(m_form);
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("remembered")) << "the input stays";
    // Yes empties the store; any leftover keys are printed on failure.
    EXPECT_TRUE(QSettings().allKeys().isEmpty())
        << QSettings().allKeys().join(QLatin1Char(' ')).toStdString();
    // The first start showed the empty input of Aztec; the symbology is the same, the input is the user's.
    reset.imageSize = firstStart.imageSize;
    EXPECT_EQ(reset, firstStart);

    // A run after the reset must start exactly as the first start did, its input empty as then.
    ASSERT_TRUE(m_form.close());
    MainWindow next;
    next.show();
    EXPECT_EQ(stateOf(next), firstStart);
}

TEST_F(WindowSettingsTest, TheExportDialogOffersTheLastNameInTheNextRun) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QString name = m_dir.filePath(QStringLiteral("last.png"));
    // The export dialog is answered with a file name in the temporary folder, and the file must
    // then exist.
    m_prompts.fileNames = {std::optional<QString>(name)};
    m_internals.exportToFile(ExportFormat::PNG);
    ASSERT_TRUE(QFileInfo::exists(name));
    MainWindow next;
    MainWindowTestAccess{next}.inputEdit().setText(QStringLiteral("123"));
    // The second window's dialog is cancelled; only the name it started from matters.
    m_prompts.fileNames = {std::nullopt};
    MainWindowTestAccess{next}.exportToFile(ExportFormat::PNG);
    // startNames records the name each file dialog started with; the last one must be the file
    // exported in the earlier run.
    EXPECT_EQ(m_prompts.startNames.last(), name);
}

TEST_F(WindowSettingsTest, LoadedFilesAreListedUnderRecentFiles) {
    chooseSymbology("QR Code (ISO 18004)");
    const QString first = file("first.txt", "one\n");
    const QString second = file("second.txt", "two\n");
    // Two queued names answer the two Load clicks in order.
    m_prompts.fileNames = {std::optional<QString>(first), std::optional<QString>(second)};
    find<QPushButton>("loadButton")->click();
    find<QPushButton>("loadButton")->click();
    // The first open dialog starts from an empty path, the second from the folder of the file
    // loaded before it.
    EXPECT_EQ(m_prompts.openStarts, QStringList({QString(), m_dir.path()})) << "the folder of the last file";
    auto* recent = find<QMenu>("recentFilesMenu");
    // Newest first: second was loaded last.
    EXPECT_EQ(entries(recent), QStringList({second, first}));

    // Loading first again moves it to the top of the list.
    chooseEntry(recent, first);
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("one\n"));
    EXPECT_EQ(entries(recent), QStringList({first, second})) << "the file loaded last comes first";

    // A file removed from disk is dropped from the list with a message, and the input keeps its
    // earlier text.
    QFile::remove(second);
    chooseEntry(recent, second);
    EXPECT_EQ(m_prompts.messages.last(),
              QStringLiteral("File %1 no longer exists; it was removed from the list.").arg(second));
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("one\n"));
    EXPECT_EQ(entries(recent), QStringList({first}));
}

// Recent Files is always enabled, so the File menu's arrow keys land on the same items every time; its
// entries are greyed where there is nothing to load or the input is a single line, as Load is hidden then.
TEST_F(WindowSettingsTest, RecentFilesStaysEnabledAndGreysItsEntries) {
    const QString loaded = file("loaded.txt", "one\n");
    // Entries are enabled only in the last case: a file to load and a two-dimensional symbology.
    const struct {
        const char* symbology;
        bool withFile;
        bool entriesEnabled;
    } cases[] = {
        {"Code 128 (ISO 15417)", false, false},
        {"QR Code (ISO 18004)", false, false},
        {"Code 128 (ISO 15417)", true, false},
        {"QR Code (ISO 18004)", true, true},
    };
    auto* recent = find<QMenu>("recentFilesMenu");
    for (const auto& [symbology, withFile, entriesEnabled] : cases) {
        SCOPED_TRACE(std::string(symbology) + (withFile ? " with a file" : " without files"));
        // The store is changed directly, before the symbology is chosen; entries() then rebuilds
        // the menu from it.
        if (withFile)
            RecentFiles(remembered::kRecentLoaded).add(loaded);
        else
            QSettings().remove(QString::fromLatin1(remembered::kRecentLoaded.key));
        chooseSymbology(symbology);
        EXPECT_TRUE(recent->isEnabled());
        EXPECT_TRUE(recent->menuAction()->isEnabled());
        // With nothing stored the menu shows one "No recent files" placeholder.
        EXPECT_EQ(entries(recent),
                  withFile ? QStringList({loaded}) : QStringList({QStringLiteral("No recent files")}));
        for (const QAction* entry : recent->actions())
            EXPECT_EQ(entry->isEnabled(), entriesEnabled) << entry->text().toStdString();
    }
}

// Importing appends each line of the file as a row: two lines give two rows.
TEST_F(WindowSettingsTest, ImportedFilesAreListedUnderRecentImports) {
    const QString list = file("codes.txt", "A1\nB2\n");
    m_prompts.fileNames = {std::optional<QString>(list)};
    actionNamed("importTextFileAction")->trigger();
    EXPECT_EQ(m_internals.dataList().model().rowCount(), 2);
    auto* recent = find<QMenu>("recentImportsMenu");
    EXPECT_EQ(entries(recent), QStringList({list}));

    // The same path is rewritten with new lines, so choosing the entry imports the file again and
    // appends: 2 rows become 4, with row 3 being "D4".
    file("codes.txt", "C3\nD4\n");
    chooseEntry(recent, list);
    EXPECT_EQ(m_internals.dataList().model().rowCount(), 4);
    EXPECT_EQ(m_internals.dataList().model().code(3), QStringLiteral("D4"));
    // A cancelled import dialog still shows where it started: the folder of the last imported
    // file.
    m_prompts.fileNames = {std::nullopt};
    actionNamed("importTextFileAction")->trigger();
    EXPECT_EQ(m_prompts.openStarts.last(), m_dir.path());

    // A missing file imports nothing, is dropped, and leaves only the disabled placeholder.
    QFile::remove(list);
    chooseEntry(recent, list);
    EXPECT_EQ(m_internals.dataList().model().rowCount(), 4);
    EXPECT_EQ(entries(recent), QStringList({QStringLiteral("No recent files")}));
    EXPECT_FALSE(recent->actions().front()->isEnabled());
}

} // namespace

} // namespace vantrel
