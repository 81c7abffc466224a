#include "datalist/DataListText.h"

#include "barcode/AppError.h"
#include "datalist/CsvReader.h"
#include "export/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

namespace vantrel {

namespace {

// Windows-1252 differs from ISO 8859-1 only in 0x80-0x9F; its five undefined bytes keep their C1 codes.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString decodeWithoutMark(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

// One record, every field quoted, ended by CR LF.
void appendCsvRecord(QByteArray& bytes, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            bytes += ',';
        bytes += quotedCsvField(fields.at(i)).toUtf8();
    }
    bytes += "\r\n";
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte <= 0x9F ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QString decodeText(const QByteArray& bytes) {
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    else if (bytes.startsWith("\xFF\xFE"))
        text = decode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = decode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    else
        text = decodeWithoutMark(bytes);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

void openForReading(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("DataListText", "Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(QFileInfo(file.fileName()).absoluteFilePath()),
                                file.errorString()));
}

QString readTextFile(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    return decodeText(file.readAll());
}

bool isCsvFileName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

CsvColumns readCsvColumns(CsvReader& reader, int dataColumn, int nameColumn) {
    CsvColumns columns;
    while (const std::optional<CsvRecord> record = reader.next()) {
        columns.codes.append(record->fields.at(dataColumn));
        if (nameColumn >= 0)
            columns.names.append(record->fields.at(nameColumn));
        columns.records.append(record->fields);
    }
    return columns;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

QStringList LineSplitter::add(QStringView piece) {
    QStringList lines;
    qsizetype start = 0;
    if (m_afterCr && !piece.isEmpty()) {
        m_afterCr = false;
        if (piece.front() == QLatin1Char('\n'))
            start = 1;
    }
    for (qsizetype i = start; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        m_partial += piece.mid(start, i - start);
        lines.append(std::exchange(m_partial, QString()));
        if (c == QLatin1Char('\r')) {
            if (i + 1 == piece.size())
                m_afterCr = true;
            else if (piece.at(i + 1) == QLatin1Char('\n'))
                ++i;
        }
        start = i + 1;
    }
    m_partial += piece.mid(start);
    return lines;
}

QStringList LineSplitter::finish() {
    m_afterCr = false;
    if (m_partial.isEmpty())
        return {};
    return {std::exchange(m_partial, QString())};
}

qsizetype countCodesWithLineBreaks(const QStringList& codes) {
    return std::count_if(codes.cbegin(), codes.cend(), [](const QString& code) {
        return code.contains(QLatin1Char('\n')) || code.contains(QLatin1Char('\r'));
    });
}

void writeTextFile(const QString& fileName, const QStringList& codes) {
    QByteArray bytes;
    for (const QString& code : codes) {
        bytes += code.toUtf8();
        bytes += "\r\n";
    }
    writeFileAtomically(fileName, bytes);
}

void writeCsvFile(const QString& fileName, const QStringList& codes) {
    writeCsvTable(fileName, {QStringLiteral("Code")}, codes.size(),
                  [&codes](qsizetype row) { return QStringList{codes.at(row)}; });
}

void writeCsvTable(const QString& fileName, const QStringList& header, qsizetype rows,
                   const std::function<QStringList(qsizetype)>& record) {
    QByteArray bytes;
    appendCsvRecord(bytes, header);
    for (qsizetype row = 0; row < rows; ++row)
        appendCsvRecord(bytes, record(row));
    writeFileAtomically(fileName, bytes);
}

} // namespace vantrel
