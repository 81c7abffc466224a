/*
 * Formats floats with one or two decimals into caller buffers without printf or the locale, keeps
 * a per-thread table of whole-module multiples of a scale, and lets TextBuffer write straight into
 * a QByteArray. putFixed is the base of every other path here; WholeModuleNumbers formats its
 * whole table with it once and then hands out views into that table.
 */
#include "export/VectorFormatting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vantrel {

namespace {

template <unsigned Decimals> char* putFixedDigits(char* out, float value) {
    constexpr unsigned kDivisor = Decimals == 2 ? 100 : 10;
    // A float times 100 or 10 is exact in a double, so rounding it to the nearest integer (ties to
    // even, as printf does under the default rounding mode) gives printf's digits.
    const double scaled = std::fabs(double(value) * kDivisor);
    // Beyond 4e9 the units would not fit in 32 bits; NaN also fails this comparison, so both go to
    // std::to_chars.
    if (!(scaled < 4e9))
        return std::to_chars(out, out + kMaxFixedLength, double(value), std::chars_format::fixed,
                             int(Decimals))
            .ptr;
    // Adding and subtracting 2^52 rounds a smaller non-negative double to an integer in the current mode.
    constexpr double kRounder = 4503599627370496.0;
    // Example: 0.125f at two decimals scales to 12.5, which rounds to even 12, giving "0.12".
    const auto units = static_cast<std::uint32_t>((scaled + kRounder) - kRounder);
    // signbit rather than a comparison, so -0.0f and -0.001f print "-0.00" as printf does.
    if (std::signbit(value))
        *out++ = '-';
    std::uint32_t whole = units / kDivisor;
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0)
        *out++ = digits[--count];
    *out++ = '.';
    const unsigned fraction = units % kDivisor;
    if constexpr (Decimals == 2)
        *out++ = char('0' + fraction / 10);
    *out++ = char('0' + fraction % 10);
    return out;
}

} // namespace

char* putFixed(char* out, float value, int decimals) {
    return decimals == 2 ? putFixedDigits<2>(out, value) : putFixedDigits<1>(out, value);
}

WholeModuleNumbers::WholeModuleNumbers(float scale, int count) : m_scale(scale) {
    const int entries = std::max(count, 0) + 1;
    m_text.resize(std::size_t(entries) * kMaxFixedLength);
    m_starts.reserve(std::size_t(entries) + 1);
    char* p = m_text.data();
    m_starts.push_back(0);
    for (int n = 0; n < entries; ++n) {
        p = putFixed(p, float(n) * scale, 2);
        m_starts.push_back(std::size_t(p - m_text.data()));
    }
}

WholeModuleNumbers& WholeModuleNumbers::reused(float scale, int count) {
    thread_local WholeModuleNumbers numbers(0.0f, -1);
    thread_local int formattedCount = -1;
    if (numbers.m_scale != scale || formattedCount != count) {
        numbers = WholeModuleNumbers(scale, count);
        formattedCount = count;
    }
    return numbers;
}

std::string_view WholeModuleNumbers::operator()(int modules) {
    // The view points into m_spare, so it stays valid only until the next out-of-range call on
    // this object.
    if (modules < 0 || std::size_t(modules) + 1 >= m_starts.size())
        return {m_spare, std::size_t(putFixed(m_spare, float(modules) * m_scale, 2) - m_spare)};
    const std::size_t start = m_starts[std::size_t(modules)];
    return {m_text.data() + start, m_starts[std::size_t(modules) + 1] - start};
}

void appendFixed(QByteArray& out, float value, int decimals) {
    char digits[kMaxFixedLength];
    out.append(digits, putFixed(digits, value, decimals) - digits);
}

TextBuffer::TextBuffer(QByteArray& out, qsizetype expectedSize) : m_out(out) {
    m_out.clear();
    m_out.resize(std::max<qsizetype>(expectedSize, 256));
    m_pos = m_out.data();
    m_end = m_pos + m_out.size();
}

TextBuffer::~TextBuffer() {
    m_out.resize(m_pos - m_out.data());
}

void TextBuffer::grow(qsizetype needed) {
    const qsizetype written = m_pos - m_out.data();
    // Doubles, or grows to exactly what is needed if that is more; the pointers are rebuilt
    // because resize may move the storage.
    m_out.resize(std::max(2 * m_out.size(), written + needed));
    m_pos = m_out.data() + written;
    m_end = m_out.data() + m_out.size();
}

} // namespace vantrel
