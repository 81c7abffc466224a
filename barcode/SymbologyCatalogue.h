#pragma once

#include <QString>

#include <array>
#include <vector>

namespace vantrel {

enum class SymbologyKind : int {
    Linear = 1,         // single-line input
    TwoDimensional = 2, // multi-line input, "Load" button shown
};

// One stored catalogue row: fixed-width ASCII texts and libzint numbers.
struct SymbologyEntry {
    char name[52];
    int symbology;
    unsigned char enabled;
    char charset[64];
    char example[131];
    SymbologyKind kind;
};

inline constexpr int kSymbologyCount = 27;
extern const std::array<SymbologyEntry, kSymbologyCount> kSymbologyCatalogue;

// One offered entry as the symbology list holds it.
class SymbologyItem {
public:
    SymbologyItem(const char* name, int symbology, const char* charset, const char* example,
                  SymbologyKind kind);

    QString name;
    int symbology;
    QString charset;
    QString example;
    SymbologyKind kind;
};

// The offered entries of `catalogue` (rows with enabled = 0 left out) in the order of the symbology
// list: sorted by name, ignoring case, each item placed as it is added.
std::vector<SymbologyItem> sortedSymbologyItems(const SymbologyEntry* catalogue, std::size_t count);
std::vector<SymbologyItem> sortedSymbologyItems();

} // namespace vantrel
