#include "platform/system/PageRuns.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform
{

void* MapPageRun() noexcept
{
    // Twice the size is mapped so that an aligned run lies inside; the rest is unmapped.
    void* mapped = mmap(nullptr, 2 * kPageRunBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* const base = static_cast<char*>(mapped);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(base);
    char* const run = base + ((kPageRunBytes - at % kPageRunBytes) % kPageRunBytes);
    if (run > base)
        (void)munmap(base, static_cast<std::size_t>(run - base));
    char* const after = run + kPageRunBytes;
    (void)munmap(after, static_cast<std::size_t>(base + 2 * kPageRunBytes - after));
    return run;
}

void MakePages(void* at, std::size_t bytes) noexcept
{
    // Large pages are not asked for: where none is free (the system's memory held by its file
    // cache, as on a machine that has run a while), each would stall in reclaim and compaction
    // for longer than its 512 small pages take. Where the call is unknown, the pages fault in
    // as they are written.
    (void)madvise(at, bytes, MADV_POPULATE_WRITE);
}

void DropPages(void* at, std::size_t bytes) noexcept
{
    (void)madvise(at, bytes, MADV_DONTNEED);
}

} // namespace platform
