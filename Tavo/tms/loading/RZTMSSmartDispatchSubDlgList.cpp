// The waiting list of the workbench: its columns and query, the lookups that merge single
// waybills in by id, and the change events that cause them.

#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/OrderEventWaybills.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

struct QueryWord {
    const char* table;
    const char* word;
};

constexpr QueryWord kQueryWords[] = {{"RZ_DISTRIBUTION_FEE", "distribution"},
                                     {"RZ_SHIPPING_ORDER_FEE", "fee"},
                                     {"RZ_SHIPPING_ORDER_RECEIPT", "receipt"},
                                     {"RZ_SHIPPING_ORDER_FINANCE", "finance"},
                                     {"RZ_ORDER", "order"}};

bool WaybillStillWaits(const CRZTable& record)
{
    return record.GetValue("is_deleted") != "1" && record.GetValue("shipping_order_state") == "waiting";
}

long long WaybillNumber(const CString& id)
{
    return IsPositiveIntString(id.str()) ? std::atoll(id.str().c_str()) : 0;
}

void ShowWaybillCells(CMyListCtrl* grid, int rowId, const CRZTable& record)
{
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        if (info != nullptr && info->m_item != nullptr && !info->Name().IsEmpty())
            grid->SetItemValue(rowId, column, record.GetValue(info->Name()));
    }
}

} // namespace

void CRZTMSSmartDispatchSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string kinds = m_queryType.str();
    for (const QueryWord& word : kQueryWords) {
        if (!FormHasTableColumns(FindItem(kList), word.table))
            continue;
        kinds += (kinds.empty() ? "" : "|") + std::string(word.word);
    }
    if (!kinds.empty())
        params->SetChildValue("rz_query_type", kinds);
}

CMyListCtrl* CRZTMSSmartDispatchSubDlg::WaitingGrid() const
{
    return ListGridOf(FindItem(kList));
}

CRZTable* CRZTMSSmartDispatchSubDlg::SelectedWaybill() const
{
    CMyListCtrl* grid = WaitingGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    return rowId != 0 ? grid->GetItemData(rowId) : nullptr;
}

void CRZTMSSmartDispatchSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (offset == 0 && list != nullptr && list->name == kList)
        m_rowsById.clear();
    CRZTMSMainClientSubDlg::FillListFromReply(list, rows, offset);
}

void CRZTMSSmartDispatchSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZTMSMainClientSubDlg::FormatRow(grid, rowId, record);
    if (record != nullptr && grid == WaitingGrid())
        if (const long long id = WaybillNumber(record->GetValue("id")); id > 0)
            m_rowsById[id] = rowId;
}

int CRZTMSSmartDispatchSubDlg::IndexedRow(CMyListCtrl* grid, const CString& id)
{
    const auto found = m_rowsById.find(WaybillNumber(id));
    if (found == m_rowsById.end())
        return 0;
    ++m_mergeVisits;
    // A row deleted by another path leaves a stale entry; it shows another record or none.
    const CRZTable* record = grid->GetItemData(found->second);
    if (record == nullptr || CompareDigitStrings(record->GetValue("id").str(), id.str()) != 0) {
        m_rowsById.erase(found);
        return 0;
    }
    return found->second;
}

void CRZTMSSmartDispatchSubDlg::ForgetRow(const CRZTable& record)
{
    m_rowsById.erase(WaybillNumber(record.GetValue("id")));
}

void CRZTMSSmartDispatchSubDlg::ApplyReplyRows(CControlItem* list, CAPPParamItem* items)
{
    CMyListCtrl* grid = list != nullptr && list->name == kList ? WaitingGrid() : nullptr;
    CRZTableContainer* container = grid != nullptr ? FindTableContainer(list->name) : nullptr;
    if (container == nullptr || items == nullptr) {
        CRZTMSMainClientSubDlg::ApplyReplyRows(list, items);
        return;
    }
    grid->BeginUpdate();
    for (const auto& child : items->children) {
        if (child->name != "item")
            continue;
        FormatRecord(child.get());
        CRZTable fresh;
        fresh.LoadFromItem(child.get());
        const CString id = fresh.GetValue("id");
        const int rowId = WaybillNumber(id) > 0 ? IndexedRow(grid, id) : 0;
        if (rowId != 0) {
            CRZTable* record = grid->GetItemData(rowId);
            record->MergeFrom(fresh);
            if (!WaybillStillWaits(*record)) {
                ForgetRow(*record);
                (void)grid->SetItemData(rowId, nullptr);
                (void)grid->DeleteItem(rowId);
                container->RemoveTable(record);
            } else {
                ShowWaybillCells(grid, rowId, *record);
                FormatRow(grid, rowId, record);
            }
            continue;
        }
        if (!WaybillStillWaits(fresh))
            continue;
        auto* record = new CRZTable;
        record->MergeFrom(fresh);
        container->AddTable(record);
        const int added = grid->InsertItem(-1, "");
        grid->SetItemKey(added, id.str());
        (void)grid->SetItemData(added, record);
        ShowWaybillCells(grid, added, *record);
        FormatRow(grid, added, record);
    }
    grid->EndUpdate();
    UpdateButtons();
}

void CRZTMSSmartDispatchSubDlg::FormatRecord(CAPPParamItem* row)
{
    CRZTMSMainClientSubDlg::FormatRecord(row);
    if (row == nullptr)
        return;
    // An empty or unreadable acceptance date gives no days at all.
    const time_t accepted = StringToTime(row->GetChildValue("accept_date"));
    const long long days = accepted > 0 ? (GetWallClockTime() - accepted) / kSecondsPerDay : 0;
    row->SetChildValue("days_in_wms", days > 0 ? std::to_string(days) : std::string());
}

void CRZTMSSmartDispatchSubDlg::RequeryWaybill(const CRZTable& record)
{
    RequeryWaybillId(record.GetValue("shipping_order_id"));
}

void CRZTMSSmartDispatchSubDlg::RequeryWaybillId(const CString& waybillId)
{
    if (!IsPositiveIntString(waybillId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", waybillId.str());
    params.AddChild("department_id", SessionOrDefaults().departmentId.str());
    SendLookupQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, 1);
}

void CRZTMSSmartDispatchSubDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    RouteRecordEvent(eventName, row);
}

void CRZTMSSmartDispatchSubDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    RouteRecordEvent(eventName, row);
}

void CRZTMSSmartDispatchSubDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    if (eventName == "rz_transport_order" || eventName == "rz_transfer_order")
        RouteRecordEvent(eventName, row);
    else
        CRZTMSMainClientSubDlg::RefreshEventRow(eventName, row);
}

void CRZTMSSmartDispatchSubDlg::RouteRecordEvent(const CString& eventName, CAPPParamItem* row)
{
    if (eventName == "rz_shipping_order") {
        CRZTMSMainClientSubDlg::RefreshEventRow(eventName, row);
        return;
    }
    CAPPParamItem params;
    if (!WaybillsOfOrderEvent(eventName, row, m_queryType, params))
        return;
    params.AddChild("site_type", "origin");
    SendLookupQuery("/api/queryRZSOrder", kList, &params, 0, GetPageSize());
}

void CRZTMSSmartDispatchSubDlg::UpdateVehicleInfo(const CRZTable& record)
{
    // Two documents may share a plate: the saved document names its vehicle by id.
    CDispatchVehicle* vehicle = m_vehiclePane.FindVehicleById(record.GetValue("id"));
    if (vehicle == nullptr || !vehicle->IsSaved())
        return;
    vehicle->m_record.MergeFrom(record);
    vehicle->ReadCapacities();
    if (vehicle == m_vehiclePane.GetCurrentVehicle()) {
        (void)m_vehiclePane.UpdateFillBar("max_volume");
        (void)m_vehiclePane.UpdateFillBar("max_weight");
    }
}
