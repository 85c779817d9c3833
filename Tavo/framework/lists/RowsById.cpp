/*
 * Brings one grid row up to date from a changed record: the id is checked, the row looked up by
 * it, the record reloaded, and then the cells rewritten from the record.
 */
#include "Tavo/framework/lists/RowsById.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

int MergeRowById(CMyListCtrl* grid, CAPPParamItem* row)
{
    const std::string id = row != nullptr ? row->GetChildValue("id") : std::string();
    if (grid == nullptr || !IsPositiveIntString(id) || row->GetChildValue("is_deleted") == "1")
        return -1;
    const int rowId = grid->FindItemByRecordId(std::atoll(id.c_str()));
    CRZTable* record = rowId > 0 ? grid->GetItemData(rowId) : nullptr;
    // Ids are compared as text, so 007 finds the row of record 7 but is refused here.
    if (record == nullptr || record->GetValue("id").str() != id)
        return -1;
    record->LoadFromItem(row);
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        // Columns without an item or a name have no record value to show and keep their cells.
        if (info != nullptr && info->m_item != nullptr && !info->Name().IsEmpty())
            grid->SetItemValue(rowId, column, record->GetValue(info->Name()));
    }
    return rowId;
}
