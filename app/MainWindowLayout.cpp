// Building the main window: actions, menus, tool bars, panels and the status bar.
#include "app/ClampingSpinBox.h"
#include "app/Icons.h"
#include "app/LinkLabel.h"
#include "app/MainWindow.h"
#include "app/PreviewCanvas.h"
#include "app/RecentFiles.h"
#include "app/RememberedSettings.h"
#include "app/StatusPanel.h"
#include "app/SymbologyBox.h"
#include "app/SymbologyOptionsPanel.h"
#include "app/datalist/DataListController.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {

struct ActionRow {
    const char* name;
    const char* caption; // with its mnemonic, unique within each menu that shows it
    const char* hint;
    const char* icon;     // a freedesktop icon name, or one of the program's own ("vantrel-...")
    const char* shortcut; // in QKeySequence's portable text; empty for none
};

// Every command of the window except the exports, which come from the export format table.
constexpr ActionRow kActions[] = {
    {"clearAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Clear"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Clear input."), "edit-clear", ""},
    {"loadAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Load..."),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Load data from file."), "document-open", "Ctrl+O"},
    {"printAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Print..."),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Print the barcode at its physical size."), "document-print",
     "Ctrl+P"},
    {"printPreviewAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Print Pre&view..."),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Preview the printed page."), "document-print-preview",
     "Ctrl+Shift+P"},
    {"exportAllAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Export &All"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Export all barcodes from data list."), "document-save-all",
     "Ctrl+Shift+E"},
    {"copyToClipboardAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Save to clipboard"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Save to clipboard."), "edit-copy", "Ctrl+Shift+C"},
    {"exitAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "E&xit"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Exit."), "application-exit", "Ctrl+Q"},
    {"showTextAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Show text"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Show\\Hide text."), "insert-text", ""},
    {"borderNoneAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&None"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "No border."), "vantrel-border-none", ""},
    {"borderTopBottomAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Top and bottom"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Border top and bottom."), "vantrel-border-top-bottom", ""},
    {"borderAllAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&All"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Border top, bottom, left and right."), "vantrel-border-all",
     ""},
    {"rotateLeftAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Left"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Rotate image left."), "object-rotate-left", ""},
    {"rotateRightAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Right"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Rotate image right."), "object-rotate-right", ""},
    {"backgroundColorAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Set back&ground color"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Choose background color."), "vantrel-color-background", ""},
    {"foregroundColorAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Set &foreground color"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Choose foreground color."), "vantrel-color-foreground", ""},
    {"viewDataListAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&View"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "View DataList."), "view-list-details", ""},
    {"addCodeAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Add Code"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Add Code."), "list-add", ""},
    {"editCodeAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Edit Code"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Edit Code."), "document-edit", ""},
    {"deleteCodeAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Delete Code"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Delete Code."), "list-remove", ""},
    {"addSequenceAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Add &Sequence"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Add Sequence."), "vantrel-list-sequence", ""},
    {"deleteAllCodesAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Dele&te All"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Delete All."), "edit-delete", ""},
    {"labelSheetAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Labels..."),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Print the data list on label sheets or save them as PDF."),
     "document-print", ""},
    {"exportTextFileAction",
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "E&xport Data List to Text or CSV File..."),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Export Data List (simple txt)."), "document-save", ""},
    {"importTextFileAction",
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Import Data List from Text or CSV File..."),
     QT_TRANSLATE_NOOP("vantrel::MainWindow",
                       "Import Data List from a text file, one code per line, or from a CSV file."),
     "document-open", "Ctrl+I"},
    {"visitWebsiteAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Visit &Website"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Visit program website."), "internet-web-browser", "F1"},
    {"aboutAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&About"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "About program."), "help-about", ""},
    {"zoomInAction", "", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Increase size."), "zoom-in", "Ctrl++"},
    {"zoomOutAction", "", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Decrease size."), "zoom-out", "Ctrl+-"},
};

// The export formats' captions are the table's own, which the batch dialog also lists: each gets the first
// letter its menu has not given yet.
void giveMnemonics(QMenu* menu) {
    QString taken;
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        const qsizetype marked = text.indexOf(QLatin1Char('&'));
        if (marked >= 0 && marked + 1 < text.size())
            taken += text.at(marked + 1).toLower();
    }
    for (QAction* action : menu->actions()) {
        QString text = action->text();
        if (action->isSeparator() || text.contains(QLatin1Char('&')))
            continue;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text.at(i).toLower();
            if (letter.isLetterOrNumber() && !taken.contains(letter)) {
                taken += letter;
                action->setText(text.insert(i, QLatin1Char('&')));
                break;
            }
        }
    }
}

// A group box whose caption is bold while its contents keep the window's font.
QGroupBox* captionBox(const QString& title, bool bold, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    if (bold)
        box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

// A panel as high as its contents need, and never lower than `height`: a larger font grows it instead of
// cutting its texts.
void keepHeightAtLeast(QWidget* panel, int height) {
    panel->setMinimumHeight(height);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QWidget* namedPanel(const char* name, QWidget* parent = nullptr) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

void makeWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

QAction* MainWindow::newAction(const char* name, const QString& caption, const QString& hint,
                               const QIcon& icon) {
    auto* action = new QAction(icon, caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

void MainWindow::buildActions() {
    for (const ExportFormatInfo& format : kExportFormats)
        newAction(format.actionName, QString::fromLatin1(format.caption),
                  QCoreApplication::translate("ExportFormats", format.hint), themedIcon("document-save-as"));
    for (const ActionRow& row : kActions)
        newAction(row.name, tr(row.caption), tr(row.hint), themedIcon(row.icon))
            ->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
    actionNamed("exportPngAction")
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+E"), QKeySequence::PortableText));
    actionNamed("showTextAction")->setCheckable(true);
    actionNamed("showTextAction")->setChecked(true);
    m_borderActions = new QActionGroup(this);
    for (const char* name : {"borderNoneAction", "borderTopBottomAction", "borderAllAction"}) {
        actionNamed(name)->setCheckable(true);
        m_borderActions->addAction(actionNamed(name));
    }
    actionNamed("borderNoneAction")->setChecked(true);

    QAction* verify = newAction("verifyAction", tr("&Verify barcodes"),
                                tr("Read each barcode back with a decoder and show the verdict."),
                                themedIcon("vantrel-verify"));
    verify->setCheckable(true);
    verify->setChecked(SettingsFile().value(remembered::kVerify).toBool());
    QAction* completeCheckDigits = newAction(
        "completeCheckDigitsAction", tr("&Complete Check Digits"),
        tr("Generate the rows' GS1 codes with the SSCC or GTIN check digit they are one digit short of."),
        QIcon());
    completeCheckDigits->setCheckable(true);
    completeCheckDigits->setChecked(SettingsFile().value(remembered::kDataListCompleteCheckDigits).toBool());
    QAction* indexedPng = newAction(
        "indexedPngAction", tr("&Indexed colours (smaller files)"),
        tr("Write PNG files with a palette of the barcode's colours: the same pixels, fewer bytes."),
        themedIcon("vantrel-indexed-colours"));
    indexedPng->setCheckable(true);
    indexedPng->setChecked(SettingsFile().value(remembered::kIndexedPng).toBool());
    newAction("resetSettingsAction", tr("Reset to &Defaults"),
              tr("Forget every remembered setting and start as the first time."),
              themedIcon("document-revert"));

    const QString fillHint =
        tr("Magnify the preview in whole steps to fill its pane; off shows it 1:1. Files keep their size.");
    QAction* fill = newAction("fillPreviewAction", tr("Fill Pane"), fillHint, themedIcon("zoom-fit-best"));
    fill->setCheckable(true);
    fill->setChecked(SettingsFile().value(remembered::kFillPreview).toBool());
}

void MainWindow::buildMenus() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(QStringLiteral("mainMenu"));

    QMenu* file = mainMenu->addMenu(tr("&File"));
    file->addAction(actionNamed("clearAction"));
    file->addAction(actionNamed("loadAction"));
    m_recentFilesMenu = file->addMenu(themedIcon("document-open-recent"), tr("&Recent Files"));
    m_recentFilesMenu->setObjectName(QStringLiteral("recentFilesMenu"));
    attachRecentFilesMenu(
        m_recentFilesMenu, RecentFiles(remembered::kRecentLoaded), this,
        [this](const QString& path) { loadInputFrom(path); },
        [this] { return selectedSymbologyKind() == SymbologyKind::TwoDimensional; });
    m_exportMenu = file->addMenu(themedIcon("document-save-as"), tr("&Export"));
    m_exportMenu->setObjectName(QStringLiteral("exportMenu"));
    m_exportMenu->setToolTip(tr("Export"));
    for (const ExportFormatInfo& format : kExportFormats) {
        m_exportMenu->addAction(actionNamed(format.actionName));
        if (format.format == ExportFormat::PNG)
            m_exportMenu->addAction(actionNamed("indexedPngAction"));
    }
    giveMnemonics(m_exportMenu);
    file->addAction(actionNamed("exportAllAction"));
    file->addAction(actionNamed("copyToClipboardAction"));
    file->addSeparator();
    file->addAction(actionNamed("printAction"));
    file->addAction(actionNamed("printPreviewAction"));
    file->addSeparator();
    file->addAction(actionNamed("exitAction"));

    QMenu* edit = mainMenu->addMenu(tr("&Edit"));
    edit->addAction(actionNamed("showTextAction"));
    m_borderMenu = edit->addMenu(themedIcon("vantrel-border-all"), tr("&Border"));
    m_borderMenu->setObjectName(QStringLiteral("borderMenu"));
    m_borderMenu->setToolTip(tr("Border"));
    for (const char* name : {"borderNoneAction", "borderTopBottomAction", "borderAllAction"})
        m_borderMenu->addAction(actionNamed(name));
    m_rotateMenu = edit->addMenu(themedIcon("object-rotate-right"), tr("&Rotate"));
    m_rotateMenu->setObjectName(QStringLiteral("rotateMenu"));
    m_rotateMenu->setToolTip(tr("Rotate"));
    m_rotateMenu->addAction(actionNamed("rotateLeftAction"));
    m_rotateMenu->addAction(actionNamed("rotateRightAction"));
    edit->addAction(actionNamed("backgroundColorAction"));
    edit->addAction(actionNamed("foregroundColorAction"));
    edit->addSeparator();
    edit->addAction(actionNamed("verifyAction"));
    edit->addSeparator();
    edit->addAction(actionNamed("resetSettingsAction"));

    QMenu* dataList = mainMenu->addMenu(tr("&Data List"));
    dataList->addAction(actionNamed("viewDataListAction"));
    dataList->addSeparator();
    for (const char* name : {"addCodeAction", "editCodeAction", "deleteCodeAction"})
        dataList->addAction(actionNamed(name));
    dataList->addSeparator();
    dataList->addAction(actionNamed("addSequenceAction"));
    dataList->addAction(actionNamed("deleteAllCodesAction"));
    dataList->addAction(actionNamed("completeCheckDigitsAction"));
    dataList->addSeparator();
    dataList->addAction(actionNamed("exportTextFileAction"));
    dataList->addAction(actionNamed("importTextFileAction"));
    QMenu* recentImports = dataList->addMenu(themedIcon("document-open-recent"), tr("&Recent Imports"));
    recentImports->setObjectName(QStringLiteral("recentImportsMenu"));
    attachRecentFilesMenu(recentImports, RecentFiles(remembered::kRecentImported), this,
                          [this](const QString& path) { m_dataList->importTextFileFrom(path); });
    dataList->addSeparator();
    dataList->addAction(actionNamed("labelSheetAction"));

    QMenu* help = mainMenu->addMenu(tr("&Help"));
    help->addAction(actionNamed("visitWebsiteAction"));
    help->addAction(actionNamed("aboutAction"));
}

void MainWindow::buildMainToolBar() {
    m_mainToolBar = addToolBar(tr("Main"));
    m_mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setFixedHeight(29);
    m_mainToolBar->setContentsMargins(3, 3, 3, 0);
    m_mainToolBar->setIconSize(QSize(16, 16));

    auto dropDown = [this](const char* name, const QString& caption, QMenu* menu, const QIcon& icon) {
        auto* button = new QToolButton(m_mainToolBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setToolTip(menu->toolTip());
        button->setIcon(icon);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        m_mainToolBar->addWidget(button);
        return button;
    };
    m_exportToolButton =
        dropDown("exportToolButton", tr("Export"), m_exportMenu, themedIcon("document-save-as"));
    m_printToolButton = new QToolButton(m_mainToolBar);
    m_printToolButton->setObjectName(QStringLiteral("printToolButton"));
    m_printToolButton->setDefaultAction(actionNamed("printAction"));
    m_printToolButton->setAutoRaise(true);
    m_mainToolBar->addWidget(m_printToolButton);
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(actionNamed("clearAction"));
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(actionNamed("showTextAction"));
    m_borderToolButton =
        dropDown("borderToolButton", tr("Border"), m_borderMenu, themedIcon("vantrel-border-all"));
    const std::pair<const char*, const char*> bound[] = {
        {"clearToolButton", "clearAction"},
        {"showTextToolButton", "showTextAction"},
        {"rotateLeftToolButton", "rotateLeftAction"},
        {"rotateRightToolButton", "rotateRightAction"},
        {"backgroundColorToolButton", "backgroundColorAction"},
        {"foregroundColorToolButton", "foregroundColorAction"}};
    for (const auto& [button, action] : bound) {
        if (!m_mainToolBar->widgetForAction(actionNamed(action)))
            m_mainToolBar->addAction(actionNamed(action));
        m_mainToolBar->widgetForAction(actionNamed(action))->setObjectName(QString::fromLatin1(button));
    }
}

QScrollArea* MainWindow::scrollingPanel(QWidget* panel) {
    auto* area = new QScrollArea;
    area->setObjectName(panel->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(panel);
    return area;
}

QToolButton* MainWindow::newToolButton(const char* name, QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFixedSize(22, 22);
    button->setIconSize(QSize(16, 16));
    if (action)
        button->setDefaultAction(action);
    return button;
}

QSpinBox* MainWindow::newSpinBox(const char* name, SettingRange range, int value, const char* hint,
                                 QWidget* parent) {
    auto* spinBox = new ClampingSpinBox(parent);
    spinBox->setObjectName(QString::fromLatin1(name));
    spinBox->setRange(range.min, range.max);
    spinBox->setValue(value);
    spinBox->setToolTip(tr(hint));
    spinBox->setMinimumWidth(60);
    return spinBox;
}

QWidget* MainWindow::buildBarcodePanel() {
    // As wide as its texts need (scrollingPanel scrolls it on a narrow screen).
    QWidget* barcodePanel = namedPanel("barcodePanel");
    auto* group = captionBox(tr("Barcode"), true, barcodePanel);
    (new QVBoxLayout(barcodePanel))->addWidget(group);
    barcodePanel->layout()->setContentsMargins(4, 2, 2, 4);

    QWidget* symbologyPanel = namedPanel("symbologyPanel", group);
    keepHeightAtLeast(symbologyPanel, 46);
    m_symbologyBox = new SymbologyBox(symbologyPanel);
    m_symbologyBox->setObjectName(QStringLiteral("symbologyBox"));
    m_symbologyBox->setToolTip(tr("Barcode symbology"));
    m_symbologyBox->setMaxVisibleItems(20);
    auto* symbologyLayout = new QVBoxLayout(symbologyPanel);
    symbologyLayout->setContentsMargins(4, 2, 4, 2);
    symbologyLayout->setSpacing(2);
    symbologyLayout->addWidget(new QLabel(tr("Symbology:"), symbologyPanel));
    symbologyLayout->addWidget(m_symbologyBox);
    m_optionsPanel = new SymbologyOptionsPanel(symbologyPanel);
    symbologyLayout->addWidget(m_optionsPanel);

    QWidget* sizePanel = namedPanel("sizePanel", group);
    keepHeightAtLeast(sizePanel, 55);
    m_heightSpin = newSpinBox("heightSpin", BarcodeSettings::kBarHeightRange, 50,
                              QT_TR_NOOP("Barcode height"), sizePanel);
    m_whitespaceSpin = newSpinBox("whitespaceSpin", BarcodeSettings::kWhitespaceRange, 0,
                                  QT_TR_NOOP("Whitespace width"), sizePanel);
    m_showTextCheck = new QCheckBox(tr("Show Text"), sizePanel);
    m_showTextCheck->setObjectName(QStringLiteral("showTextCheck"));
    m_showTextCheck->setChecked(true);
    m_showTextCheck->setToolTip(actionNamed("showTextAction")->toolTip());
    auto* sizeLayout = new QGridLayout(sizePanel);
    sizeLayout->setContentsMargins(4, 2, 4, 2);
    sizeLayout->setVerticalSpacing(2);
    sizeLayout->addWidget(new QLabel(tr("Height:"), sizePanel), 0, 0);
    sizeLayout->addWidget(m_heightSpin, 1, 0);
    sizeLayout->addWidget(new QLabel(tr("Whitespace:"), sizePanel), 0, 1);
    sizeLayout->addWidget(m_whitespaceSpin, 1, 1);
    sizeLayout->addWidget(m_showTextCheck, 1, 2);
    sizeLayout->setColumnStretch(3, 1);

    QWidget* optionsPanel = namedPanel("optionsPanel", group);
    keepHeightAtLeast(optionsPanel, 86);
    auto* colors = captionBox(tr("Colors"), false, optionsPanel);
    m_backgroundColorButton = newToolButton("backgroundColorButton", nullptr, colors);
    m_foregroundColorButton = newToolButton("foregroundColorButton", nullptr, colors);
    for (QToolButton* button : {m_backgroundColorButton, m_foregroundColorButton})
        button->setFixedSize(23, 22);
    m_backgroundColorButton->setToolTip(actionNamed("backgroundColorAction")->toolTip());
    m_foregroundColorButton->setToolTip(actionNamed("foregroundColorAction")->toolTip());
    auto* colorsLayout = new QGridLayout(colors);
    colorsLayout->setContentsMargins(6, 4, 6, 4);
    colorsLayout->setVerticalSpacing(2);
    colorsLayout->addWidget(new QLabel(tr("Background:"), colors), 0, 0);
    colorsLayout->addWidget(m_backgroundColorButton, 0, 1);
    colorsLayout->addWidget(new QLabel(tr("Foreground:"), colors), 1, 0);
    colorsLayout->addWidget(m_foregroundColorButton, 1, 1);

    auto* border = captionBox(tr("Border"), false, optionsPanel);
    m_borderTypeBox = new QComboBox(border);
    m_borderTypeBox->setObjectName(QStringLiteral("borderTypeBox"));
    m_borderTypeBox->addItems({tr("None"), tr("Top and Bottom"), tr("All")});
    m_borderTypeBox->setToolTip(tr("Border type"));
    // A combo box may be squeezed below its longest entry, which would then be cut.
    m_borderTypeBox->setMinimumWidth(m_borderTypeBox->sizeHint().width());
    m_borderWidthSpin = newSpinBox("borderWidthSpin", BarcodeSettings::kBorderWidthRange, 1,
                                   QT_TR_NOOP("Border width"), border);
    m_borderWidthSpin->setEnabled(false);
    auto* borderLayout = new QVBoxLayout(border);
    borderLayout->setContentsMargins(6, 4, 6, 4);
    borderLayout->setSpacing(2);
    borderLayout->addWidget(m_borderTypeBox);
    borderLayout->addWidget(m_borderWidthSpin);

    auto* optionsLayout = new QHBoxLayout(optionsPanel);
    optionsLayout->setContentsMargins(4, 0, 4, 2);
    optionsLayout->addWidget(colors);
    optionsLayout->addWidget(border, 1);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(2, 4, 2, 2);
    groupLayout->setSpacing(0);
    groupLayout->addWidget(symbologyPanel);
    groupLayout->addWidget(sizePanel);
    groupLayout->addWidget(buildResolutionPanel(group));
    groupLayout->addWidget(optionsPanel);
    groupLayout->addStretch(1);
    return barcodePanel;
}

QWidget* MainWindow::buildZoomStrip() {
    QWidget* zoomStrip = namedPanel("zoomStrip");
    zoomStrip->setFixedWidth(22);
    m_zoomNormalButton = newToolButton("zoomNormalButton", nullptr, zoomStrip);
    m_zoomNormalButton->setIcon(themedIcon("zoom-original"));
    m_zoomNormalButton->setToolTip(tr("Normal preview"));
    m_zoomSlider = new QSlider(Qt::Vertical, zoomStrip);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setRange(zoomPosition(BarcodeSettings::kMaxScale), zoomPosition(0.0f));
    m_zoomSlider->setValue(100);
    m_zoomSlider->setInvertedAppearance(true); // position 0 at the top
    m_zoomSlider->setInvertedControls(true);   // the up key moves the handle up
    m_zoomSlider->setTickPosition(QSlider::NoTicks);
    m_zoomSlider->setToolTip(tr("Preview zoom"));
    auto* layout = new QVBoxLayout(zoomStrip);
    layout->setContentsMargins(0, 8, 0, 4);
    layout->setSpacing(0);
    layout->addWidget(newToolButton("fillPreviewButton", actionNamed("fillPreviewAction"), zoomStrip));
    layout->addWidget(m_zoomNormalButton);
    layout->addWidget(newToolButton("zoomInButton", actionNamed("zoomInAction"), zoomStrip));
    layout->addWidget(m_zoomSlider, 1, Qt::AlignHCenter);
    layout->addWidget(newToolButton("zoomOutButton", actionNamed("zoomOutAction"), zoomStrip));
    layout->addWidget(newToolButton("rotateLeftButton", actionNamed("rotateLeftAction"), zoomStrip));
    layout->addWidget(newToolButton("rotateRightButton", actionNamed("rotateRightAction"), zoomStrip));
    return zoomStrip;
}

QWidget* MainWindow::buildPreviewPanel() {
    QWidget* previewPanel = namedPanel("previewPanel");
    auto* group = captionBox(tr("Preview"), true, previewPanel);
    (new QVBoxLayout(previewPanel))->addWidget(group);
    previewPanel->layout()->setContentsMargins(2, 2, 4, 4);

    m_previewScroll = new QScrollArea(group);
    m_previewScroll->setObjectName(QStringLiteral("previewScroll"));
    m_previewScroll->setWidgetResizable(false);
    m_previewScroll->setFrameShape(QFrame::StyledPanel);
    makeWhite(m_previewScroll);
    makeWhite(m_previewScroll->viewport());
    m_scrollContents = namedPanel("scrollContents");
    makeWhite(m_scrollContents);
    m_previewFrame = namedPanel("previewFrame", m_scrollContents);
    makeWhite(m_previewFrame);
    m_preview = new PreviewCanvas(&m_previewImage, m_previewFrame);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_previewScroll->setWidget(m_scrollContents);
    m_previewScroll->installEventFilter(this);

    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(m_previewScroll);
    return previewPanel;
}

QWidget* MainWindow::buildInputPanel() {
    QWidget* inputPanel = namedPanel("inputPanel");
    auto* group = captionBox(tr("Input Data"), true, inputPanel);
    (new QVBoxLayout(inputPanel))->addWidget(group);
    inputPanel->layout()->setContentsMargins(4, 2, 4, 2);

    m_inputTabs = new QTabWidget(group);
    m_inputTabs->setObjectName(QStringLiteral("inputTabs"));
    (new QVBoxLayout(group))->addWidget(m_inputTabs);
    group->layout()->setContentsMargins(4, 4, 4, 4);

    QWidget* dataPage = namedPanel("dataPage");
    m_inputRow = namedPanel("inputRow", dataPage);
    m_inputRow->setFixedHeight(82);
    m_inputHost = namedPanel("inputHost", m_inputRow);
    QWidget* inputButtons = namedPanel("inputButtons", m_inputRow);
    inputButtons->setFixedWidth(97);
    m_toListButton = new QPushButton(tr("To List"), inputButtons);
    m_toListButton->setObjectName(QStringLiteral("toListButton"));
    m_toListButton->setToolTip(tr("Add input to data list."));
    m_loadButton = new QPushButton(tr("Load"), inputButtons);
    m_loadButton->setObjectName(QStringLiteral("loadButton"));
    m_loadButton->setToolTip(tr("Load data from file."));
    m_loadButton->setVisible(false);
    auto* buttons = new QVBoxLayout(inputButtons);
    buttons->setContentsMargins(8, 3, 4, 0);
    buttons->addWidget(m_toListButton);
    buttons->addWidget(m_loadButton);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout(m_inputRow);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_inputHost, 1);
    top->addWidget(inputButtons);

    QWidget* symbologyTexts = namedPanel("symbologyTexts", dataPage);
    m_charsetLabel = new QLabel(symbologyTexts);
    m_charsetLabel->setObjectName(QStringLiteral("charsetLabel"));
    m_charsetLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_exampleLink = new LinkLabel(tr("Example:"), symbologyTexts);
    m_exampleLink->setObjectName(QStringLiteral("exampleLink"));
    m_exampleLabel = new QLabel(symbologyTexts);
    m_exampleLabel->setObjectName(QStringLiteral("exampleLabel"));
    for (QLabel* label : {m_charsetLabel, m_exampleLabel}) {
        label->setForegroundRole(QPalette::Highlight);
        // A line high also while empty, so that the panel's least height does not wait for the texts.
        label->setMinimumHeight(label->fontMetrics().height());
    }
    QPalette navy = m_exampleLink->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    m_exampleLink->setPalette(navy);
    auto* texts = new QGridLayout(symbologyTexts);
    texts->setContentsMargins(8, 4, 4, 4);
    texts->addWidget(new QLabel(tr("Charset:"), symbologyTexts), 0, 0);
    texts->addWidget(m_charsetLabel, 0, 1);
    texts->addWidget(m_exampleLink, 1, 0);
    texts->addWidget(m_exampleLabel, 1, 1);
    texts->setColumnStretch(1, 1);

    auto* page = new QVBoxLayout(dataPage);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_inputRow);
    page->addWidget(symbologyTexts);
    page->addStretch(1);
    m_inputTabs->addTab(dataPage, tr("Data"));
    m_inputTabs->addTab(buildDataListPage(), tr("Data List"));
    return inputPanel;
}

QWidget* MainWindow::buildDataListPage() {
    QWidget* dataListPage = namedPanel("dataListPage");
    m_dataListToolBar = new QToolBar(dataListPage);
    m_dataListToolBar->setObjectName(QStringLiteral("dataListToolBar"));
    m_dataListToolBar->setIconSize(QSize(16, 16));
    const char* order[] = {"addCodeAction", "editCodeAction",       "deleteCodeAction",
                           nullptr,         "addSequenceAction",    "deleteAllCodesAction",
                           nullptr,         "exportTextFileAction", "importTextFileAction",
                           nullptr,         "exportAllAction"};
    for (const char* name : order) {
        if (name)
            m_dataListToolBar->addAction(actionNamed(name));
        else
            m_dataListToolBar->addSeparator();
    }
    const std::pair<const char*, const char*> named[] = {{"addCodeToolButton", "addCodeAction"},
                                                         {"deleteCodeToolButton", "deleteCodeAction"},
                                                         {"addSequenceToolButton", "addSequenceAction"}};
    for (const auto& [button, action] : named)
        m_dataListToolBar->widgetForAction(actionNamed(action))->setObjectName(QString::fromLatin1(button));

    m_dataListView = new QTableView(dataListPage);
    m_dataListView->setObjectName(QStringLiteral("dataListView"));
    m_dataListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dataListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_dataListView->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(dataListPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_dataListToolBar);
    layout->addWidget(m_dataListView, 1);
    return dataListPage;
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // 19 pixels fit an 8-point font; the desktop's font may need more for the text drawn at y = 2.
    bar->setFixedHeight(std::max(19, bar->fontMetrics().height() + 6));
    bar->setSizeGripEnabled(true);
    // The counts and sizes have the bar to themselves: each is as wide as its text needs.
    // The message and the verdict take a line of their own across the window: beside the counts they
    // would be cut to a few words at the window's default width.
    QWidget* messageLine = namedPanel("messageLine");
    messageLine->setFixedHeight(bar->height());
    auto* messageLayout = new QHBoxLayout(messageLine);
    messageLayout->setContentsMargins(2, 0, 2, 0);
    messageLayout->setSpacing(6);
    centralWidget()->layout()->addWidget(messageLine);
    m_statusMessage = new StatusPanel(messageLine);
    m_statusMessage->setObjectName(QStringLiteral("statusMessage"));
    QFont bold = m_statusMessage->font();
    bold.setBold(true);
    m_statusMessage->setFont(bold);
    m_statusMessage->setContentsMargins(4, 2, 2, 0);
    // The message takes the room the verdict leaves; a message longer than the line is elided.
    m_statusMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_statusMessage->setMinimumWidth(100);
    m_statusMessage->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_statusMessage->setTextColor(statusMessageColor());
    messageLayout->addWidget(m_statusMessage, 1);
    // Shown only with a verdict, as wide as it needs; one longer than the line (a long text read back) is
    // elided with a tooltip.
    m_verdictPanel = new StatusPanel(messageLine);
    m_verdictPanel->setObjectName(QStringLiteral("verdictLabel"));
    m_verdictPanel->setContentsMargins(3, 2, 3, 0);
    m_verdictPanel->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLayout->addWidget(m_verdictPanel);
    m_verdictPanel->hide();
    const char* const names[] = {"imageSizeLabel", "inputLengthLabel", "fillerLabel"};
    const int widths[] = {140, 160, 50};
    for (int i = 0; i < 3; ++i) {
        m_statusLabels[i] = new StatusPanel(bar);
        m_statusLabels[i]->setObjectName(QString::fromLatin1(names[i]));
        m_statusLabels[i]->setMinimumWidth(widths[i]); // wider when the text needs it
        m_statusLabels[i]->setContentsMargins(3, 0, 3, 0);
        bar->addWidget(m_statusLabels[i]);
        if (i == 0) {
            m_printedSizeLabel = new StatusPanel(bar);
            m_printedSizeLabel->setObjectName(QStringLiteral("printedSizeLabel"));
            m_printedSizeLabel->setContentsMargins(3, 0, 3, 0);
            bar->addWidget(m_printedSizeLabel);
        }
    }
}

} // namespace vantrel
