#include "LabelSheetDialog.h"
#include "Decoder.h"
#include "ScriptedPrompts.h"
#include "TempDir.h"
#include "../../export/PdfRendering.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>

#include <gtest/gtest.h>
#include <zint.h>

#include <memory>

namespace {

constexpr double kPxPerMm = 300.0 / 25.4;

// A dialog over a list of codes, with its own settings file and scripted prompts.
class LabelSheetDialogTest : public TempDirTest {
protected:
    LabelSheetDialogTest() : m_store(path(QStringLiteral("labels.ini")), QSettings::IniFormat) {}

    std::unique_ptr<LabelSheetDialog> open(const QStringList& codes, int symbology = BARCODE_CODE128) {
        m_codes = codes;
        BarcodeSettings settings;
        settings.symbology = symbology;
        // The sheets' labels are made for modules of about 0.33 mm: 4 pixels at 300 dpi.
        settings.dpi = 300;
        settings.moduleMm = 0.33;
        settings.scale = fitModule(settings.moduleMm, settings.dpi).scale;
        const LabelCodes list{static_cast<int>(m_codes.size()), [this](int index) { return m_codes[index]; }};
        return std::make_unique<LabelSheetDialog>(nullptr, settings, list, &m_store);
    }

    static void choosePreset(LabelSheetDialog& dialog, int index) {
        dialog.presetBox->setCurrentIndex(index);
        emit dialog.presetBox->activated(index);
    }

    static QStringList numbered(int count) {
        QStringList codes;
        for (int i = 1; i <= count; ++i)
            codes << QStringLiteral("LBL%1").arg(i, 3, 10, QLatin1Char('0'));
        return codes;
    }

    QSettings m_store;
    QStringList m_codes;
    ScriptedPrompts m_prompts;
};

} // namespace

TEST_F(LabelSheetDialogTest, EveryPresetFillsTheSheetFields) {
    auto dialog = open(numbered(3));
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
    choosePreset(*dialog, 1);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Letter"));
    EXPECT_EQ(dialog->firstPositionSpin->maximum(), 30) << "one of the sheet's labels";
    choosePreset(*dialog, 4);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Custom")) << "a roll's page";
}

TEST_F(LabelSheetDialogTest, EditingTheSheetByHandMakesItCustom) {
    auto dialog = open(numbered(3));
    choosePreset(*dialog, 0);
    dialog->labelWidthSpin->setValue(60.0);
    EXPECT_EQ(dialog->presetBox->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("A4"));
    EXPECT_DOUBLE_EQ(dialog->labelLayout().sheet.labelWidth, 60.0);
    dialog->pageWidthSpin->setValue(200.0);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Custom"));
    dialog->pageSizeBox->setCurrentIndex(1);
    emit dialog->pageSizeBox->activated(1);
    EXPECT_DOUBLE_EQ(dialog->labelLayout().sheet.pageWidth, 215.9);
    EXPECT_DOUBLE_EQ(dialog->labelLayout().sheet.pageHeight, 279.4);
    EXPECT_EQ(dialog->pageSizeBox->currentText(), QStringLiteral("Letter"));
}

TEST_F(LabelSheetDialogTest, TheLayoutIsRememberedForTheNextRun) {
    {
        auto dialog = open(numbered(3));
        choosePreset(*dialog, 2);
        dialog->verticalPitchSpin->setValue(40.0);
        dialog->barcodeMarginSpin->setValue(1.5);
        dialog->showTextCheck->setChecked(false);
        dialog->copiesSpin->setValue(3);
        dialog->firstPositionSpin->setValue(4);
    }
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
    EXPECT_EQ(m_store.value(QStringLiteral("labels/copies")).toInt(), 3);
}

// Saved on a 3 x 8 sheet, page 1 holds the first 24 codes, each on its own label in list order, and the
// last page the rest; the summary counts them.
TEST_F(LabelSheetDialogTest, SavePdfWritesTheCodesInOrder) {
    auto dialog = open(numbered(30));
    choosePreset(*dialog, 0);
    const QString file = path(QStringLiteral("sheets.pdf"));
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("sheets")))};
    dialog->savePdf();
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
            const QRect pixels(QPointF(label.topLeft() * kPxPerMm).toPoint(), QSizeF(label.size() * kPxPerMm).toSize());
            const std::optional<DecodedBarcode> decoded = decodeBarcode(rendered.copy(pixels));
            ASSERT_TRUE(decoded.has_value()) << "page " << page << " slot " << slot;
            EXPECT_EQ(decoded->text, m_codes[first + slot]) << "page " << page << " slot " << slot;
        }
    }
}

// Printing puts the sheet's page on the printer without margins, so labels land where the sheet says.
TEST_F(LabelSheetDialogTest, PrintingComposesEveryPageOntoThePrinter) {
    auto dialog = open(numbered(26));
    choosePreset(*dialog, 3);
    const QString file = path(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const LabelRunResult result = dialog->printTo(printer);
    EXPECT_EQ(result.labelsPlaced, 26);
    EXPECT_EQ(result.pages, 1);
    const QSizeF page = MediaBox(file);
    EXPECT_NEAR(page.width(), 210.0 / 25.4 * 72.0, 1.0);
    EXPECT_NEAR(page.height(), 297.0 / 25.4 * 72.0, 1.0);
    const QImage rendered = RenderPdfPage(file);
    const LabelSheet& sheet = kLabelSheetPresets[3].sheet;
    for (int slot : {0, 3, 25}) {
        const QRectF label = labelRect(sheet, slot);
        const QRect pixels(QPointF(label.topLeft() * kPxPerMm).toPoint(), QSizeF(label.size() * kPxPerMm).toSize());
        const std::optional<DecodedBarcode> decoded = decodeBarcode(rendered.copy(pixels));
        ASSERT_TRUE(decoded.has_value()) << "slot " << slot;
        EXPECT_EQ(decoded->text, m_codes[slot]);
    }
}

TEST_F(LabelSheetDialogTest, ALabelSmallerThanTheBarcodeIsRefusedBeforeAnyOutput) {
    auto dialog = open(numbered(3));
    choosePreset(*dialog, 0);
    dialog->labelWidthSpin->setValue(12.0);
    dialog->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_FALSE(m_prompts.messages[0].isEmpty());
    EXPECT_TRUE(m_prompts.filters.isEmpty()) << "no file name asked";
    EXPECT_TRUE(QDir(dir()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// The labels take the module width of the settings: the width a barcode needs on its label grows with it.
TEST_F(LabelSheetDialogTest, LabelsAreDrawnAtTheSettingsModuleWidth) {
    static const QRegularExpression needs(QStringLiteral("needs ([0-9.]+) x"));
    const auto neededWidth = [this](LabelSheetDialog& dialog) {
        choosePreset(dialog, 0);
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
    settings.symbology = BARCODE_CODE128;
    LabelSheetDialog firstStart(nullptr, settings, list, &m_store);
    EXPECT_NEAR(neededWidth(firstStart) / fixtureWidth, (2 * 25.4 / 96) / (4 * 25.4 / 300), 0.02);
    EXPECT_TRUE(m_prompts.filters.isEmpty()) << "no file name asked";
}

// Rows that cannot be generated take no label and are named in the summary with libzint's message.
TEST_F(LabelSheetDialogTest, FailingRowsAreReportedInTheSummary) {
    auto dialog = open({QStringLiteral("400638133393"), QStringLiteral("NOT DIGITS"), QStringLiteral("978020137962"),
                        QStringLiteral("ALSO BAD")},
                       BARCODE_EANX);
    choosePreset(*dialog, 0);
    m_prompts.fileNames = {std::optional<QString>(path(QStringLiteral("ean.pdf")))};
    dialog->savePdf();
    ASSERT_EQ(m_prompts.messages.size(), 1);
    const QString summary = m_prompts.messages[0];
    EXPECT_EQ(m_prompts.kinds[0], MessageKind::Warning);
    EXPECT_TRUE(summary.contains(QStringLiteral("2 labels placed on 1 page."))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Row 2: "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Row 4: "))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("Row 1: ")));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("ean.pdf"))));
}

// The preview draws the first page's barcodes: some of its pixels are black ink.
TEST_F(LabelSheetDialogTest, ThePreviewShowsTheFirstPage) {
    auto dialog = open(numbered(5));
    choosePreset(*dialog, 0);
    dialog->show();
    const QImage shown = dialog->preview->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += shown.pixelColor(x, y).value() < 40 ? 1 : 0;
    EXPECT_GT(ink, 100);
}
