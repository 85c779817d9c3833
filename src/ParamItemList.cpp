/*
 * Manages one hand-allocated block of owning pointers, in which the first count slots are live
 * objects and the rest, up to room, are raw memory. Adding goes through Grow and reserve, which
 * move the pointers into a larger block; removing destroys slots and keeps the block for reuse.
 */
#include "src/ParamItemList.h"

#include "src/ParamItem.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

static_assert(sizeof(CParamItemList) == 16, "the list is meant to stay a pointer and two counts");

namespace
{

constexpr std::size_t kMostItems = std::numeric_limits<std::uint32_t>::max();

} // namespace

CParamItemList& CParamItemList::operator=(CParamItemList&& other) noexcept
{
    if (this != &other) {
        // The old nodes go last: other may belong to one of them.
        CParamItemList old(std::move(*this));
        swap(other);
    }
    return *this;
}

CParamItemList::~CParamItemList()
{
    clear();
    ::operator delete(static_cast<void*>(items));
}

void CParamItemList::Grow(size_type needed)
{
    // Doubling keeps repeated appends cheap: a room of 8 becomes 16, while an empty list gets just
    // the one slot asked for.
    reserve(std::max<size_type>(needed, std::min<size_type>(size_type{room} * 2, kMostItems)));
}

void CParamItemList::reserve(size_type wanted)
{
    if (wanted <= room)
        return;
    if (wanted > kMostItems)
        throw std::length_error("too many nodes in one list");
    auto* fresh = static_cast<value_type*>(::operator new(wanted * sizeof(value_type)));
    // Moving leaves null pointers behind, so destroying the old slots deletes no node.
    std::uninitialized_move_n(items, count, fresh);
    std::destroy_n(items, count);
    ::operator delete(static_cast<void*>(items));
    items = fresh;
    room = static_cast<std::uint32_t>(wanted);
}

CParamItemList::iterator CParamItemList::insert(const_iterator place, value_type&& item)
{
    // Kept as an index because push_back may replace the block and leave place dangling. Rotation
    // then brings the new last item into position: X inserted at 1 turns A B C X into A X B C.
    const auto at = static_cast<size_type>(place - items);
    push_back(std::move(item));
    std::rotate(items + at, items + count - 1, items + count);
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
    if (from == to)
        return from;
    // An erased node is deleted when a later one is moved onto it, or with the tail left behind.
    value_type* kept = std::move(to, end(), from);
    const std::uint32_t old = count;
    count = static_cast<std::uint32_t>(kept - items);
    std::destroy(kept, items + old);
    return from;
}

void CParamItemList::pop_back()
{
    --count;
    std::destroy_at(items + count);
}

void CParamItemList::clear() noexcept
{
    // The count drops to zero first, so a node destructor that reaches this list finds it empty.
    const std::uint32_t old = std::exchange(count, 0);
    std::destroy_n(items, old);
}

void CParamItemList::resize(size_type wanted)
{
    if (wanted < count) {
        const std::uint32_t old = count;
        count = static_cast<std::uint32_t>(wanted);
        std::destroy(items + wanted, items + old);
        return;
    }
    reserve(wanted);
    // The added slots hold null pointers, not new nodes.
    std::uninitialized_value_construct(items + count, items + wanted);
    count = static_cast<std::uint32_t>(wanted);
}
