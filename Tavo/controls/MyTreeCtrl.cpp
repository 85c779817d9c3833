/*
 * Moves a whole branch of the tree with the mouse. A press opens a short timed window in which
 * drag notifications are ignored; a later one makes the drag image, captures the mouse and starts
 * the scroll timer. Mouse moves then set the drop target and the point that the hover and scroll
 * timers read, with m_dragging telling the handlers which path to take. Releasing the button ends
 * the drag first, then copies the branch to its new place and deletes the source.
 */
#include "Tavo/controls/MyTreeCtrl.h"

#include "platform/gdi/GdiImageList.h"

namespace
{

constexpr UINT kMinPressBeforeDrag = 60;
constexpr UINT kHoverDelay = 800;
constexpr UINT kScrollPeriod = 40;
constexpr int kRootMargin = 20;
constexpr int kEdgeBand = 10;
constexpr int kEdgeStep = 20;

// Whether the scroll acts on this tick: further past the edge line, more often.
bool TreeScrollTick(int ticks, int past)
{
    // Ticks come every 40 ms. At 45 pixels past the line k is 2, so every fourth tick scrolls,
    // about each 160 ms; from 100 pixels on it is every tick. Holding the result at 1 keeps the
    // modulo from dividing by zero.
    const int k = past / kEdgeStep;
    const int every = k < 6 ? 6 - k : 1;
    return ticks % every == 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyTreeCtrl, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CMyTreeCtrl::~CMyTreeCtrl()
{
    delete m_dragImage;
}

void CMyTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press counts as fresh for 60 ms; a timer ends it, so the window's clock decides.
    m_pressFresh = true;
    SetTimer(kPressTimer, kMinPressBeforeDrag, nullptr);
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CMyTreeCtrl::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_pressFresh)
        return;
    const auto* tree = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    m_dragItem = tree->itemNew.hItem;
    m_dropTarget = nullptr;
    delete m_dragImage;
    m_dragImage = CreateDragImage(m_dragItem);
    if (m_dragImage == nullptr)
        return;
    m_dragging = true;
    m_scrollTicks = 0;
    (void)m_dragImage->BeginDrag(0, CPoint(8, 8));
    (void)CImageList::DragEnter(this, tree->ptDrag);
    (void)SetCapture();
    SetTimer(kScrollTimer, kScrollPeriod, nullptr);
}

// The drag image is hidden while the highlight repaints, or it would leave traces on the rows.
// Null clears the highlight and stands for the top level.
void CMyTreeCtrl::SetDropTarget(HTREEITEM item)
{
    (void)CImageList::DragShowNolock(FALSE);
    (void)Select(item, TVGN_DROPHILITE);
    (void)CImageList::DragShowNolock(TRUE);
    m_dropTarget = item;
}

void CMyTreeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Each move restarts the wait, so the hover timer fires only after 800 ms without movement.
    KillTimer(kHoverTimer);
    SetTimer(kHoverTimer, kHoverDelay, nullptr);
    m_hoverPoint = point;
    if (m_dragging) {
        (void)CImageList::DragMove(point);
        // Left of the margin the target is the top level. Over empty space to its right neither
        // branch runs and the previous target stays.
        if (point.x < kRootMargin)
            SetDropTarget(nullptr);
        else if (HTREEITEM under = HitTest(point))
            SetDropTarget(under);
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

HTREEITEM CMyTreeCtrl::FirstShownItem() const
{
    CRect client;
    GetClientRect(&client);
    return HitTest(CPoint(client.left + kRootMargin + 10, client.top + 1));
}

HTREEITEM CMyTreeCtrl::LastShownItem() const
{
    CRect client;
    GetClientRect(&client);
    // Probes upwards in steps of 4 pixels, because the last rows may leave empty space below them.
    for (int y = client.bottom - 1; y > client.top; y -= 4)
        if (HTREEITEM item = HitTest(CPoint(client.left + kRootMargin + 10, y)))
            return item;
    return nullptr;
}

void CMyTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kPressTimer) {
        KillTimer(kPressTimer);
        m_pressFresh = false;
        return;
    }
    if (nIDEvent == kHoverTimer) {
        KillTimer(kHoverTimer);
        if (m_dragging) {
            if (HTREEITEM under = HitTest(m_hoverPoint)) {
                (void)SelectItem(under);
                (void)Expand(under, TVE_EXPAND);
            }
        }
        return;
    }
    if (nIDEvent != kScrollTimer) {
        CTreeCtrl::OnTimer(nIDEvent);
        return;
    }
    if (!m_dragging)
        return;
    ++m_scrollTicks;
    CRect client;
    GetClientRect(&client);
    const int y = m_hoverPoint.y;
    if (y < client.top + kEdgeBand) {
        if (!TreeScrollTick(m_scrollTicks, client.top + kEdgeBand - y))
            return;
        HTREEITEM first = FirstShownItem();
        (void)CImageList::DragShowNolock(FALSE);
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        (void)CImageList::DragShowNolock(TRUE);
        if (first != nullptr)
            SetDropTarget(first);
    } else if (y > client.bottom - kEdgeBand) {
        if (!TreeScrollTick(m_scrollTicks, y - (client.bottom - kEdgeBand)))
            return;
        HTREEITEM last = LastShownItem();
        (void)CImageList::DragShowNolock(FALSE);
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        (void)CImageList::DragShowNolock(TRUE);
        if (last != nullptr)
            SetDropTarget(last);
    }
}

void CMyTreeCtrl::EndDrag()
{
    (void)CImageList::DragLeave(this);
    // The class name is needed: a bare EndDrag() here would call this method again without end.
    CImageList::EndDrag();
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
    delete m_dragImage;
    m_dragImage = nullptr;
    (void)Select(nullptr, TVGN_DROPHILITE);
    m_dragging = false;
    KillTimer(kScrollTimer);
}

bool CMyTreeCtrl::IsInBranch(HTREEITEM item, HTREEITEM ancestor) const
{
    for (HTREEITEM up = item; up != nullptr; up = GetParentItem(up))
        if (up == ancestor)
            return true;
    return false;
}

void CMyTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_dragging) {
        CTreeCtrl::OnLButtonUp(nFlags, point);
        return;
    }
    EndDrag();
    // EndDrag leaves both handles in place, so they are read and cleared here.
    HTREEITEM dragged = m_dragItem;
    HTREEITEM target = m_dropTarget;
    m_dragItem = nullptr;
    m_dropTarget = nullptr;
    // Onto itself or into its own branch, the branch would have to hold itself: nothing moves,
    // and no second item may come to share an item's data.
    if (dragged == nullptr || (target != nullptr && IsInBranch(target, dragged)))
        return;
    if (target != nullptr)
        (void)Expand(target, TVE_EXPAND);
    // The source is deleted only once a copy exists, so a failed insert leaves it in place. The
    // moved items get new handles; older ones become invalid.
    HTREEITEM moved = CopyBranch(dragged, target != nullptr ? target : TVI_ROOT, TVI_LAST);
    if (moved == nullptr)
        return;
    (void)DeleteItem(dragged);
    (void)SelectItem(moved);
    if (CWnd* parent = GetParent(); parent != nullptr && parent->GetSafeHwnd() != nullptr)
        parent->PostMessage(kStructureChanged, 0, 0);
}

HTREEITEM CMyTreeCtrl::CopyItem(HTREEITEM item, HTREEITEM parent, HTREEITEM after)
{
    int image = 0;
    int selectedImage = 0;
    (void)GetItemImage(item, image, selectedImage);
    const CString text = GetItemText(item);
    HTREEITEM copy = InsertItem(text, image, selectedImage, parent, after);
    if (copy == nullptr)
        return nullptr;
    (void)SetItemData(copy, GetItemData(item));
    (void)SetItemState(copy, GetItemState(item, TVIS_STATEIMAGEMASK), TVIS_STATEIMAGEMASK);
    return copy;
}

// Copies the item before its children, so each child has a parent to go under; the given position
// applies to the top item only. The parent must lie outside the branch, otherwise the loop would
// meet its own copies, which is why OnLButtonUp asks IsInBranch first.
HTREEITEM CMyTreeCtrl::CopyBranch(HTREEITEM item, HTREEITEM parent, HTREEITEM after)
{
    HTREEITEM copy = CopyItem(item, parent, after);
    if (copy == nullptr)
        return nullptr;
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        (void)CopyBranch(child, copy, TVI_LAST);
    return copy;
}
