#include "Tavo/tms/waybills/RZTMSShippingOrderChangeListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr const char* kChangeColumns[] = {"accept_date",    "number",     "origin_station", "dest_station",
                                          "consignor_name", "goods_name", "piece",          "weight",
                                          "volume",         "is_contract", "fee_name",      "charge_qty",
                                          "charge_rate",    "amount",     "remark"};

} // namespace

CRZTMSShippingOrderChangeListDlg::CRZTMSShippingOrderChangeListDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运单增减款记录";
    m_tableName = "RZ_SHIPPING_ORDER_CHANGE";
    m_mainListName = kChangeList;
    m_apiPaths[kPathMainQuery] = "/api/querySOrderChange";
    m_apiPaths[kPathInvalidate] = "/api/invalidSOrderChange";
}

void CRZTMSShippingOrderChangeListDlg::BuildList()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 700;
    // 0x100: the dialog names the columns itself.
    CControlItem* list = MakePickerList(kChangeList, "运单增减款:", "ui_rz_s_order_change", m_tableName,
                                        kFmtFramed | kFmtOwnColumns | kFmtNumeric, m_itemFrameColor);
    list->name_rc.SetRect(10, 10, 110, 42);
    list->value_rc.SetRect(10, 42, W - 10, H - 40);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    AddToolButtons(list);
}

void CRZTMSShippingOrderChangeListDlg::AddToolButtons(CControlItem* list)
{
    if (!HasPermission("s_order_change_invalid"))
        return;
    int w = 70;
    int h = 24;
    (void)MeasureButtonText("small_button", "作废", w, h, nullptr);
    h = std::max(h, 24);
    const int top = list->value_rc.top - h - 4;
    (void)AddButtonItem("small_button", "作废", kCmdInvalidate, list->value_rc.left + 100, top, 70, h);
}

void CRZTMSShippingOrderChangeListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable("ui_rz_s_order_change") : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kChangeColumns)
        (void)AddTableItem(list, table, name);
}

BOOL CRZTMSShippingOrderChangeListDlg::OnInitDialog()
{
    BuildList();
    CRZBaseDlg::OnInitDialog();
    // Without its waybill the service would list every change it holds.
    const CString waybill = m_record.GetValue("shipping_order_id");
    if (IsPositiveIntString(waybill.str())) {
        CAPPParamItem params;
        params.AddChild("shipping_order_id", waybill.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kChangeList, &params, 0, GetPageSize(), kFlagQuiet);
    }
    UpdateCaption();
    return TRUE;
}

void CRZTMSShippingOrderChangeListDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    const CRZTable* row = list != nullptr && list->name == kChangeList ? GetCurrentRecord(list) : nullptr;
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(500, 500);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CShippingOrderInDecreaseFeeDlg", args);
}
