/*
 * Merges looked-up waybills into a grid through a map from waybill id to row, so that a reply does
 * not cost a search of the list. Merge formats each item, finds its row with RowOf and then
 * updates, drops or appends it. It does not index an appended row itself: the page's FormatRow has
 * to call Note, or the next reply for that waybill would append it again.
 */
#include "Tavo/tms/WaitingWaybillRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

bool StillWaits(const CRZTable& record)
{
    // A deleted record can still carry the state "waiting", so both fields are tested; a record
    // without a state does not count as waiting.
    return record.GetValue("is_deleted") != "1" && record.GetValue("shipping_order_state") == "waiting";
}

// A positive id as a number; 0 for any other text.
long long WaybillNumber(const CString& id)
{
    return IsPositiveIntString(id.str()) ? std::atoll(id.str().c_str()) : 0;
}

void ShowCells(CMyListCtrl& grid, int rowId, const CRZTable& record)
{
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        const ColumnInfo* info = grid.GetColumn(column);
        if (info != nullptr && info->m_item != nullptr && !info->Name().IsEmpty())
            grid.SetItemValue(rowId, column, record.GetValue(info->Name()));
    }
}

} // namespace

void WaitingWaybillRows::Note(int rowId, const CRZTable& record)
{
    if (const long long id = WaybillNumber(record.GetValue("id")); id > 0)
        m_rowsById[id] = rowId;
}

void WaitingWaybillRows::Forget(const CRZTable& record)
{
    // An id that is not a positive number becomes 0, a key Note never stores, so nothing is
    // erased.
    m_rowsById.erase(WaybillNumber(record.GetValue("id")));
}

int WaitingWaybillRows::RowOf(CMyListCtrl& grid, const CString& id)
{
    const auto found = m_rowsById.find(WaybillNumber(id));
    if (found == m_rowsById.end())
        return 0;
    ++m_visits;
    const CRZTable* record = grid.GetItemData(found->second);
    // The map is only a hint. If row 7 was noted for waybill 500 and now holds 612, or nothing,
    // the entry goes and the caller is told 0.
    if (record == nullptr || CompareDigitStrings(record->GetValue("id").str(), id.str()) != 0) {
        m_rowsById.erase(found);
        return 0;
    }
    return found->second;
}

void WaitingWaybillRows::Merge(CMyDialog& page, CMyListCtrl& grid, CRZTableContainer& container,
                               CAPPParamItem& items)
{
    grid.BeginUpdate();
    for (const auto& child : items.children) {
        if (child->name != "item")
            continue;
        // Formatting comes before loading so that fields the page works out, such as days_in_wms,
        // reach the record and its cells.
        page.FormatRecord(child.get());
        CRZTable fresh;
        fresh.LoadFromItem(child.get());
        const CString id = fresh.GetValue("id");
        const int rowId = WaybillNumber(id) > 0 ? RowOf(grid, id) : 0;
        if (rowId != 0) {
            CRZTable* record = grid.GetItemData(rowId);
            record->MergeFrom(fresh);
            if (!StillWaits(*record)) {
                // Forget reads the id from the record, so it runs while the row is still there.
                Forget(*record);
                DropGridRow(grid, rowId, &container);
            } else {
                ShowCells(grid, rowId, *record);
                page.FormatRow(&grid, rowId, record);
            }
            continue;
        }
        if (!StillWaits(fresh))
            continue;
        // The container and the grid row are given the same record, so later merges through the
        // row change the container's data too.
        auto* record = new CRZTable;
        record->MergeFrom(fresh);
        container.AddTable(record);
        const int added = grid.InsertItem(-1, "");
        grid.SetItemKey(added, id.str());
        (void)grid.SetItemData(added, record);
        ShowCells(grid, added, *record);
        page.FormatRow(&grid, added, record);
    }
    grid.EndUpdate();
}

void SetDaysInStock(CAPPParamItem& row)
{
    const time_t accepted = StringToTime(row.GetChildValue("accept_date"));
    // Division cuts to whole days: 47 hours gives 1, 20 hours gives 0 and so an empty text. An
    // acceptance date in the future also ends up empty.
    const long long days = accepted > 0 ? (GetWallClockTime() - accepted) / kSecondsPerDay : 0;
    row.SetChildValue("days_in_wms", days > 0 ? std::to_string(days) : std::string());
}
