/*
 * Checks the vector layout helpers: prepareVectorLayout's colour checks, height sharing, EAN/UPC
 * quiet zones, add-on text and offsets, along with roundUpSize, runLength, forEachBar,
 * maxicodeHexagon, eanUpcTextOf, borderBarsOf and the symbology sets. Each test builds a symbol
 * either through libzint (encode) or by hand from module strings (handMade), prepares a layout
 * from it, and compares fields or callbacks with worked numbers.
 */
#include "export/VectorConstants.h"
#include "export/VectorLayout.h"
#include "tests/export/VectorSymbols.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace vantrel {

namespace {

// Records the status and libzint's error text if preparing fails, and returns the layout by value
// so each check fits on one line.
VectorLayout prepared(zint_symbol* symbol) {
    VectorLayout layout;
    EXPECT_EQ(prepareVectorLayout(symbol, layout), 0) << symbol->errtxt;
    return layout;
}

// One colour check: the colours given, the expected status and message, and the foreground as it
// should read after the call.
struct ColourCase {
    const char* foreground;
    const char* background;
    int status;
    const char* message;
    const char* foregroundAfter;
};

} // namespace

// When both colours are bad ("1234567" on "12345"), only the foreground is reported, so the
// foreground is checked first. "00000g" comes back as "00000G" yet still fails, which shows the
// colour is upper-cased before it is checked.
TEST(PrepareVectorLayout, ChecksColoursInOrderAndUpperCasesThem) {
    const ColourCase cases[] = {
        {"00ff7f", "FFFFFF", 0, "", "00FF7F"},
        {"12345", "FFFFFF", 8, "Malformed foreground colour target", "12345"},
        {"000000", "12345G", 8, "Malformed background colour target", "000000"},
        {"1234567", "12345", 8, "Malformed foreground colour target", "1234567"},
        {"00000G", "12345", 8, "Malformed background colour target", "00000G"},
        {"00000g", "FFFFFF", 8, "Malformed foreground colour target", "00000G"},
        {"000000", "abcdef", 0, "", "000000"},
    };
    for (const ColourCase& c : cases) {
        SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath");
        std::strcpy(symbol->fgcolour, c.foreground);
        std::strcpy(symbol->bgcolour, c.background);
        // Cleared so that the empty message expected on success is not hidden by text left over
        // from encoding.
        symbol->errtxt[0] = '\0';
        // Kept because a successful call may rewrite the height, while a failed one must leave it
        // alone.
        const float heightBefore = symbol->height;
        VectorLayout layout;
        EXPECT_EQ(prepareVectorLayout(symbol.get(), layout), c.status)
            << c.foreground << " on " << c.background;
        EXPECT_STREQ(symbol->errtxt, c.message);
        EXPECT_STREQ(symbol->fgcolour, c.foregroundAfter);
        if (c.status != 0) {
            EXPECT_EQ(symbol->height, heightBefore);
        }
    }
}

TEST(PrepareVectorLayout, SharesTheHeightAmongRowsWithoutOwnHeight) {
    SymbolPtr linear = encode(Symbology{BARCODE_CODE128}, "Korvath");
    EXPECT_EQ(prepared(linear.get()).largeBarHeight, 50.0f);

    // Every row has a height of its own (3 × 10), so no height is left to share: largeBarHeight is
    // 0 and the total becomes 30, replacing the 50 that was set.
    SymbolPtr stacked = handMade(Symbology{BARCODE_CODE16K}, {"1010", "0101", "1100"});
    for (int r = 0; r < 3; ++r)
        stacked->row_height[r] = 10;
    stacked->height = 50;
    EXPECT_EQ(prepared(stacked.get()).largeBarHeight, 0.0f);
    EXPECT_EQ(stacked->height, 30.0f);

    SymbolPtr unset = handMade(Symbology{BARCODE_CODE128}, {"1010"});
    // A height of 0 falls back to 50, which is also written into the symbol.
    unset->height = 0;
    EXPECT_EQ(prepared(unset.get()).largeBarHeight, 50.0f);
    EXPECT_EQ(unset->height, 50.0f);
}

// The raster's room for EAN-13's digits, 11 modules on the left and 7 on the right, without changing the
// symbol's whitespace.
TEST(PrepareVectorLayout, GivesEanAndUpcTheirQuietZoneAndMainWidth) {
    SymbolPtr ean = encode(Symbology{BARCODE_EANX}, "123456789012");
    VectorLayout layout = prepared(ean.get());
    EXPECT_EQ(ean->whitespace_width, 0);
    EXPECT_EQ(layout.mainWidth, 96);
    EXPECT_EQ(layout.xOffset, 11);
    EXPECT_EQ(layout.rightOffset, 7);
    EXPECT_EQ(drawingWidth(*ean, layout), 113.0f);
    EXPECT_EQ(drawingHeight(*ean, layout), 58.0f);
    // 113 × 2.5 = 282.5; the fraction .5 is above a tenth, so the size rounds up to 283.
    EXPECT_EQ(roundUpSize(drawingWidth(*ean, layout) * 2.5f), 283);

    SymbolPtr textless = encode(Symbology{BARCODE_EANX}, "123456789012");
    // Clearing the text turns off plotting and narrows mainWidth from 96 to 68, while the
    // whitespace stays at 0.
    textless->text[0] = 0;
    layout = prepared(textless.get());
    EXPECT_EQ(textless->whitespace_width, 0);
    EXPECT_EQ(layout.mainWidth, 68);
    EXPECT_FALSE(layout.plotText);
    EXPECT_EQ(layout.textOffset, 0);

    // The whitespace of 5 passed in is kept, and the "12" after the plus becomes the add-on text.
    SymbolPtr upcA = encode(Symbology{BARCODE_UPCA}, "01234567890+12", 5);
    layout = prepared(upcA.get());
    EXPECT_EQ(upcA->whitespace_width, 5);
    EXPECT_EQ(layout.mainWidth, 96);
    EXPECT_EQ(layout.addonText, "12");

    SymbolPtr upcE = encode(Symbology{BARCODE_UPCE}, "1234567");
    layout = prepared(upcE.get());
    EXPECT_EQ(upcE->whitespace_width, 0);
    EXPECT_EQ(layout.xOffset, 9);
    EXPECT_EQ(layout.mainWidth, 51);

    SymbolPtr code128 = encode(Symbology{BARCODE_CODE128}, "A+12");
    layout = prepared(code128.get());
    EXPECT_EQ(code128->whitespace_width, 0);
    EXPECT_EQ(layout.mainWidth, code128->width);
    EXPECT_TRUE(layout.addonText.isEmpty()); // only EAN and UPC carry an add-on
}

// Five characters are taken after the first plus, and a later plus counts as one of them:
// "1+2+345678" gives "2+345". A text without a plus gives an empty add-on.
TEST(PrepareVectorLayout, TakesAtMostFiveAddonCharactersAfterTheFirstPlus) {
    const std::pair<const char*, const char*> cases[] = {{"123456789012+12345", "12345"},
                                                         {"1234567890128+12", "12"},
                                                         {"1+2+345678", "2+345"},
                                                         {"1234567890128", ""}};
    for (const auto& [text, addon] : cases) {
        SymbolPtr symbol = handMade(Symbology{BARCODE_EANX}, {"101"}, text);
        EXPECT_EQ(prepared(symbol.get()).addonText, QByteArray(addon)) << text;
    }
}

TEST(PrepareVectorLayout, OffsetsFollowBorderAndWhitespace) {
    // A whitespace of 3 plus a border of 2 gives xOffset 5, while yOffset takes only the border.
    SymbolPtr symbol = encode(Symbology{BARCODE_CODE128}, "Korvath", 3);
    symbol->border_width = 2;
    const VectorLayout layout = prepared(symbol.get());
    EXPECT_EQ(layout.xOffset, 5);
    EXPECT_EQ(layout.yOffset, 2);
    EXPECT_TRUE(layout.plotText);
    EXPECT_EQ(layout.textOffset, 8);
    symbol->show_hrt = 0;
    EXPECT_FALSE(prepared(symbol.get()).plotText);
}

TEST(RoundUpSize, RoundsUpOnlyAFractionAboveATenth) {
    const std::pair<float, int> cases[] = {{230.0f, 230}, {230.05f, 230}, {230.2f, 231}, {230.1f, 231},
                                           {287.5f, 288}, {0.0f, 0},      {59.0f, 59},   {115.09f, 115}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundUpSize(value), expected) << value;
}

TEST(RunLength, CountsEquallyDarkModulesAndStopsAtTheWidth) {
    // Runs in the 19 modules: column 0 starts "111" (3), column 6 starts "0000" (4), and column 10
    // starts nine ones that end at the width. Column 19 is past the width and reads as light.
    SymbolPtr symbol = handMade(Symbology{BARCODE_CODE128}, {"1110010000111111111"});
    const std::pair<int, int> cases[] = {{0, 3}, {1, 2}, {3, 2}, {5, 1}, {6, 4}, {10, 9}, {18, 1}};
    for (const auto& [column, length] : cases)
        EXPECT_EQ(runLength(*symbol, 0, column), length) << column;
    EXPECT_FALSE(isModuleDark(*symbol, 0, 19));
}

TEST(ForEachBar, DrawsDarkRunsAndSwitchesToTheAddonOnceBeyondTheMainWidth) {
    // The first bar lands at xOffset 11. Bars whose column lies more than 96 past that offset are
    // flagged as add-on, and the switch callback fires once, before the first of them.
    SymbolPtr symbol = encode(Symbology{BARCODE_EANX}, "123456789012+12");
    const VectorLayout layout = prepared(symbol.get());
    int switches = 0;
    std::vector<std::tuple<int, int, bool>> bars;
    forEachBar(
        *symbol, layout, 0, [&] { ++switches; },
        [&](int x, int width, bool addon) { bars.emplace_back(x, width, addon); });
    EXPECT_EQ(switches, 1);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.front(), std::make_tuple(11, 1, false));
    for (const auto& [x, width, addon] : bars)
        EXPECT_EQ(addon, x - 11 > 96) << x;
    EXPECT_TRUE(std::get<2>(bars.back()));

    SymbolPtr plain = handMade(Symbology{BARCODE_CODE128}, {"0110100111"});
    const VectorLayout plainLayout = prepared(plain.get());
    bars.clear();
    forEachBar(
        *plain, plainLayout, 0, [&] { ++switches; },
        [&](int x, int width, bool addon) { bars.emplace_back(x, width, addon); });
    // This plain symbol has no offset, so each bar's x equals its start column: "0110100111" gives
    // runs at 1 (width 2), 4 (1) and 7 (3).
    EXPECT_EQ(bars, (std::vector<std::tuple<int, int, bool>>{{1, 2, false}, {4, 1, false}, {7, 3, false}}));
}

// The grid is laid out in units of a 2.46 pitch, and drawn with a hexagon every 5 modules.
TEST(MaxicodeHexagon, PlacesCornersOnTheOffsetGridWithOddRowsShifted) {
    constexpr float k = kMaxicodeModulesPerUnit;
    // k converts the 2.46 pitch into 5 modules, so k is about 2.033.
    EXPECT_NEAR(2.46f * k, 5.0f, 1e-5);
    VectorLayout layout;
    const Hexagon even = maxicodeHexagon(layout, 0, 0, 0);
    // Six x,y corner pairs in pitch units, each scaled by k.
    const Hexagon expectedEven = {1.23f, 2.43f, 2.09f, 1.93f, 2.09f, 0.93f,
                                  1.23f, 0.43f, 0.37f, 0.93f, 0.37f, 1.93f};
    for (std::size_t i = 0; i < even.size(); ++i)
        EXPECT_NEAR(even[i], expectedEven[i] * k, 1e-4) << i;
    layout.xOffset = 3;
    layout.yOffset = 2;
    const Hexagon odd = maxicodeHexagon(layout, 1, 2, 5);
    // At row 5 and column 2, x is two 2.46 pitches plus the odd row's 1.23 shift and the corner's
    // 1.23, and y is five 2.135 row pitches plus the corner's 2.43 (1.43 + 1). Both are scaled by
    // k before the offsets 3 and 2 are added.
    EXPECT_NEAR(odd[0], (2.46f * 2 + 1.23f + 1.23f) * k + 3, 1e-4);
    EXPECT_NEAR(odd[1], (5 * 2.135f + 1.43f + 1) * k + 2, 1e-4);
}

TEST(EanUpcTextOf, PlacesGuardsAndTextPartsByTheTable) {
    SymbolPtr ean = encode(Symbology{BARCODE_EANX}, "123456789012+12345");
    VectorLayout layout = prepared(ean.get());
    EanUpcText text = eanUpcTextOf(*ean, layout);
    std::vector<float> guardX;
    for (const GuardBar& guard : text.guards)
        guardX.push_back(guard.x);
    // The guard pairs sit at xOffset 11 plus 0 and 2, 46 and 48, and 92 and 94.
    EXPECT_EQ(guardX, (std::vector<float>{11, 13, 57, 59, 103, 105}));
    ASSERT_EQ(text.parts.size(), 3u);
    EXPECT_EQ(text.parts[0].characters, "1");
    // The first digit sits in the quiet zone, to the left of the bars at 11.
    EXPECT_EQ(text.parts[0].x, 4.0f);
    EXPECT_EQ(text.parts[1].characters, "234567");
    EXPECT_EQ(text.parts[2].characters, "890128");
    EXPECT_EQ(text.parts[2].x, 82.0f);
    EXPECT_TRUE(text.hasAddon);
    EXPECT_EQ(text.addonX, 139.0f);

    SymbolPtr ean8 = encode(Symbology{BARCODE_EANX}, "1234567");
    layout = prepared(ean8.get());
    text = eanUpcTextOf(*ean8, layout);
    ASSERT_EQ(text.parts.size(), 2u);
    EXPECT_EQ(text.parts[1].characters, "5670");
    EXPECT_EQ(text.parts[1].x, 57.0f); // after EAN-8's quiet zone of 7 modules
    EXPECT_FALSE(text.hasAddon);

    // UPC-A's outer guard extensions copy the bars of the first and last digit.
    SymbolPtr upcA = encode(Symbology{BARCODE_UPCA}, "01234567890");
    layout = prepared(upcA.get());
    text = eanUpcTextOf(*upcA, layout);
    std::vector<std::pair<float, float>> left;
    forEachBar(
        *upcA, layout, 0, [] {},
        [&](int x, int width, bool) {
            // Keeps the bars within the first 11 and from the 85th module after the 9-module
            // offset. The guards other than the centre pair at 55 and 57 must match them bar for
            // bar.
            if (x - 9 < 11 || x - 9 >= 85)
                left.emplace_back(float(x), float(width));
        });
    std::vector<std::pair<float, float>> guards;
    for (const GuardBar& guard : text.guards)
        if (guard.x != 55 && guard.x != 57)
            guards.emplace_back(guard.x, guard.width);
    EXPECT_EQ(guards, left);
    ASSERT_EQ(text.parts.size(), 4u);
    EXPECT_EQ(text.parts[0].fontSize, 8.0f);
    EXPECT_EQ(text.parts[3].characters, "5");

    SymbolPtr upcE = encode(Symbology{BARCODE_UPCE}, "1234567+12");
    layout = prepared(upcE.get());
    text = eanUpcTextOf(*upcE, layout);
    ASSERT_EQ(text.parts.size(), 3u);
    EXPECT_EQ(text.parts[0].x, 4.0f);
    EXPECT_EQ(text.parts[2].characters, "0");
    EXPECT_EQ(text.addonX, 79.0f);

    SymbolPtr odd = handMade(Symbology{BARCODE_EANX}, {"101"}, "12");
    // A text too short for the table gives no parts, and a symbology outside EAN and UPC gives
    // none either.
    EXPECT_TRUE(eanUpcTextOf(*odd, prepared(odd.get())).parts.empty());
    SymbolPtr code128 = encode(Symbology{BARCODE_CODE128}, "Korvath");
    EXPECT_TRUE(eanUpcTextOf(*code128, prepared(code128.get())).parts.empty());
}

TEST(BorderBarsOf, SpansTheDrawingAndSeparatesOnlyBoundStackedRows) {
    SymbolPtr stacked = handMade(Symbology{BARCODE_CODE16K}, {"1010", "0101", "1100"});
    for (int r = 0; r < 3; ++r)
        stacked->row_height[r] = 10;
    stacked->border_width = 1;
    stacked->output_options = BARCODE_BIND;
    // Binding three rows gives one separator between each pair of rows, 2 in all, drawn as
    // horizontal bars only.
    BorderBars bars = borderBarsOf(*stacked, prepared(stacked.get()));
    EXPECT_EQ(bars.separators, 2);
    EXPECT_TRUE(bars.horizontal);
    EXPECT_FALSE(bars.vertical);
    EXPECT_EQ(bars.outerWidth, 4.0f + 10 + 1); // across Code 16k's quiet zones too, inside the frame

    SymbolPtr qr = encode(Symbology{BARCODE_QRCODE}, "Korvath");
    qr->output_options = BARCODE_BOX;
    qr->border_width = 2;
    bars = borderBarsOf(*qr, prepared(qr.get()));
    EXPECT_EQ(bars.separators, 0); // QR Code is not stackable
    EXPECT_TRUE(bars.vertical);
    // The box's right bar starts one border width (2) inside the 21 modules plus two borders.
    EXPECT_EQ(bars.rightX, 21.0f + 4 - 2);
    EXPECT_EQ(bars.verticalLength, 21.0f + 4);

    SymbolPtr maxicode = encode(Symbology{BARCODE_MAXICODE}, "Korvath");
    maxicode->output_options = BARCODE_BOX;
    maxicode->border_width = 1;
    bars = borderBarsOf(*maxicode, prepared(maxicode.get()));
    // MaxiCode's box spans fixed widths, 153 across and 149 vertically, with a border of 1.
    EXPECT_EQ(bars.outerWidth, 153.0f);
    EXPECT_EQ(bars.verticalLength, 149.0f);
}

TEST(SymbologySets, ExtendableAndStackableNumbers) {
    // Covers every number from 0 to 159, so a symbology wrongly added to either set also fails,
    // not only one left out.
    for (int number = 0; number < 160; ++number) {
        const bool extendable = number == 13 || number == 14 || number == 34 || number == 35 ||
                                number == 37 || number == 38 || number == 69 || number == 130 ||
                                number == 135 || number == 136;
        EXPECT_EQ(isExtendable(Symbology{number}), extendable) << number;
        const bool stackable = (number >= 1 && number <= 54) || number == 60 || number == 69 ||
                               number == 72 || number == 75 || number == 77 || number == 86 || number == 87 ||
                               number == 89 || number == 129;
        EXPECT_EQ(isStackable(Symbology{number}), stackable) << number;
    }
}

} // namespace vantrel
