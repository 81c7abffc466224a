#include "app/datalist/BatchExportDialog.h"
#include "app/ReadableNumber.h"

#include "app/Prompts.h"
#include "app/RememberedFolders.h"
#include "app/RememberedSettings.h"
#include "app/WheelGuard.h"
#include "app/datalist/FolderPicker.h"
#include "barcode/AppError.h"
#include "datalist/BatchFileNames.h"
#include "datalist/BatchSummary.h"
#include "datalist/DataListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

constexpr int kClientWidth = 361;
constexpr int kClientHeight = 322;
constexpr int kFormatBoxWidth = 69;
// The most characters of the name column's header that "Names from column" shows.
constexpr qsizetype kShownColumnCharacters = 12;

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Enter must not start a run, so no button of this dialog is ever the default one.
QPushButton* plainButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

template <typename Widget> Widget* named(Widget* widget, const char* name, const char* hint = nullptr) {
    widget->setObjectName(QString::fromLatin1(name));
    if (hint)
        widget->setToolTip(BatchExportDialog::tr(hint));
    return widget;
}

} // namespace

BatchExportDialog::BatchExportDialog(QWidget* owner, const BarcodeGenerator& generator, BatchCodes codes)
    : QDialog(owner), m_generator(generator), m_codes(std::move(codes)) {
    setObjectName(QStringLiteral("batchExportDialog"));
    takeWheelOnlyWithFocus();
    setWindowTitle(tr("Export Barcodes"));
    buildControls();
    setFixedSize(kClientWidth, kClientHeight);
    setInitialState();
}

void BatchExportDialog::buildControls() {
    pathLabel = named(boldLabel(tr("Path:"), this), "pathLabel");
    folderEdit = named(new QLineEdit(this), "folderEdit", QT_TR_NOOP("Destination path."));
    browseButton = named(plainButton(tr("Browse..."), this), "browseButton");
    formatLabel = named(boldLabel(tr("Format:"), this), "formatLabel");
    formatBox = named(new QComboBox(this), "formatBox", QT_TR_NOOP("Destination format."));
    formatBox->setEditable(true);
    formatBox->setInsertPolicy(QComboBox::NoInsert);
    formatBox->setFixedWidth(kFormatBoxWidth);
    indexedPngCheck =
        named(new QCheckBox(tr("Indexed colours"), this), "indexedPngCheck",
              QT_TR_NOOP("PNG: a palette of the barcode's colours, the same pixels in a smaller file."));
    overwriteCheck = named(new QCheckBox(tr("Overwrite if exists"), this), "overwriteCheck",
                           QT_TR_NOOP("Will be overwrite existing files if checked."));
    verifyCheck =
        named(new QCheckBox(tr("Verify every file"), this), "verifyCheck",
              QT_TR_NOOP("Read every barcode back with a decoder and list those that do not read back."));
    completeCheckDigitsCheck =
        named(new QCheckBox(tr("Complete check digits"), this), "completeCheckDigitsCheck",
              QT_TR_NOOP("GS1: add the check digit an SSCC (00) or GTIN (01, 02) is one digit short of."));
    const BarcodeSettings& settings = m_generator.settings();
    compositeEdit = named(new QLineEdit(settings.currentOptions().composite, this), "compositeEdit",
                          QT_TR_NOOP("The 2-D part's GS1 data, the same for every row."));
    compositeEdit->setPlaceholderText(compositeComponent(settings.symbology, SymbologyOptions()));
    compositeLabel = named(new QLabel(tr("2-D component:"), this), "compositeLabel");
    compositeLabel->setBuddy(compositeEdit);
    compositeLabel->setVisible(isComposite(settings.symbology));
    compositeEdit->setVisible(isComposite(settings.symbology));
    if (!m_codes.compositeColumn.isEmpty()) {
        // Each row brings its own 2-D part; a run takes the dialog's for none of them.
        compositeEdit->clear();
        compositeEdit->setPlaceholderText(
            tr("Each row's 2-D part comes from the column \"%1\".").arg(m_codes.compositeColumn));
        compositeEdit->setToolTip(compositeEdit->placeholderText());
        compositeEdit->setEnabled(false);
    }

    namingGroup = named(new QGroupBox(tr("Filenames"), this), "namingGroup");
    QFont boldTitle = namingGroup->font();
    boldTitle.setBold(true);
    namingGroup->setFont(boldTitle);
    numberNamesRadio = named(new QRadioButton(tr("Number in list"), namingGroup), "numberNamesRadio",
                             QT_TR_NOOP("File names will be the number in data list."));
    dataNamesRadio = named(new QRadioButton(tr("From data"), namingGroup), "dataNamesRadio",
                           QT_TR_NOOP("File names will be input data for barcodes."));
    columnNamesRadio = named(new QRadioButton(tr("Names from column"), namingGroup), "columnNamesRadio");
    // The column by name, on a line of its own under the choice and cut short, so that a long header
    // cannot widen the dialog; the tip has it whole.
    const QString column =
        m_codes.nameColumn.size() > kShownColumnCharacters
            ? m_codes.nameColumn.left(kShownColumnCharacters - 1) + QStringLiteral("\u2026")
            : m_codes.nameColumn;
    columnNameLabel = named(new QLabel(tr("\"%1\"").arg(column), namingGroup), "columnNameLabel");
    columnNameLabel->setIndent(columnNamesRadio->sizeHint().height());
    columnNameLabel->setVisible(!column.isEmpty());
    columnNamesRadio->setToolTip(
        m_codes.nameColumn.isEmpty()
            ? tr("Import a CSV file with a name column to name files by it.")
            : tr("File names will be the values of the column \"%1\".").arg(m_codes.nameColumn));
    templateNamesRadio = named(new QRadioButton(tr("Names from template"), namingGroup), "templateNamesRadio",
                               QT_TR_NOOP("File names will be made by the template below."));
    templateEdit = named(
        new QLineEdit(namingGroup), "templateEdit",
        QT_TR_NOOP(
            "{row} or {row:05} for the number, {data} for the data, {column:NAME} for the name column."));
    templateErrorLabel = named(new QLabel(this), "templateErrorLabel");
    templateErrorLabel->setWordWrap(true);
    templateErrorLabel->setStyleSheet(QStringLiteral("color: #B00000;"));
    QFont plain = boldTitle;
    plain.setBold(false); // only the group's title is bold
    for (QWidget* option : std::initializer_list<QWidget*>{numberNamesRadio, dataNamesRadio, columnNamesRadio,
                                                           columnNameLabel, templateNamesRadio, templateEdit})
        option->setFont(plain);
    numberNamesRadio->setChecked(true);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressIntervalMs);

    progressLabel = named(new QLabel(this), "progressLabel");
    progressLabel->setAlignment(Qt::AlignCenter);
    progressLabel->setFixedHeight(progressLabel->sizeHint().height());
    progressBar = named(new QProgressBar(this), "progressBar");
    progressBar->setTextVisible(false);
    for (QWidget* progress : {static_cast<QWidget*>(progressLabel), static_cast<QWidget*>(progressBar)}) {
        QSizePolicy policy = progress->sizePolicy();
        policy.setRetainSizeWhenHidden(true); // the layout does not jump when a run starts
        progress->setSizePolicy(policy);
    }
    okButton = named(plainButton(tr("Ok"), this), "okButton");
    cancelButton = named(plainButton(tr("Cancel"), this), "cancelButton");
    layOutControls();

    connect(browseButton, &QPushButton::clicked, this, &BatchExportDialog::browseFolder);
    connect(overwriteCheck, &QCheckBox::toggled, this, &BatchExportDialog::confirmOverwrite);
    connect(verifyCheck, &QCheckBox::toggled, this,
            [](bool checked) { SettingsFile().setValue(remembered::kBatchVerify, checked); });
    connect(completeCheckDigitsCheck, &QCheckBox::toggled, this,
            [](bool checked) { SettingsFile().setValue(remembered::kBatchCompleteCheckDigits, checked); });
    connect(indexedPngCheck, &QCheckBox::toggled, this,
            [](bool checked) { SettingsFile().setValue(remembered::kBatchIndexedPng, checked); });
    connect(formatBox, &QComboBox::currentTextChanged, this, &BatchExportDialog::updatePngControls);
    for (QRadioButton* option : {numberNamesRadio, dataNamesRadio, columnNamesRadio, templateNamesRadio})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                rememberNaming();
        });
    connect(templateEdit, &QLineEdit::textEdited, this, &BatchExportDialog::rememberNaming);
    connect(m_progressTimer, &QTimer::timeout, this, &BatchExportDialog::showProgress);
    connect(okButton, &QPushButton::clicked, this, &BatchExportDialog::startExport);
    connect(cancelButton, &QPushButton::clicked, this, &BatchExportDialog::cancelExport);
}

void BatchExportDialog::layOutControls() {
    auto* namingLayout = new QVBoxLayout(namingGroup);
    namingLayout->setSpacing(2);
    for (QWidget* option : std::initializer_list<QWidget*>{numberNamesRadio, dataNamesRadio, columnNamesRadio,
                                                           columnNameLabel, templateNamesRadio, templateEdit})
        namingLayout->addWidget(option);
    auto* formatColumn = new QVBoxLayout;
    formatColumn->addWidget(formatLabel);
    formatColumn->addWidget(formatBox);
    formatColumn->addWidget(indexedPngCheck);
    formatColumn->addStretch();
    formatColumn->addWidget(overwriteCheck);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(verifyCheck);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setVerticalSpacing(4);
    layout->addWidget(pathLabel, 0, 0, 1, 2);
    layout->addWidget(folderEdit, 1, 0, 1, 2);
    layout->addWidget(browseButton, 1, 2);
    layout->addLayout(formatColumn, 2, 0);
    layout->addWidget(namingGroup, 2, 1, 1, 2);
    layout->addWidget(templateErrorLabel, 3, 0, 1, 3);
    layout->addWidget(progressLabel, 4, 0, 1, 3);
    layout->addWidget(progressBar, 5, 0, 1, 3);
    auto* gs1Row = new QHBoxLayout;
    gs1Row->addWidget(completeCheckDigitsCheck);
    gs1Row->addWidget(compositeLabel);
    gs1Row->addWidget(compositeEdit, 1);
    layout->addLayout(gs1Row, 6, 0, 1, 3);
    layout->setRowStretch(7, 1);
    layout->addLayout(buttons, 8, 0, 1, 3);
    layout->setColumnStretch(1, 1);
}

void BatchExportDialog::setInitialState() {
    progressLabel->hide();
    progressBar->hide();
    setBusy(false);
    m_cancelRequested = false;
    verifyCheck->setChecked(SettingsFile().value(remembered::kBatchVerify).toBool());
    completeCheckDigitsCheck->setChecked(
        SettingsFile().value(remembered::kBatchCompleteCheckDigits).toBool());
    indexedPngCheck->setChecked(SettingsFile().value(remembered::kBatchIndexedPng).toBool());
    restoreNaming();
    const QString lastFolder = rememberedFolder(RememberedFolder::BatchExport);
    folderEdit->setText(lastFolder.isEmpty() ? QDir::currentPath() : lastFolder);
    for (const ExportFormatInfo& info : kExportFormats)
        formatBox->addItem(QString::fromLatin1(info.batchItem), int(info.format));
    formatBox->setCurrentIndex(0);
}

void BatchExportDialog::setBusy(bool busy) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{folderEdit, browseButton, formatBox, namingGroup, overwriteCheck,
                                         verifyCheck, completeCheckDigitsCheck, okButton})
        control->setEnabled(!busy);
    compositeEdit->setEnabled(!busy && m_codes.compositeColumn.isEmpty());
    if (busy && !m_busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = busy;
    updatePngControls();
}

void BatchExportDialog::restoreNaming() {
    const SettingsFile settings;
    templateEdit->setText(settings.value(remembered::kBatchNameTemplate).toString());
    const QString names = settings.value(remembered::kBatchNames).toString();
    // A list without names falls back to numbers, as a new dialog starts.
    const bool columnUsable = !m_codes.nameColumn.isEmpty();
    QRadioButton* chosen = numberNamesRadio;
    if (names == QLatin1String("data"))
        chosen = dataNamesRadio;
    else if (names == QLatin1String("column") && columnUsable)
        chosen = columnNamesRadio;
    else if (names == QLatin1String("template"))
        chosen = templateNamesRadio;
    // Restoring must not overwrite the remembered rule with the fallback.
    const QSignalBlocker blocker(chosen);
    chosen->setChecked(true);
    updateNamingControls();
}

void BatchExportDialog::rememberNaming() {
    SettingsFile settings;
    if (numberNamesRadio->isChecked())
        settings.setValue(remembered::kBatchNames, QStringLiteral("number"));
    else if (dataNamesRadio->isChecked())
        settings.setValue(remembered::kBatchNames, QStringLiteral("data"));
    else if (columnNamesRadio->isChecked())
        settings.setValue(remembered::kBatchNames, QStringLiteral("column"));
    else
        settings.setValue(remembered::kBatchNames, QStringLiteral("template"));
    settings.setValue(remembered::kBatchNameTemplate, templateEdit->text());
    updateNamingControls();
}

void BatchExportDialog::updateNamingControls() {
    columnNamesRadio->setEnabled(!m_codes.nameColumn.isEmpty());
    templateEdit->setEnabled(templateNamesRadio->isChecked());
    templateErrorLabel->setText(templateProblem());
}

QString BatchExportDialog::templateProblem() const {
    if (!templateNamesRadio->isChecked())
        return QString();
    try {
        const NameTemplate naming(templateEdit->text());
        // The list keeps one column besides the data: the one its names came from.
        for (const QString& column : naming.columns()) {
            if (m_codes.nameColumn.isEmpty())
                return tr("Name template: {column:%1} needs a list imported from a CSV file with a "
                          "name column.")
                    .arg(column);
            if (column.compare(m_codes.nameColumn, Qt::CaseInsensitive) != 0)
                return tr("Name template: the list has no column \"%1\"; its name column is \"%2\".")
                    .arg(column, m_codes.nameColumn);
        }
    } catch (const AppError& error) {
        return error.text();
    }
    return QString();
}

std::optional<NameTemplate> BatchExportDialog::chosenNaming() const {
    if (columnNamesRadio->isChecked())
        return NameTemplate::forSource(NameSource::Column, m_codes.nameColumn);
    if (templateNamesRadio->isChecked())
        return NameTemplate(templateEdit->text());
    return std::nullopt;
}

void BatchExportDialog::browseFolder() {
    FolderPicker picker(this, tr("Select save dir"), folderEdit->text());
    if (!picker.exec())
        return;
    folderEdit->setText(picker.path);
    rememberFolder(RememberedFolder::BatchExport, folderEdit->text());
}

void BatchExportDialog::confirmOverwrite(bool checked) {
    if (!checked)
        return;
    const MessageAnswer answer = prompts().showMessage(
        this, MessageKind::Warning, tr("Are you sure that you want to overwrite existing files?"),
        MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        overwriteCheck->setChecked(false);
}

void BatchExportDialog::updatePngControls() {
    indexedPngCheck->setEnabled(!m_busy && selectedFormat() == ExportFormat::PNG);
}

ExportFormat BatchExportDialog::selectedFormat() const {
    // An edited text that names no format writes BMP.
    const int index = formatBox->findText(formatBox->currentText());
    return index < 0 ? ExportFormat::BMP : ExportFormat(formatBox->itemData(index).toInt());
}

bool BatchExportDialog::ensureFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return true;
    const QString question = tr("Directory %1 is not exists.\nCreate?").arg(folder);
    if (prompts().showMessage(this, MessageKind::Warning, question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return false;
    if (QDir().mkpath(folder))
        return true;
    prompts().showMessage(this, MessageKind::Error, tr("Unable to create dir!"), MessageButtons::Ok);
    return false;
}

void BatchExportDialog::startExport() {
    const ExportFormat format = selectedFormat();
    // A relative path would depend on the program's working folder, and an empty one would be the root.
    for (const QString& problem : {folderPathProblem(folderEdit->text()), templateProblem()}) {
        if (!problem.isEmpty()) {
            prompts().showMessage(this, MessageKind::Warning, problem, MessageButtons::Ok);
            return;
        }
    }
    const QString folder = folderWithDelimiter(folderEdit->text());
    if (!ensureFolder(folder))
        return;
    rememberFolder(RememberedFolder::BatchExport, folderEdit->text());
    // A writer's AppError ends the run at its row and goes on to the application's handler, which shows
    // its text; the dialog closes with OK after every run, that one included.
    const auto close = qScopeGuard([this] { accept(); });
    runExport(folder, format);
}

void BatchExportDialog::runExport(const QString& folder, ExportFormat format) {
    progressLabel->clear();
    progressLabel->show();
    progressBar->show();
    progressBar->setRange(0, m_codes.count);
    progressBar->setValue(0);

    BatchOptions options{folder, format, dataNamesRadio->isChecked(), overwriteCheck->isChecked()};
    options.verify = verifyCheck->isChecked();
    options.completeCheckDigits = completeCheckDigitsCheck->isChecked();
    options.pngColours = indexedPngCheck->isChecked() ? PngColourType::Indexed : PngColourType::Truecolour;
    options.jobs = std::max(1, QThread::idealThreadCount());
    options.naming = chosenNaming();
    setBusy(true);
    m_running = true;
    const auto cleanUp = qScopeGuard([this] {
        m_running = false;
        setBusy(false);
    });
    BatchCounts counts;
    {
        m_counts = BatchCounts{};
        m_progressTimer->start();
        // The rows done until the end or a writer's error, before the summary.
        const auto lastProgress = qScopeGuard([this] {
            m_progressTimer->stop();
            showProgress();
        });
        counts = runBatchExport(runGenerator(), m_codes, options, *this);
    }
    showSummary(counts, m_cancelRequested, options.verify);
}

const BarcodeGenerator& BatchExportDialog::runGenerator() {
    const BarcodeSettings& settings = m_generator.settings();
    if (!isComposite(settings.symbology))
        return m_generator;
    // The dialog's part reads as the window's does: left empty, the catalogue's example.
    BarcodeSettings fixedPart = settings;
    fixedPart.options[settings.symbology].composite = compositeEdit->text();
    fixedPart.options[settings.symbology].compositeFromRow = false;
    m_compositeGenerator.setSettings(fixedPart);
    return m_compositeGenerator;
}

void BatchExportDialog::showSummary(const BatchCounts& counts, bool cancelled, bool verified) {
    QString summary = summaryText(counts.total, counts.saved, counts.errors, cancelled);
    for (const QString& note : failedRowNotes(counts.errors, counts.failedRows))
        summary += QLatin1Char('\n') + note;
    for (const QString& note : warningRowNotes(counts.generationWarnings, counts.warningRows))
        summary += QLatin1Char('\n') + note;
    const float zoom = m_generator.settings().scale;
    if (const float written = wholePixelScale(zoom); written != zoom)
        summary += QLatin1Char('\n') + tr("Written at scale %1, %2 px per module: the zoom's scale %3 "
                                          "lies between whole pixels, which draw codes that do not read.")
                                           .arg(readableNumber(double(written)))
                                           .arg(dotsPerModule(written))
                                           .arg(readableNumber(double(zoom), 'g', 3));
    if (verified) {
        summary += QLatin1Char('\n') + verificationSummary(counts.mismatches, {counts.mismatchRows.cbegin(),
                                                                               counts.mismatchRows.cend()});
        for (const QString& note : verdictNotes(counts.changed, counts.warned))
            summary += QLatin1Char('\n') + note;
    }
    prompts().showMessage(this, MessageKind::Information, summary, MessageButtons::Ok);
}

void BatchExportDialog::cancelExport() {
    m_cancelRequested = true;
    if (!m_running)
        reject();
}

void BatchExportDialog::rowDone(const BatchCounts& counts) {
    m_counts = counts;
}

void BatchExportDialog::showProgress() {
    progressLabel->setText(progressText(m_counts.saved, m_codes.count, m_counts.errors));
    progressBar->setValue(m_counts.done);
}

void BatchExportDialog::processPendingEvents() {
    QCoreApplication::processEvents();
}

bool BatchExportDialog::cancelRequested() const {
    return m_cancelRequested;
}

void BatchExportDialog::keyPressEvent(QKeyEvent* event) {
    // Escape neither closes the dialog nor stops a run; only the Cancel button does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BatchExportDialog::closeEvent(QCloseEvent* event) {
    // Closing the window during a run is a cancel: the run stops before its next row and ends normally.
    if (m_running) {
        m_cancelRequested = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

BatchCodes listCodes(const DataListModel& list, Symbology symbology) {
    BatchCodes codes{list.rowCount(), [&list](int row) { return list.code(row); },
                     [&list](int row) { return list.name(row); }, list.nameColumn()};
    const QString& compositeColumn = list.columnForRole(DataListColumnRole::CompositePart);
    if (isComposite(symbology) && !compositeColumn.isEmpty()) {
        codes.compositeAt = [&list](int row) {
            return list.roleValue(row, DataListColumnRole::CompositePart);
        };
        codes.compositeColumn = compositeColumn;
    }
    return codes;
}

void exportAllCodes(QWidget* owner, BarcodeGenerator& generator, const BatchCodes& codes,
                    const std::function<void()>& showDataList) {
    if (codes.count < 1) {
        if (showDataList)
            showDataList();
        prompts().showMessage(owner, MessageKind::Plain, BatchExportDialog::tr("Data List is empty."),
                              MessageButtons::Ok);
        return;
    }
    BatchExportDialog dialog(owner, generator, codes);
    dialog.exec();
}

} // namespace vantrel
