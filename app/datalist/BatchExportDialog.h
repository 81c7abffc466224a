#pragma once

#include "BatchExport.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "Export Barcodes": asks for a folder, a format and the naming and overwrite rules, then writes one file
// per code with the generator's current settings, showing progress, and ends with a summary.
class BatchExportDialog : public QDialog, private BatchObserver {
    Q_OBJECT
public:
    BatchExportDialog(QWidget* owner, BarcodeGenerator& generator, BatchCodes codes);

    QLabel* pathLabel;
    QLineEdit* folderEdit;
    QPushButton* browseButton;
    QLabel* formatLabel;
    QComboBox* formatBox;
    QGroupBox* namingGroup;
    QRadioButton* numberNamesRadio;
    QRadioButton* dataNamesRadio;
    QCheckBox* overwriteCheck;
    QCheckBox* verifyCheck; // remembered between runs
    QLabel* progressLabel;
    QProgressBar* progressBar;
    QPushButton* okButton;
    QPushButton* cancelButton;

    void browseFolder();
    void confirmOverwrite(bool checked);
    // Runs the export and closes the dialog with OK; stays open when the path is empty or relative, or the
    // folder is missing and not created.
    // A file that cannot be written ends the run with the writer's AppError, which this passes on.
    void startExport();
    // Stops a run before its next row; without a run, closes the dialog.
    void cancelExport();

    void setBusy(bool busy);
    // True when `folder` exists or was created after the user agreed.
    bool ensureFolder(const QString& folder);
    // The run's summary; a verified run's adds the rows that do not read back.
    void showSummary(const BatchCounts& counts, bool cancelled, bool verified);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void setInitialState();
    // The ExportFormat number of the chosen item; -1 when the text was edited to no item.
    int selectedFormat() const;
    void runExport(const QString& folder, int format);

    void rowDone(const BatchCounts& counts) override;
    void processPendingEvents() override;
    bool cancelRequested() const override;

    BarcodeGenerator& m_generator;
    BatchCodes m_codes;
    bool m_cancelRequested = false;
    bool m_running = false;
    bool m_busy = false;
};

// The "Export All" command: with no codes, `showDataList` runs and "Data List is empty." is shown; else
// the dialog runs modally over `owner` and is destroyed afterwards.
void exportAllCodes(QWidget* owner, BarcodeGenerator& generator, const BatchCodes& codes,
                          const std::function<void()>& showDataList);
