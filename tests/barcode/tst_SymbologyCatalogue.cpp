#include "barcode/BarcodeGenerator.h"
#include "barcode/SymbologyCatalogue.h"
#include "tests/support/SymbologyPrinter.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace vantrel {

TEST(SymbologyCatalogue, HoldsEverySymbologyLibzintAcceptsAndNoOther) {
    std::set<int> listed;
    for (const SymbologyEntry& row : kSymbologyCatalogue)
        EXPECT_TRUE(listed.insert(row.symbology.number()).second) << row.symbology << " listed twice";
    for (int number = 0; number <= 255; ++number)
        EXPECT_EQ(listed.count(number) == 1, ZBarcode_ValidID(number) != 0) << number;
}

// The entries the program started with, in the order the sorted box showed them within each family.
TEST(SymbologyCatalogue, KeepsTheFirstEntriesFirstInTheirFamilies) {
    struct Kept {
        const char* name;
        Symbology symbology;
        SymbologyFamily family;
        SymbologyKind kind;
        const char* example;
    };
    using F = SymbologyFamily;
    using enum SymbologyKind;
    const Kept kept[] = {
        {"Codabar", Symbology{18}, F::Linear, Linear, "A12345A"},
        {"Code 11", Symbology{1}, F::Linear, Linear, "-12345"},
        {"Code 128 (ISO 15417)", Symbology{20}, F::Linear, Linear, "Korvath"},
        {"Code 2 of 5 Data Logic", Symbology{6}, F::Linear, Linear, "0123456789"},
        {"Code 2 of 5 IATA", Symbology{4}, F::Linear, Linear, "12345"},
        {"Code 2 of 5 Industrial", Symbology{7}, F::Linear, Linear, "0123456"},
        {"Code 2 of 5 Interleaved", Symbology{3}, F::Linear, Linear, "012345"},
        {"Code 2 of 5 Matrix", Symbology{2}, F::Linear, Linear, "12345"},
        {"Code 39 (ISO 16388)", Symbology{8}, F::Linear, Linear, "KORVATH"},
        {"Code 39 Extended", Symbology{9}, F::Linear, Linear, "Korvath"},
        {"Code 93", Symbology{25}, F::Linear, Linear, "ABC123"},
        {"European Article Number (EAN)", Symbology{13}, F::EanUpc, Linear, "123342121321"},
        {"ISBN", Symbology{69}, F::EanUpc, Linear, "1565928431"},
        {"Universal Product Code (UPC-A)", Symbology{34}, F::EanUpc, Linear, "12345678901"},
        {"Universal Product Code (UPC-E)", Symbology{37}, F::EanUpc, Linear, "1234567"},
        {"Databar", Symbology{29}, F::Gs1, Linear, "123456789012"},
        {"EAN-14", Symbology{72}, F::Gs1, Linear, "1234567890123"},
        {"Code 16k", Symbology{23}, F::Stacked, Linear, "Korvath"},
        {"Code 49", Symbology{24}, F::Stacked, Linear, "Korvath"},
        {"MicroPDF417 (ISO 24728)", Symbology{84}, F::Stacked, TwoDimensional, "Korvath Vantrel"},
        {"PDF417 (ISO 15438)", Symbology{55}, F::Stacked, TwoDimensional, "Korvath Vantrel"},
        {"Aztec Code (ISO 24778)", Symbology{92}, F::Matrix, TwoDimensional, "Korvath Vantrel"},
        {"Data Matrix (ISO 16022)", Symbology{71}, F::Matrix, TwoDimensional, "Korvath Vantrel"},
        {"Maxicode (ISO 16023)", Symbology{57}, F::Matrix, TwoDimensional, "Korvath Vantrel"},
        {"Micro QR Code", Symbology{97}, F::Matrix, TwoDimensional, "Korvath"},
        {"QR Code (ISO 18004)", Symbology{58}, F::Matrix, TwoDimensional, "Korvath Vantrel"},
        {"Code 32 (Italian Pharmacode)", Symbology{129}, F::Pharmaceutical, Linear, "02009602"},
    };
    std::map<SymbologyFamily, std::size_t> keptSoFar;
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        const auto familyStart = std::find_if(kSymbologyCatalogue.begin(), kSymbologyCatalogue.end(),
                                              [&k](const SymbologyEntry& e) { return e.family == k.family; });
        const std::size_t row =
            std::size_t(familyStart - kSymbologyCatalogue.begin()) + keptSoFar[k.family]++;
        ASSERT_LT(row, kSymbologyCatalogue.size());
        const SymbologyEntry& entry = kSymbologyCatalogue[row];
        EXPECT_STREQ(entry.name, k.name);
        EXPECT_EQ(entry.symbology, k.symbology);
        EXPECT_EQ(entry.family, k.family);
        EXPECT_EQ(entry.kind, k.kind);
        EXPECT_STREQ(entry.example, k.example);
    }
}

TEST(SymbologyCatalogue, KeepsCharsetTextsAsTheyStand) {
    EXPECT_STREQ(catalogueEntry(Symbology{18})->charset,
                 R"("0".."9", "-", "$", ":", "/", ".", "+", "A", "B", "C", "D")");
    EXPECT_STREQ(catalogueEntry(Symbology{71})->charset, "Alphanumeric (ASCII 0.. 255) and/or bytes");
    EXPECT_STREQ(catalogueEntry(Symbology{92})->charset, "ASCII 0-127 + ISO 8859-1");
}

// The box and the listing group the rows by family, so each family's rows stand together, in the
// families' order.
TEST(SymbologyCatalogue, ListsEachFamilyInOneRunInTheFamiliesOrder) {
    for (std::size_t i = 1; i < kSymbologyCatalogue.size(); ++i)
        EXPECT_LE(int(kSymbologyCatalogue[i - 1].family), int(kSymbologyCatalogue[i].family))
            << kSymbologyCatalogue[i].name;
    EXPECT_EQ(kSymbologyCatalogue.front().family, SymbologyFamily::Linear);
    EXPECT_EQ(kSymbologyCatalogue.back().family, SymbologyFamily::Flattermarken);
}

TEST(SymbologyCatalogue, FindsEntriesByTheirLibzintNumber) {
    ASSERT_NE(catalogueEntry(Symbology{92}), nullptr);
    EXPECT_STREQ(catalogueEntry(Symbology{92})->name, "Aztec Code (ISO 24778)");
    EXPECT_STREQ(catalogueEntry(Symbology{145})->name, "Rectangular Micro QR");
    EXPECT_EQ(catalogueEntry(Symbology{5}), nullptr);
    EXPECT_EQ(catalogueEntry(Symbology{-1}), nullptr);
}

struct NamedCase {
    const char* typed;
    int symbology;
};

class NamesPeopleType : public ::testing::TestWithParam<NamedCase> {};

// The closest match is one entry, whatever else the text begins or holds.
TEST_P(NamesPeopleType, NameOneEntryFirstAndAlone) {
    const std::vector<SymbologyMatch> found = symbologiesNamed(QString::fromUtf8(GetParam().typed));
    ASSERT_FALSE(found.empty()) << GetParam().typed;
    EXPECT_EQ(found.front().entry->symbology, Symbology{GetParam().symbology}) << GetParam().typed;
    if (found.size() > 1) {
        EXPECT_LT(int(found.front().match), int(found[1].match))
            << GetParam().typed << ": " << found[1].entry->name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamesPeopleType,
    ::testing::Values(NamedCase{"EAN-13", BARCODE_EANX}, NamedCase{"ean13", BARCODE_EANX},
                      NamedCase{"EAN 13", BARCODE_EANX}, NamedCase{"EAN-8", BARCODE_EANX},
                      NamedCase{"ean", BARCODE_EANX}, NamedCase{"EANX", BARCODE_EANX},
                      NamedCase{"EANX_CHK", BARCODE_EANX_CHK}, NamedCase{"UPC-A", BARCODE_UPCA},
                      NamedCase{"upca", BARCODE_UPCA}, NamedCase{"UPCA_CHK", BARCODE_UPCA_CHK},
                      NamedCase{"UPC-E", BARCODE_UPCE}, NamedCase{"datamatrix", BARCODE_DATAMATRIX},
                      NamedCase{"DATAMATRIX", BARCODE_DATAMATRIX}, NamedCase{"qrcode", BARCODE_QRCODE},
                      NamedCase{"QRCODE", BARCODE_QRCODE}, NamedCase{"qr", BARCODE_QRCODE},
                      NamedCase{"GS1 DataBar Omnidirectional", BARCODE_DBAR_OMN},
                      NamedCase{"DBAR_OMN", BARCODE_DBAR_OMN}, NamedCase{"ITF-14", BARCODE_ITF14},
                      NamedCase{"itf14", BARCODE_ITF14}, NamedCase{"ITF", BARCODE_C25INTER},
                      NamedCase{"CODE128", BARCODE_CODE128}, NamedCase{"code 128", BARCODE_CODE128},
                      NamedCase{"CODE128B", BARCODE_CODE128B}, NamedCase{"code 39", BARCODE_CODE39},
                      NamedCase{"Code 128 (ISO 15417)", BARCODE_CODE128},
                      NamedCase{"GS1_128", BARCODE_GS1_128}, NamedCase{"EAN-128", BARCODE_GS1_128},
                      NamedCase{"SSCC-18", BARCODE_NVE18}, NamedCase{"AZTEC", BARCODE_AZTEC},
                      NamedCase{"MAXICODE", BARCODE_MAXICODE}, NamedCase{"PZN", BARCODE_PZN},
                      NamedCase{"58", BARCODE_QRCODE}, NamedCase{"128", BARCODE_AZRUNE},
                      NamedCase{"TELEPEN", BARCODE_TELEPEN}, NamedCase{"HIBC_DM", BARCODE_HIBC_DM},
                      NamedCase{"RMQR", BARCODE_RMQR}, NamedCase{"runes", BARCODE_AZRUNE}));

// Names that several entries begin or hold list all of them, closest first.
TEST(SymbologiesNamed, ListEveryEntryANameFitsClosestFirst) {
    struct Ambiguous {
        const char* typed;
        std::vector<int> closest;
    };
    const Ambiguous cases[] = {
        {"data", {BARCODE_DBAR_OMN, BARCODE_DATAMATRIX}},
        {"micro", {BARCODE_MICROPDF417, BARCODE_MICROQR}},
        {"upc", {BARCODE_UPCA}},
        {"ean-1", {BARCODE_EANX, BARCODE_EAN14, BARCODE_GS1_128}},
        {"aztec ", {BARCODE_AZTEC}},
        {"telepen n", {BARCODE_TELEPEN_NUM}},
        {"matrix", {BARCODE_C25STANDARD, BARCODE_DATAMATRIX, BARCODE_GRIDMATRIX, BARCODE_HIBC_DM}},
    };
    for (const Ambiguous& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<SymbologyMatch> found = symbologiesNamed(QString::fromLatin1(c.typed));
        std::vector<int> closest;
        for (const SymbologyMatch& each : found)
            if (each.match == found.front().match)
                closest.push_back(each.entry->symbology.number());
        EXPECT_EQ(closest, c.closest);
    }
    // "qr" begins QR Code's name only and is part of the others'.
    std::vector<int> all;
    for (const SymbologyMatch& each : symbologiesNamed(QStringLiteral("qr")))
        all.push_back(each.entry->symbology.number());
    EXPECT_EQ(all, (std::vector<int>{BARCODE_QRCODE, BARCODE_MICROQR, BARCODE_RMQR, BARCODE_UPNQR,
                                     BARCODE_HIBC_QR}));
    EXPECT_TRUE(symbologiesNamed(QStringLiteral("zebra")).empty());
    EXPECT_TRUE(symbologiesNamed(QStringLiteral(" - ")).empty());
}

// Every name, alias and libzint name of an entry names that entry alone: none is shared.
TEST(SymbologiesNamed, FindEveryEntryByEachOfItsNamesAlone) {
    for (const SymbologyEntry& entry : kSymbologyCatalogue) {
        SCOPED_TRACE(entry.name);
        char zintName[32] = {};
        ASSERT_EQ(ZBarcode_BarcodeName(entry.symbology.number(), zintName), 0);
        QStringList names = QString::fromLatin1(entry.aliases).split(u'|', Qt::SkipEmptyParts);
        names << QString::fromLatin1(entry.name) << QString::fromLatin1(zintName + 8) // after "BARCODE_"
              << QString::number(entry.symbology.number());
        for (const QString& name : names) {
            const std::vector<SymbologyMatch> found = symbologiesNamed(name);
            ASSERT_FALSE(found.empty()) << name.toStdString();
            EXPECT_EQ(found.front().entry, &entry) << name.toStdString();
            EXPECT_TRUE(found.size() == 1 || found[1].match != found.front().match)
                << name.toStdString() << " also names " << found[1].entry->name;
        }
    }
}

TEST(SymbologyCapabilities, AreLibzintsAnswers) {
    const SymbologyCapabilities qr = symbologyCapabilities(Symbology{BARCODE_QRCODE});
    EXPECT_TRUE(qr.eci);
    EXPECT_TRUE(qr.mask);
    EXPECT_TRUE(qr.structuredAppend);
    EXPECT_TRUE(qr.fixedRatio);
    EXPECT_TRUE(qr.dotty);
    EXPECT_TRUE(qr.gs1);
    EXPECT_FALSE(qr.humanReadableText);
    EXPECT_FALSE(qr.composite);
    EXPECT_TRUE(qr.fullMultibyte);

    const SymbologyCapabilities ean = symbologyCapabilities(Symbology{BARCODE_EANX});
    EXPECT_TRUE(ean.humanReadableText);
    EXPECT_FALSE(ean.composite);
    EXPECT_TRUE(symbologyCapabilities(Symbology{BARCODE_EANX_CC}).composite);
    EXPECT_TRUE(ean.quietZones);
    EXPECT_TRUE(ean.compliantHeight);
    EXPECT_FALSE(ean.eci);
    EXPECT_FALSE(ean.fullMultibyte);

    EXPECT_TRUE(symbologyCapabilities(Symbology{BARCODE_CODE128}).stackable);
    EXPECT_TRUE(symbologyCapabilities(Symbology{BARCODE_DATAMATRIX}).readerInit);
    EXPECT_EQ(symbologyCapabilities(Symbology{5}), SymbologyCapabilities{});
}

TEST(SymbologyCatalogue, NamesEveryFamily) {
    for (const SymbologyEntry& row : kSymbologyCatalogue)
        EXPECT_STRNE(familyName(row.family), "") << row.name;
}

class CatalogueExample : public ::testing::TestWithParam<SymbologyEntry> {};

// With default settings: whatever the user has not touched yet.
TEST_P(CatalogueExample, GeneratesWithDefaultSettings) {
    const SymbologyEntry& row = GetParam();
    BarcodeSettings settings;
    settings.symbology = row.symbology;
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    EXPECT_TRUE(generateBarcode(symbol, bitmap, QString::fromLatin1(row.example), settings, error))
        << row.name << ": " << error.toStdString();
    EXPECT_FALSE(bitmap.isNull()) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueExample, ::testing::ValuesIn(kSymbologyCatalogue),
                         [](const ::testing::TestParamInfo<SymbologyEntry>& info) {
                             return "symbology" + std::to_string(info.param.symbology.number());
                         });

// libzint's primary holds 127 bytes; a longer linear part is refused, not cut.
TEST(CompositeExample, RefusesALinearPartLongerThanLibzintHolds) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_GS1_128_CC};
    SymbolPtr symbol;
    BarcodeBitmap bitmap;
    QString error;
    EXPECT_FALSE(generateBarcode(symbol, bitmap, QStringLiteral("[01]12345678901231") + QString(120, u'1'),
                                 settings, error));
    EXPECT_EQ(error, QStringLiteral("Linear part too long"));
    EXPECT_TRUE(bitmap.isNull());
}

} // namespace vantrel
