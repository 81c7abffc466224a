#include "InputRows.h"

#include "AppError.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

InputRows::InputRows(const QString& path, bool csv) {
    const bool standardInput = path == QLatin1String("-");
    const bool opened = standardInput ? m_file.open(stdin, QIODevice::ReadOnly)
                                      : (m_file.setFileName(path), m_file.open(QIODevice::ReadOnly));
    if (!opened)
        throw AppError(QStringLiteral("Cannot open input \"%1\". %2")
                           .arg(standardInput ? QStringLiteral("-")
                                              : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                m_file.errorString()));
    if (!m_file.isSequential())
        m_size = m_file.size();
    if (csv) {
        m_csv = std::make_unique<CsvReader>(m_file);
    } else {
        m_decoder = std::make_unique<TextStreamDecoder>(m_file);
    }
}

std::optional<InputRow> InputRows::next() {
    if (!m_csv)
        return nextLine();
    std::optional<CsvRecord> record = m_csv->next();
    if (!record)
        return std::nullopt;
    InputRow row{record->row, record->fields.at(m_dataColumn), std::move(record->fields)};
    return row;
}

int InputRows::columnIndex(const QString& name) const {
    if (!m_csv)
        throw AppError(QStringLiteral("Column \"%1\" needs a CSV input.").arg(name));
    return m_csv->columnIndex(name);
}

double InputRows::fraction() const {
    if (m_size < 0)
        return -1;
    if (m_size == 0)
        return 1;
    return std::min(1.0, double(m_file.pos()) / double(m_size));
}

std::optional<InputRow> InputRows::nextLine() {
    for (;;) {
        if (m_dropLeadingLf && m_position < m_text.size()) {
            if (m_text.at(m_position) == QLatin1Char('\n'))
                ++m_position;
            m_dropLeadingLf = false;
        }
        qsizetype end = m_position;
        while (end < m_text.size() && m_text.at(end) != QLatin1Char('\r') && m_text.at(end) != QLatin1Char('\n'))
            ++end;
        if (end < m_text.size()) {
            InputRow row{++m_lines, m_text.mid(m_position, end - m_position), {}};
            m_position = end + 1;
            if (m_text.at(end) == QLatin1Char('\r'))
                m_dropLeadingLf = true;
            return row;
        }
        const QString piece = m_decoder->read();
        if (piece.isEmpty()) {
            if (m_position >= m_text.size())
                return std::nullopt;
            InputRow row{++m_lines, m_text.mid(m_position), {}};
            m_text.clear();
            m_position = 0;
            return row;
        }
        m_text = m_text.mid(m_position) + piece;
        m_position = 0;
    }
}
