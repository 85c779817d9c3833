// Feeds arbitrary bytes to the workbook reader, then renders every cell it accepted. A refused
// file must leave the model untouched; an accepted one must keep its cells inside the used range.

#include "platform/workbook/WorkbookFormat.h"
#include "platform/workbook/WorkbookReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<BYTE> bytes(data, data + size);
    platform::WorkbookModel model;
    model.sheets.emplace_back().name = u"untouched";
    if (platform::LoadWorkbook(bytes, model) != platform::WorkbookError::None) {
        if (model.sheets.size() != 1 || model.sheets[0].name != u"untouched")
            std::abort();
        return 0;
    }
    if (!model.sheets.empty() &&
        (model.activeSheet < 0 || static_cast<std::size_t>(model.activeSheet) >= model.sheets.size()))
        std::abort();
    for (const platform::WorkbookSheet& sheet : model.sheets) {
        for (const auto& [key, cell] : sheet.cells) {
            const int row = static_cast<int>(key >> 32);
            const int column = static_cast<int>(key & 0xFFFFFFFFu);
            if (row < sheet.firstRow || row > sheet.lastRow || column < sheet.firstColumn ||
                column > sheet.lastColumn)
                std::abort();
            (void)platform::WorkbookCellText(cell, model);
        }
    }
    return 0;
}
