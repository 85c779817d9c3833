#include "Tavo/framework/pickers/SelectEmployeeDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr const char* kEmployeePickerList = "ui_table_select_employee_list";

} // namespace

CSelectEmployeeDlg::CSelectEmployeeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择员工";
    m_buttonMargin[3] = 50;
    m_tableName = "EMPLOYEE";
    m_mainListName = kEmployeePickerList;
}

void CSelectEmployeeDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list =
            MakePickerList(m_mainListName, "员工信息列表:", "ui_table_employee", m_tableName,
                           kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtListCheckBoxes | kFmtNumeric,
                           m_itemFrameColor);
        AddPickerList(*this, list);
    }
    list->name_rc.SetRect(left, 22, left + 500, 42);
    list->value_rc.SetRect(left, 42, m_requestedWidth - left - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

BOOL CSelectEmployeeDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("department_id", JoinedDepartmentIds());
    if (accounts_only == 1)
        params.AddChild("rz_query_type", "account");
    SendQuery("/api/queryEmployee", m_mainListName, &params, 0, m_pageSize, kFlagQuiet);
    RecalcLayout();
    return TRUE;
}

int CSelectEmployeeDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk) {
        CControlItem* list = FindItem(m_mainListName);
        if (const CRZTable* current = GetCurrentRecord(list))
            selected_record.MergeFrom(*current);
        else
            selected_record.ClearValues();
        ticked_records.Clear();
        if (const CMyListCtrl* grid = ListGridOf(list)) {
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                const int rowId = grid->GetRowId(pos);
                const CRZTable* record = grid->GetItemData(rowId);
                if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
                    continue;
                auto* copy = new CRZTable;
                copy->CopyFrom(*record);
                ticked_records.AddTable(copy);
            }
        }
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
