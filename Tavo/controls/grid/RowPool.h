#pragma once
// CRowPool: recycled storage for the grid's row records. Freed records are handed straight to
// the next row instead of going back to the heap, and new ones are cut from large blocks; a
// fill of 100,000 rows makes a few dozen heap allocations instead of 100,000. Once every record
// is freed (a grid emptied for a new query) cutting starts again at the first block, so the
// next fill lies in memory in row order.

#include <cstddef>
#include <unordered_map>
#include <vector>

class CRowPool
{
  public:
    CRowPool() = default;
    ~CRowPool();
    CRowPool(const CRowPool&) = delete;
    CRowPool& operator=(const CRowPool&) = delete;

    void* Allocate(size_t bytes);
    void Free(void* block, size_t bytes);
    // Takes back every piece at once; the caller has destroyed what they held.
    void FreeAll();

  private:
    static constexpr size_t kBlockBytes = 1 << 20;
    static constexpr size_t kLargest = kBlockBytes / 8;

    std::unordered_map<size_t, std::vector<void*>> m_free;
    // Pieces waiting in m_free: a fill into an emptied grid finds none without a lookup per row.
    size_t m_freePieces = 0;
    std::vector<char*> m_blocks;
    size_t m_current = 0; // the block being cut
    size_t m_used = 0;
    size_t m_live = 0; // pieces handed out and not yet freed
};
