#include "ReportFile.h"

#include "AppError.h"
#include "CsvReader.h"

#include <QDir>
#include <QFileInfo>

ReportFile::ReportFile(const QString& path) : m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw AppError(QStringLiteral("--report: cannot write \"%1\". %2")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), m_file.errorString()));
    write("row,file,status,error,reads back,warning\r\n");
}

namespace {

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

void ReportFile::add(qint64 row, const QString& file, bool written, const QString& error,
                     const std::optional<Verification>& verification) {
    const QString readsBack = verification ? readsBackField(*verification) : QString();
    const QString warning = verification ? warningTexts(*verification).join(QStringLiteral("; ")) : QString();
    const QString record = QString::number(row) + QLatin1Char(',') + csvField(file) + QLatin1Char(',') +
                           (written ? QLatin1String("written") : QLatin1String("failed")) + QLatin1Char(',') +
                           csvField(error) + QLatin1Char(',') + csvField(readsBack) + QLatin1Char(',') +
                           csvField(warning) + QLatin1String("\r\n");
    write(record.toUtf8());
}

void ReportFile::close() {
    if (!m_file.flush())
        throw AppError(QStringLiteral("Cannot write the report \"%1\". %2")
                           .arg(QDir::toNativeSeparators(QFileInfo(m_file).absoluteFilePath()), m_file.errorString()));
    m_file.close();
}

void ReportFile::write(const QByteArray& bytes) {
    if (m_file.write(bytes) != bytes.size())
        throw AppError(QStringLiteral("Cannot write the report \"%1\". %2")
                           .arg(QDir::toNativeSeparators(QFileInfo(m_file).absoluteFilePath()), m_file.errorString()));
}

QString csvField(const QString& field) {
    const bool quoted = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                        field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    return quoted ? quotedCsvField(field) : field;
}
