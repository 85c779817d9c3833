/*
 * Shows the warehouse list and opens the dialogs that work on its current row. The static tables
 * describe the buttons, query fields, service paths and events; kWarehousePage gathers them and
 * the constructor hands it to the base, which also takes the commands not handled here. The pallet
 * menu opens from its tool button or as the context menu, and its choice returns through
 * OnCommandId to OpenPalletOperation.
 */
#include "Tavo/wms/warehouses/RZWMSWarehouseMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"

#include <mutex>
#include <string>

namespace
{

// 停用 and 启用 test the same field for opposite values, so a row enables at most one of them.
const ToolButtonDef kActionButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_warehouse_new"},
    {.id = kCmdDisable,
     .caption = "停用",
     .right = "wms_warehouse_disable",
     .enable = ToolEnable::WhenField,
     .field = "is_deactive",
     .value = "0"},
    {.id = kCmdEnable,
     .caption = "启用",
     .right = "wms_warehouse_enable",
     .enable = ToolEnable::WhenField,
     .field = "is_deactive",
     .value = "1"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_warehouse_delete", .enable = ToolEnable::WithRow},
    {.id = kCmdPallets, .caption = "托盘管理", .right = "wms_pallet_mg", .gap = 8},
    {.id = kCmdStaff, .caption = "人员管理", .gap = 8},
};

const QueryFieldDef kWarehouseBar[] = {
    {.name = "name", .caption = "名称:", .ownField = true, .length = 16},
    // The type's constants come with the warehouse layout's column; shown by description, sent
    // by code, chosen from the list only.
    {.name = "warehouse_type",
     .caption = "类型:",
     .kind = "combo",
     .emptyEntry = true,
     .readOnly = true,
     .length = 16},
};

// One row feeds both the menu entry and the dispatch in OnCommandId, so the two cannot drift
// apart. The operation reaches the pallet dialog as its mode and as "op_type".
struct PalletCommand {
    int command;
    const char* caption;
    int operation;
};
constexpr PalletCommand kPalletCommands[] = {
    {kCmdMenuPalletIn, "入库", 1},   {kCmdMenuPalletOut, "出库", 2},   {kCmdMenuPalletReturn, "归还", 3},
    {kCmdMenuPalletSell, "出售", 4}, {kCmdMenuPalletScrap, "报废", 5},
};

void RegisterPalletMenu()
{
    // The menu is registered once per process, however often it is opened.
    static std::once_flag once;
    std::call_once(once, [] {
        // The commands sit one level down, inside a popup, because a menu is tracked through
        // GetSubMenu(0) and not through its top level.
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "托盘管理";
        for (const PalletCommand& command : kPalletCommands)
            popup.items.push_back({MF_STRING, static_cast<UINT>(command.command), command.caption, {}});
        RegisterMenuResource(CRZWMSWarehouseMgSubDlg::kPalletMenu, {std::move(popup)});
    });
}

// No insert path is listed: a new warehouse is entered in the editor dialog that OpenEditor opens.
const ApiPathDef kWarehousePaths[] = {
    {kPathMainQuery, "/api/queryWarehouse"}, {kPathUpdate, "/api/updateWarehouse"},
    {kPathDelete, "/api/deleteWarehouse"},   {kPathEnableUsed, "/api/enableWarehouse"},
    {kPathDisable, "/api/disableWarehouse"},
};

const char* const kWarehouseEvents[] = {"warehouse", "event_department_changed"};

// A warehouse has no invalid flag: it is switched off instead, and the service decides whether
// one may go.
const ListPageDef kWarehousePage{
    .table = "WAREHOUSE",
    .mainList = CRZWMSWarehouseMgSubDlg::kList,
    .uiTable = "ui_table_warehouse",
    .caption = "仓库列表:",
    .stateField = "is_deactive",
    .paths = kWarehousePaths,
    .events = kWarehouseEvents,
    .tools = kActionButtons,
    .queryFields = kWarehouseBar,
    .excel = {.kind = 1},
    .bar = {.rightCaptions = true},
    .deleteInvalidOnly = false,
    .captionRow = {.listGap = 8, .width = 110, .excelOnRow = true},
    .toolRow = {.drop = 2, .gap = 0, .spacing = 8},
    .ticks = false,
    .ownColumns = true,
    .paletteGridLines = false,
    .columnRules = {.every = true},
};

} // namespace

CRZWMSWarehouseMgSubDlg::CRZWMSWarehouseMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kWarehousePage)
{
}

int CRZWMSWarehouseMgSubDlg::OnCommandId(int code, int id)
{
    // A refused command is reported as handled, so neither the switch nor the base gets to act on
    // it.
    if (ToolRefused(kActionButtons, id))
        return 1;
    for (const PalletCommand& command : kPalletCommands) {
        if (command.command == id) {
            // The pallet commands are not in kActionButtons, so their right is checked here.
            // Without it the command is swallowed.
            if (HasPermission("wms_pallet_mg"))
                OpenPalletOperation(command.operation);
            return 1;
        }
    }
    switch (id) {
    case kCmdNew:
        OpenEditor(1);
        return 1;
    case kCmdModify:
        OpenEditor(2);
        return 1;
    case kCmdStaff:
        OpenStaff();
        return 1;
    case kCmdPallets:
        // The menu opens 2 px below the button's left edge. The button's rectangle is in client
        // coordinates while TrackPopupMenu expects screen ones, hence the conversion.
        if (const CControlItem* button = FindItemById(kCmdPallets)) {
            CPoint below(button->name_rc.left, button->name_rc.bottom + 2);
            ClientToScreen(&below);
            TrackPalletMenu(below.x, below.y);
        }
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

// An activation without a current row, as on an empty list, opens nothing.
void CRZWMSWarehouseMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenEditor(3);
}

// The point goes to TrackPopupMenu unconverted, so it must already be in screen coordinates.
void CRZWMSWarehouseMgSubDlg::ShowContextMenu(int x, int y)
{
    // The pallet movements are the menu's only entries.
    if (HasPermission("wms_pallet_mg"))
        TrackPalletMenu(x, y);
}

// Registration has to come before LoadMenu, which finds the menu by its id. True also promises a
// first popup, so TrackPalletMenu uses GetSubMenu(0) without a test of its own.
bool CRZWMSWarehouseMgSubDlg::LoadPalletMenu(CMenu& menu)
{
    RegisterPalletMenu();
    return menu.LoadMenu(kPalletMenu) && menu.GetSubMenu(0) != nullptr;
}

void CRZWMSWarehouseMgSubDlg::TrackPalletMenu(int x, int y)
{
    CMenu menu;
    if (!LoadPalletMenu(menu))
        return;
    // The popup belongs to the menu and goes with DestroyMenu, so it needs no release of its own.
    // The chosen entry arrives as a command to this window.
    CMenu* popup = menu.GetSubMenu(0);
    (void)popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
    menu.DestroyMenu();
}

void CRZWMSWarehouseMgSubDlg::OpenEditor(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    args.width = 400;
    args.height = 560;
    // Mode 1 starts an empty record and needs no row. The other modes take the id of the current
    // row, and without one the editor does not open.
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
    }
    // The page does not query again: the editor's save publishes "warehouse", which it hears.
    (void)OpenDialogModal("CWarehouseInfoDlg", args);
}

// The staff list belongs to one warehouse, so without a current row nothing opens.
void CRZWMSWarehouseMgSubDlg::OpenStaff()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 800, 600);
    args.SetField("warehouse_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZWMSWarehouseUserMgDlg", args);
}

// For 归还 the operation is 3: the dialog gets mode 3 and "op_type" as the text "3", with the id and
// name of the current warehouse.
void CRZWMSWarehouseMgSubDlg::OpenPalletOperation(int operation)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = operation;
    args.width = 400;
    args.height = 400;
    args.SetField("op_type", CString(std::to_string(operation).c_str()));
    args.SetField("warehouse_id", row->GetValue("id"));
    args.SetField("warehouse_name", row->GetValue("name"));
    (void)OpenDialogModal("CRZWMSPalletOpDlg", args);
}

// The registration hangs on a namespace-scope object, so this file has no function to call for it.
// kRow is static and outlives the lambda that passes it on.
template <>
const PageRegistration kPageRegistration<CRZWMSWarehouseMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 110,
                                       .keys = "wms_warehouse_mg",
                                       .title = "仓库管理",
                                       .className = "CRZWMSWarehouseMgSubDlg",
                                       .tile = {.icon = 404, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZWMSWarehouseMgSubDlg>(kRow);
}};
