// The in-memory write callback: what it takes, what it keeps after the bytes, and what it
// refuses.

#include "src/http/TransferBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(TransferBufferTest, PartsAreAppendedInOrderAndTheTextStaysTerminated)
{
    std::string buffer;
    const char first[] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(AppendToBuffer(first, 2, 2, &buffer), 4u);
    EXPECT_EQ(AppendToBuffer("ef\0g", 1, 4, &buffer), 4u);
    EXPECT_EQ(buffer, std::string("abcdef\0g", 8));
    EXPECT_EQ(buffer.c_str()[buffer.size()], '\0');
}

TEST(TransferBufferTest, NothingIsTakenForAnEmptyPartAnOverflowingSizeOrNoBuffer)
{
    std::string buffer = "kept";
    const char byte = 'x';
    const struct {
        const char* name;
        const void* data;
        size_t size;
        size_t count;
        void* target;
    } cases[] = {
        {"no bytes", &byte, 0, 5, &buffer},
        {"no count", &byte, 1, 0, &buffer},
        // The product wraps round to 2: taken as it wraps, two bytes would go in.
        {"size times count past size_t", "xy", SIZE_MAX / 2 + 2, 2, &buffer},
        {"no data", nullptr, 1, 1, &buffer},
        {"no buffer", &byte, 1, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppendToBuffer(c.data, c.size, c.count, c.target), 0u);
        EXPECT_EQ(buffer, "kept");
    }
}
