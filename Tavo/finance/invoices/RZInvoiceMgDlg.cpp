/*
 * Lists the invoices made out for one bill or statement and lets the user invalidate, refresh or
 * open them. The caller must put order_id and order_type into m_record before OnInitDialog,
 * because BuildLayout copies them once into unprinted query items. OnInitDialog builds the layout,
 * runs the base setup and sends the first query, which OnQuery drops when order_id is not a
 * positive integer.
 */
#include "Tavo/finance/invoices/RZInvoiceMgDlg.h"

#include "Tavo/finance/invoices/InvoiceEditorOpening.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

CRZInvoiceMgDlg::CRZInvoiceMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "账单开票记录", "RZ_INVOICE", kList, "/api/queryRZInvoice",
                    "/api/deleteRZInvoice");
    m_apiPaths[kPathInvalidate] = "/api/invalidRZInvoice";
    m_attachmentType = "invoice";
    m_pagingMode = 0;
    m_buttonMargin[1] = 50;
    m_buttonMargin[3] = 50;
}

BOOL CRZInvoiceMgDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    OnQuery(0, 0);
    return TRUE;
}

void CRZInvoiceMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    // With the constructor's top margin of 50 the buttons start at y 26 and end at 48, just above
    // the grid.
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = m_buttonMargin[1];

    // The document the invoices are asked for, sent with the list query.
    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "table";
    bar->db_type = "table";
    bar->fmt |= kFmtNotPrinted;
    for (const char* field : {"order_id", "order_type"}) {
        CControlItem* item = bar->AddItem(field, "", "", "string", "", 0);
        item->fmt |= kFmtNotPrinted;
        item->value = m_record.GetValue(field);
    }
    AddItem(bar);

    (void)AddButtonItem("small_button", "作废", kCmdInvalidateEntry, side + 20, top - 24, 70, 22);
    (void)AddButtonItem("small_button", "刷新", kCmdQuery, side + 98, top - 24, 70, 22);
    // A list item the dialog already holds is reused and placed again, so no second grid appears.
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = "ui_invoice";
        list->displayname = "开票记录:";
        AddItem(list);
    }
    StretchToClient(list, side, top);
    list->name_rc.SetRect(side + 180, top - 24, side + 300, top - 2);
    // Before the dialog has a window there is nothing to create the list in; then the item is just
    // registered.
    if (GetSafeHwnd())
        CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
}

void CRZInvoiceMgDlg::OnQuery(int code, int id)
{
    // Only the invoices of a saved document: without its id every invoice would be listed.
    if (!IsPositiveIntString(m_record.GetValue("order_id").str()))
        return;
    CRZBaseDlg::OnQuery(code, id);
}

void CRZInvoiceMgDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    // The name check keeps Enter in another list from opening an invoice.
    if (list != nullptr && list->name == kList)
        OpenInvoiceOfRow(*this, FindItem(kList));
}
