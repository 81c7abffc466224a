/*
 * Tests for the table of barcode setting rows. They check that each symbology option has a row and
 * that no document field or settings key is used twice. They also check that every row reads back
 * the value it writes, across every catalogue symbology and every settings case. Finally, each
 * case is saved to an INI file through the store and loaded again, and each row's value must
 * survive, under the key that keyOf builds.
 */
#include "barcode/BarcodeSettingFields.h"
#include "barcode/BarcodeSettingsStore.h"
#include "barcode/SymbologyCatalogue.h"
#include "tests/support/BarcodeSettingsCases.h"
#include "tests/support/TempDir.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vantrel {

namespace {

// Builds the key a row should have in the INI file. Option rows are filed per symbology number and
// others sit directly under barcode/; for example, a row keyed "ecc" on symbology 58 gives
// "barcode/options/58/ecc".
QString keyOf(const BarcodeSettingField& field, Symbology symbology) {
    return field.option
               ? QStringLiteral("barcode/options/%1/%2").arg(symbology.number()).arg(field.settingsKey)
               : QStringLiteral("barcode/") + QLatin1String(field.settingsKey);
}

} // namespace

// An option a symbology can take without a row would reach no file and no command line.
TEST(BarcodeSettingFields, EveryOptionHasItsRow) {
    // Walks every enumerator value from 0 up to and including CompositeType, so an option with no
    // row fails and prints its number.
    for (int option = 0; option <= int(SymbologyOption::CompositeType); ++option) {
        const auto fields = barcodeSettingFields();
        EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [&](const BarcodeSettingField& field) {
            return field.option == SymbologyOption(option);
        })) << option;
    }
}

TEST(BarcodeSettingFields, NamesAreUniqueInEachPlace) {
    std::set<std::string> documentFields;
    std::set<std::string> settingsKeys;
    for (const BarcodeSettingField& field : barcodeSettingFields()) {
        // insert().second is false when the name is already in the set, so a repeated name fails
        // and is printed.
        EXPECT_TRUE(documentFields.insert(field.documentField).second) << field.documentField;
        EXPECT_TRUE(settingsKeys.insert(field.settingsKey).second) << field.settingsKey;
    }
}

// Each row takes back the value it gives, for every symbology and every case of settings.
TEST(BarcodeSettingFields, EveryRowTakesTheValueItGives) {
    // Gathers one default BarcodeSettings per catalogue symbology plus one per settings case, so
    // every row is tried against each.
    std::vector<BarcodeSettings> all;
    for (const SymbologyEntry& entry : kSymbologyCatalogue) {
        BarcodeSettings settings;
        settings.symbology = entry.symbology;
        all.push_back(settings);
    }
    for (const SettingsCase& c : kSettingsCases) {
        BarcodeSettings settings;
        applyCase(c, settings);
        all.push_back(settings);
    }
    for (const BarcodeSettings& settings : all) {
        for (const BarcodeSettingField& field : barcodeSettingFields()) {
            const QVariant value = field.value(settings);
            // A row the symbology does not take, or one that gives an invalid QVariant, has
            // nothing to round-trip and is skipped.
            if (!takesSetting(settings.symbology, field) || !value.isValid())
                continue;
            // Writing into a copy keeps settings unchanged as the reference for the value read
            // back.
            BarcodeSettings copy = settings;
            // An empty QString from setValue is the expected result for a value the row itself
            // gave.
            EXPECT_EQ(field.setValue(copy, value), QString())
                << field.documentField << " of " << settings.symbology.number();
            EXPECT_EQ(field.value(copy), value)
                << field.documentField << " of " << settings.symbology.number();
        }
    }
}

class BarcodeSettingFieldsStoreTest : public TempDirTest {};

// The settings file keeps every row of the table under the row's key, and reads it back.
TEST_F(BarcodeSettingFieldsStoreTest, TheSettingsFileKeepsEverySettingUnderItsKey) {
    for (const SettingsCase& c : kSettingsCases) {
        BarcodeSettings settings;
        applyCase(c, settings);
        const QString file = path(QStringLiteral("%1.ini").arg(c.name));
        {
            QSettings store(file, QSettings::IniFormat);
            saveBarcodeSettings(store, settings);
        }
        const QSettings store(file, QSettings::IniFormat);
        const BarcodeSettings read = loadBarcodeSettings(store);
        for (const BarcodeSettingField& field : barcodeSettingFields()) {
            if (!takesSetting(settings.symbology, field))
                continue;
            // A row left at its default need not be written, so the key is required only for rows
            // that differ from it; every row must still read back equal.
            if (!hasDefaultValue(field, settings)) {
                EXPECT_TRUE(store.contains(keyOf(field, settings.symbology)))
                    << c.name << ": " << keyOf(field, settings.symbology).toStdString();
            }
            EXPECT_EQ(field.value(read), field.value(settings)) << c.name << ": " << field.documentField;
        }
    }
}

} // namespace vantrel
