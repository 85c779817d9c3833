#include "Tavo/wms/goods/RZWMSItemClassifyMgDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kButtonTop = 24;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 22;
constexpr int kEditorWidth = 320;
constexpr int kEditorHeight = 280;

} // namespace

CRZWMSItemClassifyMgDlg::CRZWMSItemClassifyMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "货品分类管理", "WMS_GOODS_CLASSIFY", kList, "/api/queryItemClassify",
                    "/api/deleteItemClassify");
    m_buttonMargin[3] = 20;
    m_pagingMode = 0;
    // Any category may be deleted; the service decides about categories still in use.
    m_deleteInvalidOnly = false;
}

BOOL CRZWMSItemClassifyMgDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("wms_goods_classify", GetDialogId());
    QueryCategories();
    UpdateButtons();
    return TRUE;
}

void CRZWMSItemClassifyMgDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 600, 500);
    auto* list = NewListItem(kList, m_tableName, "ui_wms_goods_classify", "货品分类列表:");
    list->name_rc.SetRect(20, 30, 120, 50);
    list->value_rc.SetRect(20, 50, width - m_buttonMargin[0], height - m_captionHeight - m_buttonMargin[3]);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    AlignListColumns(list);

    int x = 140;
    if (HasPermission("item_classify_update") || HasPermission("item_classify_new")) {
        (void)AddButtonItem("small_button", "添加", kCmdAdd, x, kButtonTop, kButtonWidth, kButtonHeight);
        x = 210;
    }
    if (HasPermission("item_classify_delete")) {
        (void)AddButtonItem("small_button", "删除", kCmdDelete, x, kButtonTop, kButtonWidth, kButtonHeight);
        x += 80;
    }
    (void)AddButtonItem("small_button", "刷新", kCmdQuery, x, kButtonTop, kButtonWidth, kButtonHeight);
}

void CRZWMSItemClassifyMgDlg::QueryCategories()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, 1);
}

int CRZWMSItemClassifyMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        OnAdd(code, id);
        return 1;
    case kCmdQuery:
        QueryCategories();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZWMSItemClassifyMgDlg::OnAdd(int /*code*/, int /*id*/)
{
    DialogOpenArgs args;
    args.owner = this;
    args.newRecord = true;
    const CSize size = FitSizeToScreen(kEditorWidth, kEditorHeight);
    args.width = size.cx;
    args.height = size.cy;
    // The new category reaches the list through its data-change event.
    (void)OpenDialogModal("CRZWMSItemClassifyDlg", args);
}

void CRZWMSItemClassifyMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CMyListCtrl* grid = GetMainListControl();
    const bool chosen = grid != nullptr && (grid->GetCheckedCount() > 0 || GetMainListSelectedRow() >= 0);
    EnableItemById(kCmdDelete, chosen ? TRUE : FALSE);
}
