// The text of any cell on a ZPL label, in the printer's font and as graphics: the input's bytes are the
// cell, decoded as UTF-8. Whatever it holds, the label stays one label whose commands are its own: the cell
// reaches the printer as field data only, and a cell beyond the bound fails its row in one line.

#include "label/LabelDocument.h"
#include "label/ZplLabel.h"
#include "tests/fuzz/FuzzGuiApplication.h"
#include "tests/fuzz/FuzzInput.h"

namespace vantrel {

namespace {

LabelDocument CellLabel(TextFit fit) {
    LabelDocument document;
    document.sheet = {60, 30, 1, 1, 60, 30, 0, 0, 60, 30, {}, {}, {}};
    LabelText text;
    text.text = QStringLiteral("{column:Cell}");
    text.fit = fit;
    document.objects = {{QRectF(2, 2, 56, 12), text}};
    return document;
}

} // namespace

} // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    ensureFuzzGuiApplication();
    const QString cell = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const TextFit fit : {TextFit::Shrink, TextFit::Wrap}) {
        for (const ZplTextMode mode : {ZplTextMode::Font, ZplTextMode::Graphics}) {
            LabelFiller filler(CellLabel(fit));
            ZplLabel label(filler, 203, mode);
            QByteArray zpl;
            QString error;
            const bool placed =
                label.append(LabelRow{1, QStringLiteral("1"), {QStringLiteral("Cell")}, {cell}}, zpl, error);
            requireFuzz(placed == (cell.size() <= kMaxLabelTextCharacters), "the text bound");
            if (!placed) {
                requireFuzz(zpl.isEmpty() && !error.contains(u'\n'), "a refused row left ZPL or two lines");
                continue;
            }
            requireFuzz(zpl.count("^XA") == 1 && zpl.count("^XZ") == 1 && zpl.endsWith("^XZ\n"),
                        "the cell made more than one label");
            requireFuzz(!zpl.contains('~'), "a cell's ~ reached the printer");
            // Outside the field data, every '^' starts a command this writer wrote.
            for (qsizetype at = zpl.indexOf('^'); at >= 0; at = zpl.indexOf('^', at + 1)) {
                const QByteArray command = zpl.mid(at + 1, 2);
                requireFuzz(QByteArrayList{"XA", "CI", "LH", "PW", "LL", "FO", "A0", "FB", "FH", "FD", "FS",
                                           "GF", "XZ", "PQ"}
                                .contains(command),
                            QStringLiteral("a command the writer does not write: ^") +
                                QString::fromLatin1(command));
            }
            for (const char c : zpl)
                requireFuzz(c == '\n' || static_cast<unsigned char>(c) >= 0x20,
                            "a control character in the ZPL");
        }
    }
    return 0;
}
