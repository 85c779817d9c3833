#include "Tavo/admin/master/pickers/RZSelectCarrierDlg.h"

#include "Tavo/admin/master/pickers/PickerGrid.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

CRZSelectCarrierDlg::CRZSelectCarrierDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "承运商选择";
    m_tableName = "RZ_CARRIER";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZCarrier";
    m_pagingMode = 0;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZSelectCarrierDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto picker = std::make_unique<CRZSelectCarrierDlg>(args.owner);
    ApplyDialogOpenArgs(*picker, args);
    picker->m_multiSelect = args.mode == 1 ? 1 : 0;
    picker->m_resultTree = args.resultTree;
    return picker;
}

BOOL CRZSelectCarrierDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    m_pageSize = 100;
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("is_virtual", "0");
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, 100, 1);
    return TRUE;
}

void CRZSelectCarrierDlg::OnLayout()
{
    // The bottom buttons go into the band of the size asked for.
    UseRequestedSizeForLayout();
    LayoutPickerGrid(*this, kList, "承运商信息列表:", "ui_table_rz_carrier", m_multiSelect != 0);
}

void CRZSelectCarrierDlg::UpdateButtons()
{
    EnableItemById(kCmdCancel, TRUE);
    EnableItemById(kCmdOk, GetMainListControl() != nullptr ? TRUE : FALSE);
}

void CRZSelectCarrierDlg::CollectSelection()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    const auto keep = [this](const CRZTable& record) {
        auto* copy = new CRZTable;
        copy->CopyFrom(record);
        m_chosenRecords.AddTable(copy);
        AppendPickedItem(m_resultTree, record);
    };
    if (m_multiSelect != 0) {
        bool any = false;
        ForEachTickedRecord(*grid, [&](const CRZTable& record) {
            keep(record);
            any = true;
        });
        if (any)
            return;
    }
    const CRZTable* current = GetCurrentRecord(FindItem(kList));
    if (current == nullptr)
        return;
    if (m_multiSelect == 0) {
        m_chosenRecord.CopyFrom(*current);
        m_record.CopyFrom(*current);
    }
    keep(*current);
}

int CRZSelectCarrierDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk)
        CollectSelection();
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZSelectCarrierDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != kList || GetCurrentRecord(list) == nullptr)
        return;
    CollectSelection();
    EndDialog(IDOK);
}
