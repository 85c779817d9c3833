#pragma once
// The list a parameter-tree node keeps its children (or attributes) in: the interface of a vector
// of owned nodes in one pointer instead of a vector's three, since a large reply has millions of
// nodes and most of them are leaves. The 32-bit size and capacity sit in front of the elements,
// in the same allocation; an empty list that never held anything allocates nothing. Iterators
// are plain pointers, so the standard algorithms work on it as on a vector, and the same
// operations invalidate them.

#include "src/params/ParamArena.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

class CAPPParamItem;

class CParamItemList
{
  public:
    using value_type = std::unique_ptr<CAPPParamItem>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using pointer = value_type*;
    using const_pointer = const value_type*;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    CParamItemList() noexcept = default;
    CParamItemList(CParamItemList&& other) noexcept : items(std::exchange(other.items, nullptr)) {}
    CParamItemList& operator=(CParamItemList&& other) noexcept;
    CParamItemList(const CParamItemList&) = delete;
    CParamItemList& operator=(const CParamItemList&) = delete;
    ~CParamItemList();

    [[nodiscard]] iterator begin() noexcept { return items; }
    [[nodiscard]] iterator end() noexcept { return items + size(); }
    [[nodiscard]] const_iterator begin() const noexcept { return items; }
    [[nodiscard]] const_iterator end() const noexcept { return items + size(); }
    [[nodiscard]] const_iterator cbegin() const noexcept { return items; }
    [[nodiscard]] const_iterator cend() const noexcept { return items + size(); }

    [[nodiscard]] size_type size() const noexcept { return items != nullptr ? Head()->count : 0; }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    [[nodiscard]] size_type capacity() const noexcept
    {
        return items != nullptr ? Head()->room & ~(1U << 31) : 0;
    }
    [[nodiscard]] value_type* data() noexcept { return items; }
    [[nodiscard]] const value_type* data() const noexcept { return items; }

    [[nodiscard]] reference operator[](size_type i) noexcept { return items[i]; }
    [[nodiscard]] const_reference operator[](size_type i) const noexcept { return items[i]; }
    [[nodiscard]] reference front() noexcept { return items[0]; }
    [[nodiscard]] const_reference front() const noexcept { return items[0]; }
    [[nodiscard]] reference back() noexcept { return items[size() - 1]; }
    [[nodiscard]] const_reference back() const noexcept { return items[size() - 1]; }

    void reserve(size_type wanted);
    // Appends count nodes and takes them over, in room made for exactly them and carved from
    // arena, which must be the innermost scope on this thread: a reader's way, which has all of
    // a list's nodes at hand when it has read the list. Inline for the lists of a reply, which
    // are new and short: a reply has one for every record.
    void AdoptInArena(CAPPParamItem* const* nodes, size_type count, CParamArena& arena)
    {
        const std::size_t bytes = sizeof(Header) + count * sizeof(value_type);
        if (items != nullptr || count == 0 || bytes > CParamArena::kLargestPart) {
            AdoptInReserved(nodes, count);
            return;
        }
        char* block = static_cast<char*>(arena.CarveStorageHere(bytes));
        ::new (static_cast<void*>(block))
            Header{static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(count) | kCarvedRoom};
        items = reinterpret_cast<value_type*>(block + sizeof(Header));
        for (size_type i = 0; i < count; ++i)
            ::new (static_cast<void*>(items + i)) value_type(nodes[i]);
    }
    void push_back(value_type&& item)
    {
        // Taken first: item may be one of this list's own elements, which growing moves.
        value_type taken(std::move(item));
        const size_type at = size();
        if (at == capacity())
            Grow(at + 1);
        ::new (static_cast<void*>(items + at)) value_type(std::move(taken));
        ++Head()->count;
    }
    template <typename... Args> reference emplace_back(Args&&... args)
    {
        push_back(value_type(std::forward<Args>(args)...));
        return back();
    }
    iterator insert(const_iterator place, value_type&& item);
    template <typename... Args> iterator emplace(const_iterator place, Args&&... args)
    {
        return insert(place, value_type(std::forward<Args>(args)...));
    }

    // These destroy nodes, so they are defined where the node class is complete.
    iterator erase(const_iterator place);
    iterator erase(const_iterator first, const_iterator last);
    void pop_back();
    void clear() noexcept;
    void resize(size_type wanted);

    void swap(CParamItemList& other) noexcept { std::swap(items, other.items); }

  private:
    // The size and capacity, in front of the elements in the same allocation (the capacity's
    // top bit: carved from an arena block).
    struct Header {
        std::uint32_t count;
        std::uint32_t room;
    };
    static_assert(sizeof(Header) % alignof(value_type) == 0, "the elements follow the header");

    // Only for a list that has elements storage (items not null).
    [[nodiscard]] Header* Head() const noexcept
    {
        return reinterpret_cast<Header*>(reinterpret_cast<char*>(items) - sizeof(Header));
    }
    // The top bit of the room says the storage was carved from a CParamArena block.
    static constexpr std::uint32_t kCarvedRoom = 1U << 31;
    // AdoptInArena's other lists: those with nodes already and the longest.
    void AdoptInReserved(CAPPParamItem* const* nodes, size_type count);
    void Grow(size_type needed);
    void Reserve(size_type wanted, bool inArena);
    void FreeStorage() noexcept;

    value_type* items = nullptr;
};

inline void swap(CParamItemList& a, CParamItemList& b) noexcept
{
    a.swap(b);
}

// Removes the nodes pred holds for, as std::erase_if does for a vector; the count removed.
template <typename Pred> std::size_t erase_if(CParamItemList& list, Pred pred)
{
    const auto kept = std::remove_if(list.begin(), list.end(), pred);
    const auto removed = static_cast<std::size_t>(list.end() - kept);
    list.erase(kept, list.end());
    return removed;
}
