/*
 * Shows one label at true size in a QGraphicsScene measured in millimetres: a background item that
 * hands its drawing to the canvas's LabelPainter, and one dashed frame per object that can be
 * selected, dragged on the snapping grid and, when resizable, resized by a corner handle.
 * showLabel rebuilds the whole scene on each call, taking each frame's rectangle from the painter,
 * or from the document when the row cannot be drawn. A frame's release only records the new
 * rectangle through frameReleased; the view emits objectPlaced once Qt has finished delivering the
 * mouse event, because handling it may rebuild the scene. m_rebuilding keeps selectionMoved quiet
 * while the scene is cleared and refilled.
 */
#include "app/label/LabelCanvas.h"

#include "barcode/AppError.h"
#include "barcode/PhysicalSize.h"
#include "label/LabelPainter.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// zoomIn and zoomOut multiply or divide by this: 1 becomes 1.25, then 1.5625.
constexpr double kZoomStep = 1.25;
// setZoom clamps every zoom to this range, so zooming in again at 16 stays at 16.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 16.0;
// The side of the resize handle's square in scene millimetres; the square is centred on the
// frame's bottom-right corner.
constexpr double kHandleMm = 1.5;
// Grey space kept round the label in the scene rect, which zoomToFit includes: a 50 by 30 mm label
// gives a 58 by 38 mm scene.
constexpr double kMarginMm = 4.0;

} // namespace

// The white label with its filled content, drawn by the outputs' painter in millimetres.
class LabelBackground : public QGraphicsItem {
public:
    LabelBackground(const LabelCanvas& canvas, const QSizeF& sizeMm) : m_canvas(canvas), m_size(sizeMm) {
        // Behind the frames (z 0), so the frames take the clicks and are drawn over the content.
        setZValue(-1);
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    // A zero-width pen is cosmetic: one pixel at every zoom. The clip hides content the painter
    // puts outside the label, and save/restore keeps paintLabel's scaling from reaching the
    // frames.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->fillRect(boundingRect(), Qt::white);
        painter->setPen(QPen(Qt::gray, 0));
        painter->drawRect(boundingRect());
        painter->save();
        painter->setClipRect(boundingRect());
        m_canvas.paintLabel(*painter);
        painter->restore();
    }

private:
    const LabelCanvas& m_canvas;
    QSizeF m_size;
};

// The corner that resizes its frame: follows the mouse on the snapping grid, never past its frame's
// corner. Not a movable item, which would drag the selected frame along with it.
class ResizeHandle : public QGraphicsRectItem {
public:
    // A child of the frame, so its position is in the frame's coordinates, where the frame's rect
    // starts at the origin.
    explicit ResizeHandle(QGraphicsItem* frame)
        : QGraphicsRectItem(-kHandleMm / 2, -kHandleMm / 2, kHandleMm, kHandleMm, frame) {
        setBrush(QColor(30, 110, 220));
        setPen(Qt::NoPen);
        setCursor(Qt::SizeFDiagCursor);
    }

protected:
    // Accepting makes the handle the mouse grabber; the base item would ignore the press, and it
    // would fall through to the frame below, which would then move instead.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

// An object's outline: selecting it, moving it on the snapping grid.
class LabelObjectFrame : public QGraphicsRectItem {
public:
    // The frame's rect starts at its own origin and setPos places it, so pos() is the object's
    // top-left and the snapping in itemChange acts on it. That first setPos comes before the
    // flags, so it is not snapped and placed() starts equal to m_shown.
    LabelObjectFrame(LabelCanvas& canvas, int index, const QRectF& rect, bool resizable)
        : QGraphicsRectItem(QRectF(QPointF(0, 0), rect.size())), m_canvas(canvas), m_index(index),
          m_shown(rect) {
        setPos(rect.topLeft());
        setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
        setBrush(Qt::transparent);
        QPen pen(QColor(30, 110, 220), 0, Qt::DashLine);
        setPen(pen);
        // The handle stays hidden until the frame is selected; itemChange toggles it.
        if (resizable) {
            m_handle = new ResizeHandle(this);
            m_handle->setPos(rect.width(), rect.height());
            m_handle->setVisible(false);
        }
    }

    int index() const { return m_index; }
    QRectF placed() const { return QRectF(pos(), rect().size()); }

    // `corner` is in the frame's coordinates, so its x and y are the new width and height.
    void resizeTo(const QPointF& corner) { setRect(QRectF(QPointF(0, 0), QSizeF(corner.x(), corner.y()))); }
    // Only a drag moves or resizes: a click leaves the object where it is.
    void release() {
        // Each rebuild of the scene makes new frames, so m_shown is always the rectangle of the
        // current document.
        if (placed() != m_shown)
            m_canvas.frameReleased(m_index, placed());
    }

protected:
    // Qt takes the returned point as the new position: a drag to (12.3, 7.74) lands at (12.5,
    // 7.5). ItemPositionChange reaches here only because of ItemSendsGeometryChanges.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
        if (change == ItemPositionChange)
            return QPointF(LabelCanvas::snapped(value.toPointF().x()),
                           LabelCanvas::snapped(value.toPointF().y()));
        if (change == ItemSelectedHasChanged && m_handle)
            m_handle->setVisible(value.toBool());
        return QGraphicsRectItem::itemChange(change, value);
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        // One object at a time: the panel and the document's commands edit one.
        event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
        QGraphicsRectItem::mousePressEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
        // The base class ends the drag first, so placed() holds the final snapped position.
        QGraphicsRectItem::mouseReleaseEvent(event);
        release();
    }

private:
    LabelCanvas& m_canvas;
    int m_index;
    QRectF m_shown; // where the object was when the frame was made
    ResizeHandle* m_handle = nullptr;
};

// The mouse mapped into the frame is the wanted size. Each side is at least kSnapMm, so the frame
// never folds to zero or turns inside out: a drag to (-3, 7.2) gives (0.5, 7.0).
void ResizeHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    const QPointF corner = mapToParent(event->pos());
    const QPointF snapped(std::max(LabelCanvas::kSnapMm, LabelCanvas::snapped(corner.x())),
                          std::max(LabelCanvas::kSnapMm, LabelCanvas::snapped(corner.y())));
    setPos(snapped);
    static_cast<LabelObjectFrame*>(parentItem())->resizeTo(snapped);
}

void ResizeHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsRectItem::mouseReleaseEvent(event);
    // Hands the new size on the same way as a moved frame.
    static_cast<LabelObjectFrame*>(parentItem())->release();
}

LabelCanvas::LabelCanvas(QWidget* parent) : QGraphicsView(parent), m_scene(new QGraphicsScene(this)) {
    setObjectName(QStringLiteral("labelCanvas"));
    setScene(m_scene);
    setBackgroundBrush(palette().color(QPalette::Mid));
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::NoDrag);
    // Off while showLabel rebuilds, so clearing the scene sends no -1; the selection restored at
    // its end is reported.
    connect(m_scene, &QGraphicsScene::selectionChanged, this, [this] {
        if (!m_rebuilding)
            emit selectionMoved(selectedObject());
    });
    // Sets the initial transform for zoom 1.
    applyZoom();
}

LabelCanvas::~LabelCanvas() {
    // The frames and the background refer to this canvas: they go first, without telling anyone of the
    // selection they take with them.
    m_rebuilding = true;
    m_scene->clear();
}

double LabelCanvas::snapped(double mm) {
    // Rounds halves away from zero: 3.26 becomes 3.5, and 3.25 becomes 3.5 as well.
    return std::round(mm / kSnapMm) * kSnapMm;
}

QRectF LabelCanvas::placedRect(int index) const {
    return m_painter ? m_painter->placedRect(std::size_t(index)) : QRectF();
}

QString LabelCanvas::showLabel(const LabelDocument& document, const LabelRow& row) {
    // Kept before the clear, which deletes the frames that carry it.
    const int selected = selectedObject();
    m_rebuilding = true;
    m_scene->clear();
    m_painter.reset();
    m_filler.reset();
    QString problem;
    // Starts with the document's rectangles, which the frames keep when the row cannot be drawn;
    // an unsized barcode's is then empty.
    std::vector<QRectF> placed;
    for (const LabelObject& object : document.objects)
        placed.push_back(object.rect);
    try {
        // The painter is built on the filler, so the filler is made first and reset after it
        // above. An AppError leaves m_painter null, which paintLabel takes as nothing to draw.
        m_filler = std::make_unique<LabelFiller>(document);
        auto painter = std::make_unique<LabelPainter>(*m_filler);
        if (painter->prepare(row, problem)) {
            for (std::size_t i = 0; i < placed.size(); ++i)
                placed[i] = painter->placedRect(i);
            m_painter = std::move(painter);
        }
    } catch (const AppError& error) {
        problem = error.text();
    }
    const QSizeF labelSize = document.sheet.labelSize();
    m_scene->addItem(new LabelBackground(*this, labelSize));
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const bool resizable = sizedByBox(document.objects[i]);
        m_scene->addItem(new LabelObjectFrame(*this, int(i), placed[i], resizable));
    }
    m_scene->setSceneRect(
        QRectF(QPointF(0, 0), labelSize).adjusted(-kMarginMm, -kMarginMm, kMarginMm, kMarginMm));
    m_rebuilding = false;
    // Keeps the index only while it is in range: after deleting the last of four objects, index 3
    // becomes -1 and the selection clears.
    selectObject(selected < int(document.objects.size()) ? selected : -1);
    return problem;
}

void LabelCanvas::paintLabel(QPainter& painter) const {
    if (!m_painter)
        return;
    // The label painter measures in the device's pixels; the scene's unit is the millimetre.
    painter.scale(kMmPerInch / painter.device()->logicalDpiX(), kMmPerInch / painter.device()->logicalDpiY());
    m_painter->paint(painter, QPointF(0, 0));
}

int LabelCanvas::selectedObject() const {
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    // Only frames are selectable, and a click selects one, so the first selected item is the only
    // one.
    return selected.isEmpty() ? -1 : static_cast<LabelObjectFrame*>(selected.first())->index();
}

// The cast skips the background and the handles; any index without a frame, -1 included, leaves
// nothing selected.
void LabelCanvas::selectObject(int index) {
    for (QGraphicsItem* item : m_scene->items())
        if (auto* frame = dynamic_cast<LabelObjectFrame*>(item))
            frame->setSelected(frame->index() == index);
}

void LabelCanvas::setZoom(double zoom) {
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    applyZoom();
}

void LabelCanvas::zoomIn() {
    setZoom(m_zoom * kZoomStep);
}

void LabelCanvas::zoomOut() {
    setZoom(m_zoom / kZoomStep);
}

QPointF LabelCanvas::visibleCentre() const {
    return mapToScene(viewport()->rect().center());
}

// perMm is screen pixels per millimetre at zoom 1. A 600 by 400 pixel view at 96 dpi and a 58 by
// 38 mm scene give about 2.74 across and 2.79 down, so the zoom is 2.74. The X resolution serves
// both directions.
void LabelCanvas::zoomToFit() {
    const QRectF area = m_scene->sceneRect();
    const double perMm = logicalDpiX() / kMmPerInch;
    if (area.isEmpty())
        return;
    setZoom(std::min(viewport()->width() / (area.width() * perMm),
                     viewport()->height() / (area.height() * perMm)));
}

// One scene millimetre becomes `m_zoom` times the screen's pixels per millimetre, each axis with
// its own resolution.
void LabelCanvas::applyZoom() {
    setTransform(
        QTransform::fromScale(m_zoom * logicalDpiX() / kMmPerInch, m_zoom * logicalDpiY() / kMmPerInch));
}

void LabelCanvas::frameReleased(int index, const QRectF& rect) {
    // Only the last release counts until mouseReleaseEvent takes it.
    m_released = {index, rect};
}

void LabelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    QGraphicsView::mouseReleaseEvent(event);
    // Reported only now: the change rebuilds the scene, and with it the frame that took the event.
    if (const auto released = std::exchange(m_released, std::nullopt))
        emit objectPlaced(released->first, released->second);
}

} // namespace vantrel
