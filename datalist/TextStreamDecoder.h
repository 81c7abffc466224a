#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

class QIODevice;

namespace vantrel {

// Decodes a text stream piece by piece the way decodeText decodes a whole file, so that a long list never
// sits in memory: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; without one the text is UTF-8
// when it is valid UTF-8, else Windows-1252; the text ends at the first NUL character unless NULs are
// kept as text.
// Telling UTF-8 from Windows-1252 needs every byte: a device that can seek (a file) is read through once
// first and then from its start again; a sequential one (standard input, a pipe) is taken as UTF-8, and
// bytes that are not UTF-8 raise an error instead of being guessed at.
class TextStreamDecoder {
public:
    static constexpr qint64 kChunkBytes = 64 * 1024;

    enum class Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };
    // What a NUL character does: end the text (the data list's rule), or stay in it for the reader to judge.
    enum class Nul { EndsText, IsText };

    // Reads from `device`, open for reading and not owned, in pieces of `chunkBytes` bytes (at least 1).
    // A piece is what one read of the device returns, so a pipe's text is handed on as it arrives. Throws
    // AppError when the device cannot be read.
    explicit TextStreamDecoder(QIODevice& device, qint64 chunkBytes = kChunkBytes, Nul nul = Nul::EndsText);

    // The next piece of text: at most one chunk's worth, and the end of a sequence the chunk before cut
    // off. Empty once the text has ended. Throws AppError when the device cannot be read, or once the text
    // of a sequential device without a mark has reached a byte that is not UTF-8.
    QString read();

    Encoding encoding() const { return m_encoding; }

    // The bytes behind the text read() has returned, less `unread` characters at the end of it, estimated
    // by the last piece's bytes per character: how far into the device a reader that has not taken those
    // characters yet stands.
    qint64 bytesBefore(qsizetype unread) const;

private:
    QByteArray readChunk();
    bool isUtf8Throughout(QByteArray bytes); // `bytes` and the rest of the device
    QString decode(const QByteArray& bytes, bool last);

    QIODevice& m_device;
    qint64 m_chunkBytes;
    Encoding m_encoding = Encoding::Utf8;
    QStringDecoder m_utf16; // keeps the half of a unit or pair that a chunk cut off
    QByteArray m_pending;   // bytes read but not decoded yet
    Nul m_nul;
    qint64 m_bytesDecoded = 0;      // the device's bytes behind the text returned so far
    double m_bytesPerCharacter = 1; // of the last piece
    bool m_ended = false;
    bool m_notUtf8 = false; // the text up to the first byte that is not UTF-8 was read: the next read throws
};

} // namespace vantrel
