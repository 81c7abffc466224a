// The seed corpora of the generation targets pick their symbology by catalogue row, so a catalogue that
// grows or reorders moves them onto other symbologies, where most no longer generate and test nothing.
// Each seed's name starts with the symbology it was written for.

#include "barcode/BarcodeGenerator.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/SymbologyPrinter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <zint.h>

#include <map>
#include <string>

namespace vantrel {

namespace {

const std::map<QString, Symbology> kSeedSymbologies = {
    {QStringLiteral("aztec"), Symbology{BARCODE_AZTEC}},
    {QStringLiteral("code128"), Symbology{BARCODE_CODE128}},
    {QStringLiteral("code16k"), Symbology{BARCODE_CODE16K}},
    {QStringLiteral("code39"), Symbology{BARCODE_CODE39}},
    {QStringLiteral("code49"), Symbology{BARCODE_CODE49}},
    {QStringLiteral("databar"), Symbology{BARCODE_DBAR_OMN}},
    {QStringLiteral("datamatrix"), Symbology{BARCODE_DATAMATRIX}},
    {QStringLiteral("ean13"), Symbology{BARCODE_EANX}},
    {QStringLiteral("ean8"), Symbology{BARCODE_EANX}},
    {QStringLiteral("isbn"), Symbology{BARCODE_ISBNX}},
    {QStringLiteral("maxicode"), Symbology{BARCODE_MAXICODE}},
    {QStringLiteral("micropdf417"), Symbology{BARCODE_MICROPDF417}},
    {QStringLiteral("pdf417"), Symbology{BARCODE_PDF417}},
    {QStringLiteral("qr"), Symbology{BARCODE_QRCODE}},
    {QStringLiteral("upca"), Symbology{BARCODE_UPCA}},
    {QStringLiteral("upce"), Symbology{BARCODE_UPCE}},
};

class GenerationSeeds : public ::testing::TestWithParam<const char*> {};

TEST_P(GenerationSeeds, EachSeedGeneratesTheSymbologyItsNameSays) {
    const QDir corpus(QStringLiteral(VANTREL_FUZZ_CORPUS_DIR "/") + QString::fromLatin1(GetParam()));
    const QStringList seeds = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(seeds.isEmpty()) << corpus.path().toStdString();
    for (const QString& seed : seeds) {
        SCOPED_TRACE(seed.toStdString());
        const auto named = kSeedSymbologies.find(seed.section(QLatin1Char('-'), 0, 0));
        ASSERT_NE(named, kSeedSymbologies.end()) << "no symbology for this seed's name";
        QFile file(corpus.filePath(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const FuzzCase fuzzCase = decodeFuzzCase(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 std::size_t(bytes.size()));
        EXPECT_EQ(fuzzCase.settings.symbology, named->second);
        SymbolPtr symbol;
        BarcodeBitmap bitmap;
        QString error;
        EXPECT_TRUE(generateBarcode(symbol, bitmap, fuzzCase.data, fuzzCase.settings, error))
            << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Corpora, GenerationSeeds, ::testing::Values("raster_writers", "vector_writers"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "raster_writers" ? "Raster" : "Vector";
                         });

} // namespace

} // namespace vantrel
