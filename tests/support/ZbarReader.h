#pragma once

#include <string>

namespace vantrel {

// zbar's header clashes with Qt's, so it is kept in a unit of its own. `luminance` holds width x height
// bytes without padding. Returns false when zbar finds no barcode.
bool readLuminanceWithZbar(const unsigned char* luminance, int width, int height, std::string& text,
                           std::string& format);

} // namespace vantrel
