#include "Tavo/admin/accounts/AdminAccountRelateDepartmentDlg.h"

#include "Tavo/admin/accounts/AccountForm.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr int kBranchLeft = 20;
// A tick in each row's sequence cell.

std::string ReplyText(const CAPPParamItem* reply, const char* name)
{
    const CAPPParamItem* child = reply != nullptr ? reply->FindChild(name) : nullptr;
    return child != nullptr ? child->value : std::string();
}

} // namespace

CAdminAccountRelateDepartmentDlg::CAdminAccountRelateDepartmentDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "网点权限设置", kForm, kList, "/api/queryAccountRelateDepartment");
    m_apiPaths[kPathUpdate] = "/api/setAccountDepartment";
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
    m_selectColor = kPalettePaleGreenDialogSelection;
    m_pageSize = kChunkRows;
}

std::unique_ptr<CMyDialog> CAdminAccountRelateDepartmentDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CAdminAccountRelateDepartmentDlg>(args);
    dialog->m_userName = args.GetField("username");
    return dialog;
}

BOOL CAdminAccountRelateDepartmentDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    m_buttonMargin[0] = kBranchLeft;
    const int top = m_buttonMargin[1] + 20;
    CControlItem* form = FindItem(kForm);
    if (form == nullptr) {
        form = NewFormItem(kForm, "table");
        AddDepartmentItem(form);
        const AccountFormColumn column{kBranchLeft, top, 34, 70, 180};
        if (CControlItem* user = PlaceAccountRow(*form, column, 0, "username", "用户帐号：", "edit", "string",
                                                 kAccountReadOnly)) {
            user->length = 16;
            user->value = m_userName;
        }
        AddItem(form);
        StyleFormItems(form);
    }
    if (FindItem(kList) == nullptr) {
        // One column, the branch's name, across the grid.
        CControlItem* list = MakePickerList(kList, "网点权限", "", "DEPARTMENT", kFmtListCheckBoxes, 0);
        const int captionTop = top + 34;
        list->name_rc.SetRect(kBranchLeft, captionTop, kBranchLeft + 70, captionTop + 20);
        list->value_rc.SetRect(kBranchLeft, captionTop + 40, m_requestedWidth - kBranchLeft,
                               m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
        if (CControlItem* name =
                AddTableItem(list, theTableContainer.FindUITable("ui_table_department"), "name")) {
            name->displayname = "网点名称";
            name->name_rc.SetRect(0, 0, std::max(80, list->value_rc.Width() - 60), 0);
        }
        AddPickerList(*this, list);
    }
    AddSaveExitButtons(false);
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("department_state", "enabled");
    (void)SendQuery("/api/queryDepartment", kList, &params, 0, kChunkRows, kFlagQuiet);
    UpdateButtons();
    return TRUE;
}

void CAdminAccountRelateDepartmentDlg::QueryRelations(int offset)
{
    CAPPParamItem params;
    params.AddChild("username", m_userName.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kForm, &params, offset, kChunkRows, kFlagQuiet);
}

void CAdminAccountRelateDepartmentDlg::OnQueryReply(CAPPParamItem* reply)
{
    if (ReplyText(reply, "tag") != kForm || !ReplySucceeded(reply)) {
        CRZBaseDlg::OnQueryReply(reply);
        return;
    }
    // The relations tick rows; they never fill the form, whose department_id is the session's.
    if (const CAPPParamItem* items = reply->FindChild("items")) {
        for (const auto& relation : items->children)
            if (relation->name == "item")
                UpdateRecordRow(relation.get());
    }
    const int end = GetReplyOffset(reply) + GetReplyRows(reply);
    if (GetReplyRows(reply) >= kChunkRows && end < m_autoLoadLimit) {
        QueryRelations(end);
        return;
    }
    m_relationsLoaded = true;
    UpdateButtons();
}

void CAdminAccountRelateDepartmentDlg::OnQueryFinished(int code, const char* tag)
{
    const std::string finished = tag != nullptr ? tag : "";
    if (code != 0) {
        m_loadFailed = true;
        UpdateButtons();
        return;
    }
    if (finished != kList)
        return;
    m_rowOfBranch.clear();
    m_relationsLoaded = false;
    if (const CMyListCtrl* grid = GetMainListControl()) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId))
                (void)m_rowOfBranch.emplace(record->GetValue("id").str(), rowId);
        }
    }
    QueryRelations(0);
}

void CAdminAccountRelateDepartmentDlg::UpdateRecordRow(const CAPPParamItem* relation)
{
    const std::string branch = relation != nullptr ? relation->GetChildValue("department_id") : std::string();
    CMyListCtrl* grid = GetMainListControl();
    const auto found = branch.empty() ? m_rowOfBranch.end() : m_rowOfBranch.find(branch);
    if (grid == nullptr || found == m_rowOfBranch.end() || grid->GetCheck(found->second, 0) != 0)
        return;
    // The limit is met here, as the ticks come, so the branch left out is always the last one
    // and never whichever tick's notice happens to be read once the count is over.
    if (grid->GetCheckedCount() >= m_checkLimit)
        return;
    grid->SetCheck(found->second, 0, 1, 1);
}

void CAdminAccountRelateDepartmentDlg::UpdateButtons()
{
    EnableItemById(kCmdSave, RelationsLoaded() ? TRUE : FALSE);
    EnableItemById(kCmdCancel, TRUE);
}

void CAdminAccountRelateDepartmentDlg::SaveForm(int /*code*/, int /*id*/)
{
    const CMyListCtrl* grid = GetMainListControl();
    if (m_userName.IsEmpty() || grid == nullptr || !RelationsLoaded())
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("username", m_userName.str());
    CAPPParamItem* branches = item->AddArray("department_items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || grid->GetCheck(rowId, 0) == 0 || record->GetValue("id").IsEmpty())
            continue;
        branches->AddObject("item")->AddChild("id", record->GetValue("id").str());
    }
    (void)PostSave(m_apiPaths[kPathUpdate], kList, &params, 0);
}
