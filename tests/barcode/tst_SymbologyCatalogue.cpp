#include "barcode/SymbologyCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vantrel {

TEST(SymbologyCatalogue, HasTwentySevenEnabledRowsWithTheirNumbersAndKinds) {
    ASSERT_EQ(kSymbologyCatalogue.size(), 27u);
    const std::vector<std::pair<const char*, int>> expected = {{"Aztec Code (ISO 24778)", 92},
                                                               {"Codabar", 18},
                                                               {"Code 11", 1},
                                                               {"Code 128 (ISO 15417)", 20},
                                                               {"Code 16k", 23},
                                                               {"Code 2 of 5 Data Logic", 6},
                                                               {"Code 2 of 5 IATA", 4},
                                                               {"Code 2 of 5 Industrial", 7},
                                                               {"Code 2 of 5 Interleaved", 3},
                                                               {"Code 2 of 5 Matrix", 2},
                                                               {"Code 32 (Italian Pharmacode)", 129},
                                                               {"Code 39 (ISO 16388)", 8},
                                                               {"Code 39 Extended", 9},
                                                               {"Code 49", 24},
                                                               {"Code 93", 25},
                                                               {"Databar", 29},
                                                               {"Data Matrix (ISO 16022)", 71},
                                                               {"EAN-14", 72},
                                                               {"European Article Number (EAN)", 13},
                                                               {"ISBN", 69},
                                                               {"Maxicode (ISO 16023)", 57},
                                                               {"MicroPDF417 (ISO 24728)", 84},
                                                               {"Micro QR Code", 97},
                                                               {"PDF417 (ISO 15438)", 55},
                                                               {"QR Code (ISO 18004)", 58},
                                                               {"Universal Product Code (UPC-A)", 34},
                                                               {"Universal Product Code (UPC-E)", 37}};
    const std::vector<int> twoDimensional = {92, 71, 57, 84, 97, 55, 58};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SymbologyEntry& row = kSymbologyCatalogue[i];
        EXPECT_STREQ(row.name, expected[i].first);
        EXPECT_EQ(row.symbology, expected[i].second) << row.name;
        EXPECT_EQ(row.enabled, 1) << row.name;
        const bool is2d =
            std::find(twoDimensional.begin(), twoDimensional.end(), row.symbology) != twoDimensional.end();
        EXPECT_EQ(row.kind, is2d ? SymbologyKind::TwoDimensional : SymbologyKind::Linear) << row.name;
    }
}

TEST(SymbologyCatalogue, KeepsCharsetAndExampleTextsAsTheyStand) {
    EXPECT_STREQ(kSymbologyCatalogue[1].charset,
                 R"("0".."9", "-", "$", ":", "/", ".", "+", "A", "B", "C", "D")");
    EXPECT_STREQ(kSymbologyCatalogue[2].example, "-12345");
    EXPECT_STREQ(kSymbologyCatalogue[16].charset, "Alphanumeric (ASCII 0.. 255) and/or bytes");
    EXPECT_STREQ(kSymbologyCatalogue[18].example, "123342121321");
}

TEST(SortedSymbologyItems, ListsTheNamesCaseInsensitivelyWithNumbersFromTheItems) {
    const std::vector<SymbologyItem> items = sortedSymbologyItems();
    const std::vector<QString> order = {"Aztec Code (ISO 24778)",
                                        "Codabar",
                                        "Code 11",
                                        "Code 128 (ISO 15417)",
                                        "Code 16k",
                                        "Code 2 of 5 Data Logic",
                                        "Code 2 of 5 IATA",
                                        "Code 2 of 5 Industrial",
                                        "Code 2 of 5 Interleaved",
                                        "Code 2 of 5 Matrix",
                                        "Code 32 (Italian Pharmacode)",
                                        "Code 39 (ISO 16388)",
                                        "Code 39 Extended",
                                        "Code 49",
                                        "Code 93",
                                        "Data Matrix (ISO 16022)",
                                        "Databar",
                                        "EAN-14",
                                        "European Article Number (EAN)",
                                        "ISBN",
                                        "Maxicode (ISO 16023)",
                                        "Micro QR Code",
                                        "MicroPDF417 (ISO 24728)",
                                        "PDF417 (ISO 15438)",
                                        "QR Code (ISO 18004)",
                                        "Universal Product Code (UPC-A)",
                                        "Universal Product Code (UPC-E)"};
    ASSERT_EQ(items.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(items[i].name, order[i]) << i;
    EXPECT_EQ(items[0].symbology, 92);
    EXPECT_EQ(items[0].kind, SymbologyKind::TwoDimensional);
    EXPECT_EQ(items[16].symbology, 29);               // "Databar", listed after "Data Matrix (ISO 16022)"
    EXPECT_EQ(items[4].kind, SymbologyKind::Linear);  // Code 16k
    EXPECT_EQ(items[13].kind, SymbologyKind::Linear); // Code 49
    EXPECT_EQ(items[2].example, QStringLiteral("-12345"));
}

TEST(SortedSymbologyItems, LeavesOutDisabledRowsAndKeepsTheOthersSorted) {
    std::vector<SymbologyEntry> rows(kSymbologyCatalogue.begin(), kSymbologyCatalogue.end());
    rows[15].enabled = 0; // Databar
    const std::vector<SymbologyItem> items = sortedSymbologyItems(rows.data(), rows.size());
    ASSERT_EQ(items.size(), 26u);
    for (const SymbologyItem& item : items)
        EXPECT_NE(item.symbology, 29);
    EXPECT_EQ(items[15].name, QStringLiteral("Data Matrix (ISO 16022)"));
    EXPECT_EQ(items[16].name, QStringLiteral("EAN-14"));

    for (SymbologyEntry& row : rows)
        row.enabled = 0;
    EXPECT_TRUE(sortedSymbologyItems(rows.data(), rows.size()).empty());
}

} // namespace vantrel
