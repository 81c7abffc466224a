#pragma once

// Draws filled labels onto any QPainter (a PDF page, a printer, an image): barcodes as vector shapes
// through SymbolPainter, text as real text, so that a PDF embeds its font.

#include "barcode/BarcodeGenerator.h"
#include "label/BarcodeFit.h"
#include "label/LabelFill.h"
#include "label/LabelImageDrawing.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace vantrel {

// The font of `text` at `pointSize`.
QFont labelFont(const LabelText& text, double pointSize);

// The point size `text` is drawn at in a box of `boxMm` (the upright box, before rotation): its own, or
// for TextFit::Shrink the largest up to it at which `shown` fits on one line. Measured on `device`.
double fittedPointSize(const LabelText& text, const QString& shown, const QSizeF& boxMm,
                       const QPaintDevice* device);

// Draws `shown` as `text` lays it out in `boxMm`, measured from the painter's origin in mm, whose units are
// the device's pixels.
void paintLabelText(QPainter& painter, const QRectF& boxMm, const LabelText& text, const QString& shown);

// The pixels of `document`'s PNG images by object index, null for every other object: decoded once for a
// run and handed to each of its painters, so that however many labels a run holds, each image is one
// QImage in memory and one image in a PDF.
std::vector<QImage> labelPngs(const LabelDocument& document);

class LabelPainter {
public:
    // `rasterDpi` is the resolution of the image drawn on, where a barcode sized to fit its box takes whole
    // pixels per module; nothing for a vector device (a PDF, an SVG), where it takes any width. `pngs` are
    // the document's PNG images as labelPngs decoded them for the run; empty to decode them here.
    explicit LabelPainter(LabelFiller& filler, std::optional<int> rasterDpi = std::nullopt,
                          const std::vector<QImage>& pngs = {});

    // Fills the label for `row` and generates its barcodes; false, with libzint's message or why a barcode
    // cannot be drawn in `error`, when one of them fails.
    bool prepare(const LabelRow& row, QString& error);

    // Draws the prepared label with its top-left corner at `topLeftMm`, measured from the painter's origin,
    // whose units are the device's pixels.
    void paint(QPainter& painter, const QPointF& topLeftMm) const;

    // Where object `index` of the prepared label is drawn, in mm on the label: its box, or for a barcode at
    // its module width its corner and the size of its symbol.
    QRectF placedRect(std::size_t index) const;

private:
    // Where object `index`'s barcode goes and at which module width, or why it cannot be drawn.
    std::optional<BarcodePlacement> placeBarcode(std::size_t index, const LabelBarcode& barcode,
                                                 QString& error) const;

    LabelFiller& m_filler;
    std::optional<int> m_rasterDpi;
    std::vector<SymbolPtr> m_symbols;                         // of the barcode objects, by object index
    std::vector<BarcodePlacement> m_placements;               // of the barcode objects, for the last row
    std::vector<std::unique_ptr<LabelImageDrawing>> m_images; // of the image objects, decoded once
};

} // namespace vantrel
