#pragma once
// CMyTreeCtrl: a tree view whose branches the user re-parents by dragging: onto another item,
// or to the left margin for the top level. While dragging it expands the item the mouse rests
// on and scrolls near its top and bottom edges. After a branch has moved it posts WM_USER+7 to
// its parent. A drop onto the dragged branch itself, or onto one of its own descendants,
// changes nothing: the branch cannot hold itself.

#include "platform/controls/TreeCtrl.h"

class CImageList;

class CMyTreeCtrl : public CTreeCtrl
{
  public:
    static constexpr UINT kStructureChanged = WM_USER + 7;
    static constexpr UINT_PTR kHoverTimer = 1;
    static constexpr UINT_PTR kScrollTimer = 2;
    static constexpr UINT_PTR kPressTimer = 3;

    CMyTreeCtrl() = default;
    ~CMyTreeCtrl() override;

    // A new item under the parent after the position with the item's text, images, item data
    // and check state; returns it.
    HTREEITEM CopyItem(HTREEITEM item, HTREEITEM parent, HTREEITEM after);
    // The item and everything below it copied to the end of the parent's children.
    HTREEITEM CopyBranch(HTREEITEM item, HTREEITEM parent, HTREEITEM after);
    // Whether the item is the ancestor or one of its descendants.
    [[nodiscard]] bool IsInBranch(HTREEITEM item, HTREEITEM ancestor) const;

    [[nodiscard]] bool IsDragging() const { return m_dragging; }
    [[nodiscard]] HTREEITEM GetDropTarget() const { return m_dropTarget; }

  protected:
    void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void EndDrag();
    void SetDropTarget(HTREEITEM item);
    // The rows at the top and bottom of the client area.
    [[nodiscard]] HTREEITEM FirstShownItem() const;
    [[nodiscard]] HTREEITEM LastShownItem() const;

    // Less than 60 ms since the left button went down: no drag yet.
    bool m_pressFresh = false;
    bool m_dragging = false;
    HTREEITEM m_dragItem = nullptr;
    HTREEITEM m_dropTarget = nullptr;
    CImageList* m_dragImage = nullptr;
    CPoint m_hoverPoint;
    int m_scrollTicks = 0;
};
