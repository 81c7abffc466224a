/*
 * Drives LabelSheetDialog end to end over a temporary settings file and scripted prompts. The
 * fixture opens a dialog over a list of codes; presets and fields are set through the dialog's
 * widgets, and savePdf or printTo write real PDFs. The pages are then rendered and read back,
 * either by decoding each label's barcode or by finding its ink, and compared with the sheet's
 * geometry. Other tests cover how the layout is remembered, how stored values are kept in range,
 * and the warnings, summaries and progress a run shows. Prompt answers must be scripted before the
 * call that asks for them.
 */
#include "../../export/PdfRendering.h"
#include "app/RememberedSettings.h"
#include "app/datalist/LabelSheetDialog.h"
#include "tests/support/Decoder.h"
#include "tests/support/LanguageScope.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <zint.h>

#include <cmath>
#include <memory>

namespace vantrel {

namespace {

// Converts millimetres to pixels at 300 dpi, about 11.81 px per mm. This is the scale at which
// rendered pages are compared with the sheet's millimetre geometry, and the page-width check in
// MatchesThePresetGeometry confirms that pages come out at it.
constexpr double kPxPerMm = 300.0 / 25.4;

// A dialog over a list of codes, with its own settings file and scripted prompts.
class LabelSheetDialogTest : public TempDirTest {
protected:
    // An INI file inside the test's temporary folder, so each test starts with empty settings of
    // its own.
    LabelSheetDialogTest() : m_store(path(QStringLiteral("labels.ini")), QSettings::IniFormat) {}

    // Replaces m_codes, which the list's lambda reads by index for the dialog's whole life.
    // Opening a second dialog therefore changes the codes that an earlier dialog still sees.
    std::unique_ptr<LabelSheetDialog> open(const QStringList& codes,
                                           Symbology symbology = Symbology{BARCODE_CODE128}) {
        m_codes = codes;
        BarcodeSettings settings;
        settings.symbology = symbology;
        // The sheets' labels are made for modules of about 0.33 mm: 4 pixels at 300 dpi.
        settings.dpi = 300;
        settings.moduleMm = 0.33;
        // 0.33 mm at 300 dpi is 3.9 px. fitModule turns it into a whole-pixel scale of 4 px, about
        // 0.339 mm.
        settings.scale = fitModule(settings.moduleMm, settings.dpi).scale;
        const LabelCodes list{static_cast<int>(m_codes.size()), [this](int index) { return m_codes[index]; }};
        return std::make_unique<LabelSheetDialog>(nullptr, settings, list, &m_file);
    }

    static void choosePreset(LabelSheetDialog& dialog, int index) {
        dialog.presetBox->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the test emits it to run the dialog's preset handling.
        emit dialog.presetBox->activated(index);
    }

    static QStringList numbered(int count) {
        QStringList codes;
        // Zero-padded to three digits: LBL001, LBL002 and so on.
        for (int i = 1; i <= count; ++i)
            codes << QStringLiteral("LBL%1").arg(i, 3, 10, QLatin1Char('0'));
        return codes;
    }

    QSettings m_store;
    // Built from m_store, so it must stay declared after it.
    SettingsFile m_file{m_store};
    QStringList m_codes;
    ScriptedPrompts m_prompts;
};

} // namespace

TEST_F(LabelSheetDialogTest, EveryPresetFillsTheSheetFields) {
    auto dialog = open(numbered(3));
    // One entry more than the presets: the one shown as Custom.
    EXPECT_EQ(dialog->presetBox->count(), static_cast<int>(kLabelSheetPresets.size()) + 1);
    for (int index = 0; index < static_cast<int>(kLabelSheetPresets.size()); ++index) {
        const LabelSheet& expected = kLabelSheetPresets[static_cast<std::size_t>(index)].sheet;
        choosePreset(*dialog, index);
        const LabelSheet sheet = dialog->labelLayout().sheet;
        SCOPED_TRACE(kLabelSheetPresets[static_cast<std::size_t>(index)].name);
        EXPECT_EQ(dialog->presetBox->currentIndex(), index);
        EXPECT_DOUBLE_EQ(sheet.pageWidth, expected.pageWidth);
        EXPECT_DOUBLE_EQ(sheet.pageHeight, expected.pageHeight);
        EXPECT_EQ(sheet.columns, expected.columns);
        EXPECT_EQ(sheet.rows, expected.rows);
        EXPECT_DOUBLE_EQ(sheet.labelWidth, expected.labelWidth);
        EXPECT_DOUBLE_EQ(sheet.labelHeight, expected.labelHeight);
        EXPECT_DOUBLE_EQ(sheet.topMargin, expected.topMargin);
        EXPECT_DOUBLE_EQ(sheet.leftMargin, expected.leftMargin);
        EXPECT_DOUBLE_EQ(sheet.horizontalPitch, expected.horizontalPitch);
        EXPECT_DOUBLE_EQ(sheet.verticalPitch, expected.verticalPitch);
    }
    // Preset 1 is a Letter sheet of 3 x 10 labels, so the first position can go up to 30.
    choosePreset(*dialog, 1);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Letter"));
    EXPECT_EQ(dialog->firstPositionSpin->maximum(), 30) << "one of the sheet's labels";
    choosePreset(*dialog, 4);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Custom")) << "a roll's page";
}

TEST_F(LabelSheetDialogTest, EditingTheSheetByHandMakesItCustom) {
    auto dialog = open(numbered(3));
    choosePreset(*dialog, 0);
    // A hand edit of a sheet field gives up the preset but keeps the page size, which is still A4.
    dialog->labelWidthSpin->setValue(60.0);
    EXPECT_EQ(dialog->presetBox->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("A4"));
    EXPECT_DOUBLE_EQ(dialog->labelLayout().sheet.labelWidth, 60.0);
    dialog->pageWidthSpin->setValue(200.0);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Custom"));
    dialog->pageSizeBox->setCurrentIndex(1);
    emit dialog->pageSizeBox->activated(1);
    // Letter is 215.9 x 279.4 mm.
    EXPECT_DOUBLE_EQ(dialog->labelLayout().sheet.pageWidth, 215.9);
    EXPECT_DOUBLE_EQ(dialog->labelLayout().sheet.pageHeight, 279.4);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Letter"));
}

TEST_F(LabelSheetDialogTest, TheLayoutIsRememberedForTheNextRun) {
    {
        auto dialog = open(numbered(3));
        // Preset 2's other fields, such as its 2 columns and 99.1 mm labels, must survive the hand
        // edits that make it Custom.
        choosePreset(*dialog, 2);
        dialog->verticalPitchSpin->setValue(40.0);
        dialog->barcodeMarginSpin->setValue(1.5);
        dialog->showTextCheck->setChecked(false);
        dialog->copiesSpin->setValue(3);
        // The field counts positions from 1, so the layout keeps slot 3, counted from 0.
        dialog->firstPositionSpin->setValue(4);
    }
    // The first dialog is gone by now; sync brings the store up to date before the second dialog
    // reads it.
    m_store.sync();
    auto dialog = open(numbered(3));
    const LabelLayout layout = dialog->labelLayout();
    EXPECT_EQ(dialog->presetBox->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(layout.sheet.columns, 2);
    EXPECT_DOUBLE_EQ(layout.sheet.labelWidth, 99.1);
    EXPECT_DOUBLE_EQ(layout.sheet.verticalPitch, 40.0);
    EXPECT_DOUBLE_EQ(layout.marginMm, 1.5);
    EXPECT_EQ(layout.copies, 3);
    EXPECT_EQ(layout.firstSlot, 3);
    EXPECT_FALSE(dialog->showTextCheck->isChecked());
    EXPECT_FALSE(dialog->labelSettings().showText);
    // Copies is stored under the labels group as a plain number.
    EXPECT_EQ(m_store.value(QStringLiteral("labels/copies")).toInt(), 3);
}

// The settings keep a preset by its English name: one chosen in German comes back in French, shown in French,
// and settings written before the names were translated still find theirs.
TEST_F(LabelSheetDialogTest, ThePresetIsRememberedAcrossLanguages) {
    {
        const LanguageScope german{QLocale(QStringLiteral("de_DE"))};
        auto dialog = open(numbered(3));
        choosePreset(*dialog, 1);
        EXPECT_TRUE(dialog->presetBox->currentText().startsWith(QStringLiteral("Letter, 3 x 10 Etiketten")))
            << dialog->presetBox->currentText().toStdString();
    }
    m_store.sync();
    // The preset is stored by its Latin-1 English name from the preset table, not by the German
    // text shown.
    EXPECT_EQ(m_store.value(QStringLiteral("labels/preset")).toString(),
              QString::fromLatin1(kLabelSheetPresets[1].name));
    {
        const LanguageScope french{QLocale(QStringLiteral("fr_FR"))};
        auto dialog = open(numbered(3));
        EXPECT_EQ(dialog->presetBox->currentIndex(), 1);
        EXPECT_TRUE(dialog->presetBox->currentText().contains(QStringLiteral("étiquettes")))
            << dialog->presetBox->currentText().toStdString();
    }
    // With no language scope, the shown name is the English name itself.
    auto dialog = open(numbered(3));
    EXPECT_EQ(dialog->presetBox->currentText(), QString::fromLatin1(kLabelSheetPresets[1].name));
}

// A hand-edited or old settings file: every field still holds a number within its range.
TEST_F(LabelSheetDialogTest, HandEditedValuesStayWithinTheFieldsRanges) {
    // Each field gets one value that is either out of range or no number at all.
    const std::pair<const char*, const char*> stored[] = {
        {"pageWidth", "nan"},        {"topMargin", "nan"},     {"leftMargin", "inf"},
        {"horizontalPitch", "-inf"}, {"columns", "-5"},        {"rows", "1e12"},
        {"labelWidth", "abc"},       {"labelHeight", "1e300"}, {"copies", "0"},
        {"firstPosition", "99999"},  {"barcodeMargin", "-1"},  {"verticalPitch", "nan"}};
    for (const auto& [key, text] : stored)
        m_store.setValue(QStringLiteral("labels/") + QString::fromLatin1(key), QString::fromLatin1(text));
    auto dialog = open(numbered(3));
    for (const QDoubleSpinBox* field : dialog->findChildren<QDoubleSpinBox*>()) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_TRUE(std::isfinite(field->value()));
        EXPECT_GE(field->value(), field->minimum());
        EXPECT_LE(field->value(), field->maximum());
    }
    for (const QSpinBox* field : dialog->findChildren<QSpinBox*>()) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_GE(field->value(), field->minimum());
        EXPECT_LE(field->value(), field->maximum());
    }
    const LabelLayout layout = dialog->labelLayout();
    // A NaN falls back to the first preset's value rather than to one of the field's bounds.
    EXPECT_DOUBLE_EQ(layout.sheet.topMargin, kLabelSheetPresets[0].sheet.topMargin)
        << "a value that is no number";
    // 0 copies and -5 columns are raised to 1, while 1e12 rows come down to the field's maximum.
    EXPECT_EQ(layout.copies, 1);
    EXPECT_EQ(layout.sheet.columns, 1);
    EXPECT_EQ(layout.sheet.rows, dialog->rowsSpin->maximum()) << "a count past int, clamped";
    dialog->show();
    // Drawing the preview from these values must not fail.
    dialog->preview->grab(); // draws without a fault
}

// Saved on a 3 x 8 sheet, page 1 holds the first 24 codes, each on its own label in list order, and the
// last page the rest; the summary counts them.
TEST_F(LabelSheetDialogTest, SavePdfWritesTheCodesInOrder) {
    // 30 codes on preset 0's 3 x 8 sheet: 24 on page 1 and 6 on page 2.
    auto dialog = open(numbered(30));
    choosePreset(*dialog, 0);
    const QString file = path(QStringLiteral("sheets.pdf"));
    // The name is given without the .pdf ending; the dialog writes sheets.pdf.
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("sheets")))};
    dialog->savePdf();
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_TRUE(m_prompts.messages[0].contains(QStringLiteral("30 labels placed on 2 pages.")))
        << m_prompts.messages[0].toStdString();

    const LabelSheet& sheet = kLabelSheetPresets[0].sheet;
    // Page numbers count from 1, and page 2's labels start again at slot 0 with code 24.
    for (const auto& [page, first, count] : {std::tuple{1, 0, 24}, std::tuple{2, 24, 6}}) {
        const QImage rendered = RenderPdfPage(file, page);
        ASSERT_FALSE(rendered.isNull());
        for (int slot = 0; slot < count; ++slot) {
            const QRectF label = labelRect(sheet, slot);
            // The label's millimetre rect, scaled to pixels of the rendered page, is cropped out
            // and decoded alone, so each code is tied to its own slot.
            const QRect pixels(QPointF(label.topLeft() * kPxPerMm).toPoint(),
                               QSizeF(label.size() * kPxPerMm).toSize());
            const std::optional<DecodedBarcode> decoded = decodeBarcode(rendered.copy(pixels));
            ASSERT_TRUE(decoded.has_value()) << "page " << page << " slot " << slot;
            EXPECT_EQ(decoded->text, m_codes[first + slot]) << "page " << page << " slot " << slot;
        }
    }
}

// Printing puts the sheet's page on the printer without margins, so labels land where the sheet says.
TEST_F(LabelSheetDialogTest, PrintingComposesEveryPageOntoThePrinter) {
    auto dialog = open(numbered(26));
    // Preset 3 holds all 26 labels on one A4 page.
    choosePreset(*dialog, 3);
    const QString file = path(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const LabelRunResult result = dialog->printTo(printer);
    EXPECT_EQ(result.labelsPlaced, 26);
    EXPECT_EQ(result.pages, 1);
    const QSizeF page = MediaBox(file);
    // A4 in points: 210 mm / 25.4 x 72 = 595.3, and 297 mm gives 841.9, each within one point.
    EXPECT_NEAR(page.width(), 210.0 / 25.4 * 72.0, 1.0);
    EXPECT_NEAR(page.height(), 297.0 / 25.4 * 72.0, 1.0);
    const QImage rendered = RenderPdfPage(file);
    const LabelSheet& sheet = kLabelSheetPresets[3].sheet;
    // The first label, the last, and one between them.
    for (int slot : {0, 3, 25}) {
        const QRectF label = labelRect(sheet, slot);
        const QRect pixels(QPointF(label.topLeft() * kPxPerMm).toPoint(),
                           QSizeF(label.size() * kPxPerMm).toSize());
        const std::optional<DecodedBarcode> decoded = decodeBarcode(rendered.copy(pixels));
        ASSERT_TRUE(decoded.has_value()) << "slot " << slot;
        EXPECT_EQ(decoded->text, m_codes[slot]);
    }
}

TEST_F(LabelSheetDialogTest, ALabelSmallerThanTheBarcodeIsRefusedBeforeAnyOutput) {
    auto dialog = open(numbered(3));
    choosePreset(*dialog, 0);
    // At this module, 12 mm is narrower than a Code 128 of LBL001, so nothing may be written.
    dialog->labelWidthSpin->setValue(12.0);
    dialog->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_FALSE(m_prompts.messages[0].isEmpty());
    EXPECT_TRUE(m_prompts.filters.isEmpty()) << "no file name asked";
    // No PDF is left in the folder afterwards.
    EXPECT_TRUE(QDir(dir()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// The labels take the module width of the settings: the width a barcode needs on its label grows with it.
TEST_F(LabelSheetDialogTest, LabelsAreDrawnAtTheSettingsModuleWidth) {
    // Captures the width that the warning names after "needs".
    static const QRegularExpression needs(QStringLiteral("needs ([0-9.]+) x"));
    const auto neededWidth = [this](LabelSheetDialog& dialog) {
        choosePreset(dialog, 0);
        // With no margin and a 12 mm label, savePdf stops at the warning, which names the width
        // the barcode needs.
        dialog.barcodeMarginSpin->setValue(0.0);
        dialog.labelWidthSpin->setValue(12.0);
        m_prompts.messages.clear();
        dialog.savePdf();
        EXPECT_EQ(m_prompts.messages.size(), 1);
        const QRegularExpressionMatch match = needs.match(m_prompts.messages.value(0));
        EXPECT_TRUE(match.hasMatch()) << m_prompts.messages.value(0).toStdString();
        return match.captured(1).toDouble();
    };
    const auto fixture = open(numbered(1)); // 0.339 mm
    const double fixtureWidth = neededWidth(*fixture);
    const LabelCodes list{1, [this](int index) { return m_codes[index]; }};
    BarcodeSettings settings; // the first start's size: 0.529 mm
    settings.symbology = Symbology{BARCODE_CODE128};
    // Built directly rather than through open, so it keeps the default settings.
    LabelSheetDialog firstStart(nullptr, settings, list, &m_file);
    // The needed width grows with the module. 2 px at 96 dpi is 0.529 mm and 4 px at 300 dpi is
    // 0.339 mm, a ratio of 1.5625, which the two widths must match within 0.02.
    EXPECT_NEAR(neededWidth(firstStart) / fixtureWidth, (2 * 25.4 / 96) / (4 * 25.4 / 300), 0.02);
    EXPECT_TRUE(m_prompts.filters.isEmpty()) << "no file name asked";
}

// Rows that cannot be generated take no label and are named in the summary with libzint's message.
TEST_F(LabelSheetDialogTest, FailingRowsAreReportedInTheSummary) {
    // EAN over 12-digit codes. Rows 2 and 4 hold letters and fail, so 2 of the 4 labels are
    // placed.
    auto dialog = open({QStringLiteral("400638133393"), QStringLiteral("NOT DIGITS"),
                        QStringLiteral("978020137962"), QStringLiteral("ALSO BAD")},
                       Symbology{BARCODE_EANX});
    choosePreset(*dialog, 0);
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("ean.pdf")))};
    dialog->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    const QString summary = m_prompts.messages[0];
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_TRUE(summary.contains(QStringLiteral("2 labels placed on 1 page."))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Row 2: "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Row 4: "))) << summary.toStdString();
    // Rows are counted from 1 in the summary, and a row that worked is not named.
    EXPECT_FALSE(summary.contains(QStringLiteral("Row 1: ")));
    // The good rows are still written despite the failures.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("ean.pdf"))));
}

// Prompts that note whether a progress dialog still exists when a message box opens: left open, it
// shows over the box, modal, and takes its clicks.
class ProgressWatchingPrompts : public ScriptedPrompts {
public:
    QList<bool> progressOpen; // per message
    MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text,
                              MessageButtons buttons) override {
        // True when the message's parent still holds a progress dialog.
        progressOpen.append(parent && !parent->findChildren<QProgressDialog*>().isEmpty());
        return ScriptedPrompts::showMessage(parent, kind, text, buttons);
    }
};

// Every outcome of a save closes the progress dialog before its message: a folder that cannot be written,
// a summary with failing rows and a plain success.
TEST_F(LabelSheetDialogTest, TheProgressDialogClosesBeforeAnyMessage) {
    // A plain file, so a PDF path under it cannot be written.
    const QString blocker = path(QStringLiteral("not-a-folder"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // One case per outcome: an unwritable path gives an error, a list whose second code fails
    // gives a warning summary, and a good list gives plain information.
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
        // Created after the fixture's own prompts; each case expects its single message to land
        // here.
        ProgressWatchingPrompts prompts;
        auto dialog = open(codes);
        choosePreset(*dialog, 0);
        prompts.fileNames = {std::optional<QString>(file)};
        dialog->savePdf();
        ASSERT_EQ(prompts.messages.size(), 1) << file.toStdString();
        EXPECT_EQ(prompts.kinds[0], kind) << prompts.messages[0].toStdString();
        EXPECT_FALSE(prompts.progressOpen[0]) << prompts.messages[0].toStdString();
    }
}

// The preview draws the first page's barcodes: some of its pixels are black ink.
TEST_F(LabelSheetDialogTest, ThePreviewShowsTheFirstPage) {
    auto dialog = open(numbered(5));
    choosePreset(*dialog, 0);
    dialog->show();
    // In grey levels, a pixel under 40 of 255 counts as ink.
    const QImage shown = dialog->preview->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += shown.pixelColor(x, y).value() < 40 ? 1 : 0;
    // More than 100 dark pixels means barcodes were drawn.
    EXPECT_GT(ink, 100);
}

// The preview repeats, under the page, the warning that Save PDF... and Print... would give, for as long
// as the fields leave no output possible.
struct PreviewWarningCase {
    const char* name;
    // Puts the fields into the state under test after preset 0 has been chosen.
    std::function<void(LabelSheetDialog&)> edit;
    const char* warning; // a part of the warning; empty: none shown
};

class PreviewWarningTest : public LabelSheetDialogTest,
                           public ::testing::WithParamInterface<PreviewWarningCase> {};

TEST_P(PreviewWarningTest, FollowsTheFields) {
    auto dialog = open(numbered(3));
    // Shown first, since isVisible is false for the warning of a hidden dialog.
    dialog->show();
    choosePreset(*dialog, 0);
    GetParam().edit(*dialog);
    const QString expected = QString::fromLatin1(GetParam().warning);
    EXPECT_EQ(dialog->previewWarning->isVisible(), !expected.isEmpty());
    // An empty expected text is contained in any text, so for the usable sheet only the visibility
    // check matters.
    EXPECT_TRUE(dialog->previewWarning->text().contains(expected))
        << dialog->previewWarning->text().toStdString();
    if (expected.isEmpty())
        return;
    dialog->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    // The preview's text must equal the message savePdf gives, word for word.
    EXPECT_EQ(m_prompts.messages[0], dialog->previewWarning->text())
        << "the same warning as the output gives";
    // The barcode margin is restored to the layout's default and preset 0 is chosen again, undoing
    // whatever edit the case made before the warning must go.
    dialog->barcodeMarginSpin->setValue(LabelLayout().marginMm);
    choosePreset(*dialog, 0);
    EXPECT_FALSE(dialog->previewWarning->isVisible()) << "usable fields clear it";
}

// Two cases make the same 12 mm edit to check different parts of one warning. Each case's name
// becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewWarningTest,
    ::testing::Values(
        PreviewWarningCase{"UsableSheet", [](LabelSheetDialog&) {}, ""},
        PreviewWarningCase{"LabelSmallerThanTheBarcode",
                           [](LabelSheetDialog& dialog) { dialog.labelWidthSpin->setValue(12.0); },
                           "clipped"},
        PreviewWarningCase{"LabelSmallerThanTheBarcodeNamesTheModuleThatFits",
                           [](LabelSheetDialog& dialog) { dialog.labelWidthSpin->setValue(30.0); },
                           "px at 300 dpi) or less would fit."},
        PreviewWarningCase{"LabelTooSmallForAnyModule",
                           [](LabelSheetDialog& dialog) { dialog.labelWidthSpin->setValue(12.0); },
                           "Not even 1 px per module at 300 dpi fits"},
        PreviewWarningCase{"MarginTooWide",
                           [](LabelSheetDialog& dialog) { dialog.barcodeMarginSpin->setValue(15.0); },
                           "clipped"},
        PreviewWarningCase{"GridWiderThanThePage",
                           [](LabelSheetDialog& dialog) { dialog.columnsSpin->setValue(4); },
                           "beyond the page"},
        PreviewWarningCase{"PageTooShort",
                           [](LabelSheetDialog& dialog) { dialog.pageHeightSpin->setValue(200.0); },
                           "beyond the page"},
        PreviewWarningCase{"OverlappingLabels",
                           [](LabelSheetDialog& dialog) { dialog.horizontalPitchSpin->setValue(50.0); },
                           "overlap"}),
    [](const ::testing::TestParamInfo<PreviewWarningCase>& info) { return std::string(info.param.name); });

TEST_F(LabelSheetDialogTest, ThePreviewWarnsOfAnEmptyList) {
    // An empty list gives a fixed warning as soon as the dialog is shown.
    auto dialog = open({});
    dialog->show();
    EXPECT_TRUE(dialog->previewWarning->isVisible());
    EXPECT_EQ(dialog->previewWarning->text(), QStringLiteral("Data List is empty."));
}

// A long run shows its progress; Cancel stops it, keeps the file that was there whole and leaves no other.
TEST_F(LabelSheetDialogTest, CancellingALongSaveKeepsTheOldFileAndLeavesNoOther) {
    // 20000 codes make the run last long enough for the 10 ms timer to find the progress dialog
    // before it ends.
    auto dialog = open(numbered(20000));
    choosePreset(*dialog, 0);
    const QString file = path(QStringLiteral("long.pdf"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    m_prompts.fileNames = {std::optional<QString>(file)};
    // The file exists, so the dialog asks to overwrite; this Yes answers the first of the two
    // messages.
    m_prompts.answers = {MessageAnswer::Yes}; // overwrite
    int valueAtCancel = -1;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* progress = dialog->findChild<QProgressDialog*>();
        // Acts only once, on the first tick that finds the progress visible; a valueAtCancel of 0
        // or more marks that it has already clicked.
        if (!progress || !progress->isVisible() || valueAtCancel >= 0)
            return;
        valueAtCancel = progress->value();
        // The first push button found in the progress dialog, whose text must be Cancel.
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watcher.start();
    // The timer can fire during savePdf only if events are handled while it runs, as the shown
    // progress needs.
    dialog->savePdf();
    watcher.stop();

    ASSERT_GE(valueAtCancel, 0) << "the progress was shown";
    // The cancel came before the last of the 20000 labels.
    EXPECT_LT(valueAtCancel, 20000);
    ASSERT_EQ(m_prompts.messages.size(), 2);
    EXPECT_TRUE(m_prompts.messages[1].startsWith(QStringLiteral("Cancelled: no file was written.")))
        << m_prompts.messages[1].toStdString();
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    // Hidden files are listed too, so no temporary or partial file may be left beside these two.
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("labels.ini"), QStringLiteral("long.pdf")}));
}

// Read back from the rendered page: every label's barcode sits centred on the label that the preset's
// published geometry gives, within 0.2 mm. QR Codes, whose finder patterns mark the symbol's three
// corners, make the ink's bounds the symbol's bounds.
class LabelPositionTest : public LabelSheetDialogTest, public ::testing::WithParamInterface<int> {
protected:
    // The bounds of the dark pixels of a grey `page` inside `area`; null when there are none.
    static QRect inkBounds(const QImage& page, const QRect& area) {
        QRect bounds;
        // Clipped to the page, so a label rect that reaches past the page's edge reads no pixel
        // outside the image.
        const QRect inside = area.intersected(page.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const uchar* line = page.constScanLine(y);
            // A value under 128 of 255 is dark, and each dark pixel widens the rect.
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
    // Exactly one page's worth of codes, so every slot is filled. QR Code gives ink whose bounds
    // are the symbol's bounds.
    auto dialog = open(numbered(sheet.labelsPerPage()), Symbology{BARCODE_QRCODE});
    choosePreset(*dialog, GetParam());
    dialog->barcodeMarginSpin->setValue(1.0);
    const QString file = path(QStringLiteral("positions.pdf"));
    m_prompts.fileNames = {std::optional<QString>(file)};
    dialog->savePdf();
    ASSERT_TRUE(QFileInfo::exists(file)) << m_prompts.messages.join(QLatin1Char('\n')).toStdString();
    const QImage page = RenderPdfPage(file).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    // The rendered width, converted back at 300 dpi, must match the sheet within 0.2 mm, or no
    // slot check would mean anything.
    EXPECT_NEAR(page.width() / kPxPerMm, sheet.pageWidth, 0.2);

    // 21 x 0.33 = 6.93 mm a side.
    const double symbolMm = 21 * 0.33; // version 1: 21 x 21 modules of the settings' 0.33 mm
    for (int slot = 0; slot < sheet.labelsPerPage(); ++slot) {
        // Slots fill row by row: with 3 columns, slot 4 is column 1 of row 1.
        const int column = slot % sheet.columns;
        const int row = slot / sheet.columns;
        const QRectF label(sheet.leftMargin + column * sheet.horizontalPitch,
                           sheet.topMargin + row * sheet.verticalPitch, sheet.labelWidth, sheet.labelHeight);
        // The symbol centred on the label: a 6.93 mm square whose corner lies half a side up and
        // to the left of the label's centre.
        const QRectF expected(label.center() - QPointF(symbolMm, symbolMm) / 2, QSizeF(symbolMm, symbolMm));
        const QRect ink =
            inkBounds(page, QRectF(label.topLeft() * kPxPerMm, label.size() * kPxPerMm).toRect());
        SCOPED_TRACE(
            QStringLiteral("%1, slot %2").arg(QString::fromLatin1(preset.name)).arg(slot).toStdString());
        ASSERT_FALSE(ink.isNull()) << "no ink on the label";
        EXPECT_NEAR(ink.left() / kPxPerMm, expected.left(), kToleranceMm);
        EXPECT_NEAR(ink.top() / kPxPerMm, expected.top(), kToleranceMm);
        // right() and bottom() give the last dark pixel, so one is added to reach the far edge.
        EXPECT_NEAR((ink.right() + 1) / kPxPerMm, expected.right(), kToleranceMm);
        EXPECT_NEAR((ink.bottom() + 1) / kPxPerMm, expected.bottom(), kToleranceMm);
    }
}

// One instance per preset, by index.
INSTANTIATE_TEST_SUITE_P(Presets, LabelPositionTest,
                         ::testing::Range(0, static_cast<int>(kLabelSheetPresets.size())));

} // namespace vantrel
