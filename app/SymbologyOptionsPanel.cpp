#include "app/SymbologyOptionsPanel.h"

#include "app/ClampingSpinBox.h"
#include "barcode/Gs1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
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
    {SymbologyOption::CompositeType, QT_TRANSLATE_NOOP("vantrel::SymbologyOptionsPanel", "2-D part (CC-):"),
     "compositeTypeBox"},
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
    if (has(SymbologyOption::Composite))
        addComposite();
    if (has(SymbologyOption::Gs1) && !isAlwaysGs1(symbology))
        addFlag("gs1Check", tr("GS1 data ([01]... or (01)...)"), &SymbologyOptions::gs1);
    if (has(SymbologyOption::Gs1DigitalLink))
        addDigitalLink();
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
    if (has(SymbologyOption::StructuredAppend))
        addStructuredAppend();
    if (has(SymbologyOption::ReaderInit))
        addFlag("readerInitCheck", tr("Reader initialisation"), &SymbologyOptions::readerInit);
    if (has(SymbologyOption::Dotty)) {
        addFlag("dottyCheck", tr("Dots"), &SymbologyOptions::dotty);
        addDotSize();
    }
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

void SymbologyOptionsPanel::addComposite() {
    auto* edit = new QLineEdit(m_options.composite, this);
    edit->setObjectName(QStringLiteral("compositeEdit"));
    // Empty, the catalogue's example is encoded: the placeholder shows it.
    edit->setPlaceholderText(compositeComponent(m_symbology, SymbologyOptions()));
    edit->setToolTip(tr("The 2-D part's GS1 data, drawn above the linear part typed in the input."));
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_options.composite = text;
        m_options.compositeFromRow = false; // typed, it is the user's own again, empty for the example
        changed();
    });
    m_form->addRow(tr("2-D component:"), edit);
}

void SymbologyOptionsPanel::addDigitalLink() {
    const QString defaultDomain = QString::fromLatin1(kDefaultDigitalLinkDomain);
    auto* check = new QCheckBox(tr("GS1 Digital Link URI"), this);
    check->setObjectName(QStringLiteral("digitalLinkCheck"));
    check->setToolTip(tr("GS1 data typed as [01]... or (01)..., encoded as the GS1 Digital Link URI of its "
                         "AIs, which phones open and tills read."));
    check->setChecked(!m_options.gs1DigitalLink.isEmpty());
    auto* domain =
        new QLineEdit(m_options.gs1DigitalLink == defaultDomain ? QString() : m_options.gs1DigitalLink, this);
    domain->setObjectName(QStringLiteral("digitalLinkDomainEdit"));
    domain->setPlaceholderText(defaultDomain);
    domain->setEnabled(check->isChecked());
    auto* gs1 = findChild<QCheckBox*>(QStringLiteral("gs1Check"));
    auto store = [this, check, domain, gs1, defaultDomain] {
        domain->setEnabled(check->isChecked());
        const QString typed = domain->text().trimmed();
        m_options.gs1DigitalLink = !check->isChecked() ? QString() : typed.isEmpty() ? defaultDomain : typed;
        // The symbol carries a URI: GS1 data and a Digital Link exclude each other.
        if (check->isChecked() && gs1 && gs1->isChecked()) {
            const QSignalBlocker blocker(gs1);
            gs1->setChecked(false);
            m_options.gs1 = false;
        }
        changed();
    };
    connect(check, &QCheckBox::toggled, this, store);
    connect(domain, &QLineEdit::textEdited, this, store);
    if (gs1)
        connect(gs1, &QCheckBox::toggled, check, [check](bool on) {
            if (on)
                check->setChecked(false);
        });
    m_form->addRow(check);
    m_form->addRow(tr("Domain:"), domain);
}

void SymbologyOptionsPanel::addStructuredAppend() {
    auto* count = new ClampingSpinBox(this);
    count->setObjectName(QStringLiteral("appendCountSpin"));
    // The lowest value stands for no sequence: a sequence has at least two symbols.
    count->setRange(1, kMaxStructuredAppendCount);
    count->setSpecialValueText(tr("None"));
    count->setValue(std::max(1, m_options.structuredAppend.count));
    auto* index = new ClampingSpinBox(this);
    index->setObjectName(QStringLiteral("appendIndexSpin"));
    index->setPrefix(tr("symbol "));
    auto* id = new QLineEdit(m_options.structuredAppend.id, this);
    id->setObjectName(QStringLiteral("appendIdEdit"));
    id->setPlaceholderText(tr("Optional"));
    id->setToolTip(tr("The same ID in every symbol of the sequence, printable ASCII."));
    id->setMaxLength(kMaxStructuredAppendId);
    id->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ -~]*")), id));
    auto showSequence = [count, index, id] {
        const bool inSequence = count->value() >= 2;
        index->setRange(1, std::max(1, count->value()));
        index->setEnabled(inSequence);
        id->setEnabled(inSequence);
    };
    showSequence();
    index->setValue(std::max(1, m_options.structuredAppend.index));
    auto store = [this, count, index, id, showSequence] {
        showSequence();
        StructuredAppend& append = m_options.structuredAppend;
        append = StructuredAppend();
        if (count->value() >= 2)
            append = {index->value(), count->value(), id->text()};
        changed();
    };
    connect(count, &QSpinBox::valueChanged, this, store);
    connect(index, &QSpinBox::valueChanged, this, store);
    connect(id, &QLineEdit::textEdited, this, store);
    auto* row = new QHBoxLayout;
    row->addWidget(index, 1);
    row->addWidget(new QLabel(tr("of"), this));
    row->addWidget(count, 1);
    m_form->addRow(tr("Structured append:"), row);
    m_form->addRow(tr("Sequence ID:"), id);
}

void SymbologyOptionsPanel::addDotSize() {
    auto* spin = new ClampingDoubleSpinBox(this);
    spin->setObjectName(QStringLiteral("dotSizeSpin"));
    spin->setDecimals(2);
    spin->setRange(double(kMinDotSize), double(kMaxDotSize));
    spin->setSingleStep(0.1);
    spin->setSuffix(tr(" modules"));
    spin->setValue(double(m_options.dotSize));
    spin->setEnabled(isDrawnAsDots(m_symbology, m_options));
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        m_options.dotSize = float(value);
        changed();
    });
    // Only dots have a size: the box follows the dots' check box.
    if (auto* dotty = findChild<QCheckBox*>(QStringLiteral("dottyCheck")))
        connect(dotty, &QCheckBox::toggled, spin,
                [this, spin] { spin->setEnabled(isDrawnAsDots(m_symbology, m_options)); });
    m_form->addRow(tr("Dot size:"), spin);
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
