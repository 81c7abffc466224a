/*
 * A dialog that edits a LabelDocument, with the canvas and property panel on one tab and the sheet
 * fields, ZPL output fields and sheet preview on another. Every edit from the canvas, the property
 * panel, the sheet panel or the toolbar builds a changed copy of m_document and passes it to
 * change(). change() pushes a LabelDocumentCommand that is handed applyDocument with the before
 * and after documents, and Qt's undo stack runs a command as it is pushed. applyDocument stores
 * the document and redraws the sheet panel, the sheet preview and the canvas, and the canvas is
 * filled with the data-list row chosen in the row spin box. Zoom, output choices, last file names
 * and the sheet layout are kept in m_store, a SettingsFile of its own when none is given.
 */
#include "app/label/LabelDesigner.h"

#include "app/ClampingSpinBox.h"
#include "app/RecentFiles.h"
#include "app/RememberedSettings.h"
#include "app/WheelGuard.h"
#include "app/WindowFrame.h"
#include "app/label/LabelCanvas.h"
#include "app/label/LabelDocumentCommand.h"
#include "app/label/LabelImageChooser.h"
#include "app/label/LabelPropertyPanel.h"
#include "app/label/LabelSheetPanel.h"
#include "app/label/LabelSheetPreview.h"
#include "datalist/DataListModel.h"
#include "label/LabelTemplates.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel {

namespace {

// The footprint freePlace gives a new barcode, and gives an unsized barcode the canvas could not
// draw. It is also the box a barcode starts with when it is turned to fit a box before it was ever
// drawn.
constexpr QSizeF kNewBarcodeBoxMm(30, 15);
// The places a new object may take: a grid of this many columns and rows over the label.
constexpr int kPlacementGrid = 20;

// The resolutions offered for ZPL; a stored value that is not listed falls back to the first.
constexpr int kZplDpis[] = {203, 300, 600};
// The property panel's least width, which its fields widen.
constexpr int kPropertiesMinWidth = 280;

// The list's code as a barcode in the label's corner.
LabelDocument withCodeBarcode(LabelDocument document, const BarcodeSettings& barcode) {
    // A zero size marks a barcode sized by its symbol: only the corner at (2, 2) mm is the
    // document's.
    LabelBarcode code;
    code.settings = barcode;
    document.objects.push_back({QRectF(2, 2, 0, 0), code});
    return document;
}

} // namespace

LabelDesigner::LabelDesigner(QWidget* parent, const DataListModel& list, int previewRow,
                             const BarcodeSettings& barcode, SettingsFile* store)
    : QDialog(parent), m_list(list), m_barcode(barcode),
      m_ownStore(store == nullptr ? std::make_unique<SettingsFile>() : nullptr),
      m_store(store == nullptr ? m_ownStore.get() : store) {
    setObjectName(QStringLiteral("labelDesigner"));
    takeWheelOnlyWithFocus();
    setSizeGripEnabled(true);
    m_canvas = new LabelCanvas(this);
    m_properties = new LabelPropertyPanel(this);
    m_sheet = new LabelSheetPanel(installedLabelTemplates(), this);
    m_sheetPreview = new LabelSheetPreview(list, this);
    // One-based for the user: a previewRow of 4 in a three-row list shows 3. The range stays at
    // least 1 even for an empty list.
    m_rowSpin = new ClampingSpinBox(this);
    m_rowSpin->setObjectName(QStringLiteral("rowSpin"));
    m_rowSpin->setRange(1, std::max(1, list.rowCount()));
    m_rowSpin->setValue(std::clamp(previewRow + 1, 1, std::max(1, list.rowCount())));
    m_rowSpin->setToolTip(tr("The row of the data list the label is filled with."));
    // With the minimum at 0, the special value text replaces the 0, and previewRow ignores the
    // value for an empty list.
    if (list.rowCount() < 1) {
        // Nothing to fill the label with: its templates show as written.
        m_rowSpin->setSpecialValueText(tr("Template text"));
        m_rowSpin->setMinimum(0);
        m_rowSpin->setValue(0);
        m_rowSpin->setEnabled(false);
    }
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problemLabel"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; }"));
    m_problem->hide();
    // The names the PDF and ZPL file dialogs start from.
    m_pdfName = m_store->value(remembered::kLabelLastPdf).toString();
    m_zplName = m_store->value(remembered::kLabelLastZpl).toString();
    buildActions();
    buildLayout();
    bool isNumber = false;
    const double zoom = m_store->value(remembered::kLabelZoom).toDouble(&isNumber);
    // A stored value that is not a finite number falls back to true size; setZoom clamps the rest.
    m_canvas->setZoom(isNumber && std::isfinite(zoom) ? zoom : 1.0);
    connect(m_canvas, &LabelCanvas::objectPlaced, this, &LabelDesigner::onObjectPlaced);
    connect(m_canvas, &LabelCanvas::selectionMoved, this, &LabelDesigner::showSelection);
    connect(m_properties, &LabelPropertyPanel::objectEdited, this, &LabelDesigner::onObjectEdited);
    connect(m_sheet, &LabelSheetPanel::edited, this, &LabelDesigner::onSheetEdited);
    connect(m_rowSpin, &QSpinBox::valueChanged, this, &LabelDesigner::refreshCanvas);
    // Fires when the stack reaches or leaves its clean state, for the title's star.
    connect(&m_undo, &QUndoStack::cleanChanged, this, &LabelDesigner::updateTitle);
    // Applied directly, not through change(), so this starting document cannot be undone: a
    // remembered sheet plus the list's code as a barcode.
    applyDocument(withCodeBarcode(rememberedSheetDocument(), barcode));
    updateTitle();
    // Room for a label beside its fields, within the screen on a small one.
    resize(QSize(1000, 640).boundedTo(screen()->availableGeometry().size() - kWindowFrameAllowance));
}

LabelDesigner::~LabelDesigner() = default;

// Needs to run before buildLayout, which adds the tabs to the QVBoxLayout made at its end.
void LabelDesigner::buildActions() {
    auto* menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("designerMenuBar"));
    // Each menu entry gets an object name, its shortcut and a slot for `triggered`.
    const auto action = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys,
                               auto slot) {
        QAction* added = menu->addAction(text);
        added->setObjectName(QString::fromLatin1(name));
        added->setShortcut(keys);
        connect(added, &QAction::triggered, this, slot);
        return added;
    };
    QMenu* file = menus->addMenu(tr("&File"));
    action(file, "newAction", tr("&New"), QKeySequence::New, [this] { newDocument(); });
    action(file, "openAction", tr("&Open..."), QKeySequence::Open, [this] { openDocument(); });
    QMenu* recent = file->addMenu(tr("Recent &Files"));
    recent->setObjectName(QStringLiteral("recentLabelsMenu"));
    // Opens the chosen file only when maybeSave() returns true.
    attachRecentFilesMenu(recent, RecentFiles(remembered::kRecentLabels), this, [this](const QString& path) {
        if (maybeSave())
            openFile(path);
    });
    action(file, "saveAction", tr("&Save"), QKeySequence::Save, [this] { save(); });
    action(file, "saveAsAction", tr("Save &As..."), QKeySequence::SaveAs, [this] { saveAs(); });
    file->addSeparator();
    action(file, "savePdfAction", tr("Save P&DF..."), QKeySequence(), [this] { savePdf(); });
    action(file, "printAction", tr("&Print..."), QKeySequence::Print, [this] { print(); });
    action(file, "saveZplAction", tr("Save &ZPL..."), QKeySequence(), [this] { saveZpl(); });
    action(file, "sendZplAction", tr("Send ZPL to the Printer &Queue"), QKeySequence(),
           [this] { sendZplToPrinter(); });
    file->addSeparator();
    action(file, "closeAction", tr("&Close"), QKeySequence::Close, [this] { close(); });

    QMenu* edit = menus->addMenu(tr("&Edit"));
    // The stack's actions enable themselves and name the command they will undo or redo; the
    // toolbar below shares the same two actions.
    QAction* undo = m_undo.createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo.createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    action(edit, "deleteAction", tr("&Delete"), QKeySequence::Delete, [this] { deleteSelected(); });

    QMenu* view = menus->addMenu(tr("&View"));
    // Every zoom goes through zoom(), which stores the level it ends at.
    action(view, "zoomInAction", tr("Zoom &In"), QKeySequence::ZoomIn,
           [this] { zoom(&LabelCanvas::zoomIn); });
    action(view, "zoomOutAction", tr("Zoom &Out"), QKeySequence::ZoomOut,
           [this] { zoom(&LabelCanvas::zoomOut); });
    action(view, "zoomFitAction", tr("&Fit"), QKeySequence(), [this] { zoom(&LabelCanvas::zoomToFit); });
    action(view, "trueSizeAction", tr("&True Size"), QKeySequence(),
           [this] { zoom([](LabelCanvas& canvas) { canvas.setZoom(1.0); }); });

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("objectToolBar"));
    const auto tool = [this, tools](const char* name, const QString& text, auto slot) {
        QAction* added = tools->addAction(text);
        added->setObjectName(QString::fromLatin1(name));
        connect(added, &QAction::triggered, this, slot);
    };
    tool("addBarcodeAction", tr("Barcode"), [this] {
        LabelBarcode barcode;
        barcode.settings = m_barcode;
        // Sized by its symbol: only its corner is placed.
        addObject(barcode, QRectF(freePlace(kNewBarcodeBoxMm).topLeft(), QSizeF(0, 0)), tr("Add a barcode"));
    });
    tool("addTextAction", tr("Text"), [this] {
        LabelText text;
        text.text = QStringLiteral("{code}");
        addObject(text, freePlace(QSizeF(30, 6)), tr("Add a text"));
    });
    tool("addLineAction", tr("Line"),
         [this] { addObject(LabelLine{}, freePlace(QSizeF(30, 0.5)), tr("Add a line")); });
    tool("addBoxAction", tr("Box"),
         [this] { addObject(LabelBox{}, freePlace(QSizeF(20, 10)), tr("Add a box")); });
    tool("addImageAction", tr("Image..."), [this] { addImage(); });
    tools->addSeparator();
    tools->addAction(undo);
    tools->addAction(redo);
    tools->addSeparator();
    tools->addWidget(new QLabel(tr("Row:"), tools));
    tools->addWidget(m_rowSpin);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(tools);
}

// Each field is filled from the store before its signal is connected, so loading writes nothing
// back. `activated` fires only on the user's choice, and every change saves all three fields.
QWidget* LabelDesigner::buildOutputFields() {
    auto* group = new QGroupBox(tr("Thermal printer (ZPL)"));
    m_zplDpiBox = new QComboBox(group);
    m_zplDpiBox->setObjectName(QStringLiteral("zplDpiBox"));
    for (const int dpi : kZplDpis)
        m_zplDpiBox->addItem(tr("%1 dpi").arg(dpi), dpi);
    const int dpiIndex = m_zplDpiBox->findData(m_store->value(remembered::kLabelZplDpi).toInt());
    // findData gives -1 for an unlisted or missing value, which max turns into the first entry.
    m_zplDpiBox->setCurrentIndex(std::max(0, dpiIndex));
    m_zplGraphicsCheck = new QCheckBox(tr("Text as graphics"), group);
    m_zplGraphicsCheck->setObjectName(QStringLiteral("zplGraphicsCheck"));
    m_zplGraphicsCheck->setToolTip(tr("Draws the text as an image in the document's font, rather than in "
                                      "the printer's own font."));
    m_zplGraphicsCheck->setChecked(m_store->value(remembered::kLabelZplGraphics).toBool());
    m_queueEdit = new QLineEdit(m_store->value(remembered::kLabelPrinterQueue).toString(), group);
    m_queueEdit->setObjectName(QStringLiteral("queueEdit"));
    m_queueEdit->setPlaceholderText(tr("The queue's name, as lpstat -p lists it"));
    auto* form = new QFormLayout(group);
    form->addRow(tr("Resolution:"), m_zplDpiBox);
    form->addRow(m_zplGraphicsCheck);
    form->addRow(tr("Printer queue:"), m_queueEdit);
    connect(m_zplDpiBox, &QComboBox::activated, this, &LabelDesigner::saveOutputSettings);
    connect(m_zplGraphicsCheck, &QCheckBox::toggled, this, &LabelDesigner::saveOutputSettings);
    connect(m_queueEdit, &QLineEdit::editingFinished, this, &LabelDesigner::saveOutputSettings);
    return group;
}

void LabelDesigner::buildLayout() {
    auto* properties = new QScrollArea(this);
    // showSelection finds this area by this object name.
    properties->setObjectName(QStringLiteral("propertiesScroll"));
    properties->setWidget(m_properties);
    properties->setWidgetResizable(true);
    properties->setMinimumWidth(kPropertiesMinWidth);
    auto* canvasColumn = new QWidget(this);
    auto* canvasLayout = new QVBoxLayout(canvasColumn);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvasLayout->addWidget(m_canvas, 1);
    canvasLayout->addWidget(m_problem);
    auto* labelTab = new QSplitter(this);
    labelTab->addWidget(canvasColumn);
    labelTab->addWidget(properties);
    // The canvas column takes the extra width; the properties keep their own.
    labelTab->setStretchFactor(0, 1);

    auto* sheetTab = new QWidget(this);
    auto* sheetLayout = new QHBoxLayout(sheetTab);
    sheetLayout->addWidget(m_sheet);
    auto* outputColumn = new QVBoxLayout;
    outputColumn->addWidget(buildOutputFields());
    outputColumn->addStretch(1);
    sheetLayout->addLayout(outputColumn);
    sheetLayout->addWidget(m_sheetPreview, 1);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("designerTabs"));
    m_tabs->addTab(labelTab, tr("Label"));
    // The sheet's fields beside its preview are wider than a small screen: they scroll there.
    auto* sheetScroll = new QScrollArea(this);
    sheetScroll->setObjectName(QStringLiteral("sheetScroll"));
    sheetScroll->setFrameShape(QFrame::NoFrame);
    sheetScroll->setWidgetResizable(true);
    sheetScroll->setWidget(sheetTab);
    m_tabs->addTab(sheetScroll, tr("Sheet"));
    // layout() is the QVBoxLayout made in buildActions.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_tabs, 1);
}

// The one way the document changes: from the constructor and from every undo command, so undo and
// redo refresh each view as an edit does.
void LabelDesigner::applyDocument(const LabelDocument& document) {
    m_document = document;
    m_sheet->showSheet(document.sheet, document.firstSlot, document.copies);
    m_sheetPreview->showDocument(document);
    refreshCanvas();
}

// The message shown: an empty list outranks the canvas's problem, which outranks
// labelDocumentProblem, checked only when the row fills the label.
void LabelDesigner::refreshCanvas() {
    QString problem = m_canvas->showLabel(m_document, previewRow());
    if (m_list.rowCount() < 1)
        problem = tr("Data List is empty: the label shows its template text.");
    else if (problem.isEmpty())
        problem = labelDocumentProblem(m_document);
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // The canvas may have kept the selected object through its rebuild; the panel then shows that
    // object's new data.
    showSelection(m_canvas->selectedObject());
}

// The pointer is into m_document, which applyDocument replaces before the next refresh shows a new
// one; an index outside the objects empties the panel.
void LabelDesigner::showSelection(int index) {
    m_properties->showObject(index >= 0 && index < int(m_document.objects.size())
                                 ? &m_document.objects[std::size_t(index)]
                                 : nullptr);
    // The panel's fields whole without a horizontal scroll bar: its area is at least as wide as they need.
    auto* area = findChild<QScrollArea*>(QStringLiteral("propertiesScroll"));
    // The panel's size hint, plus a vertical scroll bar and the frame on both sides, so its fields
    // show whole with no horizontal scroll bar.
    area->setMinimumWidth(std::max(kPropertiesMinWidth, m_properties->minimumSizeHint().width() +
                                                            area->verticalScrollBar()->sizeHint().width() +
                                                            2 * area->frameWidth()));
}

void LabelDesigner::change(const LabelDocument& after, const QString& text, const QString& mergeKey) {
    // An edit that changes nothing, such as a click that moves no object, adds no undo step.
    if (after == m_document)
        return;
    // The mergeKey is passed as given: empty for moves, adds and deletes, one key per object and
    // field for panel edits, "sheet" for the sheet.
    m_undo.push(new LabelDocumentCommand([this](const LabelDocument& document) { applyDocument(document); },
                                         m_document, after, text, mergeKey));
}

void LabelDesigner::addObject(const LabelContent& content, const QRectF& rect, const QString& text) {
    LabelDocument after = m_document;
    after.objects.push_back({rect, content});
    change(after, text);
    // The push has rebuilt the canvas by now; the new object is the last one.
    m_canvas->selectObject(int(after.objects.size()) - 1);
}

// Candidates are snapped top-left corners on a 21 by 21 grid over the room that keeps the object
// inside the label, plus the visible centre clamped into that room. They are tried nearest the
// view's centre first. For a 50 by 30 label and a 20 by 10 box the room is 30 by 20; a view
// centred at (25, 15) puts the centre corner at (15, 10), which is also grid point 10, 10, and
// wins when it covers nothing.
QRectF LabelDesigner::freePlace(const QSizeF& size) const {
    std::vector<QRectF> taken;
    for (std::size_t i = 0; i < m_document.objects.size(); ++i) {
        // The drawn rectangle counts first, since a barcode sized by its symbol has none in the
        // document.
        QRectF rect = m_canvas->placedRect(int(i));
        if (rect.isEmpty())
            rect = m_document.objects[i].rect;
        if (rect.isEmpty())
            rect.setSize(kNewBarcodeBoxMm);
        taken.push_back(rect);
    }
    const QSizeF label = m_document.sheet.labelSize();
    // Zero when the object is larger than the label, so every corner is then the label's top-left.
    const QPointF room(std::max(0.0, label.width() - size.width()),
                       std::max(0.0, label.height() - size.height()));
    const QPointF centre = m_canvas->visibleCentre() - QPointF(size.width() / 2, size.height() / 2);
    const auto onGrid = [](double mm) { return LabelCanvas::snapped(mm); };
    std::vector<QPointF> corners;
    for (int row = 0; row <= kPlacementGrid; ++row)
        for (int column = 0; column <= kPlacementGrid; ++column)
            corners.emplace_back(onGrid(room.x() * column / kPlacementGrid),
                                 onGrid(room.y() * row / kPlacementGrid));
    corners.emplace_back(onGrid(std::clamp(centre.x(), 0.0, room.x())),
                         onGrid(std::clamp(centre.y(), 0.0, room.y())));
    const auto distance = [&centre](const QPointF& corner) {
        const QPointF away = corner - centre;
        return QPointF::dotProduct(away, away);
    };
    // Stable, so corners at equal distance keep their row-by-row order.
    std::stable_sort(corners.begin(), corners.end(),
                     [&](const QPointF& a, const QPointF& b) { return distance(a) < distance(b); });
    // The nearest free place; on a label too full for one, the one that covers least of the others.
    const auto covered = [&taken, &size](const QPointF& corner) {
        // A line has no height: it counts as covering what it crosses.
        const QRectF area(corner, QSizeF(size.width(), std::max(size.height(), 1.0)));
        double sum = 0;
        for (const QRectF& rect : taken) {
            const QRectF overlap = rect.intersected(area);
            sum += overlap.width() * overlap.height();
        }
        return sum;
    };
    QPointF best = corners.front();
    double bestCovered = covered(best);
    // Stops at the first corner that covers nothing, which is the nearest free one; the strict <
    // keeps the nearer corner on a tie.
    for (const QPointF& corner : corners) {
        if (bestCovered <= 0)
            break;
        if (const double area = covered(corner); area < bestCovered) {
            best = corner;
            bestCovered = area;
        }
    }
    return QRectF(best, size);
}

void LabelDesigner::addImage() {
    // Adds nothing when askLabelImage gives no image.
    if (const std::optional<QByteArray> image = askLabelImage(this))
        addObject(LabelImage{*image}, freePlace(QSizeF(15, 15)), tr("Add an image"));
}

void LabelDesigner::deleteSelected() {
    const int index = m_canvas->selectedObject();
    if (index < 0)
        return;
    LabelDocument after = m_document;
    // After the rebuild the canvas keeps the index when still in range: deleting the third of four
    // objects selects the one that followed it, and deleting the last clears the selection.
    after.objects.erase(after.objects.begin() + index);
    change(after, tr("Delete"));
}

void LabelDesigner::onObjectPlaced(int index, const QRectF& rect) {
    LabelDocument after = m_document;
    // at() throws when the index is not an object of the document.
    LabelObject& object = after.objects.at(std::size_t(index));
    const bool resized = sizedByBox(object) && rect.size() != object.rect.size();
    // A barcode at its module width is its symbol's size; only its corner is the document's.
    object.rect = sizedByBox(object) ? rect : QRectF(rect.topLeft(), QSizeF(0, 0));
    // No merge key, so each drag is its own undo step.
    change(after, resized ? tr("Resize") : tr("Move"));
    m_canvas->selectObject(index);
}

void LabelDesigner::onObjectEdited(const LabelObject& object, const QString& field) {
    const int index = m_canvas->selectedObject();
    if (index < 0)
        return;
    LabelDocument after = m_document;
    LabelObject& edited = after.objects[std::size_t(index)];
    // The panel's copy replaces the selected object whole.
    edited = object;
    // A barcode turned to fit a box starts with the box its symbol takes now.
    if (sizedByBox(edited) && edited.rect.isEmpty()) {
        const QRectF placed = m_canvas->placedRect(index);
        edited.rect.setSize(placed.isEmpty() ? kNewBarcodeBoxMm : placed.size());
    }
    // A key such as "2:height" ties an edit to its object and field.
    change(after, tr("Edit"), QStringLiteral("%1:%2").arg(index).arg(field));
}

// Each edit also writes the layout to the store at once, so the next designer opens with it.
void LabelDesigner::onSheetEdited() {
    LabelDocument after = m_document;
    after.sheet = m_sheet->sheet();
    after.firstSlot = m_sheet->firstSlot();
    after.copies = m_sheet->copies();
    m_sheet->remember(*m_store);
    change(after, tr("Edit the sheet"), QStringLiteral("sheet"));
}

// Const but not without effect: it fills the sheet panel's fields from the store and reads them
// back, so the document's sheet is what the panel makes of the stored values.
LabelDocument LabelDesigner::rememberedSheetDocument() const {
    m_sheet->showRemembered(*m_store);
    LabelDocument document;
    document.sheet = m_sheet->sheet();
    document.firstSlot = m_sheet->firstSlot();
    document.copies = m_sheet->copies();
    return document;
}

LabelRow LabelDesigner::previewRow() const {
    if (m_list.rowCount() < 1) {
        LabelRow templates;
        templates.unfilled = true;
        return templates;
    }
    // The spin box counts from 1; the clamp keeps the row within the list.
    return labelRowOf(m_list, std::clamp(m_rowSpin->value() - 1, 0, m_list.rowCount() - 1));
}

LabelRowSource LabelDesigner::rowSource() const {
    // Each call gives the next row from 0 until the list's current end, then nullopt; every call
    // to rowSource starts a new count. It holds `this`, so it cannot outlive the dialog.
    return [this, next = 0]() mutable -> std::optional<LabelRow> {
        if (next >= m_list.rowCount())
            return std::nullopt;
        return labelRowOf(m_list, next++);
    };
}

void LabelDesigner::updateTitle() {
    const QString name = m_fileName.isEmpty() ? tr("Untitled") : QFileInfo(m_fileName).fileName();
    // An unnamed, changed document shows as "Labels - Untitled *".
    setWindowTitle(tr("Labels - %1%2").arg(name, isModified() ? QStringLiteral(" *") : QString()));
}

void LabelDesigner::zoom(const std::function<void(LabelCanvas&)>& step) {
    step(*m_canvas);
    // Stores the zoom as clamped, not as asked.
    m_store->setValue(remembered::kLabelZoom, m_canvas->zoom());
}

void LabelDesigner::saveOutputSettings() const {
    m_store->setValue(remembered::kLabelZplDpi, m_zplDpiBox->currentData());
    m_store->setValue(remembered::kLabelZplGraphics, m_zplGraphicsCheck->isChecked());
    m_store->setValue(remembered::kLabelPrinterQueue, m_queueEdit->text());
}

// QDialog's Escape and close events both come here, and the Close action calls close(); the dialog
// stays open unless maybeSave() returns true.
void LabelDesigner::reject() {
    if (maybeSave())
        QDialog::reject();
}

} // namespace vantrel
