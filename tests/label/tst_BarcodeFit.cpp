#include "barcode/PhysicalSize.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "label/ZplLabel.h"
#include "tests/export/PdfRendering.h"
#include "tests/label/LabelSamples.h"
#include "tests/label/RenderedLabel.h"
#include "tests/label/ZplReader.h"
#include "tests/support/Decoder.h"
#include "tests/support/FileContents.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <zint.h>

#include <memory>
#include <optional>
#include <utility>

namespace vantrel {

namespace {

struct SymbolCase {
    const char* name;
    Symbology symbology;
    QString data;
    bool showText;
    int whitespace; // modules of quiet zone left and right
    QRectF box;     // mm on a 100 x 60 mm label
    bool zbarReads;
};

const SymbolCase kSymbols[] = {
    {"Code128WithText", Symbology{BARCODE_CODE128}, "VANTREL-42", true, 4, QRectF(5.3, 4.7, 61.9, 30), true},
    {"QrCode", Symbology{BARCODE_QRCODE}, "VANTREL 42", false, 0, QRectF(20.1, 10.05, 45, 33.3), true},
    {"Pdf417", Symbology{BARCODE_PDF417}, "VANTREL 42 PDF417", false, 0, QRectF(3.25, 20, 90, 15.5), false},
};

// An output and how its label reads back: the picture at `dpi`, and whether modules are whole dots.
struct OutputCase {
    const char* name;
    LabelFormat format;
    bool filePerRow;
    int dpi;
    const char* fileName;
    const char* writtenName;
};

const OutputCase kOutputs[] = {
    {"Pdf", LabelFormat::Pdf, false, 300, "labels.pdf", "labels.pdf"},
    {"PdfPerRow", LabelFormat::Pdf, true, 300, "labels.pdf", "labels-1.pdf"},
    {"SvgPerRow", LabelFormat::Svg, true, 300, "labels.svg", "labels-1.svg"},
    {"Png300", LabelFormat::Png, true, 300, "labels.png", "labels-1.png"},
    {"Png203", LabelFormat::Png, true, 203, "labels.png", "labels-1.png"},
    {"Zpl203", LabelFormat::Zpl, false, 203, "labels.zpl", "labels.zpl"},
    {"Zpl300", LabelFormat::Zpl, false, 300, "labels.zpl", "labels.zpl"},
};

bool WholeDots(const OutputCase& output) {
    return output.format == LabelFormat::Png || output.format == LabelFormat::Zpl;
}

LabelOutput OutputOf(const OutputCase& c) {
    LabelOutput output{c.format};
    output.filePerRow = c.filePerRow;
    output.zplDpi = c.dpi;
    output.imageDpi = c.dpi;
    return output;
}

LabelDocument FitDocument(const SymbolCase& c) {
    LabelDocument document;
    document.sheet = RollSheet(100, 60);
    LabelObject object = BarcodeAt(c.box.x(), c.box.y(), c.symbology, QStringLiteral("{code}"));
    object.rect = c.box;
    auto& barcode = std::get<LabelBarcode>(object.content);
    barcode.sizing = BarcodeSizing::FitBox;
    barcode.settings.showText = c.showText;
    barcode.settings.whitespace = c.whitespace;
    document.objects = {object};
    return document;
}

LabelRowSource OneRow(const QString& code) {
    auto given = std::make_shared<bool>(false);
    return [given, code]() -> std::optional<LabelRow> {
        if (std::exchange(*given, true))
            return std::nullopt;
        return LabelRow{1, code, {}, {}};
    };
}

QImage ReadBack(const OutputCase& c, const QString& file) {
    if (c.format == LabelFormat::Pdf)
        return RenderPdfPage(file);
    if (c.format == LabelFormat::Svg)
        return RenderSvgAt(file, c.dpi);
    if (c.format == LabelFormat::Png)
        return QImage(file);
    const QList<ZplPage> pages = ReadZpl(readAll(file));
    return pages.size() == 1 ? pages.front().bitmap : QImage();
}

// The bounds of every dark pixel.
QRect DarkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The symbol's width in modules as libzint encodes it, from its first bar to its last.
int ModulesWide(Symbology symbology, const QString& data) {
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = symbology.number();
    const QByteArray bytes = data.toUtf8();
    EXPECT_LT(ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                              int(bytes.size())),
              ZINT_ERROR)
        << symbol->errtxt;
    return symbol->width;
}

QString Normalised(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("^\\]C1")));
}

} // namespace

class BarcodeFitTest : public TempDirTest,
                       public ::testing::WithParamInterface<std::tuple<SymbolCase, OutputCase>> {};

// The symbol, quiet zones included, lies inside its box, one more dot per module (or any more width in a
// vector file) would not fit, modules are whole dots where the output has dots, and it reads back.
TEST_P(BarcodeFitTest, TheSymbolIsTheLargestThatFitsItsBox) {
    const auto& [symbol, output] = GetParam();
    LabelRunObserver observer;
    const LabelRunResult result = writeLabels(path(output.fileName), FitDocument(symbol), OutputOf(output),
                                              OneRow(symbol.data), observer);
    ASSERT_TRUE(result.failedRows.empty()) << result.failedRows.front().error.toStdString();
    const QImage picture = ReadBack(output, path(output.writtenName));
    ASSERT_FALSE(picture.isNull());

    const double perMm = output.dpi / kMmPerInch;
    const QRectF box(symbol.box.x() * perMm, symbol.box.y() * perMm, symbol.box.width() * perMm,
                     symbol.box.height() * perMm);
    const QRect dark = DarkBounds(picture);
    const int modules = ModulesWide(symbol.symbology, symbol.data);
    const double module = double(dark.width()) / modules;
    if (WholeDots(output)) {
        EXPECT_EQ(dark.width() % modules, 0) << dark.width() << " pixels for " << modules << " modules";
    }
    // A rendered vector edge may take a pixel it only touches.
    const double tolerance = WholeDots(output) ? 0 : 1.5;
    const double quiet = symbol.whitespace * module;
    EXPECT_GE(dark.left() - quiet, box.left() - tolerance);
    EXPECT_GE(dark.top(), box.top() - tolerance);
    EXPECT_LE(dark.left() + dark.width() + quiet, box.right() + tolerance);
    EXPECT_LE(dark.top() + dark.height(), box.bottom() + tolerance);

    const double symbolWidth = dark.width() + 2 * quiet;
    if (WholeDots(output)) {
        const double grown = (module + 1) / module;
        EXPECT_TRUE(symbolWidth * grown > box.right() - std::ceil(box.left()) ||
                    dark.height() * grown > box.bottom() - std::ceil(box.top()))
            << module << " dots per module leave room for one more";
    } else {
        EXPECT_TRUE(symbolWidth >= box.width() - 2 * tolerance ||
                    dark.height() >= box.height() - 2 * tolerance)
            << symbolWidth << " x " << dark.height() << " pixels in a box of " << box.width() << " x "
            << box.height();
    }

    const std::optional<DecodedBarcode> zxing = decodeWithZxing(picture);
    ASSERT_TRUE(zxing);
    EXPECT_EQ(Normalised(zxing->text), symbol.data);
    if (symbol.zbarReads) {
        const std::optional<DecodedBarcode> zbar = decodeWithZbar(picture);
        ASSERT_TRUE(zbar);
        EXPECT_EQ(zbar->text, symbol.data);
    }
}

INSTANTIATE_TEST_SUITE_P(SymbolsAndOutputs, BarcodeFitTest,
                         ::testing::Combine(::testing::ValuesIn(kSymbols), ::testing::ValuesIn(kOutputs)),
                         [](const ::testing::TestParamInfo<std::tuple<SymbolCase, OutputCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + '_' +
                                    std::get<1>(info.param).name;
                         });

// A box too small for one dot per module fails its row with a message naming the object; a vector file
// has no dots and draws the symbol as small as the box asks.
TEST_F(BarcodeFitTest, ABoxTooSmallForOneDotPerModuleNamesTheObject) {
    LabelDocument document = FitDocument(kSymbols[0]);
    document.objects.insert(document.objects.begin(), TextAt(QRectF(1, 40, 50, 6), QStringLiteral("{code}")));
    document.objects[1].rect = QRectF(5, 5, 12, 10);
    for (const OutputCase& output : kOutputs) {
        LabelRunObserver observer;
        const LabelRunResult result = writeLabels(path(output.fileName), document, OutputOf(output),
                                                  OneRow(kSymbols[0].data), observer);
        if (!WholeDots(output)) {
            EXPECT_EQ(result.labelsPlaced, 1) << output.name;
            continue;
        }
        EXPECT_EQ(result.labelsPlaced, 0) << output.name;
        ASSERT_EQ(result.failedRows.size(), 1u) << output.name;
        const QString expected =
            QStringLiteral("objects[1]: the barcode does not fit its box of 12.0 x 10.0 mm: "
                           "even at one dot per module at %1 dpi it takes ")
                .arg(output.dpi);
        EXPECT_TRUE(result.failedRows[0].error.startsWith(expected))
            << result.failedRows[0].error.toStdString();
    }
}

// A box of no size cannot hold a barcode sized to fit it.
TEST(BarcodeFit, ABarcodeToFitABoxOfNoSizeIsRefused) {
    LabelDocument document = FitDocument(kSymbols[1]);
    document.objects[0].rect.setWidth(0);
    EXPECT_EQ(labelDocumentProblem(document), "objects[0]: width and height must be above 0 mm.");
    std::get<LabelBarcode>(document.objects[0].content).sizing = BarcodeSizing::ModuleWidth;
    EXPECT_EQ(labelDocumentProblem(document), QString());
}

// The .vlabel file keeps the sizing; a barcode with a module width is written as before, without it, so
// that older versions read such files as they always did, and their files read as module widths.
TEST(BarcodeFit, TheSizingTravelsInTheFileAndOldFilesReadUnchanged) {
    const LabelDocument fitted = FitDocument(kSymbols[0]);
    const QByteArray json = labelDocumentToJson(fitted);
    EXPECT_TRUE(json.contains("\"sizing\": \"fit\""));
    EXPECT_EQ(labelDocumentFromJson(json), fitted);

    LabelDocument byModule = fitted;
    std::get<LabelBarcode>(byModule.objects[0].content).sizing = BarcodeSizing::ModuleWidth;
    EXPECT_FALSE(labelDocumentToJson(byModule).contains("sizing"));
    for (const char* example : {"shelf.vlabel", "shipping.vlabel"}) {
        const QString file = QStringLiteral(VANTREL_EXAMPLES_DIR "/") + QLatin1String(example);
        const LabelDocument read = readLabelDocument(file);
        for (const LabelObject& object : read.objects) {
            if (const auto* barcode = std::get_if<LabelBarcode>(&object.content)) {
                EXPECT_EQ(barcode->sizing, BarcodeSizing::ModuleWidth) << example;
            }
        }
        EXPECT_FALSE(labelDocumentToJson(read).contains("sizing")) << example;
    }
}

} // namespace vantrel
