#include "BatchExport.h"

#include "BatchFileNames.h"
#include "FileNames.h"

namespace {

QString RowFileName(const QString& code, int index, const BatchOptions& options) {
    const QString number = QString::number(index + 1);
    const QString name = options.namesFromData ? FileNameFromData(code, number) : number;
    return options.folder + name + ExtensionFor(options.format);
}

} // namespace

BatchCodes CodesFromList(const QStringList& codes) {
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
    BatchFileNames names(options.overwriteExisting);
    for (int index = 0; index < counts.total && !observer.CancelRequested(); ++index) {
        const QString code = codes.codeAt(index);
        if (generator.GenerateWithCurrentSettings(bitmap, code)) {
            // The row's file is written unnamed, then takes the first name the run's rules allow.
            const QString file = RowFileName(code, index, options);
            const std::unique_ptr<PendingFile> written =
                WriteUnnamed([&] { WriteRowFile(bitmap, file, options.format, generator); });
            if (written) {
                names.Name(*written, file, [&observer] { observer.ProcessPendingEvents(); });
                ++counts.saved;
            }
        } else {
            ++counts.errors;
        }
        observer.RowDone(counts);
        if (index % 10 == 0)
            observer.ProcessPendingEvents();
    }
    return counts;
}
