#pragma once
// A window that keeps control items and can tell which one a child window shows. A widget asks
// its parent through this, so it never needs the dialog class that sits above it.

class CControlItem;
class CWnd;

class CItemOwner
{
  public:
    virtual ~CItemOwner() = default;
    // The item shown by the window, searched through the items and their children; null when none.
    [[nodiscard]] virtual CControlItem* FindItemByWindow(const CWnd* wnd) const = 0;
};
