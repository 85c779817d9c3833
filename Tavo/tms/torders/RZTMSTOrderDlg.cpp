// The T-order entry dialog: its configuration, the checks before a save, what follows the
// record query, and the preparation of a new order from the current one.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

// The fields the service keeps for itself: a new order starts without them.
constexpr const char* kTOrderServerFields[] = {
    "order_number", "global_number", "order_state", "customer_number", "contract_number", "is_reconciled",
    "is_closed",    "is_verified",   "id",          "remark"};

} // namespace

CRZTMSTOrderDlg::CRZTMSTOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kTable;
    m_modifyAwaitsRecord = true;
    m_mainListName = kGoodsList;
    m_stateField = "tos";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrder";
    m_apiPaths[kPathExport] = "/api/queryRZTOrderCargo";
    m_apiPaths[kPathInsert] = "/api/insertRZTOrder";
    m_apiPaths[kPathUpdate] = "/api/updateRZTOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZTOrderCargo";
    m_apiPaths[kPathHistoryQuery] = "/api/queryCustomerHistory";
    m_apiPaths[kPathHistoryDelete] = "/api/deleteCustomerHistory";
    SetCaptionText("订单信息");
}

CString CRZTMSTOrderDlg::TOrderUi()
{
    return theSession != nullptr ? theSession->tOrderUi : CString("t1");
}

CControlItem* CRZTMSTOrderDlg::Field(const char* name) const
{
    return FindItemIn(kTable, name);
}

CString CRZTMSTOrderDlg::FieldText(const char* name) const
{
    return GetChildValueText(name, FindItem(kTable));
}

void CRZTMSTOrderDlg::SetFieldText(const char* name, const CString& value)
{
    if (CControlItem* field = Field(name))
        field->SetValue(value);
}

int CRZTMSTOrderDlg::CheckRequiredFields()
{
    if (!CRZBaseDlg::CheckRequiredFields())
        return FALSE;
    // Each check runs only when the form has its field; the first that fails is reported.
    const auto empty = [this](const char* name) {
        return Field(name) != nullptr && FieldText(name).IsEmpty();
    };
    const auto refuse = [this](const char* message) {
        ShowWarning(message);
        return FALSE;
    };
    // An order with a project needs no stations.
    if (FieldText("project_name").IsEmpty()) {
        if (empty("dest_station"))
            return refuse("    【到站】不能为空，请输入到站后再保存!");
        if (empty("origin_station"))
            return refuse("    【发站】不能为空，请输入发站后再保存!");
    }
    const CString priceType = FieldText("price_type");
    if ((priceType == "vehicle" || priceType == "mileage") && empty("vehicle_type"))
        return refuse("    车型不能为空，请选择车型后再保存!");
    if (empty("settlement_type"))
        return refuse("    【结算方式】不能为空，请输入结算方式后再保存!");
    if (Field("rebate") != nullptr && ParseFixedPoint(FieldText("rebate").str(), 6) != 0 &&
        empty("is_rebate_paid"))
        return refuse("    【回扣已付】不能为空，请选择回扣是否已付后再保存!");
    if (empty("unit_of_weight"))
        return refuse("    【重量单位】为选择，请选择重量单位后在保存!");
    if (empty("unit_of_volume"))
        return refuse("    【体积单位】为选择，请选择体积单位后在保存!");
    return TRUE;
}

void CRZTMSTOrderDlg::OnQueryFinished(int code, const char* tag)
{
    const CString replyTag = tag != nullptr ? tag : "";
    if (code != 0 || replyTag == kQuotationTag)
        return;
    if (replyTag != kTable)
        return;
    UpdateCaption();
    InvalidateStamps();
    // Past the list's last order the reply brings no row, and there is no next one.
    EnableItemById(kCmdNextRecord, m_tableRows > 0 ? TRUE : FALSE);
    const CString ui = TOrderUi();
    if (ui != "t2")
        return;
    // The goods lines of a stored order only: without an order id there is nothing to ask.
    const CString orderId = m_record.GetValue("order_id");
    if (!IsPositiveIntString(orderId.str()))
        return;
    CAPPParamItem params;
    params.SetChildValue("order_id", orderId.str());
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    const CString type = m_record.GetValue("order_type");
    if (type == "sales" || type == "purchase")
        params.SetChildValue("rz_query_type", "goods");
    (void)SendQuery(m_apiPaths[kPathExport], kGoodsList, &params, 0, GetPageSize(), 1);
}

void CRZTMSTOrderDlg::ResetRecordForNew()
{
    CRZTable kept;
    kept.CopyFrom(m_record);
    m_record.ClearValues();
    if (const CControlItem* table = theTableContainer.FindTable(kTable)) {
        for (const CControlItem* column : table->GetChildren())
            if (kept.Has(column->name))
                m_record.SetValue(column->name, kept.GetValue(column->name));
    }
    // The order stays with its department.
    m_record.SetValue("department_id", kept.GetValue("department_id"));
    for (const char* name : kTOrderServerFields)
        m_record.SetValue(name, "");
}

int CRZTMSTOrderDlg::WeightDecimals()
{
    return std::clamp(theSession != nullptr ? theSession->weightDecimal : 4, 0, 6);
}

int CRZTMSTOrderDlg::VolumeDecimals()
{
    return std::clamp(theSession != nullptr ? theSession->volumeDecimal : 4, 0, 6);
}
