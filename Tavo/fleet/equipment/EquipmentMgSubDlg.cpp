#include "Tavo/fleet/equipment/EquipmentMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/fleet/equipment/EquipmentDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <iterator>

namespace
{

const FleetMasterBarField kEquipmentBar[] = {
    {"eq_name", "edit"},
    {"eq_type", "edit"},
    {"eq_model", "edit"},
};

// 新建 and 删除 by the user's rights, on the row above the grid.
const FleetListButton kEquipmentButtons[] = {
    {kCmdNew, "新建", "equipment_insert"},
    {kCmdDelete, "删除", "equipment_delete"},
};

FleetMasterListShape EquipmentListShape()
{
    FleetMasterListShape shape = {CEquipmentMgSubDlg::kList,
                                  CEquipmentMgSubDlg::kUiTable,
                                  "设备列表:",
                                  kEquipmentBar,
                                  std::size(kEquipmentBar),
                                  kEquipmentButtons,
                                  std::size(kEquipmentButtons)};
    shape.departmentCombo = true;
    return shape;
}

} // namespace

CEquipmentMgSubDlg::CEquipmentMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "EQUIPMENT";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryEquipment";
    m_apiPaths[kPathDelete] = "/api/deleteEquipment";
    // Any piece may be deleted; none is invalidated first.
    m_deleteInvalidOnly = false;
    m_pagingMode = 1;
}

std::unique_ptr<CMyDialog> CEquipmentMgSubDlg::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CEquipmentMgSubDlg>();
}

void CEquipmentMgSubDlg::OnLayout()
{
    // Every query of the page carries the waiting state, whatever the fields say.
    CControlItem* bar = ListQueryBar(*this);
    if (bar->FindItemSz("shipping_order_state") == nullptr) {
        auto* state = new CControlItem;
        state->name = "shipping_order_state";
        state->type = "id";
        state->db_type = "string";
        state->value = "waiting";
        if (!bar->AddChild(state))
            delete state;
    }
    (void)LayoutFleetMasterList(*this, EquipmentListShape());
    CRZMainClientSubDlg::OnLayout();
}

void CEquipmentMgSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GetMainListControl();
    int count = grid != nullptr ? grid->GetCheckedCount() : 0;
    if (count == 0 && grid != nullptr && grid->GetSelectedItem() != 0)
        count = 1;
    EnableItemById(kCmdDelete, count > 0 ? TRUE : FALSE);
}

void CEquipmentMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenEquipmentDlg(3);
}

void CEquipmentMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenEquipmentDlg(1);
}

void CEquipmentMgSubDlg::OpenEquipmentDlg(int mode)
{
    CEquipmentDlg editor(this);
    const CSize size = FitSizeToScreen(400, 400);
    editor.SetDialogSize(size.cx, size.cy);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* current = GetCurrentRecord(FindItem(kList));
        if (current == nullptr)
            return;
        editor.SetRecordId(current->GetValue("id"));
    }
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}
