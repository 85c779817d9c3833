#include "Tavo/tms/TmsListPageSetup.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

CControlItem* PlaceTmsPageGrid(CRZMainClientSubDlg& page, const TmsPageGrid& grid, int x, int y)
{
    CControlItem* list = page.FindItem(grid.name);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = grid.name;
        list->table_name = grid.table;
        list->ui_table = grid.uiTable;
        list->displayname = grid.caption;
        list->fmt |= grid.fmt;
        page.PlaceQueryItem(list, x, y);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, x, y);
    page.AddLayoutButtons(list, true);
    return list;
}

CSize TmsToolButtonSize(CMyDialog& page, bool atLeastMinimum)
{
    int w = 60;
    int h = 22;
    page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    if (atLeastMinimum) {
        w = std::max(w, 60);
        h = std::max(h, 22);
    }
    return CSize(w, h);
}
