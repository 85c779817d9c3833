#include "Tavo/fleet/tyres/RZFleetTyreUsedListSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/fleet/tyres/TyreCommandStates.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include <iterator>

namespace
{

const FleetMasterBarField kUseBar[] = {
    {"number", "edit"},
    {"supplier", "combo", nullptr, false, false, nullptr, nullptr, nullptr, true},
    {"tyre_state", "combo", nullptr, false, true, "tyre_state"},
    {"vehicle_number", "combo"},
};

const FleetListButton kUseButtons[] = {
    {kCmdLoad, "装车", "tyre_put", nullptr, 0, "回单", true},
    {kCmdRemove, "拆下", "tyre_remove", nullptr, 0, "回单", true},
    {kCmdReplace, "更换", "tyre_return", nullptr, 0, "回单", true},
    {kCmdCancelReplace, "取消更换", "tyre_unreturn", nullptr, 0, "回单", true},
    {kCmdScrap, "报废", "tyre_scrap", nullptr, 0, "回单", true},
    {kCmdCancelScrap, "取消报废", "tyre_unscrap", nullptr, 0, "回单", true},
};

const FleetMasterListShape kUseShape = {CRZFleetTyreUsedListSubDlg::kList, "ui_table_tyre", "轮胎使用记录:", kUseBar,
                                      std::size(kUseBar), kUseButtons, std::size(kUseButtons)};

// 取消外销 (1479) is not offered: the service has no path that cancels a sale.
constexpr int kUseCommands[] = {kCmdLoad,   kCmdReplace,       kCmdScrap,
                                kCmdRemove, kCmdCancelReplace, kCmdCancelScrap};

} // namespace

CRZFleetTyreUsedListSubDlg::CRZFleetTyreUsedListSubDlg(CWnd* pParentWnd) : CRZFleetMainClientSubDlg(pParentWnd)
{
    m_tableName = "TYRE";
    m_mainListName = kList;
    m_stateField = "tyre_state";
    m_apiPaths[kPathMainQuery] = "/api/v1/TyreList/query";
    m_apiPaths[kPathDelete] = "/api/v1/TyreList/delete";
    m_apiPaths[kPathCarrierLookup] = "/api/queryRZCarrier";
    m_profileSection = "/fleet/tyre_list_mg";
}

BOOL CRZFleetTyreUsedListSubDlg::OnInitDialog()
{
    CRZFleetMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("tyre", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    QueryVehicles("vehicle_number", "line", CString(), CString());
    QuerySupplierNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZFleetTyreUsedListSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, kUseShape);
    CRZFleetMainClientSubDlg::OnLayout();
}

int CRZFleetTyreUsedListSubDlg::OnCommandId(int code, int id)
{
    for (const int command : kUseCommands) {
        if (id == command) {
            OpenTyreDlg(id);
            return 1;
        }
    }
    return CRZFleetMainClientSubDlg::OnCommandId(code, id);
}

void CRZFleetTyreUsedListSubDlg::UpdateButtons()
{
    const TyreUseCounts counts = CountTyreUseRows(*this);
    for (const int id : kUseCommands)
        EnableItemById(id, TyreUseCommandOn(id, counts) ? TRUE : FALSE);
}
