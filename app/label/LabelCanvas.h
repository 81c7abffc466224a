#pragma once

#include "label/LabelDocument.h"
#include "label/LabelFill.h"

#include <QGraphicsView>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QGraphicsScene;

namespace vantrel {

class LabelPainter;
class LabelObjectFrame;

// The label at true size (zoomable), drawn by the same LabelPainter as the outputs and filled with one
// row; every object has a frame that selects it, moves it with the mouse and, but for barcodes whose size
// comes from their symbol, resizes it by its corner. Scene units are millimetres; moves and sizes
// snap to kSnapMm.
class LabelCanvas : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr double kSnapMm = 0.5;

    explicit LabelCanvas(QWidget* parent = nullptr);
    ~LabelCanvas() override;

    // Draws `document` filled with `row`, keeping the selected object where it still exists. Returns why
    // the label cannot be filled with the row (a template or a barcode that fails); the frames show then
    // without the label's content.
    QString showLabel(const LabelDocument& document, const LabelRow& row);

    // Where object `index` was drawn (mm on the label); empty when the label could not be filled.
    QRectF placedRect(int index) const;

    // The selected object's index; -1 for none.
    int selectedObject() const;
    void selectObject(int index);

    // The magnification over true size (1 = the label's millimetres as the screen's).
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // The zoom at which the whole label fills the view.
    void zoomToFit();

    // The middle of what the view shows of the label, in mm on the label.
    QPointF visibleCentre() const;

    // Rounds `mm` to the snapping grid.
    static double snapped(double mm);

    // Called by a frame when the mouse lets it go at `rect`; reported once the mouse event is over.
    void frameReleased(int index, const QRectF& rect);

signals:
    void selectionMoved(int index);
    // The mouse moved or resized object `index` to `rect` (mm on the label).
    void objectPlaced(int index, const QRectF& rect);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintLabel(QPainter& painter) const;
    void applyZoom();

    QGraphicsScene* m_scene;
    std::unique_ptr<LabelFiller> m_filler;
    std::unique_ptr<LabelPainter> m_painter; // null when the row does not fill the label
    std::optional<std::pair<int, QRectF>> m_released;
    double m_zoom = 1.0;
    bool m_rebuilding = false;

    friend class LabelBackground;
};

} // namespace vantrel
