#pragma once
// The list a combo box opens under or above itself: a pop-up that never keeps the focus, holds
// the mouse capture while open, highlights rows by pointer and keys, filters by typed text and
// reports choices to the box with WM_USER+1.

#include <vector>

#include "Tavo/controls/MyScrollBar.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/ComboEntry.h"
#include "platform/windows/Wnd.h"

class CFont;
class CMyComboBox;

struct ComboRow {
    ComboEntry* entry = nullptr; // the box's entry, not owned
    ComboRow* next = nullptr;
    ComboRow* prev = nullptr;
    int index = 0;
};

class CMyComboDropWnd : public CWnd
{
  public:
    CMyComboDropWnd() = default;
    ~CMyComboDropWnd() override;

    BOOL Create(CMyComboBox* box);
    void SetColumns(const CString& names);
    void LoadRows(ComboEntry* first);
    void FilterRows(const CString& text);
    int HighlightText(const CString& text);
    void ClearRows();
    [[nodiscard]] int GetHighlightIndex() const;
    void ScrollUp();
    void ScrollDown();

    // The text a row shows (the record's columns for a multi-column list, else the entry's).
    [[nodiscard]] CString RowText(const ComboEntry* entry) const;
    [[nodiscard]] int GetRowCount() const { return m_rowCount; }
    [[nodiscard]] int GetFirstVisibleIndex() const;
    [[nodiscard]] int VisibleRows() const;
    [[nodiscard]] int GetListWidth() const { return m_listWidth; }
    [[nodiscard]] const ComboRow* GetKeyRow() const { return m_keyRow; }
    [[nodiscard]] const ComboRow* GetHotRow() const { return m_hotRow; }
    [[nodiscard]] CString GetRowText(int index) const;

    BOOL m_captured = FALSE;
    HWND m_ownerWnd = nullptr;
    std::vector<CString> m_columns;
    BOOL m_multiColumn = FALSE;
    BOOL m_superscripts = FALSE;
    BOOL m_verifiedColumn = FALSE;
    int m_verifiedColumnWidth = 16;
    CMyComboBox* m_owner = nullptr;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    CFont* m_verifiedFont = nullptr;
    CFont* m_font = nullptr;
    int m_rowHeight = 24;
    int m_listWidth = 0;
    COLORREF m_borderColor = kPaletteDropListBorder;
    COLORREF m_highlightColor = kPaletteDropListHighlight;
    CMyScrollBar m_scrollBar;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKillFocus(CWnd* pNewWnd);
    void OnSetFocus(CWnd* pOldWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnScrollPos(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

  private:
    void DeleteRows();
    void AppendRow(ComboEntry* entry);
    ComboRow* RowAt(int index) const;
    ComboRow* RowAtPoint(CPoint point) const;
    void MeasureRows();
    void ScrollKeyRowIntoView();
    void SetFirstVisible(ComboRow* row);
    void MoveHighlight(bool down);
    void DrawRow(CDC* dc, const ComboRow* row);
    void RepaintRow(const ComboRow* row);
    void Repaint();
    bool ScrollBarShown() const;
    void SetUpScrollBar();
    // The list holds the capture: the bar's own mouse input is passed on to it.
    void ForwardToScrollBar(UINT message, UINT flags, CPoint point);
    // Hands a press outside the list to the window of the owner's window under it.
    void PassPressOn(UINT nFlags, CPoint point);

    int m_rowCount = 0;
    ComboRow* m_keyRow = nullptr;
    ComboRow* m_hotRow = nullptr;
    ComboRow* m_rows = nullptr;
    ComboRow* m_lastRow = nullptr; // so that loading appends without walking the rows
    ComboRow* m_firstVisible = nullptr;
    ComboEntry* m_entries = nullptr;
};
