#include "Tavo/fleet/tyres/RZFleetTyreInventoryMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/fleet/tyres/TyreCommandStates.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include <iterator>

namespace
{

const FleetMasterBarField kStockBar[] = {{"number", "edit"}, {"name", "edit"}};

// The starred buttons are one fifth wider than "回单" measures.
const FleetListButton kStockButtons[] = {
    {kCmdNew, "新建", "tyre_insert", nullptr, 0, "回单", false},
    {kCmdShelve, "上架", "tyre_on", nullptr, 0, "回单", true},
    {kCmdTakeOffShelf, "下架", "tyre_off", nullptr, 0, "回单", true},
    {kCmdTakeIntoStock, "入库", "tyre_in", nullptr, 0, "回单", true},
    {kCmdLoad, "装车", "tyre_put", nullptr, 0, "回单", true},
    {kCmdSellOff, "外销", "tyre_sale", nullptr, 0, "回单", true},
    {kCmdInvalidateEntry, "作废", "tyre_invalid", nullptr, 0, "回单", false},
    {kCmdDelete, "删除", "tyre_delete", nullptr, 0, "回单", false},
};

const FleetMasterListShape kStockShape = {CRZFleetTyreInventoryMgSubDlg::kList, "ui_table_tyre_info", "轮胎库存:",
                                        kStockBar, std::size(kStockBar), kStockButtons, std::size(kStockButtons)};

constexpr int kStockCommands[] = {kCmdShelve,  kCmdTakeOffShelf,    kCmdTakeIntoStock, kCmdLoad,
                                  kCmdSellOff, kCmdInvalidateEntry, kCmdDelete};

} // namespace

CRZFleetTyreInventoryMgSubDlg::CRZFleetTyreInventoryMgSubDlg(CWnd* pParentWnd) : CRZFleetMainClientSubDlg(pParentWnd)
{
    m_tableName = "TYRE_INFO";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/v1/Tyre/query";
    m_apiPaths[kPathInvalidate] = "/api/v1/Tyre/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/Tyre/delete";
    m_profileSection = "/fleet/tyre_inventory_mg";
}

BOOL CRZFleetTyreInventoryMgSubDlg::OnInitDialog()
{
    CRZFleetMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("tyre_info", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    UpdateButtons();
    return TRUE;
}

void CRZFleetTyreInventoryMgSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, kStockShape);
    CRZFleetMainClientSubDlg::OnLayout();
}

int CRZFleetTyreInventoryMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdShelve:
        PostRowsInStates("/api/v1/Tyre/on", "1", "is_off_shelf", CString(), CString());
        return 1;
    case kCmdTakeOffShelf:
        PostRowsInStates("/api/v1/Tyre/off", "0", "is_off_shelf", CString(), CString());
        return 1;
    case kCmdLoad:
    case kCmdSellOff:
        OpenTyreDlg(id);
        return 1;
    case kCmdTakeIntoStock:
        OpenTyreInfoDlg(6);
        return 1;
    case kCmdNew:
        OpenTyreInfoDlg(1);
        return 1;
    default:
        return CRZFleetMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZFleetTyreInventoryMgSubDlg::UpdateButtons()
{
    const TyreStockCounts counts = CountTyreStockRows(*this);
    for (const int id : kStockCommands)
        EnableItemById(id, TyreStockCommandOn(id, counts) ? TRUE : FALSE);
}
