// Building the main window: actions, menus, tool bars, panels and the status bar.
#include "app/Icons.h"
#include "app/InputPanel.h"
#include "app/MainStatusBar.h"
#include "app/MainWindow.h"
#include "app/MessageLine.h"
#include "app/PanelParts.h"
#include "app/PreviewCanvas.h"
#include "app/RecentFiles.h"
#include "app/RememberedSettings.h"
#include "app/TabOrder.h"
#include "app/datalist/DataListController.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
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
    {"saveDataListAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "Save Data List to &File"),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Save the data list to the file it was last saved to."),
     "document-save", "Ctrl+S"},
    {"exportTextFileAction",
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "E&xport Data List to Text or CSV File..."),
     QT_TRANSLATE_NOOP("vantrel::MainWindow", "Export Data List (simple txt)."), "document-save-as",
     "Ctrl+Shift+S"},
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

// The View menu's entries: each shows or hides one panel, remembered across starts.
struct PanelRow {
    const char* action;
    const char* caption;
    const char* panel; // the object name of the widget it shows
    const RememberedSetting* setting;
    const char* icon;
};
constexpr PanelRow kPanels[] = {
    {"showOptionsAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Barcode Settings"), "barcodePanelScroll",
     &remembered::kShowOptions, "document-edit"},
    {"showPreviewAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Preview"), "previewSide",
     &remembered::kShowPreview, "zoom-original"},
    {"showInputAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Input"), "inputPanelScroll",
     &remembered::kShowInput, "insert-text"},
    {"showToolBarAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Tool Bar"), "mainToolBar",
     &remembered::kShowToolBar, "vantrel-border-top-bottom"},
    {"showStatusBarAction", QT_TRANSLATE_NOOP("vantrel::MainWindow", "&Status Bar"), "statusBar",
     &remembered::kShowStatusBar, "view-list-details"},
};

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

QAction* MainWindow::newRememberedToggle(const char* name, const QString& caption, const QString& hint,
                                         const QIcon& icon, const RememberedSetting& setting) {
    QAction* action = newAction(name, caption, hint, icon);
    action->setCheckable(true);
    action->setChecked(SettingsFile().value(setting).toBool());
    connect(action, &QAction::toggled, this,
            [&setting](bool checked) { SettingsFile().setValue(setting, checked); });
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

    newRememberedToggle("verifyAction", tr("&Verify barcodes"),
                        tr("Read each barcode back with a decoder and show the verdict."),
                        themedIcon("vantrel-verify"), remembered::kVerify);
    newRememberedToggle(
        "completeCheckDigitsAction", tr("&Complete Check Digits"),
        tr("Generate the rows' GS1 codes with the SSCC or GTIN check digit they are one digit short of."),
        themedIcon("vantrel-check-digit"), remembered::kDataListCompleteCheckDigits);
    newRememberedToggle(
        "indexedPngAction", tr("&Indexed colours (smaller files)"),
        tr("Write PNG files with a palette of the barcode's colours: the same pixels, fewer bytes."),
        themedIcon("vantrel-indexed-colours"), remembered::kIndexedPng);
    newAction("resetSettingsAction", tr("Reset to &Defaults"),
              tr("Forget every remembered setting and start as the first time."),
              themedIcon("document-revert"));

    const QString fillHint =
        tr("Magnify the preview in whole steps to fill its pane; off shows it 1:1. Files keep their size.");
    newRememberedToggle("fillPreviewAction", tr("Fill Pane"), fillHint, themedIcon("zoom-fit-best"),
                        remembered::kFillPreview);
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

    QMenu* view = mainMenu->addMenu(tr("&View", "menu bar"));
    for (const PanelRow& row : kPanels)
        view->addAction(newRememberedToggle(row.action, tr(row.caption), tr("Show or hide this panel."),
                                            themedIcon(row.icon), *row.setting));
    view->addSeparator();
    view->addAction(newAction("showAllPanelsAction", tr("Show &All Panels"),
                              tr("Bring back every hidden panel."), themedIcon("zoom-fit-best")));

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
    dataList->addAction(actionNamed("saveDataListAction"));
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

void MainWindow::connectPanelToggles() {
    for (const PanelRow& row : kPanels) {
        auto* panel = findChild<QWidget*>(QString::fromLatin1(row.panel));
        QAction* toggle = actionNamed(row.action);
        panel->setVisible(toggle->isChecked());
        connect(toggle, &QAction::toggled, panel, &QWidget::setVisible);
    }
    connect(actionNamed("showAllPanelsAction"), &QAction::triggered, this, &MainWindow::showAllPanels);
}

void MainWindow::showAllPanels() {
    for (const PanelRow& row : kPanels)
        actionNamed(row.action)->setChecked(true);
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
        // As the tool bar's own buttons: the mouse's, with the menus and shortcuts for the keyboard.
        button->setFocusPolicy(Qt::NoFocus);
        m_mainToolBar->addWidget(button);
        return button;
    };
    m_exportToolButton =
        dropDown("exportToolButton", tr("Export"), m_exportMenu, themedIcon("document-save-as"));
    m_printToolButton = new QToolButton(m_mainToolBar);
    m_printToolButton->setObjectName(QStringLiteral("printToolButton"));
    m_printToolButton->setDefaultAction(actionNamed("printAction"));
    m_printToolButton->setAutoRaise(true);
    m_printToolButton->setFocusPolicy(Qt::NoFocus);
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

void MainWindow::orderTabs() {
    orderTabsByLayout(
        {m_topSplitter->widget(0), m_mainSplitter->widget(1), m_topSplitter->widget(1), centralWidget()});
}

bool MainWindow::focusNextPrevChild(bool next) {
    orderTabs();
    return QMainWindow::focusNextPrevChild(next);
}

QScrollArea* MainWindow::scrollingPanel(QWidget* panel) {
    auto* area = new QScrollArea;
    // Its panel's controls take the focus, and the area scrolls to them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setObjectName(panel->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(panel);
    return area;
}

QWidget* MainWindow::buildZoomStrip() {
    QWidget* zoomStrip = namedPanel("zoomStrip");
    zoomStrip->setFixedWidth(22);
    m_zoomNormalButton = smallToolButton("zoomNormalButton", nullptr, zoomStrip);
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
    layout->addWidget(smallToolButton("fillPreviewButton", actionNamed("fillPreviewAction"), zoomStrip));
    layout->addWidget(m_zoomNormalButton);
    layout->addWidget(smallToolButton("zoomInButton", actionNamed("zoomInAction"), zoomStrip));
    layout->addWidget(m_zoomSlider, 1, Qt::AlignHCenter);
    layout->addWidget(smallToolButton("zoomOutButton", actionNamed("zoomOutAction"), zoomStrip));
    layout->addWidget(smallToolButton("rotateLeftButton", actionNamed("rotateLeftAction"), zoomStrip));
    layout->addWidget(smallToolButton("rotateRightButton", actionNamed("rotateRightAction"), zoomStrip));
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
    std::vector<QAction*> dataListActions;
    for (const char* name :
         {"addCodeAction", "editCodeAction", "deleteCodeAction", "", "addSequenceAction",
          "deleteAllCodesAction", "", "exportTextFileAction", "importTextFileAction", "", "exportAllAction"})
        dataListActions.push_back(*name ? actionNamed(name) : nullptr);
    m_inputPanel = new InputPanel(dataListActions);
    return m_inputPanel;
}

void MainWindow::buildStatusBar() {
    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);
    m_messageLine = new MessageLine(m_statusBar->height());
    m_messageLine->showMessage(QString(), statusMessageColor());
    centralWidget()->layout()->addWidget(m_messageLine);
}

} // namespace vantrel
