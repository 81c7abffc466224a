#pragma once

// Symbols for the vector layout and writer tests, encoded by libzint directly with border 0, as the
// worked examples assume, or filled by hand for shapes libzint does not produce.

#include "barcode/BarcodeGenerator.h"
#include "tests/support/SymbologyPrinter.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <cstring>
#include <vector>

namespace vantrel {

inline SymbolPtr encode(Symbology symbology, const char* text, int whitespace = 0) {
    SymbolPtr symbol(ZBarcode_Create());
    symbol->symbology = symbology.number();
    symbol->input_mode = UNICODE_MODE;
    symbol->height = 50;
    symbol->whitespace_width = whitespace;
    EXPECT_EQ(ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(text), 0), 0)
        << symbology << " " << text << ": " << symbol->errtxt;
    return symbol;
}

// Encoded and rasterised, for the writers that read the raster's size.
inline SymbolPtr encodeAndRasterise(Symbology symbology, const char* text, int whitespace = 0) {
    SymbolPtr symbol = encode(symbology, text, whitespace);
    EXPECT_EQ(ZBarcode_Buffer(symbol.get(), 0), 0) << symbol->errtxt;
    return symbol;
}

// `rows` strings of '1' (dark) and '0', one per row.
inline SymbolPtr handMade(Symbology symbology, const std::vector<const char*>& rows, const char* text = "") {
    SymbolPtr symbol(ZBarcode_Create());
    symbol->symbology = symbology.number();
    symbol->rows = int(rows.size());
    symbol->width = int(std::strlen(rows.front()));
    for (int r = 0; r < symbol->rows; ++r)
        for (int c = 0; rows[r][c]; ++c)
            if (rows[r][c] == '1')
                symbol->encoded_data[r][c >> 3] |= static_cast<unsigned char>(1 << (c & 7));
    std::strcpy(reinterpret_cast<char*>(symbol->text), text);
    return symbol;
}

} // namespace vantrel
