/*
 * Drives the label designer window the way a user would and checks what results. Each test gets a
 * designer from the fixture over a three-code data list, an INI settings file in the test's temp
 * dir, and scripted prompts. It triggers actions found by object name, edits panel editors named
 * "<name>Field", or sends mouse events to the canvas viewport at points mapped from millimetres.
 * Answers and file names are queued in m_prompts before the action that asks for them. Results are
 * read from document(), the undo and redo actions, the recorded messages, files on disk, and
 * barcodes decoded from grabs of the viewport.
 */
#include "app/RecentFiles.h"
#include "app/RememberedSettings.h"
#include "app/SymbologyBox.h"
#include "app/label/LabelCanvas.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"
#include "label/LabelDocumentFile.h"
#include "tests/label/LabelSamples.h"
#include "tests/support/Decoder.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace vantrel {

namespace {

// Writes raw bytes so a test can make files the designer must read or refuse. A failed ASSERT here
// returns from this helper only, and the calling test goes on.
void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A designer over a data list of its own, with its own settings file and scripted prompts.
class LabelDesignerTest : public TempDirTest {
protected:
    // The INI file sits in the test's temp dir. m_file wraps it and is handed to every designer
    // this fixture opens, so the zoom and other remembered values written by one designer are read
    // by the next.
    LabelDesignerTest() : m_store(path(QStringLiteral("labels.ini")), QSettings::IniFormat) {
        // Three rows. The designer's previewRow counts them from 0, and the Row spin box counts
        // them from 1: previewRow 1 and a spin value of 2 both show LBL002.
        m_list.appendNewCodes({QStringLiteral("LBL001"), QStringLiteral("LBL002"), QStringLiteral("LBL003")});
    }

    // Builds a designer for Code 128 at 0.33 mm modules, shows it and waits until it is exposed,
    // so that mapFromScene and grabs work on real geometry. Each call makes a new window, and two
    // can be open at once over the same list and settings. EXPECT is used here because gtest's
    // ASSERT needs a void function.
    std::unique_ptr<LabelDesigner> open(int previewRow = 0) {
        BarcodeSettings settings;
        settings.symbology = Symbology{BARCODE_CODE128};
        settings.moduleMm = 0.33;
        auto designer = std::make_unique<LabelDesigner>(nullptr, m_list, previewRow, settings, &m_file);
        designer->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        return designer;
    }

    // Fails the test if the action is missing or disabled, so no test passes by triggering
    // something a user could not click. The streamed name says which action it was.
    static void trigger(LabelDesigner& designer, const char* action) {
        auto* found = designer.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(found, nullptr) << action;
        ASSERT_TRUE(found->isEnabled()) << action;
        found->trigger();
    }

    // Takes the first LabelCanvas child and dereferences it, so the designer must have one.
    static LabelCanvas& canvas(LabelDesigner& designer) { return *designer.findChild<LabelCanvas*>(); }

    // Panel editors carry the suffix "Field": "x" finds "xField". The result is null if there is
    // no such child or it is not a QDoubleSpinBox.
    static QDoubleSpinBox* field(LabelDesigner& designer, const char* name) {
        return designer.findChild<QDoubleSpinBox*>(QString::fromLatin1(name) + QStringLiteral("Field"));
    }

    // Drags with the mouse from `fromMm` by `byMm`, both in mm on the label.
    static void drag(LabelDesigner& designer, const QPointF& fromMm, const QPointF& byMm) {
        LabelCanvas& view = canvas(designer);
        QWidget* viewport = view.viewport();
        // Scene coordinates are millimetres on the label, so the current zoom decides which
        // viewport pixels these become.
        const QPoint from = view.mapFromScene(fromMm);
        const QPoint to = view.mapFromScene(fromMm + byMm);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // The extra motion at the midpoint means the canvas sees two moves between press and
        // release, not a jump straight to the end.
        QTest::mouseMove(viewport, (from + to) / 2);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }

    // Declared before m_file because m_file is built from it, and members are initialised in
    // declaration order.
    QSettings m_store;
    SettingsFile m_file{m_store};
    DataListModel m_list;
    // Holds the queued answers and file names, and records every message, message kind, filter and
    // dialog start folder it is asked for.
    ScriptedPrompts m_prompts;
};

} // namespace

// What a user does first: a text added from the tool bar, moved by mouse and by number, one step undone,
// saved, and read back as the very document that was on screen.
TEST_F(LabelDesignerTest, ATextMovedByMouseAndByNumberSurvivesUndoSaveAndReopen) {
    auto designer = open();
    // Starts from an empty document whatever the designer opened with.
    trigger(*designer, "newAction");
    ASSERT_TRUE(designer->document().objects.empty());
    trigger(*designer, "addTextAction");
    ASSERT_EQ(designer->document().objects.size(), 1u);
    // The place the designer chose for the new text. The drag and the x field are both measured
    // from here.
    const QRectF added = designer->document().objects[0].rect;
    ASSERT_TRUE(std::holds_alternative<LabelText>(designer->document().objects[0].content));

    // Moves 10 mm right and 5 mm down. Both offsets are on the 0.5 mm grid, so the snapped result
    // must be an exact translation.
    drag(*designer, added.center(), QPointF(10, 5));
    EXPECT_EQ(designer->document().objects[0].rect, added.translated(10, 5));

    QDoubleSpinBox* left = field(*designer, "x");
    ASSERT_NE(left, nullptr);
    // The x field already shows the dragged position, so the panel follows mouse moves.
    EXPECT_DOUBLE_EQ(left->value(), added.x() + 10);
    // 20.25 is off the 0.5 mm grid, and the next check expects it exactly, so a typed number is
    // not snapped.
    left->setValue(20.25);
    EXPECT_DOUBLE_EQ(designer->document().objects[0].rect.x(), 20.25);
    EXPECT_TRUE(designer->isModified());

    // Only the typed x is taken back; the drag stays, and the field shows the dragged value again.
    trigger(*designer, "undoAction");
    EXPECT_EQ(designer->document().objects[0].rect, added.translated(10, 5));
    EXPECT_DOUBLE_EQ(left->value(), added.x() + 10) << "the panel follows the undo";

    // Copied before saving, to compare with what a second designer reads back.
    const LabelDocument shown = designer->document();
    const QString file = path(QStringLiteral("moved.vlabel"));
    // The save dialog is answered with a name without an extension, and the next check expects
    // "moved.vlabel", so saving adds ".vlabel".
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("moved")))};
    trigger(*designer, "saveAction");
    EXPECT_EQ(designer->fileName(), file);
    EXPECT_FALSE(designer->isModified());
    // An empty message list means the save showed no warning or error; the join prints any that
    // came.
    EXPECT_TRUE(m_prompts.messages.isEmpty()) << m_prompts.messages.join(u'\n').toStdString();

    // A fresh window over the same fixture, opened through the Open action, must show the same
    // document as the file read directly.
    auto reopened = open();
    m_prompts.fileNames = {std::optional<QString>(file)};
    trigger(*reopened, "openAction");
    EXPECT_EQ(reopened->document(), shown);
    EXPECT_EQ(readLabelDocument(file), shown);
    EXPECT_FALSE(reopened->isModified());
}

// A barcode over a kept CSV column shows each row's value in it.
TEST_F(LabelDesignerTest, TheCanvasFillsTheRowsColumns) {
    DataListModel named;
    // The two codes are the rows. The second argument names the columns EAN and Product and gives
    // each code's product, so {column:Product} can be filled per row.
    named.appendNewRows(
        {QStringLiteral("4006381333931"), QStringLiteral("5901234123457")},
        {{"EAN", "Product"}, 0, {{"4006381333931", "OAT-MILK"}, {"5901234123457", "RYE-BREAD"}}});
    LabelDocument document = BarcodeOnly();
    document.objects[0] =
        BarcodeAt(4, 4, Symbology{BARCODE_CODE128}, QStringLiteral("{column:Product}"), 0.5);
    saveLabelDocument(path(QStringLiteral("named.vlabel")), document);
    // previewRow 1 picks the second row, whose Product is RYE-BREAD.
    LabelDesigner designer(nullptr, named, 1, BarcodeSettings(), &m_file);
    designer.resize(1000, 640); // its size on a screen larger than the test's, room for the label at zoom 2
    designer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&designer));
    ASSERT_TRUE(designer.openFile(path(QStringLiteral("named.vlabel"))));
    LabelCanvas& view = canvas(designer);
    // Zoom 2 draws the bars larger in the grab, for the decoder.
    view.setZoom(2.0);
    // Deselecting keeps selection marks off the symbol in the grabbed image.
    view.selectObject(-1);
    const std::optional<DecodedBarcode> decoded = decodeWithZxing(view.viewport()->grab().toImage());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, QStringLiteral("RYE-BREAD")) << "the second row, chosen in the list";
}

// At zoom 1 a millimetre of the label is a millimetre of the screen; the view's actions zoom in steps, to
// fit and back.
TEST_F(LabelDesignerTest, TheLabelShowsAtTrueSize) {
    auto designer = open();
    LabelCanvas& view = canvas(*designer);
    ASSERT_DOUBLE_EQ(view.zoom(), 1.0) << "true size on a first start";
    // Pixels per millimetre at true size: at 96 logical dpi this is 96 / 25.4, about 3.78. m11 is
    // the view's horizontal scale.
    const double perMm = view.logicalDpiX() / 25.4;
    EXPECT_DOUBLE_EQ(view.transform().m11(), perMm);
    trigger(*designer, "zoomInAction");
    EXPECT_GT(view.transform().m11(), perMm);
    // Returns to zoom 1 first, so the zoom-out step is measured from true size and not from the
    // zoomed-in view.
    trigger(*designer, "trueSizeAction");
    trigger(*designer, "zoomOutAction");
    EXPECT_LT(view.transform().m11(), perMm);
    trigger(*designer, "zoomFitAction");
    // The whole label, mapped to the viewport, must fit inside it and take more than half its
    // width.
    const QRect label =
        view.mapFromScene(QRectF(QPointF(0, 0), designer->document().sheet.labelSize())).boundingRect();
    EXPECT_TRUE(view.viewport()->rect().contains(label));
    EXPECT_GT(label.width(), view.viewport()->width() / 2);
    const double fitted = view.zoom();
    // A new designer reads its zoom from m_file, where the fitted zoom was left.
    auto again = open();
    EXPECT_DOUBLE_EQ(canvas(*again).zoom(), fitted) << "the zoom is kept for the next time";
}

// One parameter of the undo suite; name gives the test its name.
struct UndoCase {
    const char* name;
    // Makes one change to a designer that shows a box selected at (10, 5), 20 x 10 mm.
    std::function<void(LabelDesigner&)> change;
    // Checks the document after the change against the one before it.
    std::function<bool(const LabelDocument& before, const LabelDocument& after)> expected;
    const char* undoText = nullptr; // what the Undo entry then says, where the case names it

    // Lets gtest print the case's name in failure output instead of the struct's bytes.
    friend void PrintTo(const UndoCase& param, std::ostream* out) { *out << param.name; }
};

class LabelDesignerUndoTest : public LabelDesignerTest, public ::testing::WithParamInterface<UndoCase> {};

// Every change is one step: undone it gives back the document before, redone the one after.
TEST_P(LabelDesignerUndoTest, OneChangeIsOneStep) {
    auto designer = open();
    trigger(*designer, "newAction");
    trigger(*designer, "addBoxAction");
    // The new box is 20 x 10 mm, per the assert below; typing x and y puts it at (10, 5), the
    // start each case describes.
    field(*designer, "x")->setValue(10);
    field(*designer, "y")->setValue(5);
    const LabelDocument before = designer->document();
    ASSERT_EQ(before.objects.at(0).rect, QRectF(10, 5, 20, 10));

    GetParam().change(*designer);
    const LabelDocument after = designer->document();
    // The change must alter the document, so a case cannot pass by undoing and redoing nothing.
    EXPECT_NE(after, before);
    EXPECT_TRUE(GetParam().expected(before, after)) << labelDocumentToJson(after).toStdString();
    // The Undo action's text names the kind of step, with & marking the mnemonic.
    if (GetParam().undoText) {
        EXPECT_EQ(designer->findChild<QAction*>(QStringLiteral("undoAction"))->text(),
                  QString::fromLatin1(GetParam().undoText));
    }
    // One undo has to take the whole change back, and one redo has to bring it all again.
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
                     // A new line is appended, so it is the last object.
                     designer.findChild<QAction*>(QStringLiteral("addLineAction"))->trigger();
                 },
                 [](const LabelDocument& before, const LabelDocument& after) {
                     return after.objects.size() == before.objects.size() + 1 &&
                            std::holds_alternative<LabelLine>(after.objects.back().content);
                 }},
        UndoCase{"Delete",
                 [](LabelDesigner& designer) {
                     // Deletes the selected box, the only object, leaving the document empty.
                     designer.findChild<QAction*>(QStringLiteral("deleteAction"))->trigger();
                 },
                 [](const LabelDocument&, const LabelDocument& after) { return after.objects.empty(); }},
        UndoCase{"ResizeByTheCorner",
                 [](LabelDesigner& designer) {
                     // The selected box's corner handle, dragged 5 mm right and 2.5 mm down.
                     LabelCanvas& view = *designer.findChild<LabelCanvas*>();
                     // (30, 15) is the box's bottom-right corner: x 10 + 20 and y 5 + 10. Dropped
                     // at (35, 17.5), it gives 25 x 12.5 with the top-left corner kept.
                     const QPoint from = view.mapFromScene(QPointF(30, 15));
                     const QPoint to = view.mapFromScene(QPointF(35, 17.5));
                     QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
                     QTest::mouseMove(view.viewport(), to);
                     QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
                 },
                 [](const LabelDocument&, const LabelDocument& after) {
                     return after.objects.at(0).rect == QRectF(10, 5, 25, 12.5);
                 },
                 "&Undo Resize"},
        UndoCase{"MoveByDragging",
                 [](LabelDesigner& designer) {
                     // The selected box taken at its centre and dropped 5 mm right and 2.5 mm down.
                     LabelCanvas& view = *designer.findChild<LabelCanvas*>();
                     // (20, 10) is the box's centre. Dropped at (25, 12.5), the box keeps its 20 x
                     // 10 size and moves to (15, 7.5).
                     const QPoint from = view.mapFromScene(QPointF(20, 10));
                     const QPoint to = view.mapFromScene(QPointF(25, 12.5));
                     QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
                     QTest::mouseMove(view.viewport(), (from + to) / 2);
                     QTest::mouseMove(view.viewport(), to);
                     QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
                 },
                 [](const LabelDocument&, const LabelDocument& after) {
                     return after.objects.at(0).rect == QRectF(15, 7.5, 20, 10);
                 },
                 "&Undo Move"},
        UndoCase{"ResizeByNumber",
                 [](LabelDesigner& designer) {
                     // Only the width changes; the top-left corner and the height stay.
                     designer.findChild<QDoubleSpinBox*>(QStringLiteral("widthField"))->setValue(31.5);
                 },
                 [](const LabelDocument&, const LabelDocument& after) {
                     return after.objects.at(0).rect == QRectF(10, 5, 31.5, 10);
                 }},
        UndoCase{"SheetCopies",
                 [](LabelDesigner& designer) {
                     // The copies spin box writes the document's copies count, and that is one
                     // undo step like an object edit.
                     designer.findChild<QSpinBox*>(QStringLiteral("copiesSpin"))->setValue(3);
                 },
                 [](const LabelDocument&, const LabelDocument& after) { return after.copies == 3; }}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

// Each parameter is the drag's offset in millimetres.
class LabelDesignerSnapTest : public LabelDesignerTest, public ::testing::WithParamInterface<QPointF> {};

// However far the mouse goes, the object lands on the 0.5 mm grid, at the nearest point to where it went.
TEST_P(LabelDesignerSnapTest, MouseMovesLandOnTheHalfMillimetreGrid) {
    auto designer = open();
    trigger(*designer, "newAction");
    trigger(*designer, "addBoxAction");
    const QRectF added = designer->document().objects[0].rect;
    drag(*designer, added.center(), GetParam());
    const QRectF moved = designer->document().objects[0].rect;
    // A value on the 0.5 mm grid doubles to a whole number: 7.5 gives 15.
    for (const double mm : {moved.x(), moved.y()})
        EXPECT_DOUBLE_EQ(mm * 2, std::round(mm * 2)) << mm;
    // 0.25 mm is half a grid step, the farthest a snapped value can be from the target. The extra
    // 0.3 mm leaves room for both drag ends being rounded to whole pixels. For example, an offset
    // of 3.3 from a grid position lands 3.5 further on, 0.2 away.
    EXPECT_NEAR(moved.x(), added.x() + GetParam().x(), 0.25 + 0.3);
    EXPECT_NEAR(moved.y(), added.y() + GetParam().y(), 0.25 + 0.3);
    // A move never resizes.
    EXPECT_EQ(moved.size(), added.size());
}

INSTANTIATE_TEST_SUITE_P(Offsets, LabelDesignerSnapTest,
                         ::testing::Values(QPointF(3.3, 1.1), QPointF(7.74, 4.26), QPointF(0.9, 12.6)));

class LabelDesignerClickTest : public LabelDesignerTest, public ::testing::WithParamInterface<LabelObject> {};

// A click selects the object under it and changes nothing: no move to undo, and the frame is the box the
// object is drawn in (a barcode at its module width, the symbol's size).
TEST_P(LabelDesignerClickTest, AClickSelectsWithoutMoving) {
    LabelDocument document;
    // Each case's object sits alone on a 100 x 50 sheet, saved and opened, so the designer starts
    // unmodified with nothing to undo.
    document.sheet = RollSheet(100, 50);
    document.objects = {GetParam()};
    saveLabelDocument(path(QStringLiteral("click.vlabel")), document);
    auto designer = open();
    ASSERT_TRUE(designer->openFile(path(QStringLiteral("click.vlabel"))));
    LabelCanvas& view = canvas(*designer);
    // Clears the selection so that the click is what selects.
    view.selectObject(-1);
    // The frame the canvas draws. For objects sized by their box it equals rect; a barcode at its
    // module width is framed by its symbol's size instead.
    const QRectF shown = view.placedRect(0);
    if (sizedByBox(GetParam())) {
        EXPECT_EQ(shown, GetParam().rect);
    }
    // Press and release at the frame's centre with no motion between them: a pure click.
    const QPoint middle = view.mapFromScene(shown.center());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(view.selectedObject(), 0);
    EXPECT_EQ(designer->document(), document) << labelDocumentToJson(designer->document()).toStdString();
    EXPECT_FALSE(designer->isModified());
    EXPECT_FALSE(designer->findChild<QAction*>(QStringLiteral("undoAction"))->isEnabled());
    // The frame must not move or change size on the click.
    EXPECT_EQ(view.placedRect(0), shown);
}

INSTANTIATE_TEST_SUITE_P(Objects, LabelDesignerClickTest, ::testing::ValuesIn([] {
                             // A barcode stretched to fit a 60 x 20 mm box.
                             LabelObject fitted =
                                 BarcodeAt(10, 10, Symbology{BARCODE_CODE128}, QStringLiteral("{code}"));
                             std::get<LabelBarcode>(fitted.content).sizing = BarcodeSizing::FitBox;
                             fitted.rect = QRectF(10, 10, 60, 20);
                             return std::vector<LabelObject>{
                                 fitted,
                                 BarcodeAt(10, 10, Symbology{BARCODE_CODE128}, QStringLiteral("{code}")),
                                 TextAt(QRectF(10.25, 10, 40, 8), QStringLiteral("Lot {code}")),
                                 {QRectF(10, 10, 30, 20), LabelBox{0.5}}};
                         }()));

// The canvas shows the label filled with the chosen row of the list: its barcode reads back as that
// row's code, and another row gives another code.
TEST_F(LabelDesignerTest, TheCanvasIsFilledWithTheChosenRow) {
    LabelDocument document = BarcodeOnly();
    // Barcode data "{code}" is filled from the row shown.
    document.objects[0] = BarcodeAt(4, 4, Symbology{BARCODE_CODE128}, QStringLiteral("{code}"), 0.5);
    saveLabelDocument(path(QStringLiteral("code.vlabel")), document);
    // Opens on the second row, LBL002; the loop below then picks rows by the spin box.
    auto designer = open(1);
    ASSERT_TRUE(designer->openFile(path(QStringLiteral("code.vlabel"))));
    LabelCanvas& view = canvas(*designer);
    view.setZoom(2.0);
    // Spin values 2 and 3 are expected to give LBL002 and LBL003, so the spin box counts rows from
    // 1.
    for (const auto& [row, code] : {std::pair{2, "LBL002"}, std::pair{3, "LBL003"}}) {
        designer->findChild<QSpinBox*>(QStringLiteral("rowSpin"))->setValue(row);
        view.selectObject(-1);
        const QImage shown = view.viewport()->grab().toImage();
        const std::optional<DecodedBarcode> decoded = decodeWithZxing(shown);
        ASSERT_TRUE(decoded.has_value()) << row;
        EXPECT_EQ(decoded->text, QString::fromLatin1(code));
        // The same grab must also read with a second decoder.
        const std::optional<DecodedBarcode> byZbar = decodeWithZbar(shown);
        ASSERT_TRUE(byZbar.has_value()) << row;
        EXPECT_EQ(byZbar->text, QString::fromLatin1(code));
    }
    // With every template filled, no problem note is shown.
    EXPECT_FALSE(designer->findChild<QLabel*>(QStringLiteral("problemLabel"))->isVisible());
}

// Over an empty list the designer still opens: the label shows its templates as written, the Row field
// says so, and a note says that the list is empty.
TEST_F(LabelDesignerTest, OverAnEmptyListTheLabelShowsItsTemplateText) {
    LabelDocument document = BarcodeOnly();
    document.objects[0] = BarcodeAt(4, 4, Symbology{BARCODE_CODE128}, QStringLiteral("{code}"), 0.5);
    saveLabelDocument(path(QStringLiteral("code.vlabel")), document);
    // A list with no rows, so no row can fill {code}.
    const DataListModel empty;
    LabelDesigner designer(nullptr, empty, 0, BarcodeSettings(), &m_file);
    designer.resize(1000, 640);
    designer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&designer));
    ASSERT_TRUE(designer.openFile(path(QStringLiteral("code.vlabel"))));
    const auto* row = designer.findChild<QSpinBox*>(QStringLiteral("rowSpin"));
    // With no rows, the Row spin box shows this text in place of a number and cannot be changed.
    EXPECT_EQ(row->text(), QStringLiteral("Template text"));
    EXPECT_FALSE(row->isEnabled());
    const auto* note = designer.findChild<QLabel*>(QStringLiteral("problemLabel"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Data List is empty: the label shows its template text."));
    LabelCanvas& view = canvas(designer);
    view.setZoom(2.0);
    view.selectObject(-1);
    const std::optional<DecodedBarcode> decoded = decodeWithZxing(view.viewport()->grab().toImage());
    ASSERT_TRUE(decoded.has_value()) << "the barcode is drawn from its template";
    // The barcode encodes the template text itself, braces included.
    EXPECT_EQ(decoded->text, QStringLiteral("{code}"));
}

// Each new object lands near the middle of what the canvas shows, on a place no other object takes: a
// second one of the same kind does not cover the first. Two barcodes fill a small label: the second covers
// as little of the first as it can.
TEST_F(LabelDesignerTest, NewObjectsLandAtFreePlacesNearTheVisibleCentre) {
    for (const char* tool : {"addTextAction", "addBoxAction", "addLineAction", "addBarcodeAction"}) {
        // A fresh designer for each tool, so placements do not depend on the previous tool's
        // objects.
        auto designer = open();
        LabelCanvas& view = canvas(*designer);
        trigger(*designer, "newAction");
        // Two objects of the tool's kind, then a text, to see that the third finds room besides
        // the first two.
        trigger(*designer, tool);
        trigger(*designer, tool);
        trigger(*designer, "addTextAction");
        ASSERT_EQ(designer->document().objects.size(), 3u) << tool;
        const QSizeF label = designer->document().sheet.labelSize();
        // The visible centre can lie outside the label when the view shows more than the label. It
        // is clamped onto the label, so a centre at x -5 counts as x 0.
        const QPointF centre(std::clamp(view.visibleCentre().x(), 0.0, label.width()),
                             std::clamp(view.visibleCentre().y(), 0.0, label.height()));
        std::vector<QRectF> placed;
        for (int i = 0; i < 3; ++i)
            placed.push_back(view.placedRect(i));
        // Only the first object has to be near the middle; the later ones go where there is room.
        EXPECT_LT(QLineF(placed[0].center(), centre).length(), 10.0) << tool << ": near the middle";
        // Barcodes are too large to place side by side on the label, so for them overlap only has
        // to stay under half of the earlier object's area.
        const bool roomy = std::strcmp(tool, "addBarcodeAction") != 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Every object has to lie wholly on the label.
            EXPECT_TRUE(QRectF(QPointF(0, 0), label).contains(placed[i])) << tool << " " << i;
            for (std::size_t j = i + 1; j < 3; ++j) {
                const QRectF overlap = placed[i].intersected(placed[j]);
                if (roomy)
                    EXPECT_TRUE(overlap.isEmpty()) << tool << ": objects " << i << " and " << j << " overlap";
                else
                    EXPECT_LT(overlap.width() * overlap.height(), placed[i].width() * placed[i].height() / 2)
                        << tool << ": objects " << i << " and " << j << " cover each other";
            }
        }
    }
}

// One parameter of the panel-field suite.
struct FieldCase {
    const char* name;
    const char* tool;  // the tool bar action that adds the object
    const char* field; // the panel's editor
    // Changes the editor the way a user would; it casts the QWidget to the editor's type.
    std::function<void(QWidget*)> edit;
    // Checks the single object after the edit.
    std::function<bool(const LabelObject&)> expected;

    friend void PrintTo(const FieldCase& param, std::ostream* out) { *out << param.name; }
};

class LabelDesignerFieldTest : public LabelDesignerTest, public ::testing::WithParamInterface<FieldCase> {};

// Each field of the panel edits its object in the document, one undo step at a time.
TEST_P(LabelDesignerFieldTest, EditsItsObject) {
    const FieldCase& edit = GetParam();
    auto designer = open();
    trigger(*designer, "newAction");
    trigger(*designer, edit.tool);
    // The document with the new object, before any edit, is what undo must return to.
    const LabelDocument before = designer->document();
    QWidget* editor =
        designer->findChild<QWidget*>(QString::fromLatin1(edit.field) + QStringLiteral("Field"));
    ASSERT_NE(editor, nullptr) << edit.field;
    edit.edit(editor);
    // An edit changes the object and never adds or removes objects.
    ASSERT_EQ(designer->document().objects.size(), 1u);
    EXPECT_TRUE(edit.expected(designer->document().objects[0]))
        << labelDocumentToJson(designer->document()).toStdString();
    trigger(*designer, "undoAction");
    EXPECT_EQ(designer->document(), before);
}

namespace {

// Selects all and types key by key, so the typed text replaces the default as each character
// arrives. The editor must be a QLineEdit.
void typeInto(QWidget* editor, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    line->selectAll();
    QTest::keyClicks(line, text);
}
void chooseIn(QWidget* editor, int index) {
    auto* box = qobject_cast<QComboBox*>(editor);
    box->setCurrentIndex(index);
    // Setting the index in code does not emit activated, which Qt sends only for a user's choice,
    // so it is emitted here to act as the user.
    emit box->activated(index);
}
template <typename Kind> const Kind& contentOf(const LabelObject& object) {
    // std::get throws if the object holds another kind, which fails the test.
    return std::get<Kind>(object.content);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Fields, LabelDesignerFieldTest,
    ::testing::Values(
        FieldCase{"TextTemplate", "addTextAction", "text",
                  [](QWidget* editor) { typeInto(editor, QStringLiteral("Lot {code}")); },
                  [](const LabelObject& o) {
                      return contentOf<LabelText>(o).text == QStringLiteral("Lot {code}");
                  }},
        FieldCase{"TextSize", "addTextAction", "size",
                  [](QWidget* editor) { qobject_cast<QDoubleSpinBox*>(editor)->setValue(14.5); },
                  [](const LabelObject& o) { return contentOf<LabelText>(o).pointSize == 14.5; }},
        FieldCase{"TextBold", "addTextAction", "bold",
                  [](QWidget* editor) { qobject_cast<QCheckBox*>(editor)->setChecked(true); },
                  [](const LabelObject& o) { return contentOf<LabelText>(o).bold; }},
        FieldCase{"TextItalic", "addTextAction", "italic",
                  [](QWidget* editor) { qobject_cast<QCheckBox*>(editor)->setChecked(true); },
                  [](const LabelObject& o) { return contentOf<LabelText>(o).italic; }},
        FieldCase{
            "TextAlignment", "addTextAction", "alignment", [](QWidget* editor) { chooseIn(editor, 2); },
            [](const LabelObject& o) { return contentOf<LabelText>(o).alignment == TextAlignment::Right; }},
        FieldCase{"TextFit", "addTextAction", "fit", [](QWidget* editor) { chooseIn(editor, 1); },
                  [](const LabelObject& o) { return contentOf<LabelText>(o).fit == TextFit::Wrap; }},
        FieldCase{"TextRotation", "addTextAction", "rotation", [](QWidget* editor) { chooseIn(editor, 3); },
                  [](const LabelObject& o) { return contentOf<LabelText>(o).rotation == 270; }},
        FieldCase{"BarcodeData", "addBarcodeAction", "data",
                  [](QWidget* editor) { typeInto(editor, QStringLiteral("X{code}")); },
                  [](const LabelObject& o) {
                      return contentOf<LabelBarcode>(o).data == QStringLiteral("X{code}");
                  }},
        // Fitting a box starts from the box the symbol takes, which the mouse can then resize.
        FieldCase{"BarcodeFitsItsBox", "addBarcodeAction", "sizing",
                  [](QWidget* editor) { chooseIn(editor, 1); },
                  [](const LabelObject& o) {
                      // Switching to fitting keeps a box at least the size the symbol took, over
                      // 10 x 5 mm, and not an empty one.
                      return contentOf<LabelBarcode>(o).sizing == BarcodeSizing::FitBox && sizedByBox(o) &&
                             o.rect.width() > 10 && o.rect.height() > 5;
                  }},
        FieldCase{"BarcodeModule", "addBarcodeAction", "module",
                  [](QWidget* editor) { qobject_cast<QDoubleSpinBox*>(editor)->setValue(0.5); },
                  [](const LabelObject& o) { return contentOf<LabelBarcode>(o).settings.moduleMm == 0.5; }},
        FieldCase{"BarcodeSymbology", "addBarcodeAction", "symbology",
                  [](QWidget* editor) {
                      auto* box = qobject_cast<SymbologyBox*>(editor);
                      // Picks QR Code by value and then signals activated with the index it landed
                      // on, as a user's choice would.
                      box->selectSymbology(Symbology{BARCODE_QRCODE});
                      emit box->activated(box->currentIndex());
                  },
                  [](const LabelObject& o) {
                      return contentOf<LabelBarcode>(o).settings.symbology == Symbology{BARCODE_QRCODE};
                  }},
        FieldCase{"BarcodeText", "addBarcodeAction", "showText",
                  [](QWidget* editor) { qobject_cast<QCheckBox*>(editor)->setChecked(false); },
                  [](const LabelObject& o) { return !contentOf<LabelBarcode>(o).settings.showText; }},
        FieldCase{"BarcodeHeight", "addBarcodeAction", "barHeight",
                  [](QWidget* editor) { qobject_cast<QDoubleSpinBox*>(editor)->setValue(20); },
                  [](const LabelObject& o) { return contentOf<LabelBarcode>(o).settings.barHeight == 20; }},
        FieldCase{"BoxThickness", "addBoxAction", "thickness",
                  [](QWidget* editor) { qobject_cast<QDoubleSpinBox*>(editor)->setValue(1.25); },
                  [](const LabelObject& o) { return contentOf<LabelBox>(o).thicknessMm == 1.25; }},
        FieldCase{"LineHeight", "addLineAction", "height",
                  [](QWidget* editor) { qobject_cast<QDoubleSpinBox*>(editor)->setValue(1.0); },
                  [](const LabelObject& o) { return o.rect.height() == 1.0; }}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// Typing into one field is one step: undo takes the whole word back.
TEST_F(LabelDesignerTest, TypingIntoOneFieldIsOneStep) {
    auto designer = open();
    trigger(*designer, "newAction");
    trigger(*designer, "addTextAction");
    const LabelDocument added = designer->document();
    // "Best before" is eleven key clicks; a single undo must take all of them back.
    typeInto(designer->findChild<QLineEdit*>(QStringLiteral("textField")), QStringLiteral("Best before"));
    EXPECT_EQ(std::get<LabelText>(designer->document().objects[0].content).text,
              QStringLiteral("Best before"));
    trigger(*designer, "undoAction");
    EXPECT_EQ(designer->document(), added);
}

// An image comes from a PNG file, held in the document; a file that is no PNG is refused by name.
TEST_F(LabelDesignerTest, AnImageIsAPngOrAnSvgFromAFile) {
    const QByteArray png = SquarePng();
    writeBytes(path(QStringLiteral("square.png")), png);
    // A file named .png whose bytes are no image, to show that content and not the name decides.
    writeBytes(path(QStringLiteral("notes.png")), "not an image");
    auto designer = open();
    trigger(*designer, "newAction");
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("notes.png")))};
    trigger(*designer, "addImageAction");
    // The refused file adds no object and shows exactly one message.
    EXPECT_TRUE(designer->document().objects.empty());
    ASSERT_EQ(m_prompts.messages.size(), 1);
    // The message begins with the file's path, so the user sees which file failed.
    EXPECT_EQ(m_prompts.messages[0],
              path(QStringLiteral("notes.png")) +
                  QStringLiteral(": the image is neither a PNG nor an SVG that can be read."));
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("square.png")))};
    trigger(*designer, "addImageAction");
    ASSERT_EQ(designer->document().objects.size(), 1u);
    // The PNG's bytes are stored unchanged in the document.
    EXPECT_EQ(std::get<LabelImage>(designer->document().objects[0].content).data, png);
    const auto* choose = designer->findChild<QPushButton*>(QStringLiteral("imageField"));
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->text(), QStringLiteral("Choose an image (PNG or SVG)..."));
    // An SVG is accepted too and is also stored byte for byte.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                           R"(<rect width="5" height="10"/></svg>)";
    writeBytes(path(QStringLiteral("logo.svg")), svg);
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("logo.svg")))};
    trigger(*designer, "addImageAction");
    ASSERT_EQ(designer->document().objects.size(), 2u);
    EXPECT_EQ(std::get<LabelImage>(designer->document().objects[1].content).data, svg);
}

// How the user leaves the edited document: a new one, another file, or closing the window.
enum class Leave { New, Open, Close };

struct LeaveCase {
    const char* name;
    Leave leave;
    MessageAnswer answer;
    // The document still equals the edited one after leaving, which is true for every Close case.
    bool kept;  // the edit is still on screen
    // The edit was written to kept.vlabel before leaving.
    bool saved; // the edit was written first

    friend void PrintTo(const LeaveCase& param, std::ostream* out) { *out << param.name; }
};

class LabelDesignerLeaveTest : public LabelDesignerTest, public ::testing::WithParamInterface<LeaveCase> {};

// New, Open and Close ask before unsaved changes go: Yes saves them first, No drops them, Cancel stays.
TEST_P(LabelDesignerLeaveTest, AsksBeforeUnsavedChangesGo) {
    const LeaveCase& leave = GetParam();
    saveLabelDocument(path(QStringLiteral("other.vlabel")), BarcodeOnly());
    auto designer = open();
    // A new document, never saved, so answering Yes has to ask for a file name.
    trigger(*designer, "newAction");
    trigger(*designer, "addBoxAction");
    const LabelDocument edited = designer->document();
    // Exactly one answer, to the unsaved-changes question.
    m_prompts.answers = {leave.answer};
    if (leave.answer == MessageAnswer::Yes)
        m_prompts.fileNames.push_back(path(QStringLiteral("kept.vlabel")));
    if (leave.leave == Leave::Open && leave.answer != MessageAnswer::Cancel)
        m_prompts.fileNames.push_back(path(QStringLiteral("other.vlabel")));
    switch (leave.leave) {
    case Leave::New:
        trigger(*designer, "newAction");
        break;
    case Leave::Open:
        trigger(*designer, "openAction");
        break;
    case Leave::Close:
        designer->close();
        break;
    }
    // The question is asked once, whatever the answer.
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.messages[0], QStringLiteral("The label has changes that are not saved. Save them?"));
    EXPECT_EQ(designer->document() == edited, leave.kept);
    // Only Close with Yes or No hides the window; Cancel keeps it open.
    EXPECT_EQ(designer->isVisible(), leave.leave != Leave::Close || leave.answer == MessageAnswer::Cancel);
    EXPECT_EQ(QFile::exists(path(QStringLiteral("kept.vlabel"))), leave.saved);
    if (leave.saved) {
        EXPECT_EQ(readLabelDocument(path(QStringLiteral("kept.vlabel"))), edited);
    }
    if (leave.leave == Leave::Open && !leave.kept) {
        // Open then shows the other file's document.
        EXPECT_EQ(designer->document(), BarcodeOnly());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelDesignerLeaveTest,
    ::testing::Values(LeaveCase{"NewSaving", Leave::New, MessageAnswer::Yes, false, true},
                      LeaveCase{"NewDropping", Leave::New, MessageAnswer::No, false, false},
                      LeaveCase{"NewCancelled", Leave::New, MessageAnswer::Cancel, true, false},
                      LeaveCase{"OpenSaving", Leave::Open, MessageAnswer::Yes, false, true},
                      LeaveCase{"OpenDropping", Leave::Open, MessageAnswer::No, false, false},
                      LeaveCase{"OpenCancelled", Leave::Open, MessageAnswer::Cancel, true, false},
                      LeaveCase{"CloseSaving", Leave::Close, MessageAnswer::Yes, true, true},
                      LeaveCase{"CloseDropping", Leave::Close, MessageAnswer::No, true, false},
                      LeaveCase{"CloseCancelled", Leave::Close, MessageAnswer::Cancel, true, false}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// A file that cannot be read or written ends in a message naming it; the document on screen stays as it
// was, its changes still unsaved.
TEST_F(LabelDesignerTest, FileErrorsKeepTheDocument) {
    // Bytes that cannot parse as a label document.
    writeBytes(path(QStringLiteral("broken.vlabel")), "{ not json");
    auto designer = open();
    // No newAction here: the box goes onto whatever document the designer started with, which
    // makes it modified.
    trigger(*designer, "addBoxAction");
    const LabelDocument edited = designer->document();
    // openFile returns false, reports the file by path, and leaves the edited document in place.
    EXPECT_FALSE(designer->openFile(path(QStringLiteral("broken.vlabel"))));
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_TRUE(m_prompts.messages[0].contains(path(QStringLiteral("broken.vlabel"))))
        << m_prompts.messages[0].toStdString();
    EXPECT_EQ(designer->document(), edited);

    // A folder that does not exist, so writing fails.
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("missing/label.vlabel")))};
    EXPECT_FALSE(designer->saveAs());
    ASSERT_EQ(m_prompts.messages.size(), 2);
    // The save failure is reported as an error, the second message after the open failure.
    EXPECT_EQ(m_prompts.kinds[1], MessageKind::Error);
    EXPECT_TRUE(m_prompts.messages[1].contains(path(QStringLiteral("missing/label.vlabel"))))
        << m_prompts.messages[1].toStdString();
    EXPECT_EQ(designer->document(), edited);
    EXPECT_TRUE(designer->isModified());
    // A failed Save As does not take the new name.
    EXPECT_TRUE(designer->fileName().isEmpty());
}

// A template that does not parse is named under the label as it is typed, and no output is made with it.
TEST_F(LabelDesignerTest, ABadTemplateIsNamedAndRefused) {
    auto designer = open();
    trigger(*designer, "newAction");
    trigger(*designer, "addTextAction");
    // The brace is never closed, so the template does not parse.
    typeInto(designer->findChild<QLineEdit*>(QStringLiteral("textField")), QStringLiteral("Lot {column:"));
    auto* problem = designer->findChild<QLabel*>(QStringLiteral("problemLabel"));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_FALSE(problem->text().isEmpty());
    // Making a PDF stops with a warning holding the same text as the note under the label.
    designer->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_EQ(m_prompts.messages[0], problem->text());
    // filters stays empty, so no file dialog was opened.
    EXPECT_TRUE(m_prompts.filters.isEmpty()) << "no file name asked";
}

// Saved and opened documents head the designer's own recent files, and the file dialogs start in their
// folder the next time.
TEST_F(LabelDesignerTest, DocumentsAreRememberedInTheirRecentFiles) {
    // Clears the recent-labels entry so that the list holds only this test's files.
    SettingsFile().remove(remembered::kRecentLabels); // the earlier tests' files
    // A subfolder, so that the two documents are in different folders and the dialog's start
    // folder tells which was last.
    QDir(dir()).mkdir(QStringLiteral("shelves"));
    const QString first = path(QStringLiteral("shelves/first.vlabel"));
    const QString second = path(QStringLiteral("second.vlabel"));
    saveLabelDocument(second, BarcodeOnly());
    auto designer = open();
    m_prompts.fileNames = {std::optional<QString>(first)};
    trigger(*designer, "saveAsAction");
    EXPECT_TRUE(designer->openFile(second));
    // Newest first: second was opened after first was saved.
    EXPECT_EQ(RecentFiles(remembered::kRecentLabels).paths(), (QStringList{second, first}));
    // The designer's list is kept apart from the list of loaded data files.
    EXPECT_TRUE(RecentFiles(remembered::kRecentLoaded).paths().isEmpty()) << "the lists are apart";
    // The dialog is cancelled, but it still records where it started.
    m_prompts.fileNames = {std::nullopt};
    trigger(*designer, "openAction");
    // It starts in dir(), the folder of second, the last file used. value(0) gives an empty string
    // if no dialog was recorded, so the check fails without a crash.
    EXPECT_EQ(m_prompts.openStarts.value(0), dir());
}

} // namespace vantrel
