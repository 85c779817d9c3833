#include "Tavo/framework/pickers/SelectAccountingSetDlg.h"

#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* kAccountSetList = "account_set_list";

} // namespace

CSelectAccountingSetDlg::CSelectAccountingSetDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "帐套选择";
    m_buttonMargin[3] = 30;
    m_mainListName = kAccountSetList;
}

void CSelectAccountingSetDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    CControlItem* list = FindItem(kAccountSetList);
    if (list == nullptr) {
        list = MakePickerList(kAccountSetList, "帐套列表:", "ACCOUNT_SET", "ACCOUNT_SET",
                              kFmtFramed | kFmtNumeric, m_itemFrameColor);
        AddPickerList(*this, list);
    }
    list->name_rc.SetRect(left, 20, left + 500, 40);
    list->value_rc.SetRect(left, 40, m_requestedWidth - left - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2]);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

int CSelectAccountingSetDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk) {
        if (const CRZTable* current = GetCurrentRecord(FindItem(kAccountSetList))) {
            account_set_id = current->GetValue("id");
            account_set_name = current->GetValue("name");
        }
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CSelectAccountingSetDlg::UpdateButtons()
{
    EnableItemById(kCmdCancel, TRUE);
    EnableItemById(kCmdOk, GetCurrentRecord(FindItem(kAccountSetList)) != nullptr ? TRUE : FALSE);
}
