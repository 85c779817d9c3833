#pragma once
// Memory taken from the system in runs aligned to their size, their pages made a part at a time
// as the parts are taken: a structure of tens of megabytes built at once (a large reply's tree)
// then costs a call per part the first time it is touched instead of a fault per page, and a
// small one pays only for the parts it takes.

#include <cstddef>

namespace platform
{

constexpr std::size_t kPageRunBytes = 2 * 1024 * 1024;

// A fresh run of kPageRunBytes aligned to kPageRunBytes, reading as zeros, its pages not yet
// made; null when the system has no room. Their pages go back with DropPages, and a part no
// longer wanted with UnmapPages.
[[nodiscard]] void* MapPageRun() noexcept;

// Makes the pages of [at, at + bytes) in one call, ahead of their first writes.
void MakePages(void* at, std::size_t bytes) noexcept;

// Gives the pages of [at, at + bytes) back to the system; the range stays usable and reads as
// zeros, its pages faulted in again when next written.
void DropPages(void* at, std::size_t bytes) noexcept;

// A fresh span of at least bytes, a whole number of runs aligned as a run is, reading as zeros,
// its pages made as they are written; null when the system has no room. Parts of it may go to
// other holders (a large reply's body, once read, to the reply's tree); each holder gives back
// what it keeps with UnmapPages.
[[nodiscard]] void* MapPageSpan(std::size_t bytes) noexcept;
[[nodiscard]] constexpr std::size_t PageSpanBytes(std::size_t bytes) noexcept
{
    return (bytes + kPageRunBytes - 1) / kPageRunBytes * kPageRunBytes;
}

// Unmaps [at, at + bytes), whole pages of a run or span.
void UnmapPages(void* at, std::size_t bytes) noexcept;

} // namespace platform
