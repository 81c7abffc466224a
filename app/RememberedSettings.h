#pragma once

// Every value the program remembers between runs, one row each: its key in the settings file, its kind and
// its value when never stored. The barcode's own settings are rows of BarcodeSettingsStore. SettingsFile is
// the only code that reads or writes the settings file.

#include "barcode/BarcodeGenerator.h"

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace vantrel {

enum class StoredKind { Bool, Number, Text, TextList, Bytes };

struct RememberedSetting {
    const char* key;
    StoredKind kind;
    // The value when never stored, as the settings file writes it ("true", "12.5"); null for none, or where
    // the caller knows it (a label sheet's preset).
    const char* initial;
};

// Another remembered value is one row here and one in kRememberedSettings.
namespace remembered {
// The main window.
inline constexpr RememberedSetting kVerify{"verify/enabled", StoredKind::Bool, "true"};
inline constexpr RememberedSetting kFillPreview{"preview/fillPane", StoredKind::Bool, "true"};
inline constexpr RememberedSetting kIndexedPng{"export/indexedPng", StoredKind::Bool, "false"};
inline constexpr RememberedSetting kWindowGeometry{"window/geometry", StoredKind::Bytes, nullptr};
inline constexpr RememberedSetting kTopSplitter{"window/topSplitter", StoredKind::Bytes, nullptr};
inline constexpr RememberedSetting kMainSplitter{"window/mainSplitter", StoredKind::Bytes, nullptr};
inline constexpr RememberedSetting kExportName{"folders/exportFile", StoredKind::Text, nullptr};
// The panels the View menu shows or hides.
inline constexpr RememberedSetting kShowOptions{"view/options", StoredKind::Bool, "true"};
inline constexpr RememberedSetting kShowPreview{"view/preview", StoredKind::Bool, "true"};
inline constexpr RememberedSetting kShowInput{"view/input", StoredKind::Bool, "true"};
inline constexpr RememberedSetting kShowToolBar{"view/toolBar", StoredKind::Bool, "true"};
inline constexpr RememberedSetting kShowStatusBar{"view/statusBar", StoredKind::Bool, "true"};
// Folders and recent files (RememberedFolders, RecentFiles).
inline constexpr RememberedSetting kBatchExportFolder{"folders/batchExport", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kImportFolder{"folders/import", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kLoadFolder{"folders/load", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kRecentLoaded{"recent/loaded", StoredKind::TextList, nullptr};
inline constexpr RememberedSetting kRecentImported{"recent/imported", StoredKind::TextList, nullptr};
inline constexpr RememberedSetting kLabelFolder{"folders/labels", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kRecentLabels{"recent/labels", StoredKind::TextList, nullptr};
// The batch export dialog.
inline constexpr RememberedSetting kBatchVerify{"batch/verify", StoredKind::Bool, "false"};
inline constexpr RememberedSetting kBatchCompleteCheckDigits{"batch/completeCheckDigits", StoredKind::Bool,
                                                             "false"};
inline constexpr RememberedSetting kBatchIndexedPng{"batch/indexedPng", StoredKind::Bool, "false"};
inline constexpr RememberedSetting kBatchNames{"batch/names", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kBatchNameTemplate{"batch/nameTemplate", StoredKind::Text,
                                                      "{row:05}-{data}"};
// The CSV import dialog.
inline constexpr RememberedSetting kCsvDataColumn{"csvImport/dataColumn", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kCsvNameColumn{"csvImport/nameColumn", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kCsvCompositeColumn{"csvImport/compositeColumn", StoredKind::Text,
                                                       nullptr};
inline constexpr RememberedSetting kCsvDelimiter{"csvImport/delimiter", StoredKind::Text, nullptr};
// The data list's rows: GS1 codes one check digit short are generated with it added.
inline constexpr RememberedSetting kDataListCompleteCheckDigits{"dataList/completeCheckDigits",
                                                                StoredKind::Bool, "false"};
// The label designer's sheet for new documents: its start values come from the first preset.
inline constexpr RememberedSetting kLabelPreset{"labels/preset", StoredKind::Text, nullptr};
// The bought sheet it was taken from, and what the sheet list was searched for.
inline constexpr RememberedSetting kLabelSheetBrand{"labels/sheetBrand", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kLabelSheetPart{"labels/sheetPart", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kLabelSheetSearch{"labels/sheetSearch", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kLabelPageWidth{"labels/pageWidth", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelPageHeight{"labels/pageHeight", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelColumns{"labels/columns", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelRows{"labels/rows", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelWidth{"labels/labelWidth", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelHeight{"labels/labelHeight", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelTopMargin{"labels/topMargin", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelLeftMargin{"labels/leftMargin", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelHorizontalPitch{"labels/horizontalPitch", StoredKind::Number,
                                                         nullptr};
inline constexpr RememberedSetting kLabelVerticalPitch{"labels/verticalPitch", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelCopies{"labels/copies", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelFirstPosition{"labels/firstPosition", StoredKind::Number, nullptr};
inline constexpr RememberedSetting kLabelLastPdf{"labels/lastPdf", StoredKind::Text, nullptr};
// The label designer's outputs.
inline constexpr RememberedSetting kLabelZoom{"labels/zoom", StoredKind::Number, "1"};
inline constexpr RememberedSetting kLabelLastZpl{"labels/lastZpl", StoredKind::Text, nullptr};
inline constexpr RememberedSetting kLabelZplDpi{"labels/zplDpi", StoredKind::Number, "203"};
inline constexpr RememberedSetting kLabelZplGraphics{"labels/zplTextAsGraphics", StoredKind::Bool, "false"};
inline constexpr RememberedSetting kLabelPrinterQueue{"labels/printerQueue", StoredKind::Text, nullptr};
} // namespace remembered

inline constexpr const RememberedSetting* kRememberedSettings[] = {
    &remembered::kVerify,
    &remembered::kFillPreview,
    &remembered::kIndexedPng,
    &remembered::kWindowGeometry,
    &remembered::kTopSplitter,
    &remembered::kMainSplitter,
    &remembered::kExportName,
    &remembered::kShowOptions,
    &remembered::kShowPreview,
    &remembered::kShowInput,
    &remembered::kShowToolBar,
    &remembered::kShowStatusBar,
    &remembered::kBatchExportFolder,
    &remembered::kImportFolder,
    &remembered::kLoadFolder,
    &remembered::kRecentLoaded,
    &remembered::kRecentImported,
    &remembered::kLabelFolder,
    &remembered::kRecentLabels,
    &remembered::kBatchVerify,
    &remembered::kBatchCompleteCheckDigits,
    &remembered::kBatchIndexedPng,
    &remembered::kBatchNames,
    &remembered::kBatchNameTemplate,
    &remembered::kCsvDataColumn,
    &remembered::kCsvNameColumn,
    &remembered::kCsvCompositeColumn,
    &remembered::kCsvDelimiter,
    &remembered::kDataListCompleteCheckDigits,
    &remembered::kLabelPreset,
    &remembered::kLabelSheetBrand,
    &remembered::kLabelSheetPart,
    &remembered::kLabelSheetSearch,
    &remembered::kLabelPageWidth,
    &remembered::kLabelPageHeight,
    &remembered::kLabelColumns,
    &remembered::kLabelRows,
    &remembered::kLabelWidth,
    &remembered::kLabelHeight,
    &remembered::kLabelTopMargin,
    &remembered::kLabelLeftMargin,
    &remembered::kLabelHorizontalPitch,
    &remembered::kLabelVerticalPitch,
    &remembered::kLabelCopies,
    &remembered::kLabelFirstPosition,
    &remembered::kLabelLastPdf,
    &remembered::kLabelZoom,
    &remembered::kLabelLastZpl,
    &remembered::kLabelZplDpi,
    &remembered::kLabelZplGraphics,
    &remembered::kLabelPrinterQueue,
};

// The program's settings file (~/.config/Vantrel/Vantrel.conf), or another one a caller holds open.
class SettingsFile {
public:
    SettingsFile();
    // Reads and writes `store`, which outlives this object.
    explicit SettingsFile(QSettings& store);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    bool contains(const RememberedSetting& setting) const;
    // The stored value; the row's initial value of its kind when none is stored (an invalid QVariant for a
    // row without one).
    QVariant value(const RememberedSetting& setting) const;
    // The stored value, or `fallback` when none is stored.
    QVariant value(const RememberedSetting& setting, const QVariant& fallback) const;
    void setValue(const RememberedSetting& setting, const QVariant& value);
    void remove(const RememberedSetting& setting);

    // The barcode's settings (BarcodeSettingsStore): stored rows over the start values.
    BarcodeSettings barcodeSettings() const;
    void setBarcodeSettings(const BarcodeSettings& settings);

    // Forgets every remembered value, the barcode's included.
    void clear();
    // Writes what is pending to the file now rather than when the program ends.
    void sync();

private:
    std::unique_ptr<QSettings> m_own;
    QSettings& m_store;
};

} // namespace vantrel
