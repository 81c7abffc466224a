#pragma once
#ifndef Q_MOC_RUN // moc cannot read <compare>; it reaches this header through the widgets' headers
#include <compare>
#endif
namespace vantrel {

// A symbology as the catalogue, the settings and libzint know it. The number is libzint's (BARCODE_*); it
// is what settings files, label documents and the command line store, so it never changes meaning.
class Symbology {
public:
    constexpr explicit Symbology(int zintNumber) : m_number(zintNumber) {}

    // libzint's number, for libzint itself, files, stored settings and the command line.
    constexpr int number() const { return m_number; }

    constexpr auto operator<=>(const Symbology&) const = default;

private:
    int m_number;
};

} // namespace vantrel
