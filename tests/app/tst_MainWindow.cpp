#include "app/LinkLabel.h"
#include "app/RememberedSettings.h"
#include "app/StatusPanel.h"
#include "app/datalist/DataListController.h"
#include "barcode/Gs1.h"
#include "barcode/SymbologyCatalogue.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Decoder.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SymbologyPrinter.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

bool hasPixel(const QImage& picture, QRgb color) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                return true;
    return false;
}

QString sizeText(QSize size, const char* scale) {
    return QStringLiteral("%1x%2 px (scale: %3)")
        .arg(size.width())
        .arg(size.height())
        .arg(QLatin1String(scale));
}

} // namespace

TEST_F(MainWindowTest, StartsWithAztecAndAFailedGenerationOnTheEmptyInput) {
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Vantrel"));
    EXPECT_EQ(find<QComboBox>("symbologyBox")->currentText(), QStringLiteral("Aztec Code (ISO 24778)"));
    // The whole catalogue under one heading for each of its nine families.
    EXPECT_EQ(find<QComboBox>("symbologyBox")->count(), int(kSymbologyCatalogue.size()) + 9);
    EXPECT_EQ(m_internals.settings().symbology, Symbology{92});
    EXPECT_EQ(m_internals.selectedSymbologyKind(), SymbologyKind::TwoDimensional);
    EXPECT_EQ(m_internals.inputEdit().type(), SymbologyKind::TwoDimensional);
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(m_internals.inputEdit().control()), nullptr);
    EXPECT_EQ(find<QComboBox>("borderTypeBox")->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(actionNamed("borderNoneAction")->isChecked());
    EXPECT_TRUE(actionNamed("showTextAction")->isChecked());
    EXPECT_FALSE(find<QSpinBox>("borderWidthSpin")->isEnabled());
    EXPECT_EQ(find<QSpinBox>("heightSpin")->value(), 50);
    EXPECT_EQ(find<QSlider>("zoomSlider")->value(), 100);
    EXPECT_TRUE(find<QToolButton>("printToolButton")->isVisible());
    EXPECT_TRUE(find<QPushButton>("loadButton")->isVisible());
    EXPECT_EQ(find<QLabel>("charsetLabel")->text(), QStringLiteral("ASCII 0-127 + ISO 8859-1"));
    EXPECT_EQ(find<QLabel>("exampleLabel")->text(), QStringLiteral("Korvath Vantrel"));

    EXPECT_TRUE(m_internals.hasError());
    EXPECT_TRUE(statusText("statusMessage").contains(QStringLiteral("No input data")))
        << statusText("statusMessage").toStdString();
    EXPECT_EQ(m_internals.statusMessageColor(), QColor(255, 0, 0));
    EXPECT_EQ(statusText("imageSizeLabel"), QStringLiteral("0x0 px (scale: 1)"));
    EXPECT_EQ(statusText("inputLengthLabel"), QStringLiteral("Chars - 0, Bytes - 0"));
    EXPECT_EQ(statusText("fillerLabel"), QString());
    EXPECT_TRUE(m_internals.image().isNull());
    EXPECT_FALSE(m_internals.previewImage().isNull());
    EXPECT_TRUE(hasPixel(find<QWidget>("preview")->grab().toImage(), qRgb(0, 0, 0))) << "No image text";
    EXPECT_TRUE(hasPixel(find<QWidget>("statusMessage")->grab().toImage(), qRgb(255, 0, 0))) << "red message";
}

TEST_F(MainWindowTest, NoImagePictureIsTheBoldTextWithTenPixelsAround) {
    QFont font = m_form.font();
    font.setBold(true);
    font.setPointSize(18);
    QImage probe(1, 1, QImage::Format_RGB888);
    const QFontMetrics metrics(font, &probe);
    EXPECT_EQ(m_internals.previewImage().size(),
              QSize(metrics.horizontalAdvance(QStringLiteral("No image")) + 20, metrics.height() + 20));
    EXPECT_EQ(m_internals.previewImage().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(find<QWidget>("preview")->size(), m_internals.previewImage().size());
}

TEST_F(MainWindowTest, TypingRegeneratesAndCountsCharactersAndBytes) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    EXPECT_FALSE(m_internals.hasError());
    EXPECT_EQ(statusText("statusMessage"), QStringLiteral("Ready"));
    EXPECT_EQ(m_internals.statusMessageColor(), QColor(0, 0, 128));
    EXPECT_TRUE(hasPixel(find<QWidget>("statusMessage")->grab().toImage(), qRgb(0, 0, 128)))
        << "navy message";
    EXPECT_EQ(statusText("inputLengthLabel"), QStringLiteral("Chars - 3, Bytes - 3"));
    const QImage bitmap = raster(QStringLiteral("123"));
    EXPECT_EQ(m_internals.image().size(), bitmap.size() + QSize(4, 4));
    EXPECT_EQ(m_internals.image().format(), QImage::Format_RGB888);
    EXPECT_EQ(m_internals.image().copy(2, 2, bitmap.width(), bitmap.height()), bitmap);
    EXPECT_EQ(m_internals.image().pixel(0, 0), qRgb(255, 255, 255)) << "margin in the background colour";
    EXPECT_EQ(statusText("imageSizeLabel"), sizeText(bitmap.size(), "1"));
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("123"));
    EXPECT_FALSE(m_lastIsError);
    EXPECT_EQ(m_lastMessage, QString());

    m_internals.inputEdit().setText(QStringLiteral("\u00E9"));
    EXPECT_EQ(statusText("inputLengthLabel"), QStringLiteral("Chars - 1, Bytes - 2"));
}

TEST_F(MainWindowTest, PreviewIsTheImageWithCornerMarks) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QImage& preview = m_internals.previewImage();
    const int w = preview.width();
    const int h = preview.height();
    const QRgb black = qRgb(0, 0, 0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
        const int dx = corner.x() ? -1 : 1;
        const int dy = corner.y() ? -1 : 1;
        for (int step = 0; step < 4; ++step) {
            EXPECT_EQ(preview.pixel(corner.x() + dx * step, corner.y()), black);
            EXPECT_EQ(preview.pixel(corner.x(), corner.y() + dy * step), black);
        }
        EXPECT_EQ(preview.pixel(corner.x() + dx * 4, corner.y()), qRgb(255, 255, 255));
        EXPECT_EQ(preview.pixel(corner.x() + dx, corner.y() + dy), qRgb(255, 255, 255));
    }
    QImage marked = m_internals.image();
    MainWindowTestAccess::drawCornerMarks(marked);
    EXPECT_EQ(marked, preview);
}

TEST_F(MainWindowTest, SymbologyChangeShapesTheEditorAndResetsRotation) {
    struct Case {
        const char* name;
        Symbology symbology;
        SymbologyKind kind;
        int panelHeight;
        bool loadShown;
    };
    using enum SymbologyKind;
    const Case cases[] = {{"Code 128 (ISO 15417)", Symbology{20}, Linear, 40, false},
                          {"QR Code (ISO 18004)", Symbology{58}, TwoDimensional, 101, true},
                          {"Databar", Symbology{29}, Linear, 40, false},
                          {"Code 49", Symbology{24}, Linear, 40, false}};
    for (const Case& c : cases) {
        actionNamed("rotateRightAction")->trigger();
        chooseSymbology(c.name);
        EXPECT_EQ(m_internals.settings().symbology, c.symbology) << c.name;
        EXPECT_EQ(m_internals.inputEdit().type(), c.kind) << c.name;
        EXPECT_EQ(m_internals.selectedSymbologyKind(), c.kind) << c.name;
        EXPECT_EQ(find<QWidget>("inputRow")->height(), c.panelHeight) << c.name;
        EXPECT_EQ(find<QPushButton>("loadButton")->isVisible(), c.loadShown) << c.name;
        EXPECT_EQ(m_internals.settings().rotation, 0) << c.name;
    }
}

TEST_F(MainWindowTest, SpinEditsIgnoreAnEmptyTextAndRegenerateWithATypedValue) {
    const std::pair<const char*, int BarcodeSettings::*> cases[] = {
        {"heightSpin", &BarcodeSettings::barHeight},
        {"whitespaceSpin", &BarcodeSettings::whitespace},
        {"borderWidthSpin", &BarcodeSettings::borderWidth}};
    m_internals.setBorderType(BorderType::Box);
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    for (const auto& [name, field] : cases) {
        auto* spinEdit = find<QSpinBox>(name);
        const int before = m_internals.settings().*field;
        const int generations = m_generations;
        spinEdit->selectAll();
        QTest::keyClick(spinEdit, Qt::Key_Backspace);
        EXPECT_EQ(spinEdit->cleanText(), QString()) << name;
        EXPECT_EQ(m_internals.settings().*field, before) << name;
        EXPECT_EQ(m_generations, generations) << name;
        QTest::keyClicks(spinEdit, QStringLiteral("7"));
        EXPECT_EQ(m_internals.settings().*field, 7) << name;
        EXPECT_EQ(m_generations, generations + 1) << name;
    }
    EXPECT_EQ(m_internals.image().size(), raster(QStringLiteral("123")).size() + QSize(4, 4));
}

TEST_F(MainWindowTest, SpinEditsClampATypedValueIntoTheirRangeWhenTheEditEndsAndRegenerate) {
    struct Case {
        const char* name;
        const char* typed;
        Qt::Key endKey; // Tab moves the focus on
        int value;
        int BarcodeSettings::*field;
    };
    const Case cases[] = {{"heightSpin", "200", Qt::Key_Tab, 150, &BarcodeSettings::barHeight},
                          {"heightSpin", "0", Qt::Key_Tab, 1, &BarcodeSettings::barHeight},
                          {"whitespaceSpin", "25", Qt::Key_Tab, 20, &BarcodeSettings::whitespace},
                          {"whitespaceSpin", " 3 ", Qt::Key_Tab, 3, &BarcodeSettings::whitespace},
                          {"borderWidthSpin", "99", Qt::Key_Return, 10, &BarcodeSettings::borderWidth},
                          {"heightSpin", "1000", Qt::Key_Return, 150, &BarcodeSettings::barHeight}};
    m_internals.setBorderType(BorderType::Box);
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    m_form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    for (const Case& c : cases) {
        auto* spinEdit = find<QSpinBox>(c.name);
        spinEdit->setValue(spinEdit->minimum() + 2); // a value that differs from the clamped one
        const QSize before = m_internals.image().size();
        spinEdit->setFocus();
        spinEdit->selectAll();
        QTest::keyClicks(spinEdit, QString::fromLatin1(c.typed));
        QTest::keyClick(spinEdit, c.endKey);
        EXPECT_EQ(spinEdit->value(), c.value) << c.name << " " << c.typed;
        EXPECT_EQ(spinEdit->text(), QString::number(c.value)) << c.name << " " << c.typed;
        EXPECT_EQ(m_internals.settings().*(c.field), c.value) << c.name << " " << c.typed;
        EXPECT_EQ(m_internals.image().size(), raster(QStringLiteral("123")).size() + QSize(4, 4)) << c.name;
        EXPECT_NE(m_internals.image().size(), before) << "regenerated: " << c.name << " " << c.typed;
    }
}

TEST_F(MainWindowTest, SpinEditsKeepTheirRanges) {
    const std::tuple<const char*, int, int> cases[] = {
        {"heightSpin", 1, 150}, {"whitespaceSpin", 0, 20}, {"borderWidthSpin", 1, 10}};
    for (const auto& [name, min, max] : cases) {
        EXPECT_EQ(find<QSpinBox>(name)->minimum(), min) << name;
        EXPECT_EQ(find<QSpinBox>(name)->maximum(), max) << name;
    }
}

TEST_F(MainWindowTest, BorderChoiceFromTheComboBoxKeepsItsThreeFormsInStep) {
    const std::tuple<int, int, const char*> cases[] = {
        {2, 4, "borderAllAction"}, {1, 2, "borderTopBottomAction"}, {0, 0, "borderNoneAction"}};
    for (const auto& [index, flags, action] : cases) {
        choose("borderTypeBox", find<QComboBox>("borderTypeBox")->itemText(index));
        EXPECT_EQ(m_internals.settings().borderFlags, flags);
        EXPECT_EQ(find<QSpinBox>("borderWidthSpin")->isEnabled(), index > 0);
        for (const char* other : {"borderNoneAction", "borderTopBottomAction", "borderAllAction"})
            EXPECT_EQ(actionNamed(other)->isChecked(), std::string(other) == action) << other;
    }
}

TEST_F(MainWindowTest, BorderChoiceFromTheMenuSelectsTheComboBoxEntry) {
    const std::tuple<const char*, int, int> cases[] = {
        {"borderTopBottomAction", 1, 2}, {"borderAllAction", 2, 4}, {"borderNoneAction", 0, 0}};
    for (const auto& [action, index, flags] : cases) {
        const int generations = m_generations;
        actionNamed(action)->trigger();
        EXPECT_EQ(find<QComboBox>("borderTypeBox")->currentIndex(), index) << action;
        EXPECT_EQ(m_internals.settings().borderFlags, flags) << action;
        EXPECT_TRUE(actionNamed(action)->isChecked()) << action;
        EXPECT_EQ(m_generations, generations + 1) << action;
    }
}

TEST_F(MainWindowTest, ShowTextFollowsTheActionTheCheckBoxAndTheToolButton) {
    auto* checkBox = find<QCheckBox>("showTextCheck");
    auto* toolButton = find<QToolButton>("showTextToolButton");
    actionNamed("showTextAction")->trigger();
    EXPECT_FALSE(m_internals.settings().showText);
    EXPECT_FALSE(checkBox->isChecked());
    EXPECT_FALSE(toolButton->isChecked());
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(5, checkBox->height() / 2));
    EXPECT_TRUE(m_internals.settings().showText);
    EXPECT_TRUE(actionNamed("showTextAction")->isChecked());
    toolButton->click();
    EXPECT_FALSE(m_internals.settings().showText);
    EXPECT_FALSE(checkBox->isChecked());
}

TEST_F(MainWindowTest, RotationCyclesBothWays) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QSize upright = m_internals.image().size();
    const std::pair<const char*, std::vector<int>> cases[] = {{"rotateRightAction", {90, 180, 270, 0}},
                                                              {"rotateLeftAction", {270, 180, 90, 0}}};
    for (const auto& [action, angles] : cases) {
        for (int angle : angles) {
            actionNamed(action)->trigger();
            EXPECT_EQ(m_internals.settings().rotation, angle) << action;
            EXPECT_EQ(m_internals.image().size(), angle % 180 ? upright.transposed() : upright)
                << action << angle;
        }
    }
}

TEST_F(MainWindowTest, ZoomTrackBarSetsTheScale) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QSize middle = m_internals.image().size() - QSize(4, 4);
    auto* trackBar = find<QSlider>("zoomSlider");
    const std::tuple<int, float, const char*> cases[] = {
        {0, 2.0f, "2"}, {150, 0.5f, "0.5"}, {199, 0.01f, "0.01"}, {200, 0.01f, "0.01"}, {100, 1.0f, "1"}};
    for (const auto& [position, scale, text] : cases) {
        trackBar->setValue(position);
        EXPECT_FLOAT_EQ(m_internals.settings().scale, scale) << position;
        EXPECT_TRUE(
            statusText("imageSizeLabel").endsWith(QStringLiteral("(scale: %1)").arg(QLatin1String(text))))
            << statusText("imageSizeLabel").toStdString();
    }
    trackBar->setValue(0);
    EXPECT_EQ(m_internals.image().size() - QSize(4, 4), middle * 2);
    EXPECT_TRUE(trackBar->invertedAppearance()) << "position 0 is at the top";
}

TEST_F(MainWindowTest, IncreaseAndDecreaseStepTheTrackBarAndStopAtItsEnds) {
    auto* trackBar = find<QSlider>("zoomSlider");
    // The top is the largest scale, 12: position -1000.
    const std::tuple<int, const char*, int> cases[] = {{100, "zoomInAction", 99},
                                                       {100, "zoomOutAction", 101},
                                                       {0, "zoomInAction", -1},
                                                       {-1000, "zoomInAction", -1000},
                                                       {200, "zoomOutAction", 200}};
    for (const auto& [start, action, end] : cases) {
        trackBar->setValue(start);
        const int generations = m_generations;
        actionNamed(action)->trigger();
        EXPECT_EQ(trackBar->value(), end) << action << " from " << start;
        EXPECT_EQ(m_generations, generations + (start != end ? 1 : 0)) << action << " from " << start;
    }
    trackBar->setValue(100);
    actionNamed("zoomInAction")->trigger();
    EXPECT_FLOAT_EQ(m_internals.settings().scale, 1.01f);
}

TEST_F(MainWindowTest, NormalPreviewRestoresScaleTrackBarAndRotation) {
    actionNamed("rotateRightAction")->trigger();
    find<QSlider>("zoomSlider")->setValue(30);
    find<QToolButton>("zoomNormalButton")->click();
    EXPECT_FLOAT_EQ(m_internals.settings().scale, 1.0f);
    EXPECT_EQ(find<QSlider>("zoomSlider")->value(), 100);
    EXPECT_EQ(m_internals.settings().rotation, 0);
}

TEST_F(MainWindowTest, ExampleLabelPutsTheExampleIntoTheEditor) {
    chooseSymbology("Code 11");
    auto* label = find<LinkLabel>("exampleLink");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->font().underline());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("-12345"));
    EXPECT_FALSE(m_internals.hasError());
    EXPECT_EQ(m_internals.image().size(), raster(QStringLiteral("-12345")).size() + QSize(4, 4));
}

TEST_F(MainWindowTest, ClearEmptiesTheInputAndRegenerates) {
    type(QStringLiteral("abc"));
    EXPECT_FALSE(m_internals.hasError());
    actionNamed("clearAction")->trigger();
    EXPECT_EQ(m_internals.inputEdit().text(), QString());
    EXPECT_TRUE(m_internals.hasError());
    EXPECT_EQ(statusText("inputLengthLabel"), QStringLiteral("Chars - 0, Bytes - 0"));
}

TEST_F(MainWindowTest, AFailedGenerationKeepsTheLastGoodImage) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QImage good = m_internals.image();
    m_internals.inputEdit().setText(QStringLiteral("123\u0416"));
    EXPECT_TRUE(m_internals.hasError());
    EXPECT_TRUE(m_lastIsError);
    EXPECT_EQ(m_lastMessage, statusText("statusMessage"));
    EXPECT_EQ(m_internals.image(), good);
    EXPECT_NE(m_internals.previewImage().size(), good.size());
    EXPECT_EQ(statusText("imageSizeLabel"), QStringLiteral("0x0 px (scale: 1)"));
}

TEST_F(MainWindowTest, CentrePaintPanelCentresSmallPicturesAndClampsLargeOnesAtZero) {
    auto* scrollBox = find<QScrollArea>("previewScroll");
    auto* panel = find<QWidget>("previewFrame");
    const QSize small = m_internals.previewImage().size();
    EXPECT_EQ(panel->pos(), QPoint(scrollBox->width() / 2 - small.width() / 2,
                                   scrollBox->height() / 2 - small.height() / 2));
    chooseSymbology("QR Code (ISO 18004)");
    find<QSlider>("zoomSlider")->setValue(0);
    m_internals.inputEdit().setText(QString(1500, QLatin1Char('x')));
    ASSERT_GT(m_internals.previewImage().width(), scrollBox->width());
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_EQ(find<QWidget>("preview")->size(), m_internals.previewImage().size());
}

// The preview at a device pixel ratio of 1: each preview pixel is a square of `factor` pixels on the canvas.
class MainWindowPreviewTest : public MainWindowTest {
protected:
    ~MainWindowPreviewTest() override { QSettings().remove(QLatin1String(remembered::kFillPreview.key)); }

    void resizeWindow(QSize size) {
        m_form.resize(size);
        QCoreApplication::processEvents();
    }
    // The largest whole factor by which the preview fits the viewport, worked out pixel row by row.
    int largestFittingFactor() {
        const QSize pane = find<QScrollArea>("previewScroll")->viewport()->size();
        const QSize picture = m_internals.previewImage().size();
        int factor = 1;
        while (picture.width() * (factor + 1) <= pane.width() &&
               picture.height() * (factor + 1) <= pane.height())
            ++factor;
        return factor;
    }
    // True when the canvas shows every preview pixel as a `factor` x `factor` square, centred.
    bool canvasShowsPreviewMagnifiedBy(int factor) {
        auto* canvas = find<QWidget>("preview");
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = m_internals.previewImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != picture.size() * factor)
            return false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != picture.pixel(x / factor, y / factor))
                    return false;
        return true;
    }
    QAction* fillAction() { return actionNamed("fillPreviewAction"); }
};

TEST_F(MainWindowPreviewTest, FillsItsPaneByTheLargestWholeFactorAtEachPaneSize) {
    struct Case {
        const char* symbology;
        const char* text;
        int rotation;
    };
    const Case cases[] = {{"QR Code (ISO 18004)", "Vantrel", 0},
                          {"Code 128 (ISO 15417)", "123", 0},
                          {"Code 128 (ISO 15417)", "123", 90}};
    const QSize windowSizes[] = {QSize(717, 560), QSize(1260, 900)};
    for (const Case& c : cases) {
        chooseSymbology(c.symbology);
        m_internals.inputEdit().setText(QString::fromLatin1(c.text));
        for (int turn = 0; turn < c.rotation; turn += 90)
            actionNamed("rotateRightAction")->trigger();
        int previous = 0;
        for (const QSize windowSize : windowSizes) {
            resizeWindow(windowSize);
            const int factor = m_internals.previewMagnification();
            EXPECT_EQ(factor, largestFittingFactor())
                << c.symbology << " " << c.rotation << " in " << windowSize.width();
            EXPECT_GT(factor, previous)
                << c.symbology << " " << c.rotation << ": the larger pane magnifies more";
            EXPECT_TRUE(canvasShowsPreviewMagnifiedBy(factor)) << c.symbology << " " << c.rotation;
            previous = factor;
        }
        EXPECT_EQ(m_internals.image().size(), raster(QString::fromLatin1(c.text)).size() + QSize(4, 4))
            << "the image the exports use stays 1:1";
    }
}

TEST_F(MainWindowPreviewTest, FilledPreviewNeverNeedsScrollBars) {
    chooseSymbology("QR Code (ISO 18004)");
    m_internals.inputEdit().setText(QStringLiteral("Vantrel"));
    auto* scroll = find<QScrollArea>("previewScroll");
    // Every window height from one factor to the next: at some of them the picture fits its pane exactly.
    for (int height = 560; height <= 640; ++height) {
        resizeWindow(QSize(900, height));
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "height " << height;
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "height " << height;
    }
}

TEST_F(MainWindowPreviewTest, ToggleShowsThePreviewOneToOneAndIsRemembered) {
    chooseSymbology("QR Code (ISO 18004)");
    m_internals.inputEdit().setText(QStringLiteral("Vantrel"));
    resizeWindow(QSize(1000, 800));
    ASSERT_TRUE(fillAction()->isChecked()) << "on by default";
    ASSERT_GT(m_internals.previewMagnification(), 1);
    EXPECT_FALSE(fillAction()->toolTip().isEmpty());
    EXPECT_EQ(find<QToolButton>("fillPreviewButton")->defaultAction(), fillAction());

    fillAction()->trigger();
    EXPECT_EQ(m_internals.previewMagnification(), 1);
    EXPECT_EQ(find<QWidget>("preview")->size(), m_internals.previewImage().size());
    EXPECT_TRUE(canvasShowsPreviewMagnifiedBy(1));
    {
        MainWindow next;
        EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("fillPreviewAction"))->isChecked());
    }
    fillAction()->trigger();
    EXPECT_EQ(m_internals.previewMagnification(), largestFittingFactor());
    MainWindow next;
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("fillPreviewAction"))->isChecked());
}

TEST_F(MainWindowPreviewTest, NoImageTextIsNeverMagnified) {
    resizeWindow(QSize(1260, 900));
    chooseSymbology("Code 128 (ISO 15417)");
    m_internals.inputEdit().setText(QStringLiteral("123\u0416"));
    ASSERT_TRUE(m_internals.hasError());
    EXPECT_EQ(m_internals.previewMagnification(), 1);
    EXPECT_EQ(find<QWidget>("preview")->size(), m_internals.previewImage().size());
}

TEST_F(MainWindowTest, ColourChoiceRegeneratesEvenWithTheSameColour) {
    ScriptedPrompts prompts;
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    prompts.colors = {QColor(255, 0, 0), QColor(255, 0, 0), std::nullopt};
    auto* button = find<QToolButton>("backgroundColorButton");
    for (int expected : {1, 1, 0}) {
        const int generations = m_generations;
        button->click();
        EXPECT_EQ(m_generations, generations + expected);
    }
    EXPECT_EQ(m_internals.settings().backgroundColor, 0x0000FFu);
    EXPECT_EQ(m_internals.image().pixel(0, 0), qRgb(255, 0, 0));
    const QImage glyph = button->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(glyph.pixel(0, 0), qRgb(0xF2, 0xF2, 0xF2));
    EXPECT_EQ(glyph.pixel(8, 8), qRgb(255, 0, 0));

    prompts.colors = {QColor(0, 0, 255)};
    actionNamed("foregroundColorAction")->trigger();
    EXPECT_EQ(m_internals.settings().foregroundColor, 0xFF0000u);
    EXPECT_EQ(find<QToolButton>("foregroundColorButton")->icon().pixmap(16, 16).toImage().pixel(8, 8),
              qRgb(0, 0, 255));
}

TEST_F(MainWindowTest, LoadButtonFillsTheMultiLineEditorFromAFile) {
    ScriptedPrompts prompts;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("line 1\r\nline 2\r\n");
    file.close();
    prompts.fileNames = {std::optional<QString>(file.fileName()), std::nullopt};
    find<QPushButton>("loadButton")->click();
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("line 1\nline 2\n"));
    EXPECT_FALSE(m_internals.hasError());
    find<QPushButton>("loadButton")->click(); // cancelled
    EXPECT_EQ(m_internals.inputEdit().text(), QStringLiteral("line 1\nline 2\n"));
}

TEST_F(MainWindowTest, ViewDataListShowsTheDataListTab) {
    for (int i = 0; i < 2; ++i) {
        actionNamed("viewDataListAction")->trigger();
        EXPECT_EQ(find<QTabWidget>("inputTabs")->currentIndex(), 1);
    }
}

TEST_F(MainWindowTest, ActionsCarryTheirCaptionsAndHints) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"clearAction", "&Clear", "Clear input."},
        {"exportBmpAction", "&BMP", "Export to BMP format."},
        {"exportPsAction", "PS (P&ostscript)", "Export to PS (Postscript) format."},
        {"exportPdfAction", "P&DF", "Export to PDF format."},
        {"exportAllAction", "Export &All", "Export all barcodes from data list."},
        {"copyToClipboardAction", "&Save to clipboard", "Save to clipboard."},
        {"exitAction", "E&xit", "Exit."},
        {"showTextAction", "&Show text", "Show\\Hide text."},
        {"borderTopBottomAction", "&Top and bottom", "Border top and bottom."},
        {"rotateLeftAction", "&Left", "Rotate image left."},
        {"backgroundColorAction", "Set back&ground color", "Choose background color."},
        {"viewDataListAction", "&View", "View DataList."},
        {"exportTextFileAction", "E&xport Data List to Text or CSV File...",
         "Export Data List (simple txt)."},
        {"importTextFileAction", "&Import Data List from Text or CSV File...",
         "Import Data List from a text file, one code per line, or from a CSV file."},
        {"visitWebsiteAction", "Visit &Website", "Visit program website."},
        {"zoomOutAction", "", "Decrease size."},
    };
    for (const auto& [name, caption, hint] : cases) {
        QAction* action = actionNamed(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromLatin1(caption)) << name;
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(hint)) << name;
        EXPECT_FALSE(action->icon().isNull()) << name;
    }
}

TEST_F(MainWindowTest, ToolBarsAndMenusAreBoundToTheActions) {
    auto* exportButton = find<QToolButton>("exportToolButton");
    EXPECT_EQ(exportButton->popupMode(), QToolButton::InstantPopup);
    QStringList exportNames;
    for (QAction* action : exportButton->menu()->actions())
        exportNames << action->objectName();
    EXPECT_EQ(exportNames,
              QStringList({"exportBmpAction", "exportJpgAction", "exportPngAction", "indexedPngAction",
                           "exportGifAction", "exportTiffAction", "exportEmfAction", "exportSvgAction",
                           "exportPsAction", "exportPdfAction"}));
    EXPECT_TRUE(actionNamed("indexedPngAction")->isCheckable());
    EXPECT_EQ(find<QToolButton>("borderToolButton")->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(find<QToolButton>("borderToolButton")->menu()->actions().size(), 3);
    EXPECT_EQ(find<QToolButton>("rotateRightToolButton")->defaultAction(), actionNamed("rotateRightAction"));

    QStringList dataListNames;
    for (QAction* action : find<QToolBar>("dataListToolBar")->actions())
        dataListNames << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    EXPECT_EQ(dataListNames,
              QStringList({"addCodeAction", "editCodeAction", "deleteCodeAction", "|", "addSequenceAction",
                           "deleteAllCodesAction", "|", "exportTextFileAction", "importTextFileAction", "|",
                           "exportAllAction"}));
    EXPECT_NE(find<QTableView>("dataListView"), nullptr);
    for (const char* button :
         {"zoomNormalButton", "zoomInButton", "zoomOutButton", "rotateLeftButton", "backgroundColorButton"}) {
        EXPECT_TRUE(find<QToolButton>(button)->autoRaise()) << button;
        EXPECT_FALSE(find<QToolButton>(button)->icon().isNull()) << button;
    }
}

// Every entry of every menu, the menu bar's included, has a mnemonic no other entry of its menu has; the
// tool bar's buttons take none, so Alt+E opens Edit.
TEST_F(MainWindowTest, EveryMenuEntryHasAMnemonicOfItsOwn) {
    QList<QWidget*> menus{m_form.menuBar()};
    for (QMenu* menu : m_form.findChildren<QMenu*>())
        menus << menu;
    int checked = 0;
    for (QWidget* menu : menus) {
        if (auto* popup = qobject_cast<QMenu*>(menu))
            emit popup->aboutToShow(); // lists the recent files
        QString taken;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible() ||
                action->text() == QStringLiteral("No recent files"))
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            ASSERT_FALSE(mnemonic.isEmpty())
                << menu->objectName().toStdString() << ": " << action->text().toStdString();
            const QString letter = mnemonic.toString(QKeySequence::PortableText).toLower();
            EXPECT_FALSE(taken.split(QLatin1Char(' ')).contains(letter))
                << menu->objectName().toStdString() << ": " << action->text().toStdString();
            taken += QLatin1Char(' ') + letter;
            ++checked;
        }
    }
    EXPECT_GE(checked, 45) << "every menu was looked at";
    for (QToolButton* button : m_form.findChildren<QToolButton*>())
        EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << button->objectName().toStdString();
}

// The usual shortcuts are bound, shown beside their entries, and a key press triggers its action. The
// actions are cut off from their commands here: the test asks which action a key reaches, not what it does.
TEST_F(MainWindowTest, TheUsualShortcutsTriggerTheirActions) {
    chooseSymbology("QR Code (ISO 18004)");
    const std::pair<const char*, const char*> cases[] = {
        {"loadAction", "Ctrl+O"},
        {"exportPngAction", "Ctrl+E"},
        {"exportAllAction", "Ctrl+Shift+E"},
        {"copyToClipboardAction", "Ctrl+Shift+C"},
        {"printAction", "Ctrl+P"},
        {"printPreviewAction", "Ctrl+Shift+P"},
        {"exitAction", "Ctrl+Q"},
        {"importTextFileAction", "Ctrl+I"},
        {"visitWebsiteAction", "F1"},
        {"zoomInAction", "Ctrl++"},
        {"zoomOutAction", "Ctrl+-"},
    };
    QApplication::setActiveWindow(&m_form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    for (const auto& [name, keys] : cases) {
        QAction* action = actionNamed(name);
        ASSERT_NE(action, nullptr) << name;
        const QKeySequence sequence(QString::fromLatin1(keys), QKeySequence::PortableText);
        EXPECT_EQ(action->shortcut(), sequence) << name;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        int triggered = 0;
        QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
        QTest::keySequence(&m_form, sequence);
        EXPECT_EQ(triggered, 1) << name << " " << keys;
    }
}

TEST_F(MainWindowTest, ClickingTheExportButtonFaceDropsItsMenu) {
    auto* button = find<QToolButton>("exportToolButton");
    bool shown = false;
    QObject::connect(button->menu(), &QMenu::aboutToShow, [&] {
        shown = true;
        QTimer::singleShot(0, button->menu(), &QMenu::close);
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowTest, StatusBarPanelsKeepTheirWidthsAndTheMessageTakesTheRest) {
    const std::pair<const char*, int> panels[] = {
        {"imageSizeLabel", 140}, {"inputLengthLabel", 160}, {"fillerLabel", 50}};
    QWidget* bar = find<QWidget>("statusBar");
    int others = 0;
    for (const auto& [name, width] : panels) {
        EXPECT_EQ(find<QWidget>(name)->width(), width) << name;
        others += width;
    }
    others += find<QWidget>("printedSizeLabel")->width(); // as wide as its text
    EXPECT_GE(find<QWidget>("statusMessage")->width(), bar->width() - others - 60);
}

TEST_F(MainWindowTest, StatusPanelsNeverOverlapAndShowTheirWholeTextOrElideItWithATooltip) {
    // A long error message, then long counts (the multi-line editor takes them).
    const std::pair<const char*, QString> inputs[] = {
        {"Code 128 (ISO 15417)", QStringLiteral("123\u0416\u0416")},
        {"Aztec Code (ISO 24778)", QString(100000, QLatin1Char('7')) + QString(724, QChar(0x0416))},
    };
    for (const auto& [symbology, input] : inputs) {
        chooseSymbology(symbology);
        m_internals.inputEdit().setText(input);
        ASSERT_TRUE(m_internals.hasError()) << symbology;
        for (const QSize size : {QSize(717, 523), QSize(1000, 700), QSize(1600, 900)}) {
            m_form.resize(size);
            QCoreApplication::processEvents();
            std::vector<QRect> drawn;
            for (const char* name :
                 {"statusMessage", "imageSizeLabel", "printedSizeLabel", "inputLengthLabel", "fillerLabel"}) {
                auto* panel = find<StatusPanel>(name);
                const std::string where = std::string(name) + " at " + std::to_string(size.width());
                // The message has the line above the status bar; the others share the bar.
                const QWidget* line = panel->parentWidget();
                const QRect rect(panel->mapTo(&m_form, QPoint(0, 0)), panel->size());
                EXPECT_TRUE(QRect(line->mapTo(&m_form, QPoint(0, 0)), line->size()).contains(rect)) << where;
                for (const QRect& other : drawn)
                    EXPECT_FALSE(rect.intersects(other)) << where;
                drawn.push_back(rect);
                const QString shown = panel->shownText();
                const bool whole = shown == panel->text();
                EXPECT_EQ(panel->toolTip(), whole ? QString() : panel->text()) << where;
                EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width())
                    << where;
                if (!whole) {
                    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << where;
                }
                if (std::string(name) != "statusMessage") {
                    EXPECT_TRUE(whole) << where;
                }
            }
        }
        EXPECT_EQ(find<StatusPanel>("statusMessage")->shownText(), statusText("statusMessage"))
            << "whole at 1600";
    }
    EXPECT_EQ(statusText("inputLengthLabel"), QStringLiteral("Chars - 100724, Bytes - 101448"));
}

// ---- Verification by decoding ----

class MainWindowVerifyTest : public MainWindowTest {
protected:
    MainWindowVerifyTest() {
        // Recorded after the window's own listener, which stamps the data list.
        QObject::connect(&m_form, &MainWindow::verified, &m_form, [this](const Verification& verification) {
            m_verdicts.push_back(verification);
            m_inputsAtVerdict.push_back(m_internals.inputEdit().text());
        });
    }
    ~MainWindowVerifyTest() override { QSettings().remove(QLatin1String(remembered::kVerify.key)); }

    bool waitForVerdict() {
        return QTest::qWaitFor([this] { return !m_internals.isVerifying(); }, 10000);
    }
    // Until the data list's background generation has stamped every row.
    bool waitForRowStatuses() {
        return QTest::qWaitFor([this] { return !m_internals.dataList().isRefreshingStatuses(); }, 60000);
    }
    // Each row's status and verdict (-1 without one), as the list's icons show them.
    std::vector<std::pair<int, int>> rowMarks() {
        const DataListModel& model = m_internals.dataList().model();
        std::vector<std::pair<int, int>> marks;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex status = model.index(row, DataListModel::Column::Status);
            marks.emplace_back(model.data(status, DataListModel::StatusRole).toInt(),
                               model.data(status, DataListModel::VerdictRole).toInt());
        }
        return marks;
    }
    QAction* verifyAction() { return actionNamed("verifyAction"); }

    std::vector<Verification> m_verdicts;
    std::vector<QString> m_inputsAtVerdict; // the input when each verdict arrived
};

TEST_F(MainWindowVerifyTest, StatusBarShowsTheVerdictOfEachGeneration) {
    struct Case {
        const char* symbology;
        QString input;
        ColorValue foreground;
        QString verdict; // the start of the panel's text; empty: no verdict shown
        bool red;
    };
    const Case cases[] = {
        {"QR Code (ISO 18004)", QStringLiteral("Korvath Vantrel"), 0x000000, QStringLiteral("Verified"),
         false},
        {"Code 128 (ISO 15417)", QStringLiteral("Korvath"), 0xCCCCCC, QStringLiteral("Does not read back: "),
         true},
        {"Code 11", QStringLiteral("-12345"), 0x000000, QStringLiteral("Not verifiable"), false},
        {"Code 11", QStringLiteral("abc"), 0x000000, QString(), false}, // rejected: its own error stays
        // Data the symbology changes, and colours a till's red light does not see, are not "Verified".
        {"Code 39 (ISO 16388)", QStringLiteral("abc-123"), 0x000000, QStringLiteral("Reads back as ABC-123"),
         false},
        {"Code 128 (ISO 15417)", QStringLiteral("Korvath"), 0x0000FF,
         QStringLiteral(
             "Verified with warnings: contrast under a scanner's red light too low (0%, scanners need 40%)"),
         false},
        // Eight EAN digits are an EAN-8 whose check digit must be right, not an EAN-13 of other data.
        {"European Article Number (EAN)", QStringLiteral("96385075"), 0x000000, QString(), false},
    };
    for (const Case& test : cases) {
        const std::string where = std::string(test.symbology) + " " + test.input.toStdString();
        setForeground(test.foreground);
        chooseSymbology(test.symbology);
        m_internals.inputEdit().setText(test.input);
        ASSERT_TRUE(waitForVerdict()) << where;
        QCoreApplication::processEvents();
        auto* panel = find<StatusPanel>("verdictLabel");
        EXPECT_TRUE(statusText("verdictLabel").startsWith(test.verdict))
            << where << ": " << statusText("verdictLabel").toStdString();
        EXPECT_EQ(panel->isVisible(), !test.verdict.isEmpty()) << where;
        EXPECT_EQ(m_internals.hasError(), test.verdict.isEmpty()) << where;
        EXPECT_EQ(m_internals.verdictColor() == QColor(Qt::red), test.red) << where;
    }
}

// libzint's warning stands in place of "Ready" in amber, the symbol stays shown, exportable and verified,
// and the data list's comment gives the warning; GS1 data libzint only warns about is an error.
TEST_F(MainWindowVerifyTest, LibzintsWarningKeepsTheImageAndGs1ChecksStayErrors) {
    struct Case {
        const char* symbology;
        QString input;
        QString message;
        bool drawn;
        QString verdict;
    };
    const Case cases[] = {
        {"Data Matrix (ISO 16022)", QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"),
         QStringLiteral("Warning 222: Encoded data includes ECI 7"), true, QStringLiteral("Verified")},
        {"GS1-128", QStringLiteral("[01]12345678901233"),
         QStringLiteral("Invalid GS1 data: AI (01) position 14: Bad checksum '3', expected '1'"), false,
         QString()},
        {"ITF-14", QStringLiteral("12345678901233"), QStringLiteral("Invalid check digit '3', expecting '1'"),
         false, QString()},
        {"ITF-14", QStringLiteral("12345678901231"), QString(), true, QStringLiteral("Verified")},
    };
    for (const Case& test : cases) {
        const std::string where = std::string(test.symbology) + " " + test.input.toStdString();
        chooseSymbology(test.symbology);
        m_internals.inputEdit().setText(test.input);
        ASSERT_TRUE(waitForVerdict()) << where;
        QCoreApplication::processEvents();
        EXPECT_EQ(statusText("statusMessage"),
                  test.message.isEmpty() ? QStringLiteral("Ready") : test.message)
            << where;
        EXPECT_EQ(m_internals.hasError(), !test.drawn) << where;
        const QColor color = !test.drawn              ? QColor(255, 0, 0)
                             : test.message.isEmpty() ? QColor(0, 0, 128)
                                                      : QColor(0xB0, 0x5A, 0x00);
        EXPECT_EQ(m_internals.statusMessageColor(), color) << where;
        EXPECT_EQ(statusText("verdictLabel"), test.verdict) << where;
        if (test.drawn) {
            const std::optional<DecodedBarcode> read = decodeBarcode(m_internals.image());
            ASSERT_TRUE(read) << where;
            EXPECT_EQ(read->text, test.input) << where;
        }
        m_internals.dataList().addInputToList();
        ASSERT_TRUE(waitForRowStatuses()) << where;
        const DataListModel& model = m_internals.dataList().model();
        const int row = model.findCode(test.input);
        ASSERT_GE(row, 0) << where;
        EXPECT_EQ(model.info(row).status, test.drawn ? DataListStatus::Ok : DataListStatus::Error) << where;
        EXPECT_EQ(model.data(model.index(row, DataListModel::Column::Comment)).toString(),
                  test.message.isEmpty() ? QStringLiteral("OK") : test.message)
            << where;
    }
}

TEST_F(MainWindowVerifyTest, LongReadTextIsElidedWithTheWholeVerdictInTheTooltip) {
    setForeground(0xCCCCCC);
    chooseSymbology("Code 128 (ISO 15417)");
    m_internals.inputEdit().setText(QStringLiteral("Korvath"));
    ASSERT_TRUE(waitForVerdict());
    QCoreApplication::processEvents();
    auto* panel = find<StatusPanel>("verdictLabel");
    EXPECT_LE(panel->width(), find<QWidget>("messageLine")->width());
    const bool whole = panel->shownText() == panel->text();
    EXPECT_EQ(panel->toolTip(), whole ? QString() : panel->text());
}

TEST_F(MainWindowVerifyTest, OnlyTheLastTextsVerdictIsShownWhenTypingFast) {
    chooseSymbology("QR Code (ISO 18004)");
    m_internals.inputEdit().setText(QString());
    ASSERT_TRUE(waitForVerdict());
    m_verdicts.clear();
    m_inputsAtVerdict.clear();
    const QString typed = QStringLiteral("Vantrel reads every code it makes back");
    for (const QChar character : typed) {
        type(QString(character));
        QCoreApplication::processEvents(); // lets earlier decodes finish while later keys arrive
    }
    ASSERT_TRUE(waitForVerdict());
    ASSERT_FALSE(m_verdicts.empty());
    EXPECT_EQ(m_verdicts.back().readText.value_or(QString()), typed);
    EXPECT_EQ(statusText("verdictLabel"), QStringLiteral("Verified"));
    // Each verdict shown is for the text in the editor when it arrived, never for one typed over since.
    for (size_t i = 0; i < m_verdicts.size(); ++i)
        EXPECT_EQ(m_verdicts[i].readText.value_or(QString()), m_inputsAtVerdict[i]) << i;
}

TEST_F(MainWindowVerifyTest, SwitchHidesTheVerdictAndIsRemembered) {
    chooseSymbology("QR Code (ISO 18004)");
    m_internals.inputEdit().setText(QStringLiteral("Korvath"));
    ASSERT_TRUE(waitForVerdict());
    ASSERT_TRUE(verifyAction()->isChecked());
    EXPECT_EQ(statusText("verdictLabel"), QStringLiteral("Verified"));

    verifyAction()->trigger();
    EXPECT_FALSE(m_internals.isVerifying());
    m_verdicts.clear();
    m_internals.inputEdit().setText(QStringLiteral("Vantrel"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(statusText("verdictLabel").isEmpty());
    EXPECT_FALSE(find<StatusPanel>("verdictLabel")->isVisible());
    EXPECT_FALSE(m_internals.isVerifying());
    EXPECT_TRUE(m_verdicts.empty());
    {
        MainWindow next;
        EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("verifyAction"))->isChecked());
    }

    verifyAction()->trigger();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(statusText("verdictLabel"), QStringLiteral("Verified"));
    MainWindow next;
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("verifyAction"))->isChecked());
}

TEST_F(MainWindowVerifyTest, ClosingTheWindowWhileADecodeRunsIsSafe) {
    for (int round = 0; round < 3; ++round) {
        auto window = std::make_unique<MainWindow>();
        bool reported = false;
        QObject::connect(window.get(), &MainWindow::verified, [&reported] { reported = true; });
        MainWindowTestAccess{*window}.inputEdit().setText(QString(200, QLatin1Char('7')));
        window.reset();
        QCoreApplication::processEvents();
        EXPECT_FALSE(reported);
    }
}

TEST_F(MainWindowVerifyTest, DataListRowsTakeTheVerdictOfTheirCodeAndLoseItOnEditOrSwitchOff) {
    chooseSymbology("Code 128 (ISO 15417)");
    m_internals.inputEdit().setText(QStringLiteral("ROW-1"));
    QTest::mouseClick(find<QPushButton>("toListButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForVerdict());
    DataListModel& model = m_internals.dataList().model();
    ASSERT_EQ(model.rowCount(), 1);
    const auto verdictOf = [&model] {
        return model.data(model.index(0, DataListModel::Column::Status), DataListModel::VerdictRole).toInt();
    };
    ASSERT_TRUE(waitForRowStatuses());
    EXPECT_EQ(verdictOf(), int(Verdict::Verified)); // "To List" adds the row, generated in the background
    m_internals.regenerateBarcode();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(verdictOf(), int(Verdict::Verified));

    setForeground(0xCCCCCC);
    m_internals.regenerateBarcode();
    EXPECT_EQ(verdictOf(), -1); // until the new decode reports
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(verdictOf(), int(Verdict::DoesNotReadBack));

    verifyAction()->trigger();
    EXPECT_EQ(verdictOf(), -1);
    verifyAction()->trigger();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(verdictOf(), int(Verdict::DoesNotReadBack));

    model.setCode(0, QStringLiteral("ROW-2"));
    EXPECT_EQ(verdictOf(), -1);
}

TEST_F(MainWindowVerifyTest, DataListRowsMarkDataChangedByTheSymbologyAndWarningsApart) {
    chooseSymbology("Code 39 (ISO 16388)");
    DataListModel& model = m_internals.dataList().model();
    const auto verdictOf = [&model](int row) {
        return model.data(model.index(row, DataListModel::Column::Status), DataListModel::VerdictRole)
            .toInt();
    };
    m_internals.inputEdit().setText(QStringLiteral("row-1"));
    QTest::mouseClick(find<QPushButton>("toListButton"), Qt::LeftButton);
    m_internals.regenerateBarcode();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(verdictOf(0), int(Verdict::ReadsBackAs));

    m_internals.inputEdit().setText(QStringLiteral("ROW-2"));
    QTest::mouseClick(find<QPushButton>("toListButton"), Qt::LeftButton);
    setForeground(0x0000FF);
    m_internals.regenerateBarcode();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(verdictOf(1), int(Verdict::VerifiedWithWarnings));
    EXPECT_EQ(model.data(model.index(1, DataListModel::Column::Status), Qt::ToolTipRole).toString(),
              QStringLiteral("Verified with warnings"));
}

// An imported list gets every row's status and mark in the background, not only the row the input shows.
TEST_F(MainWindowVerifyTest, ImportedRowsAreGeneratedAndMarkedInTheBackground) {
    chooseSymbology("Code 128 (ISO 15417)");
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("codes.txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("GOOD-1\nGOOD-2\n\u041f\u0440\u0438\u0432\u0435\u0442\nGOOD-3\nGOOD-4\n")
                       .toUtf8());
    }
    m_internals.dataList().importTextFileFrom(list);
    ASSERT_TRUE(waitForRowStatuses());
    ASSERT_TRUE(waitForVerdict());
    const std::pair<int, int> good{int(DataListStatus::Ok), int(Verdict::Verified)};
    EXPECT_EQ(rowMarks(),
              (std::vector<std::pair<int, int>>{good, good, {int(DataListStatus::Error), -1}, good, good}));
    const DataListModel& model = m_internals.dataList().model();
    EXPECT_TRUE(model.info(2).message.startsWith(QStringLiteral("Error 204")))
        << model.info(2).message.toStdString();
}

// A setting that changes the verdicts or statuses of rows changes those of every row, not only the one in
// the input: yellow bars on white do not read back, and EAN takes no letters.
TEST_F(MainWindowVerifyTest, ChangingASettingMarksEveryRowAnew) {
    const std::pair<int, int> good{int(DataListStatus::Ok), int(Verdict::Verified)};
    const std::pair<int, int> unreadable{int(DataListStatus::Ok), int(Verdict::DoesNotReadBack)};
    const std::pair<int, int> failed{int(DataListStatus::Error), -1};
    const struct {
        const char* name;
        std::function<void()> change;
        std::pair<int, int> expected;
    } cases[] = {
        {"yellow bars",
         [this] {
             ScriptedPrompts prompts;
             prompts.colors = {QColor(0xFF, 0xCC, 0x00)};
             actionNamed("foregroundColorAction")->trigger();
         },
         unreadable},
        {"EAN", [this] { chooseSymbology("European Article Number (EAN)"); }, failed},
    };
    for (const auto& [name, change, expected] : cases) {
        SCOPED_TRACE(name);
        m_internals.dataList().deleteAllCodes();
        setForeground(0x000000);
        chooseSymbology("Code 128 (ISO 15417)");
        for (const char* code : {"ROW-1", "ROW-2", "ROW-3"})
            m_internals.dataList().addToDataList(QString::fromLatin1(code), false);
        ASSERT_TRUE(waitForRowStatuses());
        ASSERT_TRUE(waitForVerdict());
        ASSERT_EQ(rowMarks(), (std::vector<std::pair<int, int>>(3, good)));

        change();
        ASSERT_TRUE(waitForRowStatuses());
        ASSERT_TRUE(waitForVerdict());
        EXPECT_EQ(rowMarks(), (std::vector<std::pair<int, int>>(3, expected)));
    }
}

} // namespace vantrel

namespace vantrel {

// The data list's "Complete Check Digits": a list of 17-digit SSCCs gives OK rows whose barcodes read back
// as the completed SSCCs; the choice is remembered, and off again the rows fail with libzint's message.
TEST_F(MainWindowVerifyTest, DataListCompletesSsccCheckDigits) {
    chooseSymbology("GS1-128");
    QAction* complete = actionNamed("completeCheckDigitsAction");
    ASSERT_FALSE(complete->isChecked());
    const QStringList ssccs{QStringLiteral("[00]10614141000000012"), QStringLiteral("(00)00950600013400001")};
    const QStringList completed{QStringLiteral("[00]106141410000000125"),
                                QStringLiteral("(00)009506000134000015")};
    for (const QString& sscc : ssccs)
        m_internals.dataList().addToDataList(sscc, false);
    ASSERT_TRUE(waitForRowStatuses());
    const std::pair<int, int> failed{int(DataListStatus::Error), -1};
    EXPECT_EQ(rowMarks(), (std::vector<std::pair<int, int>>(2, failed)));

    complete->trigger();
    ASSERT_TRUE(waitForRowStatuses());
    ASSERT_TRUE(waitForVerdict());
    const std::pair<int, int> good{int(DataListStatus::Ok), int(Verdict::Verified)};
    EXPECT_EQ(rowMarks(), (std::vector<std::pair<int, int>>(2, good)));
    EXPECT_TRUE(SettingsFile().value(remembered::kDataListCompleteCheckDigits).toBool());
    // What the rows generate, read by both decoders.
    for (qsizetype row = 0; row < ssccs.size(); ++row) {
        SymbolPtr symbol;
        QImage image;
        QString error;
        ASSERT_TRUE(generateBarcode(symbol, image, withCompletedCheckDigits(ssccs.at(row)),
                                    m_internals.settings(), error));
        const std::optional<DecodedBarcode> zxing = decodeWithZxing(image);
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(image);
        ASSERT_TRUE(zxing && zbar);
        EXPECT_TRUE(sameGs1Data(zxing->text, completed.at(row))) << zxing->text.toStdString();
        EXPECT_TRUE(sameGs1Data(zbar->text, completed.at(row))) << zbar->text.toStdString();
    }

    complete->trigger();
    ASSERT_TRUE(waitForRowStatuses());
    EXPECT_EQ(rowMarks(), (std::vector<std::pair<int, int>>(2, failed)));
    EXPECT_TRUE(m_internals.dataList().model().info(0).message.contains(QLatin1String("AI (00)")))
        << m_internals.dataList().model().info(0).message.toStdString();
}

} // namespace vantrel
