#include "Tavo/tms/waybills/RZTMSShippingOrderOtherCostListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

CRZTMSShippingOrderOtherCostListDlg::CRZTMSShippingOrderOtherCostListDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运单其他支出";
    m_tableName = "RZ_SHIPPING_ORDER_EXPENSE";
    m_mainListName = kExpenseList;
    m_apiPaths[kPathMainQuery] = "/api/querySOrderExpense";
    m_apiPaths[kPathInvalidate] = "/api/invalidSOrderExpense";
}

void CRZTMSShippingOrderOtherCostListDlg::BuildList()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1000;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 700;
    CControlItem* list = MakePickerList(kExpenseList, "运单其他支出:", "ui_table_shipping_order_expense",
                                        m_tableName, kFmtFramed | kFmtNumeric, m_itemFrameColor);
    list->name_rc.SetRect(10, 10, 110, 42);
    list->value_rc.SetRect(10, 42, W - 10, H - 40);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    AddToolButtons(list);
}

void CRZTMSShippingOrderOtherCostListDlg::AddToolButtons(CControlItem* list)
{
    if (!HasPermission("s_order_expense_invalid"))
        return;
    int w = 70;
    int h = 24;
    (void)MeasureButtonText("small_button", "作废", w, h, nullptr);
    h = std::max(h, 24);
    (void)AddButtonItem("small_button", "作废", kCmdInvalidate, list->value_rc.left + 100,
                        list->value_rc.top - h - 4, 70, h);
}

BOOL CRZTMSShippingOrderOtherCostListDlg::OnInitDialog()
{
    BuildList();
    CRZBaseDlg::OnInitDialog();
    // Without its waybill the service would list expenses of no waybill at all.
    const CString waybill = m_record.GetValue("id");
    if (IsPositiveIntString(waybill.str())) {
        CAPPParamItem params;
        params.AddChild("shipping_order_id", waybill.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kExpenseList, &params, 0, GetPageSize(), kFlagQuiet);
    }
    UpdateCaption();
    return TRUE;
}

void CRZTMSShippingOrderOtherCostListDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    const CRZTable* row = list != nullptr && list->name == kExpenseList ? GetCurrentRecord(list) : nullptr;
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(600, 500);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZTMSShippingOrderExpenseDlg", args);
}
