#pragma once
// The colour field of a control item. It remembers whether a colour was ever given, so that a
// deliberate black (0) stays black where the dialog fills in its default colours; a field that
// was never given still reads as 0, as every caller expects.

#include "platform/base/WinTypes.h"

class ItemColor
{
  public:
    constexpr ItemColor() = default;
    constexpr explicit ItemColor(COLORREF color) : m_value(color), m_set(true) {}
    constexpr ItemColor& operator=(COLORREF color)
    {
        m_value = color;
        m_set = true;
        return *this;
    }
    constexpr operator COLORREF() const { return m_value; } // NOLINT: reads as a COLORREF
    // True once a colour was given, black included.
    [[nodiscard]] constexpr bool IsSet() const { return m_set; }
    // Back to "no colour given".
    constexpr void Reset()
    {
        m_value = 0;
        m_set = false;
    }

  private:
    COLORREF m_value = 0;
    bool m_set = false;
};
