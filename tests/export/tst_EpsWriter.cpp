/*
 * Tests renderEps, which writes a zint_symbol as an EPS document into a QByteArray, and saveAsPs,
 * which saves that document to a file named by an extension rule. Some tests compare exact text: a
 * prolog of procedures, a Helvetica re-encoded for Latin-1, a colour line before each group of
 * shapes, and text blocks that centre a string with stringwidth. Others hand documents to
 * Ghostscript, checking that they run without errors, leave the operand stack empty and show
 * Latin-1 text. Through VectorRoundTripTest, every catalogue example is also saved, rendered and
 * decoded for each variant.
 */
#include "barcode/AppError.h"
#include "export/EpsWriter.h"
#include "export/VectorConstants.h"
#include "tests/export/VectorRoundTrip.h"
#include "tests/export/VectorSymbols.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <zint.h>

#include <cstring>

namespace vantrel {

namespace {

// renderEps returns 0 on success; the document is returned even on failure, so the expectation's
// message gives errtxt.
QByteArray renderedEps(zint_symbol* symbol) {
    QByteArray document;
    EXPECT_EQ(renderEps(symbol, document), 0) << symbol->errtxt;
    return document;
}

// TB duplicates a height and y pair; TR fills a rectangle of that height from x and a width and
// leaves the pair, so several "TB x w TR" lines reuse it, and TE pops it at the group's end. TH
// fills a hexagon from six corners; TC fills a ring from an outer circle, an inner circle and a
// start point.
const char kProlog[] =
    "/TL { setlinewidth moveto lineto stroke } bind def\n"
    "/TC { moveto 0 360 arc 360 0 arcn fill } bind def\n"
    "/TH { 0 setlinewidth moveto lineto lineto lineto lineto lineto closepath fill } bind def\n"
    "/TB { 2 copy } bind def\n"
    "/TR { newpath 4 1 roll exch moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath fill } bind "
    "def\n"
    "/TE { pop pop } bind def\n";
// Copies Helvetica's dictionary except its FID and sets ISOLatin1Encoding, so the show strings'
// Latin-1 byte codes reach their glyphs.
const char kLatin1Font[] = "/Helvetica-ISOLatin1 /Helvetica findfont dup length dict begin "
                           "{ 1 index /FID ne { def } { pop pop } ifelse } forall "
                           "/Encoding ISOLatin1Encoding def currentdict end definefont pop\n";
// Black is the default ink, so this line starts each group of dark shapes in the expected text.
const char kBlack[] = "0.00 0.00 0.00 setrgbcolor\n";

// Runs Ghostscript without a display; the standard output, or empty with `errors` set when it failed.
QByteArray runGhostscript(const QStringList& arguments, QString& errors) {
    QProcess process;
    // -dSAFER limits file access, -dBATCH quits after the files and -dNOPAUSE skips the prompt
    // between pages.
    process.start(QStringLiteral("gs"), QStringList{QStringLiteral("-q"), QStringLiteral("-dSAFER"),
                                                    QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE")} +
                                            arguments);
    // Waits up to 120 seconds; a run still going then counts as failed.
    const bool finished = process.waitForFinished(120000);
    const QByteArray printed = process.readAllStandardOutput();
    errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // Ghostscript may report PostScript errors on standard output, so a failed run's output
        // joins the errors.
        errors += QString::fromLocal8Bit(printed);
        return {};
    }
    return printed;
}

void writeBytes(const QString& fileName, const QByteArray& bytes) {
    QFile out(fileName);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << fileName.toStdString();
    out.write(bytes);
}

class GhostscriptTest : public TempDirTest {
protected:
    // Runs the document in Ghostscript; empty when it ran without a PostScript error.
    QString ghostscriptErrors(const QByteArray& document) {
        // The counter gives each document its own file, so every one checked in a test stays in
        // the folder.
        const QString file = path(QStringLiteral("check%1.eps").arg(++m_count));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(document);
        out.close();
        QString errors;
        const QImage image = renderEpsFile(file, &errors);
        // A null image or any "Error" in the tool's output fails; "no image" keeps the message
        // from being empty.
        if (image.isNull() || errors.contains(QLatin1String("Error")))
            return errors.isEmpty() ? QStringLiteral("no image") : errors;
        return {};
    }

private:
    int m_count = 0;
};

} // namespace

TEST(RenderEps, WritesTheTemplatesLineForLine) {
    // One row of 4 modules: columns 0 and 1 make one 2-wide bar at x 0 and column 3 a 1-wide bar
    // at x 3. With height 10 the bars stand on y 8 above the 8-point text, giving the 4 by 18 box;
    // "A" is centred at x 2 by moving left half its stringwidth.
    SymbolPtr symbol = handMade(Symbology{BARCODE_CODE128}, {"1101"}, "A");
    symbol->height = 10;
    EXPECT_EQ(renderedEps(symbol.get()), QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n"
                                                    "%%Creator: Vantrel\n"
                                                    "%%Title: A\n"
                                                    "%%Pages: 0\n"
                                                    "%%BoundingBox: 0 0 4 18\n"
                                                    "%%HiResBoundingBox: 0 0 4.000 18.000\n"
                                                    "%%EndComments\n") +
                                             kProlog + kLatin1Font + "newpath\n" + kBlack +
                                             "1.00 1.00 1.00 setrgbcolor\n"
                                             "18.00 0.00 TB 0.00 4.00 TR\n"
                                             "TE\n" +
                                             kBlack +
                                             "10.00 8.00 TB 0.00 2.00 TR\n"
                                             "TB 3.00 1.00 TR\n"
                                             "TE\n" +
                                             kBlack +
                                             "matrix currentmatrix\n"
                                             "/Helvetica-ISOLatin1 findfont\n"
                                             "8.00 scalefont setfont\n"
                                             " 0 0 moveto 2.00 0.50 translate 0.00 rotate 0 0 moveto\n"
                                             " (A) stringwidth\n"
                                             "pop\n"
                                             "-2 div 0 rmoveto\n"
                                             " (A) show\n"
                                             "setmatrix\n"
                                             "\n"
                                             "showpage\n");
}

TEST(RenderEps, PlacesEan13BarsGuardsAndDigits) {
    // The title gains the check digit 8. The 95 modules start at x 11, leaving room for the
    // leading digit drawn at x 4; the guards are a group of their own from y 3, reaching 5 units
    // below the bars' base at 8.
    SymbolPtr symbol = encode(Symbology{BARCODE_EANX}, "123456789012");
    const QByteArray eps = renderedEps(symbol.get());
    EXPECT_TRUE(eps.contains("%%Title: 1234567890128\n"));
    EXPECT_TRUE(eps.contains("%%BoundingBox: 0 0 113 58\n%%HiResBoundingBox: 0 0 113.000 58.000\n"));
    EXPECT_TRUE(eps.contains("\n58.00 0.00 TB 0.00 113.00 TR\n"));
    EXPECT_TRUE(eps.contains(QByteArray("TE\n") + kBlack + "50.00 8.00 TB 11.00 1.00 TR\n"));
    EXPECT_TRUE(eps.contains(QByteArray("TE\n") + kBlack + "5.00 3.00 TB 11.00 1.00 TR\nTB 13.00 1.00 TR\n"));
    EXPECT_TRUE(
        eps.contains("11.00 scalefont setfont\n 0 0 moveto 4.00 0.50 translate 0.00 rotate 0 0 moveto\n"
                     " (1) stringwidth\n"));
    EXPECT_TRUE(eps.contains(" (890128) show\n"));
}

TEST(RenderEps, LowersAddonBarsAndPutsTheirDigitsAbove) {
    SymbolPtr symbol = encode(Symbology{BARCODE_EANX}, "123456789012+12");
    const QByteArray eps = renderedEps(symbol.get());
    // The addon's bars are 45 high from y 3, in a group after the main bars; its digits sit above
    // it at y 50.
    const qsizetype addon = eps.indexOf(QByteArray("TE\n") + kBlack + "45.00 3.00 TB ");
    ASSERT_GT(addon, 0);
    EXPECT_GT(addon, eps.indexOf("50.00 8.00 TB "));
    EXPECT_TRUE(
        eps.contains(" 0 0 moveto 125.00 50.00 translate 0.00 rotate 0 0 moveto\n (12) stringwidth\n"));

    // A whitespace of 5 moves the leading digit from x 4 to 9.
    SymbolPtr upcA = encode(Symbology{BARCODE_UPCA}, "01234567890+12", 5);
    const QByteArray upc = renderedEps(upcA.get());
    EXPECT_TRUE(upc.contains("8.00 scalefont setfont\n 0 0 moveto 9.00 0.50 translate"));
    EXPECT_TRUE(upc.contains(" 0 0 moveto 130.00 50.00 translate"));
}

TEST(RenderEps, ScalesEveryLengthAndRoundsTheBoundingBox) {
    // Scale 2.5 multiplies every length: the box 113 × 2.5 = 282.5 rounds up to 283 and 58 to 145;
    // bars are 125 high from y 20 at x 27.5 and 2.5 wide; the font is 27.5 and the first digit
    // sits at 10, 1.25.
    SymbolPtr symbol = encode(Symbology{BARCODE_EANX}, "123456789012");
    symbol->scale = 2.5f;
    const QByteArray eps = renderedEps(symbol.get());
    EXPECT_TRUE(eps.contains("%%BoundingBox: 0 0 283 145\n"));
    EXPECT_TRUE(eps.contains("\n145.00 0.00 TB 0.00 282.50 TR\n"));
    EXPECT_TRUE(eps.contains("125.00 20.00 TB 27.50 2.50 TR\n"));
    EXPECT_TRUE(eps.contains("27.50 scalefont setfont\n 0 0 moveto 10.00 1.25 translate"));
}

TEST(RenderEps, WritesColourComponentsAsValueOver256) {
    // Each component is its value over 256 to two decimals: 0x80 gives 0.50, 0x7F (127/256 =
    // 0.496) also 0.50, 0x0A 0.04, 0xFF (0.996) 1.00, 0x40 0.25; lower-case hex is accepted.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"000000", "FFFFFF", "0.00 0.00 0.00", "1.00 1.00 1.00"},
        {"807F00", "ff0080", "0.50 0.50 0.00", "1.00 0.00 0.50"},
        {"0A1B2C", "404040", "0.04 0.11 0.17", "0.25 0.25 0.25"},
    };
    for (const auto& [ink, paper, inkLine, paperLine] : cases) {
        SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath");
        std::strcpy(symbol->fgcolour, ink);
        std::strcpy(symbol->bgcolour, paper);
        const QByteArray eps = renderedEps(symbol.get());
        EXPECT_TRUE(
            eps.contains(QByteArray("newpath\n") + inkLine + " setrgbcolor\n" + paperLine + " setrgbcolor\n"))
            << ink << " on " << paper;
    }
}

TEST(RenderEps, RejectsAMalformedColourAndLeavesTheOutputAlone) {
    SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath");
    // Five hex digits are refused with the return value 8 and errtxt, before anything is written
    // to the document.
    std::strcpy(symbol->fgcolour, "12345");
    QByteArray document("kept");
    EXPECT_EQ(renderEps(symbol.get(), document), 8);
    EXPECT_EQ(document, "kept");
    EXPECT_STREQ(symbol->errtxt, "Malformed foreground colour target");
}

TEST(RenderEps, DrawsMaxicodeWithBoxRingsAndHexagons) {
    SymbolPtr symbol = encode(Symbology{BARCODE_MAXICODE}, "Korvath Vantrel");
    symbol->output_options = BARCODE_BOX;
    symbol->border_width = 1;
    const QByteArray eps = renderedEps(symbol.get());
    // 151 by 147 modules, its hexagons 5 modules apart, in the box's module on every side.
    EXPECT_TRUE(eps.contains("%%Title: Vantrel Symbol\n%%Pages: 0\n%%BoundingBox: 0 0 153 149\n"));
    // The box draws its top and bottom lines, then its left and right ones, each group with its
    // own colour line, before the three rings of the bullseye.
    EXPECT_TRUE(eps.contains(QByteArray("149.00 0.00 TB 0.00 153.00 TR\nTE\n") + kBlack +
                             "1.00 0.00 TB 0.00 153.00 TR\n1.00 148.00 TB 0.00 153.00 TR\nTE\nTE\n" + kBlack +
                             "149.00 0.00 TB 0.00 1.00 TR\n149.00 0.00 TB 152.00 1.00 TR\nTE\nTE\n" + kBlack +
                             kBlack +
                             "73.68 73.36 22.05 73.68 73.36 18.23 91.91 73.36 TC\n"
                             "73.68 73.36 14.43 73.68 73.36 10.61 84.29 73.36 TC\n"
                             "73.68 73.36 6.73 73.68 73.36 2.91 76.59 73.36 TC\n"));
    EXPECT_FALSE(eps.contains(" show\n"));
    // Counts dark modules the way handMade sets them: bit c & 7 of byte c >> 3; each dark module
    // must give one hexagon.
    int dark = 0;
    for (int r = 0; r < symbol->rows; ++r)
        for (int c = 0; c < symbol->width; ++c)
            dark += (symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    EXPECT_EQ(eps.count(" TH\n"), dark);
    // Row 0 is at the top: its hexagons have the highest y.
    const qsizetype first = eps.indexOf(" TH\n");
    // The line before the first TH carries its corners; field 1 is the first corner's y.
    const QList<QByteArray> corners = eps.left(first).split('\n').last().split(' ');
    EXPECT_NEAR(corners[1].toFloat(), (32 * 2.135f + 1.43f + 1) * kMaxicodeModulesPerUnit + 1, 0.01f);
}

TEST(RenderEps, SeparatesTheRowsOfABoundStackedCode) {
    SymbolPtr symbol = handMade(Symbology{BARCODE_CODE16K}, {"110011", "011110", "101101"}, "");
    for (int r = 0; r < 3; ++r)
        symbol->row_height[r] = 10;
    symbol->border_width = 1;
    symbol->output_options = BARCODE_BIND;
    const QByteArray eps = renderedEps(symbol.get());
    EXPECT_TRUE(eps.contains(
        QByteArray("TE\n") + kBlack + "2.00 10.00 TB 11.00 6.00 TR\n2.00 20.00 TB 11.00 6.00 TR\nTE\nTE\n" +
        kBlack + "1.00 0.00 TB 1.00 17.00 TR\n1.00 31.00 TB 1.00 17.00 TR\nTE\nTE\n\nshowpage\n"));
    EXPECT_TRUE(eps.contains("%%Title: Vantrel Symbol\n"));
}

// Show Text off reaches the writer as show_hrt 0 with libzint's text still in the symbol.
TEST(RenderEps, DrawsNoTextWhenShowHrtIsOff) {
    // EAN/UPC keep their room for the digits and their guards below the bars, as the raster does.
    const std::tuple<Symbology, const char*, int, int> cases[] = {
        {Symbology{BARCODE_CODE128}, "Korvath", 0, 50}, {Symbology{BARCODE_EANX}, "123456789012+12", 16, 55}};
    // Code 128 keeps no room and is only its 50-unit bar height; the EAN with addon keeps 16 units
    // across and 55 high for digits and guards.
    for (const auto& [symbology, input, room, height] : cases) {
        SCOPED_TRACE(input);
        SymbolPtr symbol = encode(symbology, input);
        // The text is present, so a missing show line comes from show_hrt and not from empty text.
        ASSERT_NE(symbol->text[0], 0);
        symbol->show_hrt = 0;
        const QByteArray eps = renderedEps(symbol.get());
        EXPECT_TRUE(eps.contains("%%Title: Vantrel Symbol\n"));
        EXPECT_FALSE(eps.contains("Helvetica"));
        EXPECT_FALSE(eps.contains(" show\n"));
        const int width = symbol->width + 2 * symbol->whitespace_width + room;
        EXPECT_TRUE(eps.contains("%%BoundingBox: 0 0 " + QByteArray::number(width) + " " +
                                 QByteArray::number(height) + "\n"));
    }
}

TEST(RenderEps, EscapesParenthesesAndBackslashes) {
    // The title keeps the text as it is, while PostScript strings escape each parenthesis and
    // backslash with a backslash.
    SymbolPtr symbol = handMade(Symbology{BARCODE_CODE128}, {"1101"}, "a(b)c\\");
    const QByteArray eps = renderedEps(symbol.get());
    EXPECT_TRUE(eps.contains("%%Title: a(b)c\\\n"));
    EXPECT_TRUE(eps.contains(" (a\\(b\\)c\\\\) stringwidth\n"));
    EXPECT_TRUE(eps.contains(" (a\\(b\\)c\\\\) show\n"));
}

// Two sequences would discard a pair that is not there: the binding after an EAN/UPC text, and a
// default text after a Maxicode drawn without binding. They open their group without TE.
TEST_F(GhostscriptTest, KeepsTheOperandStackBalanced) {
    // With a box of 2, the binding group follows the addon's digits right after setmatrix, with no
    // TE before it.
    SymbolPtr ean = encode(Symbology{BARCODE_EANX}, "123456789012+12");
    ean->output_options = BARCODE_BOX;
    ean->border_width = 2;
    QByteArray eps = renderedEps(ean.get());
    EXPECT_TRUE(eps.contains(QByteArray(" (12) show\nsetmatrix\n") + kBlack + "2.00 8.00 TB 0.00 "));
    EXPECT_EQ(ghostscriptErrors(eps), QString());

    SymbolPtr maxicode = encode(Symbology{BARCODE_MAXICODE}, "Korvath Vantrel");
    // Giving the Maxicode a text makes the writer draw a text group straight after the hexagons,
    // with and without binding.
    std::strcpy(reinterpret_cast<char*>(maxicode->text), "Korvath");
    eps = renderedEps(maxicode.get());
    EXPECT_TRUE(eps.contains(QByteArray(" TH\n") + kBlack + "matrix currentmatrix\n"));
    EXPECT_EQ(ghostscriptErrors(eps), QString());

    maxicode->output_options = BARCODE_BIND;
    maxicode->border_width = 1;
    eps = renderedEps(maxicode.get());
    EXPECT_TRUE(eps.contains(QByteArray(" TH\n") + kBlack + "matrix currentmatrix\n"));
    EXPECT_EQ(ghostscriptErrors(eps), QString());

    // For Code 128 both the binding and the text follow a TE, and Ghostscript must still run all
    // four documents cleanly.
    SymbolPtr code128 = encode(Symbology{BARCODE_CODE128}, "a(b)c\\");
    code128->output_options = BARCODE_BIND;
    code128->border_width = 1;
    eps = renderedEps(code128.get());
    EXPECT_TRUE(eps.contains(QByteArray("TE\n") + kBlack + "1.00 8.00 TB 1.00 "));
    EXPECT_TRUE(eps.contains(QByteArray("TE\n") + kBlack + "matrix currentmatrix\n"));
    EXPECT_EQ(ghostscriptErrors(eps), QString());
}

// A document that embeds the EPS runs it as plain PostScript, where no EPS handling clears the stack for
// it: every document, run after a "%!PS" header, must leave the operand count at 0.
class EpsOperandStackTest : public TempDirTest, public ::testing::WithParamInterface<VectorRoundTripCase> {};

TEST_P(EpsOperandStackTest, LeavesTheOperandStackAsItFoundIt) {
    // The four variants' documents run in one program; after each, "count ==" prints the operand
    // count and clear empties the stack, so one leftover does not spoil the next count.
    QByteArray program("%!PS\n");
    QStringList labels;
    for (const VectorVariant& variant : vectorVariants()) {
        SymbolPtr symbol;
        QString error;
        ASSERT_TRUE(generateVariant(GetParam(), variant, symbol, error)) << error.toStdString();
        program += renderedEps(symbol.get()) + "\ncount ==\nclear\n";
        labels.append(QString::fromLatin1(variant.label));
    }
    const QString file = path(QStringLiteral("stack.ps"));
    writeBytes(file, program);
    QString errors;
    const QList<QByteArray> counts =
        runGhostscript({QStringLiteral("-dNODISPLAY"), file}, errors).split('\n');
    ASSERT_TRUE(errors.isEmpty()) << errors.toStdString();
    // Checked before indexing, so a short output fails here rather than reading past the list.
    ASSERT_GE(counts.size(), labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i)
        EXPECT_EQ(counts[i], "0") << "operands left by " << labels[i].toStdString();
}

std::vector<VectorRoundTripCase> operandStackCases() {
    // Adds the addon EAN/UPC codes and a multi-row Code 16K, which produce the groups that open
    // without TE; their decoded text stays empty, as this suite decodes nothing.
    std::vector<VectorRoundTripCase> cases = vectorRoundTripCases();
    cases.push_back({Symbology{BARCODE_EANX}, QStringLiteral("123456789012+12"), {}, true, "ean13Addon2"});
    cases.push_back({Symbology{BARCODE_UPCA}, QStringLiteral("12345678901+12345"), {}, true, "upcAAddon5"});
    cases.push_back({Symbology{BARCODE_UPCE}, QStringLiteral("1234567+12"), {}, true, "upcEAddon2"});
    cases.push_back(
        {Symbology{BARCODE_CODE16K}, QStringLiteral("Korvath Vantrel 0123456789"), {}, true, "code16kRows"});
    return cases;
}

// Each test is named by its case's label.
INSTANTIATE_TEST_SUITE_P(Catalogue, EpsOperandStackTest, ::testing::ValuesIn(operandStackCases()),
                         vectorRoundTripName);

struct Latin1TextCase {
    const char* label;
    QString input;
    QByteArray written; // the PostScript string as the show line carries it
};

// Helvetica's standard encoding would show UTF-8 bytes as other glyphs, or none: Ghostscript's text
// extraction reads the glyphs back, so it sees what a printer prints.
TEST_F(GhostscriptTest, ShowsNonAsciiTextInLatin1) {
    // Each non-ASCII character appears as its Latin-1 code in a three-digit octal escape, Ä
    // (U+00C4) as \304, while parentheses and backslash keep their backslash escapes.
    const Latin1TextCase cases[] = {
        {"umlauts", QStringLiteral("\u00C4\u00D6\u00DC \u00E4\u00F6\u00FC"),
         "(\\304\\326\\334 \\344\\366\\374)"},
        {"escaped", QStringLiteral("caf\u00E9 (\u00BD\\\u00FF)"), "(caf\\351 \\(\\275\\\\\\377\\))"},
        {"ascii", QStringLiteral("Korvath"), "(Korvath)"},
    };
    for (const Latin1TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        BarcodeSettings settings;
        settings.symbology = Symbology{BARCODE_CODE128};
        QString error;
        // Generated through generateBarcode, as the main window does, so the text reaching the
        // writer is what the application passes.
        ASSERT_TRUE(generateBarcode(symbol, bitmap, c.input, settings, error)) << error.toStdString();
        const QByteArray eps = renderedEps(symbol.get());
        EXPECT_TRUE(eps.contains(" " + c.written + " show\n"));
        const QString file = path(QString::fromLatin1(c.label) + QStringLiteral(".eps"));
        writeBytes(file, eps);
        QString errors;
        // The txtwrite device writes the text Ghostscript drew to standard output, read back here
        // as UTF-8.
        const QByteArray text = runGhostscript(
            {QStringLiteral("-sDEVICE=txtwrite"), QStringLiteral("-sOutputFile=-"), file}, errors);
        EXPECT_EQ(QString::fromUtf8(text).trimmed(), c.input) << errors.toStdString();
    }
}

class SaveAsPsTest : public TempDirTest {};

TEST_F(SaveAsPsTest, NamesTheFileByTheExtensionRule) {
    SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath");
    const QString previous = QDir::currentPath();
    // An empty or relative name resolves against the current folder, so the test saves from inside
    // its own; empty gives default.ps, "code" gains .ps, and "code.eps" keeps its extension.
    ASSERT_TRUE(QDir::setCurrent(dir()));
    saveAsPs(QString(), symbol.get());
    saveAsPs(QStringLiteral("code"), symbol.get());
    saveAsPs(QStringLiteral("code.eps"), symbol.get());
    // Restored before the checks, so no later test runs in this folder.
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files, QDir::Name),
              (QStringList{"code.eps", "code.ps", "default.ps"}));
}

// Scale 2.5 draws 5 pixels per module, 3.75 points at 96 dpi.
TEST_F(SaveAsPsTest, ReplacesAnExistingFileWithTheDocumentAndCrLfAtThePhysicalSize) {
    SymbolPtr symbol = encode(Symbology{BARCODE_EANX}, "123456789012");
    symbol->scale = 2.5f;
    const QString file = path(QStringLiteral("old.ps"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // 100000 bytes, far more than the document, so any old bytes left after the save would break
    // the ending checked below.
    old.write(QByteArray(100000, 'x'));
    old.close();
    saveAsPs(file, symbol.get());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n"));
    // The document is followed by a CR LF pair.
    EXPECT_TRUE(bytes.endsWith("\nshowpage\n\r\n"));
    // At 3.75 points per module the EAN's 113 by 58 becomes 423.75 by 217.5, rounded up to 424 by
    // 218.
    EXPECT_TRUE(bytes.contains("%%BoundingBox: 0 0 424 218\n"));
    // The scale the save uses for the physical size does not stay in the symbol.
    EXPECT_EQ(symbol->scale, 2.5f);
}

TEST_F(SaveAsPsTest, MissingFolderRaisesAnErrorNamingThePath) {
    SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath");
    const QString file = path(QStringLiteral("missing/code.ps"));
    try {
        saveAsPs(file, symbol.get());
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& error) {
        // The message gives the path with the platform's native separators.
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(file))) << error.text().toStdString();
    }
    EXPECT_FALSE(QFile::exists(file));
}

// A document 0 units wide or high shows nothing, so the writer refuses it and the file keeps what it held.
TEST_F(SaveAsPsTest, RefusesAnEmptyDrawingAndKeepsTheFile) {
    // Scale 0 gives no size at all and 0.001 a fraction of a unit, so either document is 0 units
    // wide or high; the message must name the file and the 0.
    for (float scale : {0.0f, 0.001f}) {
        SCOPED_TRACE(scale);
        SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath");
        symbol->scale = scale;
        const QString existing = path(QStringLiteral("existing.ps"));
        writeBytes(existing, "kept");
        const QString fresh = path(QStringLiteral("fresh.ps"));
        // Refused whether a file is there or not: the existing one keeps "kept" and the new name
        // is never created.
        for (const QString& file : {existing, fresh}) {
            try {
                saveAsPs(file, symbol.get());
                ADD_FAILURE() << "no error raised for " << file.toStdString();
            } catch (const AppError& error) {
                const std::string text = error.text().toStdString();
                EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(file))) << text;
                EXPECT_TRUE(error.text().contains(QLatin1String(" 0 "))) << text;
            }
        }
        QFile kept(existing);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "kept");
        EXPECT_FALSE(QFile::exists(fresh));
    }
}

TEST_P(VectorRoundTripTest, EpsRunsInGhostscriptAndDecodes) {
    run(
        QStringLiteral(".eps"),
        [](const QString& file, zint_symbol* symbol, Symbology) { saveAsPs(file, symbol); },
        [](const QString& file, QString* errors) {
            // An "Error" in Ghostscript's output turns the render into a null image, so run's
            // assertion fails and prints the tool's text.
            const QImage image = renderEpsFile(file, errors);
            return errors->contains(QLatin1String("Error")) ? QImage() : image;
        },
        [](const QString&) {});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, VectorRoundTripTest, ::testing::ValuesIn(vectorRoundTripCases()),
                         vectorRoundTripName);

} // namespace vantrel
