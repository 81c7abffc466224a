#include "barcode/SymbologyCatalogue.h"
#include "export/VectorReadBack.h"
#include "tests/support/Decoder.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel {

namespace {

const ExportFormat kVectorFormats[] = {ExportFormat::SVG, ExportFormat::PS, ExportFormat::PDF};

struct ReadBackCase {
    const SymbologyEntry* entry;
    ExportFormat format;
};

void PrintTo(const ReadBackCase& c, std::ostream* os) {
    *os << c.entry->name << " " << formatInfo(c.format).caption;
}

// The catalogue's symbologies the decoder reads by every vector format; the sanitizer build, where each
// decode takes many times as long, takes every fifth symbology, ITF-14 (whose bearer box a vector drawing may
// crowd) among them.
std::vector<ReadBackCase> readBackCases() {
    std::vector<ReadBackCase> cases;
    int index = 0;
    for (const SymbologyEntry& entry : kSymbologyCatalogue) {
#ifdef VANTREL_SANITIZED
        const bool taken = index % 5 == 0 || entry.symbology == Symbology{BARCODE_ITF14};
#else
        const bool taken = true;
#endif
        ++index;
        if (taken && canVerify(entry.symbology))
            for (ExportFormat format : kVectorFormats)
                cases.push_back({&entry, format});
    }
    return cases;
}

// The file as a reader that did not write it draws it: rsvg-convert, or Ghostscript.
QImage renderedByOthers(ExportFormat format, const QString& path, int dpi) {
    switch (format) {
    case ExportFormat::SVG:
        return renderSvgFile(path, nullptr, dpi);
    case ExportFormat::PS:
        return renderEpsFile(path, nullptr, dpi);
    default:
        return renderPdfFile(path, dpi);
    }
}

class VectorReadBackTable : public TempDirTest, public ::testing::WithParamInterface<ReadBackCase> {};

} // namespace

// The verdict of an SVG, EPS or PDF file is that of the file as drawn: it reads back exactly when ZXing or
// zbar reads a symbol in the file rendered by rsvg-convert or Ghostscript. Before, the verdict came from the
// raster and said "reads back" of files (ITF-14's crowded bearer box) that no reader read.
TEST_P(VectorReadBackTable, VerdictAgreesWithReadersOfTheRenderedFile) {
    const ReadBackCase& test = GetParam();
    BarcodeSettings settings;
    settings.symbology = test.entry->symbology;
    settings.dpi = 300;
    if (*test.entry->compositeExample)
        settings = withCompositeComponent(settings, QString::fromLatin1(test.entry->compositeExample));
    const QString text = QString::fromLatin1(test.entry->example);
    BarcodeGenerator generator;
    generator.setSettings(settings);
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generator.generateBarcode(bitmap, text, settings, error, 0, RasterUse::Copied))
        << error.toStdString();
    const QString file =
        path(QStringLiteral("symbol") + QString::fromLatin1(formatInfo(test.format).extension));
    writeImageFile(test.format, file, bitmap, generator.symbol(), settings.symbology, settings.rotation, text,
                   settings.dpi);

    const Verification verdict = verifyWrittenFile(test.format, file, bitmap, text, settings);
    if (verdict.verdict == Verdict::NotVerifiable)
        GTEST_SKIP() << "the decoder does not read this form of the symbology";
    const QImage rendered = renderedByOthers(test.format, file, settings.dpi * kVerifyZoom);
    ASSERT_FALSE(rendered.isNull());
    const std::optional<DecodedBarcode> zxing = decodeWithZxing(rendered);
    const std::optional<DecodedBarcode> zbar = decodeWithZbar(rendered);
    EXPECT_EQ(verdict.readsBack(), zxing || zbar)
        << verificationText(verdict).toStdString() << "; ZXing: " << (zxing ? zxing->text.toStdString() : "-")
        << "; zbar: " << (zbar ? zbar->text.toStdString() : "-");
    EXPECT_FALSE(verdict.failure == ReadBackFailure::FileNotDrawn) << verdict.fileError.toStdString();
}

class VectorReadBackTest : public TempDirTest {};

// Without Ghostscript an EPS or PDF verdict is the raster's, and says so; SVG needs none. A file that is
// not what its format says does not read back, with the reason.
TEST_F(VectorReadBackTest, WithoutGhostscriptTheRasterIsReadAndTheVerdictSaysSo) {
    BarcodeSettings settings;
    settings.symbology = Symbology{BARCODE_CODE128};
    const QString text = QStringLiteral("Korvath");
    BarcodeGenerator generator;
    generator.setSettings(settings);
    BarcodeBitmap bitmap;
    QString error;
    ASSERT_TRUE(generator.generateBarcode(bitmap, text, settings, error));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", dir().toLocal8Bit());
    for (ExportFormat format : kVectorFormats) {
        const QString file =
            path(QString::fromLatin1(formatInfo(format).extension).prepend(QLatin1Char('s')));
        writeImageFile(format, file, bitmap, generator.symbol(), settings.symbology, 0, text, settings.dpi);
        const Verification verdict = verifyWrittenFile(format, file, bitmap, text, settings);
        const bool rasterRead = std::count(verdict.warnings.begin(), verdict.warnings.end(),
                                           PrintWarning::RasterReadForFile) == 1;
        EXPECT_EQ(rasterRead, format != ExportFormat::SVG) << formatInfo(format).caption;
        EXPECT_EQ(verdict.verdict, rasterRead ? Verdict::VerifiedWithWarnings : Verdict::Verified);
    }
    qputenv("PATH", oldPath);
    const QString broken = path(QStringLiteral("broken.svg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an SVG");
    file.close();
    const Verification verdict = verifyWrittenFile(ExportFormat::SVG, broken, bitmap, text, settings);
    EXPECT_EQ(verdict.verdict, Verdict::DoesNotReadBack);
    EXPECT_EQ(verdict.failure, ReadBackFailure::FileNotDrawn);
    EXPECT_TRUE(verificationText(verdict).contains(QStringLiteral("could not be drawn")));
}

INSTANTIATE_TEST_SUITE_P(CatalogueByFormat, VectorReadBackTable, ::testing::ValuesIn(readBackCases()));

} // namespace vantrel
