#pragma once

#include "BarcodeGenerator.h"
#include "ExportFormats.h"
#include "SymbologyCatalogue.h"

#include <QImage>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;
class DataListController;
class InputEdit;
class InputEditCodeInput;
class LinkLabel;
class PreviewCanvas;
class StatusPanel;

// The main window: the symbology and its options, the input editor, the preview with its zoom, the
// status bar, and the actions that menus and tool bars share. Every change of input or option
// regenerates the barcode at once.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Called by ShowStatusMessage after every generation with its error flag and libzint's message
    // (empty after a success); the data list stamps its rows through it. Empty until someone sets it.
    std::function<void(bool isError, const QString& message)> UpdateDataListStatus;

    // What the last generation left, as the exports and the data list read it.
    bool HasError() const { return hasError; }
    const QImage& Image() const { return image; }
    const QImage& Preview() const { return preview; }
    BarcodeGenerator& Generator() { return generator; }
    BarcodeSettings& Settings() { return generator.settings; }
    InputEdit& inputEdit() { return *m_inputEdit; }
    DataListController& DataList() { return *dataList; }

    // Hosts that the data list fills in.
    QTableView* DataListView() const { return lvDataList; }
    QToolBar* DataListToolBar() const { return ToolBar2; }
    QPushButton* ToListButton() const { return btnToList; }
    QTabWidget* DataPages() const { return pcData; }
    QString CharsetText() const;
    // The action of that object name ("actDLAddCode"); null for an unknown name.
    QAction* Action(const char* name) const;

    // The kind (1 linear, 2 two-dimensional) of the selected symbology; 1 when none is selected.
    int SelectedSymbologyKind() const;

    void RegenerateBarcode();
    // Shows `message` in panel 0 (red) or "Ready" (navy) when it is empty, and sets the error flag.
    void ShowStatusMessage(const QString& message);
    void ShowImageSize(int width, int height);
    // 0 none, 2 top and bottom, 4 box: selects the combo box entry, enables the width, regenerates.
    void SetBorderType(int flags);
    // Draws a 14 x 14 swatch of `color` in a 1-pixel light grey frame as the button's 16 x 16 glyph.
    void PaintColorGlyph(QToolButton* button, ColorValue color);
    void ShowSymbologyTexts(const QString& charset, const QString& example);
    void ShowImage();
    // Four-pixel black marks at the four corners of `bitmap`.
    static void DrawCornerMarks(QImage& bitmap);
    // Centres the paint panel in the scroll box; a picture larger than the box starts at its top left.
    void CentrePaintPanel();

    // Saves the shown barcode in `format` after asking for a file name; every outcome is shown.
    void ExportToFile(ExportFormat format);
    // Puts `image` on the clipboard, replacing what it held.
    void CopyToClipboard();

    // Panel texts of the status bar (0 message, 1 size and scale, 2 counts, 3 empty).
    QString StatusText(int panel) const;
    // The colour panel 0 is drawn in: red after an error, navy otherwise.
    QColor StatusMessageColor() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window (MainWindowLayout.cpp).
    void BuildActions();
    void BuildMenus();
    void BuildMainToolBar();
    QWidget* BuildBarcodePanel();
    QWidget* BuildZoomStrip();
    QWidget* BuildPreviewPanel();
    QWidget* BuildInputPanel();
    QWidget* BuildDataListPage();
    void BuildStatusBar();
    void ConnectActions();
    QToolButton* SpeedButton(const char* name, QAction* action, QWidget* parent);
    QSpinBox* SpinEdit(const char* name, SettingRange range, int value, const char* hint, QWidget* parent);
    QAction* NewAction(const char* name, const QString& caption, const QString& hint, const QIcon& icon);

    void FormCreate();
    // The data list's controller takes over the list view, its actions and "To List" (MainWindowDataList.cpp).
    void ConnectDataList();
    void FillSymbologyList();
    void PaintStatusPanel(QPainter& painter, const QString& text);
    void ShowNoImage();
    void SizePaintBox(QSize size);

    // Event handlers.
    void cbSymbologyChange();
    void InputChange();
    void SpinEditChange(QSpinBox* spinEdit, int BarcodeSettings::*field);
    void cbBorderTypeChange(int index);
    void actShowTextExecute(bool checked);
    void actRotateLeftExecute();
    void actRotateRightExecute();
    void ChooseColor(ColorValue BarcodeSettings::*field, QToolButton* button);
    void actClearExecute();
    void lblExampleClick();
    void tbScaleChange(int position);
    void actIncreaseSizeExecute();
    void actDecreaseSizeExecute();
    void sbNormalClick();
    void btnLoadFromFileClick();
    void actViewDataListExecute();
    // "Export All": one file per data list row (BatchExportDialog).
    void actSaveAllSeparatedExecute();
    void actWebSiteExecute();
    void actAboutExecute();

    // Controls.
    QToolBar* tlbMain = nullptr;
    QToolButton* tbExport = nullptr;
    QToolButton* tbPrint = nullptr;
    QToolButton* tbBorder = nullptr;
    QMenu* Export1 = nullptr;
    QMenu* Border1 = nullptr;
    QMenu* Rotate1 = nullptr;
    QComboBox* cbSymbology = nullptr;
    QSpinBox* seHeight = nullptr;
    QSpinBox* seWhitespace = nullptr;
    QCheckBox* chShowText = nullptr;
    QToolButton* btnBackColor = nullptr;
    QToolButton* btnForeColor = nullptr;
    QComboBox* cbBorderType = nullptr;
    QSpinBox* seBorderWidth = nullptr;
    QToolButton* sbNormal = nullptr;
    QSlider* tbScale = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* scrollContents = nullptr;
    QWidget* panelPaint = nullptr;
    PreviewCanvas* PaintArea = nullptr;
    QTabWidget* pcData = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel9 = nullptr;
    QPushButton* btnToList = nullptr;
    QPushButton* btnLoadFromFile = nullptr;
    QLabel* lblCharset = nullptr;
    LinkLabel* Label4 = nullptr;
    QLabel* lblExample = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QTableView* lvDataList = nullptr;
    StatusPanel* statusPanel0 = nullptr;
    StatusPanel* statusPanels[3] = {};
    QActionGroup* borderActions = nullptr;

    // State.
    std::unique_ptr<InputEdit> m_inputEdit;
    BarcodeGenerator generator;
    bool hasError = false;
    QImage image;
    QImage preview;
    std::vector<SymbologyItem> symbologyItems;
    QString saveDialogName; // the save dialog starts from the name chosen last
    std::unique_ptr<InputEditCodeInput> dataListInput;
    std::unique_ptr<DataListController> dataList;
};
