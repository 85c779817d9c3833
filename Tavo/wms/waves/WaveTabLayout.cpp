/*
 * Lays out a wave tab page from its current size: caption, 刷新 and a read-only grid filling the
 * rest. Each item is looked up first and made only when missing, then given its rectangle again,
 * so the function can run on every resize. Windows for new items are created only when the page
 * itself has one.
 */
#include "Tavo/wms/waves/WaveTabLayout.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

constexpr int kWaveTabLeft = 4;
constexpr int kWaveTabTop = 4;
constexpr int kWaveTabBottom = 4;
constexpr int kWaveTabCaptionWidth = 100;
constexpr int kWaveTabCaptionHeight = 24;
constexpr int kWaveTabRefreshOffset = 150;

} // namespace

CControlItem* PlaceWaveTabPage(CMyDialog& page, const char* caption, const char* uiTable)
{
    // Before the page has a window, the requested size stands in for the client area.
    int width = page.m_requestedWidth;
    int height = page.m_requestedHeight;
    if (page.GetSafeHwnd() != nullptr) {
        CRect client;
        page.GetClientRect(&client);
        width = client.Width();
        height = client.Height();
    }
    const bool windows = page.GetSafeHwnd() != nullptr;
    // The caption keeps its width unless its text needs more (it stays clear of 刷新).
    CSize measured;
    page.MeasureText(caption, measured);
    // A text 60 wide gives 64 and is raised to 100; 120 gives 124; 200 gives 204 and is cut to
    // 146, which ends 4 before 刷新.
    const int captionWidth = std::min(kWaveTabRefreshOffset - 4,
                                      std::max(kWaveTabCaptionWidth, static_cast<int>(measured.cx) + 4));
    CControlItem* title = page.FindItem("wave_tab_title");
    if (title == nullptr)
        title = page.AddTextItem(kWaveTabLeft, kWaveTabTop, captionWidth, kWaveTabCaptionHeight,
                                 "wave_tab_title", caption);
    title->name_rc.SetRect(kWaveTabLeft, kWaveTabTop, kWaveTabLeft + captionWidth,
                           kWaveTabTop + kWaveTabCaptionHeight);

    const int refreshX = kWaveTabLeft + kWaveTabRefreshOffset;
    CControlItem* refresh = page.FindItemById(kCmdQuery);
    if (refresh == nullptr) {
        refresh = page.AddButtonItem("small_button", "刷新", kCmdQuery, refreshX, kWaveTabTop + 1, 70, 22);
        if (windows)
            page.CreateItem(refresh);
    }
    refresh->name_rc.SetRect(refreshX, kWaveTabTop + 1, refreshX + 70, kWaveTabTop + 23);

    // The max calls keep the rectangle from turning inside out on a tiny page: a height of 20
    // would put the bottom at 16, above the top at 28, so 28 is used and the grid is empty.
    const CRect area(kWaveTabLeft, kWaveTabTop + kWaveTabCaptionHeight,
                     std::max(kWaveTabLeft, width - kWaveTabLeft),
                     std::max(kWaveTabTop + kWaveTabCaptionHeight, height - kWaveTabBottom));
    CControlItem* list = page.FindItem(page.m_mainListName);
    if (list == nullptr) {
        // The item's name, type, table and rectangles are filled in before AddItem and CreateItem
        // use it; the column and table steps follow once the page knows the item.
        list = new CControlItem;
        list->name = page.m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->ui_table = uiTable;
        list->value_rc = area;
        list->name_rc.SetRect(area.left, kWaveTabTop, area.left, area.top);
        page.AddItem(list);
        if (windows)
            page.CreateItem(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
        // The tab only shows the wave's rows: no cell opens an editor.
        if (CMyListCtrl* grid = GridOfList(list)) {
            grid->m_flat = 1;
            grid->SetEditable(false);
        }
    }
    // Repeated outside the branch so that a list made on an earlier pass follows the new size. The
    // name rectangle has no width, as the caption is an item of its own.
    list->value_rc = area;
    // The caption row holds the title and 刷新, which the tools keep clear of.
    list->name_rc.SetRect(area.left, kWaveTabTop, area.left, area.top);
    page.AddLayoutButtons(list, true);
    page.AddExcelButtons(list, 1, area.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, windows);
    return list;
}
