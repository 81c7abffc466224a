#include "BatchExportDialog.h"

#include "BatchFileNames.h"
#include "Prompts.h"
#include "FolderPicker.h"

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
#include <QVBoxLayout>

#include <utility>

QString lastSaveDir;

namespace {

constexpr int kClientWidth = 361;
constexpr int kClientHeight = 238;
constexpr int kFormatBoxWidth = 69;

QLabel* BoldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Enter must not start a run, so no button of this dialog is ever the default one.
QPushButton* PlainButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

template <typename Widget> Widget* Named(Widget* widget, const char* name, const char* hint = nullptr) {
    widget->setObjectName(QString::fromLatin1(name));
    if (hint)
        widget->setToolTip(QString::fromLatin1(hint));
    return widget;
}

} // namespace

BatchExportDialog::BatchExportDialog(QWidget* owner, BarcodeGenerator& generator, BatchCodes codes)
    : QDialog(owner), m_generator(generator), m_codes(std::move(codes)) {
    setObjectName(QStringLiteral("frmExportSeparatedFiles"));
    setWindowTitle(QStringLiteral("Export Barcodes"));
    BuildControls();
    setFixedSize(kClientWidth, kClientHeight);
    FormCreate();
}

void BatchExportDialog::BuildControls() {
    lblPath = Named(BoldLabel(QStringLiteral("Path:"), this), "lblPath");
    eSavePath = Named(new QLineEdit(this), "eSavePath", "Destination path.");
    btnBrowse = Named(PlainButton(QStringLiteral("Browse..."), this), "btnBrowse");
    lblFormat = Named(BoldLabel(QStringLiteral("Format:"), this), "lblFormat");
    cbExportType = Named(new QComboBox(this), "cbExportType", "Destination format.");
    cbExportType->setEditable(true);
    cbExportType->setInsertPolicy(QComboBox::NoInsert);
    cbExportType->setFixedWidth(kFormatBoxWidth);
    cbOverwriteExisting = Named(new QCheckBox(QStringLiteral("Overwrite if exists"), this), "cbOverwriteExisting",
                                "Will be overwrite existing files if checked.");

    gbFilenamesOptions = Named(new QGroupBox(QStringLiteral("Filenames"), this), "gbFilenamesOptions");
    QFont boldTitle = gbFilenamesOptions->font();
    boldTitle.setBold(true);
    gbFilenamesOptions->setFont(boldTitle);
    rbFNNumInList = Named(new QRadioButton(QStringLiteral("Number in list"), gbFilenamesOptions), "rbFNNumInList",
                          "File names will be the number in data list.");
    rbFNFromData = Named(new QRadioButton(QStringLiteral("From data"), gbFilenamesOptions), "rbFNFromData",
                         "File names will be input data for barcodes.");
    QFont plain = boldTitle;
    plain.setBold(false); // only the group's title is bold
    for (QRadioButton* option : {rbFNNumInList, rbFNFromData})
        option->setFont(plain);
    rbFNNumInList->setChecked(true);

    lblProgressInfo = Named(new QLabel(this), "lblProgressInfo");
    lblProgressInfo->setAlignment(Qt::AlignCenter);
    lblProgressInfo->setFixedHeight(lblProgressInfo->sizeHint().height());
    pbProgress = Named(new QProgressBar(this), "pbProgress");
    pbProgress->setTextVisible(false);
    for (QWidget* progress : {static_cast<QWidget*>(lblProgressInfo), static_cast<QWidget*>(pbProgress)}) {
        QSizePolicy policy = progress->sizePolicy();
        policy.setRetainSizeWhenHidden(true); // the layout does not jump when a run starts
        progress->setSizePolicy(policy);
    }
    btnOk = Named(PlainButton(QStringLiteral("Ok"), this), "btnOk");
    btnCancel = Named(PlainButton(QStringLiteral("Cancel"), this), "btnCancel");
    LayOutControls();

    connect(btnBrowse, &QPushButton::clicked, this, &BatchExportDialog::btnBrowseClick);
    connect(cbOverwriteExisting, &QCheckBox::toggled, this, &BatchExportDialog::cbOverwriteExistingClick);
    connect(btnOk, &QPushButton::clicked, this, &BatchExportDialog::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &BatchExportDialog::btnCancelClick);
}

void BatchExportDialog::LayOutControls() {
    auto* namingLayout = new QVBoxLayout(gbFilenamesOptions);
    namingLayout->addWidget(rbFNNumInList);
    namingLayout->addWidget(rbFNFromData);
    auto* formatColumn = new QVBoxLayout;
    formatColumn->addWidget(lblFormat);
    formatColumn->addWidget(cbExportType);
    formatColumn->addStretch();
    formatColumn->addWidget(cbOverwriteExisting);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setVerticalSpacing(4);
    layout->addWidget(lblPath, 0, 0, 1, 2);
    layout->addWidget(eSavePath, 1, 0, 1, 2);
    layout->addWidget(btnBrowse, 1, 2);
    layout->addLayout(formatColumn, 2, 0);
    layout->addWidget(gbFilenamesOptions, 2, 1, 1, 2);
    layout->addWidget(lblProgressInfo, 3, 0, 1, 3);
    layout->addWidget(pbProgress, 4, 0, 1, 3);
    layout->setRowStretch(5, 1);
    layout->addLayout(buttons, 6, 0, 1, 3);
    layout->setColumnStretch(1, 1);
}

void BatchExportDialog::FormCreate() {
    lblProgressInfo->hide();
    pbProgress->hide();
    SetBusy(false);
    m_cancelRequested = false;
    eSavePath->setText(lastSaveDir.isEmpty() ? QDir::currentPath() : lastSaveDir);
    for (const ExportFormatInfo& info : kExportFormats)
        cbExportType->addItem(QString::fromLatin1(info.batchItem), int(info.format));
    cbExportType->setCurrentIndex(0);
}

void BatchExportDialog::SetBusy(bool busy) {
    for (QWidget* control : std::initializer_list<QWidget*>{eSavePath, btnBrowse, cbExportType, rbFNFromData,
                                                            rbFNNumInList, cbOverwriteExisting, btnOk})
        control->setEnabled(!busy);
    if (busy && !m_busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = busy;
}

void BatchExportDialog::btnBrowseClick() {
    FolderPicker picker(this, QStringLiteral("Select save dir"), eSavePath->text());
    if (!picker.Execute())
        return;
    eSavePath->setText(picker.path);
    lastSaveDir = eSavePath->text();
}

void BatchExportDialog::cbOverwriteExistingClick(bool checked) {
    if (!checked)
        return;
    const MessageAnswer answer =
        prompts().ShowMessage(this, MessageKind::Warning,
                              QStringLiteral("Are you sure that you want to overwrite existing files?"),
                              MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        cbOverwriteExisting->setChecked(false);
}

int BatchExportDialog::SelectedFormat() const {
    const int index = cbExportType->findText(cbExportType->currentText());
    return index < 0 ? -1 : cbExportType->itemData(index).toInt();
}

bool BatchExportDialog::EnsureFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return true;
    const QString question = QStringLiteral("Directory ") + folder + QStringLiteral(" is not exists.\nCreate?");
    if (prompts().ShowMessage(this, MessageKind::Warning, question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    if (QDir().mkpath(folder))
        return true;
    prompts().ShowMessage(this, MessageKind::Error, QStringLiteral("Unable to create dir!"), MessageButtons::Ok);
    return false;
}

void BatchExportDialog::btnOkClick() {
    const int format = SelectedFormat();
    // A relative path would depend on the program's working folder, and an empty one would be the root.
    const QString problem = FolderPathProblem(eSavePath->text());
    if (!problem.isEmpty()) {
        prompts().ShowMessage(this, MessageKind::Warning, problem, MessageButtons::Ok);
        return;
    }
    const QString folder = FolderWithDelimiter(eSavePath->text());
    if (!EnsureFolder(folder))
        return;
    // A writer's AppError ends the run at its row and goes on to the application's handler, which shows
    // its text; the dialog closes with OK after every run, that one included.
    const auto close = qScopeGuard([this] { accept(); });
    RunExport(folder, format);
}

void BatchExportDialog::RunExport(const QString& folder, int format) {
    lblProgressInfo->clear();
    lblProgressInfo->show();
    pbProgress->show();
    pbProgress->setRange(0, m_codes.count);
    pbProgress->setValue(0);

    const BatchOptions options{folder, format, rbFNFromData->isChecked(), cbOverwriteExisting->isChecked()};
    SetBusy(true);
    m_running = true;
    const auto cleanUp = qScopeGuard([this] {
        m_running = false;
        SetBusy(false);
    });
    const BatchCounts counts = RunBatchExport(m_generator, m_codes, options, *this);
    ShowSummary(counts.total, counts.saved, counts.errors, m_cancelRequested);
}

void BatchExportDialog::ShowSummary(int total, int saved, int errors, bool cancelled) {
    prompts().ShowMessage(this, MessageKind::Information, SummaryText(total, saved, errors, cancelled),
                          MessageButtons::Ok);
}

void BatchExportDialog::btnCancelClick() {
    m_cancelRequested = true;
    if (!m_running)
        reject();
}

void BatchExportDialog::RowDone(const BatchCounts& counts) {
    lblProgressInfo->setText(ProgressText(counts.saved, counts.total, counts.errors));
    pbProgress->setValue(pbProgress->value() + 1);
}

void BatchExportDialog::ProcessPendingEvents() { QCoreApplication::processEvents(); }

bool BatchExportDialog::CancelRequested() const { return m_cancelRequested; }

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

void ExportSeparatedFiles(QWidget* owner, BarcodeGenerator& generator, const BatchCodes& codes,
                          const std::function<void()>& showDataList) {
    if (codes.count < 1) {
        if (showDataList)
            showDataList();
        prompts().ShowMessage(owner, MessageKind::Plain, QStringLiteral("Data List is empty."),
                              MessageButtons::Ok);
        return;
    }
    BatchExportDialog dialog(owner, generator, codes);
    dialog.exec();
}
