/*
 * Wraps the LB_ messages of a list box window in typed calls, so the window must exist before the
 * other methods are used. Indexes start at 0, and a failed lookup comes back as LB_ERR.
 */
#pragma once
// CListBox: the standard single-selection list box. Texts are GBK.

#include "platform/windows/Wnd.h"

// Styles beyond the common ones of WinUser.h.
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;

class CListBox : public CWnd
{
  public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // The buffer must hold GetTextLen + 1 bytes; the CString overload sizes its own.
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
};
