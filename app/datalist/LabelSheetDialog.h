#pragma once

#include "export/LabelSheetWriter.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QWidget;

namespace vantrel {

class SettingsFile;

// "Labels": lays the data list's codes out on label sheets (a preset or a custom grid), shows the first
// page as it will come out, and writes the sheets as a PDF or prints them. Rows that cannot be placed are
// skipped and named in a summary at the end. The layout is kept in `store` ("labels/..."; the
// application's settings when null) from one run to the next.
class LabelSheetDialog : public QDialog {
    Q_OBJECT
public:
    LabelSheetDialog(QWidget* parent, const BarcodeSettings& settings, LabelCodes codes,
                     SettingsFile* store = nullptr);
    ~LabelSheetDialog() override;

    // The layout and the generation settings (with the dialog's choice of text) that the fields describe.
    LabelLayout labelLayout() const;
    BarcodeSettings labelSettings() const;

    // Asks for a file name, warns and stops when the first code does not fit its label, then writes the
    // PDF with progress and ends with the summary.
    void savePdf();
    // Qt's print dialog, then the sheets page by page onto the chosen printer.
    void print();
    // Lays the sheets onto a printer already set up (used by print()); the printer's page becomes the
    // sheet's page without margins.
    LabelRunResult printTo(QPrinter& printer);

    QComboBox* presetBox;
    QComboBox* pageSizeBox;
    QDoubleSpinBox* pageWidthSpin;
    QDoubleSpinBox* pageHeightSpin;
    QSpinBox* columnsSpin;
    QSpinBox* rowsSpin;
    QDoubleSpinBox* labelWidthSpin;
    QDoubleSpinBox* labelHeightSpin;
    QDoubleSpinBox* topMarginSpin;
    QDoubleSpinBox* leftMarginSpin;
    QDoubleSpinBox* horizontalPitchSpin;
    QDoubleSpinBox* verticalPitchSpin;
    QDoubleSpinBox* barcodeMarginSpin;
    QCheckBox* showTextCheck;
    QSpinBox* copiesSpin;
    QSpinBox* firstPositionSpin;
    QWidget* preview;
    // Under the preview, in red: why no output can be made as the fields stand; hidden while it can.
    QLabel* previewWarning;

private:
    void buildFields();
    void applyPreset(int index);
    void applyPageSize(int index);
    // Any edit of the grid by hand makes the sheet a custom one; the preview follows every edit.
    void onSheetEdited();
    void onFieldEdited();
    void loadSettings();
    void saveSettings() const;
    void setSheet(const LabelSheet& sheet);
    // Why no output can be made: an unusable sheet, an empty list, or a first code that does not fit its
    // label. Empty when output can go ahead.
    QString outputProblem() const;
    // False, after a warning, when outputProblem() names one.
    bool readyForOutput();
    void showOutputProblem();
    void showSummary(const LabelRunResult& result, const QString& done);
    void paintPreview(QPainter& painter, const QRect& area);

    BarcodeSettings m_settings;
    LabelCodes m_codes;
    std::unique_ptr<SettingsFile> m_ownStore;
    SettingsFile* m_store;
    QString m_saveName;
    bool m_applying = false; // set while the dialog fills fields itself
};

} // namespace vantrel
