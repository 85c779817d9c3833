#pragma once
// Blocks that parameter-tree nodes are carved from while a large tree is read, so that a reply
// of hundreds of thousands of nodes costs a few hundred allocations instead of one per node,
// and its nodes lie side by side for the walks that follow. A block goes back as soon as its
// last node is deleted: nothing is kept once the tree is gone, whatever the allocator's
// settings. Nodes made outside a scope come from the ordinary heap.

#include <cstddef>

class CParamArena
{
  public:
    // While an object of this class lives, nodes made on this thread come from its blocks.
    // Scopes nest; the innermost one is used.
    CParamArena();
    ~CParamArena();
    CParamArena(const CParamArena&) = delete;
    CParamArena& operator=(const CParamArena&) = delete;

    // Storage for one node of size bytes (aligned for pointers): from the innermost scope on this thread, or the heap.
    [[nodiscard]] static void* AllocateNode(std::size_t size);
    // Gives a node's storage back; its block goes once none of its nodes is left.
    static void FreeNode(void* node) noexcept;

  private:
    struct Block;
    void* Carve(std::size_t size);
    void DropOpenBlock() noexcept;

    Block* open = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    CParamArena* outer = nullptr;
};
