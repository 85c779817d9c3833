/*
 * Gives the tree view's Win32 vocabulary of styles, flags, messages and structures, and a window
 * class with typed methods for the usual operations. Items are named by handle: inserting yields
 * one, and other calls take it back to walk, read, change or delete the item. TVITEM carries an
 * item's properties both ways, with its mask telling which fields count. User actions come back to
 * the parent window as TVN_ notifications, whose NMTREEVIEW holds the items before and after the
 * change.
 */
#pragma once
// CTreeCtrl: the standard tree view (class "SysTreeView32"). Texts are GBK. Item handles are
// opaque, never reused, and refused once their item is gone.

#include "platform/windows/Wnd.h"

// Left without a definition here, so a handle can be compared and passed on but not dereferenced,
// and the compiler refuses to mix it with other handle types.
struct TREEITEM__;
typedef TREEITEM__* HTREEITEM;

// These four stand where a handle is expected but name no item. The literals are unsigned, so in a
// 64-bit build TVI_ROOT widens to 0x00000000FFFF0000, with the upper half zero.
#define TVI_ROOT reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(0xFFFF0000u))
#define TVI_FIRST reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(0xFFFF0001u))
#define TVI_LAST reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(0xFFFF0002u))
#define TVI_SORT reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(0xFFFF0003u))

inline constexpr DWORD TVS_HASBUTTONS = 0x0001;
inline constexpr DWORD TVS_HASLINES = 0x0002;
inline constexpr DWORD TVS_LINESATROOT = 0x0004;
inline constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
inline constexpr DWORD TVS_NOTOOLTIPS = 0x0080;
inline constexpr DWORD TVS_CHECKBOXES = 0x0100;
inline constexpr DWORD TVS_FULLROWSELECT = 0x1000;

inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;

inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_DROPHILITED = 0x0008;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
// Puts an image index into the four bits of TVIS_STATEIMAGEMASK: 2 becomes 0x2000. Only 0 to 15
// fit, as 16 gives 0x10000, outside the mask.
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)

inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
// Equal to TVE_COLLAPSE | TVE_EXPAND, so a code has to be compared whole; testing the TVE_EXPAND
// bit would also match a toggle.
inline constexpr UINT TVE_TOGGLE = 0x0003;

inline constexpr UINT TVGN_ROOT = 0x0000;
inline constexpr UINT TVGN_NEXT = 0x0001;
inline constexpr UINT TVGN_PREVIOUS = 0x0002;
inline constexpr UINT TVGN_PARENT = 0x0003;
inline constexpr UINT TVGN_CHILD = 0x0004;
inline constexpr UINT TVGN_DROPHILITE = 0x0008;
inline constexpr UINT TVGN_CARET = 0x0009;

inline constexpr UINT TVSIL_NORMAL = 0;
inline constexpr UINT TVSIL_STATE = 2;

inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEMICON = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
// The three parts together make 0x0046; a hit on the label alone gives 0x0004, so test with & and
// not ==.
inline constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;

inline constexpr UINT TVM_INSERTITEM = 0x1100;
inline constexpr UINT TVM_DELETEITEM = 0x1101;
inline constexpr UINT TVM_EXPAND = 0x1102;
inline constexpr UINT TVM_GETCOUNT = 0x1105;
inline constexpr UINT TVM_SETIMAGELIST = 0x1109;
inline constexpr UINT TVM_GETNEXTITEM = 0x110A;
inline constexpr UINT TVM_SELECTITEM = 0x110B;
inline constexpr UINT TVM_GETITEM = 0x110C;
inline constexpr UINT TVM_SETITEM = 0x110D;
inline constexpr UINT TVM_HITTEST = 0x1111;
inline constexpr UINT TVM_ENSUREVISIBLE = 0x1114;
inline constexpr UINT TVM_GETITEMRECT = 0x1104;
inline constexpr UINT TVM_CREATEDRAGIMAGE = 0x1112;

// Unsigned arithmetic wraps to 0xFFFFFE70, which is -400 when read as a signed int; the codes
// below count down from it, so TVN_SELCHANGED reads as -402.
inline constexpr UINT TVN_FIRST = 0U - 400U;
inline constexpr UINT TVN_SELCHANGED = TVN_FIRST - 2;
inline constexpr UINT TVN_BEGINDRAG = TVN_FIRST - 7;
inline constexpr UINT TVN_ITEMEXPANDED = TVN_FIRST - 6;
inline constexpr UINT TVC_UNKNOWN = 0;
inline constexpr UINT TVC_BYMOUSE = 1;
inline constexpr UINT TVC_BYKEYBOARD = 2;

struct TVITEM {
    // A combination of TVIF_ bits; a field whose bit is missing is ignored, so the default 0
    // selects nothing.
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    // Tells which bits of state are meant, so that one flag such as TVIS_BOLD can change while the
    // others stay.
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TVITEM item;
};

// What TVN_SELCHANGED and TVN_ITEMEXPANDED carry.
struct NMTREEVIEW {
    // Has to stay first: a WM_NOTIFY handler gets an NMHDR pointer and casts it to LPNMTREEVIEW.
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag{};
};
using LPNMTREEVIEW = NMTREEVIEW*;

struct TVHITTESTINFO {
    POINT pt{};
    UINT flags = 0;
    HTREEITEM hItem = nullptr;
};

// Pointers need only this declaration, but code that deletes the list from CreateDragImage needs
// the full class, or its destructor may not run.
class CImageList;

class CTreeCtrl : public CWnd
{
  public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    // InsertItem(text, 0, 0) lands here, since a literal 0 is an int first and a null handle only
    // by conversion.
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(const TVINSERTSTRUCT* lpInsertStruct);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL SelectItem(HTREEITEM hItem);
    BOOL Select(HTREEITEM hItem, UINT nCode);
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    BOOL ItemHasChildren(HTREEITEM hItem) const;

    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL GetCheck(HTREEITEM hItem) const;
    BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);
    BOOL GetItem(TVITEM* pItem) const;
    BOOL SetItem(TVITEM* pItem);

    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    // The item's row (or, with bTextOnly, its text) in client coordinates; FALSE when the item
    // is not shown.
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    BOOL EnsureVisible(HTREEITEM hItem);
    // The list is not owned; the previous one of the kind is returned.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    // A picture of the item as the tree shows it, for dragging; the caller deletes the list.
    // Null for an unknown or hidden item.
    CImageList* CreateDragImage(HTREEITEM hItem);
};
