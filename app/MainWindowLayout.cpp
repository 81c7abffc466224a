// Building the main window: actions, menus, tool bars, panels and the status bar.
#include "MainWindow.h"
#include "Widgets.h"
#include "Icons.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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

namespace {

struct ActionRow {
    const char* name;
    const char* caption;
    const char* hint;
    const char* themeIcon;
    Glyph glyph;
};

// Every command of the window except the exports, which come from the export format table.
constexpr ActionRow kActions[] = {
    {"actClear", "&Clear", "Clear input.", "edit-clear", Glyph::Clear},
    {"actSaveAllSeparated", "Export All", "Export all barcodes from data list.", "document-save-all",
     Glyph::ListExportAll},
    {"actSaveToClipboard", "Save to clipboard", "Save to clipboard.", "edit-copy", Glyph::Clipboard},
    {"actExit", "E&xit", "Exit.", "application-exit", Glyph::Exit},
    {"actShowText", "Show text", "Show\\Hide text.", "insert-text", Glyph::ShowText},
    {"actBorderNone", "None", "No border.", "", Glyph::BorderNone},
    {"actBorderTB", "Top and bottom", "Border top and bottom.", "", Glyph::BorderTopBottom},
    {"actBorderAll", "All", "Border top, bottom, left and right.", "", Glyph::BorderAll},
    {"actRotateLeft", "Left", "Rotate image left.", "object-rotate-left", Glyph::RotateLeft},
    {"actRotateRight", "Right", "Rotate image right.", "object-rotate-right", Glyph::RotateRight},
    {"actBackgroundColor", "Set background color", "Choose background color.", "", Glyph::BackgroundColor},
    {"actForegroundColor", "Set foreground color", "Choose foreground color.", "", Glyph::ForegroundColor},
    {"actViewDataList", "View", "View DataList.", "", Glyph::ListView},
    {"actDLAddCode", "Add Code", "Add Code.", "list-add", Glyph::ListAdd},
    {"actDLEditCode", "Edit Code", "Edit Code.", "document-edit", Glyph::ListEdit},
    {"actDLDeleteCode", "Delete Code", "Delete Code.", "list-remove", Glyph::ListRemove},
    {"actDLAddSequence", "Add Sequence", "Add Sequence.", "", Glyph::ListSequence},
    {"actDLDeleteAllCodes", "Delete All", "Delete All.", "edit-delete", Glyph::ListClear},
    {"actDLSimpleExport", "Export Data List to .txt file", "Export Data List (simple txt).", "document-save",
     Glyph::ListExportText},
    {"actDLSimpleImport", "Import Data List from .txt file", "Import Data List from .txt file.",
     "document-open", Glyph::ListImportText},
    {"actWebSite", "Visit Website", "Visit program website.", "internet-web-browser", Glyph::Website},
    {"actAbout", "About", "About program.", "help-about", Glyph::About},
    {"actIncreaseSize", "", "Increase size.", "zoom-in", Glyph::ZoomIn},
    {"actDecreaseSize", "", "Decrease size.", "zoom-out", Glyph::ZoomOut},
};

// A group box whose caption is bold while its contents keep the window's font.
QGroupBox* CaptionBox(const QString& title, bool bold, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    if (bold)
        box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

QWidget* Panel(const char* name, QWidget* parent = nullptr) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

void MakeWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

QAction* MainWindow::NewAction(const char* name, const QString& caption, const QString& hint,
                                const QIcon& icon) {
    auto* action = new QAction(icon, caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

void MainWindow::BuildActions() {
    for (const ExportFormatInfo& format : kExportFormats)
        NewAction(format.actionName, QString::fromLatin1(format.caption), QString::fromLatin1(format.hint),
                  ThemedIcon("", Glyph::Export));
    for (const ActionRow& row : kActions)
        NewAction(row.name, QString::fromLatin1(row.caption), QString::fromLatin1(row.hint),
                  ThemedIcon(row.themeIcon, row.glyph));

    Action("actShowText")->setCheckable(true);
    Action("actShowText")->setChecked(true);
    borderActions = new QActionGroup(this);
    for (const char* name : {"actBorderNone", "actBorderTB", "actBorderAll"}) {
        Action(name)->setCheckable(true);
        borderActions->addAction(Action(name));
    }
    Action("actBorderNone")->setChecked(true);
}

void MainWindow::BuildMenus() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(QStringLiteral("mainMenu"));

    QMenu* file = mainMenu->addMenu(QStringLiteral("&File"));
    file->addAction(Action("actClear"));
    Export1 = file->addMenu(ThemedIcon("document-save-as", Glyph::Export), QStringLiteral("&Export"));
    Export1->setObjectName(QStringLiteral("Export1"));
    Export1->setToolTip(QStringLiteral("Export"));
    for (const ExportFormatInfo& format : kExportFormats)
        Export1->addAction(Action(format.actionName));
    file->addAction(Action("actSaveAllSeparated"));
    file->addAction(Action("actSaveToClipboard"));
    file->addSeparator();
    file->addAction(Action("actExit"));

    QMenu* edit = mainMenu->addMenu(QStringLiteral("Edit"));
    edit->addAction(Action("actShowText"));
    Border1 = edit->addMenu(ThemedIcon("", Glyph::Border), QStringLiteral("Border"));
    Border1->setObjectName(QStringLiteral("Border1"));
    Border1->setToolTip(QStringLiteral("Border"));
    for (const char* name : {"actBorderNone", "actBorderTB", "actBorderAll"})
        Border1->addAction(Action(name));
    Rotate1 = edit->addMenu(ThemedIcon("object-rotate-right", Glyph::RotateRight), QStringLiteral("Rotate"));
    Rotate1->setObjectName(QStringLiteral("Rotate1"));
    Rotate1->setToolTip(QStringLiteral("Rotate"));
    Rotate1->addAction(Action("actRotateLeft"));
    Rotate1->addAction(Action("actRotateRight"));
    edit->addAction(Action("actBackgroundColor"));
    edit->addAction(Action("actForegroundColor"));

    QMenu* dataList = mainMenu->addMenu(QStringLiteral("Data List"));
    dataList->addAction(Action("actViewDataList"));
    dataList->addSeparator();
    for (const char* name : {"actDLAddCode", "actDLEditCode", "actDLDeleteCode"})
        dataList->addAction(Action(name));
    dataList->addSeparator();
    dataList->addAction(Action("actDLAddSequence"));
    dataList->addAction(Action("actDLDeleteAllCodes"));
    dataList->addSeparator();
    dataList->addAction(Action("actDLSimpleExport"));
    dataList->addAction(Action("actDLSimpleImport"));

    QMenu* help = mainMenu->addMenu(QStringLiteral("&Help"));
    help->addAction(Action("actWebSite"));
    help->addAction(Action("actAbout"));
}

void MainWindow::BuildMainToolBar() {
    tlbMain = addToolBar(QStringLiteral("Main"));
    tlbMain->setObjectName(QStringLiteral("tlbMain"));
    tlbMain->setMovable(false);
    tlbMain->setFixedHeight(29);
    tlbMain->setContentsMargins(3, 3, 3, 0);
    tlbMain->setIconSize(QSize(16, 16));

    auto dropDown = [this](const char* name, const QString& caption, QMenu* menu, const QIcon& icon) {
        auto* button = new QToolButton(tlbMain);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setToolTip(menu->toolTip());
        button->setIcon(icon);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        tlbMain->addWidget(button);
        return button;
    };
    tbExport = dropDown("tbExport", QStringLiteral("&Export"), Export1, ThemedIcon("document-save-as", Glyph::Export));
    tbPrint = new QToolButton(tlbMain);
    tbPrint->setObjectName(QStringLiteral("tbPrint"));
    tbPrint->setIcon(ThemedIcon("document-print", Glyph::Print));
    tbPrint->setAutoRaise(true);
    tlbMain->addWidget(tbPrint)->setVisible(false); // the print preview is not offered
    tlbMain->addSeparator();
    tlbMain->addAction(Action("actClear"));
    tlbMain->addSeparator();
    tlbMain->addAction(Action("actShowText"));
    tbBorder = dropDown("tbBorder", QStringLiteral("Border"), Border1, ThemedIcon("", Glyph::Border));
    const std::pair<const char*, const char*> bound[] = {{"tbClear", "actClear"},
                                                         {"tbShowText", "actShowText"},
                                                         {"tbRotateLeft", "actRotateLeft"},
                                                         {"tbRotateRight", "actRotateRight"},
                                                         {"tbBackgroundColor", "actBackgroundColor"},
                                                         {"tbForegroundColor", "actForegroundColor"}};
    for (const auto& [button, action] : bound) {
        if (!tlbMain->widgetForAction(Action(action)))
            tlbMain->addAction(Action(action));
        tlbMain->widgetForAction(Action(action))->setObjectName(QString::fromLatin1(button));
    }
}

QToolButton* MainWindow::SpeedButton(const char* name, QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFixedSize(22, 22);
    button->setIconSize(QSize(16, 16));
    if (action)
        button->setDefaultAction(action);
    return button;
}

QSpinBox* MainWindow::SpinEdit(const char* name, SettingRange range, int value, const char* hint,
                                QWidget* parent) {
    auto* spinEdit = new TSpinEdit(parent);
    spinEdit->setObjectName(QString::fromLatin1(name));
    spinEdit->setRange(range.min, range.max);
    spinEdit->setValue(value);
    spinEdit->setToolTip(QString::fromLatin1(hint));
    spinEdit->setMinimumWidth(60);
    return spinEdit;
}

QWidget* MainWindow::BuildBarcodePanel() {
    QWidget* Panel4 = Panel("Panel4");
    Panel4->setMinimumWidth(200);
    auto* group = CaptionBox(QStringLiteral("Barcode"), true, Panel4);
    (new QVBoxLayout(Panel4))->addWidget(group);
    Panel4->layout()->setContentsMargins(4, 2, 2, 4);

    QWidget* symbologyPanel = Panel("symbologyPanel", group);
    symbologyPanel->setFixedHeight(46);
    cbSymbology = new QComboBox(symbologyPanel);
    cbSymbology->setObjectName(QStringLiteral("cbSymbology"));
    cbSymbology->setToolTip(QStringLiteral("Barcode symbology"));
    cbSymbology->setMaxVisibleItems(20);
    auto* symbologyLayout = new QVBoxLayout(symbologyPanel);
    symbologyLayout->setContentsMargins(4, 2, 4, 2);
    symbologyLayout->setSpacing(2);
    symbologyLayout->addWidget(new QLabel(QStringLiteral("Symbology:"), symbologyPanel));
    symbologyLayout->addWidget(cbSymbology);

    QWidget* optionsWHPanel = Panel("optionsWHPanel", group);
    optionsWHPanel->setFixedHeight(55);
    seHeight = SpinEdit("seHeight", BarcodeSettings::kBarHeightRange, 50, "Barcode height", optionsWHPanel);
    seWhitespace =
        SpinEdit("seWhitespace", BarcodeSettings::kWhitespaceRange, 0, "Whitespace width", optionsWHPanel);
    chShowText = new QCheckBox(QStringLiteral("Show Text"), optionsWHPanel);
    chShowText->setObjectName(QStringLiteral("chShowText"));
    chShowText->setChecked(true);
    chShowText->setToolTip(Action("actShowText")->toolTip());
    auto* whLayout = new QGridLayout(optionsWHPanel);
    whLayout->setContentsMargins(4, 2, 4, 2);
    whLayout->setVerticalSpacing(2);
    whLayout->addWidget(new QLabel(QStringLiteral("Height:"), optionsWHPanel), 0, 0);
    whLayout->addWidget(seHeight, 1, 0);
    whLayout->addWidget(new QLabel(QStringLiteral("Whitespace:"), optionsWHPanel), 0, 1);
    whLayout->addWidget(seWhitespace, 1, 1);
    whLayout->addWidget(chShowText, 1, 2);
    whLayout->setColumnStretch(3, 1);

    QWidget* optionsPanel = Panel("optionsPanel", group);
    optionsPanel->setFixedHeight(86);
    auto* colors = CaptionBox(QStringLiteral("Colors"), false, optionsPanel);
    btnBackColor = SpeedButton("btnBackColor", nullptr, colors);
    btnForeColor = SpeedButton("btnForeColor", nullptr, colors);
    for (QToolButton* button : {btnBackColor, btnForeColor})
        button->setFixedSize(23, 22);
    btnBackColor->setToolTip(Action("actBackgroundColor")->toolTip());
    btnForeColor->setToolTip(Action("actForegroundColor")->toolTip());
    auto* colorsLayout = new QGridLayout(colors);
    colorsLayout->setContentsMargins(6, 4, 6, 4);
    colorsLayout->setVerticalSpacing(2);
    colorsLayout->addWidget(new QLabel(QStringLiteral("Background:"), colors), 0, 0);
    colorsLayout->addWidget(btnBackColor, 0, 1);
    colorsLayout->addWidget(new QLabel(QStringLiteral("Foreground:"), colors), 1, 0);
    colorsLayout->addWidget(btnForeColor, 1, 1);

    auto* border = CaptionBox(QStringLiteral("Border"), false, optionsPanel);
    cbBorderType = new QComboBox(border);
    cbBorderType->setObjectName(QStringLiteral("cbBorderType"));
    cbBorderType->addItems({QStringLiteral("None"), QStringLiteral("Top and Bottom"), QStringLiteral("All")});
    cbBorderType->setToolTip(QStringLiteral("Border type"));
    seBorderWidth = SpinEdit("seBorderWidth", BarcodeSettings::kBorderWidthRange, 1, "Border width", border);
    seBorderWidth->setEnabled(false);
    auto* borderLayout = new QVBoxLayout(border);
    borderLayout->setContentsMargins(6, 4, 6, 4);
    borderLayout->setSpacing(2);
    borderLayout->addWidget(cbBorderType);
    borderLayout->addWidget(seBorderWidth);

    auto* optionsLayout = new QHBoxLayout(optionsPanel);
    optionsLayout->setContentsMargins(4, 0, 4, 2);
    optionsLayout->addWidget(colors);
    optionsLayout->addWidget(border, 1);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(2, 4, 2, 2);
    groupLayout->setSpacing(0);
    groupLayout->addWidget(symbologyPanel);
    groupLayout->addWidget(optionsWHPanel);
    groupLayout->addWidget(optionsPanel);
    groupLayout->addStretch(1);
    return Panel4;
}

QWidget* MainWindow::BuildZoomStrip() {
    QWidget* Panel5 = Panel("Panel5");
    Panel5->setFixedWidth(22);
    sbNormal = SpeedButton("sbNormal", nullptr, Panel5);
    sbNormal->setIcon(ThemedIcon("zoom-original", Glyph::ZoomNormal));
    sbNormal->setToolTip(QStringLiteral("Normal preview"));
    tbScale = new QSlider(Qt::Vertical, Panel5);
    tbScale->setObjectName(QStringLiteral("tbScale"));
    tbScale->setRange(0, 200);
    tbScale->setValue(100);
    tbScale->setInvertedAppearance(true); // position 0 at the top
    tbScale->setInvertedControls(true);   // the up key moves the handle up
    tbScale->setTickPosition(QSlider::NoTicks);
    tbScale->setToolTip(QStringLiteral("Preview zoom"));
    auto* layout = new QVBoxLayout(Panel5);
    layout->setContentsMargins(0, 8, 0, 4);
    layout->setSpacing(0);
    layout->addWidget(sbNormal);
    layout->addWidget(SpeedButton("sbIncreaseSize", Action("actIncreaseSize"), Panel5));
    layout->addWidget(tbScale, 1, Qt::AlignHCenter);
    layout->addWidget(SpeedButton("sbDecreaseSize", Action("actDecreaseSize"), Panel5));
    layout->addWidget(SpeedButton("sbRotateLeft", Action("actRotateLeft"), Panel5));
    layout->addWidget(SpeedButton("sbRotateRight", Action("actRotateRight"), Panel5));
    return Panel5;
}

QWidget* MainWindow::BuildPreviewPanel() {
    QWidget* Panel6 = Panel("Panel6");
    auto* group = CaptionBox(QStringLiteral("Preview"), true, Panel6);
    (new QVBoxLayout(Panel6))->addWidget(group);
    Panel6->layout()->setContentsMargins(2, 2, 4, 4);

    ScrollBox = new QScrollArea(group);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setFrameShape(QFrame::StyledPanel);
    MakeWhite(ScrollBox);
    MakeWhite(ScrollBox->viewport());
    scrollContents = Panel("scrollContents");
    MakeWhite(scrollContents);
    panelPaint = Panel("panelPaint", scrollContents);
    MakeWhite(panelPaint);
    PaintArea = new PreviewCanvas(&preview, panelPaint);
    PaintArea->setObjectName(QStringLiteral("PaintArea"));
    ScrollBox->setWidget(scrollContents);
    ScrollBox->installEventFilter(this);

    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(ScrollBox);
    return Panel6;
}

QWidget* MainWindow::BuildInputPanel() {
    QWidget* Panel3 = Panel("Panel3");
    auto* group = CaptionBox(QStringLiteral("Input Data"), true, Panel3);
    (new QVBoxLayout(Panel3))->addWidget(group);
    Panel3->layout()->setContentsMargins(4, 2, 4, 2);

    pcData = new QTabWidget(group);
    pcData->setObjectName(QStringLiteral("pcData"));
    (new QVBoxLayout(group))->addWidget(pcData);
    group->layout()->setContentsMargins(4, 4, 4, 4);

    QWidget* TabSheet1 = Panel("TabSheet1");
    Panel2 = Panel("Panel2", TabSheet1);
    Panel2->setFixedHeight(82);
    Panel9 = Panel("Panel9", Panel2);
    QWidget* Panel8 = Panel("Panel8", Panel2);
    Panel8->setFixedWidth(97);
    btnToList = new QPushButton(QStringLiteral("To List"), Panel8);
    btnToList->setObjectName(QStringLiteral("btnToList"));
    btnToList->setToolTip(QStringLiteral("Add input to data list."));
    btnLoadFromFile = new QPushButton(QStringLiteral("Load"), Panel8);
    btnLoadFromFile->setObjectName(QStringLiteral("btnLoadFromFile"));
    btnLoadFromFile->setToolTip(QStringLiteral("Load data from file."));
    btnLoadFromFile->setVisible(false);
    auto* buttons = new QVBoxLayout(Panel8);
    buttons->setContentsMargins(8, 3, 4, 0);
    buttons->addWidget(btnToList);
    buttons->addWidget(btnLoadFromFile);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout(Panel2);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(Panel9, 1);
    top->addWidget(Panel8);

    QWidget* Panel7 = Panel("Panel7", TabSheet1);
    lblCharset = new QLabel(Panel7);
    lblCharset->setObjectName(QStringLiteral("lblCharset"));
    lblCharset->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label4 = new LinkLabel(QStringLiteral("Example:"), Panel7);
    Label4->setObjectName(QStringLiteral("Label4"));
    lblExample = new QLabel(Panel7);
    lblExample->setObjectName(QStringLiteral("lblExample"));
    for (QLabel* label : {lblCharset, lblExample})
        label->setForegroundRole(QPalette::Highlight);
    QPalette navy = Label4->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    Label4->setPalette(navy);
    auto* texts = new QGridLayout(Panel7);
    texts->setContentsMargins(8, 4, 4, 4);
    texts->addWidget(new QLabel(QStringLiteral("Charset:"), Panel7), 0, 0);
    texts->addWidget(lblCharset, 0, 1);
    texts->addWidget(Label4, 1, 0);
    texts->addWidget(lblExample, 1, 1);
    texts->setColumnStretch(1, 1);

    auto* page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(Panel2);
    page->addWidget(Panel7);
    page->addStretch(1);
    pcData->addTab(TabSheet1, QStringLiteral("Data"));
    pcData->addTab(BuildDataListPage(), QStringLiteral("Data List"));
    return Panel3;
}

QWidget* MainWindow::BuildDataListPage() {
    QWidget* TabSheet2 = Panel("TabSheet2");
    ToolBar2 = new QToolBar(TabSheet2);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setIconSize(QSize(16, 16));
    const char* order[] = {"actDLAddCode",        "actDLEditCode",     "actDLDeleteCode",   nullptr,
                           "actDLAddSequence",    "actDLDeleteAllCodes", nullptr,           "actDLSimpleExport",
                           "actDLSimpleImport",   nullptr,             "actSaveAllSeparated"};
    for (const char* name : order) {
        if (name)
            ToolBar2->addAction(Action(name));
        else
            ToolBar2->addSeparator();
    }
    const std::pair<const char*, const char*> named[] = {{"tbDLAddCode", "actDLAddCode"},
                                                         {"tbDLDeleteCode", "actDLDeleteCode"},
                                                         {"tbDLAddSequence", "actDLAddSequence"}};
    for (const auto& [button, action] : named)
        ToolBar2->widgetForAction(Action(action))->setObjectName(QString::fromLatin1(button));

    lvDataList = new QTableView(TabSheet2);
    lvDataList->setObjectName(QStringLiteral("lvDataList"));
    lvDataList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDataList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvDataList->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(TabSheet2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar2);
    layout->addWidget(lvDataList, 1);
    return TabSheet2;
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // 19 pixels fit an 8-point font; the desktop's font may need more for the text drawn at y = 2.
    bar->setFixedHeight(std::max(19, bar->fontMetrics().height() + 6));
    bar->setSizeGripEnabled(true);
    statusPanel0 = new StatusPanel(bar);
    statusPanel0->setObjectName(QStringLiteral("statusPanel0"));
    QFont bold = statusPanel0->font();
    bold.setBold(true);
    statusPanel0->setFont(bold);
    statusPanel0->setContentsMargins(4, 2, 2, 0);
    // The message takes the room the other panels leave, so that theirs stay whole and it never runs
    // under them; a longer message is elided.
    statusPanel0->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusPanel0->setMinimumWidth(100);
    statusPanel0->onDraw = [this](QPainter& painter, const QString& text) { PaintStatusPanel(painter, text); };
    bar->addWidget(statusPanel0, 1);
    const int widths[] = {140, 160, 50};
    for (int i = 0; i < 3; ++i) {
        statusPanels[i] = new StatusPanel(bar);
        statusPanels[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i + 1));
        statusPanels[i]->setMinimumWidth(widths[i]); // wider when the text needs it
        statusPanels[i]->setContentsMargins(3, 0, 3, 0);
        bar->addWidget(statusPanels[i]);
    }
}
