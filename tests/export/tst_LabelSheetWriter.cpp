#include "barcode/AppError.h"
#include "export/LabelSheetWriter.h"
#include "tests/export/PdfRendering.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>
#include <zint.h>

#include <string>

namespace vantrel {

namespace {

constexpr double kRenderDpi = 300.0;

LabelCodes codes(const QStringList& list) {
    return {int(list.size()), [list](int index) { return list[index]; }};
}

QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// What each label of `page` (from 0) reads, slot by slot; empty for a blank or unreadable label.
QStringList ReadLabels(const QImage& page, const LabelSheet& sheet) {
    const double perMm = kRenderDpi / 25.4;
    QStringList read;
    for (int slot = 0; slot < sheet.labelsPerPage(); ++slot) {
        const QRectF mm = labelRect(sheet, slot);
        const QRect pixels(int(mm.x() * perMm), int(mm.y() * perMm), int(mm.width() * perMm),
                           int(mm.height() * perMm));
        const auto decoded = decodeBarcode(page.copy(pixels));
        read << (decoded ? decoded->text : QString());
    }
    return read;
}

class CancellingObserver : public LabelRunObserver {
public:
    explicit CancellingObserver(int after) : m_after(after) {}
    void codeDone(int done, int total) override {
        m_done = done;
        EXPECT_LE(done, total);
    }
    bool cancelRequested() const override { return m_done >= m_after; }

private:
    int m_after;
    int m_done = 0;
};

struct SheetCase {
    const char* label;
    Symbology symbology;
    int preset;
    int firstSlot;
    int copies;
    int codes;
    int failingRow; // from 1; its code is empty, which no symbology encodes; 0 for none
};

class LabelSheetWriterTest : public TempDirTest, public ::testing::WithParamInterface<SheetCase> {};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.label;
}

} // namespace

// Every label of page 1 and of the last page decodes, in list order from the first slot, with the copies
// side by side and the failing row skipped and reported.
TEST_P(LabelSheetWriterTest, PlacesEveryCodeInListOrder) {
    const SheetCase& c = GetParam();
    QStringList list;
    for (int i = 1; i <= c.codes; ++i)
        list << (i == c.failingRow ? QString() : QStringLiteral("LBL%1").arg(i, 3, 10, QLatin1Char('0')));
    BarcodeSettings settings;
    settings.symbology = c.symbology;
    LabelLayout layout;
    layout.moduleMm = 0.33;
    layout.sheet = kLabelSheetPresets[std::size_t(c.preset)].sheet;
    layout.firstSlot = c.firstSlot;
    layout.copies = c.copies;
    const QString file = path(QStringLiteral("labels.pdf"));
    LabelRunObserver observer;
    const LabelRunResult result = writeLabelSheetPdf(file, settings, codes(list), layout, observer);

    QStringList expected(c.firstSlot, QString()); // the used part of the first sheet stays blank
    for (const QString& code : list)
        if (!code.isEmpty())
            for (int copy = 0; copy < c.copies; ++copy)
                expected << code;
    const int placed = int(expected.size()) - c.firstSlot;
    const int perPage = layout.sheet.labelsPerPage();
    const int pages = (int(expected.size()) + perPage - 1) / perPage;
    expected.resize(pages * perPage);
    EXPECT_EQ(result.labelsPlaced, placed);
    EXPECT_EQ(result.pages, pages);
    EXPECT_FALSE(result.cancelled);
    if (c.failingRow != 0) {
        ASSERT_EQ(result.failedRows.size(), 1u);
        EXPECT_EQ(result.failedRows.front().row, c.failingRow);
        EXPECT_FALSE(result.failedRows.front().error.isEmpty());
    } else {
        EXPECT_TRUE(result.failedRows.empty());
    }
    EXPECT_NEAR(MediaBox(file).width(), layout.sheet.pageWidth * 72.0 / 25.4, 0.5);
    for (int page : {1, pages}) {
        SCOPED_TRACE("page " + std::to_string(page));
        const QImage image = RenderPdfPage(file, page);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(ReadLabels(image, layout.sheet), expected.mid((page - 1) * perPage, perPage));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelSheetWriterTest,
    ::testing::Values(SheetCase{"code128", Symbology{BARCODE_CODE128}, 0, 2, 1, 31, 5},
                      SheetCase{"qrCopies", Symbology{BARCODE_QRCODE}, 2, 0, 2, 9, 0},
                      SheetCase{"dataMatrixLetter", Symbology{BARCODE_DATAMATRIX}, 1, 29, 1, 3, 2}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.label); });

// A cancelled run, and one that placed no label, leave an existing file whole and make no new one.
TEST_F(TempDirTest, CancelledOrEmptyRunsLeaveNoFile) {
    QStringList list;
    for (int i = 0; i < 40; ++i)
        list << QStringLiteral("CODE%1").arg(i);
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    LabelLayout fits;
    fits.moduleMm = 0.33;
    fits.sheet = kLabelSheetPresets[0].sheet;
    LabelLayout tooSmall = fits;
    tooSmall.sheet.labelWidth = 10;
    const QString existing = path(QStringLiteral("existing.pdf"));
    const QString fresh = path(QStringLiteral("fresh.pdf"));
    const struct {
        const char* label;
        const LabelLayout& layout;
        int cancelAfter;
        bool cancelled;
        int failedRows;
    } cases[] = {
        {"cancelled on page 2", fits, 30, true, 0},
        {"cancelled at once", fits, 0, true, 0},
        {"no code fits its label", tooSmall, 1000, false, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        for (const QString& file : {existing, fresh}) {
            CancellingObserver observer(c.cancelAfter);
            const LabelRunResult result = writeLabelSheetPdf(file, settings, codes(list), c.layout, observer);
            EXPECT_EQ(result.cancelled, c.cancelled);
            EXPECT_EQ(result.labelsPlaced, 0);
            EXPECT_EQ(int(result.failedRows.size()), c.failedRows);
            if (c.failedRows > 0) {
                EXPECT_TRUE(result.failedRows.front().error.contains(QLatin1String("clipped")));
            }
        }
        EXPECT_EQ(readFile(existing), "kept");
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"existing.pdf"});
    }
}

TEST_F(TempDirTest, UnusableSheetOrFolderRaisesAClearError) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    LabelLayout good;
    good.moduleMm = 0.33;
    good.sheet = kLabelSheetPresets[0].sheet;
    LabelLayout noColumns = good;
    noColumns.sheet.columns = 0;
    const struct {
        const char* label;
        const LabelLayout& layout;
        QString file;
        const char* reason;
    } cases[] = {
        {"no columns", noColumns, path(QStringLiteral("labels.pdf")), "at least one column"},
        {"missing folder", good, path(QStringLiteral("missing/labels.pdf")), "No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LabelRunObserver observer;
        try {
            writeLabelSheetPdf(c.file, settings, codes({QStringLiteral("A")}), c.layout, observer);
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& error) {
            EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(c.file)))
                << error.text().toStdString();
            EXPECT_TRUE(error.text().contains(QLatin1String(c.reason))) << error.text().toStdString();
        }
    }
    EXPECT_TRUE(QDir(dir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The preview and printing draw the same pages: the first page drawn onto an image holds the labels.
TEST(LabelPageComposer, DrawsAPageOntoAnyPainter) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_QRCODE};
    LabelLayout layout;
    layout.moduleMm = 0.33;
    layout.sheet = kLabelSheetPresets[4].sheet; // one label a page
    LabelRunObserver observer;
    LabelPageComposer composer(settings, codes({QStringLiteral("first"), QStringLiteral("second")}), layout,
                               observer);
    const double perMm = kRenderDpi / 25.4;
    for (const char* expected : {"first", "second"}) {
        ASSERT_TRUE(composer.hasNextPage());
        QImage page(int(layout.sheet.pageWidth * perMm), int(layout.sheet.pageHeight * perMm),
                    QImage::Format_RGB32);
        page.setDotsPerMeterX(int(kRenderDpi / 0.0254));
        page.setDotsPerMeterY(int(kRenderDpi / 0.0254));
        page.fill(Qt::white);
        QPainter painter(&page);
        composer.paintNextPage(painter);
        painter.end();
        const auto decoded = decodeBarcode(page);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->text, QString::fromLatin1(expected));
    }
    EXPECT_FALSE(composer.hasNextPage());
    EXPECT_EQ(composer.result().labelsPlaced, 2);
    EXPECT_EQ(composer.result().pages, 2);
}

} // namespace vantrel
