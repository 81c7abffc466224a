#include "MainWindow.h"

#include "AboutDialog.h"
#include "DataListController.h"
#include "DataListModel.h"
#include "BatchExportDialog.h"
#include "Widgets.h"
#include "Icons.h"
#include "InputEdit.h"
#include "Prompts.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

const QColor kErrorColor(0xFF, 0, 0); // 0x0000FF in the platform's colour order
const QColor kReadyColor(0, 0, 0x80); // navy, 0x800000

constexpr int kImageMargin = 2; // background pixels around the raster in `image`

// A detached copy of `source` in `target`, reusing the target's buffer when it has the same shape:
// the preview is rebuilt on every keystroke.
void CopyImageInto(QImage& target, const QImage& source) {
    if (target.size() != source.size() || target.format() != source.format() || !target.isDetached()) {
        target = source.copy();
        return;
    }
    std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vantrel"));
    setWindowIcon(ProgramIcon());

    BuildActions();
    BuildMenus();
    BuildMainToolBar();

    auto* Splitter2 = new QSplitter(Qt::Horizontal);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->addWidget(BuildBarcodePanel());
    auto* previewSide = new QWidget;
    auto* previewLayout = new QHBoxLayout(previewSide);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(0);
    previewLayout->addWidget(BuildZoomStrip());
    previewLayout->addWidget(BuildPreviewPanel(), 1);
    Splitter2->addWidget(previewSide);
    Splitter2->setStretchFactor(1, 1);
    Splitter2->setSizes({280, 437});

    auto* Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(Splitter2);
    Splitter1->addWidget(BuildInputPanel());
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setCollapsible(0, false);
    setCentralWidget(Splitter1);
    BuildStatusBar();
    ConnectActions();

    const int menuHeight = menuBar()->sizeHint().height();
    resize(717, 523 + menuHeight);
    Splitter1->setSizes({523 - 29 - 19 - 232, 232});
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
}

MainWindow::~MainWindow() {
    // The data list works on the editor, and the editor's control belongs to Panel9: both go before the
    // panels do, the data list first.
    dataList.reset();
    dataListInput.reset();
    m_inputEdit.reset();
}

void MainWindow::FormCreate() {
    m_inputEdit = std::make_unique<InputEdit>(Panel9);
    m_inputEdit->onChange = [this](QWidget*) { InputChange(); };
    m_inputEdit->SetType(1);
    tbPrint->hide();
    generator.settings = BarcodeSettings();
    hasError = false;
    image = QImage();
    preview = QImage();
    SizePaintBox(QSize(std::max(0, ScrollBox->width() - 20), std::max(0, ScrollBox->height() - 20)));
    PaintColorGlyph(btnBackColor, generator.settings.backgroundColor);
    PaintColorGlyph(btnForeColor, generator.settings.foregroundColor);
    ShowSymbologyTexts(QString(), QString());
    FillSymbologyList();
    cbBorderType->setCurrentIndex(0);
    ConnectDataList();
}

void MainWindow::ConnectActions() {
    for (const ExportFormatInfo& info : kExportFormats) {
        const ExportFormat format = info.format;
        connect(Action(info.actionName), &QAction::triggered, this, [this, format] { ExportToFile(format); });
    }
    connect(Action("actSaveToClipboard"), &QAction::triggered, this, &MainWindow::CopyToClipboard);
    connect(Action("actExit"), &QAction::triggered, this, &QWidget::close);
    connect(Action("actClear"), &QAction::triggered, this, &MainWindow::actClearExecute);
    connect(Action("actShowText"), &QAction::triggered, this, &MainWindow::actShowTextExecute);
    connect(Action("actShowText"), &QAction::toggled, chShowText, &QCheckBox::setChecked);
    connect(chShowText, &QCheckBox::clicked, Action("actShowText"), &QAction::trigger);
    const std::pair<const char*, int> borders[] = {{"actBorderNone", 0}, {"actBorderTB", 2}, {"actBorderAll", 4}};
    for (const auto& [name, flags] : borders)
        connect(Action(name), &QAction::triggered, this, [this, flags = flags] { SetBorderType(flags); });
    connect(cbBorderType, &QComboBox::activated, this, &MainWindow::cbBorderTypeChange);
    connect(Action("actRotateLeft"), &QAction::triggered, this, &MainWindow::actRotateLeftExecute);
    connect(Action("actRotateRight"), &QAction::triggered, this, &MainWindow::actRotateRightExecute);
    connect(Action("actBackgroundColor"), &QAction::triggered, this,
            [this] { ChooseColor(&BarcodeSettings::backgroundColor, btnBackColor); });
    connect(Action("actForegroundColor"), &QAction::triggered, this,
            [this] { ChooseColor(&BarcodeSettings::foregroundColor, btnForeColor); });
    connect(btnBackColor, &QToolButton::clicked, Action("actBackgroundColor"), &QAction::trigger);
    connect(btnForeColor, &QToolButton::clicked, Action("actForegroundColor"), &QAction::trigger);
    connect(Action("actViewDataList"), &QAction::triggered, this, &MainWindow::actViewDataListExecute);
    connect(Action("actSaveAllSeparated"), &QAction::triggered, this, &MainWindow::actSaveAllSeparatedExecute);
    connect(Action("actWebSite"), &QAction::triggered, this, &MainWindow::actWebSiteExecute);
    connect(Action("actAbout"), &QAction::triggered, this, &MainWindow::actAboutExecute);
    connect(Action("actIncreaseSize"), &QAction::triggered, this, &MainWindow::actIncreaseSizeExecute);
    connect(Action("actDecreaseSize"), &QAction::triggered, this, &MainWindow::actDecreaseSizeExecute);
    connect(sbNormal, &QToolButton::clicked, this, &MainWindow::sbNormalClick);
    connect(tbScale, &QSlider::valueChanged, this, &MainWindow::tbScaleChange);
    connect(cbSymbology, &QComboBox::activated, this, &MainWindow::cbSymbologyChange);
    connect(seHeight, &QSpinBox::textChanged, this,
            [this] { SpinEditChange(seHeight, &BarcodeSettings::barHeight); });
    connect(seWhitespace, &QSpinBox::textChanged, this,
            [this] { SpinEditChange(seWhitespace, &BarcodeSettings::whitespace); });
    connect(seBorderWidth, &QSpinBox::textChanged, this,
            [this] { SpinEditChange(seBorderWidth, &BarcodeSettings::borderWidth); });
    connect(Label4, &LinkLabel::clicked, this, &MainWindow::lblExampleClick);
    connect(btnLoadFromFile, &QPushButton::clicked, this, &MainWindow::btnLoadFromFileClick);
}

QAction* MainWindow::Action(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString MainWindow::CharsetText() const { return lblCharset->text(); }

void MainWindow::FillSymbologyList() {
    symbologyItems = SortedSymbologyItems();
    for (const SymbologyItem& item : symbologyItems)
        cbSymbology->addItem(item.name, QVariant::fromValue(&item));
    if (cbSymbology->count() > 0) {
        cbSymbology->setCurrentIndex(0);
        cbSymbologyChange();
    }
}

int MainWindow::SelectedSymbologyKind() const {
    const auto* item = cbSymbology->currentData().value<const SymbologyItem*>();
    return item ? item->kind : SymbologyKind::Linear;
}

// ---- Regeneration and the status bar ----

void MainWindow::RegenerateBarcode() {
    const QString text = m_inputEdit->GetText();
    QString errorText;
    // Generated straight into `image` with its margin; a failure leaves the last good `image` alone.
    const bool generated = generator.GenerateBarcode(image, text, generator.settings, errorText, kImageMargin);
    ShowStatusMessage(errorText);
    statusPanels[1]->setText(
        QStringLiteral("Chars - %1, Bytes - %2").arg(text.size()).arg(text.toUtf8().size()));
    if (generated) {
        ShowImage();
        DrawCornerMarks(preview);
    } else {
        ShowNoImage();
    }
    SizePaintBox(preview.size());
    CentrePaintPanel();
    PaintArea->update();
    const int margins = 2 * kImageMargin;
    ShowImageSize(generated ? image.width() - margins : 0, generated ? image.height() - margins : 0);
}

void MainWindow::ShowNoImage() {
    const QString text = QStringLiteral("No image");
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(18);
    QImage probe(1, 1, QImage::Format_RGB888);
    const QFontMetrics metrics(font, &probe);
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    preview = QImage(textWidth + 20, textHeight + 20, QImage::Format_RGB888);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int x = preview.width() / 2 - textWidth / 2;
    const int y = preview.height() / 2 - textHeight / 2;
    painter.drawText(QRect(x, y, textWidth, textHeight), Qt::AlignLeft | Qt::AlignTop, text);
}

void MainWindow::ShowStatusMessage(const QString& message) {
    hasError = !message.isEmpty();
    statusPanel0->setText(hasError ? message : QStringLiteral("Ready"));
    if (UpdateDataListStatus)
        UpdateDataListStatus(hasError, message);
}

QColor MainWindow::StatusMessageColor() const { return hasError ? kErrorColor : kReadyColor; }

void MainWindow::PaintStatusPanel(QPainter& painter, const QString& text) {
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(StatusMessageColor());
    painter.drawText(statusPanel0->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

QString MainWindow::StatusText(int panel) const {
    if (panel == 0)
        return statusPanel0->text();
    return panel >= 1 && panel <= 3 ? statusPanels[panel - 1]->text() : QString();
}

void MainWindow::ShowImageSize(int width, int height) {
    const double scale = std::round(double(generator.settings.scale) * 100.0) / 100.0;
    statusPanels[0]->setText(QStringLiteral("%1x%2 px (scale: %3)")
                                 .arg(width)
                                 .arg(height)
                                 .arg(QLocale().toString(scale, 'g', QLocale::FloatingPointShortest)));
}

// ---- Options ----

void MainWindow::cbSymbologyChange() {
    const auto* item = cbSymbology->currentData().value<const SymbologyItem*>();
    if (!item)
        return;
    generator.settings.symbology = item->symbology;
    m_inputEdit->onChange = [this](QWidget*) { InputChange(); };
    m_inputEdit->SetType(item->kind);
    Panel2->setFixedHeight(m_inputEdit->control()->height() + 12);
    btnLoadFromFile->setVisible(item->kind == SymbologyKind::TwoDimensional);
    generator.settings.rotation = 0;
    RegenerateBarcode();
    ShowSymbologyTexts(item->charset, item->example);
}

void MainWindow::InputChange() { RegenerateBarcode(); }

void MainWindow::SpinEditChange(QSpinBox* spinEdit, int BarcodeSettings::*field) {
    const QString text = spinEdit->cleanText();
    if (text.isEmpty())
        return; // the user is deleting the number
    bool isNumber = false;
    int value = text.toInt(&isNumber);
    if (!isNumber)
        value = spinEdit->minimum();
    // A value outside the range is used clamped until the spin edit corrects its text on losing focus.
    generator.settings.*field = std::clamp(value, spinEdit->minimum(), spinEdit->maximum());
    RegenerateBarcode();
}

void MainWindow::cbBorderTypeChange(int index) {
    const char* actions[] = {"actBorderNone", "actBorderTB", "actBorderAll"};
    if (index >= 0 && index < 3)
        Action(actions[index])->trigger();
}

void MainWindow::SetBorderType(int flags) {
    const int index = flags / 2;
    cbBorderType->setCurrentIndex(index);
    const char* actions[] = {"actBorderNone", "actBorderTB", "actBorderAll"};
    if (index >= 0 && index < 3)
        Action(actions[index])->setChecked(true);
    seBorderWidth->setEnabled(index > 0);
    generator.settings.borderFlags = flags;
    RegenerateBarcode();
}

void MainWindow::actShowTextExecute(bool checked) {
    generator.settings.showText = checked;
    RegenerateBarcode();
}

void MainWindow::actRotateLeftExecute() {
    int& rotation = generator.settings.rotation;
    rotation -= 90;
    if (rotation < 0)
        rotation = 270;
    RegenerateBarcode();
}

void MainWindow::actRotateRightExecute() {
    int& rotation = generator.settings.rotation;
    rotation += 90;
    if (rotation >= 360)
        rotation = 0;
    RegenerateBarcode();
}

void MainWindow::ChooseColor(ColorValue BarcodeSettings::*field, QToolButton* button) {
    const std::optional<QColor> chosen = prompts().AskColor(this, ColorToQColor(generator.settings.*field));
    if (!chosen)
        return;
    generator.settings.*field = QColorToColor(*chosen);
    PaintColorGlyph(button, generator.settings.*field);
    RegenerateBarcode();
}

void MainWindow::PaintColorGlyph(QToolButton* button, ColorValue color) {
    QPixmap glyph(16, 16);
    QPainter painter(&glyph);
    painter.fillRect(QRect(0, 0, 16, 16), QColor(0xF2, 0xF2, 0xF2));
    painter.fillRect(QRect(1, 1, 14, 14), ColorToQColor(color));
    painter.end();
    button->setIconSize(QSize(16, 16));
    button->setIcon(QIcon(glyph));
    button->update();
}

void MainWindow::actClearExecute() { m_inputEdit->SetText(QString()); }

void MainWindow::lblExampleClick() { m_inputEdit->SetText(lblExample->text()); }

void MainWindow::ShowSymbologyTexts(const QString& charset, const QString& example) {
    lblCharset->setText(charset);
    lblExample->setText(example);
}

void MainWindow::btnLoadFromFileClick() {
    if (const std::optional<QString> path = prompts().AskOpenFileName(this))
        m_inputEdit->LoadFromFile(*path);
}

// ---- Preview and zoom ----

void MainWindow::ShowImage() {
    CopyImageInto(preview, image);
    DrawCornerMarks(preview);
    SizePaintBox(preview.size());
    CentrePaintPanel();
    PaintArea->update();
}

void MainWindow::DrawCornerMarks(QImage& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (bitmap.format() != QImage::Format_RGB888)
        bitmap.convertTo(QImage::Format_RGB888);
    // One bits() call: setPixel() checks for sharing and the format on every pixel, twice a keystroke.
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            std::memset(bits + y * stride + x * 3, 0, 3); // black
    };
    const std::pair<int, int> corners[] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
    for (const auto& [x, y] : corners) {
        const int dx = x == 0 ? 1 : -1;
        const int dy = y == 0 ? 1 : -1;
        for (int step = 0; step < 4; ++step) {
            plot(x, y + dy * step);
            plot(x + dx * step, y);
        }
    }
}

void MainWindow::SizePaintBox(QSize size) {
    PaintArea->setGeometry(QRect(QPoint(0, 0), size));
    panelPaint->resize(size);
}

void MainWindow::CentrePaintPanel() {
    const int left = std::max(0, ScrollBox->width() / 2 - PaintArea->width() / 2);
    const int top = std::max(0, ScrollBox->height() / 2 - PaintArea->height() / 2);
    panelPaint->setGeometry(left, top, PaintArea->width(), PaintArea->height());
    scrollContents->resize(left + PaintArea->width(), top + PaintArea->height());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBox && event->type() == QEvent::Resize)
        CentrePaintPanel();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::tbScaleChange(int position) {
    generator.settings.scale = position >= tbScale->maximum() ? BarcodeSettings::kMinScale
                                                               : float(200 - position) * 0.01f;
    RegenerateBarcode();
}

void MainWindow::actIncreaseSizeExecute() {
    if (tbScale->value() > tbScale->minimum())
        tbScale->setValue(tbScale->value() - 1);
}

void MainWindow::actDecreaseSizeExecute() {
    if (tbScale->value() < tbScale->maximum())
        tbScale->setValue(tbScale->value() + 1);
}

void MainWindow::sbNormalClick() {
    generator.settings.scale = 1.0f;
    tbScale->setValue(100);
    generator.settings.rotation = 0;
    RegenerateBarcode();
}

// ---- Small commands ----

void MainWindow::actViewDataListExecute() { pcData->setCurrentIndex(1); }

void MainWindow::actSaveAllSeparatedExecute() {
    const DataListModel& list = dataList->model();
    const BatchCodes codes{list.rowCount(), [&list](int row) { return list.Code(row); }};
    ExportSeparatedFiles(this, generator, codes, [this] { actViewDataListExecute(); });
}

void MainWindow::actWebSiteExecute() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite))); }

void MainWindow::actAboutExecute() {
    AboutDialog about(this);
    about.exec();
}
