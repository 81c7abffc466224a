// Each writer on a small Code 128 raster and a large QR raster: time per file and file size. saveAsPng is
// compared with the most compact form of the same raster: a 1-bit palette PNG with libpng's defaults.
#include "barcode/BarcodeGenerator.h"
#include "bench/RatioReporter.h"
#include "export/RasterWriters.h"
#include "export/TiffWriter.h"

#include <png.h>
#include <zint.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vantrel {

namespace {

QImage generate(Symbology symbology, const char* text) {
    BarcodeSettings settings;
    settings.symbology = symbology;
    SymbolPtr symbol;
    QImage bitmap;
    QString error;
    if (!generateBarcode(symbol, bitmap, QString::fromLatin1(text), settings, error)) {
        std::fprintf(stderr, "cannot generate %s: %s\n", text, qPrintable(error));
        std::exit(1);
    }
    return bitmap;
}

struct RasterCase {
    std::string name;
    QImage bitmap;
};

const std::vector<RasterCase>& cases() {
    static const std::vector<RasterCase> cases = {
        {"Code128_268x116", generate(Symbology{BARCODE_CODE128}, "Korvath-7")},
        {"QR_2000x2000", generate(Symbology{BARCODE_QRCODE}, "https://vantrel.example/korvath?batch=2000")
                             .scaled(2000, 2000, Qt::IgnoreAspectRatio, Qt::FastTransformation)},
    };
    return cases;
}

const QTemporaryDir& outputDir() {
    static const QTemporaryDir dir;
    return dir;
}

QString outputFile(const std::string& name) {
    return outputDir().filePath(QString::fromStdString(name));
}

using Writer = void (*)(const QString&, const BarcodeBitmap&);

// Removes the last iteration's file untimed, so that every write makes a new file, as a batch into an empty
// folder does: replacing a file costs both sides more, and differently.
void removeUntimed(benchmark::State& state, const QString& file) {
    state.PauseTiming();
    QFile::remove(file);
    state.ResumeTiming();
}

// The file's size as a column next to the times.
void reportSize(benchmark::State& state, const QString& file) {
    state.counters["bytes"] = benchmark::Counter(double(QFileInfo(file).size()));
}

void ourWriter(benchmark::State& state, Writer write, const char* extension, const RasterCase* raster) {
    const QString file = outputFile(raster->name + extension);
    for (auto _ : state) {
        removeUntimed(state, file);
        write(file, raster->bitmap);
    }
    reportSize(state, file);
}

// One bit per pixel, most significant first: 1 where the pixel differs from the top-left (background) one.
void packBits(const QImage& rgb, std::vector<png_byte>& packed, std::size_t rowBytes) {
    std::fill(packed.begin(), packed.end(), png_byte(0));
    const uchar* background = rgb.constScanLine(0);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* pixel = rgb.constScanLine(y);
        png_byte* row = packed.data() + std::size_t(y) * rowBytes;
        for (int x = 0; x < rgb.width(); ++x, pixel += 3)
            if (pixel[0] != background[0] || pixel[1] != background[1] || pixel[2] != background[2])
                row[x / 8] |= png_byte(0x80 >> (x % 8));
    }
}

// libpng reports errors by longjmp, so this frame holds nothing that needs destroying.
void writePaletteBitPng(const char* path, const QImage& rgb, png_bytepp rows, png_colorp palette) {
    FILE* file = std::fopen(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (file == nullptr || setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "cannot write %s\n", path);
        std::exit(1);
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 1, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 2);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// The peer, a complete writer like ours: from the same raster to the file, packing the bits included.
void paletteBitPng(benchmark::State& state, const RasterCase* raster) {
    const QImage& rgb = raster->bitmap;
    const std::size_t rowBytes = std::size_t(rgb.width() + 7) / 8;
    std::vector<png_byte> packed(rowBytes * std::size_t(rgb.height()));
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgb.height(); ++y)
        rows.push_back(packed.data() + std::size_t(y) * rowBytes);
    const QColor background = rgb.pixelColor(0, 0);
    png_color palette[2] = {
        {png_byte(background.red()), png_byte(background.green()), png_byte(background.blue())}, {0, 0, 0}};
    const QString name = outputFile(raster->name + "_1bit.png");
    const QByteArray file = QFile::encodeName(name);
    for (auto _ : state) {
        removeUntimed(state, name);
        packBits(rgb, packed, rowBytes);
        writePaletteBitPng(file.constData(), rgb, rows.data(), palette);
    }
    reportSize(state, name);
}

struct WriterRow {
    const char* name;
    Writer write;
    const char* extension;
};

const WriterRow kWriters[] = {
    {"SaveAsBMP", saveAsBmp, ".bmp"}, {"SaveAsJPG", saveAsJpg, ".jpg"},   {"SaveAsPNG", saveAsPng, ".png"},
    {"SaveAsGIF", saveAsGif, ".gif"}, {"SaveAsTIFF", saveAsTiff, ".tif"}, {"SaveAsEMF", saveAsEmf, ".emf"},
};

const bool registered = [] {
    for (const RasterCase& raster : cases()) {
        for (const WriterRow& writer : kWriters)
            benchmark::RegisterBenchmark((std::string(writer.name) + "/" + raster.name).c_str(), ourWriter,
                                         writer.write, writer.extension, &raster)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(15)
                ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("PaletteBitPng/" + raster.name).c_str(), paletteBitPng, &raster)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

} // namespace

} // namespace vantrel

VANTREL_RATIO_BENCHMARK_MAIN("SaveAsPNG", "PaletteBitPng")
