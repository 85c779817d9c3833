#include "Tavo/admin/master/PartnerListRows.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"

#include <cstdlib>

namespace
{

constexpr const char* const kValidityEntries[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

const QueryFieldDef kPartnerBar[] = {
    {.name = "name", .kind = "combo"},
    {.name = "is_invalid", .caption = "状态:", .kind = "combo", .options = kValidityEntries},
};

} // namespace

std::span<const QueryFieldDef> PartnerListBar()
{
    return kPartnerBar;
}

void MarkBoundPartnerName(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    const bool bound = std::atoll(record->GetValue("bind_company_id").GetString()) != 0;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index); column != nullptr && column->Name() == "name")
            grid->SetItemImage(rowId, index, bound ? kBoundPartnerImage : -1);
}
