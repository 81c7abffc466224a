/*
 * Lets the user pick, from a CSV header, the columns holding codes, file names and composite 2-D
 * parts, and with a header reader also the delimiter. The constructor builds the widgets, then
 * either fills the delimiter box and reads the columns through the reader, or fills the columns
 * straight from the given header. Each delimiter change rereads the header and applies the
 * remembered choices again. Choices are saved by column name when OK is pressed and looked up by
 * name later, so a file with reordered columns gets the same picks. The name and composite boxes
 * start with "(none)", so their indices are one more than the header index.
 */
#include "app/datalist/CsvImportDialog.h"

#include "app/RememberedSettings.h"
#include "barcode/AppError.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>

namespace vantrel {

namespace {

constexpr int kMinimumWidth = 300; // room for the window's title and longer column names

// The delimiter box's items, in order, with the names the setting keeps.
constexpr std::array<std::pair<CsvDelimiter, const char*>, 4> kDelimiters = {{
    {CsvDelimiter::Detect, QT_TRANSLATE_NOOP("vantrel::CsvImportDialog", "Detect")},
    {CsvDelimiter::Comma, QT_TRANSLATE_NOOP("vantrel::CsvImportDialog", "Comma")},
    {CsvDelimiter::Semicolon, QT_TRANSLATE_NOOP("vantrel::CsvImportDialog", "Semicolon")},
    {CsvDelimiter::Tab, QT_TRANSLATE_NOOP("vantrel::CsvImportDialog", "Tab")},
}};

// Returns the untranslated name the setting stores, not the shown text; a value missing from the
// table gives an empty string.
QString delimiterName(CsvDelimiter delimiter) {
    for (const auto& [value, name] : kDelimiters) {
        if (value == delimiter)
            return QString::fromLatin1(name);
    }
    return QString();
}

// A header cell may be empty; the box still needs a text to pick it by.
QString columnLabel(const QStringList& header, int index) {
    const QString& name = header.at(index);
    // Example: header {"sku", " "} gives "sku" and "Column 2", since a blank cell counts as empty
    // and the index is zero-based.
    return name.trimmed().isEmpty() ? CsvImportDialog::tr("Column %1").arg(index + 1) : name;
}

} // namespace

CsvImportDialog::CsvImportDialog(QWidget* parent, const QStringList& header,
                                 const CsvHeaderReader& readHeader)
    : QDialog(parent), m_readHeader(readHeader), m_header(header) {
    setObjectName(QStringLiteral("csvImportDialog"));
    setWindowTitle(tr("Import CSV"));
    setMinimumWidth(kMinimumWidth);
    delimiterBox = new QComboBox(this);
    delimiterBox->setObjectName(QStringLiteral("delimiterBox"));
    delimiterBox->setToolTip(tr("What separates the fields; Detect takes it from the header line."));
    dataColumnBox = new QComboBox(this);
    dataColumnBox->setObjectName(QStringLiteral("dataColumnBox"));
    dataColumnBox->setToolTip(tr("The column that holds the codes."));
    nameColumnBox = new QComboBox(this);
    nameColumnBox->setObjectName(QStringLiteral("nameColumnBox"));
    nameColumnBox->setToolTip(tr("The column whose values can name the exported files."));
    compositeColumnBox = new QComboBox(this);
    compositeColumnBox->setObjectName(QStringLiteral("compositeColumnBox"));
    // The composite box starts disabled, so compositeColumn reports -1 until a caller offers it.
    offerCompositeColumn(false);
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->hide();
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Delimiter:"), delimiterBox);
    layout->addRow(tr("Data column:"), dataColumnBox);
    layout->addRow(tr("Name column:"), nameColumnBox);
    layout->addRow(tr("Composite part column:"), compositeColumnBox);
    layout->addRow(problemLabel);
    layout->addRow(buttons);
    // Without a reader the delimiter row is hidden and the header passed in is used as it is.
    layout->setRowVisible(delimiterBox, bool(m_readHeader));
    // The choices are saved before accepting, so settings are written only on OK, never on Cancel.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        rememberChoices();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (m_readHeader) {
        fillDelimiters();
        readColumns();
        // Rereading clears and refills the boxes, which drops the current picks, so restoreChoices
        // must run after it.
        connect(delimiterBox, &QComboBox::currentIndexChanged, this, [this] {
            readColumns();
            restoreChoices();
        });
    } else {
        fillColumns();
    }
    // On the reader path m_header has already been replaced by readColumns, so remembered names
    // are matched against the freshly read header.
    restoreChoices();
}

int CsvImportDialog::dataColumn() const {
    return dataColumnBox->currentIndex();
}

int CsvImportDialog::nameColumn() const {
    // Subtracting 1 skips "(none)": box index 0 gives -1 and box index 3 gives header column 2.
    return nameColumnBox->currentIndex() - 1;
}

void CsvImportDialog::offerCompositeColumn(bool offered) {
    compositeColumnBox->setEnabled(offered);
    compositeColumnBox->setToolTip(
        offered ? tr("The column with each row's 2-D part, drawn above the code as its composite component.")
                : tr("Only a composite symbology takes a 2-D part from a column."));
}

int CsvImportDialog::compositeColumn() const {
    // While the box is disabled, any index left in it is ignored.
    return compositeColumnBox->isEnabled() ? compositeColumnBox->currentIndex() - 1 : -1;
}

CsvDelimiter CsvImportDialog::rememberedDelimiter() {
    // A missing or unknown stored name matches no item and falls through to Detect.
    const QString name = SettingsFile().value(remembered::kCsvDelimiter).toString();
    for (const auto& [value, itemName] : kDelimiters) {
        if (name == QLatin1String(itemName))
            return value;
    }
    return CsvDelimiter::Detect;
}

// The delimiter as it reads inside "Detect (%1)".
QString CsvImportDialog::detectedName(CsvDelimiter delimiter) {
    switch (delimiter) {
    case CsvDelimiter::Semicolon:
        return tr("semicolon");
    case CsvDelimiter::Tab:
        return tr("tab");
    case CsvDelimiter::Comma:
    // Detect has no name of its own, so it reads as "comma", the same text as the fallback used
    // when detection fails.
    case CsvDelimiter::Detect:
        break;
    }
    return tr("comma");
}

// "Detect" names what it detected, so that the user sees what the file was read with.
void CsvImportDialog::fillDelimiters() {
    QString detected;
    try {
        // Detection runs once here only to label the item; if the header cannot be read, the label
        // says comma and readColumns then shows the error.
        detected = detectedName(m_readHeader(CsvDelimiter::Detect).delimiter);
    } catch (const AppError&) {
        detected = detectedName(CsvDelimiter::Comma);
    }
    // Keeps the box from signalling while it is filled and set.
    const QSignalBlocker blocker(delimiterBox);
    for (const auto& [value, name] : kDelimiters) {
        delimiterBox->addItem(value == CsvDelimiter::Detect ? tr("Detect (%1)").arg(detected) : tr(name),
                              QVariant::fromValue(int(value)));
    }
    // findData gives -1 when the remembered value has no item; the max clamps that to 0, the
    // Detect item.
    delimiterBox->setCurrentIndex(std::max(0, delimiterBox->findData(int(rememberedDelimiter()))));
}

// Reads the header with the chosen delimiter; a header that cannot be read leaves no column to pick.
void CsvImportDialog::readColumns() {
    const auto chosen = CsvDelimiter(delimiterBox->currentData().toInt());
    try {
        const CsvHeader header = m_readHeader(chosen);
        m_header = header.names;
        // Keeps the delimiter actually used, so after Detect it holds the detected one that
        // delimiter() reports.
        m_delimiter = header.delimiter;
        problemLabel->hide();
    } catch (const AppError& error) {
        // On failure m_delimiter keeps its previous value; the emptied header disables OK in
        // fillColumns.
        m_header.clear();
        problemLabel->setText(error.text());
        problemLabel->show();
    }
    fillColumns();
}

void CsvImportDialog::fillColumns() {
    dataColumnBox->clear();
    nameColumnBox->clear();
    nameColumnBox->addItem(tr("(none)"));
    compositeColumnBox->clear();
    compositeColumnBox->addItem(tr("(none)"));
    for (int i = 0; i < m_header.size(); ++i) {
        dataColumnBox->addItem(columnLabel(m_header, i));
        nameColumnBox->addItem(columnLabel(m_header, i));
        compositeColumnBox->addItem(columnLabel(m_header, i));
    }
    // With no columns OK stays disabled, so rememberChoices never indexes an empty header.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_header.isEmpty());
}

void CsvImportDialog::restoreChoices() {
    const SettingsFile settings;
    // Nothing remembered is no column; an empty name would pick an unnamed one.
    const auto rememberedColumn = [&](const RememberedSetting& setting) {
        // indexOf gives -1 for a name missing from this header; the +1 on the optional boxes turns
        // that into "(none)".
        return settings.contains(setting) ? int(m_header.indexOf(settings.value(setting).toString())) : -1;
    };
    // Example: a remembered "sku" in header {"id","sku"} gives index 1; a missing name gives -1,
    // clamped to the first column.
    dataColumnBox->setCurrentIndex(std::max(rememberedColumn(remembered::kCsvDataColumn), 0));
    nameColumnBox->setCurrentIndex(rememberedColumn(remembered::kCsvNameColumn) + 1);
    compositeColumnBox->setCurrentIndex(rememberedColumn(remembered::kCsvCompositeColumn) + 1);
}

void CsvImportDialog::rememberChoices() {
    SettingsFile settings;
    // dataColumn is at least 0 here, because OK is enabled only when the header has columns.
    settings.setValue(remembered::kCsvDataColumn, m_header.at(dataColumn()));
    if (nameColumn() < 0)
        settings.remove(remembered::kCsvNameColumn);
    else
        settings.setValue(remembered::kCsvNameColumn, m_header.at(nameColumn()));
    // A choice not offered was not made: the one of the last composite import stays.
    if (compositeColumnBox->isEnabled()) {
        if (compositeColumn() < 0)
            settings.remove(remembered::kCsvCompositeColumn);
        else
            settings.setValue(remembered::kCsvCompositeColumn, m_header.at(compositeColumn()));
    }
    // Without a reader the box is empty and hidden, so the remembered delimiter is left as it was.
    if (m_readHeader)
        settings.setValue(remembered::kCsvDelimiter,
                          delimiterName(CsvDelimiter(delimiterBox->currentData().toInt())));
}

} // namespace vantrel
