#include "Tavo/wms/goods/GbkLimit.h"

std::string CutGbkToBytes(const std::string& gbk, size_t maxBytes)
{
    size_t end = 0;
    while (end < gbk.size()) {
        // A lead byte of 0x81 and above starts a two-byte character.
        const size_t step = static_cast<unsigned char>(gbk[end]) >= 0x81 && end + 1 < gbk.size() ? 2 : 1;
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return gbk.substr(0, end);
}
