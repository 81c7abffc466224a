/*
 * Builds the main window and wires each action and panel signal to a handler that changes the
 * settings held in m_generator and calls regenerateBarcode. Each regeneration generates into
 * m_image, shows libzint's message, starts or cancels verification, and copies the raster into
 * m_previewImage with corner marks, or draws a "No image" picture instead. It then fits the
 * preview to its pane and refreshes the status bar's sizes and counts. The constructor builds the
 * actions before anything looks them up by name, and the status bar and preview before the first
 * regeneration.
 */
#include "app/MainWindow.h"
#include "app/ReadableNumber.h"

#include "app/AboutDialog.h"
#include "app/BackgroundVerifier.h"
#include "app/BarcodePanel.h"
#include "app/Icons.h"
#include "app/InputEdit.h"
#include "app/InputPanel.h"
#include "app/MainStatusBar.h"
#include "app/MessageLine.h"
#include "app/PreviewCanvas.h"
#include "app/Prompts.h"
#include "app/RememberedFolders.h"
#include "app/RememberedSettings.h"
#include "app/WheelGuard.h"
#include "app/datalist/BatchExportDialog.h"
#include "app/datalist/DataListController.h"
#include "barcode/AppError.h"
#include "datalist/DataListModel.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace vantrel {

namespace {

const QColor kErrorColor(0xFF, 0, 0);         // 0x0000FF as a ColorValue
const QColor kReadyColor(0, 0, 0x80);         // navy, 0x800000 as a ColorValue
const QColor kWarningColor(0xB0, 0x5A, 0x00); // amber dark enough to read on the window's background

// A detached copy of `source` in `target`, reusing the target's buffer when it has the same shape:
// the preview is rebuilt on every keystroke.
void copyImageInto(QImage& target, const QImage& source) {
    // A change of size or format, or a target sharing its data with another image, takes a full
    // copy instead; the memcpy below needs two buffers of the same layout.
    if (target.size() != source.size() || target.format() != source.format() || !target.isDetached()) {
        target = source.copy();
        return;
    }
    // With equal size and format both buffers have the same bytes per line, so one memcpy copies
    // every row, padding included.
    std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_verifier(std::make_unique<BackgroundVerifier>()) {
    // Connected before anything can start a decode, so no verdict is missed.
    connect(m_verifier.get(), &BackgroundVerifier::verified, this, &MainWindow::showVerdict);
    takeWheelOnlyWithFocus();
    setWindowTitle(QStringLiteral("Vantrel"));
    setWindowIcon(programIcon());

    // Actions come before the menus and tool bar that show them, and before connectActions and
    // setInitialState look them up: actionNamed returns null for a name not yet created.
    buildActions();
    buildMenus();
    buildMainToolBar();

    m_topSplitter = new QSplitter(Qt::Horizontal);
    m_topSplitter->setObjectName(QStringLiteral("topSplitter"));
    m_barcodePanel = new BarcodePanel;
    // Left of the top splitter: the barcode options, scrolling on a small screen; right: the zoom
    // strip beside the preview.
    m_topSplitter->addWidget(scrollingPanel(m_barcodePanel));
    auto* previewSide = new QWidget;
    previewSide->setObjectName(QStringLiteral("previewSide"));
    auto* previewLayout = new QHBoxLayout(previewSide);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(0);
    previewLayout->addWidget(buildZoomStrip());
    previewLayout->addWidget(buildPreviewPanel(), 1);
    m_topSplitter->addWidget(previewSide);
    // Extra width goes to the preview side; the options panel keeps its size.
    m_topSplitter->setStretchFactor(1, 1);
    // A panel dragged or sized to nothing could only be found again by its thin handle.
    m_topSplitter->setChildrenCollapsible(false);

    m_mainSplitter = new QSplitter(Qt::Vertical);
    m_mainSplitter->setObjectName(QStringLiteral("mainSplitter"));
    m_mainSplitter->addWidget(m_topSplitter);
    QScrollArea* inputScroll = scrollingPanel(buildInputPanel());
    // Room for a few lines of input, however small the screen: typing must show where it goes.
    inputScroll->setMinimumHeight(kInputLeastLines * fontMetrics().lineSpacing());
    m_mainSplitter->addWidget(inputScroll);
    // Extra height goes to the options and preview; the input panel keeps its size.
    m_mainSplitter->setStretchFactor(0, 1);
    m_mainSplitter->setChildrenCollapsible(false);
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(m_mainSplitter, 1);
    setCentralWidget(central);
    // The status bar and message line must exist before setInitialState, whose first regeneration
    // writes to both.
    buildStatusBar();
    connectActions();

    setInitialState();
    // Once the input editor is in: its height is part of what the default size makes room for.
    applyDefaultGeometry();
    // Runs after the defaults, so whatever it restores is applied last.
    restoreSettings();
    connectPanelToggles();
}

MainWindow::~MainWindow() {
    // A decode still running reports to the status bar: it finishes before the panels go.
    m_verifier.reset();
    // The data list works on the editor, and the editor's control belongs to the input host: both go before
    // the panels do, the data list first.
    m_dataList.reset();
    m_dataListInput.reset();
    m_inputEdit.reset();
}

void MainWindow::setInitialState() {
    // The editor lives in the input panel's host, so buildInputPanel must already have run; each
    // edit regenerates, and a dropped file goes to loadInputFrom together with the drop's problem
    // text.
    m_inputEdit = std::make_unique<InputEdit>(m_inputPanel->editorHost());
    connect(m_inputEdit.get(), &InputEdit::changed, this, &MainWindow::onInputChanged);
    connect(m_inputEdit.get(), &InputEdit::fileDropped, this,
            [this](const QString& path, const QString& problem) { loadInputFrom(path, problem); });
    m_inputEdit->acceptFileDrops();
    // A start value only: fillSymbologyList below sets the kind of the selected symbology.
    m_inputEdit->setType(SymbologyKind::Linear);
    m_generator.setSettings(BarcodeSettings());
    m_hasError = false;
    m_hasWarning = false;
    m_image = QImage();
    m_previewImage = QImage();
    // The scroll area's size less 20 pixels each way, never negative: a 300x200 area gives
    // 280x180, and a 15x10 one gives 0x0.
    resizePreview(
        QSize(std::max(0, m_previewScroll->width() - 20), std::max(0, m_previewScroll->height() - 20)));
    showColors();
    // Empty until onSymbologyActivated shows the selected symbology's charset and example.
    m_inputPanel->showSymbologyTexts(QString(), QString());
    // Selects the default symbology and runs onSymbologyActivated, which performs the window's
    // first regeneration.
    fillSymbologyList();
    m_barcodePanel->showBorderType(BorderType::None);
    // Last: m_dataList, which setVerifyEnabled and exportAll use, is created here.
    connectDataList();
}

void MainWindow::connectActions() {
    // One connection per export format; the format is captured by value, so each lambda exports
    // its own.
    for (const ExportFormatInfo& info : kExportFormats) {
        const ExportFormat format = info.format;
        connect(actionNamed(info.actionName), &QAction::triggered, this,
                [this, format] { exportToFile(format); });
    }
    connect(actionNamed("copyToClipboardAction"), &QAction::triggered, this, &MainWindow::copyToClipboard);
    connect(actionNamed("exitAction"), &QAction::triggered, this, &QWidget::close);
    connect(actionNamed("clearAction"), &QAction::triggered, this, &MainWindow::clearInput);
    connect(actionNamed("showTextAction"), &QAction::triggered, this, &MainWindow::setShowText);
    // toggled, unlike triggered, also fires on setChecked, so checking these actions from code
    // reaches the handlers too; triggered fires only when the action is activated or trigger() is
    // called.
    connect(actionNamed("verifyAction"), &QAction::toggled, this, &MainWindow::setVerifyEnabled);
    connect(actionNamed("fillPreviewAction"), &QAction::toggled, this, &MainWindow::fitPreview);
    const std::pair<const char*, BorderType> borders[] = {{"borderNoneAction", BorderType::None},
                                                          {"borderTopBottomAction", BorderType::Bind},
                                                          {"borderAllAction", BorderType::Box}};
    for (const auto& [name, type] : borders)
        connect(actionNamed(name), &QAction::triggered, this, [this, type = type] { setBorderType(type); });
    connect(actionNamed("rotateLeftAction"), &QAction::triggered, this, &MainWindow::rotateLeft);
    connect(actionNamed("rotateRightAction"), &QAction::triggered, this, &MainWindow::rotateRight);
    connect(actionNamed("backgroundColorAction"), &QAction::triggered, this,
            [this] { chooseColor(&BarcodeSettings::backgroundColor); });
    connect(actionNamed("foregroundColorAction"), &QAction::triggered, this,
            [this] { chooseColor(&BarcodeSettings::foregroundColor); });
    connect(actionNamed("viewDataListAction"), &QAction::triggered, this, &MainWindow::showDataList);
    connect(actionNamed("exportAllAction"), &QAction::triggered, this, &MainWindow::exportAll);
    connect(actionNamed("printAction"), &QAction::triggered, this, &MainWindow::print);
    connect(actionNamed("printPreviewAction"), &QAction::triggered, this, &MainWindow::printPreview);
    // A lambda, so the label sheet opens without a document path; triggered's bool could not fill
    // the QString parameter.
    connect(actionNamed("labelSheetAction"), &QAction::triggered, this, [this] { showLabelSheet(); });
    connect(actionNamed("visitWebsiteAction"), &QAction::triggered, this, &MainWindow::visitWebsite);
    connect(actionNamed("aboutAction"), &QAction::triggered, this, &MainWindow::showAbout);
    connect(actionNamed("resetSettingsAction"), &QAction::triggered, this, &MainWindow::resetToDefaults);
    connect(actionNamed("zoomInAction"), &QAction::triggered, this, &MainWindow::zoomIn);
    connect(actionNamed("zoomOutAction"), &QAction::triggered, this, &MainWindow::zoomOut);
    // The normal-size button resets the zoom and rotation; moving the slider changes the scale.
    connect(m_zoomNormalButton, &QToolButton::clicked, this, &MainWindow::resetZoom);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &MainWindow::onZoomChanged);
    connectSizeControls();
    connectBarcodePanel();
    connect(m_inputPanel, &InputPanel::exampleClicked, this, &MainWindow::useExample);
    connect(m_inputPanel, &InputPanel::loadClicked, this, &MainWindow::loadInputFromFile);
    connect(actionNamed("loadAction"), &QAction::triggered, this, &MainWindow::loadInputFromFile);
}

void MainWindow::connectBarcodePanel() {
    connect(m_barcodePanel, &BarcodePanel::symbologyActivated, this, &MainWindow::onSymbologyActivated);
    connect(m_barcodePanel, &BarcodePanel::optionsChanged, this,
            [this](Symbology symbology, const SymbologyOptions& options) {
                // The whole settings are copied, only this symbology's options replaced, and the
                // copy stored back; other symbologies keep their options.
                BarcodeSettings settings = m_generator.settings();
                settings.options[symbology] = options;
                m_generator.setSettings(settings);
                regenerateBarcode();
            });
    connect(m_barcodePanel, &BarcodePanel::barHeightChanged, this,
            [this](int value) { setNumber(&BarcodeSettings::barHeight, value); });
    connect(m_barcodePanel, &BarcodePanel::whitespaceChanged, this,
            [this](int value) { setNumber(&BarcodeSettings::whitespace, value); });
    connect(m_barcodePanel, &BarcodePanel::verticalWhitespaceChanged, this,
            [this](int value) { setNumber(&BarcodeSettings::verticalWhitespace, value); });
    connect(m_barcodePanel, &BarcodePanel::quietZonesToggled, this, [this](bool on) {
        m_generator.set(&BarcodeSettings::quietZones, on);
        regenerateBarcode();
    });
    connect(m_barcodePanel, &BarcodePanel::borderWidthChanged, this,
            [this](int value) { setNumber(&BarcodeSettings::borderWidth, value); });
    // The panel's check box follows the action, and its click goes through the action's trigger,
    // so menu, tool bar and panel share one checked state and setShowText runs once per click.
    connect(actionNamed("showTextAction"), &QAction::toggled, m_barcodePanel,
            &BarcodePanel::setShowTextChecked);
    connect(m_barcodePanel, &BarcodePanel::showTextClicked, actionNamed("showTextAction"), &QAction::trigger);
    connect(m_barcodePanel, &BarcodePanel::borderTypeActivated, this, [this](BorderType type) {
        // Indexed by int(type), so the order must follow BorderType's values, as in
        // connectActions' borders table.
        const char* actions[] = {"borderNoneAction", "borderTopBottomAction", "borderAllAction"};
        // Triggering the action runs setBorderType through connectActions, so a change from the
        // panel takes the same path as one from the menu.
        actionNamed(actions[int(type)])->trigger();
    });
    connect(m_barcodePanel, &BarcodePanel::backgroundColorClicked, actionNamed("backgroundColorAction"),
            &QAction::trigger);
    connect(m_barcodePanel, &BarcodePanel::foregroundColorClicked, actionNamed("foregroundColorAction"),
            &QAction::trigger);
}

QAction* MainWindow::actionNamed(const char* name) const {
    // Only actions parented directly to the window are found.
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString MainWindow::charsetText() const {
    return m_inputPanel->charsetText();
}

void MainWindow::fillSymbologyList() {
    // The default settings' symbology, which onSymbologyActivated then reads back from the panel.
    m_barcodePanel->selectSymbology(BarcodeSettings{}.symbology);
    onSymbologyActivated();
}

SymbologyKind MainWindow::selectedSymbologyKind() const {
    const SymbologyEntry* entry = m_barcodePanel->symbologyEntry();
    return entry ? entry->kind : SymbologyKind::Linear;
}

// ---- Regeneration and the status bar ----

void MainWindow::regenerateBarcode() {
    const QString text = m_inputEdit->text();
    QString errorText;
    // Generated straight into `image` with its margin; a failure leaves the last good `image` alone.
    const bool generated =
        m_generator.generateBarcode(m_image, text, m_generator.settings(), errorText, kImageMargin);
    // An error text with a successful generation is a warning; the message is shown before
    // verification starts.
    showStatusMessage(errorText, generated);
    verifyGenerated(generated, text);
    // QString::size counts UTF-16 units: "é" reports Chars - 1, Bytes - 2, and a character outside
    // the Basic Multilingual Plane counts as two chars and four bytes.
    m_statusBar->showInputLength(tr("Chars - %1, Bytes - %2").arg(text.size()).arg(text.toUtf8().size()));
    if (generated) {
        showImage();
        drawCornerMarks(m_previewImage);
    } else {
        showNoImage();
    }
    // Both branches refit, since the "No image" picture has its own size and is never magnified.
    fitPreview();
    m_preview->update();
    const int margins = 2 * kImageMargin;
    // The margin is removed from each side: with kImageMargin 2 a 104x54 image reports 100x50. A
    // failure reports 0x0, which leaves the printed size empty.
    showImageSize(generated ? m_image.width() - margins : 0, generated ? m_image.height() - margins : 0);
    // Called after every regeneration; per its declaration it stores only settings that differ
    // from those stored last.
    rememberBarcodeSettings();
}

void MainWindow::showNoImage() {
    m_previewIsBarcode = false;
    const QString text = tr("No image");
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(18);
    // The font is measured against a 1x1 image, so the metrics use the image's resolution, not the
    // screen's, and match the drawing below.
    QImage probe(1, 1, QImage::Format_RGB888);
    const QFontMetrics metrics(font, &probe);
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    // Ten pixels of white on every side: text 100x28 gives a 120x48 image.
    m_previewImage = QImage(textWidth + 20, textHeight + 20, QImage::Format_RGB888);
    m_previewImage.fill(Qt::white);
    QPainter painter(&m_previewImage);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Centred: with that image x = 60 - 50 = 10 and y = 24 - 14 = 10.
    const int x = m_previewImage.width() / 2 - textWidth / 2;
    const int y = m_previewImage.height() / 2 - textHeight / 2;
    painter.drawText(QRect(x, y, textWidth, textHeight), Qt::AlignLeft | Qt::AlignTop, text);
}

void MainWindow::showStatusMessage(const QString& message, bool drawn) {
    // No drawing with a message is an error; a drawing with a message is a warning; an empty
    // message is neither, whatever was drawn.
    m_hasError = !drawn && !message.isEmpty();
    m_hasWarning = drawn && !message.isEmpty();
    m_messageLine->showMessage(message.isEmpty() ? tr("Ready") : message, statusMessageColor());
    // Emitted with the raw message, empty after a clean success, not with the "Ready" shown.
    emit generated(m_hasError, message);
}

QColor MainWindow::statusMessageColor() const {
    return m_hasError ? kErrorColor : m_hasWarning ? kWarningColor : kReadyColor;
}

void MainWindow::verifyGenerated(bool generated, const QString& text) {
    // Cleared first, so a previous generation's verdict never stands beside the new message.
    m_messageLine->clearVerdict();
    // Only a successful generation with "Verify barcodes" on is decoded, and it gets m_image
    // without the preview's corner marks; otherwise the verifier is told to cancel.
    if (generated && actionNamed("verifyAction")->isChecked())
        m_verifier->verify(m_image, text, m_generator.settings());
    else
        m_verifier->cancel();
}

void MainWindow::showVerdict(const Verification& verification) {
    // Invalid outside a failure: the panel's own text colour, whatever the palette is by then.
    const bool failed = verification.verdict == Verdict::DoesNotReadBack;
    m_messageLine->showVerdict(verificationText(verification), failed ? kErrorColor : QColor());
    emit verified(verification);
}

void MainWindow::setVerifyEnabled(bool enabled) {
    // Switching verification off also clears the data list's row verdicts before regenerating.
    if (!enabled)
        m_dataList->clearDataListVerdicts();
    regenerateBarcode();
}

void MainWindow::showImageSize(int width, int height) {
    // Rounded to two decimals before formatting: 1.234 becomes 123.4, then 123, then 1.23.
    const double scale = std::round(double(m_generator.settings().scale) * 100.0) / 100.0;
    m_statusBar->showImageSize(tr("%1x%2 px (scale: %3)").arg(width).arg(height).arg(readableNumber(scale)),
                               printedSizeText(width, height));
}

// ---- Options ----

void MainWindow::onSymbologyActivated() {
    const SymbologyEntry* item = m_barcodePanel->symbologyEntry();
    // With nothing selected the settings, editor and preview stay as they are.
    if (!item)
        return;
    // The symbology is stored first, so currentOptions below returns this symbology's options.
    m_generator.set(&BarcodeSettings::symbology, item->symbology);
    m_barcodePanel->showOptions(item->symbology, m_generator.settings().currentOptions());
    // The editor changes kind before the panel is fitted to the control's new height.
    m_inputEdit->setType(item->kind);
    m_inputPanel->fitEditor(m_inputEdit->control()->height());
    // Loading from a file exists only for two-dimensional symbologies: the panel's button and the
    // menu action follow the kind.
    m_inputPanel->setLoadVisible(item->kind == SymbologyKind::TwoDimensional);
    actionNamed("loadAction")->setEnabled(item->kind == SymbologyKind::TwoDimensional);
    // Each symbology change starts unrotated.
    m_generator.set(&BarcodeSettings::rotation, 0);
    regenerateBarcode();
    // After the regeneration; charset and example are stored as Latin-1 strings.
    m_inputPanel->showSymbologyTexts(QString::fromLatin1(item->charset), QString::fromLatin1(item->example));
}

void MainWindow::onInputChanged() {
    regenerateBarcode();
}

void MainWindow::setNumber(int BarcodeSettings::*field, int value) {
    m_generator.set(field, value);
    regenerateBarcode();
}

void MainWindow::setBorderType(BorderType type) {
    m_barcodePanel->showBorderType(type);
    const char* actions[] = {"borderNoneAction", "borderTopBottomAction", "borderAllAction"};
    // Checks the action so the menu shows a border chosen from the panel too.
    actionNamed(actions[int(type)])->setChecked(true);
    m_generator.set(&BarcodeSettings::borderFlags, borderFlagsOf(type));
    regenerateBarcode();
}

void MainWindow::setShowText(bool checked) {
    m_generator.set(&BarcodeSettings::showText, checked);
    regenerateBarcode();
}

void MainWindow::rotateLeft() {
    const int rotation = m_generator.settings().rotation;
    // Steps back by 90 degrees: 0 becomes 270, 90 becomes 0, 270 becomes 180; any value below 90
    // wraps to 270.
    m_generator.set(&BarcodeSettings::rotation, rotation < 90 ? 270 : rotation - 90);
    regenerateBarcode();
}

void MainWindow::rotateRight() {
    const int rotation = m_generator.settings().rotation;
    // Steps on by 90 degrees: 270 becomes 0, 0 becomes 90; any value from 270 up wraps to 0.
    m_generator.set(&BarcodeSettings::rotation, rotation >= 270 ? 0 : rotation + 90);
    regenerateBarcode();
}

void MainWindow::chooseColor(ColorValue BarcodeSettings::*field) {
    // The dialog starts at the current colour; a cancel returns no value and changes nothing.
    const std::optional<QColor> chosen =
        prompts().askColor(this, colorToQColor(m_generator.settings().*field));
    if (!chosen)
        return;
    m_generator.set(field, colorFromQColor(*chosen));
    // The panel's swatches show the new colour before the barcode is redrawn with it.
    showColors();
    regenerateBarcode();
}

void MainWindow::showColors() {
    m_barcodePanel->showColors(m_generator.settings().backgroundColor,
                               m_generator.settings().foregroundColor);
}

void MainWindow::clearInput() {
    m_inputEdit->setText(QString());
}

void MainWindow::useExample() {
    m_inputEdit->setText(m_inputPanel->exampleText());
}

void MainWindow::loadInputFromFile() {
    const QString folder = rememberedFolder(RememberedFolder::Load);
    if (const std::optional<QString> path = prompts().askOpenFileName(this, folder))
        loadInputFrom(*path);
}

void MainWindow::loadInputFrom(const QString& path, const QString& problem) {
    QString message = problem;
    // The first problem wins: the drop's own, then a linear symbology's editor, then a read
    // failure; exactly one error box is shown, and a successful load returns before it.
    if (message.isEmpty() && m_inputEdit->type() != SymbologyKind::TwoDimensional)
        message = tr("Only a two-dimensional symbology loads its data from a file: choose one first.");
    if (message.isEmpty()) {
        try {
            loadInputFile(path);
            return;
        } catch (const AppError& error) {
            message = error.text();
        }
    }
    prompts().showMessage(this, MessageKind::Error, message, MessageButtons::Ok);
}

// ---- previewImage and zoom ----

void MainWindow::showImage() {
    m_previewIsBarcode = true;
    // The marks go on the preview copy only; m_image, which export and verification use, stays
    // unmarked.
    copyImageInto(m_previewImage, m_image);
    drawCornerMarks(m_previewImage);
    fitPreview();
    m_preview->update();
}

void MainWindow::drawCornerMarks(QImage& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Converted to three bytes a pixel, which plot's x * 3 offset relies on.
    if (bitmap.format() != QImage::Format_RGB888)
        bitmap.convertTo(QImage::Format_RGB888);
    // One bits() call: setPixel() checks for sharing and the format on every pixel, twice a keystroke.
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    auto plot = [&](int x, int y) {
        // The bounds check keeps marks on images narrower or lower than four pixels inside the
        // buffer.
        if (x >= 0 && y >= 0 && x < width && y < height)
            std::memset(bits + y * stride + x * 3, 0, 3); // black
    };
    // Each corner gets an L of two four-pixel arms running inwards along its edges; the corner
    // pixel is plotted twice.
    const std::pair<int, int> corners[] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
    for (const auto& [x, y] : corners) {
        // Inwards: for the top right corner (width - 1, 0) dx is -1 and dy is 1, giving x from
        // width - 4 to width - 1 on row 0 and y from 0 to 3 in the last column.
        const int dx = x == 0 ? 1 : -1;
        const int dy = y == 0 ? 1 : -1;
        for (int step = 0; step < 4; ++step) {
            plot(x, y + dy * step);
            plot(x + dx * step, y);
        }
    }
}

void MainWindow::resizePreview(QSize size) {
    // The canvas sits at its frame's origin; the frame is sized to match, and centrePreview
    // positions it.
    m_preview->setGeometry(QRect(QPoint(0, 0), size));
    m_previewFrame->resize(size);
}

int MainWindow::previewMagnification() const {
    if (!m_previewIsBarcode || !actionNamed("fillPreviewAction")->isChecked())
        return m_preview->unmagnifiedFactor();
    // The viewport as it is without scroll bars: a picture that fits needs none.
    const QSize pane = m_previewScroll->maximumViewportSize() * m_preview->devicePixelRatioF();
    // The pane is in device pixels, since the factor counts device pixels per preview pixel: a
    // 400x300 viewport at ratio 1.5 gives 600x450.
    return fillFactor(m_previewImage.size(), pane);
}

void MainWindow::fitPreview() {
    const int factor = previewMagnification();
    m_preview->setMagnification(factor);
    // Factor, then size, then centring: centrePreview reads the size just set.
    resizePreview(m_preview->sizeFor(factor));
    centrePreview();
}

void MainWindow::centrePreview() {
    // Centred on the whole box, frame included, but never pushed past the viewport's edge by it: a preview
    // that fits the viewport exactly would otherwise get scroll bars.
    const QSize room = m_previewScroll->maximumViewportSize() - m_preview->size();
    const int left =
        std::max(0, std::min(m_previewScroll->width() / 2 - m_preview->width() / 2, room.width()));
    const int top =
        std::max(0, std::min(m_previewScroll->height() / 2 - m_preview->height() / 2, room.height()));
    m_previewFrame->setGeometry(left, top, m_preview->width(), m_preview->height());
    // The contents reach just to the preview's far edge, so scroll bars appear only when the
    // preview is larger than the viewport.
    m_scrollContents->resize(left + m_preview->width(), top + m_preview->height());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Resizing the scroll area changes the pane that fill mode measures and the centre, so the
    // preview is refitted.
    if (watched == m_previewScroll && event->type() == QEvent::Resize)
        fitPreview();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onZoomChanged(int position) {
    // Slider position to scale, then the module width taken from that scale, then one
    // regeneration.
    m_generator.set(&BarcodeSettings::scale, zoomScale(position));
    takeModuleFromScale();
    regenerateBarcode();
}

void MainWindow::zoomIn() {
    // One slider step towards its minimum, never past it; setValue emits valueChanged, which runs
    // onZoomChanged.
    if (m_zoomSlider->value() > m_zoomSlider->minimum())
        m_zoomSlider->setValue(m_zoomSlider->value() - 1);
}

void MainWindow::zoomOut() {
    // One slider step towards its maximum, never past it, regenerating through onZoomChanged.
    if (m_zoomSlider->value() < m_zoomSlider->maximum())
        m_zoomSlider->setValue(m_zoomSlider->value() + 1);
}

void MainWindow::resetZoom() {
    m_generator.set(&BarcodeSettings::scale, 1.0f);
    // If the slider was elsewhere, setValue already regenerates through onZoomChanged at scale
    // 1.00; the final call covers the rotation reset and an unmoved slider.
    m_zoomSlider->setValue(zoomPosition(1.0f));
    takeModuleFromScale();
    m_generator.set(&BarcodeSettings::rotation, 0);
    regenerateBarcode();
}

// ---- Small commands ----

void MainWindow::showDataList() {
    m_inputPanel->showDataListPage();
}

void MainWindow::exportAll() {
    // Exports the data list's codes for the current symbology, with a callback that opens the data
    // list page.
    exportAllCodes(this, m_generator, listCodes(m_dataList->model(), m_generator.settings().symbology),
                   [this] { showDataList(); });
}

void MainWindow::visitWebsite() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite)));
}

void MainWindow::showAbout() {
    // Modal; the dialog lives on the stack and is destroyed when exec returns.
    AboutDialog about(this);
    about.exec();
}

} // namespace vantrel
