/*
 * Makes, fills and frees the storage behind the one-pointer list of owned nodes. push_back,
 * insert, reserve and a growing resize all end in Reserve, which moves the elements to a larger
 * block, and FreeStorage gives a block back the way it was obtained. Destroying an element deletes
 * its node, whose own lists are then destroyed through this same code. The count is therefore
 * lowered before nodes are destroyed in place.
 */
#include "src/params/ParamItemList.h"

#include "src/params/ParamArena.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

static_assert(sizeof(CParamItemList) == sizeof(void*), "the list is meant to stay one pointer");

namespace
{

// The largest capacity that leaves the top bit of the header's room free for kCarvedRoom.
constexpr std::size_t kMostItems = (std::size_t{1} << 31) - 1;

} // namespace

CParamItemList& CParamItemList::operator=(CParamItemList&& other) noexcept
{
    if (this != &other) {
        // The old nodes go last: other may belong to one of them.
        CParamItemList old(std::move(*this));
        // This list is empty by now, so other is left with no storage.
        swap(other);
    }
    return *this;
}

CParamItemList::~CParamItemList()
{
    if (items == nullptr)
        return;
    clear();
    FreeStorage();
}

void CParamItemList::FreeStorage() noexcept
{
    if ((Head()->room & kCarvedRoom) != 0)
        CParamArena::Release(Head());
    else
        ::operator delete(static_cast<void*>(Head()));
}

void CParamItemList::Grow(size_type needed)
{
    // Doubling makes a run of push_backs go through capacities 1, 2, 4, 8. The cap applies to the
    // doubling only: a needed count above it still reaches Reserve, which throws.
    reserve(std::max<size_type>(needed, std::min<size_type>(capacity() * 2, kMostItems)));
}

void CParamItemList::reserve(size_type wanted)
{
    Reserve(wanted, false);
}

void CParamItemList::AdoptInReserved(CAPPParamItem* const* nodes, size_type count)
{
    if (count == 0)
        return;
    const size_type at = size();
    // Nothing has been taken over if this throws, so the nodes are still the caller's.
    Reserve(at + count, true);
    for (size_type i = 0; i < count; ++i)
        ::new (static_cast<void*>(items + at + i)) value_type(nodes[i]);
    Head()->count += static_cast<std::uint32_t>(count);
}

void CParamItemList::Reserve(size_type wanted, bool inArena)
{
    if (wanted <= capacity())
        return;
    if (wanted > kMostItems)
        throw std::length_error("too many nodes in one list");
    const size_type count = size();
    const std::size_t bytes = sizeof(Header) + wanted * sizeof(value_type);
    void* carved = inArena ? CParamArena::CarveStorage(bytes) : nullptr;
    char* block = static_cast<char*>(carved != nullptr ? carved : ::operator new(bytes));
    ::new (static_cast<void*>(block))
        Header{static_cast<std::uint32_t>(count),
               static_cast<std::uint32_t>(wanted) | (carved != nullptr ? kCarvedRoom : 0)};
    auto* fresh = reinterpret_cast<value_type*>(block + sizeof(Header));
    if (items != nullptr) {
        std::uninitialized_move_n(items, count, fresh);
        // The moved-from pointers are null, so this deletes no node.
        std::destroy_n(items, count);
        FreeStorage();
    }
    items = fresh;
}

CParamItemList::iterator CParamItemList::insert(const_iterator place, value_type&& item)
{
    // Kept as an index because push_back may move the elements and leave place dangling.
    const auto at = static_cast<size_type>(place - items);
    push_back(std::move(item));
    std::rotate(items + at, end() - 1, end());
    return items + at;
}

CParamItemList::iterator CParamItemList::erase(const_iterator place)
{
    return erase(place, place + 1);
}

CParamItemList::iterator CParamItemList::erase(const_iterator first, const_iterator last)
{
    value_type* from = items + (first - items);
    value_type* to = items + (last - items);
    // Also keeps a list without storage away from Head().
    if (from == to)
        return from;
    // An erased node is deleted when a later one is moved onto it, or with the tail left behind.
    value_type* kept = std::move(to, end(), from);
    value_type* old = end();
    // Erasing places 1 and 2 of five moves 3 and 4 onto them, leaves a count of 3 and destroys the
    // two emptied places.
    Head()->count = static_cast<std::uint32_t>(kept - items);
    std::destroy(kept, old);
    return from;
}

void CParamItemList::pop_back()
{
    const std::uint32_t last = --Head()->count;
    std::destroy_at(items + last);
}

void CParamItemList::clear() noexcept
{
    if (items == nullptr)
        return;
    const std::uint32_t old = std::exchange(Head()->count, 0);
    std::destroy_n(items, old);
}

void CParamItemList::resize(size_type wanted)
{
    const size_type count = size();
    if (wanted < count) {
        Head()->count = static_cast<std::uint32_t>(wanted);
        std::destroy(items + wanted, items + count);
        return;
    }
    if (wanted == count)
        return;
    reserve(wanted);
    // The added elements are null pointers, not new nodes.
    std::uninitialized_value_construct(items + count, items + wanted);
    Head()->count = static_cast<std::uint32_t>(wanted);
}
