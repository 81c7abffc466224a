#include "cli/ResumedRows.h"

#include "barcode/AppError.h"
#include "datalist/CsvReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vantrel {

ResumedRows::ResumedRows(const QString& path) {
    QFile file(path);
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("ResumedRows", "--resume: cannot read \"%1\". %2")
                           .arg(shown, file.errorString()));
    // A run killed before its first records reached the disk leaves an empty report: its rows are
    // checked by their files.
    if (file.size() == 0)
        return;
    try {
        CsvReader report(file, TextStreamDecoder::kChunkBytes, CsvDelimiter::Comma);
        const int rowColumn = report.columnIndex(QStringLiteral("row"));
        const int statusColumn = report.columnIndex(QStringLiteral("status"));
        try {
            while (const std::optional<CsvRecord> record = report.next()) {
                bool ok = false;
                const qint64 row = record->fields.at(rowColumn).toLongLong(&ok);
                if (ok && record->fields.at(statusColumn) == QLatin1String("written"))
                    m_rows.push_back(row);
            }
        } catch (const AppError&) {
            // A run killed mid-write leaves its last record cut off; the rows from there on are checked
            // by their files instead.
        }
    } catch (const AppError& error) {
        throw AppError(
            QCoreApplication::translate("ResumedRows", "--resume: \"%1\" is no report of this program. %2")
                .arg(shown, error.text()));
    }
    std::sort(m_rows.begin(), m_rows.end());
}

bool ResumedRows::written(qint64 row) const {
    return std::binary_search(m_rows.begin(), m_rows.end(), row);
}

} // namespace vantrel
