#pragma once
// Privilege masks on the wire: the unsigned decimal text of the 32-bit value whose bytes are the
// mask's bytes in reverse order. Every reader and writer of such a text goes through here, so
// the login, the account and the branch pages agree on one reading of odd texts.

#include <cstdint>
#include <string>
#include <string_view>

// The mask's four bytes reversed, independent of the host's own byte order.
[[nodiscard]] constexpr uint32_t SwapPrivilegeBytes(uint32_t value)
{
    return ((value & 0xFFu) << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) | (value >> 24);
}

// The text read as the C library reads an unsigned decimal: leading blanks and one sign, then
// the longest run of digits ("12abc" is 12, no digits is 0); a minus counts modulo 2^32 and a
// value beyond 32 bits becomes 0xFFFFFFFF. Then the bytes are reversed back into the mask.
[[nodiscard]] uint32_t PrivilegeMaskFromText(std::string_view text);
// The text a save sends for the mask.
[[nodiscard]] std::string PrivilegeTextFromMask(uint32_t mask);
