#pragma once
// The list a parameter-tree node keeps its children (or attributes) in: the interface of a vector
// of owned nodes in 16 bytes (pointer, 32-bit size and capacity) instead of a vector's 24, since
// a large reply has hundreds of thousands of nodes. Iterators are plain pointers, so the standard
// algorithms work on it as on a vector, and the same operations invalidate them.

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
    CParamItemList(CParamItemList&& other) noexcept
        : items(std::exchange(other.items, nullptr)), count(std::exchange(other.count, 0)),
          room(std::exchange(other.room, 0))
    {
    }
    CParamItemList& operator=(CParamItemList&& other) noexcept;
    CParamItemList(const CParamItemList&) = delete;
    CParamItemList& operator=(const CParamItemList&) = delete;
    ~CParamItemList();

    [[nodiscard]] iterator begin() noexcept { return items; }
    [[nodiscard]] iterator end() noexcept { return items + count; }
    [[nodiscard]] const_iterator begin() const noexcept { return items; }
    [[nodiscard]] const_iterator end() const noexcept { return items + count; }
    [[nodiscard]] const_iterator cbegin() const noexcept { return items; }
    [[nodiscard]] const_iterator cend() const noexcept { return items + count; }

    [[nodiscard]] size_type size() const noexcept { return count; }
    [[nodiscard]] bool empty() const noexcept { return count == 0; }
    [[nodiscard]] size_type capacity() const noexcept { return room; }
    [[nodiscard]] value_type* data() noexcept { return items; }
    [[nodiscard]] const value_type* data() const noexcept { return items; }

    [[nodiscard]] reference operator[](size_type i) noexcept { return items[i]; }
    [[nodiscard]] const_reference operator[](size_type i) const noexcept { return items[i]; }
    [[nodiscard]] reference front() noexcept { return items[0]; }
    [[nodiscard]] const_reference front() const noexcept { return items[0]; }
    [[nodiscard]] reference back() noexcept { return items[count - 1]; }
    [[nodiscard]] const_reference back() const noexcept { return items[count - 1]; }

    void reserve(size_type wanted);
    void push_back(value_type&& item)
    {
        // Taken first: item may be one of this list's own elements, which growing moves.
        value_type taken(std::move(item));
        if (count == room)
            Grow(count + 1);
        ::new (static_cast<void*>(items + count)) value_type(std::move(taken));
        ++count;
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

    void swap(CParamItemList& other) noexcept
    {
        std::swap(items, other.items);
        std::swap(count, other.count);
        std::swap(room, other.room);
    }

  private:
    void Grow(size_type needed);

    value_type* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t room = 0;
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
