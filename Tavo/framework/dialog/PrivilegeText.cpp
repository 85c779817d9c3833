/*
 * Converts between the decimal privilege text and the 32-bit mask, reversing the bytes in both
 * directions. Reversing twice restores the value, so a written mask reads back unchanged.
 */
#include "Tavo/framework/dialog/PrivilegeText.h"

namespace
{

bool IsPrivilegeBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

uint32_t PrivilegeMaskFromText(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && IsPrivilegeBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Parsed in 64 bits; once past 32 bits the digits that follow cannot bring it back.
    uint64_t magnitude = 0;
    // Once set, this stops the accumulation, so a long run of digits cannot wrap the 64 bits.
    bool overflow = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (!overflow)
            magnitude = magnitude * 10 + static_cast<uint64_t>(text[at] - '0');
        if (magnitude > 0xFFFFFFFFull)
            overflow = true;
    }
    // Overflow is tested before the sign. "-1" becomes 0xFFFFFFFF, and "1" becomes 0x01000000
    // after the swap.
    uint32_t wire = 0;
    if (overflow)
        wire = 0xFFFFFFFFu;
    else if (negative)
        wire = static_cast<uint32_t>(0x100000000ull - magnitude);
    else
        wire = static_cast<uint32_t>(magnitude);
    return SwapPrivilegeBytes(wire);
}

std::string PrivilegeTextFromMask(uint32_t mask)
{
    return std::to_string(SwapPrivilegeBytes(mask));
}
