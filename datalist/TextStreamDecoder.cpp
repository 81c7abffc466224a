#include "datalist/TextStreamDecoder.h"

#include "barcode/AppError.h"
#include "datalist/DataListText.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

QString ReadError(const QIODevice& device) {
    return QCoreApplication::translate("TextStreamDecoder", "Cannot read the text. %1")
        .arg(device.errorString());
}

// The length of `bytes` without a UTF-8 sequence cut off at its end, which the next chunk completes.
qsizetype CompleteUtf8Length(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead byte is further back
        const qsizetype needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? size - back : size;
    }
    return size;
}

// Decodes UTF-8 that ends on a whole sequence; false when the bytes are not UTF-8. A U+FEFF at the start
// of a chunk is text like any other: the mark, if any, was taken off before.
bool DecodeUtf8(QByteArrayView bytes, QString& text) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    text = utf8.decode(bytes);
    return !utf8.hasError();
}

// Whether `bytes` can still grow into a byte-order mark: only then is it worth waiting for more.
bool MayBeginMark(QByteArrayView bytes) {
    for (const QByteArrayView mark :
         {QByteArrayView("\xEF\xBB\xBF"), QByteArrayView("\xFF\xFE"), QByteArrayView("\xFE\xFF")}) {
        if (bytes.size() < mark.size() && mark.startsWith(bytes))
            return true;
    }
    return false;
}

} // namespace

TextStreamDecoder::TextStreamDecoder(QIODevice& device, qint64 chunkBytes, Nul nul)
    : m_device(device), m_chunkBytes(std::max<qint64>(chunkBytes, 1)), m_nul(nul) {
    const qint64 start = m_device.pos();
    QByteArray first = readChunk();
    // A mark needs up to three bytes, even from a device that hands them out one at a time; a pipe's first
    // line must not wait for bytes that cannot make one.
    for (QByteArray more; MayBeginMark(first) && !(more = readChunk()).isEmpty();)
        first += more;
    if (first.startsWith("\xEF\xBB\xBF")) {
        m_pending = first.sliced(3);
        m_bytesDecoded = 3;
    } else if (first.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16LE;
        m_utf16 = QStringDecoder(QStringConverter::Utf16LE);
        m_pending = first.sliced(2);
        m_bytesDecoded = 2;
    } else if (first.startsWith("\xFE\xFF")) {
        m_encoding = Encoding::Utf16BE;
        m_utf16 = QStringDecoder(QStringConverter::Utf16BE);
        m_pending = first.sliced(2);
        m_bytesDecoded = 2;
    } else if (!m_device.isSequential()) {
        if (!isUtf8Throughout(std::move(first)))
            m_encoding = Encoding::Windows1252;
        if (!m_device.seek(start))
            throw AppError(ReadError(m_device));
    } else {
        m_pending = first;
    }
}

bool TextStreamDecoder::isUtf8Throughout(QByteArray bytes) {
    QString ignored;
    for (QByteArray chunk = readChunk(); !chunk.isEmpty(); chunk = readChunk()) {
        bytes += chunk;
        const qsizetype complete = CompleteUtf8Length(bytes);
        if (!DecodeUtf8(QByteArrayView(bytes).first(complete), ignored))
            return false;
        bytes.remove(0, complete);
    }
    return DecodeUtf8(bytes, ignored);
}

QString TextStreamDecoder::read() {
    QString text;
    while (text.isEmpty() && !m_ended) {
        if (m_notUtf8)
            throw AppError(QCoreApplication::translate(
                "TextStreamDecoder", "The text is not UTF-8. Save it as UTF-8, or read it from a file, where "
                                     "Windows-1252 is recognised."));
        // The first chunk may wait from the search for a mark; a cut sequence waits for the next chunk.
        QByteArray bytes = std::exchange(m_pending, QByteArray());
        bool last = false;
        if (bytes.isEmpty() || (m_encoding == Encoding::Utf8 && CompleteUtf8Length(bytes) == 0)) {
            const QByteArray chunk = readChunk();
            last = chunk.isEmpty();
            bytes += chunk;
        }
        const qsizetype pendingBefore = bytes.size();
        text = decode(bytes, last);
        const qint64 bytesTaken = pendingBefore - m_pending.size();
        m_bytesDecoded += bytesTaken;
        if (!text.isEmpty())
            m_bytesPerCharacter = double(bytesTaken) / double(text.size());
        m_ended = last && !m_notUtf8;
        const qsizetype nul = m_nul == Nul::EndsText ? text.indexOf(QChar(0)) : -1;
        if (nul >= 0) {
            text.truncate(nul);
            m_ended = true;
        }
    }
    return text;
}

qint64 TextStreamDecoder::bytesBefore(qsizetype unread) const {
    return std::max<qint64>(0, m_bytesDecoded - qint64(double(unread) * m_bytesPerCharacter));
}

QString TextStreamDecoder::decode(const QByteArray& bytes, bool last) {
    switch (m_encoding) {
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        return m_utf16.decode(bytes);
    case Encoding::Windows1252:
        return decodeWindows1252(bytes);
    case Encoding::Utf8:
        break;
    }
    const qsizetype complete = last ? bytes.size() : CompleteUtf8Length(bytes);
    m_pending = bytes.sliced(complete);
    QString text;
    if (DecodeUtf8(QByteArrayView(bytes).first(complete), text))
        return text;
    // The text up to the first byte that is not UTF-8 comes first, so that the error names its line.
    qsizetype valid = 0;
    for (qsizetype invalid = complete; invalid - valid > 1;) {
        const qsizetype middle = (valid + invalid) / 2;
        QString ignored;
        const QByteArrayView prefix = QByteArrayView(bytes).first(middle);
        (DecodeUtf8(prefix.first(CompleteUtf8Length(prefix)), ignored) ? valid : invalid) = middle;
    }
    const QByteArrayView prefix = QByteArrayView(bytes).first(valid);
    DecodeUtf8(prefix.first(CompleteUtf8Length(prefix)), text);
    m_pending.clear();
    m_notUtf8 = true;
    return text;
}

QByteArray TextStreamDecoder::readChunk() {
    QByteArray chunk(m_chunkBytes, Qt::Uninitialized);
    const qint64 size = m_device.read(chunk.data(), m_chunkBytes);
    if (size < 0)
        throw AppError(ReadError(m_device));
    chunk.truncate(size);
    return chunk;
}

} // namespace vantrel
