#pragma once

// A metafile split into its records, and the bitmap of a bitmap record, for reading EMF files back.

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <vector>

namespace vantrel {

inline constexpr quint32 kEmrHeader = 1;
inline constexpr quint32 kEmrEof = 14;
inline constexpr quint32 kEmrStretchDiBits = 81;

struct EmfRecord {
    quint32 type;
    quint32 size;
    QByteArray bytes;

    quint32 u32(int offset) const { return qFromLittleEndian<quint32>(bytes.constData() + offset); }
    qint32 i32(int offset) const { return qFromLittleEndian<qint32>(bytes.constData() + offset); }
    std::vector<qint32> rect(int offset) const {
        return {i32(offset), i32(offset + 4), i32(offset + 8), i32(offset + 12)};
    }
};

// Splits a metafile into its records; empty when a record's size does not fit the file.
inline std::vector<EmfRecord> readRecords(const QByteArray& file) {
    std::vector<EmfRecord> records;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const auto type = qFromLittleEndian<quint32>(file.constData() + at);
        const auto size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        if (size < 8 || size % 4 != 0 || at + qsizetype(size) > file.size())
            return {};
        records.push_back({type, size, file.mid(at, size)});
        at += size;
    }
    return at == file.size() ? records : std::vector<EmfRecord>{};
}

// The bitmap record's DIB, read by Qt's BMP reader after the 14-byte file header it lacks.
inline QImage readDib(const EmfRecord& record) {
    const quint32 infoOffset = record.u32(48);
    const quint32 infoSize = record.u32(52);
    const quint32 bitsOffset = record.u32(56);
    const quint32 bitsSize = record.u32(60);
    QByteArray bmp("BM");
    const auto appendU32 = [&bmp](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        bmp.append(reinterpret_cast<const char*>(&little), 4);
    };
    appendU32(14 + infoSize + bitsSize);
    appendU32(0);
    appendU32(14 + infoSize);
    bmp.append(record.bytes.mid(infoOffset, infoSize));
    bmp.append(record.bytes.mid(bitsOffset, bitsSize));
    return QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB888);
}

} // namespace vantrel
