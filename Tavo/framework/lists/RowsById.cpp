#include "Tavo/framework/lists/RowsById.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <cstdlib>
#include <string>

void CRowsById::Note(int rowId, CRZTable* record)
{
    if (record == nullptr)
        return;
    if (const long long id = std::atoll(record->GetValue("id").str().c_str()); id > 0)
        m_rows[id] = rowId;
}

int CRowsById::Merge(CMyListCtrl* grid, CAPPParamItem* row) const
{
    const std::string id = row != nullptr ? row->GetChildValue("id") : std::string();
    if (grid == nullptr || !IsPositiveIntString(id) || row->GetChildValue("is_deleted") == "1")
        return -1;
    const auto found = m_rows.find(std::atoll(id.c_str()));
    CRZTable* record = found != m_rows.end() ? grid->GetItemData(found->second) : nullptr;
    if (record == nullptr || record->GetValue("id").str() != id)
        return -1;
    record->LoadFromItem(row);
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        if (info != nullptr && info->m_item != nullptr && !info->Name().IsEmpty())
            grid->SetItemValue(found->second, column, record->GetValue(info->Name()));
    }
    return found->second;
}
