#include "cli/ReportFile.h"

#include "barcode/AppError.h"
#include "datalist/CsvReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include <utility>

namespace vantrel {

namespace {

// Large enough that writing costs one system call per many rows.
constexpr qsizetype kBufferBytes = 16 * 1024;

// The size of the file at `path` up to the end of its last whole record (an LF outside quotes; a quoted
// field may hold an LF): what a killed run left of its report without the record it cut off. 0 for a
// missing file or one without a whole record.
qint64 wholeRecordsSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 wholeRecords = 0;
    qint64 position = 0;
    bool quoted = false;
    while (!file.atEnd()) {
        const QByteArray block = file.read(kBufferBytes);
        if (block.isEmpty())
            break;
        for (const char c : block) {
            ++position;
            if (c == '"')
                quoted = !quoted; // a doubled quote inside a field toggles twice
            else if (c == '\n' && !quoted)
                wholeRecords = position;
        }
    }
    return wholeRecords;
}

QString readsBackField(const Verification& verification) {
    switch (verification.verdict) {
    case Verdict::Verified:
    case Verdict::VerifiedWithWarnings:
        return QStringLiteral("yes");
    case Verdict::ReadsBackAs:
        return QStringLiteral("as ") + verification.readText.value_or(QString());
    case Verdict::DoesNotReadBack:
        return QStringLiteral("no");
    case Verdict::NotVerifiable:
        break;
    }
    return QStringLiteral("not verifiable");
}

} // namespace

ReportFile::ReportFile(const QString& path, bool append)
    : m_file(path == kReportToStandardOutput ? QString() : path) {
    if (path == kReportToStandardOutput) {
        if (!m_file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw AppError(
                QCoreApplication::translate("ReportFile", "--report: cannot write to standard output. %1")
                    .arg(m_file.errorString()));
        writeHeader();
        return;
    }
    const qint64 kept = append ? wholeRecordsSize(path) : 0;
    const QIODevice::OpenMode mode =
        kept > 0 ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::Truncate;
    // A record a killed run cut off gives way to the rows that follow.
    if (!m_file.open(mode | QIODevice::Unbuffered) ||
        (kept > 0 && !(m_file.resize(kept) && m_file.seek(kept))))
        throw AppError(
            QCoreApplication::translate("ReportFile", "--report: cannot write \"%1\". %2")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), m_file.errorString()));
    if (kept == 0)
        writeHeader();
}

// The header goes out at once, so that even a run killed before its first records leaves a report.
void ReportFile::writeHeader() {
    write("row,file,status,error,reads_back,warning\n");
    writeBuffer();
}

void ReportFile::add(qint64 row, const QString& file, bool written, const QString& error,
                     const std::optional<Verification>& verification, const QString& generationWarning) {
    const QString readsBack = verification ? readsBackField(*verification) : QString();
    QStringList warnings = verification ? warningTexts(*verification) : QStringList();
    if (!generationWarning.isEmpty())
        warnings.prepend(generationWarning);
    const QString warning = warnings.join(QStringLiteral("; "));
    const QString record = QString::number(row) + QLatin1Char(',') + csvField(file) + QLatin1Char(',') +
                           (written ? QLatin1String("written") : QLatin1String("failed")) + QLatin1Char(',') +
                           csvField(error) + QLatin1Char(',') + csvField(readsBack) + QLatin1Char(',') +
                           csvField(warning) + QLatin1Char('\n');
    write(record.toUtf8());
}

void ReportFile::close() {
    writeBuffer();
    if (!m_file.flush())
        throw AppError(QCoreApplication::translate("ReportFile", "Cannot write the report %1. %2")
                           .arg(shownName(), m_file.errorString()));
    m_file.close();
}

QString ReportFile::shownName() const {
    if (m_file.fileName().isEmpty())
        return QCoreApplication::translate("ReportFile", "to standard output");
    return QLatin1Char('"') + QDir::toNativeSeparators(QFileInfo(m_file).absoluteFilePath()) +
           QLatin1Char('"');
}

void ReportFile::write(const QByteArray& bytes) {
    m_buffer += bytes;
    if (m_buffer.size() >= kBufferBytes)
        writeBuffer();
}

void ReportFile::writeBuffer() {
    const QByteArray bytes = std::exchange(m_buffer, QByteArray());
    if (m_file.write(bytes) != bytes.size())
        throw AppError(QCoreApplication::translate("ReportFile", "Cannot write the report %1. %2")
                           .arg(shownName(), m_file.errorString()));
}

QString csvField(const QString& field) {
    const bool quoted = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                        field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    return quoted ? quotedCsvField(field) : field;
}

} // namespace vantrel
