// The warehouse settings page: its row, its buttons by the current warehouse, and the editor.

#include "Tavo/dormant/settings/RZWMSParamsSettingWarehousePage.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

const ToolButtonDef kWarehouseToolButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_warehouse_new"},
    {.id = kCmdModify, .caption = "修改", .right = "wms_warehouse_update", .enable = ToolEnable::WithRow},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_warehouse_delete", .enable = ToolEnable::WithRow},
};

const ApiPathDef kWarehousePaths[] = {
    {kPathMainQuery, "/api/queryWarehouse"},
    {kPathUpdate, "/api/updateWarehouse"},
    {kPathDelete, "/api/deleteWarehouse"},
};

CControlItem* MakeNameField(CControlItem& bar)
{
    CControlItem* name = bar.AddItem("name", "名称:", "", "string", "edit", 16);
    name->fmt |= kFmtFramed;
    name->namealign = kAlignRight;
    name->bk_color = kPaletteWhiteBack;
    return name;
}

CControlItem* MakeTypeField(CControlItem& bar)
{
    CControlItem* type = bar.AddItem("warehouse_type", "类型:", "", "string", "combo", 0);
    SetConstantLookup(type, "warehouse_type", kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed);
    type->namealign = kAlignRight;
    return type;
}

const WmsSettingsField kWarehouseFields[] = {
    {"name", 40, 100, MakeNameField},
    {"warehouse_type", 50, 100, MakeTypeField},
};

const WmsSettingsPageDef kWarehousePage{
    .list = SettingsListDef({.table = "WAREHOUSE",
                             .mainList = CRZWMSParamsSettingWarehousePage::kList,
                             .uiTable = "ui_table_warehouse",
                             .caption = "仓库列表:",
                             .paths = kWarehousePaths,
                             .tools = kWarehouseToolButtons,
                             .excel = {.kind = 1},
                             .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow}),
    .fields = kWarehouseFields,
    .headerColouredGrid = true,
    .requestedSize = true,
    .rightInset = 4,
};

} // namespace

CRZWMSParamsSettingWarehousePage::CRZWMSParamsSettingWarehousePage(CWnd* pParentWnd)
    : CWmsSettingsListPage(pParentWnd, kWarehousePage)
{
}

CRZWMSParamsSettingWarehousePage::~CRZWMSParamsSettingWarehousePage() = default;

int CRZWMSParamsSettingWarehousePage::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key or a post: one whose button the user's
    // rights leave out is refused however it comes.
    if (ToolRefused(kWarehouseToolButtons, id))
        return 1;
    if (id == kCmdNew) {
        OpenWarehouseEditor(true);
        return 1;
    }
    if (id == kCmdModify) {
        OpenWarehouseEditor(false);
        return 1;
    }
    return CWmsSettingsListPage::OnCommandId(code, id);
}

void CRZWMSParamsSettingWarehousePage::OpenWarehouseEditor(bool isNew)
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 320;
    args.height = 600;
    if (isNew) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (!row)
            return;
        args.mode = 2;
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CWarehouseInfoDlg", args);
}
