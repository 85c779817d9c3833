#pragma once
// CEdit: the standard edit control (single or multi-line). Positions are byte offsets in the
// GBK text, as an ANSI edit control reports them.

#include "platform/windows/Wnd.h"

inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;

class CEdit : public CWnd
{
  public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void SetLimitText(UINT nMax);
    void LimitText(int nChars = 0);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int LineFromChar(int nIndex = -1) const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    int GetLineCount() const;
    int CharFromPos(CPoint pt) const;
    BOOL Undo();
    BOOL CanUndo() const;
    void Copy();
    void Cut();
    void Paste();
    void Clear();
    void SetPasswordChar(TCHAR ch);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
};

namespace platform
{
// Tells the edits whether a text the program sets now is a fill: one that may come after the user
// moved into the box, such as a default a late answer brings. Set into the box that has the focus
// and holds nothing the user typed, a fill is selected, so that the next key replaces it. The
// default knows of no fills.
class CEditFillSense
{
  public:
    virtual ~CEditFillSense() = default;
    [[nodiscard]] virtual bool TextSetNowIsFill() const { return false; }
};

// Null puts the default back.
void InstallEditFillSense(const CEditFillSense* sense);
} // namespace platform
