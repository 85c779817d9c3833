// The row record pool: freed pieces are handed out again, and once everything is back the next
// pieces are cut in order from the start.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "Tavo/controls/grid/RowPool.h"

namespace
{

std::vector<void*> Take(CRowPool& pool, size_t count, size_t bytes)
{
    std::vector<void*> pieces;
    for (size_t i = 0; i < count; ++i) {
        pieces.push_back(pool.Allocate(bytes));
        std::memset(pieces.back(), static_cast<int>(i), bytes);
    }
    return pieces;
}

} // namespace

// Pieces of two sizes freed one at a time go to the next request of their own size; more pieces
// than a block holds stay apart from each other.
TEST(RowPoolTest, FreedPiecesServeTheNextRequestOfTheirSize)
{
    CRowPool pool;
    constexpr size_t kSmall = 48;
    constexpr size_t kLarge = 304;
    std::vector<void*> small = Take(pool, 5000, kSmall);
    std::vector<void*> large = Take(pool, 5000, kLarge);
    const std::set<void*> distinct(large.begin(), large.end());
    EXPECT_EQ(distinct.size(), large.size());
    for (size_t i = 0; i < large.size(); ++i)
        ASSERT_EQ(*static_cast<unsigned char*>(large[i]), static_cast<unsigned char>(i)) << i;

    pool.Free(small[10], kSmall);
    pool.Free(large[20], kLarge);
    pool.Free(large[30], kLarge);
    EXPECT_EQ(pool.Allocate(kLarge), large[30]);
    EXPECT_EQ(pool.Allocate(kSmall), small[10]);
    EXPECT_EQ(pool.Allocate(kLarge), large[20]);
    EXPECT_NE(pool.Allocate(kLarge), large[20]);
}

// Whether the pieces come back one by one or all at once, the next run of requests gets the
// same memory in the same order, and no piece freed before is handed out twice.
TEST(RowPoolTest, EmptiedPoolCutsAgainFromTheStart)
{
    constexpr size_t kBytes = 296;
    for (const bool allAtOnce : {false, true}) {
        SCOPED_TRACE(allAtOnce);
        CRowPool pool;
        const std::vector<void*> first = Take(pool, 8000, kBytes);
        pool.Free(first[3], kBytes);
        (void)pool.Allocate(kBytes);
        if (allAtOnce) {
            pool.FreeAll();
        } else {
            for (void* piece : first)
                pool.Free(piece, kBytes);
        }
        const std::vector<void*> again = Take(pool, 8000, kBytes);
        EXPECT_EQ(again, first);
    }
}
