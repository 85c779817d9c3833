// Reads arbitrary bytes as a damaged store, as the carry-over does: the page walk when it is
// made, then every row of a table under its root and of the pages no tree reaches. Every row the
// reader hands over must come from the file: its values can never hold more bytes than the file.

#include "Tavo/store/StoreSalvage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1U << 22))
        return 0;
    const CStoreSalvage salvage(std::string(reinterpret_cast<const char*>(data), size));
    const std::map<std::string, size_t> counts = {{"NOTE", 3}, {"OTHER", 5}};
    size_t bytes = 0;
    for (const char* table : {"NOTE", "OTHER"})
        salvage.ReadRows(table, counts, [&bytes](const SalvagedRow& row) {
            for (const SalvagedValue& value : row.values)
                bytes += value.bytes.size();
        });
    // Each page once to the walk of the trees, once to the schema's reading and once to each table's.
    const unsigned long long pages =
        salvage.PageSize() > 0 ? size / static_cast<size_t>(salvage.PageSize()) : 0;
    if (salvage.PagesOpened() > 4 * pages || bytes > 2 * size)
        std::abort();
    return 0;
}
