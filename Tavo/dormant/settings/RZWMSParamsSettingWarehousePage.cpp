// The warehouse settings page: its query bar, grid, tool buttons by right, and the editor.

#include "Tavo/dormant/settings/RZWMSParamsSettingWarehousePage.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/dormant/settings/SettingsToolButtons.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

// The query row's height; the list starts 20 below it.
constexpr int kQueryRowHeight = 40;

const ToolButtonDef kWarehouseToolButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_warehouse_new"},
    {.id = kCmdModify, .caption = "修改", .right = "wms_warehouse_update"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_warehouse_delete"},
};

} // namespace

CRZWMSParamsSettingWarehousePage::CRZWMSParamsSettingWarehousePage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
    // A page host is made from the child-page template wherever it is shown.
    RegisterChildPageTemplate();
    m_mainListName = kList;
    m_tableName = "WAREHOUSE";
    m_apiPaths[kPathMainQuery] = "/api/queryWarehouse";
    m_apiPaths[kPathUpdate] = "/api/updateWarehouse";
    m_apiPaths[kPathDelete] = "/api/deleteWarehouse";
}

CRZWMSParamsSettingWarehousePage::~CRZWMSParamsSettingWarehousePage() = default;

CRZTable* CRZWMSParamsSettingWarehousePage::CreateRecordTable()
{
    return new CRZTable;
}

BOOL CRZWMSParamsSettingWarehousePage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZWMSParamsSettingWarehousePage::OnLayout()
{
    int width = m_requestedWidth;
    int height = m_requestedHeight;
    if (width == 0 || height == 0) {
        CRect client;
        GetClientRect(&client);
        width = client.Width();
        height = client.Height();
    }
    m_designRect = CRect(0, 0, width, height);
    const int x = m_buttonMargin[0];
    const int y = m_buttonMargin[1];

    CControlItem* bar = FindItem(m_queryContainerName);
    if (!bar) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->db_type = "table";
        bar->bk_color = kPaletteWhiteBack;
        AddItem(bar);
    }
    CControlItem* name = bar->FindItemSz("name");
    if (!name) {
        name = bar->AddItem("name", "名称:", "", "string", "edit", 16);
        name->fmt |= kFmtFramed;
        name->namealign = kAlignRight;
        name->bk_color = kPaletteWhiteBack;
    }
    name->name_rc = CRect(x, y, x + 40, y + 40);
    name->value_rc = CRect(x + 40, y, x + 140, y + 40);
    CControlItem* type = bar->FindItemSz("warehouse_type");
    if (!type) {
        type = bar->AddItem("warehouse_type", "类型:", "", "string", "combo", 0);
        type->table_name = "RZ_CONSTANT";
        type->table_code_item_name = "code";
        type->table_descr_item_name = "descr";
        type->table_type_item_name = "type";
        type->table_type_item_value = "warehouse_type";
        type->fmt |= kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed;
        type->namealign = kAlignRight;
    }
    type->name_rc = CRect(x + 140, y, x + 190, y + 40);
    type->value_rc = CRect(x + 190, y, x + 290, y + 40);
    AddQueryButtons(x + 298, y, 40);

    const int y2 = y + kQueryRowHeight + 20;
    CControlItem* list = FindItem(kList);
    if (!list) {
        list = new CControlItem;
        list->name = kList;
        list->type = "list";
        list->db_type = "table";
        list->table_name = "WAREHOUSE";
        list->displayname = "仓库列表:";
        list->ui_table = "ui_table_warehouse";
        list->fmt |= kFmtNumeric | kFmtFramed | kFmtListFilterRow;
        list->namealign = kAlignLeft;
        list->grid_color = m_listHeaderColor;
        list->bk_color = m_backgroundColor;
        AddItem(list);
        if (GetSafeHwnd())
            CreateItem(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    list->name_rc = CRect(x, y2, x, y2);
    list->value_rc = CRect(x, y2, width - m_buttonMargin[0] - 4, height - m_buttonMargin[3]);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));

    toolRowEnd = PlaceSettingsToolButtons(*this, x, y2, kWarehouseToolButtons);
    AddExcelButtons(list, 1, y2, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
}

void CRZWMSParamsSettingWarehousePage::UpdateButtons()
{
    const bool current = GetCurrentRecord(FindItem(kList)) != nullptr;
    EnableItemById(kCmdModify, current ? TRUE : FALSE);
    EnableItemById(kCmdDelete, current ? TRUE : FALSE);
}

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
    return CRZManageSubDlg::OnCommandId(code, id);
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
