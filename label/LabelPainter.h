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
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace vantrel {

// The font of `text` at `pointSize`.
QFont labelFont(const LabelText& text, double pointSize);

// How a text's value is laid out in its box, the same on every output.
struct FittedText {
    double pointSize = 0;
    QStringList lines;       // each drawn as it is, one below the other
    double lineHeightMm = 0; // from one line's top to the next's
    bool fits = true;        // false: at the smallest size the text overflows, and only the lines that fit
                             // are kept, cut at the box's width
};

// Lays `shown` out as `text` asks in a box of `boxMm` (the upright box, before rotation): at its own size
// when it fits; otherwise on one line (TextFit::Shrink) or wrapped at its words (TextFit::Wrap) at the
// largest size down to `minimumPoints` at which it does. Measured unhinted at one resolution, so that a PDF,
// an image and a printer break the same lines.
FittedText fitLabelText(const LabelText& text, const QString& shown, const QSizeF& boxMm,
                        double minimumPoints);

// Draws `fitted` as `text` aligns it in `boxMm`, measured from the painter's origin in mm, whose units are
// the device's pixels.
void paintLabelText(QPainter& painter, const QRectF& boxMm, const LabelText& text, const FittedText& fitted);

// The message naming a text object whose value does not fit its box even at `minimumPoints`.
QString textFitProblem(std::size_t index, double minimumPoints);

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

    // Fills the label for `row`, generates its barcodes and lays out its texts; false, with libzint's message
    // or why a barcode cannot be drawn in `error`, when one of them fails. True with textFitProblem in
    // `error` when a text does not fit its box: the label is drawn all the same.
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

    // Lays out the texts of the filled label; the first text that does not fit, as textFitProblem names it.
    QString layOutTexts();

    LabelFiller& m_filler;
    std::optional<int> m_rasterDpi;
    std::vector<SymbolPtr> m_symbols;                         // of the barcode objects, by object index
    std::vector<BarcodePlacement> m_placements;               // of the barcode objects, for the last row
    std::vector<std::unique_ptr<LabelImageDrawing>> m_images; // of the image objects, decoded once
    std::vector<FittedText> m_texts;                          // of the text objects, for the last row
};

} // namespace vantrel
