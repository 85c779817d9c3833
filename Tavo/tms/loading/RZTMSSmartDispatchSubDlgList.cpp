// The waiting list of the workbench: its query, and the lookups of single waybills that come back
// to it.

#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Ties a table to the word that asks the server for its data; the word is sent only when the
// waiting list shows columns of that table.
struct QueryWord {
    const char* table;
    const char* word;
};

// The order here is the order of the words in the joined parameter.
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
    // Starts from the words already set in m_queryType and appends with "|" between them. With an
    // empty m_queryType and list columns from RZ_SHIPPING_ORDER_FEE and RZ_ORDER, the result is
    // "fee|order".
    std::string kinds = m_queryType.str();
    for (const QueryWord& word : kQueryWords) {
        if (!FormHasTableColumns(FindItem(kList), word.table))
            continue;
        kinds += (kinds.empty() ? "" : "|") + std::string(word.word);
    }
    // With no word at all the parameter is left as the caller had it, not set to an empty string.
    if (!kinds.empty())
        params->SetChildValue("rz_query_type", kinds);
}

// Returns the row's own record, not a copy, so the pointer must not be used once the row is
// dropped. Row id 0 stands for no selection and gives null, as does a missing grid.
CRZTable* CRZTMSSmartDispatchSubDlg::SelectedWaybill() const
{
    CMyListCtrl* grid = WaitingGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    return rowId != 0 ? grid->GetItemData(rowId) : nullptr;
}

void CRZTMSSmartDispatchSubDlg::RequeryWaybill(const CRZTable& record)
{
    RequeryWaybillId(record.GetValue("shipping_order_id"));
}

void CRZTMSSmartDispatchSubDlg::RequeryWaybillId(const CString& waybillId)
{
    // An empty, zero or non-numeric id sends nothing.
    if (!IsPositiveIntString(waybillId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", waybillId.str());
    params.AddChild("department_id", SessionOrDefaults().departmentId.str());
    SendLookupQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, 1);
}

void CRZTMSSmartDispatchSubDlg::UpdateVehicleInfo(const CRZTable& record)
{
    // Two documents may share a plate: the saved document names its vehicle by id.
    CDispatchVehicle* vehicle = m_vehiclePane.FindVehicleById(record.GetValue("id"));
    if (vehicle == nullptr || !vehicle->IsSaved())
        return;
    // The merge comes first because ReadCapacities takes the limits from the record; the bars are
    // then redrawn from those limits.
    vehicle->m_record.MergeFrom(record);
    vehicle->ReadCapacities();
    // UpdateFillBar draws m_current only, so a change to another vehicle has nothing to redraw
    // until that vehicle is shown.
    if (vehicle == m_vehiclePane.GetCurrentVehicle()) {
        (void)m_vehiclePane.UpdateFillBar("max_volume");
        (void)m_vehiclePane.UpdateFillBar("max_weight");
    }
}
