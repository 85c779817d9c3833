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
#include "Tavo/tms/WaitingWaybillRows.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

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
        m_waitingRows.Clear();
    CRZTMSMainClientSubDlg::FillListFromReply(list, rows, offset);
}

void CRZTMSSmartDispatchSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZTMSMainClientSubDlg::FormatRow(grid, rowId, record);
    if (record != nullptr && grid == WaitingGrid())
        m_waitingRows.Note(rowId, *record);
}

void CRZTMSSmartDispatchSubDlg::ApplyReplyRows(CControlItem* list, CAPPParamItem* items)
{
    CMyListCtrl* grid = list != nullptr && list->name == kList ? WaitingGrid() : nullptr;
    CRZTableContainer* container = grid != nullptr ? FindTableContainer(list->name) : nullptr;
    if (container == nullptr || items == nullptr) {
        CRZTMSMainClientSubDlg::ApplyReplyRows(list, items);
        return;
    }
    m_waitingRows.Merge(*this, *grid, *container, *items);
    UpdateButtons();
}

void CRZTMSSmartDispatchSubDlg::FormatRecord(CAPPParamItem* row)
{
    CRZTMSMainClientSubDlg::FormatRecord(row);
    if (row != nullptr)
        SetDaysInStock(*row);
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
