#pragma once
// The owner-drawn tab strip: a child dialog with a row of tab faces and, below them, the page
// of the selected tab. Code 30 selects a tab, code 63 tells a page it was shown, code 70
// (from a face's close icon) closes a tab.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/RZTabItem.h"

class CRZTab : public CMyDialog
{
  public:
    CRZTab(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZTab() override;

    virtual CRZTabItem* AddTab(int minWidth, const char* title, CMyDialog* page, int closable, int spare,
                               int returnTo, int position, int tabId);
    virtual void HideAllPages();
    virtual void LayoutTabs();
    virtual CRZTabItem* CreateTabItem();
    virtual void GetTabStripRect();
    virtual int SelectTab(int code, int tabId);

    int OnCommandId(int code, int id) override;
    void OnButtonUp(int code, int id) override;
    void RecalcLayout() override;

    // ---- the main window's tab area ----
    // Builds the first tabs after login; the plain strip has none to build.
    virtual void InitTabs() {}

    void RemoveTabByPageId(UINT dialogId);
    [[nodiscard]] CRZTabItem* FindTabByPageId(UINT dialogId) const;
    [[nodiscard]] CRZTabItem* FindTab(int tabId) const;
    void SelectTabByPageId(UINT dialogId);
    void SelectTabByWindow(const CWnd* page);
    [[nodiscard]] int GetTabsWidth() const;
    [[nodiscard]] int GetTabCount() const;
    void SetTabFontSize(int points);
    [[nodiscard]] CRZTabItem* GetFirstTab() const { return m_tabs; }
    [[nodiscard]] CRZTabItem* GetCurrentTab() const { return m_current; }
    [[nodiscard]] const CRect& GetStripRect() const { return m_stripRect; }
    [[nodiscard]] int GetScrollOffset() const { return m_scrollOffset; }
    [[nodiscard]] int GetTabHeight() const { return m_tabHeight; }
    // The width of each of the two arrows.
    [[nodiscard]] int GetArrowWidth() const { return m_tabHeight * 3 / 4; }

    int m_noStripFill = 0;
    int m_firstTabX = 1;
    int m_rightReserve = 0;
    int m_nextTabId = 0x8000;
    CRect m_stripRect{0, 0, 0, 40};
    CRZTabItem* m_spareTab1 = nullptr;
    CRZTabItem* m_spareTab2 = nullptr;
    CFont m_stripFont;
    COLORREF m_stripColor = kPaletteWhiteTabStrip;
    UINT m_closeIcons[9] = {200, 201, 201, 200, 201, 201, 0, 0, 0};
    COLORREF m_faceColors[9];
    COLORREF m_textColors[9];
    int m_stripFontSize = 11;
    int m_closeIconSize = 0;
    int m_tabHeight = 38;

    // The dialog's margins, maximised state and frame flag and colour, which the strip lays
    // out by; the dialog base's window skin owns them once it has them.
    int m_sideMargin = 0;
    int m_topMargin = 0;
    int m_bottomMargin = 0;
    BOOL m_maximized = FALSE;
    BOOL m_drawFrame = FALSE;
    COLORREF m_frameColor = kPaletteGrey192Frame;

  protected:
    void OnPaint();
    void OnDestroy();
    // The dialog's painting under the faces: the background, then the strip.
    virtual void OnPaintDialog(CDC* dc);
    // Where the pages go inside the client area, below the strip.
    virtual CRect PageArea(const CRect& client) const;
    void CreateStripFont(int weight);
    // Where the faces are wider than the strip: moves the scroll offset by whole tabs so that
    // the current tab shows whole left of the arrows, and no room stays empty at the end
    // while tabs before the first shown are out of sight. The tabs before the first that
    // closes (the main window's menu and home) stay in place: the menu is always one click away.
    void FollowCurrentTab();
    // The strip x of the tab's face, scrolled unless it stays in place.
    [[nodiscard]] int FaceLeft(const CRZTabItem* tab) const;
    // Moves the faces by the scroll offset; a face not whole in view is hidden, and the
    // arrows show (each enabled while there are tabs out of sight its way) only when the
    // faces are wider than the strip.
    void PlaceFaces();
    // The arrows: the faces one tab back (-1) or on (+1), the selection unchanged.
    void ScrollTabs(int step);

    CRZTabItem* m_tabs = nullptr;
    CRZTabItem* m_current = nullptr;
    int m_scrollOffset = 0;
    CMyButton m_backArrow;
    CMyButton m_onArrow;

    DECLARE_MESSAGE_MAP()

  private:
    // The right end of the last face, in strip coordinates before scrolling.
    [[nodiscard]] int FacesEnd() const;
    [[nodiscard]] bool FacesOverflow() const;
    // The strip's width the faces may take: less the arrows where they show.
    [[nodiscard]] int FacesRoom() const;
    // The first tab that scrolls: the first that closes, else the first of all.
    [[nodiscard]] CRZTabItem* FirstScrolling() const;
    [[nodiscard]] bool Pinned(const CRZTabItem* tab) const;
    // Where the scrolling faces begin, unscrolled.
    [[nodiscard]] int ScrollStart() const;
    // The scroll offset that shows one more tab on the left (0 at the first).
    [[nodiscard]] int PreviousScrollStop() const;
    void PlaceArrow(CMyButton& arrow, UINT id, const char* caption, int x, bool enabled);
    void CloseTab(CRZTabItem* tab);
    void DeleteAllTabs();
};
