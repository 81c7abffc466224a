#pragma once

// Number formatting and text buffering for the vector writers' documents.

#include <QByteArray>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace vantrel {

// Output formatting: printf's "%.2f", "%.1f" and "%d" with a full stop whatever the locale.
struct Fixed2 {
    float value;
};
struct Fixed1 {
    float value;
};

inline constexpr qsizetype kMaxFixedLength = 48; // "-" and 39 digits of FLT_MAX, ".", decimals
// `decimals` is 1 or 2; putFixed writes at most kMaxFixedLength bytes and returns their end.
char* putFixed(char* out, float value, int decimals);
void appendFixed(QByteArray& out, float value, int decimals);

// A number formatted once and written many times, such as the y and height shared by a row's bars.
class FormattedFixed2 {
public:
    explicit FormattedFixed2(float value) : m_length(std::size_t(putFixed(m_text, value, 2) - m_text)) {}
    std::string_view view() const { return {m_text, m_length}; }

private:
    char m_text[kMaxFixedLength];
    std::size_t m_length;
};

// The products n × scale for whole module counts n from 0 to `count`, formatted once: bars start and
// end on whole modules, so a large symbol formats each of its few distinct numbers only once.
class WholeModuleNumbers {
public:
    WholeModuleNumbers(float scale, int count);
    // This thread's table for `scale` and `count`, formatted again only when they change: a batch writes
    // rows of one scale and mostly one width, and formatting the table costs more than writing a small
    // symbol's bars. Valid until the thread's next call.
    static WholeModuleNumbers& reused(float scale, int count);
    // `modules` outside 0..count is formatted on the spot.
    std::string_view operator()(int modules);

private:
    float m_scale;
    std::vector<char> m_text;
    std::vector<std::size_t> m_starts; // entry n spans m_starts[n] to m_starts[n + 1]
    char m_spare[kMaxFixedLength];
};

namespace layout_detail {

template <std::size_t N> constexpr qsizetype maxLength(const char (&)[N]) {
    return N - 1;
}
inline qsizetype maxLength(std::string_view text) {
    return qsizetype(text.size());
}
inline qsizetype maxLength(const QByteArray& text) {
    return text.size();
}
constexpr qsizetype maxLength(Fixed2) {
    return kMaxFixedLength;
}
constexpr qsizetype maxLength(Fixed1) {
    return kMaxFixedLength;
}
constexpr qsizetype maxLength(int) {
    return 11;
}

template <std::size_t N> char* put(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}
inline char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}
inline char* put(char* out, const QByteArray& text) {
    std::memcpy(out, text.constData(), std::size_t(text.size()));
    return out + text.size();
}
inline char* put(char* out, Fixed2 number) {
    return putFixed(out, number.value, 2);
}
inline char* put(char* out, Fixed1 number) {
    return putFixed(out, number.value, 1);
}
inline char* put(char* out, int number) {
    return std::to_chars(out, out + 11, number).ptr;
}

} // namespace layout_detail

// Writes a document straight into a byte array's own storage, a line at a time, without temporary
// strings or a call into the array per piece. The array holds exactly the written bytes once the
// buffer is destroyed.
class TextBuffer {
public:
    // Replaces `out`'s content; `expectedSize` is a first guess, the buffer grows as needed.
    TextBuffer(QByteArray& out, qsizetype expectedSize);
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    template <class... Pieces> void append(const Pieces&... pieces) {
        using namespace layout_detail;
        const qsizetype needed = (maxLength(pieces) + ...);
        if (m_end - m_pos < needed)
            grow(needed);
        ((m_pos = put(m_pos, pieces)), ...);
    }

private:
    void grow(qsizetype needed);

    QByteArray& m_out;
    char* m_pos;
    char* m_end;
};

} // namespace vantrel
