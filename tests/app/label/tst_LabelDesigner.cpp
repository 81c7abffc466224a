#include "app/RememberedSettings.h"
#include "app/label/LabelCanvas.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"
#include "label/LabelDocumentFile.h"
#include "tests/label/LabelSamples.h"
#include "tests/support/Decoder.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>
#include <zint.h>

#include <functional>
#include <memory>

namespace vantrel {

namespace {

// A designer over a data list of its own, with its own settings file and scripted prompts.
class LabelDesignerTest : public TempDirTest {
protected:
    LabelDesignerTest() : m_store(path(QStringLiteral("labels.ini")), QSettings::IniFormat) {
        m_list.appendNewCodes({QStringLiteral("LBL001"), QStringLiteral("LBL002"), QStringLiteral("LBL003")});
    }

    std::unique_ptr<LabelDesigner> open(int previewRow = 0) {
        BarcodeSettings settings;
        settings.symbology = BARCODE_CODE128;
        settings.moduleMm = 0.33;
        auto designer = std::make_unique<LabelDesigner>(nullptr, m_list, previewRow, settings, &m_file);
        designer->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        return designer;
    }

    static void trigger(LabelDesigner& designer, const char* action) {
        auto* found = designer.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(found, nullptr) << action;
        ASSERT_TRUE(found->isEnabled()) << action;
        found->trigger();
    }

    static LabelCanvas& canvas(LabelDesigner& designer) { return *designer.findChild<LabelCanvas*>(); }

    static QDoubleSpinBox* field(LabelDesigner& designer, const char* name) {
        return designer.findChild<QDoubleSpinBox*>(QString::fromLatin1(name) + QStringLiteral("Field"));
    }

    // Drags with the mouse from `fromMm` by `byMm`, both in mm on the label.
    static void drag(LabelDesigner& designer, const QPointF& fromMm, const QPointF& byMm) {
        LabelCanvas& view = canvas(designer);
        QWidget* viewport = view.viewport();
        const QPoint from = view.mapFromScene(fromMm);
        const QPoint to = view.mapFromScene(fromMm + byMm);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, (from + to) / 2);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }

    QSettings m_store;
    SettingsFile m_file{m_store};
    DataListModel m_list;
    ScriptedPrompts m_prompts;
};

} // namespace

// What a user does first: a text added from the tool bar, moved by mouse and by number, one step undone,
// saved, and read back as the very document that was on screen.
TEST_F(LabelDesignerTest, ATextMovedByMouseAndByNumberSurvivesUndoSaveAndReopen) {
    auto designer = open();
    trigger(*designer, "newAction");
    ASSERT_TRUE(designer->document().objects.empty());
    trigger(*designer, "addTextAction");
    ASSERT_EQ(designer->document().objects.size(), 1u);
    const QRectF added = designer->document().objects[0].rect;
    ASSERT_TRUE(std::holds_alternative<LabelText>(designer->document().objects[0].content));

    drag(*designer, added.center(), QPointF(10, 5));
    EXPECT_EQ(designer->document().objects[0].rect, added.translated(10, 5));

    QDoubleSpinBox* left = field(*designer, "x");
    ASSERT_NE(left, nullptr);
    EXPECT_DOUBLE_EQ(left->value(), added.x() + 10);
    left->setValue(20.25);
    EXPECT_DOUBLE_EQ(designer->document().objects[0].rect.x(), 20.25);
    EXPECT_TRUE(designer->isModified());

    trigger(*designer, "undoAction");
    EXPECT_EQ(designer->document().objects[0].rect, added.translated(10, 5));
    EXPECT_DOUBLE_EQ(left->value(), added.x() + 10) << "the panel follows the undo";

    const LabelDocument shown = designer->document();
    const QString file = path(QStringLiteral("moved.vlabel"));
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("moved")))};
    trigger(*designer, "saveAction");
    EXPECT_EQ(designer->fileName(), file);
    EXPECT_FALSE(designer->isModified());
    EXPECT_TRUE(m_prompts.messages.isEmpty()) << m_prompts.messages.join(u'\n').toStdString();

    auto reopened = open();
    m_prompts.fileNames = {std::optional<QString>(file)};
    trigger(*reopened, "openAction");
    EXPECT_EQ(reopened->document(), shown);
    EXPECT_EQ(readLabelDocument(file), shown);
    EXPECT_FALSE(reopened->isModified());
}

struct UndoCase {
    const char* name;
    // Makes one change to a designer that shows a box selected at (10, 5), 20 x 10 mm.
    std::function<void(LabelDesigner&)> change;
    std::function<bool(const LabelDocument& before, const LabelDocument& after)> expected;
};

class LabelDesignerUndoTest : public LabelDesignerTest, public ::testing::WithParamInterface<UndoCase> {};

// Every change is one step: undone it gives back the document before, redone the one after.
TEST_P(LabelDesignerUndoTest, OneChangeIsOneStep) {
    auto designer = open();
    trigger(*designer, "newAction");
    trigger(*designer, "addBoxAction");
    field(*designer, "x")->setValue(10);
    field(*designer, "y")->setValue(5);
    const LabelDocument before = designer->document();
    ASSERT_EQ(before.objects.at(0).rect, QRectF(10, 5, 20, 10));

    GetParam().change(*designer);
    const LabelDocument after = designer->document();
    EXPECT_NE(after, before);
    EXPECT_TRUE(GetParam().expected(before, after)) << labelDocumentToJson(after).toStdString();
    trigger(*designer, "undoAction");
    EXPECT_EQ(designer->document(), before);
    trigger(*designer, "redoAction");
    EXPECT_EQ(designer->document(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LabelDesignerUndoTest,
    ::testing::Values(
        UndoCase{"Add",
                 [](LabelDesigner& designer) {
                     designer.findChild<QAction*>(QStringLiteral("addLineAction"))->trigger();
                 },
                 [](const LabelDocument& before, const LabelDocument& after) {
                     return after.objects.size() == before.objects.size() + 1 &&
                            std::holds_alternative<LabelLine>(after.objects.back().content);
                 }},
        UndoCase{"Delete",
                 [](LabelDesigner& designer) {
                     designer.findChild<QAction*>(QStringLiteral("deleteAction"))->trigger();
                 },
                 [](const LabelDocument&, const LabelDocument& after) { return after.objects.empty(); }},
        UndoCase{"ResizeByTheCorner",
                 [](LabelDesigner& designer) {
                     // The selected box's corner handle, dragged 5 mm right and 2.5 mm down.
                     LabelCanvas& view = *designer.findChild<LabelCanvas*>();
                     const QPoint from = view.mapFromScene(QPointF(30, 15));
                     const QPoint to = view.mapFromScene(QPointF(35, 17.5));
                     QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
                     QTest::mouseMove(view.viewport(), to);
                     QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
                 },
                 [](const LabelDocument&, const LabelDocument& after) {
                     return after.objects.at(0).rect == QRectF(10, 5, 25, 12.5);
                 }},
        UndoCase{"ResizeByNumber",
                 [](LabelDesigner& designer) {
                     designer.findChild<QDoubleSpinBox*>(QStringLiteral("widthField"))->setValue(31.5);
                 },
                 [](const LabelDocument&, const LabelDocument& after) {
                     return after.objects.at(0).rect == QRectF(10, 5, 31.5, 10);
                 }},
        UndoCase{"SheetCopies",
                 [](LabelDesigner& designer) {
                     designer.findChild<QSpinBox*>(QStringLiteral("copiesSpin"))->setValue(3);
                 },
                 [](const LabelDocument&, const LabelDocument& after) { return after.copies == 3; }}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

class LabelDesignerSnapTest : public LabelDesignerTest, public ::testing::WithParamInterface<QPointF> {};

// However far the mouse goes, the object lands on the 0.5 mm grid, at the nearest point to where it went.
TEST_P(LabelDesignerSnapTest, MouseMovesLandOnTheHalfMillimetreGrid) {
    auto designer = open();
    trigger(*designer, "newAction");
    trigger(*designer, "addBoxAction");
    const QRectF added = designer->document().objects[0].rect;
    drag(*designer, added.center(), GetParam());
    const QRectF moved = designer->document().objects[0].rect;
    for (const double mm : {moved.x(), moved.y()})
        EXPECT_DOUBLE_EQ(mm * 2, std::round(mm * 2)) << mm;
    EXPECT_NEAR(moved.x(), added.x() + GetParam().x(), 0.25 + 0.3);
    EXPECT_NEAR(moved.y(), added.y() + GetParam().y(), 0.25 + 0.3);
    EXPECT_EQ(moved.size(), added.size());
}

INSTANTIATE_TEST_SUITE_P(Offsets, LabelDesignerSnapTest,
                         ::testing::Values(QPointF(3.3, 1.1), QPointF(7.74, 4.26), QPointF(0.9, 12.6)));

// The canvas shows the label filled with the chosen row of the list: its barcode reads back as that
// row's code, and another row gives another code.
TEST_F(LabelDesignerTest, TheCanvasIsFilledWithTheChosenRow) {
    LabelDocument document = BarcodeOnly();
    document.objects[0] = BarcodeAt(4, 4, BARCODE_CODE128, QStringLiteral("{code}"), 0.5);
    saveLabelDocument(path(QStringLiteral("code.vlabel")), document);
    auto designer = open(1);
    ASSERT_TRUE(designer->openFile(path(QStringLiteral("code.vlabel"))));
    LabelCanvas& view = canvas(*designer);
    view.setZoom(2.0);
    for (const auto& [row, code] : {std::pair{2, "LBL002"}, std::pair{3, "LBL003"}}) {
        designer->findChild<QSpinBox*>(QStringLiteral("rowSpin"))->setValue(row);
        view.selectObject(-1);
        const QImage shown = view.viewport()->grab().toImage();
        const std::optional<DecodedBarcode> decoded = decodeWithZxing(shown);
        ASSERT_TRUE(decoded.has_value()) << row;
        EXPECT_EQ(decoded->text, QString::fromLatin1(code));
        const std::optional<DecodedBarcode> byZbar = decodeWithZbar(shown);
        ASSERT_TRUE(byZbar.has_value()) << row;
        EXPECT_EQ(byZbar->text, QString::fromLatin1(code));
    }
    EXPECT_FALSE(designer->findChild<QLabel*>(QStringLiteral("problemLabel"))->isVisible());
}

} // namespace vantrel
