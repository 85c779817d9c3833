#include "Tavo/framework/pickers/SelectExpenseTypeDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kExpenseTypeList = "select_expense_type";

} // namespace

CSelectExpenseTypeDlg::CSelectExpenseTypeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择报销类型";
    m_buttonMargin[3] = 50;
    m_mainListName = kExpenseTypeList;
}

void CSelectExpenseTypeDlg::BuildList()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    CControlItem* list = MakePickerList(
        kExpenseTypeList, "报销类型列表:", "ui_table_rz_expense_type", m_tableName,
        kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns | kFmtNumeric, m_itemFrameColor);
    list->name_rc.SetRect(left, 20, left + 500, 40);
    list->value_rc.SetRect(left, 40, m_requestedWidth - left - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddPickerList(*this, list);
    AddOkCancelButtons(true);
}

void CSelectExpenseTypeDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    CControlItem* column = AddTableItem(list, table, "name");
    if (column == nullptr)
        return;
    column->displayname = "报销类型";
    const int width = list->value_rc.Width() > 0 ? list->value_rc.Width() - 2 * m_buttonMargin[0] - 40 : 80;
    column->name_rc.SetRect(0, 0, width, 20);
}

BOOL CSelectExpenseTypeDlg::OnInitDialog()
{
    BuildList();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendQuery("/api/queryExpenseType", kExpenseTypeList, &params, 0, m_pageSize, kFlagQuiet);
    return TRUE;
}

void CSelectExpenseTypeDlg::StoreChoice()
{
    const CRZTable* current = GetCurrentRecord(FindItem(kExpenseTypeList));
    if (current == nullptr)
        return;
    for (const char* field : {"expense_type", "accounting_item_code", "name", "dir", "id"})
        m_record.SetValue(field, current->GetValue(field));
}

int CSelectExpenseTypeDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk)
        StoreChoice();
    return CRZBaseDlg::OnCommandId(code, id);
}

void CSelectExpenseTypeDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != kExpenseTypeList || GetCurrentRecord(list) == nullptr)
        return;
    StoreChoice();
    // Enter confirms without a word to the parent.
    CDialog::OnOK();
}

void CSelectExpenseTypeDlg::UpdateButtons()
{
    EnableItemById(kCmdCancel, TRUE);
    EnableItemById(kCmdOk, ListGridOf(FindItem(kExpenseTypeList)) != nullptr ? TRUE : FALSE);
}
