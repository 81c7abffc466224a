#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace vantrel {

// Length of the run from `at` that repeats the bytes `distance` back, capped at `end`; a machine word
// compared at a time, as barcode rows are mostly long runs.
inline int repeatedRunLength(const unsigned char* data, int at, int end, int distance) {
    int length = 0;
    for (; at + length + 8 <= end; length += 8) {
        std::uint64_t ahead;
        std::uint64_t behind;
        std::memcpy(&ahead, data + at + length, 8);
        std::memcpy(&behind, data + at + length - distance, 8);
        if (const std::uint64_t differing = ahead ^ behind) {
            const int equalBits = std::endian::native == std::endian::little ? std::countr_zero(differing)
                                                                             : std::countl_zero(differing);
            return length + equalBits / 8;
        }
    }
    while (at + length < end && data[at + length] == data[at + length - distance])
        ++length;
    return length;
}

} // namespace vantrel
