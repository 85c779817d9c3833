#pragma once
// CRZMenuSubDlg: the panel of the menu page. It places a heading per shown group and a tile per
// shown module, hands tile clicks to the tab area, and scrolls its host when dragged.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ItemFlags.h"

class CScrollViewDlg;
struct MenuTile;

inline constexpr int kMenuTileWidth = 200;
inline constexpr int kMenuTileHeight = 80;

class CRZMenuSubDlg : public CMyDialog
{
  public:
    explicit CRZMenuSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // Creates the headings and tiles of the shown groups, or moves those made before; an item
    // whose condition no longer holds is hidden.
    void OnLayout() override;
    // Every command goes on to the owner window; always handled.
    int OnCommandId(int code, int id) override;

    CPoint m_dragAnchor{-1, -1};
    CScrollViewDlg* m_scrollView = nullptr;
    int m_dragging = 0;
    int m_rightMargin = 20;
    CWnd* m_ownerWindow = nullptr;
    int m_sideMargin = 40;
    int m_topMargin = 0;

  protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

  private:
    void PlaceHeading(const char* itemName, const char* caption, int top, int width);
    void PlaceTile(const MenuTile& tile, int x, int y);
    // Hides the item and its window; a later layout shows it again where it then belongs.
    static void HideItem(CControlItem* item);
    static void ShowItem(CControlItem* item);

    bool m_itemWindowsMade = false;
};
