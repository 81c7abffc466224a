#include "CsvImportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSettings>

#include <algorithm>

namespace {

constexpr int kMinimumWidth = 300; // room for the window's title and longer column names
const QString kDataColumnSetting = QStringLiteral("csvImport/dataColumn");
const QString kNameColumnSetting = QStringLiteral("csvImport/nameColumn");

// A header cell may be empty; the box still needs a text to pick it by.
QString columnLabel(const QStringList& header, int index) {
    const QString& name = header.at(index);
    return name.trimmed().isEmpty() ? QStringLiteral("Column %1").arg(index + 1) : name;
}

} // namespace

CsvImportDialog::CsvImportDialog(QWidget* parent, const QStringList& header) : QDialog(parent), m_header(header) {
    setObjectName(QStringLiteral("csvImportDialog"));
    setWindowTitle(QStringLiteral("Import CSV"));
    setMinimumWidth(kMinimumWidth);
    dataColumnBox = new QComboBox(this);
    dataColumnBox->setObjectName(QStringLiteral("dataColumnBox"));
    dataColumnBox->setToolTip(QStringLiteral("The column that holds the codes."));
    nameColumnBox = new QComboBox(this);
    nameColumnBox->setObjectName(QStringLiteral("nameColumnBox"));
    nameColumnBox->setToolTip(QStringLiteral("The column whose values can name the exported files."));
    nameColumnBox->addItem(QStringLiteral("(none)"));
    for (int i = 0; i < header.size(); ++i) {
        dataColumnBox->addItem(columnLabel(header, i));
        nameColumnBox->addItem(columnLabel(header, i));
    }
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Data column:"), dataColumnBox);
    layout->addRow(QStringLiteral("Name column:"), nameColumnBox);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        rememberChoices();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    restoreChoices();
}

int CsvImportDialog::dataColumn() const { return dataColumnBox->currentIndex(); }

int CsvImportDialog::nameColumn() const { return nameColumnBox->currentIndex() - 1; }

void CsvImportDialog::restoreChoices() {
    const QSettings settings;
    // Nothing remembered is no column; an empty name would pick an unnamed one.
    const auto remembered = [&](const QString& key) {
        return settings.contains(key) ? int(m_header.indexOf(settings.value(key).toString())) : -1;
    };
    dataColumnBox->setCurrentIndex(std::max(remembered(kDataColumnSetting), 0));
    nameColumnBox->setCurrentIndex(remembered(kNameColumnSetting) + 1);
}

void CsvImportDialog::rememberChoices() {
    QSettings settings;
    settings.setValue(kDataColumnSetting, m_header.at(dataColumn()));
    if (nameColumn() < 0)
        settings.remove(kNameColumnSetting);
    else
        settings.setValue(kNameColumnSetting, m_header.at(nameColumn()));
}
