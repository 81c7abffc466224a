// File names from data, as the batch export makes them: the input's bytes are UTF-16 code units
// (little-endian), so that every code unit, lone surrogates among them, can reach the function.

#include "datalist/BatchFileNames.h"
#include "tests/fuzz/FuzzInput.h"

#include <QtEndian>

namespace vantrel {

namespace {

const QString kFallback = QStringLiteral("17");
constexpr qsizetype kMaxNameUnits = 20;

bool isRemoved(QChar c) {
    const char16_t u = c.unicode();
    return QStringView(u"\\/:?\"<>|").contains(c) || u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x200E ||
           u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool isOnlySpacesAndDots(const QString& name) {
    for (QChar c : name)
        if (c != QLatin1Char(' ') && c != QLatin1Char('.'))
            return false;
    return true;
}

// The name keeps the code's characters in order, nothing added.
bool isTakenFrom(const QString& name, const QString& code) {
    qsizetype at = 0;
    for (QChar c : name) {
        at = code.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

} // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    QString code(qsizetype(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < code.size(); ++i)
        code[i] = QChar(qFromLittleEndian<quint16>(data + 2 * i));
    const QString name = fileNameFromData(code, kFallback);

    requireFuzz(!name.isEmpty(), "empty name");
    requireFuzz(name.size() <= kMaxNameUnits, "name longer than 20 code units");
    requireFuzz(name.isValidUtf16(), "name holds a lone surrogate");
    requireFuzz(!name.startsWith(QLatin1Char('.')), "name starts with a dot");
    requireFuzz(!isOnlySpacesAndDots(name), "name of only spaces and dots");
    for (QChar c : name)
        requireFuzz(!isRemoved(c),
                    QStringLiteral("name keeps U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    requireFuzz(name == kFallback || isTakenFrom(name, code), "name holds characters the code lacks");
    return 0;
}
