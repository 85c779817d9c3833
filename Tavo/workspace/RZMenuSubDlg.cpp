/*
 * Arranges the menu's headings and tiles in rows to fit the panel's width. Each layout walks the
 * groups of the tile catalogue twice: first to place what is shown, then to hide what an earlier
 * layout placed and this one did not. Items are created on first need and afterwards found again
 * by name or command id, so a repeated layout just moves them. The resulting extent is stored for
 * the page, which sizes the panel by it. Apart from layout, commands are posted to the owner
 * window and dragging scrolls the host.
 */
#include "Tavo/workspace/RZMenuSubDlg.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/workspace/TileCatalogue.h"

#include <cstdlib>
#include <set>

namespace
{

// Steps run from one tile's corner to the next, so tiles of 200 by 80 stand 20 apart vertically
// and 50 apart horizontally.
constexpr int kRowStep = 100;
constexpr int kColumnStep = 250;
constexpr int kHeadingHeight = 40;
// Counted from the heading's top: 40 for the heading, then 30 free.
constexpr int kFirstRowBelowHeading = 70;
constexpr int kContentBelowLastRow = 180;
constexpr int kDragThreshold = 2;

} // namespace

BEGIN_MESSAGE_MAP(CRZMenuSubDlg, CMyDialog)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CRZMenuSubDlg::CRZMenuSubDlg(CWnd* pParentWnd) : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    m_hasFrame = 0;
    m_backgroundColor = kPaletteBlanchedAlmondBack;
}

BOOL CRZMenuSubDlg::OnInitDialog()
{
    // A layout run inside this call still finds the flag below false and adds its items without
    // making windows for them.
    CMyDialog::OnInitDialog();
    // Items made by later layouts get their windows (and fonts) as they are made.
    m_itemWindowsMade = true;
    return TRUE;
}

void CRZMenuSubDlg::HideItem(CControlItem* item)
{
    // The flag is set even while the item has no window yet.
    item->visible = FALSE;
    if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
        item->window->ShowWindow(SW_HIDE);
}

void CRZMenuSubDlg::ShowItem(CControlItem* item)
{
    item->visible = TRUE;
    if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
        item->window->ShowWindow(SW_SHOW);
}

void CRZMenuSubDlg::PlaceHeading(const char* itemName, const char* caption, int top, int width)
{
    CControlItem* heading = FindItem(itemName);
    if (heading == nullptr) {
        heading = new CControlItem;
        heading->name = itemName;
        heading->db_type = "string";
        heading->type = "text";
        heading->displayname = caption;
        heading->text_color = kPaletteGrey40Text;
        heading->name_font_size = 15;
        heading->name_font_weight = 800;
        heading->name_font_name = "微软雅黑";
        AddItem(heading, 0);
        if (m_itemWindowsMade)
            CreateItem(heading);
    }
    // Redone at each layout because the right edge follows the width: 1000 wide with a margin of
    // 40 gives 40 to 960.
    heading->name_rc = CRect(m_sideMargin, top, width - m_sideMargin, top + kHeadingHeight);
    heading->value_rc = CRect(0, 0, 0, 0);
    ShowItem(heading);
}

void CRZMenuSubDlg::PlaceTile(const MenuTile& tile, int x, int y)
{
    CControlItem* item = FindItemById(tile.id);
    if (item == nullptr) {
        item = AddButtonItem("rect_button", MenuTileCaption(tile), tile.id, x, y, kMenuTileWidth,
                             kMenuTileHeight);
        item->fmt2 |= kFmt2ButtonPicture; // the icon is a picture resource
        item->image_ids[0] = static_cast<int>(tile.icon);
        if (tile.iconColor != 0)
            item->image_color = tile.iconColor;
        item->namealign = kAlignRight;
        if (m_itemWindowsMade)
            CreateItem(item);
    }
    item->name_rc = CRect(x, y, x + kMenuTileWidth, y + kMenuTileHeight);
    item->value_rc = CRect(0, 0, kMenuTileWidth, kMenuTileHeight);
    item->namealign = kAlignRight;
    ShowItem(item);
    // An item without a window gives null here, so style and circle are set by a layout that runs
    // once the button exists.
    if (auto* button = dynamic_cast<CMyButton*>(item->window)) {
        button->m_style = kAlignRight;
        button->m_circleColor = tile.iconColor;
    }
}

void CRZMenuSubDlg::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();

    int y = m_topMargin + 10;
    int x = m_sideMargin;
    int shownGroups = 0;
    std::set<int> placedTiles;
    std::set<CString> placedHeadings;
    // A tile stands at x only when it ends short of the right margin; else it opens a row.
    auto fit = [&] {
        // At width 1000 the limit is 980: tiles at 40, 290 and 540 fit, while one at 790 would end
        // at 990 and goes to the next row.
        if (x + kMenuTileWidth >= width - m_rightMargin) {
            x = m_sideMargin;
            y += kRowStep;
        }
    };
    for (const MenuGroup& group : MenuGroups()) {
        if (group.itemName != nullptr) {
            if (!MenuGroupShown(group))
                continue;
            // y is still the top of the last row, not its foot. With no top margin the first
            // group's heading stands at 10 + 25 = 35 and its tiles at 105.
            const int top = y + (shownGroups == 0 ? group.firstGap : group.laterGap);
            ++shownGroups;
            x = m_sideMargin;
            PlaceHeading(group.itemName, group.caption, top, width);
            placedHeadings.insert(group.itemName);
            y = top + kFirstRowBelowHeading;
        }
        for (const MenuTile& tile : group.tiles) {
            if (!MenuTileShown(tile))
                continue;
            fit();
            PlaceTile(tile, x, y);
            placedTiles.insert(tile.id);
            x += kColumnStep;
        }
    }
    // Whatever was placed at an earlier layout and is no longer shown goes out of sight.
    for (const MenuGroup& group : MenuGroups()) {
        if (group.itemName != nullptr && placedHeadings.count(group.itemName) == 0) {
            if (CControlItem* heading = FindItem(group.itemName))
                HideItem(heading);
        }
        for (const MenuTile& tile : group.tiles) {
            // The tiles of a group that is not shown were skipped by the first pass, so they are
            // hidden here too.
            if (placedTiles.count(tile.id) == 0) {
                if (CControlItem* item = FindItemById(tile.id))
                    HideItem(item);
            }
        }
    }
    m_initialWidth = width;
    // With nothing shown and no top margin this is 10 + 180 = 190.
    m_initialHeight = y + kContentBelowLastRow;
}

int CRZMenuSubDlg::OnCommandId(int code, int id)
{
    // Posting returns at once, so the click is finished before the owner acts on it. Without a
    // live owner the command is dropped.
    if (m_ownerWindow != nullptr && m_ownerWindow->GetSafeHwnd() != nullptr)
        m_ownerWindow->PostMessage(WM_MY_NOTIFY, static_cast<WPARAM>(code), id);
    return 1;
}

void CRZMenuSubDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Capture keeps the moves and the button's release coming when the cursor leaves the panel.
    SetCapture();
    // Screen coordinates, because scrolling shifts the panel and with it any client point.
    GetCursorPos(&m_dragAnchor);
    m_dragging = 1;
    CMyDialog::OnLButtonDown(nFlags, point);
}

void CRZMenuSubDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragging) {
        CPoint cursor;
        GetCursorPos(&cursor);
        const int dx = cursor.x - m_dragAnchor.x;
        const int dy = cursor.y - m_dragAnchor.y;
        if (std::abs(dx) > kDragThreshold || std::abs(dy) > kDragThreshold) {
            if (m_scrollView != nullptr) {
                m_scrollView->ScrollHorzBy(dx);
                m_scrollView->ScrollVertBy(dy);
            }
            // The anchor moves only after a scroll, so small steps add up: three moves of 1 pixel
            // scroll by 3.
            m_dragAnchor = cursor;
        }
    }
    CMyDialog::OnMouseMove(nFlags, point);
}

void CRZMenuSubDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    ReleaseCapture();
    m_dragging = 0;
    CMyDialog::OnLButtonUp(nFlags, point);
}
