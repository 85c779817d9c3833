#include "Tavo/fleet/gate/RZGuradMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <cstring>
#include <iterator>
#include <string_view>

BEGIN_MESSAGE_MAP(CRZGuradMgSubDlg, CRZMainClientSubDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{

const QueryFieldDef kGateBar[] = {
    {.name = "note_number", .caption = "单号:", .halfCaption = true},
    {.name = "vehicle_number", .caption = "车牌:", .halfCaption = true},
    {.name = "driver_name", .caption = "司机:", .halfCaption = true},
    {.name = "driver_mobile", .caption = "司机电话:", .halfCaption = true},
};

// 放行 while the current row's vehicle may go.
const ToolButtonDef kGateTools[] = {
    {.id = kCmdPass,
     .caption = "放行",
     .right = "guard_wms_out_pass",
     .handler = PageCommand(&CRZGuradMgSubDlg::PassCurrentVehicle),
     .enable = ToolEnable::WhenField,
     .field = "veh_status",
     .value = "PS"},
};

const ApiPathDef kGatePaths[] = {
    {kPathMainQuery, "/api/queryWMSOrderOutPass"},
};

// Every query asks for outbound orders only.
const FixedQueryDef kOutboundOnly[] = {{"order_type", "out"}};

// Neither layout tools nor Excel buttons at the gate.
const ListPageDef kGatePage{
    .table = "WMS_ORDER",
    .mainList = CRZGuradMgSubDlg::kList,
    .uiTable = "ui_table_wms_order",
    .caption = "门卫放行:",
    .stateField = "veh_status",
    .paths = kGatePaths,
    .tools = kGateTools,
    .queryFields = kGateBar,
    .fixedQuery = kOutboundOnly,
    .excel = {.kind = 0},
    // Half of it captions each field: 司机电话: needs the whole half.
    .bar = {.captionWidth = 200},
    .flatGrid = false,
    .toolRow = {.drop = 2},
    .ownColumns = true,
    .paletteGridLines = false,
};

// The cells that stand out on a row that is not escorted away ("ES"); the state's own cell too
// unless the vehicle is pending ("PD").
#define GATE_FEE_CELLS                                                                                       \
    {"is_escort", kPaletteLightSkyBlueCell}, {"actual_delivery_fee", kPaletteLightPinkCell},                 \
        {"stock", kPaletteLightPinkCell}, {"quantity", kPaletteLightPinkCell},                               \
        {"r_delivery_fee", kPaletteLightPinkCell}, {"s_total_fee", kPaletteLightPinkCell},                   \
        {"d_delivery_fee", kPaletteLightPinkCell},                                                           \
    {                                                                                                        \
        "v_c_collect", kPaletteLightPinkCell                                                                 \
    }
const OilCardCellColor kGateCells[] = {GATE_FEE_CELLS, {"veh_status", kPaletteLightPinkCell}};
const OilCardCellColor kGatePendingCells[] = {GATE_FEE_CELLS};
#undef GATE_FEE_CELLS

// The columns at the gate, each its width over the usual one; a caption replaces the layout's.
struct GateColumn {
    const char* name;
    const char* caption;
    int extra;
};

const GateColumn kGateColumns[] = {
    {"note_number", nullptr, 0},        {"vehicle_number", nullptr, 100}, {"driver_name", nullptr, 0},
    {"driver_mobile", nullptr, 80},     {"is_escort", nullptr, -40},      {"veh_status", "状态", 0},
    {"p_op_time", "计划出库时间", 100},
};

} // namespace

CRZGuradMgSubDlg::CRZGuradMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kGatePage)
{
}

void CRZGuradMgSubDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    CSize caption;
    MeasureText("对账日期从:", caption);
    const int width = std::max(200, static_cast<int>(caption.cx) + 4);
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (CControlItem* seq = list->FindItemSz("seq"))
        seq->name_rc = CRect(0, 0, 80, 0);
    for (const GateColumn& gateColumn : kGateColumns) {
        CControlItem* column = table != nullptr && table->FindColumn(gateColumn.name) != nullptr
                                   ? AddTableItem(list, table, gateColumn.name)
                                   : nullptr;
        if (column == nullptr) {
            column = new CControlItem;
            column->name = gateColumn.name;
            if (!list->AddChild(column)) {
                delete column;
                continue;
            }
        }
        if (gateColumn.caption != nullptr)
            column->displayname = gateColumn.caption;
        column->name_rc = CRect(0, 0, width + gateColumn.extra, 0);
        column->type = "";
        column->namealign = column->valuealign = kAlignCenter;
    }
    // The large type on every column, the sequence column's too.
    for (CControlItem* column : list->GetChildren()) {
        column->name_font_size = column->value_font_size = 20;
        column->name_font_weight = column->value_font_weight = 600;
        column->text_color = kPaletteGateText;
    }
}

BOOL CRZGuradMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        // The grid draws every cell in one font, so the columns' 20 pt type is the grid's.
        LOGFONT type{};
        type.lfHeight = 200; // tenths of a point
        type.lfWeight = 600;
        std::strncpy(type.lfFaceName, "微软雅黑", sizeof type.lfFaceName - 1);
        if (m_gateFont.GetSafeHandle() != nullptr || m_gateFont.CreatePointFontIndirect(&type)) {
            grid->SetHeaderFont(&m_gateFont);
            grid->SetCellFont(&m_gateFont);
        }
        grid->SetRowHeight(60);
        grid->SetEditable(false);
        grid->Redraw();
    }
    SetTimer(kRefreshTimer, kRefreshPeriod, nullptr);
    return TRUE;
}

void CRZGuradMgSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    // The quiet refresh from the first page, over what the grid shows until the reply comes.
    if (nIDEvent == kRefreshTimer)
        QueryList(0, 0, kFlagQuiet, "", "");
    CRZMainClientSubDlg::OnTimer(nIDEvent);
}

void CRZGuradMgSubDlg::OnDestroy()
{
    KillTimer(kRefreshTimer);
    CRZMainClientSubDlg::OnDestroy();
}

void CRZGuradMgSubDlg::PassCurrentVehicle()
{
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    if (current == nullptr || current->GetValue("veh_status") != "PS")
        return;
    // Copied before the question: replies may refill the grid while it is open.
    const CString id = current->GetValue("id");
    if (id.IsEmpty())
        return;
    const CString plate(platform::Utf8ToGbkString(current->GetValue("vehicle_number").GetString()).c_str());
    // The plate is a value in the question, never its format.
    const CString question = CString("您确认要放行【") + plate + CString("】吗？");
    if (AskYesNo(question) != 1)
        return;
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    (void)PostSave("/api/passWMSOrderOut", kList, &params, 0);
}

void CRZGuradMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue("veh_status");
    OilCardRowColors colors;
    if (state == "ES") {
        // Escorted away: white on red, no cell of its own.
        colors.paintRow = true;
        colors.text = kPaletteWhiteText;
        colors.background = kPaletteRedBack;
        m_cellPainter.Paint(*grid, rowId, colors);
        return;
    }
    if (state == "PD") {
        colors.paintRow = true;
        colors.text = kPaletteGrey128Text;
        colors.background = kPaletteBackground;
    } else if (state == "PS") {
        colors.paintRow = true;
        colors.text = kPaletteText;
        colors.background = kPalettePaleGreenBack;
    }
    if (state == "PD") {
        colors.cells = kGatePendingCells;
        colors.cellCount = std::size(kGatePendingCells);
        m_pendingPainter.Paint(*grid, rowId, colors);
        return;
    }
    colors.cells = kGateCells;
    colors.cellCount = std::size(kGateCells);
    m_cellPainter.Paint(*grid, rowId, colors);
}

void CRZGuradMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    plan.layoutTools = false;
}

template <>
const PageRegistration kPageRegistration<CRZGuradMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 179,
                                       .keys = "guard_mg",
                                       .title = "门卫放行",
                                       .className = "CRZGuradMgSubDlg",
                                       .tile = {.icon = 480, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZGuradMgSubDlg>(kRow);
}};
