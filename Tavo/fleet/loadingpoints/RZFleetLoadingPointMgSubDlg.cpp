#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointMgSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

const FleetMasterBarField kLoadingPointBar[] = {
    {.name = "name", .kind = "edit", .caption = "装货点:"},
};

// No 删除装货点: the service offers no way to delete a loading point.
const FleetListButton kLoadingPointButtons[] = {
    {kCmdNew, "新建装货点", "loading_point_new", nullptr, 0, "新建装货点", false},
    {1590, "新建卸货点", "unloading_point_new", nullptr, 0, "新建装货点", false},
    {1589, "删除卸货点", "unloading_point_delete", nullptr, 0, "新建装货点", false},
};

} // namespace

CRZFleetLoadingPointMgSubDlg::CRZFleetLoadingPointMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_LOADING_POINT";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryFleetLoadingPoint";
    m_profileSection = "/fleet/loading_point_mg";
    m_pagingMode = 1;
}

BOOL CRZFleetLoadingPointMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_loading_point", GetDialogId());
    return TRUE;
}

void CRZFleetLoadingPointMgSubDlg::OnLayout()
{
    FleetMasterListShape shape = {kList,
                                  "ui_table_rz_loading_point",
                                  "装货点列表:",
                                  kLoadingPointBar,
                                  std::size(kLoadingPointBar),
                                  kLoadingPointButtons,
                                  std::size(kLoadingPointButtons)};
    shape.listGap = 20;
    shape.excelKind = 0;
    shape.ticks = false;
    shape.ownColumns = true;
    (void)LayoutFleetMasterList(*this, shape);
    if (CControlItem* bar = FindItem(m_queryContainerName))
        if (CControlItem* name = bar->FindItemSz("name"))
            name->length = 32;
    CRZMainClientSubDlg::OnLayout();
}

void CRZFleetLoadingPointMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // Enter opens the row's loading point, never its unloading point.
    OpenLoadingPointDlg(3);
}

void CRZFleetLoadingPointMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (!HasPermission("loading_point_new"))
        return;
    OpenLoadingPointDlg(1);
}

int CRZFleetLoadingPointMgSubDlg::OnCommandId(int code, int id)
{
    if (id == 1590) {
        if (HasPermission("unloading_point_new"))
            OpenUnloadingPointDlg();
        return 1;
    }
    if (id == 1589) {
        if (HasPermission("unloading_point_delete"))
            DeleteUnloadingPoint();
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZFleetLoadingPointMgSubDlg::OpenLoadingPointDlg(int mode)
{
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr || list->window == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(list);
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = FitSizeToScreen(600, 500);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZFleetLoadingPointDlg", args);
}

void CRZFleetLoadingPointMgSubDlg::OpenUnloadingPointDlg()
{
    CControlItem* list = FindItem(m_mainListName);
    const CRZTable* row = list != nullptr && list->window != nullptr ? GetCurrentRecord(list) : nullptr;
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.newRecord = true;
    args.SetField("loading_point_id", row->GetValue("id"));
    args.SetField("unloading", "1");
    const CSize size = FitSizeToScreen(600, 500);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZFleetLoadingPointDlg", args);
}

void CRZFleetLoadingPointMgSubDlg::DeleteUnloadingPoint()
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr)
        return;
    const CString unloadingId = row->GetValue("unloading_point_id");
    if (!IsPositiveIntString(unloadingId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", unloadingId.str());
    (void)PostSave("/api/deleteFleetUnloadingPoint", m_mainListName, &params, 0);
}

void CRZFleetLoadingPointMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDefinedColumns(list, "ui_table_rz_loading_point");
}
