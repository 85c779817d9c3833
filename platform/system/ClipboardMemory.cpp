/*
 * Hands out heap blocks whose handle is the data address itself, and keeps a table from address to
 * requested size. Locking, sizing and freeing consult that table, so an untracked address gives
 * null, 0 or the handle back. The mutex guards the table, not the contents of a block.
 */
#include "platform/system/ClipboardMemory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace
{

// Blocks are tracked so that a stale or foreign handle is refused instead of freed twice.
struct Blocks {
    std::mutex lock;
    std::unordered_map<void*, SIZE_T> sizes;
};

Blocks& ClipboardBlocks()
{
    // Not deleted, so code that frees blocks during static destruction still finds the table.
    static auto* blocks = new Blocks;
    return *blocks;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    void* p = (flags & GMEM_ZEROINIT) ? std::calloc(bytes == 0 ? 1 : bytes, 1)
                                      : std::malloc(bytes == 0 ? 1 : bytes);
    if (p == nullptr)
        return nullptr;
    Blocks& t = ClipboardBlocks();
    std::lock_guard<std::mutex> guard(t.lock);
    // A request for 0 bytes allocates 1 but is recorded as 0.
    t.sizes[p] = bytes;
    return p;
}

LPVOID GlobalLock(HGLOBAL block)
{
    Blocks& t = ClipboardBlocks();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.sizes.count(block) != 0 ? block : nullptr;
}

BOOL GlobalUnlock(HGLOBAL block)
{
    (void)block; // blocks never move, so there is no lock count to keep
    return FALSE;
}

SIZE_T GlobalSize(HGLOBAL block)
{
    Blocks& t = ClipboardBlocks();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.sizes.find(block);
    return it != t.sizes.end() ? it->second : 0;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    if (block == nullptr)
        return nullptr;
    {
        Blocks& t = ClipboardBlocks();
        std::lock_guard<std::mutex> guard(t.lock);
        // The entry goes before the memory: a freed address can be reused by another thread's
        // GlobalAlloc, whose new entry a later erase would remove.
        if (t.sizes.erase(block) == 0)
            return block;
    }
    std::free(block);
    return nullptr;
}
