#include "Tavo/framework/pickers/SelectUsernameDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kUsernamePickerList = "select_account_list";

} // namespace

CSelectUsernameDlg::CSelectUsernameDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选中账号";
    m_buttonMargin[3] = 50;
    m_tableName = "ACCOUNT";
    m_apiPaths[kPathMainQuery] = "/api/queryAccount";
    m_mainListName = kUsernamePickerList;
}

BOOL CSelectUsernameDlg::OnInitDialog()
{
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    OnQuery(0, 0);
    return TRUE;
}

void CSelectUsernameDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int width = m_requestedWidth;
    // The layout is named only once the grid stands (below), so that its columns are not
    // added to the user name, which replaces them.
    CControlItem* list =
        MakePickerList(kUsernamePickerList, "账号信息列表:", "", "ACCOUNT",
                       kFmtListFilterRow | kFmtFramed | kFmtListCheckBoxes, m_itemFrameColor);
    list->name_rc.SetRect(margin, 22, margin + 500, 42);
    list->value_rc.SetRect(margin, 42, width - margin - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    auto* column = new CControlItem;
    column->name = "username";
    column->displayname = "用户账号";
    column->db_type = "string";
    column->name_rc.SetRect(0, 0, width - 2 * margin - 20, 20);
    list->AddChild(column);
    AddItem(list);
    CreateItem(list);
    list->ui_table = "ui_table_account";
    AlignListColumns(list);
    GetOrAddTableContainer(*list);
    AddOkCancelButtons(true);
}

BOOL CSelectUsernameDlg::ValidateForm()
{
    CMyListCtrl* grid = ListGridOf(FindItem(kUsernamePickerList));
    if (grid == nullptr)
        return TRUE;
    const size_t first = m_chosenUserNames.size();
    if (grid->GetCheckedCount() < 1) {
        // Without a current row (or with an account that has no name) nothing is chosen: an
        // empty name would apply to no account at all.
        const int rowId = grid->GetSelectedItem();
        const CRZTable* current = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
        if (current != nullptr && !current->GetValue("username").IsEmpty()) {
            m_chosenUserName = current->GetValue("username");
            m_chosenUserNames.push_back(m_chosenUserName);
        }
    } else {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (grid->GetCheck(rowId, 0) != 0 && record != nullptr)
                m_chosenUserNames.push_back(record->GetValue("username"));
        }
    }
    if (m_resultTree != nullptr) {
        for (size_t i = first; i < m_chosenUserNames.size(); ++i)
            m_resultTree->AddObject("item")->AddChild("username", m_chosenUserNames[i].str());
    }
    return TRUE;
}
