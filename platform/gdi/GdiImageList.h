#pragma once
// Image lists: equal-sized images cut from bitmap strips, drawn with a mask colour left out.

#include "platform/gdi/GdiBitmap.h"

class CDC;
class CWnd;

#define ILC_MASK 0x0001u
#define ILC_COLOR 0x0000u
#define ILC_COLOR4 0x0004u
#define ILC_COLOR8 0x0008u
#define ILC_COLOR16 0x0010u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u
#define ILD_NORMAL 0x0000u
#define ILD_TRANSPARENT 0x0001u

struct IMAGEINFO {
    HBITMAP hbmImage; // always null: the images are held by the list
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage; // the image's place in the list's strip
};

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Adds every cx-wide image of the bitmap; with ILC_MASK, pixels of the mask colour stay clear.
// Returns the index of the first image added, -1 on failure.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC hdc, int x, int y, UINT style);
BOOL ImageList_Remove(HIMAGELIST list, int index);

class CImageList
{
  public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;

    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // A list cut from a bitmap resource strip, with the mask colour left out.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    BOOL GetImageInfo(int index, IMAGEINFO* info) const
    {
        return ImageList_GetImageInfo(m_hImageList, index, info);
    }
    BOOL Draw(CDC* dc, int index, POINT point, UINT style);
    BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }

    // ---- the drag image: one at a time, drawn over a window while something is dragged ----
    // Takes image index of this list as the drag image, its hot spot at hotSpot.
    BOOL BeginDrag(int index, POINT hotSpot);
    // Shows the drag image over the window with its hot spot at the point (window coordinates).
    static BOOL DragEnter(CWnd* lock, POINT point);
    // Moves the drag image with its hot spot to the point.
    static BOOL DragMove(POINT point);
    // Hides or shows the drag image while the window under it repaints.
    static BOOL DragShowNolock(BOOL show);
    // Takes the drag image off the window.
    static BOOL DragLeave(CWnd* lock);
    // Ends the drag: the drag image is hidden and released.
    static void EndDrag();
};

namespace platform::test
{
// Where the drag image is shown: false when none is; else the window it is over and its
// rectangle in that window's coordinates.
bool DragImageShown(HWND& lock, RECT& rect);
} // namespace platform::test
