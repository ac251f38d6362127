// CSV tables read from outside text, with header and data lines taken from the first bytes.
#include "engine/tables/ReadCsvTools.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    int headLine = data[0] % 8 - 1;
    int dataLine = data[1] % 8 - 1;
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    Engine::ReadCsvTools table(text, headLine, dataLine, 1);
    if (table.GetRowsCount() < 0) std::abort();
    for (int row = -1; row <= table.GetRowsCount(); ++row) {
        for (int col = -1; col <= table.GetColumnCount() && col < 16; ++col)
            table.GetDataByRowAndCol(row, col);
        table.GetDataByRowAndName(row, "a");
    }
    return 0;
}
