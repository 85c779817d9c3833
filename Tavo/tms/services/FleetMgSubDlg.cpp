#include "Tavo/tms/services/FleetMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/services/FleetDlg.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>

namespace
{

constexpr int kFleetQueryX = 10;
constexpr int kFleetQueryY = 8;
constexpr int kFleetRowHeight = 32;
constexpr int kFleetListY = kFleetQueryY + 45 + 28;

constexpr TmsToolButton kFleetTools[] = {{kCmdNew, "新建", "fleet_insert"},
                                         {kCmdDelete, "删除", "fleet_delete"}};

} // namespace

CFleetMgSubDlg::CFleetMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "FLEET";
    m_mainListName = kFleetList;
    m_apiPaths[kPathMainQuery] = "/api/queryFleet";
    m_apiPaths[kPathDelete] = "/api/deleteFleet";
    // Any fleet may be deleted; none is invalidated first.
    m_deleteInvalidOnly = false;
    m_pagingMode = 1;
}

void CFleetMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int D = FitDateWidth(100);
    const UITableDef* table = theTableContainer.FindUITable("ui_fleet");

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        // Every query of the page carries it.
        auto* state = new CControlItem;
        state->name = "shipping_order_state";
        state->type = "id";
        state->db_type = "string";
        state->value = "waiting";
        bar->AddChild(state);
        auto* name = new CControlItem;
        name->name = "fleet_name";
        ItemFaceColor(*name) = kPaletteFace;
        bar->AddChild(name);
        AddItem(bar);
    }
    int x = ApplyColumnDef(bar->FindItemSz("fleet_name"), table, "edit", kFleetQueryX, kFleetQueryY, L, D,
                           kFleetRowHeight, true);
    MakeItemWindow(bar);
    if (CControlItem* department =
            AddDepartmentCombo(x, kFleetQueryY, L - 20, D, kFleetRowHeight, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, kFleetQueryY, kFleetRowHeight);

    // 0x20: a check box in each row's sequence cell.
    CControlItem* list = PlaceTmsPageGrid(
        *this, {kFleetList, m_tableName.GetString(), "ui_fleet", "车队信息表:", kFmtListCheckBoxes},
        kFleetQueryX, kFleetListY);
    AddButtons(list);
    AddExcelButtons(list, 1, kFleetListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CFleetMgSubDlg::AddButtons(CControlItem* list)
{
    const CSize size = TmsToolButtonSize(*this, true);
    (void)AddTmsToolButtons(*this, kFleetTools, list->value_rc.left + 10, kFleetListY - size.cy - 2, size, 4);
}

void CFleetMgSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GetMainListControl();
    int count = grid != nullptr ? grid->GetCheckedCount() : 0;
    if (count == 0 && grid != nullptr && grid->GetSelectedItem() != 0)
        count = 1;
    EnableItemById(kCmdDelete, count > 0 ? TRUE : FALSE);
}

void CFleetMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenFleetDlg(3);
}

void CFleetMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenFleetDlg(1);
}

void CFleetMgSubDlg::OpenFleetDlg(int mode)
{
    CFleetDlg editor(this);
    const CSize size = FitSizeToScreen(400, 320);
    editor.SetDialogSize(size.cx, size.cy);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* current = GetCurrentRecord(FindItem(kFleetList));
        if (current == nullptr)
            return;
        editor.SetRecordId(current->GetValue("id"));
    }
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}
