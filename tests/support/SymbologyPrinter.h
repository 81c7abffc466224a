#pragma once

#include "barcode/Symbology.h"

#include <ostream>

namespace vantrel {

// Lets Google Test and failure messages print a symbology as libzint's number.
inline std::ostream& operator<<(std::ostream& os, Symbology symbology) {
    return os << symbology.number();
}

} // namespace vantrel
