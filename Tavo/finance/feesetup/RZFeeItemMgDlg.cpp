#include "Tavo/finance/feesetup/RZFeeItemMgDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/ListItem.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/feesetup/RZFeeItemDlg.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

namespace
{

} // namespace

CRZFeeItemMgDlg::CRZFeeItemMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "费用类型管理", "RZ_FEE_ITEM", kList, "/api/queryFeeItem", "/api/deleteFeeItem");
    m_deleteInvalidOnly = false;
    m_pagingMode = 0;
    m_buttonMargin[3] = 20;
}

BOOL CRZFeeItemMgDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    (void)DialogEnvironment().SubscribeDataEvent("rz_fee_item", GetDialogId());
    QueryItems();
    UpdateButtons();
    return TRUE;
}

void CRZFeeItemMgDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1000, 700);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 20;

    auto* type = new CControlItem;
    type->name = "expense_type_name";
    (void)ApplyColumnDef(type, theTableContainer.FindUITable("ui_table_rz_expense"), "edit", 20, 10, 70,
                         (width - 2 * side) / 4 - 70, 40, true);
    type->type = "edit";
    type->displayname = "报销类型";
    type->fmt |= kFmtReadOnly;
    type->value = m_record.GetValue("name");
    AddItem(type);
    if (GetSafeHwnd())
        CreateItem(type);

    CControlItem* list = NewListItem(kList, m_tableName, kLayout, "费用列表:");
    // Check boxes in the sequence cells; the manager's own five columns.
    list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
    list->name_rc.SetRect(20, 70, 120, 90);
    list->value_rc.SetRect(20, 90, width - side, height - m_buttonMargin[3] - 40);
    AddItem(list);
    if (GetSafeHwnd())
        CreateItem(list);
    GetOrAddTableContainer(*list);
    AlignListColumns(list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));

    const bool canAdd = HasPermission("fee_item_update") || HasPermission("fee_item_insert");
    if (canAdd)
        (void)AddButtonItem("small_button", "添加", kCmdAdd, 140, 64, 60, 22);
    if (HasPermission("fee_item_delete"))
        (void)AddButtonItem("small_button", "删除", kCmdDelete, canAdd ? 210 : 140, 64, 60, 22);
}

void CRZFeeItemMgDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    for (const char* name : {"fee_type", "fee_name", "price", "quantity", "unit"})
        (void)AddTableItem(list, layout, name);
}

void CRZFeeItemMgDlg::QueryItems()
{
    CAPPParamItem params;
    // The department goes empty, as the service expects of this list.
    params.AddChild("department_id", "");
    params.AddChild("expense_type_id", m_record.GetValue("expense_type_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, 0);
}

int CRZFeeItemMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        if (HasPermission("fee_item_update") || HasPermission("fee_item_insert"))
            OnAdd();
        return 1;
    case kCmdUseDefault:
        return 1;
    case kCmdDelete:
        if (!HasPermission("fee_item_delete"))
            return 1;
        return CRZBaseDlg::OnCommandId(code, id);
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZFeeItemMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    CControlItem* list = FindItem(kList);
    const CMyListCtrl* grid = GridOfList(list);
    const bool any = grid != nullptr && (GetCurrentRecord(list) != nullptr || grid->GetCheckedCount() > 0);
    if (FindItemById(kCmdDelete) != nullptr)
        EnableItemById(kCmdDelete, any ? TRUE : FALSE);
}

void CRZFeeItemMgDlg::OnAdd()
{
    CRZFeeItemDlg editor(this);
    // Its caption takes the next colour scheme, so it stands apart from the manager.
    editor.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(380, 480);
    editor.SetDialogSize(size.cx, size.cy);
    editor.m_editNew = 1;
    editor.m_record.SetValue("expense_type_id", m_record.GetValue("expense_type_id"));
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}
