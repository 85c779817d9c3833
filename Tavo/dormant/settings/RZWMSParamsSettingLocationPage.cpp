// The location settings page: the warehouse selector, the grid coloured by location state, the
// tool buttons by right, the location editor and the batch creation.

#include "Tavo/dormant/settings/RZWMSParamsSettingLocationPage.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/dormant/settings/SettingsToolButtons.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr int kLocationQueryRowHeight = 40;

// The page sets no delete path, so it offers no delete button: a delete could go nowhere.
const ToolButtonDef kLocationToolButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_location_new"},
    {.id = kCmdBatchCreate, .caption = "批创建", .right = "wms_location_new"},
    {.id = kCmdModify, .caption = "修改", .right = "wms_location_update"},
};

struct LocationStateColour {
    const char* state;
    COLORREF text;
    COLORREF background;
};

const LocationStateColour kLocationStateColours[] = {
    {"disabled", kPaletteGrey128CellText, kPaletteGrey250Cell},
    {"stock", kPaletteText, kPalettePaleGreenCell},
    {"empty", kPaletteText, kPalettePinkCell},
    {"waiting_pickup", kPaletteText, kPaletteLightSkyBlueCell},
    {"bad", kPaletteText, kPaletteDarkSalmonCell},
    {"reserved", kPaletteText, kPalettePowderBlueCell},
    {"full", kPaletteText, kPaletteLightGoldenrodCell},
};

} // namespace

CRZWMSParamsSettingLocationPage::CRZWMSParamsSettingLocationPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
    RegisterChildPageTemplate();
    m_mainListName = kList;
    m_tableName = "WMS_LOCATION";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSLocation";
    m_stateField = "wms_location_state";
}

CRZWMSParamsSettingLocationPage::~CRZWMSParamsSettingLocationPage() = default;

CRZTable* CRZWMSParamsSettingLocationPage::CreateRecordTable()
{
    return new CRZTable;
}

BOOL CRZWMSParamsSettingLocationPage::OnInitDialog()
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

CString CRZWMSParamsSettingLocationPage::ChosenWarehouse() const
{
    const CControlItem* bar = FindItem(m_queryContainerName);
    const CControlItem* selector = bar ? bar->FindItemSz("warehouse_id") : nullptr;
    return selector ? selector->GetValue() : CString();
}

void CRZWMSParamsSettingLocationPage::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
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
    CControlItem* selector = bar->FindItemSz("warehouse_id");
    if (!selector) {
        selector = bar->AddItem("warehouse_id", "仓库选择:", "", "string", "combo", 16);
        selector->table_name = "WAREHOUSE";
        selector->table_descr_item_name = "name";
        selector->table_code_item_name = "id";
        selector->fmt |= kFmtFramed | kFmtReadOnly | kFmtCoded;
        selector->namealign = kAlignRight;
        selector->bk_color = kPaletteWhiteBack;
        selector->value = DialogEnvironment().GetCurrentWarehouseId();
    }
    selector->name_rc = CRect(x, y, x + 80, y + 40);
    selector->value_rc = CRect(x + 80, y, x + 240, y + 40);
    AddQueryButtons(x + 248, y, 40);

    const int y2 = y + kLocationQueryRowHeight + 20;
    CControlItem* list = FindItem(kList);
    if (!list) {
        list = new CControlItem;
        list->name = kList;
        list->type = "list";
        list->db_type = "table";
        list->table_name = "WMS_LOCATION";
        list->ui_table = "ui_table_wms_location";
        list->alias = "wl";
        list->fmt |= kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtListFilterRow;
        list->grid_color = kPaletteGridLine;
        AddItem(list);
        if (GetSafeHwnd())
            CreateItem(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    list->name_rc = CRect(x, y2, x + 80, y2);
    list->value_rc = CRect(x, y2, width - m_buttonMargin[0], height - m_buttonMargin[2] - m_buttonMargin[3]);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    toolRowEnd = PlaceSettingsToolButtons(*this, x, y2, kLocationToolButtons);
}

void CRZWMSParamsSettingLocationPage::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    const bool current = list && GetCurrentRecord(list) != nullptr;
    const bool warehouse = list && !ChosenWarehouse().IsEmpty();
    EnableItemById(kCmdModify, current ? TRUE : FALSE);
    EnableItemById(kCmdDelete, current ? TRUE : FALSE);
    EnableItemById(kCmdNew, warehouse ? TRUE : FALSE);
    EnableItemById(kCmdBatchCreate, warehouse ? TRUE : FALSE);
}

void CRZWMSParamsSettingLocationPage::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record || DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue(m_stateField);
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    for (const LocationStateColour& colour : kLocationStateColours) {
        if (state == colour.state) {
            text = colour.text;
            background = colour.background;
        }
    }
    grid->SetRowTextColor(rowId, text);
    grid->SetRowBkColor(rowId, background);
    if (state == "disabled")
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column && column->Name() == m_stateField) {
            grid->SetItemTextColor(rowId, index, kPaletteText);
            grid->SetItemBkColor(rowId, index, kPaletteLightPinkCell);
        }
    }
}

void CRZWMSParamsSettingLocationPage::OnListActivate(int /*code*/, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item && item->type == "list" && item->window && !GetCurrentRowKey().IsEmpty())
        OpenLocationEditor(3);
}

int CRZWMSParamsSettingLocationPage::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key or a post: one whose button the user's
    // rights leave out is refused however it comes.
    if (ToolRefused(kLocationToolButtons, id))
        return 1;
    switch (id) {
    case kCmdBatchCreate:
        OpenBatchCreation();
        return 1;
    case kCmdNew:
        OpenLocationEditor(1);
        return 1;
    case kCmdModify:
        OpenLocationEditor(2);
        return 1;
    default:
        return CRZManageSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSParamsSettingLocationPage::OpenLocationEditor(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    args.width = 320;
    args.height = 400;
    if (mode == 1) {
        args.newRecord = true;
        args.SetField("warehouse_id", ChosenWarehouse());
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (!row)
            return;
        for (const auto& [name, value] : row->Fields())
            args.SetField(name.c_str(), value);
    }
    (void)OpenDialogModal("CWarehouseLocationInfoDlg", args);
}

void CRZWMSParamsSettingLocationPage::OpenBatchCreation()
{
    DialogOpenArgs args;
    args.width = 680;
    args.height = 420;
    args.SetField("warehouse_id", ChosenWarehouse());
    (void)OpenDialogModal("CWarehouseBatchCreateLocationDlg", args);
}
