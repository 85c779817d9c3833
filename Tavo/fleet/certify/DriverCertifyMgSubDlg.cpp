#include "Tavo/fleet/certify/DriverCertifyMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/certify/DriverCertifyFiles.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/system/Shell.h"
#include "src/params/ParamItem.h"

#include <cstdlib>

namespace
{

const QueryFieldDef kCertifyBar[] = {{.name = "drv_name"}, {.name = "drv_mobile"}, {.name = "veh_number"}};

// 删除 with a current row; 新建 and 司机认证 always.
const ToolButtonDef kCertifyTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "driver_certify_new", .enable = ToolEnable::Always},
    {.id = kCmdDelete, .caption = "删除", .right = "driver_certify_delete", .enable = ToolEnable::WithRow},
    {.id = kCmdCertify,
     .caption = "司机认证",
     .right = "driver_certify_auth",
     .handler = PageCommand(&CDriverCertifyMgSubDlg::CertifyCurrent),
     .enable = ToolEnable::Always},
};

const ApiPathDef kCertifyPaths[] = {
    {kPathMainQuery, "/api/queryDriverCertify"},
    {kPathInvalidate, "/api/invalidDriverCertify"},
    {kPathDelete, "/api/deleteDriverCertify"},
};

const ListPageDef kCertifyPage{
    .table = "DRIVER_CERTIFY",
    .mainList = CDriverCertifyMgSubDlg::kList,
    .uiTable = "ui_table_driver_certify",
    .caption = "司机认证列表:",
    .profileSection = "/pub/driver_certify_mg",
    .paths = kCertifyPaths,
    .tools = kCertifyTools,
    .queryFields = kCertifyBar,
    .bar = {.captionWidth = 80},
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .toolRow = {.drop = 2},
};

} // namespace

CDriverCertifyMgSubDlg::CDriverCertifyMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kCertifyPage)
{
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
    const ColumnInfo* column =
        grid != nullptr ? grid->GetColumn(GridParamColumn(static_cast<LPARAM>(cell))) : nullptr;
    const CRZTable* row =
        grid != nullptr ? grid->GetItemData(GridParamRowId(static_cast<LPARAM>(cell))) : nullptr;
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

template <>
const PageRegistration kPageRegistration<CDriverCertifyMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 359,
                                       .keys = "driver_certify_mg",
                                       .title = "司机认证",
                                       .className = "CDriverCertifyMgSubDlg",
                                       .tile = {.icon = 396, .iconColor = kPaletteDeepSkyBlueTile}};
    RegisterPage<CDriverCertifyMgSubDlg>(kRow);
}};
