// Resolution and module width: the controls over the physical size model, kept in step with the zoom strip.
#include "app/MainWindow.h"

#include "app/PreviewCanvas.h"
#include "app/ReadableNumber.h"
#include "app/StatusPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace vantrel {

namespace {

constexpr int kZoomScalePosition =
    200; // the zoom position that means scale 0: scale = (200 - position) / 100
constexpr int kModuleDecimals = 3;
const QColor kWarningColor(0xC0, 0, 0);

QString millimetres(double mm) {
    return readableNumber(mm, 'f', kModuleDecimals);
}

} // namespace

int MainWindow::zoomPosition(float scale) {
    return kZoomScalePosition - int(std::lround(double(scale) * 100.0));
}

float MainWindow::zoomScale(int position) const {
    return position >= m_zoomSlider->maximum() ? BarcodeSettings::kMinScale
                                               : float(kZoomScalePosition - position) * 0.01f;
}

QWidget* MainWindow::buildResolutionPanel(QWidget* parent) {
    QWidget* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("resolutionPanel"));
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
    m_moduleMmSpin = new QDoubleSpinBox(panel);
    m_moduleMmSpin->setObjectName(QStringLiteral("moduleMmSpin"));
    m_moduleMmSpin->setDecimals(kModuleDecimals);
    m_moduleMmSpin->setRange(kMinModuleMm, kMaxModuleMm);
    m_moduleMmSpin->setSingleStep(0.01);
    m_moduleMmSpin->setToolTip(tr("Module width (X-dimension)"));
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
    return panel;
}

void MainWindow::connectSizeControls() {
    connect(m_dpiBox->lineEdit(), &QLineEdit::editingFinished, this, &MainWindow::applyDpiText);
    connect(m_dpiBox, &QComboBox::activated, this, &MainWindow::applyDpiText);
    connect(m_moduleMmSpin, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        m_generator.set(&BarcodeSettings::moduleMm, mm);
        fitScaleToModule();
    });
    showSizeSettings();
}

void MainWindow::showSizeSettings() {
    const BarcodeSettings& settings = m_generator.settings();
    m_dpiBox->setCurrentText(QString::number(settings.dpi));
    {
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setValue(zoomPosition(settings.scale));
    }
    showModuleFit(fitModule(settings.moduleMm, settings.dpi));
}

void MainWindow::applyDpiText() {
    bool ok = false;
    const int dpi = m_dpiBox->currentText().trimmed().toInt(&ok);
    if (!ok || dpi < kMinDpi || dpi > kMaxDpi) {
        // The last good resolution stays; the box shows it again, with the reason beside the module width.
        m_dpiBox->setCurrentText(QString::number(m_generator.settings().dpi));
        showModuleFit(fitModule(m_generator.settings().moduleMm, m_generator.settings().dpi));
        QPalette palette = m_moduleFitLabel->palette();
        palette.setColor(QPalette::WindowText, kWarningColor);
        m_moduleFitLabel->setPalette(palette);
        m_moduleFitLabel->setText(
            tr("The resolution must be a whole number from %1 to %2 dpi.").arg(kMinDpi).arg(kMaxDpi));
        return;
    }
    if (dpi == m_generator.settings().dpi)
        return;
    m_generator.set(&BarcodeSettings::dpi, dpi);
    // The module keeps its width in mm; the pixels follow.
    fitScaleToModule();
}

void MainWindow::fitScaleToModule() {
    const ModuleFit fit = fitModule(m_generator.settings().moduleMm, m_generator.settings().dpi);
    m_generator.set(&BarcodeSettings::scale, fit.scale);
    {
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setValue(zoomPosition(fit.scale));
    }
    showModuleFit(fit);
    regenerateBarcode();
}

void MainWindow::takeModuleFromScale() {
    m_generator.set(&BarcodeSettings::moduleMm,
                    moduleMmAt(m_generator.settings().scale, m_generator.settings().dpi));
    showModuleFit(fitModule(m_generator.settings().moduleMm, m_generator.settings().dpi));
}

void MainWindow::showModuleFit(const ModuleFit& fit) {
    // Only a width that differs from the one shown is written back, so that typing in the box is not
    // disturbed.
    if (std::abs(m_moduleMmSpin->value() - fit.requestedMm) >= 0.0005) {
        const QSignalBlocker blocker(m_moduleMmSpin);
        m_moduleMmSpin->setValue(fit.requestedMm);
    }
    const double shownMm = moduleMmAt(m_generator.settings().scale, m_generator.settings().dpi);
    const double pixels = dotsPerModule(m_generator.settings().scale);
    QPalette palette = m_moduleFitLabel->parentWidget()->palette();
    if (fit.roundedFar()) {
        palette.setColor(QPalette::WindowText, kWarningColor);
        m_moduleFitLabel->setText(
            tr("Rounded to %1 mm (%2 px): more than 10 % off").arg(millimetres(shownMm)).arg(pixels));
        m_moduleFitLabel->setToolTip(tr("%1 mm is not a whole number of pixels at %2 dpi.")
                                         .arg(millimetres(fit.requestedMm))
                                         .arg(m_generator.settings().dpi));
    } else {
        m_moduleFitLabel->setText(tr("%1 px per module: %2 mm").arg(pixels).arg(millimetres(shownMm)));
        m_moduleFitLabel->setToolTip(QString());
    }
    m_moduleFitLabel->setPalette(palette);
}

QString MainWindow::printedSizeText(int width, int height) const {
    if (width <= 0 || height <= 0)
        return {};
    const QSizeF mm = printedSizeMm(QSize(width, height), m_generator.settings().dpi);
    return tr("%1x%2 mm at %3 dpi")
        .arg(readableNumber(mm.width(), 'f', 1), readableNumber(mm.height(), 'f', 1))
        .arg(m_generator.settings().dpi);
}

} // namespace vantrel
