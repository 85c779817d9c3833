#include "Tavo/admin/access/RZCleanupMgDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr UINT kCleanupListFormat = kFmtListCheckBoxes;

// Each shown to the holders of its right; a command reaches the dialog from a key or a post too.
const ToolButtonDef kCleanupTools[] = {
    {.id = kCmdRestore, .caption = "恢复", .right = "cleanup_restore"},
    {.id = kCmdDelete, .caption = "删除", .right = "cleanup_delete"},
};

} // namespace

CRZCleanupMgDlg::CRZCleanupMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "清除操作管理", "RZ_CLEANUP", kList, "/api/v1/cleanup/query",
                    "/api/v1/cleanup/delete");
    m_buttonMargin[3] = 8;
    m_pagingMode = 0;
}

BOOL CRZCleanupMgDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 800, 700);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    int x = left;
    for (const ToolButtonDef& tool : kCleanupTools) {
        if (!ToolShown(tool))
            continue;
        (void)AddButtonItem("small_button", tool.caption, tool.id, x, top, 80, 24);
        x += 100;
    }
    CControlItem* list =
        MakePickerList(kList, "清除操作列表:", "ui_cleanup", m_tableName.GetString(), kCleanupListFormat, 0);
    // The caption stands in the button row, behind the buttons the user has.
    list->name_rc.SetRect(x, top, x + 120, top + 24);
    list->value_rc.SetRect(left, top + 30, width - left, height - m_buttonMargin[3]);
    AddPickerList(*this, list);
    CRZBaseDlg::OnInitDialog();
    UpdateButtons();
    // Quiet: a busy pop-up raised before this dialog's own modal loop runs would be the window
    // its reply ends.
    QueryList(0, 1, kFlagQuiet, "", "");
    return TRUE;
}

void CRZCleanupMgDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const CString state = row != nullptr ? row->GetValue("clean_status") : CString();
    EnableItemById(kCmdDelete, state == "E" ? TRUE : FALSE);
    EnableItemById(kCmdRestore, state == "D" ? TRUE : FALSE);
}

int CRZCleanupMgDlg::OnCommandId(int code, int id)
{
    if (ToolRefused(kCleanupTools, id))
        return 1;
    switch (id) {
    case kCmdRestore:
        PostCurrent("D", "您确认要恢复该清除操作吗？", "/api/v1/cleanup/restore");
        return 1;
    case kCmdDelete:
        PostCurrent("E", "您确认要删除该清除操作吗？", "/api/v1/cleanup/delete");
        return 1;
    case kCmdNew:
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZCleanupMgDlg::PostCurrent(const char* state, const char* question, const char* path)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || row->GetValue("clean_status") != state)
        return;
    // Copied before the question: a reply may refill the list while it is open.
    const CString id = row->GetValue("id");
    if (AskYesNo(question) != 1 || !IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    params.AddChild("items", "")->AddObject("item")->AddChild("id", id.str());
    (void)PostSave(path, kList, &params, 0);
}
