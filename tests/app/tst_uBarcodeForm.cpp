#include "FormFixture.h"
#include "ScriptedPrompts.h"
#include "uFormWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

bool HasPixel(const QImage& picture, QRgb color) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                return true;
    return false;
}

QString SizeText(QSize size, const char* scale) {
    return QStringLiteral("%1x%2 px (scale: %3)").arg(size.width()).arg(size.height()).arg(QLatin1String(scale));
}

} // namespace

TEST_F(FormTest, StartsWithAztecAndAFailedGenerationOnTheEmptyInput) {
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Vantrel"));
    EXPECT_EQ(find<QComboBox>("cbSymbology")->currentText(), QStringLiteral("Aztec Code (ISO 24778)"));
    EXPECT_EQ(find<QComboBox>("cbSymbology")->count(), 27);
    EXPECT_EQ(m_form.Settings().symbology, 92);
    EXPECT_EQ(m_form.SelectedSymbologyKind(), 2);
    EXPECT_EQ(m_form.InputEdit().type(), 2);
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(m_form.InputEdit().control()), nullptr);
    EXPECT_EQ(find<QComboBox>("cbBorderType")->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(m_form.Action("actBorderNone")->isChecked());
    EXPECT_TRUE(m_form.Action("actShowText")->isChecked());
    EXPECT_FALSE(find<QSpinBox>("seBorderWidth")->isEnabled());
    EXPECT_EQ(find<QSpinBox>("seHeight")->value(), 50);
    EXPECT_EQ(find<QSlider>("tbScale")->value(), 100);
    EXPECT_FALSE(find<QToolButton>("tbPrint")->isVisible());
    EXPECT_TRUE(find<QPushButton>("btnLoadFromFile")->isVisible());
    EXPECT_EQ(m_form.CharsetText(), QStringLiteral("ASCII 0-127 + ISO 8859-1"));
    EXPECT_EQ(find<QLabel>("lblExample")->text(), QStringLiteral("Korvath Vantrel"));

    EXPECT_TRUE(m_form.HasError());
    EXPECT_TRUE(m_form.StatusText(0).contains(QStringLiteral("No input data"))) << m_form.StatusText(0).toStdString();
    EXPECT_EQ(m_form.StatusMessageColor(), QColor(255, 0, 0));
    EXPECT_EQ(m_form.StatusText(1), QStringLiteral("0x0 px (scale: 1)"));
    EXPECT_EQ(m_form.StatusText(2), QStringLiteral("Chars - 0, Bytes - 0"));
    EXPECT_EQ(m_form.StatusText(3), QString());
    EXPECT_TRUE(m_form.Image().isNull());
    EXPECT_FALSE(m_form.Preview().isNull());
    EXPECT_TRUE(HasPixel(find<QWidget>("PaintArea")->grab().toImage(), qRgb(0, 0, 0))) << "No image text";
    EXPECT_TRUE(HasPixel(find<QWidget>("statusPanel0")->grab().toImage(), qRgb(255, 0, 0))) << "red message";
}

TEST_F(FormTest, NoImagePictureIsTheBoldTextWithTenPixelsAround) {
    QFont font = m_form.font();
    font.setBold(true);
    font.setPointSize(18);
    QImage probe(1, 1, QImage::Format_RGB888);
    const QFontMetrics metrics(font, &probe);
    EXPECT_EQ(m_form.Preview().size(),
              QSize(metrics.horizontalAdvance(QStringLiteral("No image")) + 20, metrics.height() + 20));
    EXPECT_EQ(m_form.Preview().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(find<QWidget>("PaintArea")->size(), m_form.Preview().size());
}

TEST_F(FormTest, TypingRegeneratesAndCountsCharactersAndBytes) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    EXPECT_FALSE(m_form.HasError());
    EXPECT_EQ(m_form.StatusText(0), QStringLiteral("Ready"));
    EXPECT_EQ(m_form.StatusMessageColor(), QColor(0, 0, 128));
    EXPECT_TRUE(HasPixel(find<QWidget>("statusPanel0")->grab().toImage(), qRgb(0, 0, 128))) << "navy message";
    EXPECT_EQ(m_form.StatusText(2), QStringLiteral("Chars - 3, Bytes - 3"));
    const QImage bitmap = raster(QStringLiteral("123"));
    EXPECT_EQ(m_form.Image().size(), bitmap.size() + QSize(4, 4));
    EXPECT_EQ(m_form.Image().format(), QImage::Format_RGB888);
    EXPECT_EQ(m_form.Image().copy(2, 2, bitmap.width(), bitmap.height()), bitmap);
    EXPECT_EQ(m_form.Image().pixel(0, 0), qRgb(255, 255, 255)) << "margin in the background colour";
    EXPECT_EQ(m_form.StatusText(1), SizeText(bitmap.size(), "1"));
    EXPECT_EQ(m_form.InputEdit().GetText(), QStringLiteral("123"));
    EXPECT_FALSE(m_lastIsError);
    EXPECT_EQ(m_lastMessage, QString());

    m_form.InputEdit().SetText(QStringLiteral("\u00E9"));
    EXPECT_EQ(m_form.StatusText(2), QStringLiteral("Chars - 1, Bytes - 2"));
}

TEST_F(FormTest, PreviewIsTheImageWithCornerMarks) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QImage& preview = m_form.Preview();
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
    QImage marked = m_form.Image();
    TfrmBarcode::DrawCornerMarks(marked);
    EXPECT_EQ(marked, preview);
}

TEST_F(FormTest, SymbologyChangeShapesTheEditorAndResetsRotation) {
    struct Case {
        const char* name;
        int symbology;
        int kind;
        int panelHeight;
        bool loadShown;
    };
    const Case cases[] = {{"Code 128 (ISO 15417)", 20, 1, 40, false},
                          {"QR Code (ISO 18004)", 58, 2, 101, true},
                          {"Databar", 29, 1, 40, false},
                          {"Code 49", 24, 1, 40, false}};
    for (const Case& c : cases) {
        m_form.Action("actRotateRight")->trigger();
        chooseSymbology(c.name);
        EXPECT_EQ(m_form.Settings().symbology, c.symbology) << c.name;
        EXPECT_EQ(m_form.InputEdit().type(), c.kind) << c.name;
        EXPECT_EQ(m_form.SelectedSymbologyKind(), c.kind) << c.name;
        EXPECT_EQ(find<QWidget>("Panel2")->height(), c.panelHeight) << c.name;
        EXPECT_EQ(find<QPushButton>("btnLoadFromFile")->isVisible(), c.loadShown) << c.name;
        EXPECT_EQ(m_form.Settings().rotation, 0) << c.name;
    }
}

TEST_F(FormTest, SpinEditsIgnoreAnEmptyTextAndRegenerateWithATypedValue) {
    const std::pair<const char*, int BarcodeSettings::*> cases[] = {{"seHeight", &BarcodeSettings::barHeight},
                                                                    {"seWhitespace", &BarcodeSettings::whitespace},
                                                                    {"seBorderWidth", &BarcodeSettings::borderWidth}};
    m_form.SetBorderType(4);
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    for (const auto& [name, field] : cases) {
        auto* spinEdit = find<QSpinBox>(name);
        const int before = m_form.Settings().*field;
        const int generations = m_generations;
        spinEdit->selectAll();
        QTest::keyClick(spinEdit, Qt::Key_Backspace);
        EXPECT_EQ(spinEdit->cleanText(), QString()) << name;
        EXPECT_EQ(m_form.Settings().*field, before) << name;
        EXPECT_EQ(m_generations, generations) << name;
        QTest::keyClicks(spinEdit, QStringLiteral("7"));
        EXPECT_EQ(m_form.Settings().*field, 7) << name;
        EXPECT_EQ(m_generations, generations + 1) << name;
    }
    EXPECT_EQ(m_form.Image().size(), raster(QStringLiteral("123")).size() + QSize(4, 4));
}

TEST_F(FormTest, SpinEditsClampATypedValueIntoTheirRangeWhenTheEditEndsAndRegenerate) {
    struct Case {
        const char* name;
        const char* typed;
        Qt::Key endKey; // Tab moves the focus on
        int value;
        int BarcodeSettings::*field;
    };
    const Case cases[] = {{"seHeight", "200", Qt::Key_Tab, 150, &BarcodeSettings::barHeight},
                          {"seHeight", "0", Qt::Key_Tab, 1, &BarcodeSettings::barHeight},
                          {"seWhitespace", "25", Qt::Key_Tab, 20, &BarcodeSettings::whitespace},
                          {"seWhitespace", " 3 ", Qt::Key_Tab, 3, &BarcodeSettings::whitespace},
                          {"seBorderWidth", "99", Qt::Key_Return, 10, &BarcodeSettings::borderWidth},
                          {"seHeight", "1000", Qt::Key_Return, 150, &BarcodeSettings::barHeight}};
    m_form.SetBorderType(4);
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    m_form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    for (const Case& c : cases) {
        auto* spinEdit = find<QSpinBox>(c.name);
        spinEdit->setValue(spinEdit->minimum() + 2); // a value that differs from the clamped one
        const QSize before = m_form.Image().size();
        spinEdit->setFocus();
        spinEdit->selectAll();
        QTest::keyClicks(spinEdit, QString::fromLatin1(c.typed));
        QTest::keyClick(spinEdit, c.endKey);
        EXPECT_EQ(spinEdit->value(), c.value) << c.name << " " << c.typed;
        EXPECT_EQ(spinEdit->text(), QString::number(c.value)) << c.name << " " << c.typed;
        EXPECT_EQ(m_form.Settings().*(c.field), c.value) << c.name << " " << c.typed;
        EXPECT_EQ(m_form.Image().size(), raster(QStringLiteral("123")).size() + QSize(4, 4)) << c.name;
        EXPECT_NE(m_form.Image().size(), before) << "regenerated: " << c.name << " " << c.typed;
    }
}

TEST_F(FormTest, SpinEditsKeepTheirRanges) {
    const std::tuple<const char*, int, int> cases[] = {{"seHeight", 1, 150}, {"seWhitespace", 0, 20},
                                                       {"seBorderWidth", 1, 10}};
    for (const auto& [name, min, max] : cases) {
        EXPECT_EQ(find<QSpinBox>(name)->minimum(), min) << name;
        EXPECT_EQ(find<QSpinBox>(name)->maximum(), max) << name;
    }
}

TEST_F(FormTest, BorderChoiceFromTheComboBoxKeepsItsThreeFormsInStep) {
    const std::tuple<int, int, const char*> cases[] = {{2, 4, "actBorderAll"}, {1, 2, "actBorderTB"},
                                                       {0, 0, "actBorderNone"}};
    for (const auto& [index, flags, action] : cases) {
        choose("cbBorderType", find<QComboBox>("cbBorderType")->itemText(index));
        EXPECT_EQ(m_form.Settings().borderFlags, flags);
        EXPECT_EQ(find<QSpinBox>("seBorderWidth")->isEnabled(), index > 0);
        for (const char* other : {"actBorderNone", "actBorderTB", "actBorderAll"})
            EXPECT_EQ(m_form.Action(other)->isChecked(), std::string(other) == action) << other;
    }
}

TEST_F(FormTest, BorderChoiceFromTheMenuSelectsTheComboBoxEntry) {
    const std::tuple<const char*, int, int> cases[] = {{"actBorderTB", 1, 2}, {"actBorderAll", 2, 4},
                                                       {"actBorderNone", 0, 0}};
    for (const auto& [action, index, flags] : cases) {
        const int generations = m_generations;
        m_form.Action(action)->trigger();
        EXPECT_EQ(find<QComboBox>("cbBorderType")->currentIndex(), index) << action;
        EXPECT_EQ(m_form.Settings().borderFlags, flags) << action;
        EXPECT_TRUE(m_form.Action(action)->isChecked()) << action;
        EXPECT_EQ(m_generations, generations + 1) << action;
    }
}

TEST_F(FormTest, ShowTextFollowsTheActionTheCheckBoxAndTheToolButton) {
    auto* checkBox = find<QCheckBox>("chShowText");
    auto* toolButton = find<QToolButton>("tbShowText");
    m_form.Action("actShowText")->trigger();
    EXPECT_FALSE(m_form.Settings().showText);
    EXPECT_FALSE(checkBox->isChecked());
    EXPECT_FALSE(toolButton->isChecked());
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(5, checkBox->height() / 2));
    EXPECT_TRUE(m_form.Settings().showText);
    EXPECT_TRUE(m_form.Action("actShowText")->isChecked());
    toolButton->click();
    EXPECT_FALSE(m_form.Settings().showText);
    EXPECT_FALSE(checkBox->isChecked());
}

TEST_F(FormTest, RotationCyclesBothWays) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QSize upright = m_form.Image().size();
    const std::pair<const char*, std::vector<int>> cases[] = {{"actRotateRight", {90, 180, 270, 0}},
                                                              {"actRotateLeft", {270, 180, 90, 0}}};
    for (const auto& [action, angles] : cases) {
        for (int angle : angles) {
            m_form.Action(action)->trigger();
            EXPECT_EQ(m_form.Settings().rotation, angle) << action;
            EXPECT_EQ(m_form.Image().size(), angle % 180 ? upright.transposed() : upright) << action << angle;
        }
    }
}

TEST_F(FormTest, ZoomTrackBarSetsTheScale) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QSize middle = m_form.Image().size() - QSize(4, 4);
    auto* trackBar = find<QSlider>("tbScale");
    const std::tuple<int, float, const char*> cases[] = {
        {0, 2.0f, "2"}, {150, 0.5f, "0.5"}, {199, 0.01f, "0.01"}, {200, 0.01f, "0.01"}, {100, 1.0f, "1"}};
    for (const auto& [position, scale, text] : cases) {
        trackBar->setValue(position);
        EXPECT_FLOAT_EQ(m_form.Settings().scale, scale) << position;
        EXPECT_TRUE(m_form.StatusText(1).endsWith(QStringLiteral("(scale: %1)").arg(QLatin1String(text))))
            << m_form.StatusText(1).toStdString();
    }
    trackBar->setValue(0);
    EXPECT_EQ(m_form.Image().size() - QSize(4, 4), middle * 2);
    EXPECT_TRUE(trackBar->invertedAppearance()) << "position 0 is at the top";
}

TEST_F(FormTest, IncreaseAndDecreaseStepTheTrackBarAndStopAtItsEnds) {
    auto* trackBar = find<QSlider>("tbScale");
    const std::tuple<int, const char*, int> cases[] = {{100, "actIncreaseSize", 99},
                                                       {100, "actDecreaseSize", 101},
                                                       {0, "actIncreaseSize", 0},
                                                       {200, "actDecreaseSize", 200}};
    for (const auto& [start, action, end] : cases) {
        trackBar->setValue(start);
        const int generations = m_generations;
        m_form.Action(action)->trigger();
        EXPECT_EQ(trackBar->value(), end) << action << " from " << start;
        EXPECT_EQ(m_generations, generations + (start != end ? 1 : 0)) << action << " from " << start;
    }
    trackBar->setValue(100);
    m_form.Action("actIncreaseSize")->trigger();
    EXPECT_FLOAT_EQ(m_form.Settings().scale, 1.01f);
}

TEST_F(FormTest, NormalPreviewRestoresScaleTrackBarAndRotation) {
    m_form.Action("actRotateRight")->trigger();
    find<QSlider>("tbScale")->setValue(30);
    find<QToolButton>("sbNormal")->click();
    EXPECT_FLOAT_EQ(m_form.Settings().scale, 1.0f);
    EXPECT_EQ(find<QSlider>("tbScale")->value(), 100);
    EXPECT_EQ(m_form.Settings().rotation, 0);
}

TEST_F(FormTest, ExampleLabelPutsTheExampleIntoTheEditor) {
    chooseSymbology("Code 11");
    auto* label = find<TLinkLabel>("Label4");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->font().underline());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(m_form.InputEdit().GetText(), QStringLiteral("-12345"));
    EXPECT_FALSE(m_form.HasError());
    EXPECT_EQ(m_form.Image().size(), raster(QStringLiteral("-12345")).size() + QSize(4, 4));
}

TEST_F(FormTest, ClearEmptiesTheInputAndRegenerates) {
    type(QStringLiteral("abc"));
    EXPECT_FALSE(m_form.HasError());
    m_form.Action("actClear")->trigger();
    EXPECT_EQ(m_form.InputEdit().GetText(), QString());
    EXPECT_TRUE(m_form.HasError());
    EXPECT_EQ(m_form.StatusText(2), QStringLiteral("Chars - 0, Bytes - 0"));
}

TEST_F(FormTest, AFailedGenerationKeepsTheLastGoodImage) {
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    const QImage good = m_form.Image();
    m_form.InputEdit().SetText(QStringLiteral("123\u0416"));
    EXPECT_TRUE(m_form.HasError());
    EXPECT_TRUE(m_lastIsError);
    EXPECT_EQ(m_lastMessage, m_form.StatusText(0));
    EXPECT_EQ(m_form.Image(), good);
    EXPECT_NE(m_form.Preview().size(), good.size());
    EXPECT_EQ(m_form.StatusText(1), QStringLiteral("0x0 px (scale: 1)"));
}

TEST_F(FormTest, CentrePaintPanelCentresSmallPicturesAndClampsLargeOnesAtZero) {
    auto* scrollBox = find<QScrollArea>("ScrollBox");
    auto* panel = find<QWidget>("panelPaint");
    const QSize small = m_form.Preview().size();
    EXPECT_EQ(panel->pos(), QPoint(scrollBox->width() / 2 - small.width() / 2,
                                   scrollBox->height() / 2 - small.height() / 2));
    chooseSymbology("QR Code (ISO 18004)");
    find<QSlider>("tbScale")->setValue(0);
    m_form.InputEdit().SetText(QString(1500, QLatin1Char('x')));
    ASSERT_GT(m_form.Preview().width(), scrollBox->width());
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_EQ(find<QWidget>("PaintArea")->size(), m_form.Preview().size());
}

TEST_F(FormTest, ColourChoiceRegeneratesEvenWithTheSameColour) {
    ScriptedPrompts prompts;
    chooseSymbology("Code 128 (ISO 15417)");
    type(QStringLiteral("123"));
    prompts.colors = {QColor(255, 0, 0), QColor(255, 0, 0), std::nullopt};
    auto* button = find<QToolButton>("btnBackColor");
    for (int expected : {1, 1, 0}) {
        const int generations = m_generations;
        button->click();
        EXPECT_EQ(m_generations, generations + expected);
    }
    EXPECT_EQ(m_form.Settings().backgroundColor, 0x0000FFu);
    EXPECT_EQ(m_form.Image().pixel(0, 0), qRgb(255, 0, 0));
    const QImage glyph = button->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(glyph.pixel(0, 0), qRgb(0xF2, 0xF2, 0xF2));
    EXPECT_EQ(glyph.pixel(8, 8), qRgb(255, 0, 0));

    prompts.colors = {QColor(0, 0, 255)};
    m_form.Action("actForegroundColor")->trigger();
    EXPECT_EQ(m_form.Settings().foregroundColor, 0xFF0000u);
    EXPECT_EQ(find<QToolButton>("btnForeColor")->icon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(0, 0, 255));
}

TEST_F(FormTest, LoadButtonFillsTheMultiLineEditorFromAFile) {
    ScriptedPrompts prompts;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("line 1\r\nline 2\r\n");
    file.close();
    prompts.fileNames = {std::optional<QString>(file.fileName()), std::nullopt};
    find<QPushButton>("btnLoadFromFile")->click();
    EXPECT_EQ(m_form.InputEdit().GetText(), QStringLiteral("line 1\nline 2\n"));
    EXPECT_FALSE(m_form.HasError());
    find<QPushButton>("btnLoadFromFile")->click(); // cancelled
    EXPECT_EQ(m_form.InputEdit().GetText(), QStringLiteral("line 1\nline 2\n"));
}

TEST_F(FormTest, ViewDataListShowsTheDataListTab) {
    for (int i = 0; i < 2; ++i) {
        m_form.Action("actViewDataList")->trigger();
        EXPECT_EQ(find<QTabWidget>("pcData")->currentIndex(), 1);
    }
}

TEST_F(FormTest, ActionsCarryTheirCaptionsAndHints) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"actClear", "&Clear", "Clear input."},
        {"actExportBMP", "BMP", "Export to BMP format."},
        {"actExportPS", "PS (Postscript)", "Export to PS (Postscript) format."},
        {"actSaveAllSeparated", "Export All", "Export all barcodes from data list."},
        {"actSaveToClipboard", "Save to clipboard", "Save to clipboard."},
        {"actExit", "E&xit", "Exit."},
        {"actShowText", "Show text", "Show\\Hide text."},
        {"actBorderTB", "Top and bottom", "Border top and bottom."},
        {"actRotateLeft", "Left", "Rotate image left."},
        {"actBackgroundColor", "Set background color", "Choose background color."},
        {"actViewDataList", "View", "View DataList."},
        {"actDLSimpleExport", "Export Data List to .txt file", "Export Data List (simple txt)."},
        {"actWebSite", "Visit Website", "Visit program website."},
        {"actDecreaseSize", "", "Decrease size."},
    };
    for (const auto& [name, caption, hint] : cases) {
        QAction* action = m_form.Action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromLatin1(caption)) << name;
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(hint)) << name;
        EXPECT_FALSE(action->icon().isNull()) << name;
    }
}

TEST_F(FormTest, ToolBarsAndMenusAreBoundToTheActions) {
    auto* exportButton = find<QToolButton>("tbExport");
    EXPECT_EQ(exportButton->popupMode(), QToolButton::InstantPopup);
    QStringList exportNames;
    for (QAction* action : exportButton->menu()->actions())
        exportNames << action->objectName();
    EXPECT_EQ(exportNames, QStringList({"actExportBMP", "actExportJPG", "actExportPNG", "actExportGIF",
                                        "actExportTIFF", "actExportEMF", "actExportSVG", "actExportPS",
                                        "actExportPDF"}));
    EXPECT_EQ(find<QToolButton>("tbBorder")->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(find<QToolButton>("tbBorder")->menu()->actions().size(), 3);
    EXPECT_EQ(find<QToolButton>("tbRotateRight")->defaultAction(), m_form.Action("actRotateRight"));

    QStringList dataListNames;
    for (QAction* action : m_form.DataListToolBar()->actions())
        dataListNames << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    EXPECT_EQ(dataListNames, QStringList({"actDLAddCode", "actDLEditCode", "actDLDeleteCode", "|",
                                          "actDLAddSequence", "actDLDeleteAllCodes", "|", "actDLSimpleExport",
                                          "actDLSimpleImport", "|", "actSaveAllSeparated"}));
    EXPECT_EQ(m_form.DataListView()->objectName(), QStringLiteral("lvDataList"));
    for (const char* button : {"sbNormal", "sbIncreaseSize", "sbDecreaseSize", "sbRotateLeft", "btnBackColor"}) {
        EXPECT_TRUE(find<QToolButton>(button)->autoRaise()) << button;
        EXPECT_FALSE(find<QToolButton>(button)->icon().isNull()) << button;
    }
}

TEST_F(FormTest, ClickingTheExportButtonFaceDropsItsMenu) {
    auto* button = find<QToolButton>("tbExport");
    bool shown = false;
    QObject::connect(button->menu(), &QMenu::aboutToShow, [&] {
        shown = true;
        QTimer::singleShot(0, button->menu(), &QMenu::close);
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    EXPECT_TRUE(shown);
}

TEST_F(FormTest, StatusBarPanelsKeepTheirWidthsAndTheMessageTakesTheRest) {
    const std::pair<const char*, int> panels[] = {
        {"statusPanel1", 140}, {"statusPanel2", 160}, {"statusPanel3", 50}};
    QWidget* bar = find<QWidget>("statusBar");
    int others = 0;
    for (const auto& [name, width] : panels) {
        EXPECT_EQ(find<QWidget>(name)->width(), width) << name;
        others += width;
    }
    EXPECT_GE(find<QWidget>("statusPanel0")->width(), bar->width() - others - 60);
}

TEST_F(FormTest, StatusPanelsNeverOverlapAndShowTheirWholeTextOrElideItWithATooltip) {
    // A long error message, then long counts (the multi-line editor takes them).
    const std::pair<const char*, QString> inputs[] = {
        {"Code 128 (ISO 15417)", QStringLiteral("123\u0416\u0416")},
        {"Aztec Code (ISO 24778)", QString(100000, QLatin1Char('7')) + QString(724, QChar(0x0416))},
    };
    for (const auto& [symbology, input] : inputs) {
        chooseSymbology(symbology);
        m_form.InputEdit().SetText(input);
        ASSERT_TRUE(m_form.HasError()) << symbology;
        for (const QSize size : {QSize(717, 523), QSize(1000, 700), QSize(1600, 900)}) {
            m_form.resize(size);
            QCoreApplication::processEvents();
            const QRect bar = find<QWidget>("statusBar")->rect();
            std::vector<QRect> drawn;
            for (const char* name : {"statusPanel0", "statusPanel1", "statusPanel2", "statusPanel3"}) {
                auto* panel = find<TStatusPanel>(name);
                const std::string where = std::string(name) + " at " + std::to_string(size.width());
                const QRect rect = panel->geometry();
                EXPECT_TRUE(bar.contains(rect)) << where;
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
                if (std::string(name) != "statusPanel0") {
                    EXPECT_TRUE(whole) << where;
                }
            }
        }
        EXPECT_EQ(find<TStatusPanel>("statusPanel0")->shownText(), m_form.StatusText(0)) << "whole at 1600";
    }
    EXPECT_EQ(m_form.StatusText(2), QStringLiteral("Chars - 100724, Bytes - 101448"));
}
