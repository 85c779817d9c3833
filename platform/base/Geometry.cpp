/*
 * Implements rectangle arithmetic on half-open rectangles: the left and top edges belong to the
 * rectangle, the right and bottom edges do not. A null pointer makes these functions return FALSE
 * and write nothing, except that IsRectEmpty counts null as empty. IntersectRect, UnionRect and
 * SubtractRect all rely on IsRectEmpty, so reversed edges count as empty there too.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (rect == nullptr)
        return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT dest, LPCRECT src)
{
    if (dest == nullptr || src == nullptr)
        return FALSE;
    *dest = *src;
    return TRUE;
}

BOOL IsRectEmpty(LPCRECT rect)
{
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL EqualRect(LPCRECT a, LPCRECT b)
{
    if (a == nullptr || b == nullptr)
        return FALSE;
    // Compares coordinates, not areas: two empty rectangles at different places are unequal.
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(LPCRECT rect, POINT pt)
{
    return rect != nullptr && pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top &&
           pt.y < rect->bottom;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr)
        return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr)
        return FALSE;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b)
{
    if (dest == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    // Built in a local first, so dest may be a or b. {0,0,10,10} with {10,0,20,10} gives left 10
    // and right 10, which is empty: touching edges do not overlap.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(dest);
        return FALSE;
    }
    *dest = r;
    return TRUE;
}

BOOL UnionRect(LPRECT dest, LPCRECT a, LPCRECT b)
{
    if (dest == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    bool emptyA = IsRectEmpty(a);
    bool emptyB = IsRectEmpty(b);
    if (emptyA && emptyB) {
        SetRectEmpty(dest);
        return FALSE;
    }
    // An empty rectangle adds nothing, not even its position: {0,0,0,0} with {5,5,9,9} gives
    // {5,5,9,9}.
    if (emptyA) {
        *dest = *b;
        return TRUE;
    }
    if (emptyB) {
        *dest = *a;
        return TRUE;
    }
    *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL SubtractRect(LPRECT dest, LPCRECT a, LPCRECT b)
{
    if (dest == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    RECT r = *a;
    RECT cut;
    // Only a cut that spans a whole side shrinks the rectangle, as on Windows.
    if (IntersectRect(&cut, a, b)) {
        // {0,0,10,10} less {0,0,4,10} leaves {4,0,10,10}, while a cut of {3,0,6,10} from the
        // middle leaves it whole. A cut covering everything gives {10,0,10,10}, empty but not
        // zeroed.
        if (cut.top == r.top && cut.bottom == r.bottom) {
            if (cut.left == r.left)
                r.left = cut.right;
            else if (cut.right == r.right)
                r.right = cut.left;
        } else if (cut.left == r.left && cut.right == r.right) {
            if (cut.top == r.top)
                r.top = cut.bottom;
            else if (cut.bottom == r.bottom)
                r.bottom = cut.top;
        }
    }
    *dest = r;
    return !IsRectEmpty(dest);
}

void CRect::NormalizeRect()
{
    // Swapping makes {10,0,4,8} into {4,0,10,8}; until then IsRectEmpty reports it as empty.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}
