/*
 * Writes one image file per code: RunBatchExport generates each row into a shared bitmap, names it
 * through RowFileName and writes it. It counts saved and failed rows for the observer, which can
 * cancel between rows.
 */
#include "uBatchExport.h"

#include "uBatchFileNames.h"

namespace {

QString RowFileName(const QString& code, int index, const BatchOptions& options, BatchObserver& observer) {
    // Rows are numbered from 1, so index 0 yields "1". The folder is joined as it is, so it needs
    // the trailing slash that FolderWithDelimiter adds.
    const QString number = QString::number(index + 1);
    const QString name = options.namesFromData ? FileNameFromData(code, number) : number;
    const QString file = options.folder + name + ExtensionFor(options.format);
    if (options.overwriteExisting)
        return file;
    return UniqueFileName(file, [&observer] { observer.ProcessPendingEvents(); });
}

} // namespace

BatchCodes CodesFromList(const QStringList& codes) {
    // The lambda keeps its own copy of the list, so the codes stay readable after the caller's
    // list is gone.
    return {int(codes.size()), [codes](int index) { return codes.at(index); }};
}

QString FolderWithDelimiter(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

void WriteRowFile(const BarcodeBitmap& bitmap, const QString& file, int format, BarcodeGenerator& generator) {
    WriteImageFile(BatchFormat(format), file, bitmap, generator.symbol.get(), generator.settings.symbology,
                   generator.settings.rotation);
}

BatchCounts RunBatchExport(BarcodeGenerator& generator, const BatchCodes& codes, const BatchOptions& options,
                           BatchObserver& observer) {
    BatchCounts counts;
    counts.total = codes.count;
    BarcodeBitmap bitmap; // one bitmap for the whole run, reused by every row
    for (int index = 0; index < counts.total && !observer.CancelRequested(); ++index) {
        const QString code = codes.codeAt(index);
        if (generator.GenerateWithCurrentSettings(bitmap, code)) {
            WriteRowFile(bitmap, RowFileName(code, index, options, observer), options.format, generator);
            ++counts.saved;
        } else {
            ++counts.errors;
        }
        observer.RowDone(counts);
        // Pending events run on rows 0, 10, 20 and so on, which keeps the window responsive
        // without paying that cost on every row.
        if (index % 10 == 0)
            observer.ProcessPendingEvents();
    }
    return counts;
}
