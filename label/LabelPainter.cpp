/*
 * Lays out and draws one label's objects (barcodes, texts, lines, boxes and images) in millimetres
 * onto any paint device. LabelPainter keeps state per object, indexed like the document's objects:
 * generated symbols, their placements, image drawings and fitted texts. prepare fills a row
 * through the LabelFiller, generates and places each barcode, checks it against the label, then
 * fits the texts; paint draws from that state at a given label corner, so it shows the row last
 * prepared. Texts are measured on a fixed 1200 dpi layout device rather than on the output, and
 * fitLabelText either shrinks a text onto one line or wraps it and searches for the largest size
 * that fits.
 */
#include "label/LabelPainter.h"

#include "barcode/PhysicalSize.h"
#include "export/SymbolPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Falls back to left for any value outside the three named cases.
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
    // Example: a tall 5 × 20 mm box with rotation 90 lays its text out on an upright box 20 mm
    // wide and 5 mm high.
    return rotation == 90 || rotation == 270 ? box.transposed() : box;
}

// Device pixels per millimetre on each axis, the logical dpi over millimetres per inch; at 300 dpi
// that is about 11.8, so rect turns a 10 mm wide box into about 118 pixels.
struct Scale {
    double x;
    double y;
    QRectF rect(const QRectF& mm) const { return {mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y}; }
};

} // namespace

// The translations put the upright box's top-left at the box corner it lands on once rotated
// clockwise: the top-right for 90, the bottom-right for 180 and the bottom-left for 270, so the
// text stays within the box.
void paintLabelText(QPainter& painter, const QRectF& boxMm, const LabelText& text, const FittedText& fitted) {
    const Scale scale{painter.device()->logicalDpiX() / kMmPerInch,
                      painter.device()->logicalDpiY() / kMmPerInch};
    const QRectF box = scale.rect(boxMm);
    const QSizeF upright = uprightSize(box.size(), text.rotation);
    // Saving and restoring keeps this text's transform and clip from reaching the objects drawn
    // after it.
    painter.save();
    painter.translate(box.topLeft());
    if (text.rotation == 90)
        painter.translate(box.width(), 0);
    else if (text.rotation == 180)
        painter.translate(box.width(), box.height());
    else if (text.rotation == 270)
        painter.translate(0, box.height());
    painter.rotate(text.rotation);
    // What overflows at the smallest size stays in its box rather than on its neighbours.
    if (!fitted.fits)
        painter.setClipRect(QRectF(QPointF(0, 0), upright), Qt::IntersectClip);
    painter.setFont(labelFont(text, fitted.pointSize));
    painter.setPen(Qt::black);
    const bool turned = text.rotation == 90 || text.rotation == 270;
    // After a quarter turn the lines stack along the device's x axis, so the line height takes the
    // x scale.
    const double lineHeight = fitted.lineHeightMm * (turned ? scale.x : scale.y);
    // Each line gets a rectangle of its own and is kept on one line, because the breaks were
    // already chosen at the layout resolution and must not be redone at the device's.
    const int flags = int(horizontalAlignment(text.alignment)) | Qt::AlignTop | Qt::TextSingleLine;
    for (qsizetype i = 0; i < fitted.lines.size(); ++i)
        painter.drawText(QRectF(0, double(i) * lineHeight, upright.width(), lineHeight), flags,
                         fitted.lines[i]);
    painter.restore();
}

// Used for both measuring and drawing, so the widths found in layout are the widths drawn.
QFont labelFont(const LabelText& text, double pointSize) {
    QFont font(text.fontFamily);
    font.setPointSizeF(pointSize);
    font.setBold(text.bold);
    font.setItalic(text.italic);
    // Hinting would round the widths to the measuring device's pixels, not the printer's.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

// Texts are laid out at this resolution whatever they are drawn on, so that every output breaks the same
// lines.
constexpr int kLayoutDpi = 1200;

// Each thread builds its own 1 × 1 image set to 1200 dpi (1200 / 0.0254 ≈ 47244 dots per metre)
// and measures on it.
const QPaintDevice* layoutDevice() {
    thread_local const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(int(std::lround(kLayoutDpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(kLayoutDpi / 0.0254)));
        return image;
    }();
    return &device;
}

// About 47.2 layout pixels per millimetre.
constexpr double kLayoutPerMm = kLayoutDpi / kMmPerInch;

// Widths grow a little faster than the size at small sizes, and a printer's dots round them: a text fits
// when it stays this hair inside its box.
constexpr double kFitMargin = 0.98;

// `shown` broken into lines of at most `width` pixels at the layout's resolution: at its words, and within
// a word too when `anywhere`. `widest` is the widest line's width.
QStringList wrappedLines(const QString& shown, const QFont& font, double width, bool anywhere,
                         double& widest) {
    // Each newline starts a paragraph laid out on its own; every line's natural width raises
    // `widest`, and trailing spaces are dropped from the stored lines.
    QStringList lines;
    widest = 0;
    QTextOption option;
    option.setWrapMode(anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    for (const QString& paragraph : shown.split(u'\n')) {
        QTextLayout layout(paragraph, font, layoutDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        const qsizetype first = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            widest = std::max(widest, line.naturalTextWidth());
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // A word wider than the line is broken anyway: its line counts as wider than the line.
            if (!anywhere && !part.back().isSpace() &&
                line.textStart() + line.textLength() < paragraph.size() &&
                !paragraph.at(line.textStart() + line.textLength()).isSpace())
                widest = std::max(widest, 2 * width);
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
        // A paragraph that gave no line still adds an empty one, so blank lines keep their height.
        if (lines.size() == first)
            lines << QString();
    }
    return lines;
}

// `shown` wrapped at `points`, and whether its lines fit `box` (pixels at the layout's resolution).
FittedText wrappedAt(const LabelText& text, const QString& shown, const QSizeF& box, double points,
                     bool anywhere = false) {
    const QFont font = labelFont(text, points);
    FittedText fitted;
    fitted.pointSize = points;
    double widest = 0;
    // Wrapping already uses the reduced width, so a normal wrap passes the width check and only
    // overlong words or height fail it.
    fitted.lines = wrappedLines(shown, font, box.width() * kFitMargin, anywhere, widest);
    const double lineHeight = QFontMetricsF(font, layoutDevice()).height();
    fitted.lineHeightMm = lineHeight / kLayoutPerMm;
    fitted.fits =
        widest <= box.width() * kFitMargin && double(fitted.lines.size()) * lineHeight <= box.height();
    return fitted;
}

// Example: a 10 pt text 200 pixels wide in a 100-pixel box gives shrink 0.5 and 10 × 0.5 × 0.98 =
// 4.9 pt; with a 6 pt minimum it is drawn at 6 pt and reported as not fitting, since drawn differs
// from points.
FittedText shrunkOntoOneLine(const LabelText& text, const QString& shown, const QSizeF& box,
                             double minimumPoints) {
    const QFontMetricsF metrics(labelFont(text, text.pointSize), layoutDevice());
    const double shrink =
        std::min({1.0, box.width() / metrics.horizontalAdvance(shown), box.height() / metrics.height()});
    const double points = shrink < 1.0 ? text.pointSize * shrink * kFitMargin : text.pointSize;
    const double drawn = std::max(points, std::min(minimumPoints, text.pointSize));
    return {drawn,
            {shown},
            QFontMetricsF(labelFont(text, drawn), layoutDevice()).height() / kLayoutPerMm,
            drawn == points};
}

} // namespace

FittedText fitLabelText(const LabelText& text, const QString& shown, const QSizeF& boxMm,
                        double minimumPoints) {
    // Fitting runs in layout pixels, not millimetres.
    const QSizeF box = boxMm * kLayoutPerMm;
    if (text.fit == TextFit::Shrink)
        return shrunkOntoOneLine(text, shown, box, minimumPoints);
    FittedText fitted = wrappedAt(text, shown, box, text.pointSize);
    if (fitted.fits)
        return fitted;
    // The minimum never exceeds the text's own size, so a small text is not enlarged.
    FittedText least = wrappedAt(text, shown, box, std::min(minimumPoints, text.pointSize));
    if (!least.fits) {
        // Cut within words and below the last whole line that fits, rather than through a line.
        least = wrappedAt(text, shown, box, least.pointSize, true);
        const auto fitting = qsizetype(box.height() / (least.lineHeightMm * kLayoutPerMm));
        least.lines = least.lines.first(std::clamp(fitting, qsizetype(1), least.lines.size()));
        least.fits = false;
        return least;
    }
    fitted = std::move(least);
    // Wrapped lines fit ever better as the size goes down, but for a word that moves to the next line: the
    // largest size that fits, to a hundredth of a point.
    double above = text.pointSize;
    // Bisection between a size known to fail (above) and one known to fit; from 12 to 6 pt it
    // takes 10 halvings to narrow to 0.01.
    while (above - fitted.pointSize > 0.01) {
        const double middle = (above + fitted.pointSize) / 2;
        FittedText tried = wrappedAt(text, shown, box, middle);
        if (tried.fits)
            fitted = std::move(tried);
        else
            above = middle;
    }
    return fitted;
}

// Only the sentence is translated; the object index prefix stays fixed, giving for example
// "objects[3]: text does not fit its box at 6 pt.".
QString textFitProblem(std::size_t index, double minimumPoints) {
    return QStringLiteral("objects[%1]: %2")
        .arg(index)
        .arg(QCoreApplication::translate("LabelDocument", "text does not fit its box at %1 pt.")
                 .arg(minimumPoints));
}

std::vector<QImage> labelPngs(const LabelDocument& document) {
    // One entry per object, empty for all but images, so a painter can look them up by object
    // index.
    std::vector<QImage> pngs(document.objects.size());
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        if (const auto* image = std::get_if<LabelImage>(&document.objects[i].content))
            pngs[i] = decodeLabelPng(image->data);
    }
    return pngs;
}

// Every per-object vector is sized to the object count so index i matches objects[i] throughout;
// image drawings are made once here, with an empty image when `pngs` has no entry for i.
LabelPainter::LabelPainter(LabelFiller& filler, std::optional<int> rasterDpi, const std::vector<QImage>& pngs)
    : m_filler(filler), m_rasterDpi(rasterDpi), m_symbols(filler.document().objects.size()),
      m_placements(filler.document().objects.size()), m_images(filler.document().objects.size()),
      m_texts(filler.document().objects.size()) {
    const LabelDocument& document = filler.document();
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        if (const auto* image = std::get_if<LabelImage>(&document.objects[i].content))
            m_images[i] =
                std::make_unique<LabelImageDrawing>(image->data, i < pngs.size() ? pngs[i] : QImage());
    }
}

// A symbol measured at 1 mm modules is fitted to the box; at a raster dpi the module is a whole
// number of dots, and a module of zero means even one dot per module overflows, so the error gives
// the symbol's size at one dot per module.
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
    if (!m_filler.fill(row, error))
        return false;
    const LabelDocument& document = m_filler.document();
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const auto* barcode = std::get_if<LabelBarcode>(&document.objects[i].content);
        if (!barcode)
            continue;
        BarcodeBitmap unused;
        // Labels are drawn from the symbol: its raster would only be made to be thrown away.
        if (!generateBarcode(m_symbols[i], unused, m_filler.text(i), m_filler.barcodeSettings(i), error, 0,
                             RasterUse::None)) {
            // Over an empty list a template such as "{code}" may be no data its symbology takes: the other
            // objects are still shown, and this one as its frame only.
            if (!row.unfilled)
                return false;
            m_symbols[i].reset();
            error.clear();
            continue;
        }
        const std::optional<BarcodePlacement> placement = placeBarcode(i, *barcode, error);
        if (!placement)
            return false;
        m_placements[i] = *placement;
        // The symbol at its placed module width must stay inside the label's size.
        const SymbolPainter drawing(*m_symbols[i], barcode->settings.rotation, placement->moduleMm);
        error = drawing.error();
        if (error.isEmpty())
            error =
                barcodeClipProblem(QRectF(placement->topLeftMm, drawing.size()), document.sheet.labelSize());
        if (!error.isEmpty())
            return false;
    }
    // A text that does not fit fails nothing: prepare still returns true, with `error` holding the
    // first text problem for the caller to report.
    error = layOutTexts();
    return true;
}

QString LabelPainter::layOutTexts() {
    const LabelDocument& document = m_filler.document();
    QString problem;
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const LabelObject& object = document.objects[i];
        if (const auto* text = std::get_if<LabelText>(&object.content)) {
            m_texts[i] =
                fitLabelText(*text, m_filler.text(i), uprightSize(object.rect.size(), text->rotation),
                             document.minimumPointSize);
            // Only the first overflowing text is named, but every text is still fitted.
            if (!m_texts[i].fits && problem.isEmpty())
                problem = textFitProblem(i, document.minimumPointSize);
        }
    }
    return problem;
}

// Objects are drawn in document order, each shifted by the label's corner on the sheet, so later
// ones paint over earlier ones.
void LabelPainter::paint(QPainter& painter, const QPointF& topLeftMm) const {
    const Scale scale{painter.device()->logicalDpiX() / kMmPerInch,
                      painter.device()->logicalDpiY() / kMmPerInch};
    const LabelDocument& document = m_filler.document();
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        const LabelObject& object = document.objects[i];
        const QRectF rect = object.rect.translated(topLeftMm);
        if (const auto* barcode = std::get_if<LabelBarcode>(&object.content)) {
            if (!m_symbols[i])
                continue;
            const BarcodePlacement& placement = m_placements[i];
            SymbolPainter(*m_symbols[i], barcode->settings.rotation, placement.moduleMm)
                .paint(painter, placement.topLeftMm + topLeftMm);
        } else if (const auto* text = std::get_if<LabelText>(&object.content)) {
            paintLabelText(painter, rect, *text, m_texts[i]);
        } else if (std::holds_alternative<LabelLine>(object.content)) {
            painter.fillRect(scale.rect(rect), Qt::black);
        } else if (const auto* box = std::get_if<LabelBox>(&object.content)) {
            // The border inside the rectangle, as a printer's box draws it.
            const double inset = box->thicknessMm / 2;
            // The pen's width takes the x scale only, for both directions.
            QPen pen(Qt::black, box->thicknessMm * scale.x);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.save();
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(scale.rect(rect.adjusted(inset, inset, -inset, -inset)));
            painter.restore();
        } else if (std::holds_alternative<LabelImage>(object.content)) {
            // The constructor made a drawing for every image object, so this entry is set.
            m_images[i]->paint(painter, scale.rect(rect));
        }
    }
}

QRectF LabelPainter::placedRect(std::size_t index) const {
    const LabelObject& object = m_filler.document().objects[index];
    const auto* barcode = std::get_if<LabelBarcode>(&object.content);
    // Box-sized objects and barcodes without a symbol occupy their box; otherwise the symbol's
    // size at its own module width from the box corner.
    if (sizedByBox(object) || !m_symbols[index])
        return object.rect;
    const SymbolPainter drawing(*m_symbols[index], barcode->settings.rotation, barcode->settings.moduleMm);
    return QRectF(object.rect.topLeft(), drawing.size());
}

} // namespace vantrel
