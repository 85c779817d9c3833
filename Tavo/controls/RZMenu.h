#pragma once
// CRZMenu: an owner-drawn pop-up menu window, 200 px wide with rows of 28 px. An item with
// children opens and closes its branch like an accordion (opening one closes the others); a
// click on any other item posts WM_USER+111 (30, its command id) to the parent and closes the
// menu, and so does a click outside it, without a command.

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/windows/Dialog.h"

class CDC;
class CRZMenuNode;

class CRZMenu : public CDialog
{
  public:
    enum { IDD = 173 };
    static constexpr UINT kCommandMessage = WM_USER + 111;
    static constexpr WPARAM kCommandCode = 30;

    explicit CRZMenu(CWnd* pParent = nullptr);
    ~CRZMenu() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // Takes the node: 1 added (top level with parent id 0), 0 when the parent id names no item.
    int AddItem(int parentId, CRZMenuNode* node);
    void RemoveAll();
    // Shown it holds the mouse, so that a click outside closes it.
    void Popup(bool show);
    void Relayout();
    [[nodiscard]] CRZMenuNode* FindItem(int id, CRZMenuNode* first) const;
    [[nodiscard]] CRZMenuNode* HitTest(int x, int y, CRZMenuNode* first) const;
    virtual void DrawItems(CDC* dc, CRZMenuNode* first);

    [[nodiscard]] CRZMenuNode* GetItems() const { return m_items; }
    [[nodiscard]] int GetTotalHeight() const { return m_totalHeight; }

    CFont m_font;
    int m_viewOffset = 0;
    COLORREF m_backColor = kPaletteDarkSlateBlueBack;
    int m_textIndent = 4;
    int m_levelIndent = 8;
    int m_itemHeight = 28;
    int m_width = 200;
    int m_markerWidth = 28;

  protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

  private:
    int Layout(CRZMenuNode* first, int y);
    void DrawItem(CDC* dc, CRZMenuNode* node);
    void RedrawItem(CRZMenuNode* node);
    void Collapse(CRZMenuNode* first);
    // Hides and destroys the window, releasing the mouse.
    void Close();
    [[nodiscard]] bool InClient(CPoint point) const;

    int m_totalHeight = 0;
    CRZMenuNode* m_items = nullptr;
    CRZMenuNode* m_hot = nullptr;
    CRZMenuNode* m_pressed = nullptr;
    CImageList m_markers;
    CWnd* m_owner = nullptr;
};
