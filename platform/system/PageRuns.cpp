#include "platform/system/PageRuns.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform
{

void* MapPageSpan(std::size_t bytes) noexcept
{
    const std::size_t span = PageSpanBytes(bytes == 0 ? 1 : bytes);
    // A run more is mapped so that an aligned span lies inside; the rest is unmapped.
    const std::size_t whole = span + kPageRunBytes;
    void* mapped = mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* const base = static_cast<char*>(mapped);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(base);
    char* const start = base + ((kPageRunBytes - at % kPageRunBytes) % kPageRunBytes);
    if (start > base)
        (void)munmap(base, static_cast<std::size_t>(start - base));
    char* const after = start + span;
    if (base + whole > after)
        (void)munmap(after, static_cast<std::size_t>(base + whole - after));
    return start;
}

void* MapPageRun() noexcept
{
    return MapPageSpan(kPageRunBytes);
}

void UnmapPages(void* at, std::size_t bytes) noexcept
{
    if (at != nullptr && bytes != 0)
        (void)munmap(at, bytes);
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
