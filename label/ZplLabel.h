#pragma once

// One label as ZPL II for a thermal printer: ^XA ... ^XZ at the printer's resolution, every length in whole
// dots. Barcodes are ^GFA graphic fields drawn by libzint at a whole number of dots per module, so that each
// module is exact to the dot; text uses the printer's scalable font ^A0, or graphics where that font lacks
// its characters; lines and boxes are ^GB; images, PNG or SVG drawn at the printer's dots, are ^GFA fields,
// black where the image is darker than middle grey.

#include "barcode/BarcodeGenerator.h"
#include "label/LabelFill.h"
#include "label/LabelPainter.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace vantrel {

inline constexpr int kZplResolutions[] = {203, 300, 600};
// The most dots a label's side takes in ^PW and ^LL.
inline constexpr int kMaxZplDots = 32000;

// How text reaches the printer: in its scalable font ^A0, or drawn in the document's font as a ^GFA
// graphic field, for fonts the printer lacks.
enum class ZplTextMode { Font, Graphics };

// Whether the printer's font ^A0 has every character of `text`: Latin letters, their accents and the common
// punctuation and currency signs. Other scripts (Cyrillic, Greek, CJK, emoji) print as boxes.
bool printerFontHas(const QString& text);

// `mm` in whole dots at `dpi`, rounded to the nearest.
int dotsFromMm(double mm, int dpi);

// `image` with its top left at `origin` as ^FO and ^GFA graphic fields in ZPL's ASCII compression (repeat
// counts, ',' and ':'), which every ZPL II printer reads: one bit a dot, set (printed) where the pixel is
// dark. One field, or, for an image of more bytes than a field's counts take (99,999), bands of whole rows
// one below the other; a line each.
QByteArray zplGraphicFields(const QImage& image, QPoint origin);

class ZplLabel {
public:
    ZplLabel(LabelFiller& filler, int dpi, ZplTextMode text = ZplTextMode::Font);

    // Fills the label for `row` and appends its ZPL to `zpl`; false, with libzint's message in `error`
    // and nothing appended, when a barcode cannot be generated. True with textFitProblem in `error` when a
    // text does not fit its box: the label is appended all the same.
    bool append(const LabelRow& row, QByteArray& zpl, QString& error);

    // Whether the last label drew a text as graphics in the document's font, as ZplTextMode::Graphics
    // does, because the printer's font lacks some of its characters.
    bool drewTextAsGraphics() const { return m_drewTextAsGraphics; }

private:
    // One label of `row`, printed `copies` times.
    bool appendLabel(const LabelRow& row, int copies, QByteArray& zpl, QString& error);
    // Generates object `index`'s barcode into this thread's symbol and its `raster` at the dots per module
    // `settings` asks for, or for a barcode sized to fit at the most whole dots per module whose raster fits
    // `boxDots`.
    bool generateRaster(std::size_t index, const LabelBarcode& barcode, BarcodeSettings settings,
                        const QSize& boxDots, BarcodeBitmap& raster, QString& error);

    // Object `mm`'s box in dots, at least one dot each way, and the part of it on the label.
    QRect objectDots(const QRectF& mm) const;
    QRect shownDots(const QRectF& mm) const;
    // The part of `dots` on the label.
    QRect onLabel(const QRect& dots) const;

    LabelFiller& m_filler;
    QByteArray textField(const LabelObject& object, const LabelText& text, const FittedText& fitted) const;
    QByteArray textGraphic(const LabelObject& object, const LabelText& text, const FittedText& fitted) const;

    int m_dpi;
    ZplTextMode m_text;
    std::vector<QByteArray> m_images; // the image objects' ^GFA fields, made once
    bool m_drewTextAsGraphics = false;
};

} // namespace vantrel
