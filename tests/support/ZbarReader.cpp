#include "tests/support/ZbarReader.h"

#include <zbar.h>

namespace vantrel {

bool readLuminanceWithZbar(const unsigned char* luminance, int width, int height, std::string& text,
                           std::string& format) {
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_t* image = zbar::zbar_image_create();
    zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image, unsigned(width), unsigned(height));
    zbar::zbar_image_set_data(image, luminance, unsigned(width) * unsigned(height), nullptr);
    const bool found = zbar::zbar_scan_image(scanner, image) > 0;
    if (found) {
        const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image);
        text = zbar::zbar_symbol_get_data(symbol);
        format = zbar::zbar_get_symbol_name(zbar::zbar_symbol_get_type(symbol));
    }
    zbar::zbar_image_destroy(image);
    zbar::zbar_image_scanner_destroy(scanner);
    return found;
}

} // namespace vantrel
