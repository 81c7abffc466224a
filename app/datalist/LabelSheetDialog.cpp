/*
 * A dialog for laying out barcode labels on sheets, saving them as a PDF or printing them.
 * buildFields creates the fields, loadSettings fills them from the settings store, and each later
 * edit is saved at once, checked again by outputProblem and shown in the preview. m_applying
 * suppresses the edit handlers while fields are set from code, so setSheet, applyPreset and
 * loadSettings neither switch the preset to Custom nor save half-set values. labelLayout reads the
 * fields into one LabelLayout, which the preview, the PDF run and the print run all use.
 */
#include "app/datalist/LabelSheetDialog.h"

#include "app/Prompts.h"
#include "app/RememberedSettings.h"
#include "barcode/AppError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vantrel {

namespace {

// A run shorter than half a second never shows its progress dialog.
constexpr int kProgressDelayMs = 500;
// The summary lists at most this many failed rows, followed by a count of the rest.
constexpr int kShownFailures = 10;

struct PageSizeRow {
    const char* name;
    double width;
    double height;
};
// Sizes are in millimetres. setSheet selects the row matching the page, or the Custom entry that
// buildFields appends after these rows.
constexpr PageSizeRow kPageSizes[] = {{"A4", 210.0, 297.0}, {"Letter", 215.9, 279.4}};

// The first page of a run drawn with the same composer that writes the PDF, scaled into the widget.
class LabelSheetPreview : public QWidget {
public:
    // Set by buildFields to call paintPreview; while it is unset, the widget paints nothing.
    std::function<void(QPainter&, const QRect&)> onPaint;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (onPaint)
            onPaint(painter, rect());
    }
};

// Progress of a run in a window-modal progress dialog whose Cancel stops it before the next code.
class ProgressObserver : public LabelRunObserver {
public:
    // The dialog counts from 0 to total and blocks only its parent's window.
    ProgressObserver(QWidget* parent, const QString& text, int total)
        : m_progress(text, LabelSheetDialog::tr("Cancel"), 0, total, parent) {
        m_progress.setWindowModality(Qt::WindowModal);
        m_progress.setMinimumDuration(kProgressDelayMs);
        m_progress.setValue(0);
    }
    void codeDone(int done, int total) override {
        // The maximum is reset on each call, because the total reported by the run replaces the
        // one given to the constructor.
        m_progress.setMaximum(total);
        m_progress.setValue(done);
    }
    // Polled by the run between codes, so a cancel takes effect before the next code.
    bool cancelRequested() const override { return m_progress.wasCanceled(); }

private:
    QProgressDialog m_progress;
};

// A millimetre field from 0 to maximum, with two decimals and half-millimetre steps.
QDoubleSpinBox* millimetreSpin(const char* name, double maximum, QWidget* parent) {
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(0.0, maximum);
    spin->setDecimals(2);
    spin->setSingleStep(0.5);
    spin->setSuffix(QStringLiteral(" mm"));
    return spin;
}

QSpinBox* countSpin(const char* name, int minimum, int maximum, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    return spin;
}

} // namespace

// Without a store, the dialog creates its own SettingsFile and owns it; a store that is passed in
// is only pointed to, so it must outlive the dialog.
LabelSheetDialog::LabelSheetDialog(QWidget* parent, const BarcodeSettings& settings, LabelCodes codes,
                                   SettingsFile* store)
    : QDialog(parent), m_settings(settings), m_codes(std::move(codes)),
      m_ownStore(store == nullptr ? std::make_unique<SettingsFile>() : nullptr),
      m_store(store == nullptr ? m_ownStore.get() : store) {
    setObjectName(QStringLiteral("labelSheetDialog"));
    setWindowTitle(tr("Labels"));
    // The fields must exist before loadSettings fills them, and hold their loaded values before
    // showOutputProblem checks them.
    buildFields();
    loadSettings();
    showOutputProblem();
}

LabelSheetDialog::~LabelSheetDialog() = default;

void LabelSheetDialog::buildFields() {
    presetBox = new QComboBox(this);
    presetBox->setObjectName(QStringLiteral("presetBox"));
    for (const LabelSheetPreset& preset : kLabelSheetPresets)
        presetBox->addItem(QCoreApplication::translate("LabelSheet", preset.name),
                           QString::fromLatin1(preset.name));
    // The settings keep the English name, so that a preset survives a change of language.
    presetBox->addItem(tr("Custom"), QStringLiteral("Custom"));
    // The entries follow kPageSizes, so an index in this box is an index into kPageSizes; the
    // Custom entry comes last.
    pageSizeBox = new QComboBox(this);
    pageSizeBox->setObjectName(QStringLiteral("pageSizeBox"));
    for (const PageSizeRow& size : kPageSizes)
        pageSizeBox->addItem(QString::fromLatin1(size.name));
    pageSizeBox->addItem(tr("Custom"));
    pageWidthSpin = millimetreSpin("pageWidthSpin", 2000, this);
    pageHeightSpin = millimetreSpin("pageHeightSpin", 2000, this);
    columnsSpin = countSpin("columnsSpin", 1, 50, this);
    rowsSpin = countSpin("rowsSpin", 1, 100, this);
    labelWidthSpin = millimetreSpin("labelWidthSpin", 2000, this);
    labelHeightSpin = millimetreSpin("labelHeightSpin", 2000, this);
    topMarginSpin = millimetreSpin("topMarginSpin", 2000, this);
    leftMarginSpin = millimetreSpin("leftMarginSpin", 2000, this);
    horizontalPitchSpin = millimetreSpin("horizontalPitchSpin", 2000, this);
    verticalPitchSpin = millimetreSpin("verticalPitchSpin", 2000, this);
    barcodeMarginSpin = millimetreSpin("barcodeMarginSpin", 100, this);
    showTextCheck = new QCheckBox(tr("Print the code's text"), this);
    showTextCheck->setObjectName(QStringLiteral("showTextCheck"));
    copiesSpin = countSpin("copiesSpin", 1, 1000, this);
    firstPositionSpin = countSpin("firstPositionSpin", 1, 5000, this);
    firstPositionSpin->setToolTip(tr("The first free label of the first sheet, counted from 1 "
                                     "left to right, then top to bottom."));
    // No parent is given here; the widget becomes the dialog's child once previewColumn is
    // installed in the dialog's layout.
    auto* sheetPreview = new LabelSheetPreview;
    sheetPreview->setObjectName(QStringLiteral("preview"));
    sheetPreview->setMinimumSize(260, 340);
    sheetPreview->onPaint = [this](QPainter& painter, const QRect& area) { paintPreview(painter, area); };
    preview = sheetPreview;
    previewWarning = new QLabel(this);
    previewWarning->setObjectName(QStringLiteral("previewWarning"));
    previewWarning->setWordWrap(true);
    previewWarning->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; }"));
    previewWarning->hide();

    auto* sheetGroup = new QGroupBox(tr("Sheet"), this);
    auto* sheetForm = new QFormLayout(sheetGroup);
    sheetForm->addRow(tr("Preset:"), presetBox);
    sheetForm->addRow(tr("Page size:"), pageSizeBox);
    sheetForm->addRow(tr("Page width:"), pageWidthSpin);
    sheetForm->addRow(tr("Page height:"), pageHeightSpin);
    sheetForm->addRow(tr("Columns:"), columnsSpin);
    sheetForm->addRow(tr("Rows:"), rowsSpin);
    sheetForm->addRow(tr("Label width:"), labelWidthSpin);
    sheetForm->addRow(tr("Label height:"), labelHeightSpin);
    sheetForm->addRow(tr("Top margin:"), topMarginSpin);
    sheetForm->addRow(tr("Left margin:"), leftMarginSpin);
    sheetForm->addRow(tr("Horizontal pitch:"), horizontalPitchSpin);
    sheetForm->addRow(tr("Vertical pitch:"), verticalPitchSpin);
    auto* placementGroup = new QGroupBox(tr("Placement"), this);
    auto* placementForm = new QFormLayout(placementGroup);
    placementForm->addRow(tr("Margin around the barcode:"), barcodeMarginSpin);
    placementForm->addRow(showTextCheck);
    placementForm->addRow(tr("Copies per code:"), copiesSpin);
    placementForm->addRow(tr("First label position:"), firstPositionSpin);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* saveButton = buttons->addButton(tr("Save PDF..."), QDialogButtonBox::ActionRole);
    saveButton->setObjectName(QStringLiteral("savePdfButton"));
    QPushButton* printButton = buttons->addButton(tr("Print..."), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("printButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &LabelSheetDialog::savePdf);
    connect(printButton, &QPushButton::clicked, this, &LabelSheetDialog::print);

    auto* fields = new QVBoxLayout;
    fields->addWidget(sheetGroup);
    fields->addWidget(placementGroup);
    fields->addStretch(1);
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(preview, 1);
    previewColumn->addWidget(previewWarning);
    auto* columns = new QHBoxLayout;
    columns->addLayout(fields);
    columns->addLayout(previewColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    // activated fires only on a user's choice, not on setCurrentIndex, so setting the boxes from
    // code does not reapply a preset or page size.
    connect(presetBox, &QComboBox::activated, this, &LabelSheetDialog::applyPreset);
    connect(pageSizeBox, &QComboBox::activated, this, &LabelSheetDialog::applyPageSize);
    // Edits to the sheet's geometry go through onSheetEdited, which switches the preset to Custom.
    // The placement fields below go straight to onFieldEdited and keep the preset.
    for (QDoubleSpinBox* spin : {pageWidthSpin, pageHeightSpin, labelWidthSpin, labelHeightSpin,
                                 topMarginSpin, leftMarginSpin, horizontalPitchSpin, verticalPitchSpin})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &LabelSheetDialog::onSheetEdited);
    for (QSpinBox* spin : {columnsSpin, rowsSpin})
        connect(spin, &QSpinBox::valueChanged, this, &LabelSheetDialog::onSheetEdited);
    connect(barcodeMarginSpin, &QDoubleSpinBox::valueChanged, this, &LabelSheetDialog::onFieldEdited);
    connect(showTextCheck, &QCheckBox::toggled, this, &LabelSheetDialog::onFieldEdited);
    for (QSpinBox* spin : {copiesSpin, firstPositionSpin})
        connect(spin, &QSpinBox::valueChanged, this, &LabelSheetDialog::onFieldEdited);
}

LabelLayout LabelSheetDialog::labelLayout() const {
    LabelLayout layout;
    LabelSheet& sheet = layout.sheet;
    sheet.pageWidth = pageWidthSpin->value();
    sheet.pageHeight = pageHeightSpin->value();
    sheet.columns = columnsSpin->value();
    sheet.rows = rowsSpin->value();
    sheet.labelWidth = labelWidthSpin->value();
    sheet.labelHeight = labelHeightSpin->value();
    sheet.topMargin = topMarginSpin->value();
    sheet.leftMargin = leftMarginSpin->value();
    sheet.horizontalPitch = horizontalPitchSpin->value();
    sheet.verticalPitch = verticalPitchSpin->value();
    // The field counts from 1 and the layout from 0: position 1 becomes firstSlot 0.
    layout.firstSlot = firstPositionSpin->value() - 1;
    layout.copies = copiesSpin->value();
    layout.marginMm = barcodeMarginSpin->value();
    // The module size comes from the barcode settings' scale and dpi, not from any field.
    layout.moduleMm = moduleMmAt(m_settings.scale, m_settings.dpi);
    return layout;
}

BarcodeSettings LabelSheetDialog::labelSettings() const {
    BarcodeSettings settings = m_settings;
    // Only showText differs from the settings the dialog was given.
    settings.showText = showTextCheck->isChecked();
    return settings;
}

void LabelSheetDialog::setSheet(const LabelSheet& sheet) {
    // std::exchange keeps the previous flag, so a nested call (applyPreset into setSheet) restores
    // it rather than clearing it early.
    const bool applying = std::exchange(m_applying, true);
    pageWidthSpin->setValue(sheet.pageWidth);
    pageHeightSpin->setValue(sheet.pageHeight);
    columnsSpin->setValue(sheet.columns);
    rowsSpin->setValue(sheet.rows);
    labelWidthSpin->setValue(sheet.labelWidth);
    labelHeightSpin->setValue(sheet.labelHeight);
    topMarginSpin->setValue(sheet.topMargin);
    leftMarginSpin->setValue(sheet.leftMargin);
    horizontalPitchSpin->setValue(sheet.horizontalPitch);
    verticalPitchSpin->setValue(sheet.verticalPitch);
    // The first position cannot exceed the labels on one page, and stays at least 1 when the sheet
    // has no slots. Lowering the maximum can clamp the value, but m_applying keeps that change
    // from being handled.
    firstPositionSpin->setMaximum(std::max(1, sheet.labelsPerPage()));
    const auto size =
        std::find_if(std::begin(kPageSizes), std::end(kPageSizes), [&sheet](const PageSizeRow& row) {
            return qFuzzyCompare(row.width, sheet.pageWidth) && qFuzzyCompare(row.height, sheet.pageHeight);
        });
    // When no row matches, find_if returns the end, whose index is the Custom entry after the
    // rows. Example: 210 by 297 selects A4 (0); 200 by 300 selects Custom (2).
    pageSizeBox->setCurrentIndex(static_cast<int>(size - std::begin(kPageSizes)));
    m_applying = applying;
}

void LabelSheetDialog::applyPreset(int index) {
    // Indexes past the presets belong to Custom.
    if (index < 0 || index >= static_cast<int>(kLabelSheetPresets.size()))
        return; // "Custom" keeps the fields as they are
    const bool applying = std::exchange(m_applying, true);
    setSheet(kLabelSheetPresets[static_cast<std::size_t>(index)].sheet);
    presetBox->setCurrentIndex(index);
    m_applying = applying;
    // Called after the flag is restored, so saving, the problem check and the repaint happen once,
    // after every field is set.
    onFieldEdited();
}

void LabelSheetDialog::applyPageSize(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kPageSizes)))
        return;
    // Each change goes through onSheetEdited like a typed edit, so the preset becomes Custom. The
    // Custom page size returns above and leaves the fields as they are.
    pageWidthSpin->setValue(kPageSizes[index].width);
    pageHeightSpin->setValue(kPageSizes[index].height);
}

void LabelSheetDialog::onSheetEdited() {
    if (m_applying)
        return;
    const bool applying = std::exchange(m_applying, true);
    // Custom is always the last preset entry.
    presetBox->setCurrentIndex(presetBox->count() - 1);
    // Setting the sheet again also updates the first position's maximum.
    setSheet(labelLayout().sheet); // the page size box follows the page's width and height
    m_applying = applying;
    onFieldEdited();
}

void LabelSheetDialog::onFieldEdited() {
    if (m_applying)
        return;
    saveSettings();
    showOutputProblem();
    preview->update();
}

void LabelSheetDialog::loadSettings() {
    // The first preset supplies every geometry value that is missing or unreadable.
    const LabelSheet fallback = kLabelSheetPresets.front().sheet;
    LabelSheet sheet;
    // A stored text that is no finite number (a hand edit) keeps the start value; the fields clamp the rest.
    const auto number = [this](const RememberedSetting& setting, double initial) {
        bool isNumber = false;
        const double value = m_store->value(setting, initial).toDouble(&isNumber);
        return isNumber && std::isfinite(value) ? value : initial;
    };
    // Clamped before the conversion, which is undefined for a double past the range of int.
    const auto count = [&number](const RememberedSetting& setting, double initial, const QSpinBox* field) {
        // Example: a stored column count of 1e12 becomes 50, the field's maximum.
        return static_cast<int>(
            std::clamp(number(setting, initial), double(field->minimum()), double(field->maximum())));
    };
    sheet.pageWidth = number(remembered::kLabelPageWidth, fallback.pageWidth);
    sheet.pageHeight = number(remembered::kLabelPageHeight, fallback.pageHeight);
    sheet.columns = count(remembered::kLabelColumns, fallback.columns, columnsSpin);
    sheet.rows = count(remembered::kLabelRows, fallback.rows, rowsSpin);
    sheet.labelWidth = number(remembered::kLabelWidth, fallback.labelWidth);
    sheet.labelHeight = number(remembered::kLabelHeight, fallback.labelHeight);
    sheet.topMargin = number(remembered::kLabelTopMargin, fallback.topMargin);
    sheet.leftMargin = number(remembered::kLabelLeftMargin, fallback.leftMargin);
    sheet.horizontalPitch = number(remembered::kLabelHorizontalPitch, fallback.horizontalPitch);
    sheet.verticalPitch = number(remembered::kLabelVerticalPitch, fallback.verticalPitch);
    const QString preset =
        m_store->value(remembered::kLabelPreset, QString::fromLatin1(kLabelSheetPresets.front().name))
            .toString();
    const bool applying = std::exchange(m_applying, true);
    setSheet(sheet);
    const int presetIndex = presetBox->findData(preset);
    // A stored name that matches no preset selects Custom.
    presetBox->setCurrentIndex(presetIndex >= 0 ? presetIndex : presetBox->count() - 1);
    // The default barcode margin is a default-constructed LabelLayout's.
    barcodeMarginSpin->setValue(number(remembered::kLabelBarcodeMargin, LabelLayout().marginMm));
    showTextCheck->setChecked(m_store->value(remembered::kLabelShowText, m_settings.showText).toBool());
    copiesSpin->setValue(count(remembered::kLabelCopies, 1, copiesSpin));
    firstPositionSpin->setValue(count(remembered::kLabelFirstPosition, 1, firstPositionSpin));
    m_applying = applying;
    // The last PDF name is not a field, so it is read outside the guarded block.
    m_saveName = m_store->value(remembered::kLabelLastPdf).toString();
}

// Called on every edit, and writes every field each time.
void LabelSheetDialog::saveSettings() const {
    const LabelLayout layout = labelLayout();
    const LabelSheet& sheet = layout.sheet;
    m_store->setValue(remembered::kLabelPreset, presetBox->currentData().toString());
    m_store->setValue(remembered::kLabelPageWidth, sheet.pageWidth);
    m_store->setValue(remembered::kLabelPageHeight, sheet.pageHeight);
    m_store->setValue(remembered::kLabelColumns, sheet.columns);
    m_store->setValue(remembered::kLabelRows, sheet.rows);
    m_store->setValue(remembered::kLabelWidth, sheet.labelWidth);
    m_store->setValue(remembered::kLabelHeight, sheet.labelHeight);
    m_store->setValue(remembered::kLabelTopMargin, sheet.topMargin);
    m_store->setValue(remembered::kLabelLeftMargin, sheet.leftMargin);
    m_store->setValue(remembered::kLabelHorizontalPitch, sheet.horizontalPitch);
    m_store->setValue(remembered::kLabelVerticalPitch, sheet.verticalPitch);
    m_store->setValue(remembered::kLabelBarcodeMargin, layout.marginMm);
    m_store->setValue(remembered::kLabelShowText, showTextCheck->isChecked());
    m_store->setValue(remembered::kLabelCopies, layout.copies);
    // Stored counting from 1, as the field shows it.
    m_store->setValue(remembered::kLabelFirstPosition, layout.firstSlot + 1);
    m_store->setValue(remembered::kLabelLastPdf, m_saveName);
}

QString LabelSheetDialog::outputProblem() const {
    const LabelLayout layout = labelLayout();
    QString problem = labelSheetProblem(layout.sheet);
    // A problem with the sheet takes precedence; the empty-list message appears only for a valid
    // sheet.
    if (problem.isEmpty() && m_codes.count < 1)
        problem = tr("Data List is empty.");
    // The first code that generates stands for the list: a label too small for it is refused before any
    // output, rather than leaving every label empty.
    const BarcodeSettings settings = labelSettings();
    // Codes that fail to generate are skipped. If none generates, no fit check is made and the
    // problem stays empty.
    for (int index = 0; problem.isEmpty() && index < m_codes.count; ++index) {
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        if (!generateBarcode(symbol, bitmap, m_codes.codeAt(index), settings, error, 0, RasterUse::None))
            continue;
        const SymbolPainter drawing(*symbol, settings.rotation, layout.moduleMm);
        // A drawing error leaves the problem empty, and the break after it still ends the search.
        if (drawing.error().isEmpty())
            problem = labelFitProblem(layout.sheet.labelSize(), drawing.size(), layout.marginMm,
                                      layout.moduleMm, settings.dpi);
        break;
    }
    return problem;
}

bool LabelSheetDialog::readyForOutput() {
    const QString problem = outputProblem();
    if (problem.isEmpty())
        return true;
    // The output is abandoned once the warning is shown.
    prompts().showMessage(this, MessageKind::Warning, problem, MessageButtons::Ok);
    return false;
}

void LabelSheetDialog::showOutputProblem() {
    const QString problem = outputProblem();
    previewWarning->setText(problem);
    previewWarning->setVisible(!problem.isEmpty());
}

void LabelSheetDialog::savePdf() {
    if (!readyForOutput())
        return;
    const auto withExtension = [](const QString& chosen) {
        // Example: "labels" becomes "labels.pdf"; "a.PDF" is kept, since the check ignores case.
        return chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? chosen
                                                                            : chosen + QStringLiteral(".pdf");
    };
    const std::optional<QString> name =
        askSaveFileNameConfirmingOverwrite(this, QStringLiteral("PDF|*.pdf"), m_saveName, withExtension);
    if (!name)
        return;
    saveSettings();
    // The progress dialog goes before any message: left open, it would show over the message box, modal,
    // and take the clicks meant for it.
    std::optional<LabelRunResult> result;
    QString failure;
    {
        ProgressObserver observer(this, tr("Writing the label sheets..."), m_codes.count);
        try {
            // An AppError leaves result empty and keeps its text for the message; any other
            // exception passes on to the caller.
            result = writeLabelSheetPdf(*name, labelSettings(), m_codes, labelLayout(), observer);
        } catch (const AppError& error) {
            failure = error.text();
        }
    }
    if (!result) {
        prompts().showMessage(this, MessageKind::Error, failure, MessageButtons::Ok);
        return;
    }
    // A cancelled run still gets a summary of what was placed before it stopped.
    showSummary(*result,
                result->cancelled ? tr("Cancelled: no file was written.") : tr("Saved %1.").arg(*name));
}

void LabelSheetDialog::print() {
    if (!readyForOutput())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const LabelRunResult result = printTo(printer);
    showSummary(result, result.cancelled ? tr("Printing was cancelled.") : tr("Printed."));
}

LabelRunResult LabelSheetDialog::printTo(QPrinter& printer) {
    const LabelLayout layout = labelLayout();
    // The sheet's geometry is measured from the paper's corner, so the printer's page is the sheet's page
    // and its origin the paper's corner.
    printer.setFullPage(true);
    // ExactMatch keeps the sheet's own size instead of snapping it to the nearest standard paper
    // size, and the margins are zero.
    printer.setPageLayout(QPageLayout(
        QPageSize(layout.sheet.pageSize(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    ProgressObserver observer(this, tr("Printing the label sheets..."), m_codes.count);
    LabelPageComposer composer(labelSettings(), m_codes, layout, observer);
    QPainter painter;
    bool started = false;
    // The painter begins only when a first page exists, so an empty run starts no print job. If
    // begin fails, nothing is painted and the composer's result is returned as it stands.
    while (composer.hasNextPage()) {
        if (!started) {
            started = painter.begin(&printer);
            if (!started)
                break;
        } else {
            // Each page after the first starts a new sheet of paper.
            printer.newPage();
        }
        composer.paintNextPage(painter);
    }
    if (started) {
        if (composer.result().cancelled)
            printer.abort(); // discards the job rather than printing part of it
        painter.end();
    }
    return composer.result();
}

// One phrase per count and noun, so that each language words its own plural.
static QString counted(qsizetype count, const char* one, const char* many) {
    // QT_TR_NOOP only marks the phrases for translation; tr translates them here. Example: 3 gives
    // "%1 labels" with 3 filled in.
    return count == 1 ? LabelSheetDialog::tr(one) : LabelSheetDialog::tr(many).arg(count);
}

void LabelSheetDialog::showSummary(const LabelRunResult& result, const QString& done) {
    QStringList lines{done,
                      tr("%1 placed on %2.")
                          .arg(counted(result.labelsPlaced, QT_TR_NOOP("1 label"), QT_TR_NOOP("%1 labels")),
                               counted(result.pages, QT_TR_NOOP("1 page"), QT_TR_NOOP("%1 pages")))};
    const auto& failed = result.failedRows;
    if (!failed.empty()) {
        lines << tr("%1 could not be placed:")
                     .arg(counted(static_cast<qsizetype>(failed.size()), QT_TR_NOOP("1 row"),
                                  QT_TR_NOOP("%1 rows")));
        // Example: 13 failed rows list the first 10, then "... and 3 more."
        for (std::size_t i = 0; i < std::min<std::size_t>(failed.size(), kShownFailures); ++i)
            lines << tr("Row %1: %2").arg(failed[i].row).arg(failed[i].error);
        if (failed.size() > kShownFailures)
            lines << tr("... and %1 more.").arg(failed.size() - kShownFailures);
    }
    // Any failed row makes the summary a warning.
    prompts().showMessage(this, failed.empty() ? MessageKind::Information : MessageKind::Warning,
                          lines.join(QLatin1Char('\n')), MessageButtons::Ok);
}

void LabelSheetDialog::paintPreview(QPainter& painter, const QRect& area) {
    painter.fillRect(area, palette().color(QPalette::Mid));
    LabelLayout layout = labelLayout();
    const LabelSheet& sheet = layout.sheet;
    if (sheet.pageWidth <= 0 || sheet.pageHeight <= 0)
        return;
    // Millimetres become device pixels through perMm, and scale fits the page with 4 pixels to
    // spare on each side. Example: A4 at 96 dpi in a 260 by 340 widget gives min(252 / 793.7, 332
    // / 1122.5), about 0.296.
    const double perMm = preview->logicalDpiX() / 25.4;
    const double scale = std::min((area.width() - 8) / (sheet.pageWidth * perMm),
                                  (area.height() - 8) / (sheet.pageHeight * perMm));
    const QSizeF page(sheet.pageWidth * perMm * scale, sheet.pageHeight * perMm * scale);
    // Centres the page in the area before scaling, so the offset is in widget pixels.
    painter.translate((area.width() - page.width()) / 2, (area.height() - page.height()) / 2);
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    painter.scale(scale, scale);
    // A sheet with a problem shows as a blank white page with no label outlines.
    if (!labelSheetProblem(sheet).isEmpty())
        return;
    // A zero-width pen is cosmetic: one device pixel wide at any scale.
    painter.setPen(QPen(QColor(190, 190, 190), 0));
    for (int slot = 0; slot < sheet.labelsPerPage(); ++slot) {
        const QRectF label = labelRect(sheet, slot);
        // labelRect is in millimetres; perMm turns it into pixels, and the painter's scale then
        // applies.
        painter.drawRect(QRectF(label.topLeft() * perMm, label.size() * perMm));
    }
    // A plain observer reports no progress, and the preview paints only the first page.
    LabelRunObserver quiet;
    LabelPageComposer composer(labelSettings(), m_codes, layout, quiet);
    if (composer.hasNextPage())
        composer.paintNextPage(painter);
}

} // namespace vantrel
