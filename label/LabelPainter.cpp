#include "label/LabelPainter.h"

#include "barcode/PhysicalSize.h"
#include "export/SymbolPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace vantrel {

namespace {

Qt::Alignment horizontalAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return Qt::AlignLeft;
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The text's box as it stands before the rotation turns it.
QSizeF uprightSize(const QSizeF& box, int rotation) {
    return rotation == 90 || rotation == 270 ? box.transposed() : box;
}

struct Scale {
    double x;
    double y;
    QRectF rect(const QRectF& mm) const { return {mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y}; }
};

} // namespace

void paintLabelText(QPainter& painter, const QRectF& boxMm, const LabelText& text, const QString& shown) {
    const Scale scale{painter.device()->logicalDpiX() / kMmPerInch,
                      painter.device()->logicalDpiY() / kMmPerInch};
    const QRectF box = scale.rect(boxMm);
    const QSizeF uprightMm = uprightSize(boxMm.size(), text.rotation);
    const QSizeF upright = uprightSize(box.size(), text.rotation);
    painter.save();
    painter.translate(box.topLeft());
    if (text.rotation == 90)
        painter.translate(box.width(), 0);
    else if (text.rotation == 180)
        painter.translate(box.width(), box.height());
    else if (text.rotation == 270)
        painter.translate(0, box.height());
    painter.rotate(text.rotation);
    painter.setFont(labelFont(text, fittedPointSize(text, shown, uprightMm, painter.device())));
    painter.setPen(Qt::black);
    const int flags = int(horizontalAlignment(text.alignment)) | Qt::AlignTop |
                      (text.fit == TextFit::Wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(QRectF(QPointF(0, 0), upright), flags, shown);
    painter.restore();
}

QFont labelFont(const LabelText& text, double pointSize) {
    QFont font(text.fontFamily);
    font.setPointSizeF(pointSize);
    font.setBold(text.bold);
    font.setItalic(text.italic);
    // Hinting would round the widths to the measuring device's pixels, not the printer's.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double fittedPointSize(const LabelText& text, const QString& shown, const QSizeF& boxMm,
                       const QPaintDevice* device) {
    if (text.fit != TextFit::Shrink || shown.isEmpty())
        return text.pointSize;
    const QFontMetricsF metrics(labelFont(text, text.pointSize), device);
    const double perMmX = device->logicalDpiX() / kMmPerInch;
    const double perMmY = device->logicalDpiY() / kMmPerInch;
    const double width = metrics.horizontalAdvance(shown) / perMmX;
    const double height = metrics.height() / perMmY;
    const double shrink = std::min({1.0, boxMm.width() / width, boxMm.height() / height});
    // Widths grow a little faster than the size at small sizes: stay a hair inside the box.
    return shrink < 1.0 ? text.pointSize * shrink * 0.98 : text.pointSize;
}

std::vector<QImage> labelPngs(const LabelDocument& document) {
    std::vector<QImage> pngs(document.objects.size());
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        if (const auto* image = std::get_if<LabelImage>(&document.objects[i].content))
            pngs[i] = decodeLabelPng(image->data);
    }
    return pngs;
}

LabelPainter::LabelPainter(LabelFiller& filler, std::optional<int> rasterDpi, const std::vector<QImage>& pngs)
    : m_filler(filler), m_rasterDpi(rasterDpi), m_symbols(filler.document().objects.size()),
      m_placements(filler.document().objects.size()), m_images(filler.document().objects.size()) {
    const LabelDocument& document = filler.document();
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        if (const auto* image = std::get_if<LabelImage>(&document.objects[i].content))
            m_images[i] =
                std::make_unique<LabelImageDrawing>(image->data, i < pngs.size() ? pngs[i] : QImage());
    }
}

std::optional<BarcodePlacement> LabelPainter::placeBarcode(std::size_t index, const LabelBarcode& barcode,
                                                           QString& error) const {
    const QRectF& box = m_filler.document().objects[index].rect;
    if (barcode.sizing == BarcodeSizing::ModuleWidth)
        return BarcodePlacement{box.topLeft(), barcode.settings.moduleMm};
    const SymbolPainter unit(*m_symbols[index], barcode.settings.rotation, 1.0);
    error = unit.error();
    if (!error.isEmpty())
        return std::nullopt;
    if (!m_rasterDpi)
        return fitToBox(unit.size(), box);
    const BarcodePlacement placement = fitToBoxInDots(unit.size(), box, *m_rasterDpi);
    if (placement.moduleMm > 0)
        return placement;
    error = barcodeFitProblem(index, box.size(), unit.size() * (kMmPerInch / *m_rasterDpi), *m_rasterDpi);
    return std::nullopt;
}

bool LabelPainter::prepare(const LabelRow& row, QString& error) {
    m_filler.fill(row);
    const LabelDocument& document = m_filler.document();
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const auto* barcode = std::get_if<LabelBarcode>(&document.objects[i].content);
        if (!barcode)
            continue;
        BarcodeBitmap unused;
        // Labels are drawn from the symbol: its raster would only be made to be thrown away.
        if (!generateBarcode(m_symbols[i], unused, m_filler.text(i), labelBarcodeSettings(*barcode), error, 0,
                             RasterUse::None))
            return false;
        const std::optional<BarcodePlacement> placement = placeBarcode(i, *barcode, error);
        if (!placement)
            return false;
        m_placements[i] = *placement;
        const SymbolPainter drawing(*m_symbols[i], barcode->settings.rotation, placement->moduleMm);
        error = drawing.error();
        if (error.isEmpty())
            error =
                barcodeClipProblem(QRectF(placement->topLeftMm, drawing.size()), document.sheet.labelSize());
        if (!error.isEmpty())
            return false;
    }
    return true;
}

void LabelPainter::paint(QPainter& painter, const QPointF& topLeftMm) const {
    const Scale scale{painter.device()->logicalDpiX() / kMmPerInch,
                      painter.device()->logicalDpiY() / kMmPerInch};
    const LabelDocument& document = m_filler.document();
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const LabelObject& object = document.objects[i];
        const QRectF rect = object.rect.translated(topLeftMm);
        if (const auto* barcode = std::get_if<LabelBarcode>(&object.content)) {
            const BarcodePlacement& placement = m_placements[i];
            SymbolPainter(*m_symbols[i], barcode->settings.rotation, placement.moduleMm)
                .paint(painter, placement.topLeftMm + topLeftMm);
        } else if (const auto* text = std::get_if<LabelText>(&object.content)) {
            paintLabelText(painter, rect, *text, m_filler.text(i));
        } else if (std::holds_alternative<LabelLine>(object.content)) {
            painter.fillRect(scale.rect(rect), Qt::black);
        } else if (const auto* box = std::get_if<LabelBox>(&object.content)) {
            // The border inside the rectangle, as a printer's box draws it.
            const double inset = box->thicknessMm / 2;
            QPen pen(Qt::black, box->thicknessMm * scale.x);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.save();
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(scale.rect(rect.adjusted(inset, inset, -inset, -inset)));
            painter.restore();
        } else if (std::holds_alternative<LabelImage>(object.content)) {
            m_images[i]->paint(painter, scale.rect(rect));
        }
    }
}

QRectF LabelPainter::placedRect(std::size_t index) const {
    const LabelObject& object = m_filler.document().objects[index];
    const auto* barcode = std::get_if<LabelBarcode>(&object.content);
    if (sizedByBox(object) || !m_symbols[index])
        return object.rect;
    const SymbolPainter drawing(*m_symbols[index], barcode->settings.rotation, barcode->settings.moduleMm);
    return QRectF(object.rect.topLeft(), drawing.size());
}

} // namespace vantrel
