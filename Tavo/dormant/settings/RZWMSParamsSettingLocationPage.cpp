// The location settings page: its row, the grid coloured by location state, its buttons by the
// chosen warehouse, the location editor and the batch creation.

#include "Tavo/dormant/settings/RZWMSParamsSettingLocationPage.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

// The page sets no delete path, so it offers no delete button: a delete could go nowhere.
const ToolButtonDef kLocationToolButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_location_new"},
    {.id = kCmdBatchCreate, .caption = "批创建", .right = "wms_location_new"},
    {.id = kCmdModify, .caption = "修改", .right = "wms_location_update", .enable = ToolEnable::WithRow},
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

const ApiPathDef kLocationPaths[] = {{kPathMainQuery, "/api/queryWMSLocation"}};

// The warehouse whose locations are listed, the session's at first.
CControlItem* MakeWarehouseSelector(CControlItem& bar)
{
    CControlItem* selector = bar.AddItem("warehouse_id", "仓库选择:", "", "string", "combo", 16);
    selector->table_name = "WAREHOUSE";
    selector->table_descr_item_name = "name";
    selector->table_code_item_name = "id";
    selector->fmt |= kFmtFramed | kFmtReadOnly | kFmtCoded;
    selector->namealign = kAlignRight;
    selector->bk_color = kPaletteWhiteBack;
    selector->value = DialogEnvironment().GetCurrentWarehouseId();
    return selector;
}

const WmsSettingsField kLocationFields[] = {{"warehouse_id", 80, 160, MakeWarehouseSelector}};

const WmsSettingsPageDef kLocationPage{
    .list = SettingsListDef({.table = "WMS_LOCATION",
                             .mainList = CRZWMSParamsSettingLocationPage::kList,
                             .uiTable = "ui_table_wms_location",
                             .stateField = "wms_location_state",
                             .paths = kLocationPaths,
                             .tools = kLocationToolButtons,
                             .excel = {.kind = 0},
                             .captionRow = {.width = 80},
                             .listFlags = kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtListFilterRow}),
    .fields = kLocationFields,
    .alias = "wl",
};

} // namespace

CRZWMSParamsSettingLocationPage::CRZWMSParamsSettingLocationPage(CWnd* pParentWnd)
    : CWmsSettingsListPage(pParentWnd, kLocationPage)
{
}

CRZWMSParamsSettingLocationPage::~CRZWMSParamsSettingLocationPage() = default;

CString CRZWMSParamsSettingLocationPage::ChosenWarehouse() const
{
    const CControlItem* bar = FindItem(m_queryContainerName);
    const CControlItem* selector = bar ? bar->FindItemSz("warehouse_id") : nullptr;
    return selector ? selector->GetValue() : CString();
}

void CRZWMSParamsSettingLocationPage::UpdateButtons()
{
    CWmsSettingsListPage::UpdateButtons();
    const bool warehouse = FindItem(kList) != nullptr && !ChosenWarehouse().IsEmpty();
    SetToolStates(*this, {{kCmdNew, warehouse}, {kCmdBatchCreate, warehouse}});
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
    if (item && item->type == ControlKind::List && item->window && !GetCurrentRowKey().IsEmpty())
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
        return CWmsSettingsListPage::OnCommandId(code, id);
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
