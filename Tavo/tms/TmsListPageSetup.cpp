/*
 * Gives list pages their grid, the size of their tool buttons and a query narrowed to one
 * document. The functions keep no state of their own: what outlasts a call sits in the page passed
 * in, such as its items and remembered parameters. QueryRowsOfDocument needs the page's main list
 * name and its main query path to be set.
 */
#include "Tavo/tms/TmsListPageSetup.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

CControlItem* PlaceTmsPageGrid(CRZMainClientSubDlg& page, const TmsPageGrid& grid, int x, int y)
{
    CControlItem* list = page.FindItem(grid.name);
    // A later call finds the grid by name, so grid.table, uiTable, caption and fmt count only the
    // first time; after that the grid is just placed again and its layout buttons asked for.
    if (list == nullptr) {
        list = NewListItem(grid.name, grid.table, grid.uiTable, grid.caption);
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
        // Each side is raised by itself: a measured 52 x 24 becomes 60 x 24.
        w = std::max(w, 60);
        h = std::max(h, 22);
    }
    return CSize(w, h);
}

void QueryRowsOfDocument(CRZMainClientSubDlg& page, const char* key, const std::string& id, const char* words)
{
    if (!IsPositiveIntString(id))
        return;
    const std::string list = page.m_mainListName.str();
    // The kept parameters are copied, never changed: the next page of the list still asks what
    // the user asked.
    CAPPParamItem params;
    if (!page.CopyRememberedParams(list.c_str(), &params) || params.children.empty()) {
        params.Clear();
        if (!page.CollectQueryParams(&params))
            return;
    }
    // An offset kept from the third page of the list would skip the document's first rows; the
    // request below starts at 0.
    params.RemoveChildren("offset");
    params.RemoveChildren("rows");
    params.SetChildValue(key, id);
    if (words != nullptr)
        params.SetChildValue("rz_query_type", words);
    else
        page.AddQueryType(&params);
    page.SendLookupQuery(page.m_apiPaths[kPathMainQuery], list.c_str(), &params, 0, page.m_pageSize);
}
