// The resolution and module width controls, the zoom strip and the status bar: one size model.
#include "app/StatusPanel.h"
#include "export/SymbolPainter.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <zint.h>

namespace vantrel {

namespace {

// Each test starts from Code 128 with the text "Vantrel", so module widths can be read from the
// image.
class MainWindowSize : public MainWindowTest {
protected:
    MainWindowSize() {
        chooseSymbology("Code 128 (ISO 15417)");
        type(QStringLiteral("Vantrel"));
    }

    // Types a resolution into the box and presses Enter, as a user does.
    void typeDpi(const QString& text) {
        // Selects the whole text first, so the keys replace the current resolution rather than
        // adding to it.
        QLineEdit* edit = find<QComboBox>("dpiBox")->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Pixels per module in the shown image (a Code 128 without its 2-pixel frame).
    int modulePixels() { return (m_internals.image().width() - 4) / m_internals.generator().symbol()->width; }

    QString fitText() { return find<QLabel>("moduleFitLabel")->text(); }
    QString printedText() { return static_cast<StatusPanel*>(find<QWidget>("printedSizeLabel"))->text(); }
};

TEST_F(MainWindowSize, FirstStartIsScaleOneAtNinetySixDpi) {
    EXPECT_EQ(find<QComboBox>("dpiBox")->currentText(), QStringLiteral("96"));
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("moduleMmSpin")->value(), 0.529);
    EXPECT_EQ(m_internals.settings().scale, 1.0f);
    EXPECT_EQ(m_internals.settings().dpi, 96);
    EXPECT_EQ(find<QSlider>("zoomSlider")->value(), 100);
    EXPECT_EQ(modulePixels(), 2);
    EXPECT_EQ(fitText(), QStringLiteral("2 px per module: 0.529 mm"));
}

// One resolution and module width typed in, with the scale, slider position and fit label they
// must produce.
struct SizeCase {
    const char* dpi;
    double moduleMm;
    float scale;
    int sliderPosition;
    const char* fit; // the label beside the module width
};

// Names a case by its inputs in googletest's parameter output.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.dpi << " dpi, " << c.moduleMm << " mm";
}

class SizeControls : public MainWindowSize, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeControls, SetTheScaleTheZoomStripAndThePrintedSize) {
    const SizeCase& c = GetParam();
    typeDpi(QString::fromLatin1(c.dpi));
    // The spin box is set after the resolution, so the module width is converted at the new
    // resolution.
    find<QDoubleSpinBox>("moduleMmSpin")->setValue(c.moduleMm);
    EXPECT_EQ(m_internals.settings().dpi, QString::fromLatin1(c.dpi).toInt());
    EXPECT_FLOAT_EQ(m_internals.settings().scale, c.scale);
    EXPECT_EQ(find<QSlider>("zoomSlider")->value(), c.sliderPosition);
    // Two pixels per module per unit of scale: scale 6 gives 12.
    EXPECT_EQ(modulePixels(), int(c.scale * 2));
    EXPECT_EQ(fitText(), QString::fromLatin1(c.fit));
    // The 2-pixel frame is taken off each side before the printed size is worked out.
    const QSize pixels = m_internals.image().size() - QSize(4, 4);
    const QSizeF mm = printedSizeMm(pixels, m_internals.settings().dpi);
    EXPECT_EQ(printedText(), QStringLiteral("%1x%2 mm at %3 dpi")
                                 .arg(mm.width(), 0, 'f', 1)
                                 .arg(mm.height(), 0, 'f', 1)
                                 .arg(QLatin1String(c.dpi)));
    EXPECT_TRUE(statusText("imageSizeLabel")
                    .startsWith(QStringLiteral("%1x%2 px").arg(pixels.width()).arg(pixels.height())));
}

// Worked for 300 dpi and 0.33 mm: 0.33 × 300 / 25.4 = 3.9 pixels, rounded to 4, scale 2, shown as
// 4 × 25.4 / 300 = 0.339 mm. At 96 dpi, 0.33 mm is 1.25 pixels, rounded to 1 (0.265 mm), more than
// 10 % off. The slider positions follow 200 − 100 × scale.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, SizeControls,
    ::testing::Values(SizeCase{"300", 0.33, 2.0f, 0, "4 px per module: 0.339 mm"},
                      SizeCase{"600", 0.5, 6.0f, -400,
                               "12 px per module: 0.508 mm"}, // past the zoom's old maximum
                      SizeCase{"203", 0.25, 1.0f, 100, "2 px per module: 0.250 mm"},
                      SizeCase{"96", 0.33, 0.5f, 150, "Rounded to 0.265 mm (1 px): more than 10 % off"},
                      SizeCase{"150", 2.0, 6.0f, -400, "12 px per module: 2.032 mm"},
                      SizeCase{"72", 0.05, 0.5f, 150, "Rounded to 0.353 mm (1 px): more than 10 % off"}));

TEST_F(MainWindowSize, ZoomSetsTheModuleWidth) {
    auto* slider = find<QSlider>("zoomSlider");
    slider->setValue(50); // scale 1.5: 3 pixels
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("moduleMmSpin")->value(), 0.794);
    EXPECT_EQ(fitText(), QStringLiteral("3 px per module: 0.794 mm"));
    actionNamed("zoomInAction")->trigger(); // 1.51: libzint's pixels are no longer whole
    EXPECT_FLOAT_EQ(m_internals.settings().scale, 1.51f);
    // Scale 1.51 is 3.02 pixels per module, 3.02 × 25.4 / 96 = 0.799 mm.
    EXPECT_NEAR(m_internals.settings().moduleMm, 3.02 * 25.4 / 96, 1e-6);
    find<QToolButton>("zoomNormalButton")->click();
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("moduleMmSpin")->value(), 0.529);
    EXPECT_EQ(find<QSlider>("zoomSlider")->value(), 100);
}

// The slider's minimum is the largest scale; zooming in further leaves it at the minimum.
TEST_F(MainWindowSize, ZoomReachesTheLargestScale) {
    auto* slider = find<QSlider>("zoomSlider");
    slider->setValue(slider->minimum());
    EXPECT_FLOAT_EQ(m_internals.settings().scale, BarcodeSettings::kMaxScale);
    EXPECT_EQ(modulePixels(), kMaxDotsPerModule);
    actionNamed("zoomInAction")->trigger();
    EXPECT_EQ(slider->value(), slider->minimum());
}

// The module width in millimetres is kept across resolutions: 0.5 mm is 12 pixels at 600 dpi and 6
// at 300.
TEST_F(MainWindowSize, NewResolutionKeepsTheModuleWidth) {
    find<QDoubleSpinBox>("moduleMmSpin")->setValue(0.5); // 1.89 pixels at 96 dpi: 2
    EXPECT_EQ(modulePixels(), 2);
    typeDpi(QStringLiteral("600"));
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("moduleMmSpin")->value(), 0.5);
    EXPECT_EQ(modulePixels(), 12);
    choose("dpiBox", QStringLiteral("300")); // picked from the list
    EXPECT_EQ(m_internals.settings().dpi, 300);
    EXPECT_EQ(modulePixels(), 6);
}

TEST_F(MainWindowSize, ResolutionOutOfRangeIsRefusedWithAMessage) {
    typeDpi(QStringLiteral("300"));
    // A refused resolution must not regenerate the symbol, so the count of generations must stay
    // the same.
    const int generations = m_generations;
    // Too small, too large and empty: each leaves 300 in place and shows the range message.
    for (const char* text : {"5", "99999", ""}) {
        typeDpi(QString::fromLatin1(text));
        EXPECT_EQ(m_internals.settings().dpi, 300) << text;
        EXPECT_EQ(find<QComboBox>("dpiBox")->currentText(), QStringLiteral("300")) << text;
        EXPECT_EQ(fitText(), QStringLiteral("The resolution must be a whole number from 10 to 4800 dpi."))
            << text;
    }
    EXPECT_EQ(m_generations, generations);
    typeDpi(QStringLiteral("12a")); // the box takes digits only
    // "12" is within 10 to 4800, so it is taken.
    EXPECT_EQ(find<QComboBox>("dpiBox")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(m_internals.settings().dpi, 12);
}

// Settings set from outside (as a settings store restores them) show in every size control.
TEST_F(MainWindowSize, SettingsFromOutsideShowInTheControls) {
    BarcodeSettings settings = m_internals.settings();
    settings.dpi = 600;
    settings.moduleMm = 0.25;
    settings.scale = 3.0f;
    // Settings applied from outside must reach every size control: scale 3 gives slider 200 − 300
    // = −100 and 6 pixels, 6 × 25.4 / 600 = 0.254 mm.
    m_internals.applyBarcodeSettings(settings);
    EXPECT_EQ(find<QComboBox>("dpiBox")->currentText(), QStringLiteral("600"));
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("moduleMmSpin")->value(), 0.25);
    EXPECT_EQ(find<QSlider>("zoomSlider")->value(), -100);
    EXPECT_EQ(fitText(), QStringLiteral("6 px per module: 0.254 mm"));
}

// What the window exports and prints is what its controls say.
TEST_F(MainWindowSize, ExportedPngCarriesTheChosenResolution) {
    typeDpi(QStringLiteral("300"));
    find<QDoubleSpinBox>("moduleMmSpin")->setValue(0.33);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    prompts.fileNames = {std::optional<QString>(file)};
    actionNamed("exportPngAction")->trigger();
    const QImage written(file);
    // The PNG carries the chosen resolution and has the same pixel size as the shown image.
    EXPECT_EQ(written.dotsPerMeterX(), dotsPerMetre(300));
    EXPECT_EQ(written.size(), m_internals.image().size());
}

// The print draws the module the controls say: at 10 dpi and 60 mm it is too large for any page, and the
// warning names the size.
TEST_F(MainWindowSize, PrintIsAtTheModuleWidth) {
    ScriptedPrompts prompts;
    typeDpi(QStringLiteral("10"));
    find<QDoubleSpinBox>("moduleMmSpin")->setValue(60.0);
    ASSERT_FALSE(m_internals.hasError());
    // At 10 dpi, 60 mm is 23.6 pixels, rounded to 24: 24 × 25.4 / 10 = 60.96 mm.
    const double moduleMm = moduleMmAt(m_internals.settings().scale, 10);
    EXPECT_NEAR(moduleMm, 60.96, 1e-9);
    BarcodeGenerator shown; // the window's symbol again, which the painter may adjust while it draws
    QImage bitmap;
    QString error;
    ASSERT_TRUE(shown.generateBarcode(bitmap, m_internals.inputEdit().text(), m_internals.settings(), error));
    const QSizeF size = SymbolPainter(*shown.symbol(), 0, moduleMm).size();
    // Closes the print preview once the event loop runs inside it, so trigger returns and the
    // warning can be checked.
    QTimer::singleShot(0, &m_form, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    actionNamed("printPreviewAction")->trigger();
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.messages.first().startsWith(QStringLiteral("The barcode (%1 x %2 mm)")
                                                        .arg(size.width(), 0, 'f', 1)
                                                        .arg(size.height(), 0, 'f', 1)))
        << prompts.messages.first().toStdString();
}

} // namespace

} // namespace vantrel
