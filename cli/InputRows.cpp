#include "cli/InputRows.h"

#include "barcode/AppError.h"
#include "cli/StopSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// Standard input from a pipe or terminal, read by single read() calls so that its bytes are handed on as
// they arrive. A stop signal ends the input, so a run waiting for rows that may never come can finish.
class StandardInput : public QIODevice {
public:
    StandardInput() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

    // Whether a read would wait: nothing has arrived and the writer still holds the pipe open.
    static bool waits() {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        return ::poll(&input, 1, 0) == 0;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        for (;;) {
            pollfd waited[2] = {{STDIN_FILENO, POLLIN, 0}, {stopSignalDescriptor(), POLLIN, 0}};
            if (::poll(waited, 2, -1) < 0 && errno != EINTR)
                return fail();
            if (stopSignal() != 0)
                return 0;
            if (waited[0].revents == 0)
                continue;
            const ssize_t size = ::read(STDIN_FILENO, data, std::size_t(maxSize));
            if (size >= 0)
                return size;
            if (errno != EINTR && errno != EAGAIN)
                return fail();
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 fail() {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
};

QString nulFailure(bool csv) {
    return csv ? QCoreApplication::translate("InputRows", "The data field contains a NUL character.")
               : QCoreApplication::translate("InputRows", "The line contains a NUL character.");
}

// Standard input redirected from a file: read as that file, with its size for the progress and its
// encoding told from all of its bytes.
bool isRegularFile(int descriptor) {
    struct stat info;
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

InputRows::InputRows(const QString& path, bool csv, CsvDelimiter delimiter) {
    if (path == QLatin1String("-") && !isRegularFile(STDIN_FILENO)) {
        m_device = std::make_unique<StandardInput>();
    } else if (path == QLatin1String("-")) {
        auto file = std::make_unique<QFile>();
        if (!file->open(stdin, QIODevice::ReadOnly))
            throw AppError(QCoreApplication::translate("InputRows", "Cannot open input \"-\". %1")
                               .arg(file->errorString()));
        m_size = file->size();
        m_device = std::move(file);
    } else {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly))
            throw AppError(
                QCoreApplication::translate("InputRows", "Cannot open input \"%1\". %2")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), file->errorString()));
        if (!file->isSequential())
            m_size = file->size();
        m_device = std::move(file);
    }
    // The rows report a NUL themselves; the data list's import ends the text there instead.
    constexpr auto kKeepNul = TextStreamDecoder::Nul::IsText;
    if (csv)
        m_csv = std::make_unique<CsvReader>(*m_device, TextStreamDecoder::kChunkBytes, delimiter, kKeepNul);
    else
        m_decoder = std::make_unique<TextStreamDecoder>(*m_device, TextStreamDecoder::kChunkBytes, kKeepNul);
}

InputRows::InputRows(QStringList data) : m_listed(std::move(data)) {}

InputRows::~InputRows() = default;

std::optional<InputRow> InputRows::next() {
    std::optional<InputRow> row;
    if (m_listed) {
        if (m_lines < m_listed->size()) {
            row = InputRow{m_lines + 1, m_listed->at(m_lines), {}, {}};
            ++m_lines;
        }
    } else if (m_csv) {
        std::optional<CsvRecord> record = m_csv->next();
        if (record)
            row = InputRow{record->row, record->fields.at(m_dataColumn), std::move(record->fields), {}};
    } else {
        row = nextLine();
    }
    if (row && row->data.contains(QChar(0)))
        row->failure = nulFailure(bool(m_csv));
    return row;
}

bool InputRows::waitsForInput() {
    if (m_listed || m_size >= 0)
        return false;
    if (m_csv)
        return m_csv->bufferedCharacters() == 0 && StandardInput::waits();
    for (; m_searchFrom < m_text.size(); ++m_searchFrom, ++m_scanned) {
        const QChar c = m_text.at(m_searchFrom);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return StandardInput::waits();
}

int InputRows::columnIndex(const QString& name) const {
    if (!m_csv)
        throw AppError(
            QCoreApplication::translate("InputRows", "Column \"%1\" needs a CSV input.").arg(name));
    return m_csv->columnIndex(name);
}

double InputRows::fraction() const {
    if (m_listed)
        return m_listed->isEmpty() ? 1 : double(m_lines) / double(m_listed->size());
    if (m_size < 0)
        return -1;
    if (m_size == 0)
        return 1;
    const qint64 read = m_csv ? m_csv->bytesRead() : m_decoder->bytesBefore(m_text.size() - m_position);
    return std::clamp(double(read) / double(m_size), 0.0, 1.0);
}

// The next piece of decoded text; an error names the line it stopped in.
QString InputRows::readPiece() {
    try {
        return m_decoder->read();
    } catch (const AppError& error) {
        throw AppError(
            QCoreApplication::translate("InputRows", "Line %1: %2").arg(m_lines + 1).arg(error.text()));
    }
}

std::optional<InputRow> InputRows::nextLine() {
    for (;;) {
        if (m_dropLeadingLf && m_position < m_text.size()) {
            if (m_text.at(m_position) == QLatin1Char('\n'))
                m_searchFrom = ++m_position;
            m_dropLeadingLf = false;
        }
        qsizetype end = std::max(m_position, m_searchFrom);
        for (; end < m_text.size(); ++end, ++m_scanned) {
            const QChar c = m_text.at(end);
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                break;
        }
        if (end < m_text.size()) {
            InputRow row{++m_lines, m_text.mid(m_position, end - m_position), {}, {}};
            m_dropLeadingLf = m_text.at(end) == QLatin1Char('\r');
            m_position = m_searchFrom = end + 1;
            ++m_scanned;
            return row;
        }
        m_searchFrom = end;
        const QString piece = readPiece();
        if (piece.isEmpty()) {
            if (m_position >= m_text.size())
                return std::nullopt;
            InputRow row{++m_lines, m_text.mid(m_position), {}, {}};
            m_text.clear();
            m_position = m_searchFrom = 0;
            return row;
        }
        // Only the line being read stays, and the piece is appended to it: each character is copied a
        // bounded number of times however long the line grows.
        m_text.remove(0, m_position);
        m_searchFrom -= m_position;
        m_position = 0;
        m_text.append(piece);
    }
}

} // namespace vantrel
