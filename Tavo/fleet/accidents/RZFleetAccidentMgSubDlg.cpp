#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

const FleetMasterBarField kAccidentBar[] = {
    {.name = "driver_name", .kind = "combo", .caption = "司机:", .halfCaption = true},
    {.name = "vehicle_number", .kind = "combo", .caption = "车牌:", .halfCaption = true, .lookupKey = "vehicle_number",
     .lookupShown = "vehicle_number"},
};

const FleetListButton kAccidentButtons[] = {
    {kCmdNew, "新建", "fleet_accident_insert", nullptr, 0, "回单管理", false},
    {kCmdInvalidateEntry, "作废", "fleet_accident_invalid", nullptr, 0, "回单管理", false},
    {kCmdDelete, "删除", "fleet_accident_delete", nullptr, 0, "回单管理", false},
    {kCmdVerify, "审核", "fleet_accident_verify", nullptr, 0, "回单管理", false},
    {kCmdUnverify, "取消审核", "fleet_accident_unverify", nullptr, 0, "回单管理", true},
    {kCmdDone, "完成", "fleet_accident_done", nullptr, 0, "回单管理", false},
    {kCmdUndone, "取消完成", "fleet_accident_undone", nullptr, 0, "回单管理", true},
};

// An accident 完成 takes: verified, not yet done, not invalid; 取消完成: done.
bool TakesForCompletion(const CRZTable& row, bool done)
{
    if (row.GetValue("is_invalid") == "1")
        return false;
    if (done)
        return row.GetValue("is_verified") == "1" && row.GetValue("is_done") != "1";
    return row.GetValue("is_done") == "1";
}

} // namespace

CRZFleetAccidentMgSubDlg::CRZFleetAccidentMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "ACCIDENT";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryAccident";
    m_apiPaths[kPathInvalidate] = "/api/invalidAccident";
    m_apiPaths[kPathDelete] = "/api/deleteAccident";
    m_apiPaths[kPathVerify] = "/api/verifyAccident";
    m_apiPaths[kPathUnverify] = "/api/unverifyAccident";
    m_apiPaths[kPathDone] = "/api/doneAccident";
    m_apiPaths[kPathUndone] = "/api/undoneAccident";
    m_profileSection = "/fleet/accident_mg";
    m_pagingMode = 1;
}

BOOL CRZFleetAccidentMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("accident", GetDialogId());
    QueryVehicles("vehicle_number", "line", CString(), CString());
    UpdateButtons();
    return TRUE;
}

void CRZFleetAccidentMgSubDlg::OnLayout()
{
    (void)AddCommandButtons();
    CRZMainClientSubDlg::OnLayout();
}

int CRZFleetAccidentMgSubDlg::AddCommandButtons()
{
    FleetMasterListShape shape = {kList, "ui_table_accident", "事故记录:", kAccidentBar, std::size(kAccidentBar),
                                  kAccidentButtons, std::size(kAccidentButtons)};
    shape.dateCaption = "发生时间";
    shape.showSelectedCheck = true;
    shape.listGap = 20;
    return LayoutFleetMasterList(*this, shape);
}

int CRZFleetAccidentMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdDone || id == kCmdUndone) {
        PostCompletion(id == kCmdDone);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZFleetAccidentMgSubDlg::PostCompletion(bool done)
{
    const int pathIndex = done ? 12 : 13;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& row, bool) {
        const CString rowId = row.GetValue("id");
        if (TakesForCompletion(row, done) && IsPositiveIntString(rowId.str()))
            items->AddObject("item")->AddChild("id", rowId.str());
    });
    if (!items->children.empty())
        (void)PostSave(m_apiPaths[pathIndex], m_mainListName, &params, 0);
}

void CRZFleetAccidentMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenAccidentDlg(3);
}

void CRZFleetAccidentMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission("fleet_accident_insert"))
        return;
    OpenAccidentDlg(1);
}

void CRZFleetAccidentMgSubDlg::OpenAccidentDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        CControlItem* list = FindItem(m_mainListName);
        const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = FitSizeToScreen(600, 500);
    args.width = size.cx;
    args.height = size.cy;
    // The editor's save announces "accident", which refreshes the list here.
    (void)OpenDialogModal("CFleetAccidentDlg", args);
}
