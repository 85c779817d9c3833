#include "Tavo/fleet/tyres/RZFleetTyreInListSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include <iterator>

namespace
{

const FleetMasterBarField kInBar[] = {{"number", "edit"}, {"name", "edit"}};

const FleetListButton kInButtons[] = {
    {kCmdInvalidateEntry, "作废", "tyre_in_list_invalid", nullptr, 0, "回单", false},
    {kCmdVerify, "审核", "tyre_in_list_verify", nullptr, 0, "回单", true},
    {kCmdUnverify, "取消审核", "tyre_in_list_unverify", nullptr, 0, "回单", true},
};

const FleetMasterListShape kInShape = {CRZFleetTyreInListSubDlg::kList, "ui_table_tyre_in_list", "轮胎入库记录:", kInBar,
                                     std::size(kInBar), kInButtons, std::size(kInButtons)};

} // namespace

CRZFleetTyreInListSubDlg::CRZFleetTyreInListSubDlg(CWnd* pParentWnd) : CRZFleetMainClientSubDlg(pParentWnd)
{
    m_tableName = "TYRE_IN_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/v1/TyreInList/query";
    m_apiPaths[kPathInvalidate] = "/api/v1/TyreInList/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/TyreInList/delete";
    m_apiPaths[kPathVerify] = "/api/v1/TyreInList/verify";
    m_apiPaths[kPathUnverify] = "/api/v1/TyreInList/unverify";
    m_profileSection = "/fleet/tyre_in_list_mg";
}

BOOL CRZFleetTyreInListSubDlg::OnInitDialog()
{
    CRZFleetMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("tyre_in_list", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    UpdateButtons();
    return TRUE;
}

void CRZFleetTyreInListSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, kInShape);
    CRZFleetMainClientSubDlg::OnLayout();
}
