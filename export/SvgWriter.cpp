/*
 * Renders a zint symbol as an SVG 1.1 document, and saves that document to a file at the raster's
 * size. renderSvg prepares a VectorLayout and passes it, with an output buffer, to
 * SvgDocument::write. That method emits the header, then one of three drawing paths (Maxicode,
 * dots, or bar rows with EAN/UPC text), then any remaining text and the closing tags. Drawing
 * steps change shared layout state, such as textDone and textOffset, which later steps read.
 * saveAsSvg temporarily replaces the symbol's scale, renders with a mm-per-unit value taken from
 * the dpi, and writes the result atomically.
 */
#include "export/SvgWriter.h"

#include "barcode/RasterGeometry.h"
#include "export/AtomicFile.h"
#include "export/FileNames.h"
#include "export/VectorFormatting.h"
#include "export/VectorLayout.h"

#include <QScopeGuard>

namespace vantrel {

namespace {

// libzint's text is UTF-8, XML's default encoding, so only the reserved characters need replacing.
QByteArray xmlEscaped(const QByteArray& text) {
    // Reserving the input's size fits the common case where nothing needs escaping; the array
    // grows only for entities.
    QByteArray escaped;
    escaped.reserve(text.size());
    // Working byte by byte is sound for UTF-8, because the four reserved ASCII characters never
    // occur inside a multi-byte sequence.
    for (char c : text) {
        switch (c) {
        case '&':
            escaped.append("&amp;");
            break;
        case '<':
            escaped.append("&lt;");
            break;
        case '>':
            escaped.append("&gt;");
            break;
        case '"':
            escaped.append("&quot;");
            break;
        default:
            escaped.append(c);
        }
    }
    return escaped;
}

// One call of renderSvg: y grows downwards from the top edge of the drawing.
class SvgDocument {
public:
    // The text is escaped once, and only when it will be plotted. An empty m_text also makes the
    // header write a fixed description.
    SvgDocument(zint_symbol& symbol, VectorLayout& layout, TextBuffer& out, double unitMm)
        : m_symbol(symbol), m_layout(layout), m_out(out), m_s(symbol.scale), m_unitMm(unitMm),
          m_ink(symbol.fgcolour), m_paper(symbol.bgcolour),
          m_text(layout.plotText ? xmlEscaped(symbolText(symbol)) : QByteArray()) {}

    void write() {
        writeHeader();
        // With a bind or box, the border width is counted twice. For example, height 50, text
        // offset 2 and border 1 give a baseline of 54. The baseline is set before drawing, because
        // writeEanUpcText uses it.
        const bool bound = (m_symbol.output_options & (BARCODE_BIND | BARCODE_BOX)) != 0;
        m_textBaseline = m_symbol.height + float(m_layout.textOffset) + float(m_symbol.border_width) +
                         (bound ? float(m_symbol.border_width) : 0.0f);
        if (m_symbol.symbology == kMaxicode) {
            writeMaxicode();
        } else if (drawsDots(m_symbol)) {
            writeDots();
            writeBorderBars();
        } else {
            writeRows();
            writeEanUpcText();
            writeBorderBars();
        }
        // The symbol's text is written here only when no EAN/UPC part already placed it.
        if (m_layout.plotText && !m_layout.textDone)
            writeText(defaultTextX(m_symbol, m_layout), m_textBaseline, kDefaultTextFont, m_text);
        // Closes the translate group, which the header opens only when there are margins; the two
        // checks must agree.
        if (hasMargins(m_layout))
            m_out.append("\t\t</g>\n");
        m_out.append("\t</g>\n</svg>\n");
    }

private:
    void writeHeader() {
        const int width = roundUpSize(documentWidth(m_symbol, m_layout) * m_s);
        const int height = roundUpSize(documentHeight(m_symbol, m_layout) * m_s);
        m_out.append("<?xml version=\"1.0\"?>\n"
                     "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
                     "\t\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
        // A positive unit gives physical sizes while the viewBox stays in units. At 0.1 mm per
        // unit, 201 units become width="20.100mm".
        if (m_unitMm > 0)
            m_out.append("<svg width=\"", QByteArray::number(width * m_unitMm, 'f', 3), "mm\" height=\"",
                         QByteArray::number(height * m_unitMm, 'f', 3), "mm\" viewBox=\"0 0 ", width, " ",
                         height, "\" version=\"1.1\"\n");
        else
            m_out.append("<svg width=\"", width, "\" height=\"", height, "\" version=\"1.1\"\n");
        m_out.append("\txmlns=\"http://www.w3.org/2000/svg\">\n");
        if (m_text.isEmpty())
            m_out.append("\t<desc>Vantrel</desc>\n");
        else
            m_out.append("\t<desc>\n", m_text, "\n\t</desc>\n");
        // Elements without their own fill inherit ink from this group; the background rectangle
        // overrides it with paper.
        m_out.append("\t<g id=\"barcode\" fill=\"#", m_ink, "\">\n");
        m_out.append("\t\t<rect x=\"0\" y=\"0\" width=\"", width, "\" height=\"", height, "\" fill=\"#",
                     m_paper, "\" />\n");
        if (hasMargins(m_layout))
            m_out.append("\t\t<g transform=\"translate(", Fixed2{m_layout.marginLeft * m_s}, " ",
                         Fixed2{m_layout.marginTop * m_s}, ")\">\n");
    }

    void writeMaxicode() {
        // Text offset is zeroed for Maxicode before the layout reaches the calls below.
        // m_textBaseline was already computed in write().
        m_layout.textOffset = 0;
        const BorderBars bars = borderBarsOf(m_symbol, m_layout);
        if (bars.horizontal) {
            rect(bars.horizontalX, 0, bars.outerWidth, bars.thickness);
            // The bottom bar sits below the fixed Maxicode height plus the top bar's thickness.
            rect(bars.horizontalX, kMaxicodeHeight + bars.thickness, bars.outerWidth, bars.thickness);
        }
        if (bars.vertical) {
            rect(0, 0, bars.thickness, bars.verticalLength);
            rect(bars.rightX, 0, bars.thickness, bars.verticalLength);
        }
        const float cx = kBullseyeX + float(m_layout.xOffset);
        const float cy = kBullseyeY + float(m_layout.yOffset);
        // Even-indexed radii are filled with ink and odd ones with paper. They are written in
        // order, so each circle covers those written before it.
        for (std::size_t i = 0; i < kBullseyeRadii.size(); ++i)
            m_out.append("\t\t<circle cx=\"", Fixed2{cx * m_s}, "\" cy=\"", Fixed2{cy * m_s}, "\" r=\"",
                         Fixed2{kBullseyeRadii[i] * m_s}, "\" fill=\"#", i % 2 == 0 ? m_ink : m_paper,
                         "\" />\n");
        // Corners alternate x and y. The path moves to the first corner, draws lines to the rest,
        // and closes back with Z.
        forEachHexagon(m_symbol, m_layout, true, [this](const Hexagon& corners) {
            m_out.append("\t\t<path d=\"M ", Fixed2{corners[0] * m_s}, " ", Fixed2{corners[1] * m_s});
            for (std::size_t i = 2; i < corners.size(); i += 2)
                m_out.append(" L ", Fixed2{corners[i] * m_s}, " ", Fixed2{corners[i + 1] * m_s});
            m_out.append(" Z\" />\n");
        });
    }

    void writeRows() {
        WholeModuleNumbers& modules =
            WholeModuleNumbers::reused(m_s, m_layout.xOffset + m_symbol.width + m_layout.rightOffset);
        float top = float(m_layout.yOffset);
        for (int row = 0; row < m_symbol.rows; ++row) {
            const float height = rowHeight(m_symbol, m_layout, row);
            // Every bar of a row shares its y and height, so they are formatted once.
            FormattedFixed2 y(top * m_s);
            FormattedFixed2 barHeight(height * m_s);
            // The first callback moves the rest of the row's bars to the add-on position, lower
            // and shorter, and records where the add-on's text baseline goes.
            forEachBar(
                m_symbol, m_layout, row,
                [&] {
                    m_addonTextBaseline = top + kAddonTextBaseline;
                    y = FormattedFixed2((top + kAddonTop) * m_s);
                    barHeight = FormattedFixed2(addonBarHeight(height, kAddonShorten) * m_s);
                },
                [&](int x, int width, bool) {
                    m_out.append("\t\t<rect x=\"", modules(x), "\" y=\"", y.view(), "\" width=\"",
                                 modules(width), "\" height=\"", barHeight.view(), "\" />\n");
                });
            // The guard extensions hang below the last row, whatever gives that row its height.
            m_guardTop = top + height;
            top += height;
        }
    }

    void writeDots() {
        forEachDot(m_symbol, m_layout, [this](float x, float y, float radius) {
            m_out.append("\t\t<circle cx=\"", Fixed2{x * m_s}, "\" cy=\"", Fixed2{y * m_s}, "\" r=\"",
                         Fixed2{radius * m_s}, "\" />\n");
        });
    }

    void writeEanUpcText() {
        const EanUpcText text = eanUpcTextOf(m_symbol, m_layout);
        for (const GuardBar& guard : text.guards)
            rect(guard.x, m_guardTop, guard.width, kGuardHeight);
        // Guard extensions are drawn even when no text is plotted.
        if (!m_layout.plotText || text.parts.empty())
            return;
        for (const TextPart& part : text.parts)
            writeText(part.x, m_textBaseline, part.fontSize, xmlEscaped(part.characters));
        // Marks the text as placed, so write() does not add the symbol's text a second time.
        m_layout.textDone = true;
        if (text.hasAddon)
            writeText(text.addonX, m_addonTextBaseline, kLargeFont, xmlEscaped(m_layout.addonText));
    }

    void writeBorderBars() {
        const BorderBars bars = borderBarsOf(m_symbol, m_layout);
        // Separators sit at multiples of the last row's height, 1 unit above each row boundary.
        // For example, height 10, y offset 2 and 2 separators give y = 11 and y = 21.
        const float lastRowHeight =
            m_symbol.rows > 0 ? rowHeight(m_symbol, m_layout, m_symbol.rows - 1) : 0.0f;
        for (int row = 1; row <= bars.separators; ++row)
            rect(bars.separatorX, float(row) * lastRowHeight + float(m_layout.yOffset) - 1.0f,
                 bars.separatorWidth, kSeparatorThickness);
        if (bars.horizontal) {
            rect(bars.horizontalX, 0, bars.outerWidth, bars.thickness);
            rect(bars.horizontalX, m_symbol.height + bars.thickness, bars.outerWidth, bars.thickness);
        }
        if (bars.vertical) {
            rect(0, 0, bars.thickness, bars.verticalLength);
            rect(bars.rightX, 0, bars.thickness, bars.verticalLength);
        }
    }

    // All four values are in modules and are scaled here, so callers never multiply by the scale.
    void rect(float x, float y, float width, float height) {
        m_out.append("\t\t<rect x=\"", Fixed2{x * m_s}, "\" y=\"", Fixed2{y * m_s}, "\" width=\"",
                     Fixed2{width * m_s}, "\" height=\"", Fixed2{height * m_s}, "\" />\n");
    }

    // text-anchor="middle" centres the text on x. The font size is given to one decimal.
    void writeText(float x, float baseline, float fontSize, const QByteArray& characters) {
        m_out.append("\t\t<text x=\"", Fixed2{x * m_s}, "\" y=\"", Fixed2{baseline * m_s},
                     "\" text-anchor=\"middle\"\n", "\t\t\tfont-family=\"Helvetica\" font-size=\"",
                     Fixed1{fontSize * m_s}, "\" fill=\"#", m_ink, "\" >\n", "\t\t\t", characters, "\n",
                     "\t\t</text>\n");
    }

    const zint_symbol& m_symbol;
    // Mutable: the drawing steps change textOffset and textDone, and later steps read them.
    VectorLayout& m_layout;
    TextBuffer& m_out;
    const float m_s;
    const double m_unitMm;
    const QByteArray m_ink;
    const QByteArray m_paper;
    const QByteArray m_text;
    float m_textBaseline = 0;
    // The bottom of the last bar row; writeRows sets it before writeEanUpcText uses it.
    float m_guardTop = 0;
    float m_addonTextBaseline = 0;
};

// The raster's pixels per module, so that the SVG prints at the raster's size: those of the symbol's scale,
// as the EPS and PDF writers take them, never read off the raster's width, which also spans the quiet zone
// and the room EAN/UPC give their digits. 0 for a symbol never rasterised at a scale whose raster only
// drawing would tell.
float rasterScale(const zint_symbol& symbol) {
    // A zero scale makes the drawing 0 units wide, so saveAsSvg's raiseIfEmptyDrawing rejects it
    // before anything is written.
    return symbol.bitmap != nullptr || rasterGeometryKnown(symbol) ? float(dotsPerModule(symbol.scale))
                                                                   : 0.0f;
}

} // namespace

int renderSvg(zint_symbol* symbol, QByteArray& output, double unitMm) {
    VectorLayout layout;
    // Returns before any output is written, so `output` stays as the caller passed it.
    if (prepareVectorLayout(symbol, layout) != 0)
        return kLayoutColourError;
    // The reservation allows 16 bytes per module plus 1 KiB for the rest. For example, 10 rows of
    // 50 modules reserve 9024 bytes.
    TextBuffer buffer(output, 1024 + qsizetype(symbol->rows) * symbol->width * 16);
    SvgDocument(*symbol, layout, buffer, unitMm).write();
    return 0;
}

void saveAsSvg(const QString& fileName, zint_symbol* symbol, Symbology currentSymbology, int dpi) {
    const QString name = resolveFileName(fileName, QStringLiteral("default.svg"), QStringLiteral(".svg"));
    QByteArray document;
    {
        // The guard restores the scale even when raiseIfEmptyDrawing or rendering throws.
        const auto restoreScale = qScopeGuard([symbol, scale = symbol->scale] { symbol->scale = scale; });
        // A unit is a pixel of the raster, so the document prints as large as the raster; Maxicode's
        // hexagons are drawn at its module's pixels whether or not a raster was drawn.
        const bool maxicode = currentSymbology == Symbology{kMaxicode};
        // Maxicode always uses the module's pixels; other symbologies use rasterScale, which can
        // be 0.
        symbol->scale = maxicode ? float(dotsPerModule(symbol->scale)) : rasterScale(*symbol);
        raiseIfEmptyDrawing(name, symbol);
        // Millimetres per inch divided by dots per inch gives the millimetres one raster pixel
        // covers, so the SVG prints at the raster's size.
        renderSvg(symbol, document, kMmPerInch / dpi);
    }
    // The line break goes after the closing tag, outside what renderSvg produces.
    document.append("\r\n");
    writeFileAtomically(name, document);
}

} // namespace vantrel
