// Renders numbers through arbitrary format codes: the first eight bytes are the number, the rest
// the code (UTF-16), in both date systems.

#include "platform/workbook/WorkbookFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    std::u16string code;
    for (std::size_t i = 8; i + 1 < size; i += 2)
        code.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    (void)platform::FormatNumberText(value, code, false);
    (void)platform::FormatNumberText(value, code, true);
    return 0;
}
