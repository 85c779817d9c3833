#include "Tavo/admin/master/pickers/PartnerPickerDlg.h"

#include "Tavo/admin/master/pickers/PickerGrid.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

CPartnerPickerDlg::CPartnerPickerDlg(CWnd* pParentWnd, const char* caption, const char* table,
                                     const char* listName, const char* queryPath)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpPicker(*this, caption, table, listName, queryPath);
}

void CPartnerPickerDlg::UpdateButtons()
{
    EnableItemById(kCmdCancel, TRUE);
    EnableItemById(kCmdOk, GetMainListControl() != nullptr ? TRUE : FALSE);
}

int CPartnerPickerDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk)
        CollectSelection();
    return CRZBaseDlg::OnCommandId(code, id);
}

void CPartnerPickerDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != m_mainListName || GetCurrentRecord(list) == nullptr)
        return;
    CollectSelection();
    EndDialog(IDOK);
}

void CPartnerPickerDlg::QueryPartners(const char* filterName, const char* filterValue)
{
    m_pageSize = 100;
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    if (filterName != nullptr)
        params.AddChild(filterName, filterValue);
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, 100, 1);
}
