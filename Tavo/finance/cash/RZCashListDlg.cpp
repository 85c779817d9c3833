/*
 * Lists the receipts of one waybill, whose id travels in a hidden field of the query bar. The form
 * is built first, then the base class sets up the dialog, and the query goes out last. Activating
 * a row opens the receipt editor on top of the list, and the buttons follow the rule shared with
 * the receipt page.
 */
#include "Tavo/finance/cash/RZCashListDlg.h"

#include "Tavo/finance/cash/CashReceiptButtons.h"
#include "Tavo/finance/cash/RZCashDlg.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

CRZCashListDlg::CRZCashListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "收款记录";
    m_tableName = "RZ_CASH";
    m_mainListName = kList;
    // Its 作废 follows the receipts' state, as on the receipt page.
    m_stateField = "cash_status";
    m_apiPaths[kPathMainQuery] = "/api/queryRZCash";
    m_apiPaths[kPathInsert] = "/api/insertRZCash";
    m_apiPaths[kPathUpdate] = "/api/updateRZCash";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZCash";
    m_apiPaths[kPathDelete] = "/api/deleteRZCash";
    m_pagingMode = 0;
}

BOOL CRZCashListDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    UpdateButtons();
    OnQuery(0, 0);
    return TRUE;
}

void CRZCashListDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1000, 640);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;

    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "table";
    bar->db_type = "table";
    bar->fmt |= kFmtNotPrinted;
    CControlItem* order = bar->AddItem("order_id", "", "", "id", "", 0);
    order->fmt |= kFmtNotPrinted;
    // The id is copied once while the form is built, so the opener must have put "order_id" into
    // the record before the dialog opens.
    order->value = m_record.GetValue("order_id");
    AddItem(bar);

    auto* list = NewListItem(kList, m_tableName, "ui_cash", "收款记录:");
    // Tick boxes in the sequence cells, for 作废 over several receipts; the columns of the layout.
    list->fmt |= kFmtListCheckBoxes;
    // The caption starts 80 in from the side, which leaves room for the invalidate button: 70
    // wide, then a gap of 10.
    list->name_rc.SetRect(side + 80, top + 30, side + 200, top + 54);
    list->value_rc.SetRect(side, top + 60, width - side, height - m_buttonMargin[3] - 10);
    AddItem(list);
    if (GetSafeHwnd())
        CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    // Without the permission the button is not made, and the button rule then passes over it.
    if (HasPermission("rz_cash_invalid"))
        (void)AddButtonItem("small_button", "作废", kCmdInvalidate, side, top + 31, 70, 22);
}

void CRZCashListDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // The receipts' rule runs after the base class, so its answer is the one that stands for the
    // invalidate and delete buttons.
    UpdateCashReceiptButtons(*this);
}

void CRZCashListDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    // An activation from another list, or with no current row, gives null and opens nothing.
    const CRZTable* row =
        list != nullptr && list->name == kList ? GetCurrentRecord(FindItem(kList)) : nullptr;
    if (row == nullptr)
        return;
    CRZCashDlg editor(this);
    editor.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(800, 640);
    editor.SetDialogSize(size.cx, size.cy);
    // The id is all the editor is handed from the row; it loads the receipt itself, so it does not
    // depend on which columns the list holds.
    editor.m_record.SetValue("id", row->GetValue("id"));
    (void)editor.DoModal();
    // The editor is a local object, so a window left after the modal loop is destroyed before it
    // goes out of scope.
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}
