#pragma once
// What the reply trees' blocks hold of the process's memory. The blocks come from runs of their
// own, not from the heap, so the heap's own figures leave them out.

#include <cstddef>

// The bytes of the blocks that keep their pages: those in use and those kept for the next reply.
[[nodiscard]] std::size_t ParamArenaResidentBytes() noexcept;
