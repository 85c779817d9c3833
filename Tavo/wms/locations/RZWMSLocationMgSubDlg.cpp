#include "Tavo/wms/locations/RZWMSLocationMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <iterator>
#include <string>
#include <string_view>

namespace
{

CString StateOf(const CRZTable& row)
{
    return row.GetValue("wms_location_state");
}

// A reserved location is promised to an order: holding it is left to the service's own flow.
bool Holdable(const CRZTable* row)
{
    return StateOf(*row) != "hold" && StateOf(*row) != "reserved";
}

// 新建 and 批创建 want a chosen warehouse, 设置通道 a ticked location (UpdateButtons); the others
// go by the rows they act on.
const ToolButtonDef kLocationTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_location_new"},
    {.id = kCmdBatchCreate, .caption = "批创建", .right = "wms_location_new"},
    {.id = kCmdZones,
     .caption = "设置区域",
     .right = "wms_location_set_zone",
     .enable = ToolEnable::WithActingRow},
    {.id = kCmdLanes, .caption = "设置通道", .right = "wms_location_set_lane"},
    {.id = kCmdFreeze,
     .caption = "冻结",
     .right = "wms_location_hold",
     .enable = ToolEnable::WhenActingRule,
     .rule = Holdable},
    {.id = kCmdRelease,
     .caption = "解冻",
     .right = "wms_location_release",
     .enable = ToolEnable::WhenActingField,
     .field = "wms_location_state",
     .value = "hold"},
    {.id = kCmdModify, .caption = "修改", .right = "wms_location_update", .enable = ToolEnable::WithRow},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_location_delete", .enable = ToolEnable::WithRow},
    // 打印 stands a little apart and needs no right.
    {.id = kCmdPrint, .caption = "打印", .gap = 8},
};

struct StateColours {
    const char* state;
    COLORREF text;
    COLORREF background;
};

constexpr StateColours kStateColours[] = {
    {"disabled", kPaletteGrey128CellText, kPaletteGrey250Cell},
    {"stock", kPaletteText, kPalettePaleGreenCell},
    {"empty", kPaletteText, kPalettePinkCell},
    {"waiting_pickup", kPaletteText, kPaletteLightSkyBlueCell},
    {"hold", kPaletteText, kPaletteDarkSalmonCell},
    {"reserved", kPaletteText, kPalettePowderBlueCell},
    {"bad", kPaletteText, kPaletteLightGoldenrodCell},
};

// The stored fields of a location that its editor saves.
constexpr const char* kEditorFields[] = {"id",
                                         "warehouse_id",
                                         "department_id",
                                         "code",
                                         "locator_type",
                                         "use_type",
                                         "zone",
                                         "lane",
                                         "pk_path",
                                         "y",
                                         "x",
                                         "z",
                                         "c_num"};

// 全部 sends no flag.
constexpr const char* kEmptyEntries[] = {"", "全部", "0", "储", "1", "空", nullptr};

// The user's warehouses by id, no 全部 and no empty entry, the current one chosen.
void FillLocationWarehouses(CControlItem* combo)
{
    if (const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList()) {
        for (const auto& entry : warehouses->children) {
            const std::string id = entry->GetChildValue("id");
            const std::string name = platform::Utf8ToGbkString(entry->GetChildValue("name"));
            (void)combo->AddItem(id.c_str(), name.c_str(), id.c_str(), nullptr, nullptr, 0);
        }
    }
    combo->value = DialogEnvironment().GetCurrentWarehouseId();
    combo->default_value = combo->value;
}

const QueryFieldDef kLocationBar[] = {
    {.name = "warehouse_id",
     .caption = "仓库选择:",
     .wide = true,
     .kind = "combo",
     .fill = &FillLocationWarehouses,
     .ownField = true,
     .length = 16},
    {.name = "code", .caption = "库位编码:", .wide = true, .ownField = true, .length = 16},
    {.name = "is_empty",
     .caption = "状态:",
     .wide = true,
     .kind = "combo",
     .options = kEmptyEntries,
     .ownField = true},
};

const ApiPathDef kLocationPaths[] = {
    {kPathMainQuery, "/api/queryWMSLocation"},
    {kPathDelete, "/api/deleteWMSLocation"},
    {kPathImport, "/api/importWMSLocation"},
};

const char* const kLocationEvents[] = {"wms_location"};

const ListPageDef kLocationPage{
    .table = "WMS_LOCATION",
    .mainList = CRZWMSLocationMgSubDlg::kList,
    .uiTable = "ui_table_wms_location",
    .caption = "",
    .stateField = "wms_location_state",
    .paths = kLocationPaths,
    .events = kLocationEvents,
    .tools = kLocationTools,
    .queryFields = kLocationBar,
    .excel = {.importKind = "wms_location", .importUITable = "ui_table_wms_location"},
    .bar = {.captionWidth = 80, .rightCaptions = true},
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .readOnlyList = true,
    .captionRow = {.listGap = 8, .width = 1, .excelOnRow = true},
    .toolRow = {.drop = 2, .gap = 9, .spacing = 8},
    .ownColumns = true,
    .paletteGridLines = false,
    .uneditableGrid = true,
    .columnRules = {.every = true},
};

} // namespace

CRZWMSLocationMgSubDlg::CRZWMSLocationMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kLocationPage)
{
    m_printType = kLabelType;
    m_printItemName = kLabelData;
}

BOOL CRZWMSLocationMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    AddLabelData();
    return TRUE;
}

void CRZWMSLocationMgSubDlg::AddLabelData()
{
    if (FindItem(kLabelData) != nullptr)
        return;
    auto* data = new CControlItem;
    data->name = kLabelData;
    data->table_name = kLabelData;
    data->type = "table";
    data->db_type = "table";
    // "temp": a data-change event refreshes the main list, not a form of this name.
    data->alias = "temp";
    data->visible = 0;
    (void)data->AddColumn("code", "库位编码", "string", 20, 20);
    AddItem(data);
}

CString CRZWMSLocationMgSubDlg::ChosenWarehouse() const
{
    return GetItemValue(m_queryContainerName, "warehouse_id");
}

int CRZWMSLocationMgSubDlg::OnCommandId(int code, int id)
{
    if (ToolRefused(kLocationTools, id))
        return 1;
    switch (id) {
    case kCmdFreeze:
        HoldSelected();
        return 1;
    case kCmdRelease:
        ReleaseSelected();
        return 1;
    case kCmdZones:
        SetZoneSelected();
        return 1;
    case kCmdLanes:
        SetLaneSelected();
        return 1;
    case kCmdBatchCreate:
        OpenBatchCreate();
        return 1;
    case kCmdNew:
        OpenLocationEditor(1);
        return 1;
    case kCmdModify:
        OpenLocationEditor(2);
        return 1;
    case kCmdPrint:
        PrintLabels();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSLocationMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenLocationEditor(3);
}

std::vector<CRZTable*> CRZWMSLocationMgSubDlg::TickedRows() const
{
    std::vector<CRZTable*> rows;
    CMyListCtrl* grid = GetMainListControl();
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetCheck(rowId, 0) == 0)
            continue;
        if (CRZTable* record = grid->GetItemData(rowId))
            rows.push_back(record);
    }
    return rows;
}

std::vector<CRZTable*> CRZWMSLocationMgSubDlg::ConsideredRows() const
{
    std::vector<CRZTable*> rows = TickedRows();
    if (rows.empty()) {
        if (CRZTable* current = GetCurrentRecord(FindItem(kList)))
            rows.push_back(current);
    }
    return rows;
}

void CRZWMSLocationMgSubDlg::PostLocations(const std::vector<CRZTable*>& rows, const char* path)
{
    if (rows.empty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (const CRZTable* row : rows)
        items->AddObject("item")->AddChild("id", row->GetValue("id").str());
    (void)PostSave(path, kList, &request, 0);
}

void CRZWMSLocationMgSubDlg::HoldSelected()
{
    std::vector<CRZTable*> rows;
    for (CRZTable* row : ConsideredRows()) {
        if (Holdable(row))
            rows.push_back(row);
    }
    PostLocations(rows, "/api/holdWMSLocation");
}

void CRZWMSLocationMgSubDlg::ReleaseSelected()
{
    std::vector<CRZTable*> rows;
    for (CRZTable* row : ConsideredRows()) {
        if (StateOf(*row) == "hold")
            rows.push_back(row);
    }
    PostLocations(rows, "/api/releaseWMSLocation");
}

void CRZWMSLocationMgSubDlg::SetZoneSelected()
{
    const std::vector<CRZTable*> rows = TickedRows();
    if (rows.empty())
        return;
    CInputNameDlg prompt(this);
    prompt.m_captionText = "区域名称";
    prompt.m_label = "区域名称";
    prompt.SetDialogSize(320, 240);
    if (prompt.DoModal() != IDOK)
        return;
    const std::string zone = platform::GbkToUtf8String(prompt.m_value);
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (const CRZTable* row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", row->GetValue("id").str());
        item->AddChild("region", zone);
    }
    (void)PostSave("/api/setWMSLocationZone", kList, &request, 0);
}

void CRZWMSLocationMgSubDlg::SetLaneSelected()
{
    const std::vector<CRZTable*> rows = TickedRows();
    if (rows.empty())
        return;
    CInputNameDlg prompt(this);
    prompt.m_captionText = "通道编码";
    prompt.m_label = "通道编码";
    prompt.SetDialogSize(320, 240);
    if (prompt.DoModal() != IDOK)
        return;
    const std::string lane = platform::GbkToUtf8String(prompt.m_value);
    // The service has no aisle request of its own: each location goes to the update path whole,
    // with its stored values and the new aisle, as the location editor sends it. The records are
    // copied first, since each reply replaces its row.
    std::vector<CAPPParamItem> requests(rows.size());
    for (size_t n = 0; n < rows.size(); ++n) {
        CAPPParamItem* item = requests[n].AddArray("items")->AddObject("item");
        for (const char* field : kEditorFields) {
            const std::string value =
                field == std::string_view("lane") ? lane : rows[n]->GetValue(field).str();
            // A value the list did not bring is left to the service as stored.
            if (!value.empty() || field == std::string_view("lane"))
                item->AddChild(field, value);
        }
    }
    for (CAPPParamItem& request : requests)
        (void)PostSave("/api/updateWMSLocation", kList, &request, 0);
}

void CRZWMSLocationMgSubDlg::PrintLabels()
{
    const std::vector<CRZTable*> rows = TickedRows();
    CControlItem* code = FindItemIn(kLabelData, "code");
    if (rows.empty() || code == nullptr)
        return;
    // Without a label template every job would print an empty label: say so once instead.
    const CDialogEnvironment& environment = DialogEnvironment();
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetLoginDepartmentId(),
                                             kLabelType, CString(), &templates, FALSE, TRUE);
    if (templates.children.empty()) {
        ShowWarningDlg("还未制作打印模版，请先制作打印模版后再打印！", this);
        return;
    }
    // The codes are copied first: a reply while a job prints may replace the grid's rows.
    std::vector<CString> codes;
    for (const CRZTable* row : rows)
        codes.push_back(row->GetValue("code"));
    for (const CString& text : codes) {
        code->SetValue(text);
        if (PrintWithTemplate(kLabelType, 1, CString()) == 0)
            break;
    }
}

void CRZWMSLocationMgSubDlg::OpenLocationEditor(int mode)
{
    DialogOpenArgs args = SizedOpenArgs(this, 320, 480);
    args.mode = mode;
    if (mode == 1) {
        args.newRecord = true;
        args.SetField("warehouse_id", ChosenWarehouse());
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        // The editor reads the stored location again; its keys are enough.
        for (const char* field : {"id", "warehouse_id", "department_id"})
            args.SetField(field, row->GetValue(field));
    }
    (void)OpenDialogModal("CWarehouseLocationInfoDlg", args);
}

void CRZWMSLocationMgSubDlg::OpenBatchCreate()
{
    DialogOpenArgs args;
    // The page owns the dialog, so that it stays over the page and the page waits for it.
    args.owner = this;
    args.width = 680;
    args.height = 420;
    args.SetField("warehouse_id", ChosenWarehouse());
    (void)OpenDialogModal("CWarehouseBatchCreateLocationDlg", args);
}

void CRZWMSLocationMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    const std::string warehouse = ChosenWarehouse().str();
    const bool chosen = GetMainListControl() != nullptr && !warehouse.empty() &&
                        warehouse.find_first_not_of("0123456789") == std::string::npos &&
                        warehouse.find_first_not_of('0') != std::string::npos;
    SetToolStates(*this, {{kCmdNew, chosen}, {kCmdBatchCreate, chosen}, {kCmdLanes, !TickedRows().empty()}});
}

void CRZWMSLocationMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = StateOf(*record);
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    for (const StateColours& colours : kStateColours) {
        if (state == colours.state) {
            text = colours.text;
            background = colours.background;
        }
    }
    grid->SetRowTextColor(rowId, text);
    grid->SetRowBkColor(rowId, background);
    if (state == "disabled")
        return;
    if (const ColumnInfo* column = grid->FindColumnByName("wms_location_state")) {
        grid->SetItemTextColor(rowId, column->m_index, kPaletteText);
        grid->SetItemBkColor(rowId, column->m_index, kPaletteLightPinkCell);
    }
}

template <>
const PageRegistration kPageRegistration<CRZWMSLocationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 111,
                                       .keys = "wms_location_mg",
                                       .title = "库位管理",
                                       .className = "CRZWMSLocationMgSubDlg",
                                       .tile = {.icon = 398, .iconColor = kPaletteCornflowerBlueTile}};
    RegisterPage<CRZWMSLocationMgSubDlg>(kRow);
}};
