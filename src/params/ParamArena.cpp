#include "src/params/ParamArena.h"

#include <atomic>
#include <new>

// Each node is preceded by the block it was carved from (null for a heap node). The block
// counts its living nodes plus one while it is still being carved; nodes may be deleted on
// any thread, so the count is atomic.
struct CParamArena::Block
{
    std::atomic<std::size_t> live{1};
};

namespace
{

// Nodes need no more than pointer alignment (checked where the node class is defined).
constexpr std::size_t kHeader = sizeof(void*);
// Small enough that a few nodes kept from a reply do not hold much, large enough that a 10 MB
// reply needs only a few thousand blocks.
constexpr std::size_t kBlockBytes = 32 * 1024;

thread_local CParamArena* innermost = nullptr;

std::size_t RoundUp(std::size_t size)
{
    return (size + kHeader - 1) / kHeader * kHeader;
}

} // namespace

CParamArena::CParamArena() : outer(innermost)
{
    innermost = this;
}

CParamArena::~CParamArena()
{
    innermost = outer;
    DropOpenBlock();
}

void CParamArena::DropOpenBlock() noexcept
{
    if (open != nullptr && open->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        open->~Block();
        ::operator delete(static_cast<void*>(open));
    }
    open = nullptr;
    next = end = nullptr;
}

void* CParamArena::Carve(std::size_t size)
{
    const std::size_t need = kHeader + RoundUp(size);
    if (open == nullptr || static_cast<std::size_t>(end - next) < need) {
        DropOpenBlock();
        const std::size_t bytes = need + RoundUp(sizeof(Block)) > kBlockBytes
                                      ? need + RoundUp(sizeof(Block))
                                      : kBlockBytes;
        char* raw = static_cast<char*>(::operator new(bytes));
        open = new (raw) Block;
        next = raw + RoundUp(sizeof(Block));
        end = raw + bytes;
    }
    char* slot = next;
    next += need;
    open->live.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<Block**>(slot) = open;
    return slot + kHeader;
}

void* CParamArena::AllocateNode(std::size_t size)
{
    if (innermost != nullptr)
        return innermost->Carve(size);
    char* raw = static_cast<char*>(::operator new(kHeader + size));
    *reinterpret_cast<Block**>(raw) = nullptr;
    return raw + kHeader;
}

void CParamArena::FreeNode(void* node) noexcept
{
    if (node == nullptr)
        return;
    char* raw = static_cast<char*>(node) - kHeader;
    Block* block = *reinterpret_cast<Block**>(raw);
    if (block == nullptr) {
        ::operator delete(raw);
        return;
    }
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        ::operator delete(static_cast<void*>(block));
    }
}
