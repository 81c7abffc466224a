#include "export/EpsWriter.h"

#include "export/AtomicFile.h"
#include "export/FileNames.h"
#include "export/VectorFormatting.h"
#include "export/VectorLayout.h"

#include <QScopeGuard>

namespace vantrel {

namespace {

constexpr float kAddonDrop = 5.0f; // add-on bars start this much lower than the main bars
constexpr float kAddonTextBelowTop = 8.0f;
constexpr float kTextLift = 0.5f;

const char kProlog[] =
    "/TL { setlinewidth moveto lineto stroke } bind def\n"
    "/TC { moveto 0 360 arc 360 0 arcn fill } bind def\n"
    "/TH { 0 setlinewidth moveto lineto lineto lineto lineto lineto closepath fill } bind def\n"
    "/TB { 2 copy } bind def\n"
    "/TR { newpath 4 1 roll exch moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto "
    "closepath fill } bind def\n"
    "/TE { pop pop } bind def\n";

// Helvetica's standard encoding has no accented letters at the Latin-1 codes.
const char kLatin1Font[] = "/Helvetica-ISOLatin1 /Helvetica findfont dup length dict begin "
                           "{ 1 index /FID ne { def } { pop pop } ifelse } forall "
                           "/Encoding ISOLatin1Encoding def currentdict end definefont pop\n";

// libzint's text is UTF-8 and the font is Latin-1, so the text is written in Latin-1, the bytes above
// ASCII as octal escapes to keep the document 7-bit. PostScript strings end at an unbalanced ")" and
// treat "\" as an escape, so those three are escaped too.
QByteArray postScriptEscaped(const QByteArray& utf8) {
    const QByteArray latin1 = QString::fromUtf8(utf8).toLatin1();
    QByteArray escaped;
    escaped.reserve(latin1.size());
    for (char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const char octal[] = {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)),
                                  char('0' + (byte & 7))};
            escaped.append(octal, sizeof octal);
            continue;
        }
        if (c == '(' || c == ')' || c == '\\')
            escaped.append('\\');
        escaped.append(c);
    }
    return escaped;
}

int hexValue(char digit) {
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

// Components are the byte value over 256, not 255: FF is written 1.00 only through rounding.
std::array<float, 3> components(const char* colour) {
    std::array<float, 3> components{};
    for (int i = 0; i < 3; ++i)
        components[i] = float(hexValue(colour[2 * i]) * 16 + hexValue(colour[2 * i + 1])) / 256.0f;
    return components;
}

// One call of renderEps: y grows upwards from the bottom edge. Rectangles share a pending height and
// bottom edge on the operand stack; m_pendingPairs follows that stack so that every pair left there is
// discarded (TE) once, and the document leaves the stack as it found it: a document embedding the EPS
// would inherit the rest.
class EpsDocument {
public:
    EpsDocument(zint_symbol& symbol, VectorLayout& layout, TextBuffer& out)
        : m_symbol(symbol), m_layout(layout), m_out(out), m_s(symbol.scale),
          m_ink(components(symbol.fgcolour)), m_paper(components(symbol.bgcolour)),
          m_text(layout.plotText ? symbolText(symbol) : QByteArray()),
          m_escapedText(postScriptEscaped(m_text)) {}

    void write() {
        writeHeader();
        const bool bound = (m_symbol.output_options & (BARCODE_BIND | BARCODE_BOX)) != 0;
        m_textBaseline = (bound ? 0.0f : float(m_symbol.border_width)) + kTextLift;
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
        if (m_layout.plotText && !m_layout.textDone) {
            newGroup();
            writeText(defaultTextX(m_symbol, m_layout), m_textBaseline, kDefaultTextFont, m_escapedText);
        }
        closeGroups();
        m_out.append("\nshowpage\n");
    }

private:
    void writeHeader() {
        const float width = documentWidth(m_symbol, m_layout);
        const float height = documentHeight(m_symbol, m_layout);
        m_out.append("%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: Vantrel\n");
        if (m_text.isEmpty())
            m_out.append("%%Title: Vantrel Symbol\n");
        else
            m_out.append("%%Title: ", m_text, "\n");
        // The whole-point box is what every reader takes; the exact one lets those that read it crop no more
        // and no less than the drawing.
        m_out.append("%%Pages: 0\n%%BoundingBox: 0 0 ", roundUpSize(width * m_s), " ",
                     roundUpSize(height * m_s), "\n%%HiResBoundingBox: 0 0 ",
                     QByteArray::number(double(width * m_s), 'f', 3), " ",
                     QByteArray::number(double(height * m_s), 'f', 3), "\n%%EndComments\n");
        m_out.append(kProlog);
        if (m_layout.plotText)
            m_out.append(kLatin1Font);
        m_out.append("newpath\n");
        colour(m_ink);
        colour(m_paper);
        m_out.append(Fixed2{height * m_s}, " 0.00 TB 0.00 ", Fixed2{width * m_s}, " TR\n");
        m_pendingPairs = 1;
        if (hasMargins(m_layout))
            m_out.append(Fixed2{m_layout.marginLeft * m_s}, " ", Fixed2{m_layout.marginBottom * m_s},
                         " translate\n");
    }

    void writeMaxicode() {
        m_layout.textOffset = 0;
        const BorderBars bars = borderBarsOf(m_symbol, m_layout);
        if (bars.horizontal) {
            newGroup();
            rect(bars.thickness, 0, bars.horizontalX, bars.outerWidth);
            rect(bars.thickness, kMaxicodeHeight + bars.thickness, bars.horizontalX, bars.outerWidth);
        }
        if (bars.vertical) {
            newGroup();
            rect(bars.verticalLength, 0, 0, bars.thickness);
            rect(bars.verticalLength, 0, bars.rightX, bars.thickness);
        }
        newGroup();
        colour(m_ink);
        const float cx = kBullseyeX + float(m_layout.xOffset);
        const float cy = kBullseyeY + float(m_layout.yOffset);
        for (std::size_t i = 0; i < kBullseyeRadii.size(); i += 2) {
            const float outer = kBullseyeRadii[i];
            const float inner = kBullseyeRadii[i + 1];
            m_out.append(Fixed2{cx * m_s}, " ", Fixed2{cy * m_s}, " ", Fixed2{outer * m_s}, " ",
                         Fixed2{cx * m_s}, " ", Fixed2{cy * m_s}, " ", Fixed2{inner * m_s}, " ",
                         Fixed2{(cx + inner) * m_s}, " ", Fixed2{cy * m_s}, " TC\n");
        }
        forEachHexagon(m_symbol, m_layout, false, [this](const Hexagon& corners) {
            for (float value : corners)
                m_out.append(Fixed2{value * m_s}, " ");
            m_out.append("TH\n");
        });
    }

    void writeRows() {
        WholeModuleNumbers& modules =
            WholeModuleNumbers::reused(m_s, m_layout.xOffset + m_symbol.width + m_layout.rightOffset);
        float base = float(m_layout.textOffset + m_layout.yOffset);
        for (int row = m_symbol.rows - 1; row >= 0; --row) {
            const float height = rowHeight(m_symbol, m_layout, row);
            newGroup();
            prefix(height, base);
            forEachBar(
                m_symbol, m_layout, row,
                [&] {
                    newGroup();
                    prefix(addonBarHeight(height, kAddonDrop), base - kAddonDrop);
                    m_addonTextBaseline = base + height - kAddonTextBelowTop;
                },
                [&](int x, int width, bool) {
                    m_out.append("TB ", modules(x), " ", modules(width), " TR\n");
                });
            base += height;
        }
    }

    // Each dot a path of its own, so that none joins the next and the stack is left as it was.
    void writeDots() {
        newGroup();
        // forEachDot counts from the top edge of the rows, which lie above the text band.
        float rowsHeight = 0;
        for (int row = 0; row < m_symbol.rows; ++row)
            rowsHeight += rowHeight(m_symbol, m_layout, row);
        const float bottom = float(m_layout.textOffset) + rowsHeight + 2.0f * float(m_layout.yOffset);
        forEachDot(m_symbol, m_layout, [&](float x, float y, float radius) {
            m_out.append("newpath ", Fixed2{x * m_s}, " ", Fixed2{(bottom - y) * m_s}, " ",
                         Fixed2{radius * m_s}, " 0 360 arc fill\n");
        });
    }

    void writeEanUpcText() {
        const EanUpcText text = eanUpcTextOf(m_symbol, m_layout);
        if (text.guards.empty())
            return;
        // The guards hang from the bars' bottom edge, the top of the band below them.
        newGroup();
        prefix(kGuardHeight, float(m_layout.textOffset) - kGuardHeight + float(m_layout.yOffset));
        for (const GuardBar& guard : text.guards)
            groupRect(guard.x, guard.width);
        if (!m_layout.plotText || text.parts.empty())
            return;
        newGroup();
        for (const TextPart& part : text.parts)
            writeText(part.x, m_textBaseline, part.fontSize, postScriptEscaped(part.characters));
        m_layout.textDone = true;
        if (text.hasAddon)
            writeText(text.addonX, m_addonTextBaseline, kLargeFont, postScriptEscaped(m_layout.addonText));
    }

    void writeBorderBars() {
        const BorderBars bars = borderBarsOf(m_symbol, m_layout);
        const float textOffset = float(m_layout.textOffset);
        if (bars.separators > 0) {
            // Drawn last, row 0 gives the separators' spacing.
            const float spacing = rowHeight(m_symbol, m_layout, 0);
            newGroup();
            for (int row = 1; row <= bars.separators; ++row)
                rect(kSeparatorThickness, float(row) * spacing + textOffset + float(m_layout.yOffset) - 1.0f,
                     bars.separatorX, bars.separatorWidth);
        }
        if (bars.horizontal) {
            newGroup();
            rect(bars.thickness, textOffset, bars.horizontalX, bars.outerWidth);
            rect(bars.thickness, m_symbol.height + textOffset + bars.thickness, bars.horizontalX,
                 bars.outerWidth);
        }
        if (bars.vertical) {
            newGroup();
            rect(bars.verticalLength, textOffset, 0, bars.thickness);
            rect(bars.verticalLength, textOffset, bars.rightX, bars.thickness);
        }
    }

    // Closes the pending groups, if any are open, and selects the ink for the next one.
    void newGroup() {
        closeGroups();
        colour(m_ink);
    }

    void closeGroups() {
        for (; m_pendingPairs > 0; --m_pendingPairs)
            m_out.append("TE\n");
    }

    void colour(const std::array<float, 3>& components) {
        m_out.append(Fixed2{components[0]}, " ", Fixed2{components[1]}, " ", Fixed2{components[2]},
                     " setrgbcolor\n");
    }

    void prefix(float height, float y) {
        m_out.append(Fixed2{height * m_s}, " ", Fixed2{y * m_s}, " ");
        ++m_pendingPairs;
    }

    void groupRect(float x, float width) {
        m_out.append("TB ", Fixed2{x * m_s}, " ", Fixed2{width * m_s}, " TR\n");
    }

    void rect(float height, float y, float x, float width) {
        m_out.append(Fixed2{height * m_s}, " ", Fixed2{y * m_s}, " TB ", Fixed2{x * m_s}, " ",
                     Fixed2{width * m_s}, " TR\n");
        ++m_pendingPairs;
    }

    void writeText(float x, float baseline, float fontSize, const QByteArray& characters) {
        m_out.append("matrix currentmatrix\n/Helvetica-ISOLatin1 findfont\n", Fixed2{fontSize * m_s},
                     " scalefont setfont\n 0 0 moveto ", Fixed2{x * m_s}, " ", Fixed2{baseline * m_s},
                     " translate 0.00 rotate 0 0 moveto\n (", characters,
                     ") stringwidth\npop\n-2 div 0 rmoveto\n (", characters, ") show\nsetmatrix\n");
    }

    const zint_symbol& m_symbol;
    VectorLayout& m_layout;
    TextBuffer& m_out;
    const float m_s;
    const std::array<float, 3> m_ink;
    const std::array<float, 3> m_paper;
    const QByteArray m_text;
    const QByteArray m_escapedText;
    int m_pendingPairs = 0;
    float m_textBaseline = 0;
    float m_addonTextBaseline = 0;
};

} // namespace

int renderEps(zint_symbol* symbol, QByteArray& output) {
    VectorLayout layout;
    if (prepareVectorLayout(symbol, layout) != 0)
        return kLayoutColourError;
    TextBuffer buffer(output, 1024 + qsizetype(symbol->rows) * symbol->width * 6);
    EpsDocument(*symbol, layout, buffer).write();
    return 0;
}

void saveAsPs(const QString& fileName, zint_symbol* symbol, int dpi) {
    const QString name = resolveFileName(fileName, QStringLiteral("default.ps"), QStringLiteral(".ps"));
    QByteArray document;
    {
        // The document's unit is the point, so one module is drawn as wide as it prints. A scale libzint
        // would not take draws nothing, as before.
        const auto restoreScale = qScopeGuard([symbol, scale = symbol->scale] { symbol->scale = scale; });
        if (symbol->scale >= kMinRasterScale)
            symbol->scale = float(moduleMmAt(symbol->scale, dpi) * kPointsPerInch / kMmPerInch);
        raiseIfEmptyDrawing(name, symbol);
        renderEps(symbol, document);
    }
    document.append("\r\n");
    writeFileAtomically(name, document);
}

} // namespace vantrel
