/*
 * Draws the first page of a label document scaled into the widget: a white page on a mid-grey
 * background, the outline of each label slot, then the labels filled from the list's first rows.
 * showDocument keeps a copy of the document and schedules a repaint. paintEvent draws the page and
 * outlines, then hands the labels to paintLabels. A page size of zero or less leaves only the
 * background, a sheet with a problem leaves a blank page, and a document with a problem leaves the
 * outlines without labels.
 */
#include "app/label/LabelSheetPreview.h"

#include "barcode/AppError.h"
#include "barcode/PhysicalSize.h"
#include "datalist/DataListModel.h"
#include "label/LabelFill.h"
#include "label/LabelPainter.h"

#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int kMarginPx = 4;

} // namespace

LabelSheetPreview::LabelSheetPreview(const DataListModel& list, QWidget* parent)
    : QWidget(parent), m_list(list) {
    setObjectName(QStringLiteral("sheetPreview"));
    setMinimumSize(220, 300);
}

void LabelSheetPreview::showDocument(const LabelDocument& document) {
    m_document = document;
    update();
}

void LabelSheetPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const LabelSheet& sheet = m_document.sheet;
    if (sheet.pageWidth <= 0 || sheet.pageHeight <= 0)
        return;
    // Screen pixels per mm. The scale takes the smaller of the width and height ratios, so the
    // whole page fits inside the widget less the margin on each side.
    const double perMm = logicalDpiX() / kMmPerInch;
    const double scale = std::min((width() - 2 * kMarginPx) / (sheet.pageWidth * perMm),
                                  (height() - 2 * kMarginPx) / (sheet.pageHeight * perMm));
    const QSizeF page(sheet.pageWidth * perMm * scale, sheet.pageHeight * perMm * scale);
    // Centres the page. After the scale call, one unit is one page pixel at perMm, so label
    // rectangles in mm are multiplied by perMm.
    painter.translate((width() - page.width()) / 2, (height() - page.height()) / 2);
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    painter.scale(scale, scale);
    if (!labelSheetProblem(sheet).isEmpty())
        return;
    // A width-0 pen stays one device pixel wide whatever the scale.
    painter.setPen(QPen(QColor(190, 190, 190), 0));
    for (int slot = 0; slot < sheet.labelsPerPage(); ++slot) {
        const QRectF label = labelRect(sheet, slot);
        painter.drawRect(QRectF(label.topLeft() * perMm, label.size() * perMm));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    paintLabels(painter);
}

void LabelSheetPreview::paintLabels(QPainter& painter) const {
    if (!labelDocumentProblem(m_document).isEmpty())
        return;
    try {
        LabelFiller filler(m_document);
        LabelPainter label(filler);
        int placed = 0;
        // A page's count of rows is the most that can reach its labels; a row that fails is skipped, as the
        // outputs skip it.
        const int rows = std::min(m_list.rowCount(), m_document.sheet.labelsPerPage());
        for (int row = 0; row < rows; ++row) {
            QString unused;
            if (!label.prepare(labelRowOf(m_list, row), unused))
                continue;
            for (int copy = 0; copy < m_document.copies; ++copy) {
                const LabelPlacement placement = placeLabel(m_document.sheet, m_document.firstSlot, placed++);
                // A page above 0 means this copy lands on a later sheet, and the preview shows
                // only the first.
                if (placement.page > 0)
                    return;
                label.paint(painter, placement.rect.topLeft());
            }
        }
    } catch (const AppError&) {
        // A template that does not parse leaves the page without labels; the label tab names the fault.
    }
}

} // namespace vantrel
