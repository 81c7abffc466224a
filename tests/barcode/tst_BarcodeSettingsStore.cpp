/*
 * Tests that saving and loading BarcodeSettings through an INI file keeps every plain field and
 * each symbology's own options. A hand-edited value outside what a control could hold is dropped,
 * and only that value is lost. The ends of each accepted range are read as written. The fixture
 * gives each test its own file: storeRaw writes text under the barcode/ prefix, and readBack loads
 * through a fresh QSettings, as the next run would.
 */
#include "barcode/BarcodeSettingsStore.h"
#include "tests/support/SymbologyPrinter.h"
#include "tests/support/TempDir.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel {

namespace {

// A settings file of its own per test, read back through a second QSettings as the next run would.
class BarcodeSettingsStoreTest : public TempDirTest {
protected:
    QString file() const { return path(QStringLiteral("vantrel.ini")); }
    BarcodeSettings readBack() const {
        const QSettings store(file(), QSettings::IniFormat);
        return loadBarcodeSettings(store);
    }
    // Writes `text` as a hand edit would, straight into the file.
    void storeRaw(const char* key, const char* text) {
        QSettings store(file(), QSettings::IniFormat);
        store.setValue(QStringLiteral("barcode/") + QString::fromLatin1(key), QString::fromLatin1(text));
    }
};

void expectDefaults(const BarcodeSettings& settings) {
    // Equality is judged by sameStoredSettings against a default-constructed BarcodeSettings,
    // which holds the start values.
    EXPECT_TRUE(sameStoredSettings(settings, BarcodeSettings()));
}

} // namespace

TEST_F(BarcodeSettingsStoreTest, EveryFieldRoundTrips) {
    BarcodeSettings changed;
    changed.symbology = Symbology{58};
    changed.rotation = 270;
    changed.whitespace = 20;
    changed.barHeight = 1;
    changed.borderWidth = 10;
    changed.borderFlags = 4;
    changed.scale = 0.29f;
    changed.dpi = 300;
    changed.moduleMm = 0.33;
    changed.showText = false;
    changed.backgroundColor = 0x123456;
    // Each field is set away from its start value so that a field which is dropped or swapped on
    // save shows up in the checks below.
    changed.foregroundColor = 0xFFFFFF;
    {
        QSettings store(file(), QSettings::IniFormat);
        saveBarcodeSettings(store, changed);
    }
    const BarcodeSettings read = readBack();
    EXPECT_TRUE(sameStoredSettings(read, changed));
    EXPECT_EQ(read.symbology, Symbology{58});
    EXPECT_EQ(read.rotation, 270);
    EXPECT_EQ(read.whitespace, 20);
    EXPECT_EQ(read.barHeight, 1);
    EXPECT_EQ(read.borderWidth, 10);
    EXPECT_EQ(read.borderFlags, 4);
    EXPECT_EQ(read.scale, 0.29f);
    EXPECT_EQ(read.dpi, 300);
    EXPECT_EQ(read.moduleMm, 0.33);
    EXPECT_FALSE(read.showText);
    EXPECT_EQ(read.backgroundColor, 0x123456u);
    EXPECT_EQ(read.foregroundColor, 0xFFFFFFu);
    // Reads the raw stored text to check that scale is written as plain decimal text, "0.29", that
    // a person can edit.
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value(QStringLiteral("barcode/scale")).toString(),
              QStringLiteral("0.29"))
        << "readable by hand";
}

// Each symbology keeps its own options; another symbology's are not touched by them.
TEST_F(BarcodeSettingsStoreTest, EachSymbologysOptionsRoundTrip) {
    BarcodeSettings changed;
    SymbologyOptions& qr = changed.options[Symbology{58}];
    qr.errorCorrection = 4;
    qr.mask = 0;
    qr.eci = 26;
    qr.structuredAppend = {2, 3, QStringLiteral("a/b")};
    qr.fullMultibyte = true;
    SymbologyOptions& dataMatrix = changed.options[Symbology{71}];
    dataMatrix.size = 30;
    dataMatrix.dotty = true;
    dataMatrix.dotSize = 0.5f;
    dataMatrix.gs1 = true;
    dataMatrix.gs1GsSeparator = true;
    dataMatrix.dataMatrixShape = DataMatrixShape::AllowDmre;
    SymbologyOptions& maxiCode = changed.options[Symbology{57}];
    maxiCode.mode = 2;
    maxiCode.primary = QStringLiteral("152382802840001");
    changed.options[Symbology{20}].readerInit = true;
    changed.options[Symbology{20}].boldText = true;
    changed.options[Symbology{13}].compliantHeight = true;
    changed.options[Symbology{13}].addonGap = 9;
    changed.options[Symbology{130}].composite = QStringLiteral("[10]LOT/7[21]A");
    // Six symbologies get changed options: 58, 71, 57, 20, 13 and 130. Symbology 92 holds only
    // start values, so nothing is stored for it and read.options.size() is expected to be 6.
    changed.options[Symbology{92}] = SymbologyOptions(); // start values: nothing stored
    {
        QSettings store(file(), QSettings::IniFormat);
        saveBarcodeSettings(store, changed);
    }
    const BarcodeSettings read = readBack();
    EXPECT_TRUE(sameStoredSettings(read, changed));
    EXPECT_EQ(read.options.size(), 6u);
    EXPECT_EQ(optionsOf(read.options, Symbology{58}), qr);
    EXPECT_EQ(optionsOf(read.options, Symbology{71}), dataMatrix);
    EXPECT_EQ(optionsOf(read.options, Symbology{57}), maxiCode);
    EXPECT_EQ(optionsOf(read.options, Symbology{20}), changed.options[Symbology{20}]);
    EXPECT_EQ(optionsOf(read.options, Symbology{13}), changed.options[Symbology{13}]);
    EXPECT_EQ(optionsOf(read.options, Symbology{130}), changed.options[Symbology{130}]);
}

// Two keys of one symbology are stored. An error correction of 9 is rejected and comes back as
// std::nullopt, while mask 3 in the same symbology is still read.
TEST_F(BarcodeSettingsStoreTest, ABadOptionCostsOnlyItself) {
    storeRaw("options/58/ecc", "9");
    storeRaw("options/58/mask", "3");
    const BarcodeSettings read = readBack();
    EXPECT_EQ(optionsOf(read.options, Symbology{58}).errorCorrection, std::nullopt);
    EXPECT_EQ(optionsOf(read.options, Symbology{58}).mask, 3);
}

TEST_F(BarcodeSettingsStoreTest, AnEmptyFileGivesTheStartValues) {
    // With no file written yet, every field must load as its start value.
    expectDefaults(readBack());
}

// Each row: a value written by hand that no control could hold; the field keeps its start value.
struct RejectedValue {
    const char* key;
    const char* text;
};

class RejectedValueTest : public BarcodeSettingsStoreTest,
                          public ::testing::WithParamInterface<RejectedValue> {};

// One bad value is written alone into a fresh file, and the whole result must equal the defaults,
// so rejecting it disturbs no other field.
TEST_P(RejectedValueTest, KeepsTheStartValue) {
    storeRaw(GetParam().key, GetParam().text);
    expectDefaults(readBack());
}

// Pairs with TheEndsOfEachRangeAreTaken. For example, whitespace 21 is rejected here, while 20 is
// taken there, and dpi 4801 is rejected while 4800 is taken. Non-numbers, fractions for
// whole-number fields, nan and inf are rejected too.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RejectedValueTest,
    ::testing::Values(
        RejectedValue{"symbology", "999"}, RejectedValue{"symbology", "-1"},
        RejectedValue{"symbology", "20.5"}, RejectedValue{"symbology", "QR"}, RejectedValue{"rotation", "45"},
        RejectedValue{"rotation", "-90"}, RejectedValue{"whitespace", "-1"},
        RejectedValue{"whitespace", "21"}, RejectedValue{"barHeight", "0"}, RejectedValue{"barHeight", "151"},
        RejectedValue{"barHeight", "1e10"}, RejectedValue{"barHeight", ""}, RejectedValue{"borderWidth", "0"},
        RejectedValue{"borderWidth", "11"}, RejectedValue{"borderFlags", "1"},
        RejectedValue{"borderFlags", "8"}, RejectedValue{"scale", "0"}, RejectedValue{"scale", "12.01"},
        RejectedValue{"scale", "nan"}, RejectedValue{"scale", "inf"}, RejectedValue{"showText", "maybe"},
        RejectedValue{"backgroundColor", "-1"}, RejectedValue{"backgroundColor", "16777216"},
        RejectedValue{"foregroundColor", "#000000"}, RejectedValue{"dpi", "9"}, RejectedValue{"dpi", "4801"},
        RejectedValue{"dpi", "96.5"}, RejectedValue{"moduleMm", "0"}, RejectedValue{"moduleMm", "-0.3"},
        RejectedValue{"moduleMm", "nan"}, RejectedValue{"options/58/ecc", "9"},
        RejectedValue{"options/58/mask", "x"}, RejectedValue{"options/58/size", "2.5"},
        RejectedValue{"options/58/eci", "7777"}, RejectedValue{"options/58/structuredAppend", "3/2/"},
        RejectedValue{"options/58/structuredAppend", "1/two/"}, RejectedValue{"options/71/dotSize", "nan"},
        RejectedValue{"options/71/dataMatrixShape", "3"}, RejectedValue{"options/71/gs1", "maybe"}),
    [](const ::testing::TestParamInfo<RejectedValue>& info) {
        // Parameterised test names may not hold '/', and the same key appears many times, so
        // slashes become underscores and the index is appended; the entry at index 30 becomes
        // "options_58_ecc_30".
        std::string key = info.param.key;
        std::replace(key.begin(), key.end(), '/', '_');
        return key + "_" + std::to_string(info.index);
    });

// The ends of every range are values a control can hold, so they are taken.
TEST_F(BarcodeSettingsStoreTest, TheEndsOfEachRangeAreTaken) {
    // All edge values go into one file and are read back in one load, so each must be accepted
    // alongside the others.
    const std::pair<const char*, const char*> edges[] = {
        {"whitespace", "20"}, {"barHeight", "150"},  {"borderWidth", "1"},     {"borderFlags", "2"},
        {"scale", "2"},       {"showText", "false"}, {"backgroundColor", "0"}, {"rotation", "90"},
        {"symbology", "20"},  {"dpi", "4800"},       {"moduleMm", "0.01"}};
    // storeRaw opens and closes its own QSettings for each pair, so every write is in the file
    // before readBack.
    for (const auto& [key, text] : edges)
        storeRaw(key, text);
    const BarcodeSettings read = readBack();
    EXPECT_EQ(read.whitespace, 20);
    EXPECT_EQ(read.barHeight, 150);
    EXPECT_EQ(read.borderWidth, 1);
    EXPECT_EQ(read.borderFlags, 2);
    EXPECT_EQ(read.scale, 2.0f);
    EXPECT_EQ(read.dpi, 4800);
    EXPECT_EQ(read.moduleMm, 0.01);
    EXPECT_FALSE(read.showText);
    EXPECT_EQ(read.backgroundColor, 0u);
    EXPECT_EQ(read.rotation, 90);
    EXPECT_EQ(read.symbology, Symbology{20});
}

} // namespace vantrel
