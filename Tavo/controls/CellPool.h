#pragma once
// CCellPool: recycled storage for the grid's rows and per-row cell arrays. Rows of one grid have
// the same width, so freed arrays are handed straight to the next row instead of going back to
// the heap, and new ones are cut from large blocks; a fill of 100,000 rows makes a few hundred
// heap allocations instead of 100,000. Once everything is freed (a grid emptied for a new
// query) cutting starts again at the first block, so the next fill lies in memory in row order.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class CCellPool
{
  public:
    CCellPool() = default;
    ~CCellPool();
    CCellPool(const CCellPool&) = delete;
    CCellPool& operator=(const CCellPool&) = delete;

    void* Allocate(size_t bytes);
    void Free(void* block, size_t bytes);

  private:
    static constexpr size_t kBlockBytes = 1 << 20;
    static constexpr size_t kLargest = kBlockBytes / 8;

    std::unordered_map<size_t, std::vector<void*>> m_free;
    std::vector<char*> m_blocks;
    size_t m_current = 0; // the block being cut
    size_t m_used = 0;
    size_t m_live = 0; // pieces handed out and not yet freed
};

// The allocator of a row's cell array: storage from the owning grid's pool.
template <class T> class CellAllocator
{
  public:
    using value_type = T;
    explicit CellAllocator(CCellPool* pool) noexcept : m_pool(pool) {}
    template <class U> CellAllocator(const CellAllocator<U>& other) noexcept : m_pool(other.Pool()) {}
    T* allocate(size_t n) { return static_cast<T*>(m_pool->Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { m_pool->Free(p, n * sizeof(T)); }
    CCellPool* Pool() const noexcept { return m_pool; }
    template <class U> bool operator==(const CellAllocator<U>& other) const noexcept
    {
        return m_pool == other.Pool();
    }

  private:
    CCellPool* m_pool;
};
