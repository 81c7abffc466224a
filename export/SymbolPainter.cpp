/*
 * Draws a zint symbol with a QPainter at a given module width in millimetres, rotated by a quarter
 * turn and placed at a point in millimetres. The SymbolPainter constructor validates the rotation,
 * module width and layout, and stores the first failure in m_error; size and paint do nothing
 * useful while an error is set. paint builds a transform for position, unequal device resolutions
 * and rotation. It then hands a copy of the layout to Drawing, which follows the SVG writer's
 * steps in the same order, filling rectangles, ellipses, polygons and text in modules scaled to
 * device units.
 */
#include "export/SymbolPainter.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <utility>

namespace vantrel {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

// zint colours are hex digits without '#', so the prefix is added before QColor parses them.
QColor HexColour(const char* digits) {
    return QColor(QLatin1Char('#') + QLatin1String(digits));
}

// One call of paint: lengths in modules from the drawing's top-left corner, converted to device units
// (`m_u` per module) only when drawn, so that the code reads like the SVG writer's.
class Drawing {
public:
    // `pointsPerModule` is the font size of a one-module font as the device converts points.
    Drawing(const zint_symbol& symbol, VectorLayout layout, QPainter& painter, double unitsPerModule,
            double pointsPerModule)
        : m_symbol(symbol), m_layout(std::move(layout)), m_painter(painter), m_u(unitsPerModule),
          m_pointsPerModule(pointsPerModule), m_ink(HexColour(symbol.fgcolour)),
          m_paper(HexColour(symbol.bgcolour)) {}

    // The paper is filled over the whole upright drawing before the margin translation, so it also
    // covers the margins.
    void draw(const QSizeF& uprightModules) {
        rect(0, 0, float(uprightModules.width()), float(uprightModules.height()), m_paper);
        m_painter.translate(double(m_layout.marginLeft) * m_u, double(m_layout.marginTop) * m_u);
        const bool bound = (m_symbol.output_options & (BARCODE_BIND | BARCODE_BOX)) != 0;
        // The same baseline as the SVG writer: the border is counted twice when a bind or box is
        // present. It is set before drawing, because drawEanUpcText reads it.
        m_textBaseline = m_symbol.height + float(m_layout.textOffset) + float(m_symbol.border_width) +
                         (bound ? float(m_symbol.border_width) : 0.0f);
        if (m_symbol.symbology == kMaxicode) {
            drawMaxicode();
        } else if (drawsDots(m_symbol)) {
            drawDots();
            drawBorderBars();
        } else {
            drawRows();
            drawEanUpcText();
            drawBorderBars();
        }
        if (m_layout.plotText && !m_layout.textDone)
            drawText(defaultTextX(m_symbol, m_layout), m_textBaseline, kDefaultTextFont,
                     symbolText(m_symbol));
    }

private:
    void drawMaxicode() {
        // Changes only this Drawing's copy of the layout. The baseline was already computed in
        // draw().
        m_layout.textOffset = 0;
        drawOuterBars(kMaxicodeHeight);
        const QPointF centre((kBullseyeX + float(m_layout.xOffset)) * m_u,
                             (kBullseyeY + float(m_layout.yOffset)) * m_u);
        // Without a pen, ellipses and polygons are filled with no outline that would make them
        // larger than their radii.
        m_painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < kBullseyeRadii.size(); ++i) {
            // Even-indexed circles are filled with ink and odd ones with paper. Each covers those
            // drawn before it.
            m_painter.setBrush(i % 2 == 0 ? m_ink : m_paper);
            m_painter.drawEllipse(centre, kBullseyeRadii[i] * m_u, kBullseyeRadii[i] * m_u);
        }
        m_painter.setBrush(m_ink);
        forEachHexagon(m_symbol, m_layout, true, [this](const Hexagon& corners) {
            QPolygonF hexagon;
            for (std::size_t i = 0; i < corners.size(); i += 2)
                hexagon << QPointF(corners[i] * m_u, corners[i + 1] * m_u);
            m_painter.drawPolygon(hexagon);
        });
    }

    void drawRows() {
        float top = float(m_layout.yOffset);
        for (int row = 0; row < m_symbol.rows; ++row) {
            const float height = rowHeight(m_symbol, m_layout, row);
            float y = top;
            float barHeight = height;
            forEachBar(
                m_symbol, m_layout, row,
                [&] {
                    m_addonTextBaseline = top + kAddonTextBaseline;
                    y = top + kAddonTop;
                    barHeight = addonBarHeight(height, kAddonShorten);
                },
                [&](int x, int width, bool) { rect(float(x), y, float(width), barHeight, m_ink); });
            // Guard extensions start at the bottom of the last row. drawEanUpcText reads this
            // after drawRows.
            m_guardTop = top + height;
            top += height;
        }
    }

    void drawDots() {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_ink);
        forEachDot(m_symbol, m_layout, [this](float x, float y, float radius) {
            m_painter.drawEllipse(QPointF(x * m_u, y * m_u), radius * m_u, radius * m_u);
        });
    }

    void drawEanUpcText() {
        const EanUpcText eanUpc = eanUpcTextOf(m_symbol, m_layout);
        for (const GuardBar& guard : eanUpc.guards)
            rect(guard.x, m_guardTop, guard.width, kGuardHeight, m_ink);
        // Guards are drawn even when no text is plotted.
        if (!m_layout.plotText || eanUpc.parts.empty())
            return;
        for (const TextPart& part : eanUpc.parts)
            drawText(part.x, m_textBaseline, part.fontSize, part.characters);
        // Marks the text as placed, so draw() does not add the symbol's text again.
        m_layout.textDone = true;
        if (eanUpc.hasAddon)
            drawText(eanUpc.addonX, m_addonTextBaseline, kLargeFont, m_layout.addonText);
    }

    void drawBorderBars() {
        const BorderBars bars = borderBarsOf(m_symbol, m_layout);
        const float lastRowHeight =
            m_symbol.rows > 0 ? rowHeight(m_symbol, m_layout, m_symbol.rows - 1) : 0.0f;
        // Separators are spaced by the last row's height, 1 module above each boundary, as in the
        // SVG writer.
        for (int row = 1; row <= bars.separators; ++row)
            rect(bars.separatorX, float(row) * lastRowHeight + float(m_layout.yOffset) - 1.0f,
                 bars.separatorWidth, kSeparatorThickness, m_ink);
        drawOuterBars(m_symbol.height);
    }

    // Shared by Maxicode, which passes its fixed height, and by the other symbologies, which pass
    // the symbol height.
    void drawOuterBars(float innerHeight) {
        const BorderBars bars = borderBarsOf(m_symbol, m_layout);
        if (bars.horizontal) {
            rect(bars.horizontalX, 0, bars.outerWidth, bars.thickness, m_ink);
            rect(bars.horizontalX, innerHeight + bars.thickness, bars.outerWidth, bars.thickness, m_ink);
        }
        if (bars.vertical) {
            rect(0, 0, bars.thickness, bars.verticalLength, m_ink);
            rect(bars.rightX, 0, bars.thickness, bars.verticalLength, m_ink);
        }
    }

    void rect(float x, float y, float width, float height, const QColor& colour) {
        // fillRect uses the given colour and ignores the pen and brush set for ellipses.
        m_painter.fillRect(QRectF(x * m_u, y * m_u, width * m_u, height * m_u), colour);
    }

    // Centred on x with the baseline at `baseline`, as SVG's text-anchor="middle" places it.
    void drawText(float x, float baseline, float fontSize, const QByteArray& characters) {
        // The style hint lets Qt choose a sans-serif face when Helvetica is not installed.
        QFont font(QStringLiteral("Helvetica"));
        font.setStyleHint(QFont::SansSerif);
        // Font sizes are in modules. For example, 0.33 mm modules on a device of equal resolutions
        // give about 0.935 points per module.
        font.setPointSizeF(double(fontSize) * m_pointsPerModule);
        const QString shown = QString::fromUtf8(characters);
        // Measuring on the painter's device gives the width in the same units used to centre the
        // text.
        const double width = QFontMetricsF(font, m_painter.device()).horizontalAdvance(shown);
        m_painter.setFont(font);
        m_painter.setPen(m_ink);
        m_painter.drawText(QPointF(x * m_u - width / 2, baseline * m_u), shown);
    }

    const zint_symbol& m_symbol;
    // A copy: paint is const, so the textDone and textOffset changes stay within one paint call.
    VectorLayout m_layout;
    QPainter& m_painter;
    const double m_u;
    const double m_pointsPerModule;
    const QColor m_ink;
    const QColor m_paper;
    float m_textBaseline = 0;
    float m_guardTop = 0;
    float m_addonTextBaseline = 0;
};

} // namespace

SymbolPainter::SymbolPainter(zint_symbol& symbol, int rotation, double moduleMm)
    : m_symbol(symbol), m_rotation(rotation), m_moduleMm(moduleMm) {
    // Checks stop at the first failure, leaving m_upright empty and m_error set.
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270) {
        m_error = QCoreApplication::translate("SymbolPainter",
                                              "Rotation must be 0, 90, 180 or 270 degrees, not %1.")
                      .arg(rotation);
        return;
    }
    // The negated comparison also rejects NaN, which fails every comparison.
    if (!(moduleMm > 0) || !std::isfinite(moduleMm)) {
        m_error = QCoreApplication::translate("SymbolPainter", "The module width must be greater than 0 mm.");
        return;
    }
    if (prepareVectorLayout(&symbol, m_layout) != 0) {
        m_error = QString::fromUtf8(symbol.errtxt);
        return;
    }
    const double width = double(documentWidth(symbol, m_layout));
    const double height = double(documentHeight(symbol, m_layout));
    // Zero rows, zero width or a drawing with no area leave nothing to paint.
    if (symbol.rows <= 0 || symbol.width <= 0 || !(width > 0) || !(height > 0)) {
        m_error = QCoreApplication::translate("SymbolPainter", "There is no barcode to draw.");
        return;
    }
    // For example, a drawing of 100 × 60 modules at 0.33 mm per module is 33 × 19.8 mm.
    m_upright = QSizeF(width * moduleMm, height * moduleMm);
}

QSizeF SymbolPainter::size() const {
    if (!m_error.isEmpty())
        return {};
    // A quarter turn swaps width and height.
    return m_rotation == 90 || m_rotation == 270 ? m_upright.transposed() : m_upright;
}

void SymbolPainter::paint(QPainter& painter, const QPointF& topLeftMm) const {
    if (!m_error.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    // Device units per millimetre: 300 dpi gives about 11.81.
    const double perMmX = device->logicalDpiX() / kMmPerInch;
    const double perMmY = device->logicalDpiY() / kMmPerInch;
    // Bars are laid out in one unit per module for both axes; a device with unequal resolutions gets the
    // difference through the transform.
    const double unitsPerModule = m_moduleMm * perMmX;
    const double width = m_upright.width() * perMmX;
    // Height uses the horizontal scale too; the scale below maps it onto the vertical resolution.
    const double height = m_upright.height() * perMmX;
    painter.save();
    // The position is converted before the scale, so each axis uses its own resolution.
    painter.translate(topLeftMm.x() * perMmX, topLeftMm.y() * perMmY);
    // For example, 600 × 300 dpi scales y by 0.5, turning horizontal units into vertical device
    // units.
    painter.scale(1.0, perMmY / perMmX);
    // Qt's positive rotation turns clockwise with y pointing down. A 90° turn puts the drawing at
    // negative x, so it is shifted right by its height; 180° and 270° are shifted the same way, so
    // the rotated drawing starts at the top-left corner.
    switch (m_rotation) {
    case 90:
        painter.translate(height, 0);
        break;
    case 180:
        painter.translate(width, height);
        break;
    case 270:
        painter.translate(0, width);
        break;
    default:
        break;
    }
    painter.rotate(m_rotation);
    // The device turns points into its vertical units, which the transform above maps to horizontal ones.
    const double pointsPerModule = m_moduleMm * kPointsPerInch / kMmPerInch * perMmX / perMmY;
    // Undoes the millimetre scaling, giving the drawing's size in modules for the background
    // rectangle.
    const QSizeF uprightModules(m_upright.width() / m_moduleMm, m_upright.height() / m_moduleMm);
    Drawing(m_symbol, m_layout, painter, unitsPerModule, pointsPerModule).draw(uprightModules);
    // Restores the transform, pen, brush and font changed during drawing, so the caller's painter
    // is left as it was.
    painter.restore();
}

} // namespace vantrel
