// The settings table against settings files as the program has always written them: the same keys and the
// same stored forms, so that what an earlier run remembered reads back and a file written now is the same.
#include "app/RememberedSettings.h"
#include "barcode/BarcodeSettingsStore.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vantrel {

namespace {

struct StoredCase {
    const RememberedSetting& setting;
    const char* key; // as the settings file has always named it
    QVariant value;
};

// One value of each row, under the key the file has always used.
const StoredCase kStoredCases[] = {
    {remembered::kVerify, "verify/enabled", false},
    {remembered::kFillPreview, "preview/fillPane", false},
    {remembered::kIndexedPng, "export/indexedPng", true},
    {remembered::kShowOptions, "view/options", false},
    {remembered::kShowPreview, "view/preview", false},
    {remembered::kShowInput, "view/input", false},
    {remembered::kShowToolBar, "view/toolBar", false},
    {remembered::kShowStatusBar, "view/statusBar", false},
    {remembered::kWindowGeometry, "window/geometry", QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6)},
    {remembered::kTopSplitter, "window/topSplitter", QByteArray("\x00\xff\x00", 3)},
    {remembered::kMainSplitter, "window/mainSplitter", QByteArray("\x00\xff\x01", 3)},
    {remembered::kExportName, "folders/exportFile", QStringLiteral("/home/ana/codes/shelf.png")},
    {remembered::kBatchExportFolder, "folders/batchExport", QStringLiteral("/home/ana/out")},
    {remembered::kImportFolder, "folders/import", QStringLiteral("/home/ana/lists")},
    {remembered::kLoadFolder, "folders/load", QStringLiteral("/home/ana/texts")},
    {remembered::kRecentLoaded, "recent/loaded",
     QStringList{QStringLiteral("/a.txt"), QStringLiteral("/b, c.txt")}},
    {remembered::kRecentImported, "recent/imported", QStringList{QStringLiteral("/list.csv")}},
    {remembered::kLabelFolder, "folders/labels", QStringLiteral("/home/ana/labels")},
    {remembered::kRecentLabels, "recent/labels", QStringList{QStringLiteral("/shelf.vlabel")}},
    {remembered::kBatchVerify, "batch/verify", true},
    {remembered::kBatchCompleteCheckDigits, "batch/completeCheckDigits", true},
    {remembered::kBatchIndexedPng, "batch/indexedPng", true},
    {remembered::kBatchNames, "batch/names", QStringLiteral("template")},
    {remembered::kBatchNameTemplate, "batch/nameTemplate", QStringLiteral("{row:03}_{data}")},
    {remembered::kCsvDataColumn, "csvImport/dataColumn", QStringLiteral("Code")},
    {remembered::kCsvNameColumn, "csvImport/nameColumn", QStringLiteral("Name")},
    {remembered::kCsvCompositeColumn, "csvImport/compositeColumn", QStringLiteral("2-D part")},
    {remembered::kCsvDelimiter, "csvImport/delimiter", QStringLiteral("semicolon")},
    {remembered::kDataListCompleteCheckDigits, "dataList/completeCheckDigits", true},
    {remembered::kLabelPreset, "labels/preset", QStringLiteral("custom")},
    {remembered::kLabelSheetBrand, "labels/sheetBrand", QStringLiteral("Avery")},
    {remembered::kLabelSheetPart, "labels/sheetPart", QStringLiteral("L7160")},
    {remembered::kLabelSheetSearch, "labels/sheetSearch", QStringLiteral("avery 5160")},
    {remembered::kLabelPageWidth, "labels/pageWidth", 210.0},
    {remembered::kLabelPageHeight, "labels/pageHeight", 297.0},
    {remembered::kLabelColumns, "labels/columns", 3},
    {remembered::kLabelRows, "labels/rows", 8},
    {remembered::kLabelWidth, "labels/labelWidth", 63.5},
    {remembered::kLabelHeight, "labels/labelHeight", 33.9},
    {remembered::kLabelTopMargin, "labels/topMargin", 12.9},
    {remembered::kLabelLeftMargin, "labels/leftMargin", 7.2},
    {remembered::kLabelHorizontalPitch, "labels/horizontalPitch", 66.0},
    {remembered::kLabelVerticalPitch, "labels/verticalPitch", 33.9},
    {remembered::kLabelCopies, "labels/copies", 2},
    {remembered::kLabelFirstPosition, "labels/firstPosition", 5},
    {remembered::kLabelLastPdf, "labels/lastPdf", QStringLiteral("/home/ana/labels.pdf")},
    {remembered::kLabelZoom, "labels/zoom", 2.5},
    {remembered::kLabelLastZpl, "labels/lastZpl", QStringLiteral("/home/ana/labels.zpl")},
    {remembered::kLabelZplDpi, "labels/zplDpi", 300},
    {remembered::kLabelZplGraphics, "labels/zplTextAsGraphics", true},
    {remembered::kLabelPrinterQueue, "labels/printerQueue", QStringLiteral("zebra")},
};

class RememberedSettingsTest : public TempDirTest {
protected:
    QByteArray fileBytes(const QString& name) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
};

TEST_F(RememberedSettingsTest, EveryRowHasAKeyOfItsOwnAndATestCase) {
    std::set<std::string> keys;
    for (const RememberedSetting* setting : kRememberedSettings)
        EXPECT_TRUE(keys.insert(setting->key).second) << setting->key;
    for (const StoredBarcodeSetting& row : kStoredBarcodeSettings)
        EXPECT_TRUE(keys.insert(std::string("barcode/") + row.key).second) << row.key;
    EXPECT_EQ(std::size(kStoredCases), std::size(kRememberedSettings));
}

// What an earlier run wrote under its keys reads back, row by row.
TEST_F(RememberedSettingsTest, ReadsAFileWrittenUnderTheKeysTheProgramAlwaysUsed) {
    BarcodeSettings barcode;
    barcode.symbology = Symbology{58};
    barcode.scale = 1.5f;
    barcode.foregroundColor = 0x3C2A1F;
    {
        QSettings earlier(path(QStringLiteral("earlier.conf")), QSettings::IniFormat);
        for (const StoredCase& c : kStoredCases)
            earlier.setValue(QString::fromLatin1(c.key), c.value);
        saveBarcodeSettings(earlier, barcode);
    }
    QSettings store(path(QStringLiteral("earlier.conf")), QSettings::IniFormat);
    const SettingsFile file(store);
    for (const StoredCase& c : kStoredCases) {
        EXPECT_TRUE(file.contains(c.setting)) << c.key;
        // An ini file keeps text: the reader converts it to the kind it wants, as the program does.
        QVariant read = file.value(c.setting);
        ASSERT_TRUE(read.convert(c.value.metaType())) << c.key;
        EXPECT_EQ(read, c.value) << c.key;
    }
    EXPECT_EQ(file.barcodeSettings(), barcode);
}

// A file written through the table is byte for byte the file written under the keys directly.
TEST_F(RememberedSettingsTest, WritesTheSameBytesAsBefore) {
    {
        QSettings earlier(path(QStringLiteral("earlier.conf")), QSettings::IniFormat);
        for (const StoredCase& c : kStoredCases)
            earlier.setValue(QString::fromLatin1(c.key), c.value);
        QSettings now(path(QStringLiteral("now.conf")), QSettings::IniFormat);
        SettingsFile file(now);
        for (const StoredCase& c : kStoredCases)
            file.setValue(c.setting, c.value);
    }
    EXPECT_EQ(fileBytes(QStringLiteral("now.conf")), fileBytes(QStringLiteral("earlier.conf")));
}

// Never stored, a row gives its start value; removed, it is gone from the file.
TEST_F(RememberedSettingsTest, UnstoredRowsGiveTheirStartValues) {
    QSettings store(path(QStringLiteral("empty.conf")), QSettings::IniFormat);
    SettingsFile file(store);
    const std::pair<const RememberedSetting&, QVariant> cases[] = {
        {remembered::kVerify, true},
        {remembered::kFillPreview, true},
        {remembered::kIndexedPng, false},
        {remembered::kBatchVerify, false},
        {remembered::kBatchCompleteCheckDigits, false},
        {remembered::kBatchIndexedPng, false},
        {remembered::kBatchNameTemplate, QStringLiteral("{row:05}-{data}")},
        {remembered::kExportName, QVariant()},
    };
    for (const auto& [setting, initial] : cases) {
        EXPECT_FALSE(file.contains(setting)) << setting.key;
        EXPECT_EQ(file.value(setting), initial) << setting.key;
    }
    EXPECT_EQ(file.value(remembered::kLabelPreset, QStringLiteral("fallback")), QStringLiteral("fallback"));
    file.setValue(remembered::kCsvNameColumn, QStringLiteral("Name"));
    file.remove(remembered::kCsvNameColumn);
    EXPECT_FALSE(file.contains(remembered::kCsvNameColumn));
}

} // namespace

} // namespace vantrel
