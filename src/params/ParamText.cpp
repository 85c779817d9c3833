/*
 * Makes and frees the bytes behind a node's value, and keeps the process-wide table that turns
 * names into numbers and back. A value is replaced whole: the new word is made first, then Adopt
 * drops the old bytes and stores it. Intern tries the thread's cache and then the locked table,
 * which enters a new text; reading a name goes from its number straight to its entry. Entries and
 * their texts are never moved or freed, which is why a number can stand for its text anywhere in
 * the process.
 */
#include "src/params/ParamText.h"

#include "src/params/ParamArena.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <ostream>
#include <vector>

static_assert(sizeof(void*) == 8, "a value keeps its pointer in the low 48 bits of a word");
static_assert(sizeof(CParamText) == 8 && sizeof(CParamName) == 4, "the node's layout counts on these");

// Only for a word whose length bits are all ones; for other words nothing was written in front of
// the bytes.
std::size_t CParamText::LongLength() const noexcept
{
    std::size_t length = 0;
    std::memcpy(&length, data() - sizeof length, sizeof length);
    return length;
}

void CParamText::Drop() noexcept
{
    char* bytes = reinterpret_cast<char*>(word & kPointerBits);
    // kArena is both top bits and kHeap only the upper one, so the whole mask is compared; a plain
    // non-zero test would take heap words for arena ones.
    if ((word & kArena) == kArena) {
        CParamArena::Release(bytes);
    } else {
        // The word points at the text, not at the block: a long text's block begins at the length
        // in front of it.
        const bool longText = ((word >> 48) & kLengthBits) == kLengthBits;
        ::operator delete(longText ? bytes - sizeof(std::size_t) : bytes);
    }
    word = kEmpty;
}

void CParamText::Assign(std::string_view text)
{
    const std::size_t length = text.size();
    // "abc" becomes 0x0400000000636261: the bytes from the low end up, and 7 - 3 = 4 in the top
    // byte, from which size() gets 3 back.
    if (length <= 7) {
        Adopt(ShortTextWord(text.data(), length) | (static_cast<std::uint64_t>(7 - length) << 56));
        return;
    }
    // Made before the old bytes go: text may lie in them.
    const bool longText = length >= kLengthBits;
    // kLengthBits is 16383 and serves as the mark for a long text, so 16382 bytes is the longest
    // whose length fits the word.
    const std::size_t front = longText ? sizeof(std::size_t) : 0;
    char* block = static_cast<char*>(::operator new(front + length + 1));
    if (longText)
        std::memcpy(block, &length, sizeof length);
    char* bytes = block + front;
    std::memcpy(bytes, text.data(), length);
    bytes[length] = '\0';
    const std::uint64_t stored = longText ? kLengthBits : length;
    Adopt(reinterpret_cast<std::uintptr_t>(bytes) | (stored << 48) | kHeap);
}

void CParamText::AssignInArena(std::string_view text)
{
    const std::size_t length = text.size();
    char* bytes = length > 7 ? CParamArena::CarveText(length + 1) : nullptr;
    // Short texts, and those for which no room was carved, are stored as Assign does it.
    if (bytes == nullptr) {
        Assign(text);
        return;
    }
    std::memcpy(bytes, text.data(), length);
    bytes[length] = '\0';
    Adopt(reinterpret_cast<std::uintptr_t>(bytes) | (static_cast<std::uint64_t>(length) << 48) | kArena);
}

void CParamText::ShareInArena(const CParamText& carved)
{
    // Only arena bytes are counted by holds. Heap bytes have one owner that deletes them, so they
    // are copied.
    if ((carved.word & kArena) != kArena) {
        Assign(carved.view());
        return;
    }
    if (&carved == this)
        return;
    // The new sharer needs a hold of its own, since Drop will give one back for it.
    CParamArena::Retain(carved.data());
    Adopt(carved.word);
}

std::ostream& operator<<(std::ostream& out, const CParamText& text)
{
    return out << text.view();
}

std::ostream& operator<<(std::ostream& out, const CParamName& text)
{
    return out << text.view();
}

namespace
{

// The table of names. Entries are found by number without a lock: pages of entries that never
// move, each written once before its number is handed out. Finding a number by text takes the
// lock, behind a small cache on each thread.
struct NameEntry {
    const char* bytes;
    std::uint32_t size;
    // Kept so that Rehash need not read the texts again and Find compares a text only when the
    // hashes agree.
    std::uint32_t hash;
};

constexpr std::uint32_t kPageBits = 12;
constexpr std::uint32_t kPageSize = 1U << kPageBits;
constexpr std::uint32_t kMostPages = 1U << 18; // 2^30 names, the numbers the marks leave

// The first page holds the names the reader gives without a look-up, in the order of
// CParamName::Known, so that those and the empty name work before anything was entered.
constinit NameEntry firstPage[kPageSize] = {{"", 0, 0},       {"item", 4, 0},   {"array", 5, 0},
                                            {"object", 6, 0}, {"string", 6, 0}, {"bool", 4, 0},
                                            {"float", 5, 0}};
// Must match both the filled entries of firstPage and CParamName::Known: the first name added gets
// this number.
constexpr std::uint32_t kKnownCount = 7;
// Static, not allocated: only the pages in use are ever touched.
constinit std::atomic<NameEntry*> pages[kMostPages]{firstPage};

const NameEntry& EntryOf(std::uint32_t number) noexcept
{
    // Number 4100 is entry 4 of page 1. The acquire pairs with Add's release of the page pointer.
    // An entry is filled after its page is published, so a thread sees it through whatever handed
    // it the number, such as the table's lock.
    return pages[number >> kPageBits].load(std::memory_order_acquire)[number & (kPageSize - 1)];
}

std::uint32_t HashOf(std::string_view text) noexcept
{
    // The length goes in first because the last bytes are padded with zeros: "a" and "a" followed
    // by a zero byte would otherwise hash alike.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, text.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    if (i < text.size()) {
        std::uint64_t w = 0;
        std::memcpy(&w, text.data() + i, text.size() - i);
        h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    h *= 0xC4CEB9FE1A85EC53ULL;
    return static_cast<std::uint32_t>(h >> 32);
}

// An open hash table whose slots hold only numbers; text and hash are in the pages. Names are
// never removed, so a free slot ends a search.
class CNameTable
{
  public:
    CNameTable() : count(kKnownCount)
    {
        // firstPage starts with zero hashes. They must be set before Rehash places these names, or
        // a look-up of "item" would miss and enter it a second time.
        for (std::uint32_t number = 0; number < kKnownCount; ++number)
            firstPage[number].hash =
                HashOf(std::string_view(firstPage[number].bytes, firstPage[number].size));
        Rehash(1024);
    }

    std::uint32_t Find(std::string_view text, std::uint32_t hash)
    {
        // Held over both the search and Add, so two threads bringing the same new name get one
        // number.
        const std::lock_guard<std::mutex> hold(lock);
        const std::size_t mask = slots.size() - 1;
        // Ends because at least half the slots are kept free.
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint32_t number = slots[at];
            if (number == kFree)
                break;
            const NameEntry& entry = EntryOf(number);
            if (entry.hash == hash && std::string_view(entry.bytes, entry.size) == text)
                return number;
        }
        return Add(text, hash);
    }

  private:
    static constexpr std::uint32_t kFree = ~0U;

    // Called with the lock held (or from the constructor).
    std::uint32_t Add(std::string_view text, std::uint32_t hash)
    {
        const std::uint32_t number = count;
        if ((number >> kPageBits) >= kMostPages)
            throw std::length_error("too many distinct names in parameter trees");
        // Relaxed is enough here, as pages are stored only under the lock.
        NameEntry* page = pages[number >> kPageBits].load(std::memory_order_relaxed);
        if (page == nullptr) {
            page = new NameEntry[kPageSize];
            pages[number >> kPageBits].store(page, std::memory_order_release);
        }
        char* bytes = Keep(text);
        page[number & (kPageSize - 1)] = NameEntry{bytes, static_cast<std::uint32_t>(text.size()), hash};
        ++count;
        // With 1024 slots the 513th name doubles them. Rehash places every number below count, the
        // new one included, so Place is only for the other case.
        if (count * 2 > slots.size())
            Rehash(slots.empty() ? 1024 : slots.size() * 2);
        else
            Place(number, hash);
        return number;
    }

    void Place(std::uint32_t number, std::uint32_t hash)
    {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = hash & mask;
        while (slots[at] != kFree)
            at = (at + 1) & mask;
        slots[at] = number;
    }

    void Rehash(std::size_t size)
    {
        // size must be a power of two, as the searches wrap with size - 1 as a mask.
        slots.assign(size, kFree);
        for (std::uint32_t number = 0; number < count; ++number)
            Place(number, EntryOf(number).hash);
    }

    // The names' texts, packed into pieces that live as long as the process.
    char* Keep(std::string_view text)
    {
        const std::size_t need = text.size() + 1;
        // Long names get their own allocation, so starting a new piece wastes at most 1023 bytes
        // of the old one.
        if (need > 1024) {
            char* own = new char[need];
            std::memcpy(own, text.data(), text.size());
            own[text.size()] = '\0';
            return own;
        }
        // Both pointers are null at first, which gives no room and so makes the first piece.
        if (static_cast<std::size_t>(pieceEnd - pieceNext) < need) {
            pieceNext = new char[kPieceBytes];
            pieceEnd = pieceNext + kPieceBytes;
        }
        char* bytes = pieceNext;
        std::memcpy(bytes, text.data(), text.size());
        bytes[text.size()] = '\0';
        pieceNext += need;
        return bytes;
    }

    static constexpr std::size_t kPieceBytes = 16 * 1024;

    std::mutex lock;
    std::uint32_t count;
    std::vector<std::uint32_t> slots;
    char* pieceNext = nullptr;
    char* pieceEnd = nullptr;
};

// Made on first use and never taken down: names stay valid for code that runs at exit.
CNameTable& Names()
{
    static CNameTable* table = new CNameTable;
    return *table;
}

// The numbers this thread looked up last, by hash.
struct CachedName {
    // A number of 0 marks an unused place; Intern returns before the cache for the empty text.
    std::uint32_t hash = 0;
    std::uint32_t number = 0;
};
constexpr std::size_t kCacheSize = 256;
thread_local std::array<CachedName, kCacheSize> cache{};

} // namespace

const char* CParamName::data() const noexcept
{
    return EntryOf(Number()).bytes;
}

std::size_t CParamName::size() const noexcept
{
    return EntryOf(Number()).size;
}

std::string_view CParamName::view() const noexcept
{
    const NameEntry& entry = EntryOf(Number());
    return {entry.bytes, entry.size};
}

std::uint32_t CParamName::Intern(std::string_view text)
{
    // Keeps the empty text at number 0, which CParamName::empty() tests for.
    if (text.empty())
        return kNone;
    const std::uint32_t hash = HashOf(text);
    CachedName& cached = cache[hash & (kCacheSize - 1)];
    if (cached.number != kNone && cached.hash == hash) {
        const NameEntry& entry = EntryOf(cached.number);
        // Different names can share a 32-bit hash, so the text decides.
        if (std::string_view(entry.bytes, entry.size) == text)
            return cached.number;
    }
    const std::uint32_t number = Names().Find(text, hash);
    // Replaces whatever name had this place; that one is found through the table next time.
    cached = CachedName{hash, number};
    return number;
}
