#pragma once
// Blocks that a large tree's nodes, child lists and value texts are carved from while it is read,
// so that a reply of hundreds of thousands of nodes costs a few hundred allocations instead of
// several per node, and its parts lie side by side for the walks that follow. Each block counts
// the parts carved from it that are still in use and goes back as soon as the last one does: a
// node or value kept from a reply keeps its block, nothing else does. Outside a scope nodes,
// lists and texts come from the ordinary heap.

#include <cstddef>
#include <cstdint>

class CParamArena
{
  public:
    // While an object of this class lives, nodes made on this thread come from its blocks.
    // Scopes nest; the innermost one is used.
    CParamArena();
    ~CParamArena();
    CParamArena(const CParamArena&) = delete;
    CParamArena& operator=(const CParamArena&) = delete;

    // Storage for an object of size bytes (aligned for pointers): from the innermost scope on
    // this thread, or the heap. A word in front of it says which.
    [[nodiscard]] static void* AllocateNode(std::size_t size);
    static void FreeNode(void* node) noexcept;
    // The same for a tree node, without the word: the node keeps where it came from itself.
    // TakeCarvedMark is true once, for the node just carved at node (its constructor asks).
    [[nodiscard]] static void* AllocateTreeNode(std::size_t size);
    [[nodiscard]] static bool TakeCarvedMark(const void* node) noexcept;
    static void FreeTreeNode(void* node, bool carved) noexcept;
    // Bytes for a value's text, or null when no scope is open on this thread or the text is
    // too long for a block (the caller then uses the heap).
    [[nodiscard]] static char* CarveText(std::size_t bytes);
    // Storage aligned for pointers, or null as for CarveText.
    [[nodiscard]] static void* CarveStorage(std::size_t bytes);
    // Gives back a part carved by CarveText or CarveStorage (any address inside it).
    static void Release(const void* part) noexcept;
    // More holders of such a part (one by default), each of which gives it back with Release in
    // turn. A reader that shares many parts counts them and retains a block's at once.
    static void Retain(const void* part, long long holders = 1) noexcept;

    // The same parts from this scope, which must be the innermost one on this thread: a reader
    // that opened it carves hundreds of thousands of parts, and most fit the open block.
    [[nodiscard]] void* CarveStorageHere(std::size_t bytes)
    {
        constexpr std::uintptr_t kAlign = alignof(void*);
        char* slot =
            reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(next) + kAlign - 1) & ~(kAlign - 1));
        if (end - slot < static_cast<std::ptrdiff_t>(bytes))
            return Carve(bytes, kAlign);
        ++carved;
        next = slot + bytes;
        return slot;
    }
    [[nodiscard, gnu::always_inline]] char* CarveTextHere(std::size_t bytes)
    {
        if (bytes > kLargestPart)
            return nullptr;
        if (end - next < static_cast<std::ptrdiff_t>(bytes))
            return static_cast<char*>(Carve(bytes, 1));
        ++carved;
        end -= bytes;
        return end;
    }

    // Longer texts and lists go to the heap, so that a block is never mostly one part.
    static constexpr std::size_t kLargestPart = 2048;

  private:
    struct Block;
    void* Carve(std::size_t size, std::size_t alignment);
    void DropOpenBlock() noexcept;

    Block* open = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    long long carved = 0;
    CParamArena* outer = nullptr;
};
