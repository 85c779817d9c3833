#include "Tavo/fleet/certify/DriverCertifyMgSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/certify/DriverCertifyFiles.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/system/Shell.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <iterator>

namespace
{

const FleetMasterBarField kCertifyBar[] = {
    {"drv_name", "edit"}, {"drv_mobile", "edit"}, {"veh_number", "edit"}};

const FleetListButton kCertifyButtons[] = {
    {kCmdNew, "新建", "driver_certify_new", nullptr, 0, "回单管理", false},
    {kCmdDelete, "删除", "driver_certify_delete", nullptr, 0, "回单管理", false},
    {1672, "司机认证", "driver_certify_auth", nullptr, 0, "回单管理", false},
};

} // namespace

CDriverCertifyMgSubDlg::CDriverCertifyMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "DRIVER_CERTIFY";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryDriverCertify";
    m_apiPaths[kPathInvalidate] = "/api/invalidDriverCertify";
    m_apiPaths[kPathDelete] = "/api/deleteDriverCertify";
    m_profileSection = "/pub/driver_certify_mg";
    m_deleteInvalidOnly = false;
    m_pagingMode = 1;
}

void CDriverCertifyMgSubDlg::OnLayout()
{
    FleetMasterListShape shape = {kList, "ui_table_driver_certify", "司机认证列表:", kCertifyBar,
                                  std::size(kCertifyBar), kCertifyButtons, std::size(kCertifyButtons)};
    shape.excelKind = 3;
    (void)LayoutFleetMasterList(*this, shape);
    if (CControlItem* list = FindItem(kList))
        list->grid_color = RGB(210, 210, 210);
    CRZMainClientSubDlg::OnLayout();
}

int CDriverCertifyMgSubDlg::OnCommandId(int code, int id)
{
    if (id == 1672) {
        CertifyCurrent();
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CDriverCertifyMgSubDlg::CertifyCurrent()
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr)
        return;
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", row->GetValue("id").str());
    (void)PostSave("/api/authDriverCertify", m_tableName, &params, 0);
}

void CDriverCertifyMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenDriverCertifyDlg(3);
}

void CDriverCertifyMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission("driver_certify_new"))
        return;
    OpenDriverCertifyDlg(1);
}

void CDriverCertifyMgSubDlg::OpenRow(WPARAM cell, LPARAM listId)
{
    CMyListCtrl* grid = ListGridOf(FindItemById(static_cast<int>(listId)));
    const ColumnInfo* column = grid != nullptr ? grid->GetColumn(GridParamColumn(static_cast<LPARAM>(cell))) : nullptr;
    const CRZTable* row = grid != nullptr ? grid->GetItemData(GridParamRowId(static_cast<LPARAM>(cell))) : nullptr;
    if (row == nullptr)
        return;
    if (column != nullptr && column->m_item != nullptr && column->m_item->name == "pic_count" &&
        std::atoi(row->GetValue("pic_count")) > 0) {
        const CString waybill = row->GetValue("shipping_order_id");
        const CString id = IsPositiveId(waybill) ? waybill : row->GetValue("id");
        const CString url = BuildDriverCertifyPictureUrl(DialogEnvironment().GetHostUrl("web"), id);
        // Only an http(s) address of the service's web host ever reaches the shell.
        if (!url.IsEmpty())
            (void)ShellExecute(GetSafeHwnd(), "open", url, nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
    OpenDriverCertifyDlg(3);
}

void CDriverCertifyMgSubDlg::UpdateButtons()
{
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    EnableItemById(kCmdDelete, current != nullptr ? TRUE : FALSE);
    EnableItemById(kCmdNew, TRUE);
    EnableItemById(1672, TRUE);
}
