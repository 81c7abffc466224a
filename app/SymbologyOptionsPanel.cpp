#include "app/SymbologyOptionsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace vantrel {

namespace {

// Each numbered option's box: its label and the object name tests and settings find it by.
struct NumberedBox {
    SymbologyOption option;
    const char* label;
    const char* objectName;
};
constexpr NumberedBox kNumberedBoxes[] = {
    {SymbologyOption::ErrorCorrection,
     QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Error correction:"), "eccBox"},
    {SymbologyOption::Size, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Size:"), "sizeBox"},
    {SymbologyOption::Mask, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Mask:"), "maskBox"},
    {SymbologyOption::Columns, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Columns:"), "columnsBox"},
    {SymbologyOption::Rows, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Rows:"), "rowsBox"},
    {SymbologyOption::Security, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Security level:"),
     "securityBox"},
    {SymbologyOption::CheckDigit, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Check digit:"),
     "checkDigitBox"},
    {SymbologyOption::AddonGap, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Add-on gap:"),
     "addonGapBox"},
    {SymbologyOption::Mode, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "Mode:"), "modeBox"},
};

const NumberedBox& numberedBox(SymbologyOption option) {
    for (const NumberedBox& box : kNumberedBoxes)
        if (box.option == option)
            return box;
    return kNumberedBoxes[std::size(kNumberedBoxes) - 1];
}

// No value: libzint chooses.
constexpr int kAutomatic = -1;

} // namespace

SymbologyOptionsPanel::SymbologyOptionsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("symbologyOptionsPanel"));
    m_form = new QFormLayout(this);
    m_form->setContentsMargins(4, 2, 4, 2);
    m_form->setSpacing(2);
}

void SymbologyOptionsPanel::showOptions(Symbology symbology, const SymbologyOptions& options) {
    m_symbology = symbology;
    m_options = options;
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    const std::vector<SymbologyOption> offered = optionsOfSymbology(symbology);
    auto has = [&](SymbologyOption option) {
        return std::find(offered.begin(), offered.end(), option) != offered.end();
    };
    // GS1 first: beside the symbology it names what the data is.
    if (has(SymbologyOption::Gs1) && !isAlwaysGs1(symbology))
        addFlag("gs1Check", tr("GS1 data ([01]... or (01)...)"), &SymbologyOptions::gs1);
    for (const NumberedOption& option : numberedOptions(symbology))
        addNumbered(option);
    if (has(SymbologyOption::Mode))
        addPrimary();
    if (has(SymbologyOption::DataMatrixShape))
        addDataMatrixShape();
    if (has(SymbologyOption::Eci))
        addEci();
    if (has(SymbologyOption::FullMultibyte))
        addFlag("fullMultibyteCheck", tr("Full multibyte"), &SymbologyOptions::fullMultibyte);
    if (has(SymbologyOption::Gs1Separator))
        addFlag("gsSeparatorCheck", tr("GS1 separator GS instead of FNC1"),
                &SymbologyOptions::gs1GsSeparator);
    if (has(SymbologyOption::ReaderInit))
        addFlag("readerInitCheck", tr("Reader initialisation"), &SymbologyOptions::readerInit);
    if (has(SymbologyOption::Dotty))
        addFlag("dottyCheck", tr("Dots"), &SymbologyOptions::dotty);
    if (has(SymbologyOption::CompliantHeight))
        addFlag("compliantHeightCheck", tr("Standard height"), &SymbologyOptions::compliantHeight);
    if (has(SymbologyOption::TextStyle)) {
        addFlag("boldTextCheck", tr("Bold text"), &SymbologyOptions::boldText);
        addFlag("smallTextCheck", tr("Small text"), &SymbologyOptions::smallText);
    }
    setVisible(m_form->rowCount() > 0);
}

void SymbologyOptionsPanel::addNumbered(const NumberedOption& option) {
    auto* box = new QComboBox(this);
    const NumberedBox& shown = numberedBox(option.option);
    box->setObjectName(QString::fromLatin1(shown.objectName));
    box->addItem(tr("Automatic"), kAutomatic);
    if (option.choices.empty()) {
        for (int value = option.min; value <= option.max; ++value)
            box->addItem(QString::number(value), value);
    } else {
        for (const OptionChoice& choice : option.choices)
            box->addItem(QString::fromLatin1(choice.name), choice.value);
    }
    const std::optional<int> value = m_options.*numberedMember(option.option);
    box->setCurrentIndex(std::max(0, box->findData(value.value_or(kAutomatic))));
    const SymbologyOption which = option.option;
    connect(box, &QComboBox::activated, this, [this, box, which] {
        const int chosen = box->currentData().toInt();
        m_options.*numberedMember(which) = chosen == kAutomatic ? std::nullopt : std::optional<int>(chosen);
        changed();
    });
    m_form->addRow(tr(shown.label), box);
}

void SymbologyOptionsPanel::addEci() {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("eciBox"));
    box->addItem(tr("None"), 0);
    for (const OptionChoice& choice : eciChoices())
        box->addItem(QStringLiteral("%1 (%2)").arg(QLatin1String(choice.name)).arg(choice.value),
                     choice.value);
    box->setCurrentIndex(std::max(0, box->findData(m_options.eci)));
    connect(box, &QComboBox::activated, this, [this, box] {
        m_options.eci = box->currentData().toInt();
        changed();
    });
    m_form->addRow(tr("ECI:"), box);
}

void SymbologyOptionsPanel::addDataMatrixShape() {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("shapeBox"));
    box->addItem(tr("Any"), int(DataMatrixShape::Automatic));
    box->addItem(tr("Square only"), int(DataMatrixShape::SquareOnly));
    box->addItem(tr("Allow DMRE"), int(DataMatrixShape::AllowDmre));
    box->setCurrentIndex(int(m_options.dataMatrixShape));
    connect(box, &QComboBox::activated, this, [this, box] {
        m_options.dataMatrixShape = DataMatrixShape(box->currentData().toInt());
        changed();
    });
    m_form->addRow(tr("Automatic size:"), box);
}

void SymbologyOptionsPanel::addPrimary() {
    auto* edit = new QLineEdit(m_options.primary, this);
    edit->setObjectName(QStringLiteral("primaryEdit"));
    edit->setPlaceholderText(tr("Postcode, country, service"));
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_options.primary = text;
        changed();
    });
    m_form->addRow(tr("Primary:"), edit);
}

void SymbologyOptionsPanel::addFlag(const char* objectName, const QString& text,
                                    bool SymbologyOptions::*field) {
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::fromLatin1(objectName));
    check->setChecked(m_options.*field);
    connect(check, &QCheckBox::toggled, this, [this, field](bool checked) {
        m_options.*field = checked;
        changed();
    });
    m_form->addRow(check);
}

void SymbologyOptionsPanel::changed() {
    emit optionsChanged(m_symbology, m_options);
}

} // namespace vantrel
