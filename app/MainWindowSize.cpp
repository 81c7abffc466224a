// Resolution and module width: the controls over the physical size model, kept in step with the zoom strip.
#include "app/MainWindow.h"

#include "app/BarcodePanel.h"
#include "app/ReadableNumber.h"

#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace vantrel {

namespace {

// For example, scale 1.5 sits at position 200 - 150 = 50.
constexpr int kZoomScalePosition =
    200; // the zoom position that means scale 0: scale = (200 - position) / 100
// Every module width shown here has three decimal places.
constexpr int kModuleDecimals = 3;

QString millimetres(double mm) {
    return readableNumber(mm, 'f', kModuleDecimals);
}

} // namespace

// Rounds the scale to the nearest hundredth before converting. Scale 1.0 gives position 100, and
// scale 2.0 gives 0.
int MainWindow::zoomPosition(float scale) {
    return kZoomScalePosition - int(std::lround(double(scale) * 100.0));
}

// At the slider's far end the scale is BarcodeSettings::kMinScale instead of (200 - position) /
// 100. Elsewhere, position 50 gives (200 - 50) * 0.01 = 1.5.
float MainWindow::zoomScale(int position) const {
    return position >= m_zoomSlider->maximum() ? BarcodeSettings::kMinScale
                                               : float(kZoomScalePosition - position) * 0.01f;
}

// Both a typed resolution and a changed module width end in fitScaleToModule, which keeps the
// width in mm and picks the scale. The controls are then filled once from the current settings.
void MainWindow::connectSizeControls() {
    connect(m_barcodePanel, &BarcodePanel::dpiEntered, this, &MainWindow::applyDpiText);
    connect(m_barcodePanel, &BarcodePanel::moduleMmChanged, this, [this](double mm) {
        m_generator.set(&BarcodeSettings::moduleMm, mm);
        fitScaleToModule();
    });
    showSizeSettings();
}

// Fills the resolution box, zoom strip and module line from the settings without generating. The
// blocker stops the slider's value change from reaching any zoom slot, since the settings already
// hold that scale.
void MainWindow::showSizeSettings() {
    const BarcodeSettings& settings = m_generator.settings();
    m_barcodePanel->showDpi(settings.dpi);
    {
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setValue(zoomPosition(settings.scale));
    }
    showModuleFit(fitModule(settings.moduleMm, settings.dpi));
}

// Unparsable or out-of-range text puts the stored resolution back rather than clamping it. An
// unchanged value returns without regenerating.
void MainWindow::applyDpiText() {
    bool ok = false;
    const int dpi = m_barcodePanel->dpiText().trimmed().toInt(&ok);
    if (!ok || dpi < kMinDpi || dpi > kMaxDpi) {
        // The last good resolution stays; the box shows it again, with the reason beside the module width.
        m_barcodePanel->showDpi(m_generator.settings().dpi);
        showModuleFit(fitModule(m_generator.settings().moduleMm, m_generator.settings().dpi));
        m_barcodePanel->showResolutionProblem(
            tr("The resolution must be a whole number from %1 to %2 dpi.").arg(kMinDpi).arg(kMaxDpi));
        return;
    }
    if (dpi == m_generator.settings().dpi)
        return;
    m_generator.set(&BarcodeSettings::dpi, dpi);
    // The module keeps its width in mm; the pixels follow.
    fitScaleToModule();
}

// Keeps the requested width, adopts the fit's scale, then updates the slider, the module line and
// the barcode. The slider moves under a blocker so this does not come back as a zoom change.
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

// Works the other way round: when the scale is given, the module width becomes what that scale
// measures at the current resolution, so requested and shown widths agree.
void MainWindow::takeModuleFromScale() {
    m_generator.set(&BarcodeSettings::moduleMm,
                    moduleMmAt(m_generator.settings().scale, m_generator.settings().dpi));
    showModuleFit(fitModule(m_generator.settings().moduleMm, m_generator.settings().dpi));
}

// The box shows the width asked for, and the line the width the current scale really gives. A fit
// rounded far off gets an explanation and the flag true; otherwise only pixels and width are
// shown.
void MainWindow::showModuleFit(const ModuleFit& fit) {
    m_barcodePanel->showModuleMm(fit.requestedMm);
    const double shownMm = moduleMmAt(m_generator.settings().scale, m_generator.settings().dpi);
    const double pixels = dotsPerModule(m_generator.settings().scale);
    if (fit.roundedFar())
        m_barcodePanel->showModuleFit(
            tr("Rounded to %1 mm (%2 px): more than 10 % off").arg(millimetres(shownMm)).arg(pixels),
            tr("%1 mm is not a whole number of pixels at %2 dpi.")
                .arg(millimetres(fit.requestedMm))
                .arg(m_generator.settings().dpi),
            true);
    else
        m_barcodePanel->showModuleFit(tr("%1 px per module: %2 mm").arg(pixels).arg(millimetres(shownMm)),
                                      QString(), false);
}

// Returns empty for no image, meaning a zero or negative size. Otherwise converts the pixel size
// to millimetres at the current resolution, one decimal each.
QString MainWindow::printedSizeText(int width, int height) const {
    if (width <= 0 || height <= 0)
        return {};
    const QSizeF mm = printedSizeMm(QSize(width, height), m_generator.settings().dpi);
    return tr("%1x%2 mm at %3 dpi")
        .arg(readableNumber(mm.width(), 'f', 1), readableNumber(mm.height(), 'f', 1))
        .arg(m_generator.settings().dpi);
}

} // namespace vantrel
