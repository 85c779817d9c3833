#pragma once
// What the reply trees' blocks hold of the process's memory. The blocks come from runs of their
// own, not from the heap, so the heap's own figures leave them out.

#include <cstddef>

// The bytes of the blocks that keep their pages: those in use and those kept for the next reply.
[[nodiscard]] std::size_t ParamArenaResidentBytes() noexcept;

// The bytes of the blocks kept with their pages for the next reply, not in use now.
[[nodiscard]] std::size_t ParamArenaKeptBytes() noexcept;

// The size of a block; blocks are aligned to it.
inline constexpr std::size_t kParamArenaBlockBytes = 32 * 1024;

// Takes over the blocks of [at, at + bytes), mapped memory whose pages are made (a large reply's
// body, once read past), as blocks for the trees read next: they are taken before any block
// whose pages are still to be made. at and bytes are whole blocks; the pages are the arena's
// from now on.
void ParamArenaAdoptPages(void* at, std::size_t bytes) noexcept;
