/*
 * Sets up the tyre stock page from a page definition and adds the commands the base does not know
 * in this form. The shelf commands post the rows in a matching state, while mounting, sale, stock
 * entry and a new item open dialogs. Other ids go to the base. UpdateButtons counts the rows and
 * decides every row-bound command from those counts.
 */
#include "Tavo/fleet/tyres/RZFleetTyreInventoryMgSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/fleet/tyres/TyreCommandStates.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

const QueryFieldDef kStockBar[] = {{.name = "number"}, {.name = "name"}};

// The padded buttons are one fifth wider than "回单" measures.
const ToolButtonDef kStockTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "tyre_insert", .sizedBy = "回单"},
    {.id = kCmdShelve, .caption = "上架", .right = "tyre_on", .sizedBy = "回单", .padded = true},
    {.id = kCmdTakeOffShelf, .caption = "下架", .right = "tyre_off", .sizedBy = "回单", .padded = true},
    {.id = kCmdTakeIntoStock, .caption = "入库", .right = "tyre_in", .sizedBy = "回单", .padded = true},
    {.id = kCmdLoad, .caption = "装车", .right = "tyre_put", .sizedBy = "回单", .padded = true},
    {.id = kCmdSellOff, .caption = "外销", .right = "tyre_sale", .sizedBy = "回单", .padded = true},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "tyre_invalid", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "tyre_delete", .sizedBy = "回单"},
};

// The shelf commands have no entry here, as OnCommandId passes their paths itself.
const ApiPathDef kStockPaths[] = {
    {kPathMainQuery, "/api/v1/Tyre/query"},
    {kPathInvalidate, "/api/v1/Tyre/invalid"},
    {kPathDelete, "/api/v1/Tyre/delete"},
};

const char* const kStockEvents[] = {"tyre_info"};

const ListPageDef kStockPage = FleetMasterListForm({
    .table = "TYRE_INFO",
    .mainList = CRZFleetTyreInventoryMgSubDlg::kList,
    .uiTable = "ui_table_tyre_info",
    .caption = "轮胎库存:",
    .profileSection = "/fleet/tyre_inventory_mg",
    .paths = kStockPaths,
    .events = kStockEvents,
    .tools = kStockTools,
    .queryFields = kStockBar,
});

// The commands whose buttons depend on the rows. kCmdNew is left out because it needs no row, so
// UpdateButtons does not touch it.
constexpr int kStockCommands[] = {kCmdShelve,  kCmdTakeOffShelf,    kCmdTakeIntoStock, kCmdLoad,
                                  kCmdSellOff, kCmdInvalidateEntry, kCmdDelete};

} // namespace

CRZFleetTyreInventoryMgSubDlg::CRZFleetTyreInventoryMgSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd, kStockPage)
{
}

int CRZFleetTyreInventoryMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdShelve:
        // Asks for the rows with is_off_shelf "1", and 下架 below for those with "0", so a row that
        // is already where the command would put it is not taken.
        PostRowsInStates("/api/v1/Tyre/on", "1", "is_off_shelf", CString(), CString());
        return 1;
    case kCmdTakeOffShelf:
        PostRowsInStates("/api/v1/Tyre/off", "0", "is_off_shelf", CString(), CString());
        return 1;
    case kCmdLoad:
    case kCmdSellOff:
        // Passing the id on lets one call serve both operations.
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
    // Counted once, so that all buttons are judged by the same state of the list. The base method
    // is not called: for these commands the counts alone decide.
    const TyreStockCounts counts = CountTyreStockRows(*this);
    for (const int id : kStockCommands)
        EnableItemById(id, TyreStockCommandOn(id, counts) ? TRUE : FALSE);
}
