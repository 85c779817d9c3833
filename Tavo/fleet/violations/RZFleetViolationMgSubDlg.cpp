#include "Tavo/fleet/violations/RZFleetViolationMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

const FleetMasterBarField kViolationBar[] = {
    {.name = "driver_name", .kind = "combo", .caption = "司机:", .halfCaption = true},
    {.name = "vehicle_number", .kind = "combo", .caption = "车牌:", .halfCaption = true, .lookupKey = "vehicle_number",
     .lookupShown = "vehicle_number"},
};

const FleetListButton kViolationButtons[] = {
    {kCmdNew, "新建", "fleet_violation_insert", nullptr, 0, "回单", false},
    {kCmdInvalidateEntry, "作废", "fleet_violation_invalid", nullptr, 0, "回单", false},
    {kCmdDelete, "删除", "fleet_violation_delete", nullptr, 0, "回单", false},
    {kCmdVerify, "审核", "fleet_violation_verify", nullptr, 0, "回单", false},
    {kCmdUnverify, "取消审核", "fleet_violation_unverify", nullptr, 0, "回单", false},
};

// The cells of a valid, unverified violation that stand out on their own background.
const OilCardCellColor kViolationCells[] = {
    {"vehicle_number", RGB(135, 206, 250)}, {"points", RGB(251, 160, 195)}, {"fine", RGB(204, 255, 153)},
    {"is_paied", RGB(255, 204, 204)},       {"is_verified", RGB(155, 200, 150)},
};

OilCardRowColors ViolationRowColors(const CRZTable& row)
{
    OilCardRowColors colors;
    colors.paintRow = true;
    if (row.GetValue("is_invalid") == "1") {
        colors.text = RGB(128, 128, 128);
        colors.background = RGB(250, 250, 250);
    } else if (row.GetValue("is_verified") == "1") {
        colors.text = RGB(10, 10, 10);
        colors.background = RGB(204, 204, 204);
    } else {
        colors.text = RGB(10, 10, 10);
        colors.background = RGB(255, 255, 255);
        colors.cells = kViolationCells;
        colors.cellCount = std::size(kViolationCells);
    }
    return colors;
}

} // namespace

CRZFleetViolationMgSubDlg::CRZFleetViolationMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "VIOLATION";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryViolation";
    m_apiPaths[kPathInvalidate] = "/api/invalidViolation";
    m_apiPaths[kPathDelete] = "/api/deleteViolation";
    m_apiPaths[kPathVerify] = "/api/verifyViolation";
    m_apiPaths[kPathUnverify] = "/api/unverifyViolation";
    m_profileSection = "/fleet/violation_mg";
    m_pagingMode = 1;
}

BOOL CRZFleetViolationMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("violation", GetDialogId());
    QueryVehicles("vehicle_number", "line", CString(), CString());
    UpdateButtons();
    return TRUE;
}

void CRZFleetViolationMgSubDlg::OnLayout()
{
    (void)AddButtons();
    CRZMainClientSubDlg::OnLayout();
}

int CRZFleetViolationMgSubDlg::AddButtons()
{
    FleetMasterListShape shape = {kList, "ui_table_violation", "违章记录:", kViolationBar, std::size(kViolationBar),
                                  kViolationButtons, std::size(kViolationButtons)};
    shape.dateCaption = "派车日期从:";
    shape.showSelectedCheck = true;
    shape.listGap = 20;
    const int end = LayoutFleetMasterList(*this, shape);
    if (CControlItem* list = FindItem(kList))
        list->grid_color = RGB(164, 212, 253);
    return end;
}

void CRZFleetViolationMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    m_painter.Paint(*grid, rowId, ViolationRowColors(*record));
}

void CRZFleetViolationMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenViolationDlg(3);
}

void CRZFleetViolationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission("fleet_violation_insert"))
        return;
    OpenViolationDlg(1);
}

void CRZFleetViolationMgSubDlg::OpenViolationDlg(int kind)
{
    DialogOpenArgs args;
    args.owner = this;
    if (kind == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
        if (row == nullptr || row->GetValue("id").IsEmpty())
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = FitSizeToScreen(680, 500);
    args.width = size.cx;
    args.height = size.cy;
    // The editor's save announces "violation", which refreshes the row here.
    (void)OpenDialogModal("CFleetViolationDlg", args);
}
