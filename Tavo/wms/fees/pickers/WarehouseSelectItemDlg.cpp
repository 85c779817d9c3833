#include "Tavo/wms/fees/pickers/WarehouseSelectItemDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

// Filter row, paged.
constexpr UINT kGoodsListFormat = kFmtListFilterRow | kFmtServerTotals | kFmtOwnColumns;

} // namespace

CWarehouseSelectItemDlg::CWarehouseSelectItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "客户商品选择", "WMS_GOODS", kList, "/api/queryWMSGoods");
    m_pagingMode = 1;
    m_fillColor = kPaletteGrey224Fill;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
}

BOOL CWarehouseSelectItemDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* name = FindItem("customer_name"))
        name->ShowValue(m_record.GetValue("customer_name"));
    if (CControlItem* list = FindItem(kList); list && list->window)
        list->window->SetFocus();
    OnQuery(0, 0);
    return FALSE;
}

void CWarehouseSelectItemDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    if (FindItem(kList) != nullptr)
        return;
    const int m = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    auto* name = new CControlItem;
    name->name = "customer_name";
    name->displayname = "客户名称:";
    name->type = "edit";
    name->db_type = "string";
    name->length = 64;
    name->value = m_record.GetValue("customer_name");
    name->name_rc.SetRect(m, top, m + 70, top + 36);
    name->value_rc.SetRect(m + 70, top, m + 340, top + 36);
    AddItem(name);
    CControlItem* list =
        MakePickerList(kList, "货品列表：", "ui_table_wms_goods", "WMS_GOODS", kGoodsListFormat, 0);
    list->name_rc.SetRect(m, top + 36, m_requestedWidth - m, top + 56);
    list->value_rc.SetRect(m, top + 56, m_requestedWidth - m, m_requestedHeight - 132);
    AddPickerList(*this, list);
    SetupEditableColumns(list);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

void CWarehouseSelectItemDlg::BuildListColumns(CControlItem* list)
{
    AddGoodsPickerColumns(*this, list, m_requestedWidth - 2 * m_buttonMargin[0]);
}

void CWarehouseSelectItemDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    params->SetChildValue("rz_query_type", "select");
    const CString customer = m_record.GetValue("customer_id");
    if (!customer.IsEmpty())
        params->SetChildValue("customer_id", customer.str());
}

bool CWarehouseSelectItemDlg::TakeSelectedNumber()
{
    const CRZTable* current = GetCurrentRecord(FindItem(kList));
    if (!current)
        return false;
    m_record.SetValue("number", current->GetValue("number"));
    return true;
}

void CWarehouseSelectItemDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (!list || list->name != kList || !TakeSelectedNumber())
        return;
    CDialog::OnOK();
}

int CWarehouseSelectItemDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk && !TakeSelectedNumber()) {
        CDialog::OnCancel();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
