#pragma once

#include "app/CommandLine.h"
#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "barcode/Verifier.h"
#include "export/ExportFormats.h"

#include <QImage>
#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QPainter;
class QPrinter;
class QScrollArea;
class QSlider;
class QSplitter;
class QToolBar;
class QToolButton;

namespace vantrel {

class BackgroundVerifier;
class BarcodePanel;
class DataListController;
class InputEdit;
class InputEditCodeInput;
class InputPanel;
class MainStatusBar;
class MessageLine;
class PreviewCanvas;
struct RememberedSetting;

// The main window: the symbology and its options, the input editor, the preview with its zoom, the
// status bar, and the actions that menus and tool bars share. Every change of input or option
// regenerates the barcode at once.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // At start-up: offers back the data list's rows that the last run ended without saving.
    void offerUnsavedDataList();
    // Opens the files named on the command line: the first data list into the data list, then the first
    // label document in the label designer; every file not opened is named in one message first.
    void openFiles(const FilesToOpen& files);

signals:
    // After every generation (showStatusMessage), with its error flag and libzint's message (its warning
    // after a success with one, empty after one without); the data list stamps its rows from it.
    void generated(bool isError, const QString& message);
    // Each verdict the status bar shows: the decode of the last generation, read back in the background.
    void verified(const Verification& verification);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab walk the panels' controls as the eye reads them (orderTabs).
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Tests reach the window's state through it (tests/app/MainWindowTestAccess.h).
    friend struct MainWindowTestAccess;

    static constexpr int kImageMargin = 2;     // background pixels around the raster in `image`
    static constexpr int kInputLeastLines = 4; // the input panel's least height, in lines of text

    // Shows `settings` in every control and regenerates; an unknown symbology selects the list's first.
    // A copy: the generations on the way store settings and may change the caller's.
    void applyBarcodeSettings(BarcodeSettings settings);

    // The charset shown under the input, translated.
    QString charsetText() const;
    // The action of that object name ("addCodeAction"); null for an unknown name.
    QAction* actionNamed(const char* name) const;

    // The kind (1 linear, 2 two-dimensional) of the selected symbology; 1 when none is selected.
    SymbologyKind selectedSymbologyKind() const;

    void regenerateBarcode();
    // Shows libzint's `message` in the status message, or "Ready" (navy) when it is empty, and sets the
    // error flag: an error (red) when the symbol was not `drawn`, else a warning (amber).
    void showStatusMessage(const QString& message, bool drawn);
    void showImageSize(int width, int height);
    // Selects the combo box entry, enables the width for a border, regenerates.
    void setBorderType(BorderType type);
    void showImage();
    // Four-pixel black marks at the four corners of `bitmap`.
    static void drawCornerMarks(QImage& bitmap);
    // Centres the preview in its scroll area; a picture larger than the box starts at its top left.
    void centrePreview();
    // Device pixels per preview pixel edge: the largest whole factor that fits the pane while "Fill Pane"
    // is on and a barcode is shown, else one preview pixel per logical pixel.
    int previewMagnification() const;

    // Saves the shown barcode in `format` after asking for a file name; every outcome is shown.
    void exportToFile(ExportFormat format);
    // Print... and Print Preview...: Qt's dialogs over the shown barcode at its physical size
    // (MainWindowPrint.cpp).
    void print();
    void printPreview();
    // Data List -> Labels...: the label designer over the data list, with the document at `documentPath`
    // when one is given; nothing but its message when that cannot be read.
    void showLabelSheet(const QString& documentPath = QString());
    // Puts `image` on the clipboard, replacing what it held.
    void copyToClipboard();
    // Loads the text file at `path` into the multi-line input (Load, File -> Recent Files) and remembers
    // it; throws AppError when it cannot be read.
    void loadInputFile(const QString& path);
    // Edit -> Reset to Defaults: after a confirmation, forgets every stored setting and shows the window as
    // on a first start; the input and the data list stay.
    void resetToDefaults();

    // The colour of the status message: red after an error, amber after a warning, navy otherwise.
    QColor statusMessageColor() const;

    // Writes the shown code generated again at `scale`, a whole number of pixels per module that the zoom
    // missed, and says so.
    void exportAtWholePixels(ExportFormat format, const QString& fileName, float scale);
    // How PNG exports store their pixels, as "Indexed colours" says.
    PngColourType pngColours() const;

    // Building the window (MainWindowLayout.cpp).
    void buildActions();
    void buildMenus();
    void buildMainToolBar();
    QWidget* buildZoomStrip();
    QWidget* buildPreviewPanel();
    QWidget* buildInputPanel();
    // `panel` in a frameless scroll area, so that a small screen scrolls it rather than cutting it.
    static QScrollArea* scrollingPanel(QWidget* panel);
    // The status bar, and the message and verdict in a line of their own above it.
    void buildStatusBar();
    void connectActions();
    // The focus chain in the order the panels show their controls: the barcode settings, the input, then
    // the preview; derived from the layouts anew, so that a symbology's options fall into place.
    void orderTabs();
    // The View menu's toggles show their panels as remembered, and follow every change.
    void connectPanelToggles();
    void showAllPanels();
    QAction* newAction(const char* name, const QString& caption, const QString& hint, const QIcon& icon);
    // A checkable action checked as `setting` remembers it, and remembering every change of it.
    QAction* newRememberedToggle(const char* name, const QString& caption, const QString& hint,
                                 const QIcon& icon, const RememberedSetting& setting);

    void setInitialState();
    // Remembering between runs (MainWindowSettings.cpp).
    // At the default size and splitters, bounded by the screen and centred on it.
    void applyDefaultGeometry();
    // Moves the window to the middle of `available`, its top left corner inside it.
    void moveInside(const QRect& available);
    // Splits the default window between the options and the input panel, the window made higher for the
    // input's least height where the screen has room.
    void fitDefaultSplit();
    void restoreSettings();
    // Stores the generation settings when they differ from those stored last.
    void rememberBarcodeSettings();
    void saveSettings();
    // The data list's controller takes over the list view, its actions and "To List"
    // (MainWindowDataList.cpp).
    void connectDataList();
    // A list row with its own 2-D part was loaded: a composite symbology shows it in its 2-D component and
    // generates with it.
    void useRowCompositePart(const QString& part);
    void fillSymbologyList();
    // Verification of the generated barcode (MainWindow.cpp): starts the background decode, or clears the
    // verdict after a failed generation or while "Verify barcodes" is off.
    void verifyGenerated(bool generated, const QString& text);
    void showVerdict(const Verification& verification);
    void setVerifyEnabled(bool enabled);
    void showNoImage();
    // False, after saying "No image!", while the last generation failed.
    bool canPrint();
    // Prints the barcode on `printer`; a barcode that does not fit is a warning over `parent`.
    void printToPrinter(QPrinter& printer, QWidget* parent);
    void resizePreview(QSize size);
    // Magnifies the preview for its pane (previewMagnification), sizes and centres it.
    void fitPreview();

    // Resolution and module width against the zoom strip, one model (MainWindowSize.cpp).
    void connectSizeControls();
    // Shows the settings' resolution, module width and scale in their controls and the zoom strip.
    void showSizeSettings();
    // The zoom slider's position for a scale, and back: 1.00 is position 100, one step is 0.01.
    static int zoomPosition(float scale);
    float zoomScale(int position) const;
    void applyDpiText();
    // Sets the scale to the whole pixels nearest the module width, moves the zoom strip there, regenerates.
    void fitScaleToModule();
    // After a zoom: the module width becomes the one the scale draws.
    void takeModuleFromScale();
    void showModuleFit(const ModuleFit& fit);
    // "40.6x13.2 mm at 96 dpi": `width` x `height` pixels printed at the resolution; empty without pixels.
    QString printedSizeText(int width, int height) const;

    // Event handlers.
    void onSymbologyActivated();
    void onInputChanged();
    void connectBarcodePanel();
    // Takes a number the barcode panel reports into the settings and regenerates.
    void setNumber(int BarcodeSettings::*field, int value);
    void setShowText(bool checked);
    void rotateLeft();
    void rotateRight();
    void chooseColor(ColorValue BarcodeSettings::*field);
    void showColors();
    void clearInput();
    void useExample();
    void onZoomChanged(int position);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void loadInputFromFile();
    // Loads the file at `path` into the multi-line editor as Load does; an unreadable file, a linear
    // symbology's editor or a drop's `problem` is shown in an error box and leaves the input as it was.
    void loadInputFrom(const QString& path, const QString& problem = QString());
    void showDataList();
    // "Export All": one file per data list row (BatchExportDialog).
    void exportAll();
    void visitWebsite();
    void showAbout();

    // Controls.
    QToolBar* m_mainToolBar = nullptr;
    QToolButton* m_exportToolButton = nullptr;
    QToolButton* m_printToolButton = nullptr;
    QToolButton* m_borderToolButton = nullptr;
    QMenu* m_exportMenu = nullptr;
    QMenu* m_borderMenu = nullptr;
    QMenu* m_rotateMenu = nullptr;
    BarcodePanel* m_barcodePanel = nullptr;
    QToolButton* m_zoomNormalButton = nullptr;
    QSlider* m_zoomSlider = nullptr;
    QScrollArea* m_previewScroll = nullptr;
    QWidget* m_scrollContents = nullptr;
    QWidget* m_previewFrame = nullptr;
    PreviewCanvas* m_preview = nullptr;
    InputPanel* m_inputPanel = nullptr;
    MainStatusBar* m_statusBar = nullptr;
    MessageLine* m_messageLine = nullptr;
    QActionGroup* m_borderActions = nullptr;
    QSplitter* m_topSplitter = nullptr;
    QSplitter* m_mainSplitter = nullptr;
    QMenu* m_recentFilesMenu = nullptr;

    // State.
    std::unique_ptr<InputEdit> m_inputEdit;
    BarcodeGenerator m_generator;
    bool m_hasError = false;
    // The symbol was drawn with a warning of libzint's, which the message line shows.
    bool m_hasWarning = false;
    QImage m_image;
    QImage m_previewImage;
    QString m_saveDialogName; // the save dialog starts from the name chosen last
    std::unique_ptr<InputEditCodeInput> m_dataListInput;
    std::unique_ptr<DataListController> m_dataList;
    std::unique_ptr<BackgroundVerifier> m_verifier;
    bool m_previewIsBarcode = false;  // false while the preview shows "No image", which is never magnified
    BarcodeSettings m_storedSettings; // as stored last
    bool m_fitSplitOnShow = false;    // the default geometry waits for the first show to measure again
};

} // namespace vantrel
