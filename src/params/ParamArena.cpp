#include "src/params/ParamArena.h"
#include "src/params/ParamArenaBlocks.h"

#include "platform/system/PageRuns.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

// Blocks are aligned to their size, so the block of any part carved from it is its address with
// the low bits cleared: a part needs no word of its own to find it. The count holds, besides the
// parts in use, a large bias while the block is still being carved (parts may be given back on
// any thread meanwhile); the parts carved are added at once when carving moves on.
struct CParamArena::Block {
    std::atomic<long long> live;
};

namespace
{

// Blocks are cut from runs of the system's memory whose pages are made a run at a time: the
// first large reply of a process then does not fault in each of its thousands of pages.
constexpr std::size_t kBlockBytes = kParamArenaBlockBytes;
static_assert(platform::kPageRunBytes % kBlockBytes == 0);
constexpr long long kCarving = 1LL << 40;

// Blocks given back keep their pages for the next reply: a block whose pages went back to the
// system costs their faults again when the next reply is read. As many are kept as the largest reply of late
// held at once, and at least this many (32 MB, a 10 MB reply's tree); beyond it a block's pages go back and
// the block itself waits empty.
constexpr std::size_t kKeptBlocks = 1024;

struct KeptBlock {
    KeptBlock* next;
};
std::mutex blocksMutex;
KeptBlock* keptBlocks = nullptr;
std::size_t keptCount = 0;
KeptBlock* emptiedBlocks = nullptr;
std::size_t emptiedCount = 0;
// Emptied blocks kept mapped for later trees, at most; beyond them an emptied block is unmapped,
// so that bodies taken over reply after reply do not pile up as address space.
constexpr std::size_t kMostEmptied = 4096;
std::size_t blocksCut = 0;
// Blocks taken over from outside the runs, less those unmapped since.
std::size_t blocksAdopted = 0;
std::size_t blocksUnmapped = 0;
// Blocks taken and not yet given back; the most of them at once since their count last fell to
// kKeptBlocks (the reply being read or shown), and that figure for the reply before it.
std::size_t blocksInUse = 0;
std::size_t peakInUse = 0;
std::size_t lastPeakInUse = 0;
// What is left of the run blocks are cut from, and where its pages made so far end.
char* runNext = nullptr;
char* runEnd = nullptr;
char* runMadeEnd = nullptr;

std::size_t KeptBlocksWanted()
{
    return std::max({kKeptBlocks, peakInUse, lastPeakInUse});
}

void* TakeBlockLocked()
{
    if (KeptBlock* kept = keptBlocks) {
        keptBlocks = kept->next;
        --keptCount;
        return kept;
    }
    if (KeptBlock* emptied = emptiedBlocks) {
        emptiedBlocks = emptied->next;
        --emptiedCount;
        return emptied;
    }
    if (runNext == runEnd) {
        char* const run = static_cast<char*>(platform::MapPageRun());
        if (run == nullptr)
            return nullptr;
        runNext = run;
        runEnd = run + platform::kPageRunBytes;
        runMadeEnd = run;
    }
    if (runNext == runMadeEnd) {
        // A block is filled from its start once cut, so its pages are made at once, with as
        // many more of the run's as blocks were cut before it: a small tree pays for about the
        // pages it takes, a large one for a call per run.
        const std::size_t ahead = std::min(static_cast<std::size_t>(runEnd - runNext),
                                           std::max<std::size_t>(1, blocksCut) * kBlockBytes);
        platform::MakePages(runNext, ahead);
        runMadeEnd = runNext + ahead;
    }
    void* const block = runNext;
    runNext += kBlockBytes;
    ++blocksCut;
    return block;
}

void* TakeBlock()
{
    std::lock_guard<std::mutex> lock(blocksMutex);
    void* const block = TakeBlockLocked();
    if (block != nullptr)
        peakInUse = std::max(peakInUse, ++blocksInUse);
    return block;
}

void EmptyBlock(void* raw) noexcept
{
    if (emptiedCount >= kMostEmptied) {
        platform::UnmapPages(raw, kBlockBytes);
        ++blocksUnmapped;
        return;
    }
    platform::DropPages(raw, kBlockBytes);
    emptiedBlocks = new (raw) KeptBlock{emptiedBlocks};
    ++emptiedCount;
}

void GiveBackBlock(void* raw) noexcept
{
    std::lock_guard<std::mutex> lock(blocksMutex);
    if (--blocksInUse == kKeptBlocks) {
        // A large reply is gone: the blocks kept from now on are sized to it, and those kept
        // for a larger one before it give their pages back.
        lastPeakInUse = peakInUse;
        peakInUse = blocksInUse;
        while (keptCount > KeptBlocksWanted()) {
            KeptBlock* const kept = keptBlocks;
            keptBlocks = kept->next;
            --keptCount;
            EmptyBlock(kept);
        }
    }
    if (keptCount < KeptBlocksWanted()) {
        keptBlocks = new (raw) KeptBlock{keptBlocks};
        ++keptCount;
        return;
    }
    EmptyBlock(raw);
}

thread_local CParamArena* innermost = nullptr;
thread_local const void* carvedJustNow = nullptr;

std::size_t RoundUp(std::size_t size, std::size_t alignment)
{
    return (size + alignment - 1) & ~(alignment - 1);
}

} // namespace

std::size_t ParamArenaResidentBytes() noexcept
{
    std::lock_guard<std::mutex> lock(blocksMutex);
    return (blocksCut + blocksAdopted - blocksUnmapped - emptiedCount) * kBlockBytes;
}

std::size_t ParamArenaKeptBytes() noexcept
{
    std::lock_guard<std::mutex> lock(blocksMutex);
    return keptCount * kBlockBytes;
}

void ParamArenaAdoptPages(void* at, std::size_t bytes) noexcept
{
    std::lock_guard<std::mutex> lock(blocksMutex);
    char* const begin = static_cast<char*>(at);
    for (char* block = begin; block + kBlockBytes <= begin + bytes; block += kBlockBytes) {
        ++blocksAdopted;
        if (keptCount < KeptBlocksWanted()) {
            keptBlocks = new (block) KeptBlock{keptBlocks};
            ++keptCount;
        } else {
            EmptyBlock(block);
        }
    }
}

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
    if (open != nullptr &&
        open->live.fetch_add(carved - kCarving, std::memory_order_acq_rel) == kCarving - carved) {
        open->~Block();
        GiveBackBlock(open);
    }
    open = nullptr;
    next = end = nullptr;
    carved = 0;
}

// Texts are carved from the top of the block down and everything else from the bottom up, so
// that no text leaves a gap for the alignment of the node after it.
void* CParamArena::Carve(std::size_t size, std::size_t alignment)
{
    static_assert(kLargestPart == kBlockBytes / 16);
    char* slot = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(next), alignment));
    if (open == nullptr || slot + size > end) {
        DropOpenBlock();
        void* raw = TakeBlock();
        if (raw == nullptr)
            throw std::bad_alloc();
        open = new (raw) Block{kCarving};
        next = static_cast<char*>(raw) + RoundUp(sizeof(Block), alignof(std::max_align_t));
        end = static_cast<char*>(raw) + kBlockBytes;
        slot = next;
    }
    ++carved;
    if (alignment == 1) {
        end -= size;
        return end;
    }
    next = slot + size;
    return slot;
}

void* CParamArena::AllocateNode(std::size_t size)
{
    constexpr std::size_t kFront = sizeof(void*);
    if (innermost != nullptr && size <= kLargestPart) {
        char* raw = static_cast<char*>(innermost->Carve(kFront + size, alignof(void*)));
        *reinterpret_cast<Block**>(raw) = innermost->open;
        return raw + kFront;
    }
    char* raw = static_cast<char*>(::operator new(kFront + size));
    *reinterpret_cast<Block**>(raw) = nullptr;
    return raw + kFront;
}

void CParamArena::FreeNode(void* node) noexcept
{
    if (node == nullptr)
        return;
    char* raw = static_cast<char*>(node) - sizeof(void*);
    if (*reinterpret_cast<Block**>(raw) == nullptr)
        ::operator delete(raw);
    else
        Release(raw);
}

void* CParamArena::AllocateTreeNode(std::size_t size)
{
    if (innermost != nullptr) {
        void* node = innermost->Carve(size, alignof(void*));
        carvedJustNow = node;
        return node;
    }
    return ::operator new(size);
}

bool CParamArena::TakeCarvedMark(const void* node) noexcept
{
    if (carvedJustNow != node)
        return false;
    carvedJustNow = nullptr;
    return true;
}

void CParamArena::FreeTreeNode(void* node, bool carved) noexcept
{
    if (node == nullptr)
        return;
    if (carved)
        Release(node);
    else
        ::operator delete(node);
}

char* CParamArena::CarveText(std::size_t bytes)
{
    if (innermost == nullptr || bytes > kLargestPart)
        return nullptr;
    return static_cast<char*>(innermost->Carve(bytes, 1));
}

void* CParamArena::CarveStorage(std::size_t bytes)
{
    if (innermost == nullptr || bytes > kLargestPart)
        return nullptr;
    return innermost->Carve(bytes, alignof(void*));
}

void CParamArena::Retain(const void* part, long long holders) noexcept
{
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(part) & ~(kBlockBytes - 1));
    block->live.fetch_add(holders, std::memory_order_relaxed);
}

void CParamArena::Release(const void* part) noexcept
{
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(part) & ~(kBlockBytes - 1));
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        GiveBackBlock(block);
    }
}
