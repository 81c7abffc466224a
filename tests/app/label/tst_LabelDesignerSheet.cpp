#include "app/RememberedSettings.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/Decoder.h"
#include "tests/support/LanguageScope.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <zint.h>

#include <cmath>
#include <memory>

namespace vantrel {

namespace {

constexpr double kPxPerMm = 300.0 / 25.4;

// A designer over a list of codes, with its own settings file and scripted prompts; its label holds the
// list's code as a barcode 2 mm from the label's corner.
class LabelDesignerSheetTest : public TempDirTest {
protected:
    LabelDesignerSheetTest() : m_store(path(QStringLiteral("labels.ini")), QSettings::IniFormat) {}

    std::unique_ptr<LabelDesigner> open(const QStringList& codes,
                                        Symbology symbology = Symbology{BARCODE_CODE128}) {
        m_codes = codes;
        m_list = std::make_unique<DataListModel>();
        for (const QString& code : codes)
            m_list->appendCode(code);
        BarcodeSettings settings;
        settings.symbology = symbology;
        // The sheets' labels are made for modules of about 0.33 mm.
        settings.dpi = 300;
        settings.moduleMm = 0.33;
        settings.showText = false;
        settings.barHeight = 30;
        return std::make_unique<LabelDesigner>(nullptr, *m_list, 0, settings, &m_file);
    }

    template <typename Field> static Field* field(LabelDesigner& designer, const char* name) {
        auto* found = designer.findChild<Field*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void choosePreset(LabelDesigner& designer, int index) {
        auto* presets = field<QComboBox>(designer, "presetBox");
        presets->setCurrentIndex(index);
        emit presets->activated(index);
    }

    static QStringList numbered(int count) {
        QStringList codes;
        for (int i = 1; i <= count; ++i)
            codes << QStringLiteral("LBL%1").arg(i, 3, 10, QLatin1Char('0'));
        return codes;
    }

    // The label's barcode without its text, drawn as the list's first code.
    static void hideCodeText(LabelDesigner& designer) {
        ASSERT_EQ(designer.document().objects.size(), 1u);
        ASSERT_FALSE(std::get<LabelBarcode>(designer.document().objects[0].content).settings.showText);
    }

    QSettings m_store;
    SettingsFile m_file{m_store};
    std::unique_ptr<DataListModel> m_list;
    QStringList m_codes;
    ScriptedPrompts m_prompts;
};

} // namespace

TEST_F(LabelDesignerSheetTest, EveryPresetFillsTheSheetFields) {
    auto designer = open(numbered(3));
    auto* presets = field<QComboBox>(*designer, "presetBox");
    EXPECT_EQ(presets->count(), static_cast<int>(kLabelSheetPresets.size()) + 1);
    for (int index = 0; index < static_cast<int>(kLabelSheetPresets.size()); ++index) {
        SCOPED_TRACE(kLabelSheetPresets[static_cast<std::size_t>(index)].name);
        choosePreset(*designer, index);
        EXPECT_EQ(presets->currentIndex(), index);
        EXPECT_EQ(designer->document().sheet, kLabelSheetPresets[static_cast<std::size_t>(index)].sheet);
    }
    choosePreset(*designer, 1);
    EXPECT_EQ(field<QComboBox>(*designer, "pageSizeBox")->currentText(), QStringLiteral("Letter"));
    EXPECT_EQ(field<QSpinBox>(*designer, "firstPositionSpin")->maximum(), 30) << "one of the sheet's labels";
    choosePreset(*designer, 4);
    EXPECT_EQ(field<QComboBox>(*designer, "pageSizeBox")->currentText(), QStringLiteral("Custom"))
        << "a roll's page";
}

TEST_F(LabelDesignerSheetTest, EditingTheSheetByHandMakesItCustom) {
    auto designer = open(numbered(3));
    choosePreset(*designer, 0);
    field<QDoubleSpinBox>(*designer, "labelWidthSpin")->setValue(60.0);
    EXPECT_EQ(field<QComboBox>(*designer, "presetBox")->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(field<QComboBox>(*designer, "pageSizeBox")->currentText(), QStringLiteral("A4"));
    EXPECT_DOUBLE_EQ(designer->document().sheet.labelWidth, 60.0);
    field<QDoubleSpinBox>(*designer, "pageWidthSpin")->setValue(200.0);
    EXPECT_EQ(field<QComboBox>(*designer, "pageSizeBox")->currentText(), QStringLiteral("Custom"));
    auto* sizes = field<QComboBox>(*designer, "pageSizeBox");
    sizes->setCurrentIndex(1);
    emit sizes->activated(1);
    EXPECT_DOUBLE_EQ(designer->document().sheet.pageWidth, 215.9);
    EXPECT_DOUBLE_EQ(designer->document().sheet.pageHeight, 279.4);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("Letter"));
}

// A new document starts on the sheet, first position and copies last used.
TEST_F(LabelDesignerSheetTest, TheSheetIsRememberedForTheNextNewDocument) {
    {
        auto designer = open(numbered(3));
        choosePreset(*designer, 2);
        field<QDoubleSpinBox>(*designer, "verticalPitchSpin")->setValue(40.0);
        field<QSpinBox>(*designer, "copiesSpin")->setValue(3);
        field<QSpinBox>(*designer, "firstPositionSpin")->setValue(4);
    }
    m_store.sync();
    auto designer = open(numbered(3));
    const LabelDocument& document = designer->document();
    EXPECT_EQ(field<QComboBox>(*designer, "presetBox")->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(document.sheet.columns, 2);
    EXPECT_DOUBLE_EQ(document.sheet.labelWidth, 99.1);
    EXPECT_DOUBLE_EQ(document.sheet.verticalPitch, 40.0);
    EXPECT_EQ(document.copies, 3);
    EXPECT_EQ(document.firstSlot, 3);
    EXPECT_EQ(m_store.value(QStringLiteral("labels/copies")).toInt(), 3);
    field<QSpinBox>(*designer, "copiesSpin")->setValue(2);
    m_prompts.answers = {MessageAnswer::No}; // the edit is not kept
    designer->findChild<QAction*>(QStringLiteral("newAction"))->trigger();
    EXPECT_EQ(designer->document().copies, 2);
}

// The settings keep a preset by its English name: one chosen in German comes back in French, shown in French,
// and settings written before the names were translated still find theirs.
TEST_F(LabelDesignerSheetTest, ThePresetIsRememberedAcrossLanguages) {
    {
        const LanguageScope german{QLocale(QStringLiteral("de_DE"))};
        auto designer = open(numbered(3));
        choosePreset(*designer, 1);
        const QString shown = field<QComboBox>(*designer, "presetBox")->currentText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Letter, 3 x 10 Etiketten"))) << shown.toStdString();
    }
    m_store.sync();
    EXPECT_EQ(m_store.value(QStringLiteral("labels/preset")).toString(),
              QString::fromLatin1(kLabelSheetPresets[1].name));
    {
        const LanguageScope french{QLocale(QStringLiteral("fr_FR"))};
        auto designer = open(numbered(3));
        auto* presets = field<QComboBox>(*designer, "presetBox");
        EXPECT_EQ(presets->currentIndex(), 1);
        EXPECT_TRUE(presets->currentText().contains(QStringLiteral("étiquettes")))
            << presets->currentText().toStdString();
    }
    auto designer = open(numbered(3));
    EXPECT_EQ(field<QComboBox>(*designer, "presetBox")->currentText(),
              QString::fromLatin1(kLabelSheetPresets[1].name));
}

// A hand-edited or old settings file: every field still holds a number within its range.
TEST_F(LabelDesignerSheetTest, HandEditedValuesStayWithinTheFieldsRanges) {
    const std::pair<const char*, const char*> stored[] = {
        {"pageWidth", "nan"},        {"topMargin", "nan"},     {"leftMargin", "inf"},
        {"horizontalPitch", "-inf"}, {"columns", "-5"},        {"rows", "1e12"},
        {"labelWidth", "abc"},       {"labelHeight", "1e300"}, {"copies", "0"},
        {"firstPosition", "99999"},  {"verticalPitch", "nan"}};
    for (const auto& [key, text] : stored)
        m_store.setValue(QStringLiteral("labels/") + QString::fromLatin1(key), QString::fromLatin1(text));
    auto designer = open(numbered(3));
    for (const QDoubleSpinBox* spin : designer->findChildren<QDoubleSpinBox*>()) {
        SCOPED_TRACE(spin->objectName().toStdString());
        EXPECT_TRUE(std::isfinite(spin->value()));
        EXPECT_GE(spin->value(), spin->minimum());
        EXPECT_LE(spin->value(), spin->maximum());
    }
    for (const QSpinBox* spin : designer->findChildren<QSpinBox*>()) {
        SCOPED_TRACE(spin->objectName().toStdString());
        EXPECT_GE(spin->value(), spin->minimum());
        EXPECT_LE(spin->value(), spin->maximum());
    }
    const LabelDocument& document = designer->document();
    EXPECT_DOUBLE_EQ(document.sheet.topMargin, kLabelSheetPresets[0].sheet.topMargin)
        << "a value that is no number";
    EXPECT_EQ(document.copies, 1);
    EXPECT_EQ(document.sheet.columns, 1);
    EXPECT_EQ(document.sheet.rows, field<QSpinBox>(*designer, "rowsSpin")->maximum())
        << "a count past int, clamped";
    designer->show();
    designer->grab(); // draws without a fault
}

// Saved on a 3 x 8 sheet, page 1 holds the first 24 codes, each on its own label in list order, and the
// last page the rest; the summary counts them.
TEST_F(LabelDesignerSheetTest, SavePdfWritesTheCodesInOrder) {
    auto designer = open(numbered(30));
    hideCodeText(*designer);
    choosePreset(*designer, 0);
    const QString file = path(QStringLiteral("sheets.pdf"));
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("sheets")))};
    designer->savePdf();
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_TRUE(m_prompts.messages[0].contains(QStringLiteral("30 labels placed on 2 pages.")))
        << m_prompts.messages[0].toStdString();

    const LabelSheet& sheet = kLabelSheetPresets[0].sheet;
    for (const auto& [page, first, count] : {std::tuple{1, 0, 24}, std::tuple{2, 24, 6}}) {
        const QImage rendered = RenderPdfPage(file, page);
        ASSERT_FALSE(rendered.isNull());
        for (int slot = 0; slot < count; ++slot) {
            const QRectF label = labelRect(sheet, slot);
            const QRect pixels(QPointF(label.topLeft() * kPxPerMm).toPoint(),
                               QSizeF(label.size() * kPxPerMm).toSize());
            const std::optional<DecodedBarcode> decoded = decodeBarcode(rendered.copy(pixels));
            ASSERT_TRUE(decoded.has_value()) << "page " << page << " slot " << slot;
            EXPECT_EQ(decoded->text, m_codes[first + slot]) << "page " << page << " slot " << slot;
        }
    }
}

// Printing puts the sheet's page on the printer without margins, so labels land where the sheet says.
TEST_F(LabelDesignerSheetTest, PrintingComposesEveryPageOntoThePrinter) {
    auto designer = open(numbered(26));
    choosePreset(*designer, 3);
    const QString file = path(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const std::optional<LabelRunResult> result = designer->printTo(printer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->labelsPlaced, 26);
    EXPECT_EQ(result->pages, 1);
    const QSizeF page = MediaBox(file);
    EXPECT_NEAR(page.width(), 210.0 / 25.4 * 72.0, 1.0);
    EXPECT_NEAR(page.height(), 297.0 / 25.4 * 72.0, 1.0);
    const QImage rendered = RenderPdfPage(file);
    const LabelSheet& sheet = kLabelSheetPresets[3].sheet;
    for (int slot : {0, 3, 25}) {
        const QRectF label = labelRect(sheet, slot);
        const QRect pixels(QPointF(label.topLeft() * kPxPerMm).toPoint(),
                           QSizeF(label.size() * kPxPerMm).toSize());
        const std::optional<DecodedBarcode> decoded = decodeBarcode(rendered.copy(pixels));
        ASSERT_TRUE(decoded.has_value()) << "slot " << slot;
        EXPECT_EQ(decoded->text, m_codes[slot]);
    }
}

// A printer that cannot start gives nothing, never a summary of labels it did not print.
TEST_F(LabelDesignerSheetTest, APrinterThatCannotStartPrintsNothing) {
    auto designer = open(numbered(3));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("missing/printed.pdf")));
    EXPECT_FALSE(designer->printTo(printer).has_value());
}

// A label too small for its barcode places no label: the summary names why, and no file is written.
TEST_F(LabelDesignerSheetTest, ALabelSmallerThanTheBarcodeWritesNoFile) {
    auto designer = open(numbered(3));
    choosePreset(*designer, 0);
    field<QDoubleSpinBox>(*designer, "labelWidthSpin")->setValue(12.0);
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("small.pdf")))};
    designer->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_TRUE(m_prompts.messages[0].contains(QStringLiteral("clipped")))
        << m_prompts.messages[0].toStdString();
    EXPECT_TRUE(m_prompts.messages[0].contains(QStringLiteral("0 labels placed")))
        << m_prompts.messages[0].toStdString();
    EXPECT_TRUE(QDir(dir()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// A new label's barcode takes the main window's module width.
TEST_F(LabelDesignerSheetTest, ANewBarcodeTakesTheSettingsModuleWidth) {
    auto designer = open(numbered(1));
    designer->findChild<QAction*>(QStringLiteral("addBarcodeAction"))->trigger();
    for (const LabelObject& object : designer->document().objects)
        EXPECT_DOUBLE_EQ(std::get<LabelBarcode>(object.content).settings.moduleMm, 0.33);
}

// Rows that cannot be generated take no label and are named in the summary with libzint's message.
TEST_F(LabelDesignerSheetTest, FailingRowsAreReportedInTheSummary) {
    auto designer = open({QStringLiteral("400638133393"), QStringLiteral("NOT DIGITS"),
                          QStringLiteral("978020137962"), QStringLiteral("ALSO BAD")},
                         Symbology{BARCODE_EANX});
    choosePreset(*designer, 0);
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("ean.pdf")))};
    designer->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    const QString summary = m_prompts.messages[0];
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_TRUE(summary.contains(QStringLiteral("2 labels placed on 1 page."))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Row 2: "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Row 4: "))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("Row 1: ")));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("ean.pdf"))));
}

// Prompts that note whether a progress dialog still exists when a message box opens: left open, it
// shows over the box, modal, and takes its clicks.
class ProgressWatchingPrompts : public ScriptedPrompts {
public:
    QList<bool> progressOpen; // per message
    MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text,
                              MessageButtons buttons) override {
        progressOpen.append(parent && !parent->findChildren<QProgressDialog*>().isEmpty());
        return ScriptedPrompts::showMessage(parent, kind, text, buttons);
    }
};

// Every outcome of a save closes the progress dialog before its message: a folder that cannot be written,
// a summary with failing rows and a plain success.
TEST_F(LabelDesignerSheetTest, TheProgressDialogClosesBeforeAnyMessage) {
    const QString blocker = path(QStringLiteral("not-a-folder"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QStringList codes;
        QString file;
        MessageKind kind;
    } cases[] = {
        {numbered(3), blocker + QStringLiteral("/sheets.pdf"), MessageKind::Error},
        {{QStringLiteral("LBL001"), QStringLiteral("\u041f")},
         path(QStringLiteral("mixed.pdf")),
         MessageKind::Warning},
        {numbered(3), path(QStringLiteral("good.pdf")), MessageKind::Information},
    };
    for (const auto& [codes, file, kind] : cases) {
        ProgressWatchingPrompts prompts;
        auto designer = open(codes);
        choosePreset(*designer, 0);
        prompts.fileNames = {std::optional<QString>(file)};
        designer->savePdf();
        ASSERT_EQ(prompts.messages.size(), 1) << file.toStdString();
        EXPECT_EQ(prompts.kinds[0], kind) << prompts.messages[0].toStdString();
        EXPECT_FALSE(prompts.progressOpen[0]) << prompts.messages[0].toStdString();
    }
}

// The Sheet tab shows the first page with the first rows' labels drawn on it: some of its pixels are ink.
TEST_F(LabelDesignerSheetTest, TheSheetPreviewShowsTheFirstPage) {
    auto designer = open(numbered(5));
    choosePreset(*designer, 0);
    designer->show();
    field<QTabWidget>(*designer, "designerTabs")->setCurrentIndex(1);
    const auto ink = [&designer] {
        const QImage shown = field<QWidget>(*designer, "sheetPreview")
                                 ->grab()
                                 .toImage()
                                 .convertToFormat(QImage::Format_Grayscale8);
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                dark += shown.pixelColor(x, y).value() < 40 ? 1 : 0;
        return dark;
    };
    const int five = ink();
    EXPECT_GT(five, 100);
    field<QSpinBox>(*designer, "copiesSpin")->setValue(2);
    EXPECT_GT(ink(), five) << "each row twice";
}

// Under the label, in red, why no output can be made as the fields stand, for as long as they leave none
// possible; the output gives the same reason.
struct ProblemCase {
    const char* name;
    const char* spin;
    double value;
    const char* problem; // a part of the warning; empty: none shown

    friend void PrintTo(const ProblemCase& param, std::ostream* out) { *out << param.name; }
};

class LabelProblemTest : public LabelDesignerSheetTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(LabelProblemTest, FollowsTheFields) {
    auto designer = open(numbered(3));
    designer->show();
    choosePreset(*designer, 0);
    if (GetParam().spin)
        field<QAbstractSpinBox>(*designer, GetParam().spin)->setProperty("value", GetParam().value);
    auto* problem = field<QLabel>(*designer, "problemLabel");
    const QString expected = QString::fromLatin1(GetParam().problem);
    EXPECT_EQ(problem->isVisible(), !expected.isEmpty());
    EXPECT_TRUE(problem->text().contains(expected)) << problem->text().toStdString();
    if (expected.isEmpty())
        return;
    choosePreset(*designer, 0);
    EXPECT_FALSE(problem->isVisible()) << "usable fields clear it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelProblemTest,
    ::testing::Values(ProblemCase{"UsableSheet", nullptr, 0, ""},
                      ProblemCase{"LabelSmallerThanTheBarcode", "labelWidthSpin", 12.0, "clipped"},
                      ProblemCase{"GridWiderThanThePage", "columnsSpin", 4, "beyond the page"},
                      ProblemCase{"PageTooShort", "pageHeightSpin", 200.0, "beyond the page"},
                      ProblemCase{"OverlappingLabels", "horizontalPitchSpin", 50.0, "overlap"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

TEST_F(LabelDesignerSheetTest, AnEmptyListIsShownAndRefusedForOutput) {
    auto designer = open({});
    designer->show();
    EXPECT_TRUE(field<QLabel>(*designer, "problemLabel")->isVisible());
    designer->savePdf();
    EXPECT_EQ(m_prompts.messages, QStringList(QStringLiteral("Data List is empty.")));
}

// A long run shows its progress; Cancel stops it, keeps the file that was there whole and leaves no other.
TEST_F(LabelDesignerSheetTest, CancellingALongSaveKeepsTheOldFileAndLeavesNoOther) {
    auto designer = open(numbered(20000));
    choosePreset(*designer, 0);
    const QString file = path(QStringLiteral("long.pdf"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    m_prompts.fileNames = {std::optional<QString>(file)};
    m_prompts.answers = {MessageAnswer::Yes}; // overwrite
    int valueAtCancel = -1;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* progress = designer->findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible() || valueAtCancel >= 0)
            return;
        valueAtCancel = progress->value();
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watcher.start();
    designer->savePdf();
    watcher.stop();

    ASSERT_GE(valueAtCancel, 0) << "the progress was shown";
    EXPECT_LT(valueAtCancel, 20000);
    ASSERT_EQ(m_prompts.messages.size(), 2);
    EXPECT_TRUE(m_prompts.messages[1].startsWith(QStringLiteral("Cancelled: no file was written.")))
        << m_prompts.messages[1].toStdString();
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("labels.ini"), QStringLiteral("long.pdf")}));
}

// Read back from the rendered page: every label's QR Code sits 2 mm from the corner of the label that the
// preset's published geometry gives, within 0.2 mm. Its finder patterns mark the symbol's three corners,
// so the ink's bounds are the symbol's bounds.
class LabelPositionTest : public LabelDesignerSheetTest, public ::testing::WithParamInterface<int> {
protected:
    // The bounds of the dark pixels of a grey `page` inside `area`; null when there are none.
    static QRect inkBounds(const QImage& page, const QRect& area) {
        QRect bounds;
        const QRect inside = area.intersected(page.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const uchar* line = page.constScanLine(y);
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (line[x] < 128)
                    bounds |= QRect(x, y, 1, 1);
        }
        return bounds;
    }
};

TEST_P(LabelPositionTest, MatchesThePresetGeometry) {
    constexpr double kToleranceMm = 0.2;
    const LabelSheetPreset& preset = kLabelSheetPresets[static_cast<std::size_t>(GetParam())];
    const LabelSheet& sheet = preset.sheet;
    auto designer = open(numbered(sheet.labelsPerPage()), Symbology{BARCODE_QRCODE});
    choosePreset(*designer, GetParam());
    const QString file = path(QStringLiteral("positions.pdf"));
    m_prompts.fileNames = {std::optional<QString>(file)};
    designer->savePdf();
    ASSERT_TRUE(QFileInfo::exists(file)) << m_prompts.messages.join(QLatin1Char('\n')).toStdString();
    const QImage page = RenderPdfPage(file).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width() / kPxPerMm, sheet.pageWidth, 0.2);

    const double symbolMm = 21 * 0.33; // version 1: 21 x 21 modules of the settings' 0.33 mm
    for (int slot = 0; slot < sheet.labelsPerPage(); ++slot) {
        const QRectF label = labelRect(sheet, slot);
        const QRectF expected(label.topLeft() + QPointF(2, 2), QSizeF(symbolMm, symbolMm));
        const QRect ink =
            inkBounds(page, QRectF(label.topLeft() * kPxPerMm, label.size() * kPxPerMm).toRect());
        SCOPED_TRACE(
            QStringLiteral("%1, slot %2").arg(QString::fromLatin1(preset.name)).arg(slot).toStdString());
        ASSERT_FALSE(ink.isNull()) << "no ink on the label";
        EXPECT_NEAR(ink.left() / kPxPerMm, expected.left(), kToleranceMm);
        EXPECT_NEAR(ink.top() / kPxPerMm, expected.top(), kToleranceMm);
        EXPECT_NEAR((ink.right() + 1) / kPxPerMm, expected.right(), kToleranceMm);
        EXPECT_NEAR((ink.bottom() + 1) / kPxPerMm, expected.bottom(), kToleranceMm);
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, LabelPositionTest,
                         ::testing::Range(0, static_cast<int>(kLabelSheetPresets.size())));

} // namespace vantrel
