#pragma once

#include "datalist/BatchExport.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vantrel {

class DataListModel;

// "Export Barcodes": asks for a folder, a format and the naming and overwrite rules, then writes one file
// per code with the generator's current settings on every core, showing progress, and ends with a summary.
// The naming rule, the template, the PNG colour type and the verify choice are remembered between runs.
class BatchExportDialog : public QDialog, private BatchObserver {
    Q_OBJECT
public:
    BatchExportDialog(QWidget* owner, const BarcodeGenerator& generator, BatchCodes codes);

    QLabel* pathLabel;
    QLineEdit* folderEdit;
    QPushButton* browseButton;
    QLabel* formatLabel;
    QComboBox* formatBox;
    QCheckBox* indexedPngCheck; // PNG files with a palette; enabled for PNG only, remembered between runs
    QGroupBox* namingGroup;
    QRadioButton* numberNamesRadio;
    QRadioButton* dataNamesRadio;
    QRadioButton* columnNamesRadio; // enabled when the list has names from a CSV column
    QLabel* columnNameLabel;        // under it: the column it takes; hidden without one
    QRadioButton* templateNamesRadio;
    QLineEdit* templateEdit;    // NameTemplate syntax, such as {row:05}-{data}
    QLabel* templateErrorLabel; // why the template cannot name files; empty when it can
    QCheckBox* overwriteCheck;
    QCheckBox* verifyCheck;              // remembered between runs
    QCheckBox* completeCheckDigitsCheck; // remembered between runs
    QLabel* compositeLabel;
    QLineEdit* compositeEdit; // composite symbologies only: every row's 2-D part, from the window's
    QLabel* progressLabel;
    QProgressBar* progressBar;
    QPushButton* okButton;
    QPushButton* cancelButton;

    void browseFolder();
    void confirmOverwrite(bool checked);
    // Runs the export and closes the dialog with OK; stays open when the path is empty or relative, the
    // chosen template cannot name the files, or the folder is missing and not created.
    // A file that cannot be written ends the run with the writer's AppError, which this passes on.
    void startExport();
    // Stops a run before its next row; without a run, closes the dialog.
    void cancelExport();

    void setBusy(bool busy);
    // True when `folder` exists or was created after the user agreed.
    bool ensureFolder(const QString& folder);
    // The run's summary; a verified run's adds the rows that do not read back.
    void showSummary(const BatchCounts& counts, bool cancelled, bool verified);
    // Why the template cannot name this list's files, in one line; empty when it can or is not chosen.
    QString templateProblem() const;

    // How often a run updates its progress.
    static constexpr int kProgressIntervalMs = 50;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void setInitialState();
    // The ExportFormat number of the chosen item; -1 when the text was edited to no item.
    ExportFormat selectedFormat() const;
    void runExport(const QString& folder, ExportFormat format);
    // The naming of the chosen rule; nothing for numbers and data, which BatchOptions::namesFromData tells.
    std::optional<NameTemplate> chosenNaming() const;
    void updatePngControls();
    void restoreNaming();
    void rememberNaming();
    void updateNamingControls();
    void showProgress();

    void rowDone(const BatchCounts& counts) override;
    void processPendingEvents() override;
    bool cancelRequested() const override;

    // The generator a run takes: the window's, or for a composite symbology its settings with the dialog's
    // 2-D part.
    const BarcodeGenerator& runGenerator();

    const BarcodeGenerator& m_generator;
    BarcodeGenerator m_compositeGenerator;
    BatchCodes m_codes;
    BatchCounts m_counts; // of the run going on, for the progress timer
    QTimer* m_progressTimer;
    bool m_cancelRequested = false;
    bool m_running = false;
    bool m_busy = false;
};

// The rows of `list` as a batch run reads them, with their names and the list's name column, and for a
// composite `symbology` their 2-D parts when the list has a column for them. Reads the list as it is when
// called upon, so it must not change during a run.
BatchCodes listCodes(const DataListModel& list, Symbology symbology);

// The "Export All" command: with no codes, `showDataList` runs and "Data List is empty." is shown; else
// the dialog runs modally over `owner` and is destroyed afterwards.
void exportAllCodes(QWidget* owner, BarcodeGenerator& generator, const BatchCodes& codes,
                    const std::function<void()>& showDataList);

} // namespace vantrel
