#include "Tavo/wms/warehouses/RZWMSWarehouseMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/CommandRights.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/goods/GoodsPageLayout.h"
#include "platform/windows/Menu.h"

#include <iterator>
#include <mutex>
#include <string>

namespace
{

constexpr int kLeft = 4;
constexpr int kListTop = kGoodsBarTop + kGoodsBarHeight + 8 + kGoodsCaptionRow;

const ToolButtonDef kActionButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_warehouse_new"},
    {.id = kCmdDisable, .caption = "停用", .right = "wms_warehouse_disable"},
    {.id = kCmdEnable, .caption = "启用", .right = "wms_warehouse_enable"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_warehouse_delete"},
};
const ToolButtonDef kPalletButton[] = {{.id = kCmdPallets, .caption = "托盘管理", .right = "wms_pallet_mg"}};
const ToolButtonDef kStaffButton[] = {{.id = kCmdStaff, .caption = "人员管理"}};

struct PalletCommand {
    int command;
    const char* caption;
    int operation;
};
constexpr PalletCommand kPalletCommands[] = {
    {kCmdMenuPalletIn, "入库", 1},     {kCmdMenuPalletOut, "出库", 2},
    {kCmdMenuPalletReturn, "归还", 3}, {kCmdMenuPalletSell, "出售", 4},
    {kCmdMenuPalletScrap, "报废", 5},
};

// Rights checked where the command runs, not only where its button is made.
const CommandRightRule kCommandRights[] = {
    {{kCmdNew}, {"wms_warehouse_new"}},
    {{kCmdDisable}, {"wms_warehouse_disable"}},
    {{kCmdEnable}, {"wms_warehouse_enable"}},
    {{kCmdDelete}, {"wms_warehouse_delete"}},
    {{kCmdPallets}, {"wms_pallet_mg"}},
};

void RegisterPalletMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "托盘管理";
        for (const PalletCommand& command : kPalletCommands)
            popup.items.push_back({MF_STRING, static_cast<UINT>(command.command), command.caption, {}});
        RegisterMenuResource(CRZWMSWarehouseMgSubDlg::kPalletMenu, {std::move(popup)});
    });
}

const ApiPathDef kWarehousePaths[] = {
    {kPathMainQuery, "/api/queryWarehouse"},   {kPathUpdate, "/api/updateWarehouse"},
    {kPathDelete, "/api/deleteWarehouse"},     {kPathEnableUsed, "/api/enableWarehouse"},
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
    .layout = ListLayout::Own,
    .deleteInvalidOnly = false,
};

} // namespace

CRZWMSWarehouseMgSubDlg::CRZWMSWarehouseMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kWarehousePage)
{
    m_buttonMargin[0] = kLeft;
    m_buttonMargin[1] = 0;
}

void CRZWMSWarehouseMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kWarehousePage.uiTable);
    if (list == nullptr || layout == nullptr)
        return;
    for (const CControlItem* column : layout->columns)
        (void)AddTableItem(list, layout, column->name.GetString());
}

void CRZWMSWarehouseMgSubDlg::OnLayout()
{
    const GoodsBarWidths widths = MeasureGoodsBar(*this);
    CControlItem* bar = ListQueryBar(*this);
    int x = kLeft;
    (void)PlaceGoodsBarItem(*this, *bar, "name", "名称:", "edit", 16, x, widths.label, widths.value);
    if (bar->FindItemSz("warehouse_type") == nullptr) {
        // The type's constants come with the warehouse layout's column; shown by description,
        // sent by code, chosen from the list only.
        CControlItem* type = bar->AddItem("warehouse_type", "类型:", "", "string", "combo", 16);
        const UITableDef* layout = theTableContainer.FindUITable(kWarehousePage.uiTable);
        const CControlItem* column = layout != nullptr ? layout->FindColumn("warehouse_type") : nullptr;
        if (type != nullptr && column != nullptr) {
            type->table_name = column->table_name;
            type->table_code_item_name = column->table_code_item_name;
            type->table_descr_item_name = column->table_descr_item_name;
            type->table_type_item_name = column->table_type_item_name;
            type->table_type_item_value = column->table_type_item_value;
            type->fmt = column->fmt | kFmtReadOnly | kFmtComboEmptyEntry;
        }
        if (type != nullptr)
            type->namealign = kAlignRight;
    }
    (void)PlaceGoodsBarItem(*this, *bar, "warehouse_type", "类型:", "combo", 16, x, widths.label, widths.value);
    AddQueryButtons(x + 8, kGoodsBarTop, kGoodsBarHeight);
    CControlItem* list =
        PlaceGoodsList(*this, kList, kWarehousePage.caption, kWarehousePage.uiTable, "", kLeft, kListTop, false);
    AddActionButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSWarehouseMgSubDlg::AddActionButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const int top = kListTop - kGoodsCaptionRow;
    int x = PlaceGoodsToolButtons(*this, list->value_rc.left + 110, top, kActionButtons);
    x = PlaceGoodsToolButtons(*this, x + 8, top, kPalletButton);
    (void)PlaceGoodsToolButtons(*this, x + 8, top, kStaffButton);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, kListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
}

int CRZWMSWarehouseMgSubDlg::OnCommandId(int code, int id)
{
    if (!MayRunCommand(kCommandRights, id))
        return 1;
    for (const PalletCommand& command : kPalletCommands) {
        if (command.command == id) {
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

void CRZWMSWarehouseMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenEditor(3);
}

void CRZWMSWarehouseMgSubDlg::ShowContextMenu(int x, int y)
{
    // The pallet movements are the menu's only entries.
    if (HasPermission("wms_pallet_mg"))
        TrackPalletMenu(x, y);
}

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

void CRZWMSWarehouseMgSubDlg::OpenStaff()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 800;
    args.height = 600;
    args.SetField("warehouse_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZWMSWarehouseUserMgDlg", args);
}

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

void CRZWMSWarehouseMgSubDlg::UpdateButtons()
{
    if (GetMainListControl() == nullptr) {
        for (int id : {kCmdModify, kCmdDelete, kCmdEnable, kCmdDisable})
            EnableItemById(id, FALSE);
        return;
    }
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const BOOL current = row != nullptr ? TRUE : FALSE;
    EnableItemById(kCmdModify, current);
    EnableItemById(kCmdDelete, current);
    const CString state = row != nullptr ? row->GetValue("is_deactive") : CString();
    EnableItemById(kCmdEnable, row != nullptr && state == "1" ? TRUE : FALSE);
    EnableItemById(kCmdDisable, row != nullptr && state == "0" ? TRUE : FALSE);
}
