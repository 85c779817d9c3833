/*
 * Keeps a grid of goods lines in step with its runs: one path asks the service for a run's lines
 * again, the other removes them locally without a request. Both match by the run's id, never by
 * the line's own.
 */
#include "Tavo/tms/drayage/DrayageRunLines.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/lists/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <string>

void FetchDrayageRunLines(CMyDialog& page, const CAPPParamItem* row)
{
    const std::string run = row != nullptr ? row->GetChildValue("id") : std::string();
    if (!IsPositiveIntString(run) || page.m_mainListName.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("drayage_order_id", run);
    // The words of the page's own list query, so that the lines come back as the list shows them.
    page.AddQueryType(&params);
    page.SendLookupQuery(page.m_apiPaths[0], page.m_mainListName, &params, 0, page.m_pageSize);
}

void DropDrayageRunLines(CMyDialog& page, const CAPPParamItem* params)
{
    const CAPPParamItem* items = params != nullptr ? params->FindChild("items") : nullptr;
    CControlItem* list = page.m_mainListName.IsEmpty() ? nullptr : page.FindItem(page.m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (items == nullptr || grid == nullptr)
        return;
    for (const auto& item : items->children) {
        const std::string run = item->GetChildValue("id");
        if (!IsPositiveIntString(run))
            continue;
        // Walks from the last row up, because dropping a row shifts those after it: once position
        // 3 is gone, position 2 is still where it was.
        for (int pos = grid->GetItemCount() - 1; pos >= 0; --pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (record != nullptr &&
                CompareDigitStrings(record->GetValue("drayage_order_id").str(), run) == 0)
                DropGridRow(*grid, rowId, page.FindTableContainer(list->name));
        }
    }
    // Called once after all the runs, since the dropped rows may have included the one the buttons
    // were set for.
    page.UpdateButtons();
}
