#include "datalist/BatchExport.h"

#include "barcode/Gs1.h"

#include "datalist/BatchFileNames.h"
#include "datalist/BatchPipeline.h"
#include "datalist/BatchSummary.h"
#include "export/AtomicFile.h"
#include "export/ModuleGridImage.h"
#include "export/RasterWriters.h"

#include <utility>

namespace vantrel {

namespace {

void countVerdict(Verification verification, int row, BatchObserver& observer, BatchCounts& counts) {
    observer.rowVerified(row, verification);
    if (verification.verdict == Verdict::ReadsBackAs)
        counts.changed.add(row);
    if (!verification.warnings.empty())
        counts.warned.add(row, warningKinds(verification));
    if (verification.verdict != Verdict::DoesNotReadBack)
        return;
    ++counts.mismatches;
    // The summary names only the first few; keeping more would grow with the list.
    if (counts.mismatchRows.size() < kListedMismatchRows)
        counts.mismatchRows.append(row);
}

} // namespace

BatchCodes codesFromList(const QStringList& codes) {
    return {int(codes.size()), [codes](int index) { return codes.at(index); }};
}

QString folderWithDelimiter(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

void writeRowFile(const BarcodeBitmap& bitmap, const QString& file, RowFileFormat format,
                  BarcodeGenerator& generator, const QString& code) {
    writeImageFile(format.format, file, bitmap, generator.symbol(), generator.settings().symbology,
                   generator.settings().rotation, code, generator.settings().dpi, format.pngColours);
}

PreparedRow prepareRow(BarcodeGenerator& generator, BarcodeBitmap& bitmap, const QString& code,
                       const QString& file, RowFileFormat format, bool verify) {
    // Every writer reads libzint's raster where it lies, which a copy would only duplicate; the vector
    // writers read the symbol only, and drawing a linear code's text costs more than the rest of its row.
    // PNG rows of a symbol whose raster is its module grid are built from the grid, without drawing it.
    const bool writes = !file.isEmpty();
    const bool drawnFromSymbol = !writes || formatInfo(format.format).isVector;
    const RasterUse raster = drawnFromSymbol && !verify                     ? RasterUse::None
                             : writes && format.format == ExportFormat::PNG ? RasterUse::ModuleGrid
                                                                            : RasterUse::Shared;
    const BarcodeSettings& settings = generator.settings();
    PreparedRow prepared;
    prepared.generated = generator.generateBarcode(bitmap, code, settings, prepared.error, 0, raster);
    // A linear symbol with its text is drawn with short bars instead, its bar row repeated.
    std::optional<RepeatedRowImage> grid;
    std::optional<RepeatedRowRaster> shortBars;
    if (prepared.generated && raster == RasterUse::ModuleGrid && bitmap.isNull()) {
        grid = moduleGridImage(*generator.symbol(), settings.rotation);
        if (!grid)
            shortBars = shortBarRaster(*generator.symbol(), settings.rotation);
        if (!grid && !shortBars) // what neither builds is drawn as before
            prepared.generated =
                generator.generateBarcode(bitmap, code, settings, prepared.error, 0, RasterUse::Shared);
        else if (verify)
            bitmap = grid ? rgbImageOf(*grid) : rgbImageOf(*shortBars);
    }
    if (prepared.generated)
        prepared.warning = std::exchange(prepared.error, QString());
    if (prepared.generated && writes)
        prepared.written = writeUnnamed([&] {
            if (grid)
                saveAsPng(file, *grid, settings.dpi, format.pngColours);
            else if (shortBars)
                saveAsPng(file, *shortBars, settings.dpi, format.pngColours);
            else
                writeRowFile(bitmap, file, format, generator, code);
        });
    return prepared;
}

BatchCounts runBatchExport(const BarcodeGenerator& generator, const BatchCodes& codes,
                           const BatchOptions& options, BatchObserver& observer) {
    BatchCounts counts;
    counts.total = codes.count;
    const NameTemplate naming = options.naming.value_or(
        NameTemplate::forSource(options.namesFromData ? NameSource::Data : NameSource::Number));
    const QString extension = extensionFor(options.format);
    BatchFileNames names(options.overwriteExisting);
    int next = 0;
    auto completed = [&](const QString& gs1) {
        return options.completeCheckDigits ? withCompletedCheckDigits(gs1) : gs1;
    };
    auto nextRow = [&]() -> std::optional<PipelineRow> {
        if (next >= counts.total || observer.cancelRequested())
            return std::nullopt;
        const int index = next++;
        QString code = completed(codes.codeAt(index));
        QString failure;
        const QString name = naming.expand(
            TemplateRow{index + 1, index, code,
                        [&](const QString&) { return codes.nameAt ? codes.nameAt(index) : QString(); }},
            failure);
        PipelineRow row{index + 1, std::move(code), options.folder + name + extension, failure};
        if (codes.compositeAt)
            row.composite = completed(codes.compositeAt(index));
        return row;
    };
    auto rowDone = [&](const PipelineRow& row, const RowOutcome& outcome) {
        if (!outcome.generated) {
            ++counts.errors;
            // The summary names only the first few; keeping more would grow with the list.
            if (counts.failedRows.size() < kListedMismatchRows)
                counts.failedRows.append({row.number, outcome.error});
        } else if (!outcome.file.isEmpty()) {
            ++counts.saved;
            if (!outcome.warning.isEmpty() && counts.generationWarnings++ < kListedMismatchRows)
                counts.warningRows.append({row.number, outcome.warning});
            if (outcome.verification)
                countVerdict(*outcome.verification, int(row.number), observer, counts);
        }
        ++counts.done;
        observer.rowDone(counts);
        if (row.number % 10 == 1)
            observer.processPendingEvents();
        return !observer.cancelRequested();
    };
    // A zoom between whole pixels per module draws bars that decoders fail to read: files never take it.
    BarcodeSettings settings = generator.settings();
    settings.scale = wholePixelScale(settings.scale);
    runRowPipeline(settings, {options.format, options.pngColours}, options.jobs, names, nextRow, rowDone,
                   options.verify);
    return counts;
}

} // namespace vantrel
