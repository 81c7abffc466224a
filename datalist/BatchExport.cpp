#include "BatchExport.h"

#include "BatchFileNames.h"
#include "FileNames.h"

namespace {

QString rowFileName(const QString& code, int index, const BatchOptions& options) {
    const QString number = QString::number(index + 1);
    const QString name = options.namesFromData ? fileNameFromData(code, number) : number;
    return options.folder + name + extensionFor(options.format);
}

void verifyRow(const BarcodeBitmap& bitmap, const QString& code, int row, const BarcodeSettings& settings,
               BatchObserver& observer, BatchCounts& counts) {
    Verification verification = verifyBarcode(bitmap, code, settings);
    observer.rowVerified(row, verification);
    if (verification.verdict == Verdict::DoesNotReadBack) {
        ++counts.mismatches;
        counts.mismatchRows.append(row);
    }
}

} // namespace

BatchCodes codesFromList(const QStringList& codes) {
    return {int(codes.size()), [codes](int index) { return codes.at(index); }};
}

QString folderWithDelimiter(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

void writeRowFile(const BarcodeBitmap& bitmap, const QString& file, int format, BarcodeGenerator& generator,
                  const QString& code) {
    writeImageFile(batchFormat(format), file, bitmap, generator.symbol.get(), generator.settings.symbology,
                   generator.settings.rotation, code);
}

PreparedRow prepareRow(BarcodeGenerator& generator, BarcodeBitmap& bitmap, const QString& code, const QString& file,
                       int format) {
    // Every writer reads libzint's raster where it lies, which a copy would only duplicate. The vector
    // writers need it made all the same: it rounds the rows' heights they draw and sets the size SVG scales to.
    PreparedRow prepared;
    prepared.generated =
        generator.generateBarcode(bitmap, code, generator.settings, prepared.error, 0, RasterUse::Shared);
    if (prepared.generated)
        prepared.written = writeUnnamed([&] { writeRowFile(bitmap, file, format, generator, code); });
    return prepared;
}

RowOutcome exportRow(BarcodeGenerator& generator, BarcodeBitmap& bitmap, const QString& code, const QString& file,
                     int format, BatchFileNames& names, const std::function<void()>& everyTenthTaken) {
    // The row's file is written unnamed, then takes the first name the run's rules allow.
    PreparedRow prepared = prepareRow(generator, bitmap, code, file, format);
    RowOutcome outcome{prepared.generated, QString(), prepared.error, std::nullopt};
    if (prepared.written)
        outcome.file = names.nameFile(*prepared.written, file, everyTenthTaken);
    return outcome;
}

BatchCounts runBatchExport(BarcodeGenerator& generator, const BatchCodes& codes, const BatchOptions& options,
                           BatchObserver& observer) {
    BatchCounts counts;
    counts.total = codes.count;
    BarcodeBitmap bitmap; // the row's raster, read where the generator made it
    BatchFileNames names(options.overwriteExisting);
    for (int index = 0; index < counts.total && !observer.cancelRequested(); ++index) {
        const QString code = codes.codeAt(index);
        const RowOutcome outcome = exportRow(generator, bitmap, code, rowFileName(code, index, options),
                                             options.format, names, [&observer] { observer.processPendingEvents(); });
        if (!outcome.generated) {
            ++counts.errors;
        } else if (!outcome.file.isEmpty()) {
            ++counts.saved;
            if (options.verify)
                verifyRow(bitmap, code, index + 1, generator.settings, observer, counts);
        }
        observer.rowDone(counts);
        if (index % 10 == 0)
            observer.processPendingEvents();
    }
    return counts;
}
