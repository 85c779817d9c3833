#pragma once
// What one column of a fill shows for the values it stores, worked out once for the fill: the
// shape of its definition's values, and the words of a coded column (codes, flags and choices
// repeat down a list, and each is looked up once). Kept for one fill only, so that a later fill
// shows what the code lists say then.

#include "Tavo/schema/registry/ControlItem.h"

#include <cstddef>
#include <utility>
#include <vector>

class CColumnTexts
{
  public:
    explicit CColumnTexts(const CControlItem& item) : m_item(item), m_shape(item.ShapeOfValues()) {}

    CControlItem::ValueShape Shape() const { return m_shape; }
    // The text the column's item shows for value, as its GetDisplayText gives it.
    CString TextOf(const CString& value);

  private:
    // A column of more distinct values than this (names, numbers) looks each one up.
    static constexpr std::size_t kMostWords = 16;

    const CControlItem& m_item;
    CControlItem::ValueShape m_shape;
    std::vector<std::pair<CString, CString>> m_words;
    std::size_t m_last = 0;
    std::size_t m_misses = 0;
};
