/*
 * Lists one department's customers in a grid and copies the chosen ones out. BuildForm must run
 * before the base set-up and the query, so that the answer has a list to fill. Both ways of
 * choosing, the OK command and the activation of a row, go through CollectSelection, which fills
 * m_record in single mode and m_result in multi-select mode.
 */
#include "Tavo/wms/fees/WarehouseSelectCustomDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kCustomerColumns[] = {"name", "contact", "phone", "mobile", "address"};
// The grid shows its filter row and takes the columns this picker names.
constexpr UINT kListFormat = kFmtListFilterRow | kFmtOwnColumns;

} // namespace

CWarehouseSelectCustomDlg::CWarehouseSelectCustomDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "客户选择", "RZ_CUSTOMER", kCustomerList, "/api/queryRZCustomer");
    m_pagingMode = 0;
    m_buttonMargin[0] = 10;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
}

BOOL CWarehouseSelectCustomDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // One quiet query; full chunks of 100 bring the next ones, up to the framework's cap.
    m_pageSize = 100;
    CAPPParamItem params;
    // The department is read from the same record that a single choice later overwrites, so the
    // query has to be built before any selection is collected.
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("is_virtual", "0");
    SendQuery(m_apiPaths[kPathMainQuery], kCustomerList, &params, 0, 100, 1);
    return TRUE;
}

void CWarehouseSelectCustomDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // The list's presence marks the form as built; a second call adds nothing twice.
    if (FindItem(kCustomerList) != nullptr)
        return;
    const int m = m_buttonMargin[0];
    // 0x20: a check box in each row's sequence cell.
    CControlItem* list = MakePickerList(kCustomerList, "客户信息列表:", "ui_table_rz_customer", "RZ_CUSTOMER",
                                        kListFormat | (multiSelect ? kFmtListCheckBoxes : 0u), 0);
    list->name_rc.SetRect(m, 20, m + 500, 40);
    // At 700 x 520 with the margin of 10, the list runs from 10 to 686 and ends 50 px plus the
    // caption's height above the bottom, which leaves the button row free.
    list->value_rc.SetRect(m, 40, m_requestedWidth - m - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

void CWarehouseSelectCustomDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_customer");
    for (const char* column : kCustomerColumns)
        (void)AddTableItem(list, layout, column);
}

void CWarehouseSelectCustomDlg::CollectSelection()
{
    CControlItem* list = FindItem(kCustomerList);
    CMyListCtrl* grid = GetMainListControl();
    if (list == nullptr || grid == nullptr)
        return;
    const CRZTable* current = GetCurrentRecord(list);
    const auto keep = [this](const CRZTable& record) {
        // The grid's records are copied, so the result does not depend on the grid's rows after
        // the dialog closes.
        auto* copy = new CRZTable;
        copy->MergeFrom(record);
        m_result.AddTable(copy);
    };
    if (multiSelect) {
        // Cleared first, so that collecting twice does not list a customer twice.
        m_result.Clear();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (record != nullptr && grid->GetCheck(rowId, 0) != 0)
                keep(*record);
        }
        // With nothing checked the current row counts as the choice; without one either, the
        // result stays empty.
        if (m_result.Records().empty() && current != nullptr)
            keep(*current);
        return;
    }
    // Without a current row the record keeps the fields it had before.
    if (current == nullptr)
        return;
    // MergeFrom alone would leave old fields, such as department_id, wherever the customer has
    // none of that name.
    m_record.ClearValues();
    m_record.MergeFrom(*current);
}

int CWarehouseSelectCustomDlg::OnCommandId(int code, int id)
{
    // Collected before the base handles OK, so the choice is in place by the time the dialog ends.
    if (id == kCmdOk)
        CollectSelection();
    return CRZBaseDlg::OnCommandId(code, id);
}

void CWarehouseSelectCustomDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != kCustomerList || GetCurrentRecord(list) == nullptr)
        return;
    // This way out does not pass through OnCommandId, so it collects for itself. In multi-select
    // mode checked rows win over the activated one: with two others checked, those two are the
    // result.
    CollectSelection();
    CDialog::OnOK();
}

void CWarehouseSelectCustomDlg::UpdateButtons()
{
    EnableItemById(kCmdCancel, TRUE);
    // OK needs only the grid, not a current row, so CollectSelection has to cope with none.
    EnableItemById(kCmdOk, GetMainListControl() != nullptr ? TRUE : FALSE);
}
