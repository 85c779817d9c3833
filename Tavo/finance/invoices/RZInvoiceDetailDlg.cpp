#include "Tavo/finance/invoices/RZInvoiceDetailDlg.h"
#include "Tavo/framework/items/ListItem.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr const char* kInvoiceLineLayout = "ui_table_rz_shipping_order_statement_item";

constexpr const char* kLineColumns[] = {
    "accept_date",  "number",    "make_invoice",   "goods_name",    "consignor_name", "settlement_type",
    "ssi_type",     "total_fee", "adjust_fee",     "adjust_remark", "v_amount",       "r_amount",
    "prepay",       "collect",   "receipt_pay",    "monthly",       "owed",           "card",
    "oil_card",     "rebate",    "collection_fee", "increase_fee",  "decrease_fee",   "refund",
    "package_name", "piece",     "weight",         "volume",        "freight",        "remark",
};

} // namespace

CRZInvoiceDetailDlg::CRZInvoiceDetailDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "发票明细", "RZ_INVOICE_R_BILL", kList, "/api/queryRZInvoiceItem",
                    "/api/deleteRZInvoiceItem");
    m_queryType = "s_fee|s_finance";
    m_pagingMode = 0;
    // A line leaves the invoice whether or not it was invalidated.
    m_deleteInvalidOnly = false;
}

BOOL CRZInvoiceDetailDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    OnQuery(0, 0);
    return TRUE;
}

void CRZInvoiceDetailDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 30;

    // The invoice the lines are asked for, sent with the list query.
    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "table";
    bar->db_type = "table";
    bar->fmt |= kFmtNotPrinted;
    CControlItem* invoice = bar->AddItem("invoice_id", "", "", "id", "", 0);
    invoice->fmt |= kFmtNotPrinted;
    invoice->value = m_record.GetValue("invoice_id");
    AddItem(bar);

    if (HasPermission("rz_invoice_update") || HasPermission("rz_invoice_invalid"))
        (void)AddButtonItem("small_button", "删除", kCmdDelete, side + 10, top + 6, 70, 22);
    CControlItem* list = NewListItem(kList, m_tableName, kInvoiceLineLayout, "发票明细:");
    // Tick boxes for 删除 over several lines; the columns of BuildListColumns.
    list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
    list->name_rc.SetRect(side + 90, top + 6, side + 250, top + 28);
    list->value_rc.SetRect(side, top + 30, width - side, height - 10);
    AddItem(list);
    if (GetSafeHwnd())
        CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddExcelButtons(list, 1, top + 6, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
}

void CRZInvoiceDetailDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    const UITableDef* table = theTableContainer.FindUITable(kInvoiceLineLayout);
    for (const char* column : kLineColumns)
        (void)AddTableItem(list, table, column);
}
