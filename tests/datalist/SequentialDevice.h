#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <functional>
#include <utility>

namespace vantrel {

// A device that cannot seek, as standard input cannot, over bytes made piece by piece on demand; it counts
// the bytes it has handed out, which bounds what a reader can hold.
class SequentialDevice : public QIODevice {
public:
    using Producer = std::function<QByteArray()>; // the next piece; empty at the end

    explicit SequentialDevice(Producer produce) : m_produce(std::move(produce)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    explicit SequentialDevice(const QByteArray& bytes)
        : SequentialDevice(
              [bytes, done = false]() mutable { return std::exchange(done, true) ? QByteArray() : bytes; }) {}

    bool isSequential() const override { return true; }
    qint64 delivered() const { return m_delivered; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        while (m_piece.size() - m_used == 0) {
            m_piece = m_produce();
            m_used = 0;
            if (m_piece.isEmpty())
                return 0;
        }
        const qint64 size = std::min<qint64>(maxSize, m_piece.size() - m_used);
        std::copy_n(m_piece.constData() + m_used, size, data);
        m_used += size;
        m_delivered += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Producer m_produce;
    QByteArray m_piece;
    qint64 m_used = 0;
    qint64 m_delivered = 0;
};

} // namespace vantrel
