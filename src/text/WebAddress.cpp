#include "src/text/WebAddress.h"

#include <strings.h>

bool IsPlainWebAddress(std::string_view address)
{
    size_t start = 0;
    if (address.size() >= 7 && strncasecmp(address.data(), "http://", 7) == 0)
        start = 7;
    else if (address.size() >= 8 && strncasecmp(address.data(), "https://", 8) == 0)
        start = 8;
    else
        return false;
    for (const unsigned char c : address) {
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    const size_t end = address.find_first_of("/?#", start);
    const std::string_view authority =
        address.substr(start, end == std::string_view::npos ? end : end - start);
    return !authority.empty() && authority.find('@') == std::string_view::npos;
}
