/*
 * Removes list rows along with the records attached to them, and registers a form's popup
 * template. Both row helpers detach a record from its row before freeing it, so the grid holds no
 * pointer to a freed one.
 */
#include "Tavo/framework/dialog/MyDialogShared.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/windows/DialogTemplate.h"

void DropGridRow(CMyListCtrl& grid, int rowId, CRZTableContainer* container)
{
    CRZTable* record = grid.GetItemData(rowId);
    grid.SetItemData(rowId, nullptr);
    grid.DeleteItem(rowId);
    if (container)
        container->RemoveTable(record);
    else
        delete record;
}

void DropGridRows(CMyListCtrl& grid, const std::vector<int>& rowIds, CRZTableContainer* container)
{
    std::vector<CRZTable*> records;
    records.reserve(rowIds.size());
    for (const int rowId : rowIds) {
        // A row id listed twice yields its record once: the first pass cleared the row's data, so
        // the second read finds null and nothing is freed twice.
        if (CRZTable* record = grid.GetItemData(rowId)) {
            records.push_back(record);
            grid.SetItemData(rowId, nullptr);
        }
    }
    grid.DeleteItems(rowIds);
    if (container) {
        container->RemoveTables(records);
    } else {
        for (CRZTable* record : records)
            delete record;
    }
}

void RegisterFormTemplate(UINT id)
{
    if (FindDialogTemplate(id) != nullptr)
        return;
    DialogTemplate t;
    t.id = id;
    t.style = WS_POPUP | DS_CENTER;
    t.cx = 595;
    t.cy = 298;
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    RegisterDialogTemplate(t);
}
