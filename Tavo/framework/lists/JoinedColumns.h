#pragma once
// A def's columns made of lists of names one after another, so that pages whose columns differ
// only in a part (a lead that follows a right or an option) keep the shared part once.

#include <algorithm>
#include <array>
#include <cstddef>

template <std::size_t... Sizes>
constexpr std::array<const char*, (Sizes + ...)> JoinColumns(const char* const (&... lists)[Sizes])
{
    std::array<const char*, (Sizes + ...)> columns{};
    auto at = columns.begin();
    ((at = std::copy(std::begin(lists), std::end(lists), at)), ...);
    return columns;
}
