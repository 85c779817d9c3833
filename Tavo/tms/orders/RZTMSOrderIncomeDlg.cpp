#include "Tavo/tms/orders/RZTMSOrderIncomeDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/orders/OrderFeeCells.h"
#include "Tavo/tms/orders/OrderFees.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

const char* const kIncomeFeeRows[7][4] = {
    {"freight", "pickup_fee", "delivery_fee", "loading_fee"},
    {"agent_fee", "customs_fee", "manage_fee", "ferry_fee"},
    {"port_fee", "labor_fee", "storage_fee", "lift_fee"},
    {"point_fee", "terminal_fee", "lighterage", "check_fee"},
    {"sign_fee", "forklift_fee", "delay_fee", "fuel_fee"},
    {"bridge_fee", "driver_subsidy", "hotel_fee", "fixed_fee"},
    {"subsidy", "package_fee", "upstairs_fee", "total_fee"},
};

} // namespace

CRZTMSOrderIncomeDlg::CRZTMSOrderIncomeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetCaptionText("订单收入");
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZOrder";
    m_apiPaths[kPathUpdate] = "/api/updateRZOrderFee";
    m_queryType = "fee";
    m_buttonMargin[3] = 50;
}

void CRZTMSOrderIncomeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const OrderFeeCells cells = MeasureOrderFeeCells(*this);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_order");

    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->type = "table";
    form->db_type = "table";
    UseOrderMoneyFormLook(*form, 11);
    AddItem(form);
    (void)form->AddHiddenId("id", CString());
    const struct {
        const char* name;
        int column;
        int y;
    } header[] = {{"number", 0, 10},
                  {"order_type", 1, 10},
                  {"customer_name", 0, 45},
                  {"origin_station", 0, 80},
                  {"dest_station", 1, 80}};
    for (const auto& field : header)
        if (CControlItem* item = PlaceOrderFeeCell(*this, *form, table, field.name, "edit",
                                                   OrderFeeCells::kLeft +
                                                       field.column * (cells.captionWidth + cells.valueWidth),
                                                   field.y, cells.valueWidth, cells))
            item->fmt |= kFmtReadOnly;
    StyleFormItems(form);
    (void)form->AddHiddenId("order_id", CString());
    (void)form->AddHiddenId("department_id", DialogEnvironment().GetLoginDepartmentId());
    PlaceOrderFeeRows(*this, *form, table, kIncomeFeeRows, 132, "total_fee", cells);
    // The order editor's own fee list: the goods value is no income.
    if (CControlItem* total = form->FindItemSz("total_fee"))
        for (const OrderFee& fee : kOrderFees)
            if (CControlItem* part = total->AddItem(fee.name, "", nullptr, nullptr, nullptr, 0))
                part->db_type = "money";
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

BOOL CRZTMSOrderIncomeDlg::OnInitDialog()
{
    BuildLayout();
    ++m_changeLock;
    CRZBaseDlg::OnInitDialog();
    --m_changeLock;
    ReloadRecord("fee");
    UpdateButtons();
    return TRUE;
}

void CRZTMSOrderIncomeDlg::OnItemModified(int code, int id)
{
    if (m_changeLock || (!m_editNew && !m_editModify))
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->db_type == ValueKind::Money && item->type == ControlKind::Edit) {
        if (IsPartOfTotal(FindItemIn(kTable, "total_fee"), item->name))
            CalcTax("total_fee");
    }
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZTMSOrderIncomeDlg::SaveForm(int code, int id)
{
    if (IsPositiveIntString(GetItemValue(kTable, "id").str()))
        CRZBaseDlg::SaveForm(code, id);
}
