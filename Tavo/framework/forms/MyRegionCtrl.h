#pragma once
// The "region" item: a framed text box (at most 64 characters) that opens the region
// drop-down whenever it gets the focus, and closes it when the focus leaves the box, its edit
// and the drop-down.

#include "Tavo/controls/EditEx.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/RegionSource.h"
#include "Tavo/framework/forms/MyRegionDropWnd.h"

class CMyRegionCtrl : public CWnd
{
  public:
    CMyRegionCtrl();
    ~CMyRegionCtrl() override;

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Writes the chosen region into the box and closes the drop-down.
    void SetRegionText(const CString& text);
    void CloseDropDown();
    [[nodiscard]] BOOL IsDropped() const { return m_dropped; }
    [[nodiscard]] CMyRegionDropWnd& GetDropWnd() { return m_dropWnd; }
    [[nodiscard]] CEditEx& GetEdit() { return m_edit; }

    int m_dropWidth = 400;
    int m_dropHeight = 380;
    BOOL m_transparent = FALSE;
    COLORREF m_frameColor = kPaletteGrey163Frame;
    COLORREF m_focusFrameColor = kPaletteRegionFocusFrame;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnPaint();
    LRESULT OnOpenMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

  private:
    void OpenDropDown();
    void FocusLeft(HWND newFocus);
    void DrawFrame();
    [[nodiscard]] bool IsInside(HWND window) const;

    CEditEx m_edit;
    CMyRegionDropWnd m_dropWnd;
    BOOL m_dropped = FALSE;
    BOOL m_focused = FALSE;
};
