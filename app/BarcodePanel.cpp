#include "app/BarcodePanel.h"

#include "app/ClampingSpinBox.h"
#include "app/PanelParts.h"
#include "app/SymbologyBox.h"
#include "app/SymbologyOptionsPanel.h"
#include "barcode/PhysicalSize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <zint.h>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kModuleDecimals = 3;
const QColor kWarningColor(0xC0, 0, 0);

void paintColorGlyph(QToolButton* button, ColorValue color) {
    QPixmap glyph(16, 16);
    QPainter painter(&glyph);
    painter.fillRect(QRect(0, 0, 16, 16), QColor(0xF2, 0xF2, 0xF2));
    painter.fillRect(QRect(1, 1, 14, 14), colorToQColor(color));
    painter.end();
    button->setIconSize(QSize(16, 16));
    button->setIcon(QIcon(glyph));
    button->update();
}

} // namespace

BarcodePanel::BarcodePanel(QWidget* parent) : QWidget(parent) {
    // As wide as its texts need (the window scrolls it on a narrow screen).
    setObjectName(QStringLiteral("barcodePanel"));
    auto* group = captionBox(tr("Barcode"), true, this);
    (new QVBoxLayout(this))->addWidget(group);
    layout()->setContentsMargins(4, 2, 2, 4);

    // Built in the order the Tab key visits them.
    QWidget* symbologyPanel = buildSymbologyPanel(group);
    QWidget* sizePanel = buildSizePanel(group);
    QWidget* colorsAndBorder = buildColorsAndBorder(group);
    QWidget* resolutionPanel = buildResolutionPanel(group);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(2, 4, 2, 2);
    groupLayout->setSpacing(0);
    groupLayout->addWidget(symbologyPanel);
    groupLayout->addWidget(sizePanel);
    groupLayout->addWidget(resolutionPanel);
    groupLayout->addWidget(colorsAndBorder);
    groupLayout->addStretch(1);
}

QWidget* BarcodePanel::buildSymbologyPanel(QWidget* parent) {
    QWidget* panel = namedPanel("symbologyPanel", parent);
    keepHeightAtLeast(panel, 46);
    m_symbologyBox = new SymbologyBox(panel);
    m_symbologyBox->setObjectName(QStringLiteral("symbologyBox"));
    m_symbologyBox->setToolTip(tr("Barcode symbology"));
    m_symbologyBox->setMaxVisibleItems(20);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("Symbology:"), panel));
    layout->addWidget(m_symbologyBox);
    m_optionsPanel = new SymbologyOptionsPanel(panel);
    layout->addWidget(m_optionsPanel);
    connect(m_symbologyBox, &QComboBox::activated, this, &BarcodePanel::symbologyActivated);
    connect(m_optionsPanel, &SymbologyOptionsPanel::optionsChanged, this, &BarcodePanel::optionsChanged);
    return panel;
}

QWidget* BarcodePanel::buildSizePanel(QWidget* parent) {
    QWidget* panel = namedPanel("sizePanel", parent);
    keepHeightAtLeast(panel, 55);
    m_heightSpin =
        newSpinBox("heightSpin", BarcodeSettings::kBarHeightRange, 50, QT_TR_NOOP("Barcode height"), panel);
    m_whitespaceSpin = newSpinBox("whitespaceSpin", BarcodeSettings::kWhitespaceRange, 0,
                                  QT_TR_NOOP("Whitespace width"), panel);
    m_verticalWhitespaceSpin =
        newSpinBox("verticalWhitespaceSpin", BarcodeSettings::kVerticalWhitespaceRange, 0,
                   QT_TR_NOOP("Whitespace above and below, outside a border"), panel);
    m_quietZonesCheck = new QCheckBox(tr("Quiet zones"), panel);
    m_quietZonesCheck->setObjectName(QStringLiteral("quietZonesCheck"));
    m_quietZonesCheck->setToolTip(tr("Add the symbology's standard quiet zones besides the whitespace."));
    m_showTextCheck = new QCheckBox(tr("Show Text"), panel);
    m_showTextCheck->setObjectName(QStringLiteral("showTextCheck"));
    m_showTextCheck->setChecked(true);
    m_showTextCheck->setToolTip(tr("Show\\Hide text."));
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);
    layout->addWidget(new QLabel(tr("Height:"), panel), 0, 0);
    layout->addWidget(m_heightSpin, 1, 0);
    layout->addWidget(new QLabel(tr("Whitespace:"), panel), 0, 1);
    layout->addWidget(m_whitespaceSpin, 1, 1);
    layout->addWidget(new QLabel(tr("Vertical:"), panel), 0, 2);
    layout->addWidget(m_verticalWhitespaceSpin, 1, 2);
    layout->addWidget(m_quietZonesCheck, 0, 3);
    layout->addWidget(m_showTextCheck, 1, 3);
    layout->setColumnStretch(4, 1);
    connect(m_heightSpin, &QSpinBox::textChanged, this,
            [this] { reportNumber(m_heightSpin, &BarcodePanel::barHeightChanged); });
    connect(m_whitespaceSpin, &QSpinBox::textChanged, this,
            [this] { reportNumber(m_whitespaceSpin, &BarcodePanel::whitespaceChanged); });
    connect(m_verticalWhitespaceSpin, &QSpinBox::textChanged, this,
            [this] { reportNumber(m_verticalWhitespaceSpin, &BarcodePanel::verticalWhitespaceChanged); });
    connect(m_quietZonesCheck, &QCheckBox::toggled, this, &BarcodePanel::quietZonesToggled);
    connect(m_showTextCheck, &QCheckBox::clicked, this, &BarcodePanel::showTextClicked);
    return panel;
}

QWidget* BarcodePanel::buildColorsAndBorder(QWidget* parent) {
    QWidget* panel = namedPanel("optionsPanel", parent);
    keepHeightAtLeast(panel, 86);
    auto* colors = captionBox(tr("Colors"), false, panel);
    m_backgroundColorButton = smallToolButton("backgroundColorButton", nullptr, colors);
    m_foregroundColorButton = smallToolButton("foregroundColorButton", nullptr, colors);
    for (QToolButton* button : {m_backgroundColorButton, m_foregroundColorButton})
        button->setFixedSize(23, 22);
    m_backgroundColorButton->setToolTip(tr("Choose background color."));
    m_foregroundColorButton->setToolTip(tr("Choose foreground color."));
    auto* colorsLayout = new QGridLayout(colors);
    colorsLayout->setContentsMargins(6, 4, 6, 4);
    colorsLayout->setVerticalSpacing(2);
    colorsLayout->addWidget(new QLabel(tr("Background:"), colors), 0, 0);
    colorsLayout->addWidget(m_backgroundColorButton, 0, 1);
    colorsLayout->addWidget(new QLabel(tr("Foreground:"), colors), 1, 0);
    colorsLayout->addWidget(m_foregroundColorButton, 1, 1);

    auto* border = captionBox(tr("Border"), false, panel);
    m_borderTypeBox = new QComboBox(border);
    m_borderTypeBox->setObjectName(QStringLiteral("borderTypeBox"));
    // In BorderType's order.
    m_borderTypeBox->addItems({tr("None"), tr("Top and Bottom"), tr("All")});
    m_borderTypeBox->setToolTip(tr("Border type"));
    // A combo box may be squeezed below its longest entry, which would then be cut.
    m_borderTypeBox->setMinimumWidth(m_borderTypeBox->sizeHint().width());
    m_borderWidthSpin = newSpinBox("borderWidthSpin", BarcodeSettings::kBorderWidthRange, 1,
                                   QT_TR_NOOP("Border width"), border);
    m_borderWidthSpin->setEnabled(false);
    auto* borderLayout = new QVBoxLayout(border);
    borderLayout->setContentsMargins(6, 4, 6, 4);
    borderLayout->setSpacing(2);
    borderLayout->addWidget(m_borderTypeBox);
    borderLayout->addWidget(m_borderWidthSpin);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(colors);
    layout->addWidget(border, 1);

    connect(m_backgroundColorButton, &QToolButton::clicked, this, &BarcodePanel::backgroundColorClicked);
    connect(m_foregroundColorButton, &QToolButton::clicked, this, &BarcodePanel::foregroundColorClicked);
    connect(m_borderTypeBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < 3)
            emit borderTypeActivated(BorderType(index));
    });
    connect(m_borderWidthSpin, &QSpinBox::textChanged, this,
            [this] { reportNumber(m_borderWidthSpin, &BarcodePanel::borderWidthChanged); });
    return panel;
}

QWidget* BarcodePanel::buildResolutionPanel(QWidget* parent) {
    QWidget* panel = namedPanel("resolutionPanel", parent);
    m_dpiBox = new QComboBox(panel);
    m_dpiBox->setObjectName(QStringLiteral("dpiBox"));
    m_dpiBox->setEditable(true);
    m_dpiBox->setInsertPolicy(QComboBox::NoInsert);
    for (int dpi : kCommonDpis)
        m_dpiBox->addItem(QString::number(dpi));
    m_dpiBox->setCurrentText(QString::number(kDefaultDpi));
    // Digits only; the range is checked when the resolution is applied, so that a wrong one gets a message.
    m_dpiBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), m_dpiBox));
    m_dpiBox->setToolTip(tr("Resolution in dots per inch, %1 to %2").arg(kMinDpi).arg(kMaxDpi));
    m_moduleMmSpin = new ClampingDoubleSpinBox(panel);
    m_moduleMmSpin->setObjectName(QStringLiteral("moduleMmSpin"));
    m_moduleMmSpin->setDecimals(kModuleDecimals);
    m_moduleMmSpin->setRange(kMinModuleMm, kMaxModuleMm);
    m_moduleMmSpin->setSingleStep(0.01);
    showModuleWidthHint(BarcodeSettings{}.symbology);
    m_moduleFitLabel = new QLabel(panel);
    m_moduleFitLabel->setObjectName(QStringLiteral("moduleFitLabel"));
    // The rounding warning can be longer than the panel is wide: it wraps onto a second line, whose room
    // is kept, so that the panels below do not move when it comes and goes.
    m_moduleFitLabel->setWordWrap(true);
    m_moduleFitLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_moduleFitLabel->setMinimumHeight(2 * m_moduleFitLabel->fontMetrics().lineSpacing());
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);
    layout->addWidget(new QLabel(tr("Resolution (dpi):"), panel), 0, 0);
    layout->addWidget(m_dpiBox, 1, 0);
    layout->addWidget(new QLabel(tr("Module (mm):"), panel), 0, 1);
    layout->addWidget(m_moduleMmSpin, 1, 1);
    layout->addWidget(m_moduleFitLabel, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    connect(m_dpiBox->lineEdit(), &QLineEdit::editingFinished, this, &BarcodePanel::dpiEntered);
    connect(m_dpiBox, &QComboBox::activated, this, &BarcodePanel::dpiEntered);
    connect(m_moduleMmSpin, &QDoubleSpinBox::valueChanged, this, &BarcodePanel::moduleMmChanged);
    return panel;
}

QSpinBox* BarcodePanel::newSpinBox(const char* name, SettingRange range, int value, const char* hint,
                                   QWidget* parent) {
    auto* spinBox = new ClampingSpinBox(parent);
    spinBox->setObjectName(QString::fromLatin1(name));
    spinBox->setRange(range.min, range.max);
    spinBox->setValue(value);
    spinBox->setToolTip(tr(hint));
    spinBox->setMinimumWidth(60);
    return spinBox;
}

void BarcodePanel::reportNumber(QSpinBox* spinBox, void (BarcodePanel::*changed)(int)) {
    const QString text = spinBox->cleanText();
    if (text.isEmpty())
        return; // the user is deleting the number
    bool isNumber = false;
    int value = text.toInt(&isNumber);
    if (!isNumber)
        value = spinBox->minimum();
    // A value outside the range is used clamped until the spin box corrects its text on losing focus.
    emit(this->*changed)(std::clamp(value, spinBox->minimum(), spinBox->maximum()));
}

const SymbologyEntry* BarcodePanel::symbologyEntry() const {
    return m_symbologyBox->entry();
}

bool BarcodePanel::selectSymbology(Symbology symbology) {
    return m_symbologyBox->selectSymbology(symbology);
}

void BarcodePanel::showOptions(Symbology symbology, const SymbologyOptions& options) {
    m_optionsPanel->showOptions(symbology, options);
    showModuleWidthHint(symbology);
}

void BarcodePanel::showModuleWidthHint(Symbology symbology) {
    // libzint's raster sets MaxiCode's hexagons 5 modules apart: a module of the usual width would print
    // it at twice the standard's size.
    m_moduleMmSpin->setToolTip(symbology == Symbology{BARCODE_MAXICODE}
                                   ? tr("Module width: a fifth of MaxiCode's hexagon pitch; 0.185 mm prints "
                                        "the standard's 28 x 27 mm")
                                   : tr("Module width (X-dimension)"));
}

void BarcodePanel::showNumbers(int barHeight, int whitespace, int verticalWhitespace, int borderWidth) {
    const QSignalBlocker height(m_heightSpin), white(m_whitespaceSpin), vertical(m_verticalWhitespaceSpin),
        width(m_borderWidthSpin);
    m_heightSpin->setValue(barHeight);
    m_whitespaceSpin->setValue(whitespace);
    m_verticalWhitespaceSpin->setValue(verticalWhitespace);
    m_borderWidthSpin->setValue(borderWidth);
}

void BarcodePanel::showBorderType(BorderType type) {
    m_borderTypeBox->setCurrentIndex(int(type));
    m_borderWidthSpin->setEnabled(type != BorderType::None);
}

void BarcodePanel::setShowTextChecked(bool checked) {
    m_showTextCheck->setChecked(checked);
}

void BarcodePanel::setQuietZonesChecked(bool checked) {
    const QSignalBlocker blocker(m_quietZonesCheck);
    m_quietZonesCheck->setChecked(checked);
}

void BarcodePanel::showColors(ColorValue background, ColorValue foreground) {
    paintColorGlyph(m_backgroundColorButton, background);
    paintColorGlyph(m_foregroundColorButton, foreground);
}

void BarcodePanel::showDpi(int dpi) {
    m_dpiBox->setCurrentText(QString::number(dpi));
}

void BarcodePanel::showModuleMm(double mm) {
    // Only a width that differs from the one shown is written back, so that typing in the box is not
    // disturbed.
    if (std::abs(m_moduleMmSpin->value() - mm) < 0.0005)
        return;
    const QSignalBlocker blocker(m_moduleMmSpin);
    m_moduleMmSpin->setValue(mm);
}

QString BarcodePanel::dpiText() const {
    return m_dpiBox->currentText();
}

void BarcodePanel::showModuleFit(const QString& text, const QString& toolTip, bool warning) {
    QPalette palette = m_moduleFitLabel->parentWidget()->palette();
    if (warning)
        palette.setColor(QPalette::WindowText, kWarningColor);
    m_moduleFitLabel->setText(text);
    m_moduleFitLabel->setToolTip(toolTip);
    m_moduleFitLabel->setPalette(palette);
}

void BarcodePanel::showResolutionProblem(const QString& text) {
    QPalette palette = m_moduleFitLabel->palette();
    palette.setColor(QPalette::WindowText, kWarningColor);
    m_moduleFitLabel->setPalette(palette);
    m_moduleFitLabel->setText(text);
}

} // namespace vantrel
