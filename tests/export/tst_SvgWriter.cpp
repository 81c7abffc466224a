/*
 * Tests the SVG export, where renderSvg builds a document in memory from a libzint symbol and
 * saveAsSvg writes one to a file. Local helpers render a symbol and expect a zero return, parse a
 * document with QXmlStreamReader into its desc text, its text elements and any XML error, and read
 * saved files back. The RenderSvg tests compare exact markup for linear, EAN/UPC, addon, bound,
 * boxed, scaled and Maxicode symbols, and check the colour-error and escaping paths. The SaveAsSvg
 * tests work inside a temporary directory and check file naming, replacement, pixel sizing, scale
 * restoration and refusals. A parameterised round trip and an EAN-8 layout check close the file.
 */
#include "barcode/AppError.h"
#include "export/SvgWriter.h"
#include "export/SymbolPainter.h"
#include "tests/export/VectorRoundTrip.h"
#include "tests/export/VectorSymbols.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zint.h>

#include <cstring>
#include <functional>
#include <tuple>

namespace vantrel {

namespace {

// A nonzero return is recorded with libzint's errtxt, but the document is still returned so the
// caller's own checks run on whatever it holds.
QByteArray renderedSvg(zint_symbol* symbol) {
    QByteArray document;
    EXPECT_EQ(renderSvg(symbol, document), 0) << symbol->errtxt;
    return document;
}

struct ParsedSvg {
    QString error;
    QString description;
    QStringList texts;
};

// Only start elements are examined, and readElementText consumes up to the matching end tag.
// Contents are trimmed so the tabs and newlines of the layout are dropped. A later desc overwrites
// an earlier one, while every text element is appended in document order.
ParsedSvg parse(const QByteArray& document) {
    ParsedSvg parsed;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("desc"))
            parsed.description = reader.readElementText().trimmed();
        else if (reader.name() == QLatin1String("text"))
            parsed.texts.append(reader.readElementText().trimmed());
    }
    // The error is read once the loop ends; an empty string means the whole document parsed.
    if (reader.hasError())
        parsed.error = reader.errorString();
    return parsed;
}

QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    // A failed open is recorded as a failure, and the test goes on with whatever readAll returns.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

} // namespace

// Code 16k's raster has a quiet zone of 10 modules on the left and 1 on the right: so has its drawing.
TEST(RenderSvg, WritesTheTemplatesLineForLine) {
    // One row "1101" gives bars at module 0 (2 wide) and module 3 (1 wide). With 10 quiet modules
    // on the left they land at x 10 and 13, and the width is 10 + 4 + 1 = 15. The text is centred
    // over the bars at 10 + 4 / 2 = 12.
    SymbolPtr symbol = handMade(Symbology{BARCODE_CODE16K}, {"1101"}, "A");
    // Bars 10 high plus the 8-unit text band give the height of 18 and the text baseline at y 18.
    symbol->height = 10;
    EXPECT_EQ(renderedSvg(symbol.get()),
              "<?xml version=\"1.0\"?>\n"
              "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
              "\t\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
              "<svg width=\"15\" height=\"18\" version=\"1.1\"\n"
              "\txmlns=\"http://www.w3.org/2000/svg\">\n"
              "\t<desc>\n"
              "A\n"
              "\t</desc>\n"
              "\t<g id=\"barcode\" fill=\"#000000\">\n"
              "\t\t<rect x=\"0\" y=\"0\" width=\"15\" height=\"18\" fill=\"#FFFFFF\" />\n"
              "\t\t<rect x=\"10.00\" y=\"0.00\" width=\"2.00\" height=\"10.00\" />\n"
              "\t\t<rect x=\"13.00\" y=\"0.00\" width=\"1.00\" height=\"10.00\" />\n"
              "\t\t<text x=\"12.00\" y=\"18.00\" text-anchor=\"middle\"\n"
              "\t\t\tfont-family=\"Helvetica\" font-size=\"8.0\" fill=\"#000000\" >\n"
              "\t\t\tA\n"
              "\t\t</text>\n"
              "\t</g>\n"
              "</svg>\n");
}

// EAN-13's raster leaves 11 modules on the left for the first digit and 7 on the right.
TEST(RenderSvg, PlacesEan13BarsGuardsAndDigits) {
    // Twelve digits encode as EAN-13 with check digit 8. The width is 11 + 95 + 7 = 113, and the
    // bars are 50 high with an 8-unit text band, giving 58.
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_EANX}, "123456789012");
    const QByteArray svg = renderedSvg(symbol.get());
    EXPECT_TRUE(svg.contains("<svg width=\"113\" height=\"58\" version=\"1.1\"\n"));
    EXPECT_TRUE(svg.contains("<rect x=\"0\" y=\"0\" width=\"113\" height=\"58\" fill=\"#FFFFFF\" />"));
    EXPECT_TRUE(svg.contains("<rect x=\"11.00\" y=\"0.00\" width=\"1.00\" height=\"50.00\" />"));
    // A guard bar is the second rect at x 11, reaching from y 50 down 5 units below the data bars.
    const qsizetype guard = svg.indexOf("<rect x=\"11.00\" y=\"50.00\" width=\"1.00\" height=\"5.00\" />");
    EXPECT_GT(guard, 0);
    EXPECT_TRUE(svg.contains("<text x=\"4.00\" y=\"58.00\" text-anchor=\"middle\"\n"
                             "\t\t\tfont-family=\"Helvetica\" font-size=\"11.0\" fill=\"#000000\" >\n"
                             "\t\t\t1\n"));
    // Every guard rect must be written before the first text element.
    EXPECT_LT(guard, svg.indexOf("<text"));
    EXPECT_EQ(parse(svg).texts, (QStringList{"1", "234567", "890128"}));
    // A second render of the same symbol must give identical bytes, so preparing the symbol for
    // drawing is repeatable.
    EXPECT_EQ(renderedSvg(symbol.get()), svg); // preparing again changes nothing
}

TEST(RenderSvg, LowersAddonBarsAndPutsTheirDigitsAbove) {
    // Addon bars start at y 10 and are 45 high, so they end at 55 like the main guards. Their
    // digits sit above them at y 8, centred at x 125 for two digits.
    SymbolPtr two = encodeAndRasterise(Symbology{BARCODE_EANX}, "123456789012+12");
    QByteArray svg = renderedSvg(two.get());
    EXPECT_TRUE(svg.contains("y=\"10.00\" width=\"1.00\" height=\"45.00\" />"));
    EXPECT_TRUE(svg.contains("<text x=\"125.00\" y=\"8.00\" text-anchor=\"middle\""));
    EXPECT_EQ(parse(svg).texts.last(), "12");

    // A five-digit addon is wider, so its digits centre further right, at x 139.
    SymbolPtr five = encodeAndRasterise(Symbology{BARCODE_EANX}, "123456789012+12345");
    EXPECT_TRUE(renderedSvg(five.get()).contains("<text x=\"139.00\" y=\"8.00\""));

    // The third argument sets whitespace_width to 5. This shifts UPC-A's first digit to x 9 and
    // draws it at font size 8.0 rather than EAN-13's 11.0.
    SymbolPtr upcA = encodeAndRasterise(Symbology{BARCODE_UPCA}, "01234567890+12", 5);
    svg = renderedSvg(upcA.get());
    EXPECT_EQ(upcA->whitespace_width, 5);
    EXPECT_TRUE(svg.contains("<text x=\"130.00\" y=\"8.00\""));
    EXPECT_TRUE(svg.contains("<text x=\"9.00\" y=\"58.00\" text-anchor=\"middle\"\n"
                             "\t\t\tfont-family=\"Helvetica\" font-size=\"8.0\""));
    EXPECT_TRUE(svg.contains("height=\"45.00\" />"));
}

TEST(RenderSvg, PlacesUpcEDigits) {
    // UPC-E's text splits into three groups, with the outer digits at x 4 and x 64.
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_UPCE}, "1234567");
    const QByteArray svg = renderedSvg(symbol.get());
    EXPECT_TRUE(svg.contains("<text x=\"4.00\" y=\"58.00\" text-anchor=\"middle\"\n"
                             "\t\t\tfont-family=\"Helvetica\" font-size=\"8.0\""));
    EXPECT_TRUE(svg.contains("<text x=\"64.00\" y=\"58.00\""));
    EXPECT_EQ(parse(svg).texts, (QStringList{"1", "234567", "0"}));
}

// A box of border width 2 puts vertical bars at both ends, 54 high (50 + 2 × 2), and a 2-high bar
// at y 52. It also moves the text baseline from 60 to 62.
TEST(RenderSvg, BoxBarsSpanTheSymbolAndLowerTheText) {
    SymbolPtr boxed = encodeAndRasterise(Symbology{BARCODE_CODE128}, "Korvath");
    boxed->border_width = 2;
    boxed->output_options = BARCODE_BOX;
    const QByteArray svg = renderedSvg(boxed.get());
    // The symbol's modules plus one border width of 2 on each side.
    const int outer = boxed->width + 4;
    EXPECT_TRUE(svg.contains(QByteArray("<rect x=\"0.00\" y=\"0.00\" width=\"2.00\" height=\"54.00\" />")));
    EXPECT_TRUE(svg.contains(QByteArray("<rect x=\"") + QByteArray::number(outer - 2) +
                             ".00\" y=\"0.00\" width=\"2.00\" height=\"54.00\" />"));
    EXPECT_TRUE(svg.contains(QByteArray("<rect x=\"0.00\" y=\"52.00\" width=\"") + QByteArray::number(outer) +
                             ".00\" height=\"2.00\" />"));
    EXPECT_TRUE(svg.contains("y=\"62.00\" text-anchor=\"middle\""));

    SymbolPtr plain = encodeAndRasterise(Symbology{BARCODE_CODE128}, "Korvath");
    plain->border_width = 2;
    EXPECT_TRUE(renderedSvg(plain.get()).contains("y=\"60.00\" text-anchor=\"middle\""));
}

// The binding spans Code 16k's quiet zones, as in the raster; the separators span the bars only.
TEST(RenderSvg, SeparatesTheRowsOfABoundStackedCode) {
    // Three rows of six modules, each 10 high. The separators start at x 11 (10 quiet modules plus
    // the border width), are 6 wide, and sit at the row boundaries y 10 and 20. The binding bars
    // span 17 units from x 1, at y 0 and y 31.
    SymbolPtr symbol = handMade(Symbology{BARCODE_CODE16K}, {"110011", "011110", "101101"}, "");
    for (int r = 0; r < 3; ++r)
        symbol->row_height[r] = 10;
    symbol->border_width = 1;
    symbol->output_options = BARCODE_BIND;
    const QByteArray svg = renderedSvg(symbol.get());
    EXPECT_TRUE(svg.contains("<rect x=\"11.00\" y=\"10.00\" width=\"6.00\" height=\"2.00\" />\n"
                             "\t\t<rect x=\"11.00\" y=\"20.00\" width=\"6.00\" height=\"2.00\" />\n"
                             "\t\t<rect x=\"1.00\" y=\"0.00\" width=\"17.00\" height=\"1.00\" />\n"
                             "\t\t<rect x=\"1.00\" y=\"31.00\" width=\"17.00\" height=\"1.00\" />\n"));
    // With empty text, the desc falls back to "Vantrel" and no text element is written.
    EXPECT_TRUE(svg.contains("\t<desc>Vantrel</desc>\n"));
    EXPECT_FALSE(svg.contains("<text"));
}

TEST(RenderSvg, ScalesEveryLengthAndRoundsTheSize) {
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_EANX}, "123456789012");
    // Every length is multiplied by 2.5. The width 113 × 2.5 = 282.5 rounds to 283, the height is
    // 58 × 2.5 = 145, and the guard rect becomes x 27.5, y 125, height 12.5. The font size becomes
    // 11 × 2.5 = 27.5.
    symbol->scale = 2.5f;
    const QByteArray svg = renderedSvg(symbol.get());
    EXPECT_TRUE(svg.contains("<svg width=\"283\" height=\"145\""));
    EXPECT_TRUE(svg.contains("<rect x=\"27.50\" y=\"125.00\" width=\"2.50\" height=\"12.50\" />"));
    EXPECT_TRUE(svg.contains("<text x=\"10.00\" y=\"145.00\" text-anchor=\"middle\"\n"
                             "\t\t\tfont-family=\"Helvetica\" font-size=\"27.5\""));
}

TEST(RenderSvg, RejectsAMalformedColourAndLeavesTheOutputAlone) {
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_CODE128}, "Korvath");
    // "12345G" is not six hex digits, so the writer must fail before it touches the output buffer.
    std::strcpy(symbol->bgcolour, "12345G");
    QByteArray document("kept");
    EXPECT_EQ(renderSvg(symbol.get(), document), 8);
    EXPECT_EQ(document, "kept");
    EXPECT_STREQ(symbol->errtxt, "Malformed background colour target");
}

TEST(RenderSvg, EscapesReservedCharactersSoTheDocumentParses) {
    // The second case holds UTF-8 é and a literal "&amp;", which must be escaped again so that it
    // parses back as the five characters rather than as "&".
    const std::pair<const char*, QString> cases[] = {
        {"a&b<c>\"d'", QStringLiteral("a&b<c>\"d'")},
        {"caf\xC3\xA9 &amp;", QStringLiteral("caf\u00E9 &amp;")},
    };
    for (const auto& [bytes, expected] : cases) {
        SymbolPtr symbol = handMade(Symbology{BARCODE_CODE16K}, {"1101"}, bytes);
        const ParsedSvg parsed = parse(renderedSvg(symbol.get()));
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_EQ(parsed.description, expected);
        EXPECT_EQ(parsed.texts, QStringList{expected});
    }
}

// Show Text off reaches the writer as show_hrt 0 with libzint's text still in the symbol. EAN's guards still
// reach below the bars, as in the raster.
TEST(RenderSvg, DrawsNoTextWhenShowHrtIsOff) {
    // Each case's expected height: 50 for Code 128 with no text band, and 55 for EAN with an
    // addon, where the guards reach 5 below the bars.
    const std::tuple<Symbology, const char*, const char*> cases[] = {
        {Symbology{BARCODE_CODE128}, "Korvath", " height=\"50\" version=\"1.1\"\n"},
        {Symbology{BARCODE_EANX}, "123456789012+12", " height=\"55\" version=\"1.1\"\n"}};
    for (const auto& [symbology, input, height] : cases) {
        SCOPED_TRACE(input);
        SymbolPtr symbol = encodeAndRasterise(symbology, input);
        // libzint's text must be present, so the empty result shows the writer ignoring it rather
        // than having nothing to draw.
        ASSERT_NE(symbol->text[0], 0);
        symbol->show_hrt = 0;
        const QByteArray svg = renderedSvg(symbol.get());
        const ParsedSvg parsed = parse(svg);
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_EQ(parsed.texts, QStringList());
        EXPECT_EQ(parsed.description, QStringLiteral("Vantrel"));
        EXPECT_TRUE(svg.contains(height));
    }
}

// A 1-module box around Maxicode's 151 × 147 modules gives the 153 × 149 size. The bullseye is
// drawn as a dark circle with a light circle inside it, and each dark module is drawn as a
// hexagonal path.
TEST(RenderSvg, DrawsMaxicodeAsBullseyeAndHexagons) {
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_MAXICODE}, "Korvath Vantrel");
    symbol->output_options = BARCODE_BOX;
    symbol->border_width = 1;
    const QByteArray svg = renderedSvg(symbol.get());
    // 151 by 147 modules, its hexagons 5 modules apart, in the box's module on every side.
    EXPECT_TRUE(svg.contains("<svg width=\"153\" height=\"149\""));
    EXPECT_TRUE(svg.contains("\t\t<rect x=\"0.00\" y=\"0.00\" width=\"153.00\" height=\"1.00\" />\n"
                             "\t\t<rect x=\"0.00\" y=\"148.00\" width=\"153.00\" height=\"1.00\" />\n"
                             "\t\t<rect x=\"0.00\" y=\"0.00\" width=\"1.00\" height=\"149.00\" />\n"
                             "\t\t<rect x=\"152.00\" y=\"0.00\" width=\"1.00\" height=\"149.00\" />\n"
                             "\t\t<circle cx=\"73.68\" cy=\"73.36\" r=\"22.05\" fill=\"#000000\" />\n"
                             "\t\t<circle cx=\"73.68\" cy=\"73.36\" r=\"18.23\" fill=\"#FFFFFF\" />\n"));
    EXPECT_TRUE(svg.contains(
        "<path d=\"M 8.50 5.94 L 10.25 4.92 L 10.25 2.89 L 8.50 1.87 L 6.75 2.89 L 6.75 4.92 Z\" />\n"
        "\t\t<path d=\"M 13.50 5.94 "));
    // Counts the dark modules from the encoded bits: row r, byte c >> 3, bit c & 7. Each one must
    // yield exactly one hexagon path.
    int dark = 0;
    for (int r = 0; r < symbol->rows; ++r)
        for (int c = 0; c < symbol->width; ++c)
            dark += (symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    EXPECT_EQ(svg.count("<path d=\"M "), dark);
    EXPECT_TRUE(parse(svg).error.isEmpty());
}

// TempDirTest supplies the scratch folder through dir() and path().
class SaveAsSvgTest : public TempDirTest {};

TEST_F(SaveAsSvgTest, NamesTheFileByTheExtensionRule) {
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_CODE128}, "Korvath");
    const QString previous = QDir::currentPath();
    // The working folder is switched so that relative and empty names land in the scratch folder,
    // and it is restored before the listing is checked.
    ASSERT_TRUE(QDir::setCurrent(dir()));
    // An empty name becomes default.svg and a bare name gains .svg, while a name with another
    // extension is kept as given.
    saveAsSvg(QString(), symbol.get(), Symbology{BARCODE_CODE128});
    saveAsSvg(QStringLiteral("code"), symbol.get(), Symbology{BARCODE_CODE128});
    saveAsSvg(QStringLiteral("code.txt"), symbol.get(), Symbology{BARCODE_CODE128});
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files, QDir::Name),
              (QStringList{"code.svg", "code.txt", "default.svg"}));
}

TEST_F(SaveAsSvgTest, ReplacesAnExistingFileWithTheDocumentAndCrLf) {
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_CODE128}, "Korvath");
    const QString file = path(QStringLiteral("old.svg"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The existing file is far longer than the new document, so any leftover bytes would show.
    old.write(QByteArray(100000, 'x'));
    old.close();
    saveAsSvg(file, symbol.get(), Symbology{BARCODE_CODE128});
    const QByteArray written = readFile(file);
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\"?>\n"));
    // The saved file ends with an extra CRLF after the document's final newline.
    EXPECT_TRUE(written.endsWith("</svg>\n\r\n"));
    // No run of 11 x's remains, so the old content was replaced rather than overwritten in place.
    EXPECT_FALSE(written.contains(QByteArray(11, 'x')));
}

// The raster's 6 pixels per module, although its width over the symbol's modules is 7 (its quiet zone and
// digits' room), and also once a print has laid out the symbol's vector quiet zone.
TEST_F(SaveAsSvgTest, DrawsAtTheRastersPixelsPerModuleAndRestoresTheSymbolsScale) {
    SymbolPtr symbol = encode(Symbology{BARCODE_EANX}, "123456789012");
    symbol->scale = 3.0f;
    // Rasterising at scale 3 gives an integer bitmap_width / width of 7, while the SVG must still
    // use 6 pixels per module.
    ASSERT_EQ(ZBarcode_Buffer(symbol.get(), 0), 0) << symbol->errtxt;
    ASSERT_EQ(symbol->bitmap_width / symbol->width, 7);
    saveAsSvg(path(QStringLiteral("ean")), symbol.get(), Symbology{BARCODE_EANX});
    // saveAsSvg changes the scale while it draws and must put it back.
    EXPECT_EQ(symbol->scale, 3.0f);
    // Laying out a print changes the symbol's vector quiet zone, and the second save must still
    // give the same header.
    SymbolPainter(*symbol, 0, 0.33).size();
    saveAsSvg(path(QStringLiteral("printed-ean")), symbol.get(), Symbology{BARCODE_EANX});
    // 113 x 58 modules of 6 pixels at 96 dpi.
    for (const char* name : {"ean.svg", "printed-ean.svg"})
        EXPECT_TRUE(readFile(path(QLatin1String(name)))
                        .contains("<svg width=\"179.387mm\" height=\"92.075mm\" viewBox=\"0 0 678 348\""))
            << name;

    // At 2 pixels per module, 151 × 147 modules give a viewBox of 302 × 294, and 302 / 96 × 25.4 =
    // 79.904 mm.
    SymbolPtr maxicode = encodeAndRasterise(Symbology{BARCODE_MAXICODE}, "Korvath Vantrel");
    saveAsSvg(path(QStringLiteral("maxi")), maxicode.get(), Symbology{BARCODE_MAXICODE});
    EXPECT_EQ(maxicode->scale, 1.0f);
    // Maxicode's 151 by 147 modules at the raster's 2 pixels a module, as large as libzint's 299 by 298.
    const QByteArray svg = readFile(path(QStringLiteral("maxi.svg")));
    EXPECT_TRUE(svg.contains("<svg width=\"79.904mm\" height=\"77.787mm\" viewBox=\"0 0 302 294\""));
    EXPECT_TRUE(svg.contains("<circle cx=\"145.37\" cy=\"144.72\" r=\"44.11\" fill=\"#000000\" />"));
}

TEST_F(SaveAsSvgTest, MissingFolderRaisesAnErrorNamingThePathAndKeepsTheScale) {
    SymbolPtr symbol = encodeAndRasterise(Symbology{BARCODE_CODE128}, "Korvath");
    symbol->scale = 0.5f;
    const QString file = path(QStringLiteral("missing/code.svg"));
    // The folder does not exist, so the save must throw an AppError whose text contains the path
    // in native separators.
    try {
        saveAsSvg(file, symbol.get(), Symbology{BARCODE_CODE128});
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(file))) << error.text().toStdString();
    }
    // The scale of 0.5 is restored even though the save threw.
    EXPECT_EQ(symbol->scale, 0.5f);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(SaveAsSvgTest, SymbolOfAFailedGenerationGivesAnEmptyDrawingNotACrash) {
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    // Empty input makes generation fail while leaving a symbol behind, and the save must cope with
    // it.
    ASSERT_FALSE(generateBarcode(symbol, bitmap, QString(), settings, error));
    saveAsSvg(path(QStringLiteral("failed")), symbol.get(), Symbology{BARCODE_CODE128});
    EXPECT_EQ(symbol->scale, 1.0f);
    const QByteArray svg = readFile(path(QStringLiteral("failed.svg")));
    EXPECT_TRUE(parse(svg).error.isEmpty());
    // No rect starts at the origin, so nothing is drawn for the failed symbol.
    EXPECT_FALSE(svg.contains("<rect x=\"0.00\""));
}

// A document 0 units wide or high shows nothing, so the writer refuses it and the file keeps what it held:
// a symbol never rasterised at a scale whose raster only drawing would tell gives scale 0.
TEST_F(SaveAsSvgTest, RefusesAnEmptyDrawingAndKeepsTheFileAndTheScale) {
    // An encoded but never rasterised symbol at scale 0.7 yields a drawing scale of 0. The error
    // must then name the file and contain " 0 ".
    const std::pair<const char*, std::function<SymbolPtr()>> cases[] = {
        {"never rasterised, scale between whole pixels",
         [] {
             SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath");
             symbol->scale = 0.7f;
             return symbol;
         }},
    };
    for (const auto& [label, makeSymbol] : cases) {
        SCOPED_TRACE(label);
        SymbolPtr symbol = makeSymbol();
        const float scale = symbol->scale;
        const QString existing = path(QStringLiteral("existing.svg"));
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        const QString fresh = path(QStringLiteral("fresh.svg"));
        // The refusal is checked both for a file that already exists and for a new one.
        for (const QString& file : {existing, fresh}) {
            try {
                saveAsSvg(file, symbol.get(), Symbology{BARCODE_CODE128});
                ADD_FAILURE() << "no error raised for " << file.toStdString();
            } catch (const AppError& error) {
                const std::string text = error.text().toStdString();
                EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(file))) << text;
                EXPECT_TRUE(error.text().contains(QLatin1String(" 0 "))) << text;
            }
            EXPECT_EQ(symbol->scale, scale);
        }
        // The existing file keeps "kept" and the new one is never created.
        EXPECT_EQ(readFile(existing), "kept");
        EXPECT_FALSE(QFile::exists(fresh));
    }
}

TEST_P(VectorRoundTripTest, SvgParsesRendersAndDecodes) {
    // run receives the extension, a saver, a reader that renders the saved file to an image and
    // collects errors, and an extra check that the file is well-formed XML.
    run(
        QStringLiteral(".svg"),
        [](const QString& file, zint_symbol* symbol, Symbology symbology) {
            saveAsSvg(file, symbol, symbology);
        },
        [](const QString& file, QString* errors) { return renderSvgFile(file, errors); },
        [](const QString& file) {
            const ParsedSvg parsed = parse(readFile(file));
            EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        });
}

// One instance per entry of vectorRoundTripCases, named by vectorRoundTripName.
INSTANTIATE_TEST_SUITE_P(Catalogue, VectorRoundTripTest, ::testing::ValuesIn(vectorRoundTripCases()),
                         vectorRoundTripName);

// Eight EAN digits are encoded as an EAN-8 with its check digit; the symbol then lays out as the EAN-8 of the
// first seven, in the raster and the vector drawing alike.
TEST(RenderSvg, DrawsEightEanDigitsAsTheEan8OfTheFirstSeven) {
    // Each pair holds eight typed digits and their first seven, with and without a "+12" addon.
    for (const auto& [typed, shorter] :
         {std::pair{"96385074", "9638507"}, std::pair{"96385074+12", "9638507+12"}}) {
        BarcodeSettings settings;
        settings.symbology = Symbology{BARCODE_EANX};
        QByteArray documents[2];
        for (int i = 0; i < 2; ++i) {
            SymbolPtr symbol;
            BarcodeBitmap bitmap;
            QString error;
            // RasterUse::None generates without the raster use, so only the symbol feeds the
            // vector drawing.
            ASSERT_TRUE(generateBarcode(symbol, bitmap, QString::fromLatin1(i == 0 ? typed : shorter),
                                        settings, error, 0, RasterUse::None))
                << error.toStdString();
            documents[i] = renderedSvg(symbol.get());
        }
        // The two documents must match byte for byte.
        EXPECT_EQ(documents[0], documents[1]) << typed;
    }
}

} // namespace vantrel
