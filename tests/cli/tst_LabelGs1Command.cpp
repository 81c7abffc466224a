// GS1 labels through vantrel-batch --label: the document's GS1 setting and 2-D part apply to every row, and
// a row whose element string libzint refuses fails as it does in the batch.
#include "barcode/Gs1.h"
#include "label/LabelDocumentFile.h"
#include "label/LabelOutput.h"
#include "tests/cli/BatchProcess.h"
#include "tests/label/LabelSamples.h"
#include "tests/support/Decoder.h"
#include "tests/support/Gs1Cases.h"
#include "tests/support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>
#include <zint.h>

#include <memory>
#include <optional>

namespace vantrel {

namespace {

constexpr char kGs1Csv[] = "gtin,lot\n"
                           "09506000134352,LOT41\n"
                           "09506000134353,LOT42\n"
                           "09506000134352,LOT43\n";

LabelDocument Gs1Document(Symbology symbology, const QString& data) {
    LabelDocument document;
    document.sheet = RollSheet(100, 40);
    // Whole dots at 300 dpi: 30 for the corner, 3 per module.
    LabelObject object = BarcodeAt(2.54, 2.54, symbology, data, 0.254);
    BarcodeSettings& settings = std::get<LabelBarcode>(object.content).settings;
    if (hasOption(symbology, SymbologyOption::Gs1))
        settings.options[symbology].gs1 = true;
    if (hasOption(symbology, SymbologyOption::DataMatrixShape))
        settings.options[symbology].dataMatrixShape = DataMatrixShape::SquareOnly;
    document.objects = {object};
    return document;
}

class LabelGs1Command : public TempDirTest {
protected:
    // The labels of `document` over `csv`, one PNG per row named labels-<row>.png.
    BatchFinished run(const LabelDocument& document, const QByteArray& csv, const QStringList& more = {}) {
        saveLabelDocument(path(QStringLiteral("label.vlabel")), document);
        writeBytes(path(QStringLiteral("rows.csv")), csv);
        const std::unique_ptr<QProcess> process =
            startBatchProcess(QStringList{"--label", "label.vlabel", "--format", "png", "--dpi", "300",
                                          "--out", "labels.png", "--quiet"} +
                                  more + QStringList{"rows.csv"},
                              dir());
        return finishBatchProcess(*process);
    }
};

struct Gs1LabelCase {
    const char* name;
    int symbology;
    bool zbarReads; // zbar reads no Data Matrix
    int width;      // dots of the label's corner that hold the barcode, as the decoders find it best
    int height;
};

class LabelGs1Symbology : public LabelGs1Command, public testing::WithParamInterface<Gs1LabelCase> {};

TEST_P(LabelGs1Symbology, RowsCarryTheirElementsAndABadCheckDigitFailsItsRow) {
    const Symbology symbology{GetParam().symbology};
    const BatchFinished finished =
        run(Gs1Document(symbology, QStringLiteral("[01]{column:gtin}[10]{column:lot}")), kGs1Csv);
    EXPECT_EQ(finished.exitCode, 1) << finished.errors.toStdString();
    const QString message =
        libzintMessage(QStringLiteral("[01]09506000134353[10]LOT42"), gs1Settings(symbology));
    ASSERT_TRUE(message.contains(QStringLiteral("Bad checksum"))) << message.toStdString();
    EXPECT_TRUE(finished.errors.contains(QStringLiteral("row 2: ") + message + u'\n'))
        << finished.errors.toStdString();
    EXPECT_EQ(filesIn(dir()), QStringList({"label.vlabel", "labels-1.png", "labels-3.png", "rows.csv"}));
    for (const auto& [row, lot] : {std::pair{1, "LOT41"}, std::pair{3, "LOT43"}}) {
        // The barcode's corner of the label: the decoders look for a symbol of its size.
        const QImage image = QImage(path(QStringLiteral("labels-%1.png").arg(row)))
                                 .copy(0, 0, GetParam().width, GetParam().height);
        const QString expected = QStringLiteral("[01]09506000134352[10]") + QLatin1String(lot);
        std::vector<std::optional<DecodedBarcode> (*)(const QImage&)> decoders{decodeWithZxing};
        if (GetParam().zbarReads)
            decoders.push_back(decodeWithZbar);
        for (const auto decode : decoders) {
            const std::optional<DecodedBarcode> read = decode(image);
            ASSERT_TRUE(read.has_value()) << "row " << row;
            EXPECT_TRUE(sameGs1Data(read->text, expected))
                << read->format.toStdString() << " read " << read->text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Symbologies, LabelGs1Symbology,
                         testing::Values(Gs1LabelCase{"DataMatrix", BARCODE_DATAMATRIX, false, 120, 120},
                                         Gs1LabelCase{"QrCode", BARCODE_QRCODE, true, 150, 150},
                                         Gs1LabelCase{"Gs1_128", BARCODE_GS1_128, true, 1181, 330}));

// Each row's label carries the 2-D part its template makes of the row: the label a document with that part
// written out would give.
TEST_F(LabelGs1Command, ACompositesTwoDimensionalPartIsFilledFromEachRow) {
    LabelDocument document = Gs1Document(Symbology{BARCODE_GS1_128_CC}, QStringLiteral("[01]09506000134352"));
    BarcodeSettings& settings = std::get<LabelBarcode>(document.objects[0].content).settings;
    settings.options[settings.symbology].composite = QStringLiteral("[10]{column:lot}");
    const BatchFinished finished = run(document, "gtin,lot\n1,LOT41\n2,LOT42\n");
    ASSERT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    for (const int row : {1, 2}) {
        LabelDocument written = document;
        std::get<LabelBarcode>(written.objects[0].content).settings.options[settings.symbology].composite =
            QStringLiteral("[10]LOT4%1").arg(row);
        const auto oneRow = [done = false]() mutable -> std::optional<LabelRow> {
            if (std::exchange(done, true))
                return std::nullopt;
            return LabelRow{};
        };
        LabelRunObserver observer;
        LabelOutput output;
        output.format = LabelFormat::Png;
        const QString expected = path(QStringLiteral("expected%1.png").arg(row));
        ASSERT_EQ(writeLabels(expected, written, output, oneRow, observer).labelsPlaced, 1);
        EXPECT_EQ(bytesOf(path(QStringLiteral("labels-%1.png").arg(row))),
                  bytesOf(labelImageName(expected, 1)))
            << row;
    }
    EXPECT_NE(bytesOf(path("labels-1.png")), bytesOf(path("labels-2.png")));
}

// The document holds the GS1 setting and the 2-D part: the command's options for them stay refused.
TEST_F(LabelGs1Command, TheCommandsGs1AndCompositeOptionsStayRefused) {
    const LabelDocument document =
        Gs1Document(Symbology{BARCODE_GS1_128_CC}, QStringLiteral("[01]09506000134352"));
    for (const QStringList& option : {QStringList{"--gs1"}, QStringList{"--composite", "[10]A"}}) {
        const BatchFinished finished = run(document, "gtin,lot\n1,LOT41\n", option);
        EXPECT_EQ(finished.exitCode, 2);
        EXPECT_EQ(finished.errors,
                  QStringLiteral("vantrel-batch: %1 does not apply with --label: the label document "
                                 "sets what it draws.\n")
                      .arg(option.front()));
    }
}

} // namespace

} // namespace vantrel
