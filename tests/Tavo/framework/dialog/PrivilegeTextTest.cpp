// The privilege text of the wire: one reading of every text, whatever the host's byte order.

#include "Tavo/framework/dialog/PrivilegeText.h"

#include <gtest/gtest.h>

namespace
{

TEST(PrivilegeText, ReadsTextsAsTheCLibraryReadsAnUnsignedDecimal)
{
    const struct {
        const char* text;
        uint32_t mask;
    } cases[] = {
        {"16777216", 0x1u},   // the lowest bit travels as the highest byte
        {"128", 0x80000000u}, // the highest bit as the lowest byte
        {"0", 0u},
        {"", 0u}, // no number
        {"abc", 0u},
        {"12abc", 0x0C000000u},      // the numeric prefix
        {"  +256", 0x00010000u},     // blanks and a plus sign
        {"4294967295", 0xFFFFFFFFu}, // the largest 32-bit value
        {"4294967296", 0xFFFFFFFFu}, // beyond 32 bits: clamped
        {"99999999999999999999999", 0xFFFFFFFFu},
        {"-1", 0xFFFFFFFFu},          // a minus counts modulo 2^32
        {"-16777216", 0x000000FFu},   // 0xFF000000 on the wire
        {"-4294967296", 0xFFFFFFFFu}, // a negative text beyond 32 bits is clamped too
        {"-0", 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrivilegeMaskFromText(c.text), c.mask);
    }
}

TEST(PrivilegeText, WritesTheMaskBackAsItWasRead)
{
    for (const uint32_t mask : {0x0u, 0x1u, 0x200u, 0x10000000u, 0x80000000u, 0x80000201u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(mask);
        EXPECT_EQ(PrivilegeMaskFromText(PrivilegeTextFromMask(mask)), mask);
    }
    EXPECT_EQ(PrivilegeTextFromMask(0x1u), "16777216");
    EXPECT_EQ(PrivilegeTextFromMask(0x80000000u), "128");
    EXPECT_EQ(SwapPrivilegeBytes(0x11223344u), 0x44332211u);
}

} // namespace
