// The record editors the pages open for new records (mode 1) and for the current row, all
// modal and made through the dialog factory.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "src/text/StrUtil.h"

namespace
{

DialogOpenArgs EditorArgs(CWnd* page, CSize size, int mode)
{
    DialogOpenArgs args;
    args.owner = page;
    args.width = size.cx;
    args.height = size.cy;
    args.newRecord = mode == 1;
    return args;
}

} // namespace

void CRZMainClientSubDlg::OpenPlainEditor(const char* className, int mode, CSize size)
{
    DialogOpenArgs args = EditorArgs(this, size, mode);
    if (mode != 1) {
        const CRZTable* row = CurrentListRow();
        if (!row || !IsPositiveId(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
    } else if (std::string_view(className) == "CRZChargeDlg") {
        args.SetField("warehouse_id", DialogEnvironment().GetCurrentWarehouseId());
        args.SetField("warehouse_name", DialogEnvironment().GetCurrentWarehouseName());
    }
    (void)OpenDialogModal(className, args);
}

void CRZMainClientSubDlg::OpenDriverCertifyDlg(int mode)
{
    OpenPlainEditor("CDriverCertifyDlg", mode, FitSizeToScreen(500, 600));
}

void CRZMainClientSubDlg::OpenHandoverDlg(int mode)
{
    OpenPlainEditor("CRZHandoverDlg", mode, FitSizeToScreen(1200, 720));
}

void CRZMainClientSubDlg::OpenRouteLineDlg(int mode)
{
    OpenPlainEditor("CRZLineDlg", mode, FitSizeToScreen(420, 400));
}

void CRZMainClientSubDlg::OpenVehicleInfoDlg(int mode)
{
    OpenPlainEditor("CRZVehicleInfoDlg", mode, FitSizeToScreen(600, 640));
}

void CRZMainClientSubDlg::OpenChargeDlg(int mode)
{
    OpenPlainEditor("CRZChargeDlg", mode, FitSizeToScreen(800, 600));
}

void CRZMainClientSubDlg::OpenGoodsInfoDlg(int mode)
{
    if (!ListGridOf(m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName)))
        return;
    DialogOpenArgs args = EditorArgs(this, CSize(700, 600), 0);
    if (mode == 2 || mode == 3) {
        const CRZTable* row = CurrentListRow();
        if (!row || !IsPositiveId(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
        args.SetField("department_id", row->GetValue("department_id"));
    } else {
        args.newRecord = true;
    }
    (void)OpenDialogModal("CRZTMSShippingOrderGoodsInfoDlg", args);
}

void CRZMainClientSubDlg::OpenQuotationDlg(int mode)
{
    if (!ListGridOf(m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName)))
        return;
    DialogOpenArgs args = EditorArgs(this, CSize(720, 720), 0);
    args.SetField("table_name", m_tableName);
    // The editor is a customer quotation unless the page lists carriers' quotations.
    args.mode = m_tableName == "RZ_CARRIER_QUOTATION" ? 0 : 1;
    if (mode == 2 || mode == 3) {
        const CRZTable* row = CurrentListRow();
        if (!row || !IsPositiveId(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
    } else {
        args.newRecord = true;
    }
    (void)OpenDialogModal("CQuotationInfoDlg", args);
}

void CRZMainClientSubDlg::OpenRateDlg(int mode)
{
    DialogOpenArgs args = EditorArgs(this, CSize(1000, 640), mode);
    if (mode == 1) {
        for (const char* name : {"project_id", "customer_id", "supplier_id"})
            args.SetField(name, m_record.GetValue(name));
    } else {
        const CRZTable* row = CurrentListRow();
        if (!row || !IsPositiveId(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CRZTMSRateDlg", args);
}

void CRZMainClientSubDlg::OpenRentRenewDlg(int mode)
{
    const CRZTable* row = CurrentListRow();
    if (!row || !IsPositiveId(row->GetValue("id")))
        return;
    DialogOpenArgs args = EditorArgs(this, FitSizeToScreen(400, 500), mode);
    if (mode == 1) {
        // A renewal row names its warehouse in rw_id; any other row is the warehouse.
        args.SetField("rw_id", row->GetValue(m_tableName == "R_RENEW" ? "rw_id" : "id"));
        for (const char* name : {"code", "lessee", "name", "price_type", "price"})
            args.SetField(name, row->GetValue(name));
    } else {
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CRZRentRenewDlg", args);
}

void CRZMainClientSubDlg::OpenRentWarehouseDlg(int mode, int rent)
{
    DialogOpenArgs args = EditorArgs(this, FitSizeToScreen(520, 500), mode);
    if (mode != 1) {
        const CRZTable* row = CurrentListRow();
        if (!row || !IsPositiveId(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
        // Renting out opens the warehouse already in edit mode.
        args.mode = rent;
    }
    std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZRentWarehouseDlg", args);
    if (!editor)
        return;
    if (args.mode != 0)
        editor->m_editModify = 1;
    (void)editor->DoModal();
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}

void CRZMainClientSubDlg::OpenUnpackDlg(int mode)
{
    const CRZTable* row = CurrentListRow();
    if (!row || !IsPositiveId(row->GetValue("id")))
        return;
    DialogOpenArgs args = EditorArgs(this, FitSizeToScreen(860, 600), mode);
    args.SetField(mode == 1 ? "wms_goods_stock_id" : "id", row->GetValue("id"));
    (void)OpenDialogModal("CRZWMSUnpackDlg", args);
}

void CRZMainClientSubDlg::OpenApprovalRequestDlg(int /*mode*/, const CString& kind)
{
    if (!ListGridOf(m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName)))
        return;
    const CRZTable* row = CurrentListRow();
    if (!row || !IsPositiveId(row->GetValue("id")))
        return;
    DialogOpenArgs args = EditorArgs(this, CSize(400, 500), 1);
    args.SetField("approve_type", kind);
    args.SetField("order_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZApprovalInfoDlg", args);
}

void CRZMainClientSubDlg::NewExpense(int mode)
{
    DialogOpenArgs args = EditorArgs(this, CSize(1000, 640), mode);
    CString expenseType;
    if (mode == 1) {
        CRZTable chosen;
        if (!PickRecord("CSelectExpenseTypeDlg", 480, 400, chosen))
            return;
        expenseType = chosen.GetValue("expense_type");
        args.SetField("expense_type", expenseType);
        args.SetField("expense_type_name", chosen.GetValue("name"));
        args.SetField("expense_type_id", chosen.GetValue("id"));
        args.SetField("dir", chosen.GetValue("dir"));
        args.SetField("accounting_item_code", chosen.GetValue("accounting_item_code"));
    } else {
        const CRZTable* row = CurrentListRow();
        if (!row || !IsPositiveId(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    if (expenseType == "3") {
        // Dispatch expenses belong to the dispatch module the user may work in.
        const char* billType = HasPermission("tms_dispatch_mg") ? "tms_dispatch"
                               : HasPermission("dispatch_mg")   ? "dispatch"
                                                                : nullptr;
        if (!billType)
            return;
        const CSize size = FitSizeToScreen(1000, 720);
        args.width = size.cx;
        args.height = size.cy;
        args.SetField("bill_type", billType);
    }
    (void)OpenDialogModal("CRZExpenseDlg", args);
}
