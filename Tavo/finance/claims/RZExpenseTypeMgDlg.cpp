#include "Tavo/finance/claims/RZExpenseTypeMgDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr const char* kExpenseTypeLayout = "ui_table_rz_expense_type";

} // namespace

CRZExpenseTypeMgDlg::CRZExpenseTypeMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "报销类型管理", "RZ_EXPENSE_TYPE", kList, "/api/queryExpenseType",
                    "/api/deleteExpenseType");
    m_buttonMargin[3] = 50;
    // Types are deleted as they are, never invalidated first.
    m_deleteInvalidOnly = false;
}

BOOL CRZExpenseTypeMgDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    (void)DialogEnvironment().SubscribeDataEvent("rz_expense_type", GetDialogId());
    QueryTypes();
    UpdateButtons();
    return TRUE;
}

void CRZExpenseTypeMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1000, 700);
    const int right = width - (m_buttonMargin[2] > 0 ? m_buttonMargin[2] : 20);
    const int bottom =
        height - m_buttonMargin[3] - m_captionHeight - (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10);
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = kExpenseTypeLayout;
        list->displayname = "报销类型列表:";
        // The dialog names the columns itself; check boxes in the sequence cells.
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        list->name_rc.SetRect(20, 30, 120, 50);
        list->value_rc.SetRect(20, 50, right, bottom);
        AddItem(list);
        // The grid and its columns are made here, so that the columns are this dialog's.
        if (GetSafeHwnd())
            CreateItem(list);
        GetOrAddTableContainer(*list);
    }
    AlignListColumns(list);
    int x = 140;
    if (HasPermission("expense_type_update") || HasPermission("expense_type_insert")) {
        (void)AddButtonItem("small_button", "添加", kCmdAdd, x, 24, 60, 22);
        x += 70;
    }
    if (HasPermission("expense_type_delete"))
        (void)AddButtonItem("small_button", "删除", kCmdDelete, x, 24, 60, 22);
    AddEditButtons(true, false);
}

void CRZExpenseTypeMgDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(kExpenseTypeLayout);
    for (const char* column : {"name", "expense_type", "accounting_item_code", "accounting_item_name", "dir"})
        (void)AddTableItem(list, layout, column);
}

void CRZExpenseTypeMgDlg::QueryTypes()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), kFlagQuiet);
}

void CRZExpenseTypeMgDlg::OnAdd(int /*code*/, int /*id*/)
{
    OpenTypeEditor(1);
}

void CRZExpenseTypeMgDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenTypeEditor(3);
}

int CRZExpenseTypeMgDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        if (HasPermission("expense_type_update") || HasPermission("expense_type_insert"))
            OnAdd(code, id);
        return 1;
    }
    if (id == kCmdDelete) {
        if (HasPermission("expense_type_delete"))
            DeleteRecord(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZExpenseTypeMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (FindItemById(kCmdDelete) == nullptr)
        return;
    bool any = false;
    (void)ForEachActingRow(*this, FindItem(kList), [&any](const CRZTable&, bool) { any = true; });
    EnableItemById(kCmdDelete, any ? TRUE : FALSE);
}

void CRZExpenseTypeMgDlg::OpenTypeEditor(int mode)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 380, 480);
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    // The editor's save announces "rz_expense_type", which refreshes the grid here.
    (void)OpenDialogModal("CRZExpenseTypeDlg", args);
}
