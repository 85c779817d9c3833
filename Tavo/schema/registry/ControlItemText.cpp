#include "Tavo/schema/registry/ControlItemText.h"

#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"

#include <algorithm>
#include <array>
#include <string_view>

CString ItemTextToGbk(const std::string& utf8)
{
    // ASCII reads the same in both encodings; only other text goes through the converter.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
    return ascii ? CString(utf8) : CString(platform::Utf8ToGbkString(utf8));
}

CString TrimItemNumber(const CString& text, size_t limit)
{
    // Most numbers of a list come without zeros or blanks to trim: they are shown as they are,
    // as the trimming below would leave them.
    const std::string& number = text.str();
    const auto trimmable = [](char c) { return c == '0' || c == ' ' || c == '.'; };
    if (!number.empty() && number.size() <= std::min<size_t>(limit, 31) && !trimmable(number.front()) &&
        (number.find('.') == std::string::npos || !trimmable(number.back())) &&
        number.find('\0') == std::string::npos)
        return text;
    char buffer[32] = {};
    text.str().copy(buffer, std::min<size_t>(limit, sizeof buffer - 1));
    TrimNumberZeros(buffer);
    return CString(buffer);
}
