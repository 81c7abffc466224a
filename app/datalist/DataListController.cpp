#include "app/datalist/DataListController.h"

#include "app/FileDropFilter.h"
#include "app/InputEdit.h"
#include "app/Prompts.h"
#include "app/RecentFiles.h"
#include "app/RememberedFolders.h"
#include "app/RememberedSettings.h"
#include "app/datalist/AddCodeDialog.h"
#include "app/datalist/AddSequenceDialog.h"
#include "app/datalist/CsvImportDialog.h"
#include "app/datalist/DataListView.h"
#include "app/datalist/InPlaceCodeEditor.h"
#include "app/datalist/WaitCursor.h"
#include "barcode/AppError.h"
#include "barcode/Gs1.h"
#include "barcode/SymbologyOptions.h"
#include "datalist/CsvReader.h"
#include "datalist/DataListModel.h"
#include "datalist/DataListText.h"
#include "datalist/TextStreamDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace vantrel {

QString InputEditCodeInput::text() {
    return m_edit.text();
}

void InputEditCodeInput::setText(const QString& text) {
    // The same text changes nothing; not setting it again spares the edit laying it out anew.
    if (m_edit.text() != text)
        m_edit.setText(text);
}

namespace {

// Codes added between two updates of the progress dialog, which also handles the window's events.
constexpr qsizetype kBatchSize = 4096;
// An addition expected to take longer than this shows its progress.
constexpr int kProgressDelayMs = 500;
// The import's progress runs over the file's bytes in this many steps; a file this large shows it at once.
constexpr int kImportProgressSteps = 1000;
constexpr qint64 kImportProgressAtOnceBytes = 1024 * 1024;

QList<int> rowsOf(const QItemSelection& selection) {
    QList<int> rows;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

enum class ListFileKind { Text, Csv };

// A text file would split codes at their line breaks; a CSV file keeps them whole. Asks which to write when
// the list has such codes; nothing when the user cancels.
std::optional<ListFileKind> askListFileKind(QWidget* parent, qsizetype codesWithLineBreaks) {
    if (codesWithLineBreaks == 0)
        return ListFileKind::Text;
    const QString question = QCoreApplication::translate(
        "vantrel::DataListController",
        "Save as CSV instead, one quoted field per code? (No saves text, Cancel saves nothing.)");
    const QString codes = codesWithLineBreaks == 1
                              ? QCoreApplication::translate(
                                    "vantrel::DataListController",
                                    "1 code contains line breaks and would be split into several lines.")
                              : QCoreApplication::translate(
                                    "vantrel::DataListController",
                                    "%1 codes contain line breaks and would be split into several lines.")
                                    .arg(codesWithLineBreaks);
    const QString text = codes + QLatin1Char('\n') + question;
    switch (prompts().showMessage(parent, MessageKind::Warning, text, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return ListFileKind::Csv;
    case MessageAnswer::No:
        return ListFileKind::Text;
    default:
        return std::nullopt;
    }
}

// The import tells CSV by the extension, so a CSV export must end with it.
QString withCsvExtension(const QString& name) {
    return isCsvFileName(name) ? name : name + QStringLiteral(".csv");
}

} // namespace

// Many rows at once: the view neither repaints nor scrolls until the last one is in, and the input gets
// only the code that the last selection change would have loaded, once: loading every new code would
// generate each of them and lay out the input's text anew.
class DataListController::BulkUpdate {
public:
    explicit BulkUpdate(DataListController& owner)
        : m_owner(owner), m_wasBulk(owner.m_bulk), m_wasEnabled(owner.m_view->updatesEnabled()) {
        m_owner.m_bulk = true;
        m_owner.m_view->setUpdatesEnabled(false);
    }
    ~BulkUpdate() {
        m_owner.m_bulk = m_wasBulk;
        m_owner.m_view->setUpdatesEnabled(m_wasEnabled);
        if (m_wasBulk)
            return;
        QItemSelectionModel* selection = m_owner.m_view->selectionModel();
        const QList<int> selected = rowsOf(selection->selection());
        if (!selected.isEmpty())
            selection->setCurrentIndex(m_owner.m_model->index(selected.constLast(), 0),
                                       QItemSelectionModel::NoUpdate);
        if (selection->currentIndex().isValid())
            m_owner.m_view->scrollTo(selection->currentIndex());
        if (const std::optional<LoadedRow> row = std::exchange(m_owner.m_pendingLoad, std::nullopt))
            m_owner.load(*row);
    }
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

private:
    DataListController& m_owner;
    bool m_wasBulk;
    bool m_wasEnabled;
};

DataListController::DataListController(QTableView* view, CodeInput& input, DataListHost host, QObject* parent)
    : QObject(parent), m_view(view), m_input(input), m_host(std::move(host)),
      m_model(new DataListModel(this)), m_backup(*m_model, QFileInfo(QSettings().fileName()).absolutePath() +
                                                               QStringLiteral("/unsaved-data-list.csv")) {
    setupDataListView(view, m_model);
    m_inPlace = new InPlaceCodeEditor(view, m_model, this);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DataListController::onSelectionChanged);
    // The viewport narrows when the vertical scroll bar appears; the view itself keeps its size then.
    view->viewport()->installEventFilter(this);
    connect(new FileDropFilter(view->viewport()), &FileDropFilter::dropped, this,
            &DataListController::importDroppedFile);
    connect(m_model, &DataListModel::ungeneratedRowsAdded, this, [this] {
        m_ungeneratedRows = true;
        queueStatusRefresh();
    });
    connect(&m_statusRun, &BackgroundRowGenerator::resultsReady, m_model, &DataListModel::stampGenerated);
    connect(&m_statusRun, &BackgroundRowGenerator::finished, this, [this] {
        if (m_ungeneratedRows)
            startStatusRun(true);
    });
    for (const auto signal : {&DataListModel::rowsInserted, &DataListModel::rowsRemoved})
        connect(m_model, signal, this, &DataListController::listChanged);
    connect(m_model, &DataListModel::modelReset, this, &DataListController::listChanged);
    // Statuses and verdicts are stamped into other columns: only a code is the user's.
    connect(m_model, &DataListModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                const int code = int(DataListModel::Column::Code);
                if (from.column() <= code && code <= to.column())
                    listChanged();
            });
}

void DataListController::listChanged() {
    m_modified = true;
    m_backup.listChanged();
}

void DataListController::listSaved() {
    m_modified = false;
    m_backup.discard();
}

DataListController::~DataListController() = default;

QWidget* DataListController::window() const {
    return m_view->window();
}

QList<int> DataListController::selectedRows() const {
    return rowsOf(m_view->selectionModel()->selection());
}

bool DataListController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitCommentColumn();
    return QObject::eventFilter(watched, event);
}

void DataListController::fitCommentColumn() {
    // The columns end at the viewport's right edge: nothing to scroll sideways, so moving to the last
    // column (Ctrl+End) keeps the "#" column in view.
    int width = m_view->viewport()->width();
    for (int column = 0; column < DataListModel::section(DataListModel::Column::Comment); ++column)
        width -= m_view->columnWidth(column);
    m_view->setColumnWidth(DataListModel::section(DataListModel::Column::Comment), std::max(width, 0));
}

void DataListController::onSelectionChanged(const QItemSelection& selected,
                                            const QItemSelection& deselected) {
    if (m_ignoreSelection)
        return;
    // Deselected rows first, then the selected ones: the last code loaded is the one now selected.
    for (const QItemSelection* change : {&deselected, &selected}) {
        for (const int row : rowsOf(*change)) {
            if (row >= m_model->rowCount())
                continue;
            if (m_bulk)
                m_pendingLoad = loadedRow(row);
            else
                load(loadedRow(row));
        }
    }
}

DataListController::LoadedRow DataListController::loadedRow(int row) const {
    return {m_model->code(row),
            m_model->columnForRole(DataListColumnRole::CompositePart).isEmpty()
                ? std::nullopt
                : std::optional(m_model->roleValue(row, DataListColumnRole::CompositePart))};
}

void DataListController::load(const LoadedRow& row) {
    if (row.compositePart)
        emit compositePartLoaded(*row.compositePart);
    m_input.setText(row.code);
}

bool DataListController::rowsHaveCompositeParts() const {
    return !m_model->columnForRole(DataListColumnRole::CompositePart).isEmpty() && m_host.settings &&
           isComposite(m_host.settings().symbology);
}

void DataListController::selectRow(int row) {
    const QModelIndex index = m_model->index(row, 0);
    const auto flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    if (m_bulk) {
        // A new current row makes the view repaint and scroll to it, which costs a pass over all row
        // positions after each insertion; the bracket moves the current row once at its end.
        m_view->selectionModel()->select(index, flags);
        return;
    }
    m_view->selectionModel()->setCurrentIndex(index, flags);
    m_view->scrollTo(index);
}

void DataListController::addToDataList(const QString& code, bool selectExisting) {
    if (code.isEmpty())
        return;
    const int match = m_model->findCode(code);
    m_view->selectionModel()->clearSelection();
    if (match < 0)
        selectRow(m_model->appendCode(code));
    else if (selectExisting)
        selectRow(match);
}

void DataListController::updateDataListStatus(bool isError, const QString& errorText) {
    std::optional<QString> compositePart;
    if (generatesInputAsTyped(compositePart))
        m_model->stampStatus(m_input.text(), isError, errorText, compositePart);
}

void DataListController::updateDataListVerdict(Verdict verdict) {
    std::optional<QString> compositePart;
    if (generatesInputAsTyped(compositePart))
        m_model->stampVerdict(m_input.text(), verdict, compositePart);
}

bool DataListController::generatesInputAsTyped(std::optional<QString>& compositePart) {
    compositePart.reset();
    if (rowsHaveCompositeParts()) {
        // The window's barcode is a row's only with a row's 2-D part, as selecting the row sets it.
        const BarcodeSettings settings = m_host.settings();
        const auto options = settings.options.find(settings.symbology);
        if (options == settings.options.end() || !options->second.compositeFromRow)
            return false;
        compositePart = options->second.composite;
    }
    const QString text = m_input.text();
    const bool completing = m_host.completingCheckDigits && m_host.completingCheckDigits();
    return !completing || withCompletedCheckDigits(text) == text;
}

void DataListController::clearDataListVerdicts() {
    m_model->clearVerdicts();
}

void DataListController::queueStatusRefresh() {
    // Once the current batch of changes is in: an import adds its rows in many steps.
    if (std::exchange(m_statusRefreshQueued, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_statusRefreshQueued = false;
        refreshStatuses();
    });
}

void DataListController::refreshStatuses() {
    if (!m_host.settings)
        return;
    StatusSettings wanted{m_host.settings(), m_host.verifying && m_host.verifying(),
                          m_host.completingCheckDigits && m_host.completingCheckDigits(), QString()};
    if (rowsHaveCompositeParts()) {
        // The rows take their own 2-D parts: the window's, which follows the row selected, is not theirs.
        wanted.settings = withCompositeComponent(wanted.settings, QString());
        wanted.compositeColumn = m_model->columnForRole(DataListColumnRole::CompositePart);
    }
    if (wanted != m_statusSettings) {
        // Any setting can change whether a row generates and how it reads back: a mark from the settings
        // before would be stale.
        m_statusSettings = wanted;
        m_model->clearVerdicts();
        startStatusRun(false);
        return;
    }
    // Rows added while a run goes on wait for its end.
    if (m_ungeneratedRows && !m_statusRun.isBusy())
        startStatusRun(true);
}

void DataListController::startStatusRun(bool ungeneratedOnly) {
    m_ungeneratedRows = false;
    // A row the window generated may still lack its verdict: the window's decode reports only the code the
    // input shows last.
    const bool byCompositePart = rowsHaveCompositeParts();
    const QList<int> rows = m_model->distinctRows(ungeneratedOnly, m_statusSettings->verify, byCompositePart);
    if (rows.isEmpty()) {
        m_statusRun.cancel();
        return;
    }
    QStringList codes;
    QStringList compositeParts;
    for (const int row : rows) {
        codes.append(m_model->code(row));
        if (byCompositePart)
            compositeParts.append(m_model->roleValue(row, DataListColumnRole::CompositePart));
    }
    m_statusRun.start(std::move(codes), m_statusSettings->settings, m_statusSettings->verify,
                      QThread::idealThreadCount(), m_statusSettings->completeCheckDigits,
                      std::move(compositeParts));
}

int DataListController::addBatch(const QStringList& codes, const CsvRecords& csv, int rowToSelect) {
    const auto last =
        std::find_if(codes.crbegin(), codes.crend(), [](const QString& code) { return !code.isEmpty(); });
    if (last == codes.crend())
        return rowToSelect; // empty codes are ignored and leave the selection alone
    // Adding each code with addToDataList(code, false) would leave the last one selected when it is new,
    // and nothing selected when it repeats a code of the list or of the batch.
    const auto lastPosition = std::prev(last.base());
    const bool lastIsNew =
        m_model->findCode(*last) < 0 && std::find(codes.cbegin(), lastPosition, *last) == lastPosition;
    m_view->selectionModel()->clearSelection();
    const int added =
        csv.header.isEmpty() ? m_model->appendNewCodes(codes) : m_model->appendNewRows(codes, csv);
    if (added > 0)
        m_pendingLoad = loadedRow(m_model->rowCount() - 1); // selected when added, deselected after
    return lastIsNew ? m_model->rowCount() - 1 : -1;
}

void DataListController::addAll(const QStringList& codes, const CsvRecords& csv) {
    const BulkUpdate bracket(*this);
    QProgressDialog progress(tr("Adding codes to the data list..."), tr("Cancel"), 0,
                             static_cast<int>(codes.size()), window());
    progress.setWindowTitle(window()->windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    progress.setValue(0);
    int rowToSelect = -1;
    // Rows go in batch by batch; the dialog shows itself once the whole would take longer than its delay,
    // and a cancel keeps the batches already in.
    for (qsizetype begin = 0; begin < codes.size() && !progress.wasCanceled(); begin += kBatchSize) {
        const CsvRecords batch{csv.header, csv.codeColumn, csv.records.mid(begin, kBatchSize),
                               csv.compositeColumn};
        rowToSelect = addBatch(codes.mid(begin, kBatchSize), batch, rowToSelect);
        progress.setValue(static_cast<int>(std::min(begin + kBatchSize, codes.size())));
    }
    if (rowToSelect >= 0)
        selectRow(rowToSelect);
}

void DataListController::focusList() {
    if (m_view->isVisible() && m_view->isEnabled())
        m_view->setFocus();
}

void DataListController::addInputToList() {
    addToDataList(m_input.text(), true);
}

void DataListController::addCode() {
    focusList();
    AddCodeDialog dialog(window());
    dialog.setCharset(m_host.charsetText());
    dialog.setKind(m_host.selectedSymbologyKind());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString code = dialog.code();
    if (!code.isEmpty())
        addToDataList(code, true);
}

void DataListController::editCode() {
    focusList();
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        prompts().showMessage(window(), MessageKind::Information, tr("Select row first!"),
                              MessageButtons::Ok);
        return;
    }
    const int row = rows.constFirst();
    AddCodeDialog dialog(window());
    dialog.setMode(1);
    dialog.setCharset(m_host.charsetText());
    dialog.setKind(m_host.selectedSymbologyKind());
    dialog.setCode(m_model->code(row));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString code = dialog.code();
    if (!code.isEmpty())
        m_model->setCode(row, code);
}

void DataListController::deleteCode() {
    m_inPlace->hide();
    const QList<int> rows = selectedRows();
    const int first = rows.isEmpty() ? 0 : rows.constFirst();
    {
        // Deleted rows load nothing into the input.
        const QScopedValueRollback ignore(m_ignoreSelection, true);
        m_model->removeRowsAt(rows);
    }
    if (m_model->rowCount() >= 2)
        selectRow(first - 1 > 0 ? first - 1 : 0);
}

void DataListController::deleteAllCodes() {
    m_inPlace->hide();
    const WaitCursor wait;
    {
        const QScopedValueRollback ignore(m_ignoreSelection, true);
        m_model->clear();
    }
    m_input.setText(QString());
}

void DataListController::addSequence() {
    focusList();
    QWidget* mainWindow = window();
    const QString caption = mainWindow->windowTitle();
    const auto restoreCaption = qScopeGuard([&] { mainWindow->setWindowTitle(caption); });
    AddSequenceDialog dialog(mainWindow);
    mainWindow->setWindowTitle(caption + tr(" [WAIT]"));
    dialog.setCharset(m_host.charsetText());
    dialog.setKind(m_host.selectedSymbologyKind());
    if (dialog.exec() != QDialog::Accepted)
        return;

    const WaitCursor wait;
    const BulkUpdate bracket(*this);
    addAll(dialog.codes());
    if (selectedRows().isEmpty() && m_model->rowCount() > 0)
        selectRow(m_model->rowCount() - 1);
}

bool DataListController::runReporting(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const AppError& error) {
        prompts().showMessage(window(), MessageKind::Error, error.text(), MessageButtons::Ok);
        return false;
    }
}

void DataListController::writeList(const QString& fileName, bool asCsv) {
    const WaitCursor wait;
    if (!m_model->keptColumns().isEmpty())
        writeCsvTable(fileName, m_model->keptColumns(), m_model->rowCount(),
                      [this](qsizetype row) { return m_model->record(int(row)); });
    else if (asCsv)
        writeCsvFile(fileName, m_model->codes());
    else
        writeTextFile(fileName, m_model->codes());
    m_listFile = fileName;
    m_listFileIsCsv = asCsv;
    listSaved();
}

bool DataListController::exportTextFile() {
    if (m_model->rowCount() == 0)
        return false;
    // Rows from a CSV file keep their columns only in a CSV file.
    const bool keptColumns = !m_model->keptColumns().isEmpty();
    const std::optional<ListFileKind> kind =
        keptColumns ? ListFileKind::Csv
                    : askListFileKind(window(), countCodesWithLineBreaks(m_model->codes()));
    if (!kind)
        return false;
    bool saved = false;
    return runReporting([this, kind, &saved] {
               QString startName; // the dialog opens on the platform's default folder every time
               const std::optional<QString> name =
                   *kind == ListFileKind::Csv
                       ? askSaveFileNameConfirmingOverwrite(window(), QStringLiteral("CSV|*.csv"), startName,
                                                            withCsvExtension)
                       : askSaveFileNameConfirmingOverwrite(window(), QString(), startName);
               if (!name)
                   return;
               writeList(*name, *kind == ListFileKind::Csv);
               saved = true;
           }) &&
           saved;
}

bool DataListController::saveList() {
    // A list with line breaks or columns of a CSV file asks again for a text file: only CSV keeps them.
    const bool fitsFile = m_listFileIsCsv || (m_model->keptColumns().isEmpty() &&
                                              countCodesWithLineBreaks(m_model->codes()) == 0);
    if (m_listFile.isEmpty() || !fitsFile)
        return exportTextFile();
    return runReporting([this] { writeList(m_listFile, m_listFileIsCsv); });
}

bool DataListController::mayClose() {
    if (!m_modified || m_model->rowCount() == 0) {
        m_backup.discard();
        return true;
    }
    // Yes saves, No discards, as the label designer asks for its document.
    switch (prompts().showMessage(window(), MessageKind::Confirmation,
                                  tr("The data list has rows that are not saved. Save them?"),
                                  MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return saveList();
    case MessageAnswer::No:
        listSaved();
        return true;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

void DataListController::offerBackup() {
    const QStringList codes = DataListBackup::read(m_backup.fileName());
    if (codes.isEmpty()) {
        m_backup.discard();
        return;
    }
    const QString question =
        tr("Vantrel ended without saving the data list. Restore its rows (%1)?").arg(codes.size());
    if (prompts().showMessage(window(), MessageKind::Confirmation, question, MessageButtons::YesNo) ==
        MessageAnswer::Yes)
        addAll(codes); // still unsaved: the backup stays until they are saved or discarded
    else
        m_backup.discard();
}

void DataListController::importTextFile() {
    if (const std::optional<QString> name =
            prompts().askOpenFileName(window(), rememberedFolder(RememberedFolder::Import)))
        importTextFileFrom(*name);
}

void DataListController::importTextFileFrom(const QString& path) {
    // Rows read from a file are saved in it: the list stays unsaved only when it was before.
    const bool wasModified = m_modified;
    const auto keepSavedState = qScopeGuard([this, wasModified] {
        if (!wasModified)
            listSaved();
    });
    runReporting([&] {
        if (isCsvFileName(path)) {
            if (importCsvFile(path))
                rememberImport(path);
            return;
        }
        importTextList(path);
    });
}

void DataListController::importTextList(const QString& path) {
    QFile file(path);
    openForReading(file);
    rememberImport(path);
    const BulkUpdate bracket(*this);
    // Read a piece at a time, so that neither the file nor its text sits in memory beside the rows, and
    // with the dialog up from the start, so that Cancel (or Escape) stops a long file at once; the rows
    // added until then stay.
    const double size = std::max<qint64>(file.size(), 1);
    QProgressDialog progress(tr("Importing %1...").arg(QFileInfo(path).fileName()), tr("Cancel"), 0,
                             kImportProgressSteps, window());
    progress.setWindowTitle(window()->windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(file.size() >= kImportProgressAtOnceBytes ? 0 : kProgressDelayMs);
    progress.setAutoReset(false); // a reset at the last byte would forget a cancel of the last lines
    progress.setValue(0);
    TextStreamDecoder decoder(file);
    LineSplitter splitter;
    int rowToSelect = -1;
    const auto addLines = [&](const QStringList& lines) {
        for (qsizetype begin = 0; begin < lines.size() && !progress.wasCanceled(); begin += kBatchSize)
            rowToSelect = addBatch(lines.mid(begin, kBatchSize), {}, rowToSelect);
    };
    while (!progress.wasCanceled()) {
        const QString piece = decoder.read();
        if (piece.isEmpty()) {
            addLines(splitter.finish());
            break;
        }
        addLines(splitter.add(piece));
        progress.setValue(static_cast<int>(double(file.pos()) / size * kImportProgressSteps));
    }
    if (rowToSelect >= 0)
        selectRow(rowToSelect);
}

void DataListController::rememberImport(const QString& path) {
    rememberFolderOf(RememberedFolder::Import, path);
    RecentFiles(remembered::kRecentImported).add(path);
}

bool DataListController::importCsvFile(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    try {
        const CsvDelimiter remembered = CsvImportDialog::rememberedDelimiter();
        std::optional<CsvReader> reader(std::in_place, file, TextStreamDecoder::kChunkBytes, remembered);
        int dataColumn = 0;
        int nameColumn = -1;
        int compositeColumn = -1;
        // A single column leaves nothing to choose, unless the user chose a delimiter by hand before.
        if (reader->header().size() > 1 || remembered != CsvDelimiter::Detect) {
            const CsvHeaderReader readHeader = [&fileName, this](CsvDelimiter delimiter) {
                QFile again(fileName);
                openForReading(again);
                const CsvReader header(again, TextStreamDecoder::kChunkBytes, delimiter);
                return CsvHeader{header.header(), header.delimiter()};
            };
            CsvImportDialog dialog(window(), reader->header(), readHeader);
            dialog.offerCompositeColumn(m_host.settings && isComposite(m_host.settings().symbology));
            if (dialog.exec() != QDialog::Accepted)
                return false;
            dataColumn = dialog.dataColumn();
            nameColumn = dialog.nameColumn();
            compositeColumn = dialog.compositeColumn();
            if (dialog.delimiter() != reader->delimiter()) {
                reader.reset();
                if (!file.seek(0))
                    throw AppError(file.errorString());
                reader.emplace(file, TextStreamDecoder::kChunkBytes, dialog.delimiter());
            }
        }
        const WaitCursor wait;
        // Read completely first: a file that fails part way adds nothing.
        CsvColumns columns = readCsvColumns(*reader, dataColumn, nameColumn);
        // A file of codes alone has no other column to keep.
        CsvRecords csv;
        if (reader->header().size() > 1)
            csv = CsvRecords{reader->header(), dataColumn, std::move(columns.records), compositeColumn};
        addAll(columns.codes, csv);
        if (nameColumn >= 0)
            m_model->setNameColumn(reader->header().at(nameColumn));
        if (compositeColumn >= 0) {
            m_model->setColumnForRole(DataListColumnRole::CompositePart,
                                      reader->header().at(compositeColumn));
            // The row selected by the import was loaded before its column took the role.
            if (const QList<int> selected = selectedRows(); !selected.isEmpty())
                load(loadedRow(selected.constLast()));
            queueStatusRefresh();
        }
        return true;
    } catch (const AppError& error) {
        // The reader's messages name the line; the file is named here.
        throw AppError(
            tr("Cannot import \"%1\". %2")
                .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()), error.text()));
    }
}

void DataListController::importDroppedFile(const QString& path, const QString& problem) {
    if (!problem.isEmpty()) {
        prompts().showMessage(window(), MessageKind::Error, problem, MessageButtons::Ok);
        return;
    }
    importTextFileFrom(path);
}

} // namespace vantrel
