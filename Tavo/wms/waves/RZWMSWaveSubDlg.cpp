// The wave builder: its query bar over the reviewed orders, 新建, and the modal order form.

#include "Tavo/wms/waves/RZWMSWaveSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/eorders/RZWMSEOrderDlg.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "Tavo/wms/waves/WaveToolRow.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// The left margin shared by the query bar and the list.
constexpr int kWaveLeft = 10;
// Sums the query bar's top and height, a gap of 20 and the caption row, so the grid starts below
// all of them.
constexpr int kWaveListTop = kStockBarTop + kStockBarHeight + 20 + kStockCaptionRow;
// Only reviewed orders can join a wave.
constexpr const char* kWaveOrderState = "rv";

const QueryFieldDef kWaveOrderFields[] = {{.name = "order_number"}, {.name = "order_type", .kind = "combo"}};

// The same row places the button in OnLayout and decides in OnCommandId whether the command is
// refused, so position and right stay together.
const ToolButtonDef kWaveBuilderTools[] = {{.id = kCmdNew, .caption = "新建", .right = "wms_wave_new"}};

const ApiPathDef kWaveBuilderPaths[] = {
    {kPathMainQuery, "/api/queryWMSEOrder"},
    {kPathInsert, "/api/insertWMSWave"},
};

// The orders follow the chosen branch.
const char* const kWaveBuilderEvents[] = {"event_department_changed"};

// The page lays itself out; its grid keeps its own lines.
const ListPageDef kWaveBuilderPage{
    .table = "WMS_E_ORDER",
    .mainList = CRZWMSWaveSubDlg::kList,
    .uiTable = "ui_table_wms_e_order",
    .stateField = "wos",
    .paths = kWaveBuilderPaths,
    .events = kWaveBuilderEvents,
    .tools = kWaveBuilderTools,
    .layout = ListLayout::Own,
    .flatGrid = false,
};

} // namespace

CRZWMSWaveSubDlg::CRZWMSWaveSubDlg(CWnd* pParentWnd) : CRZWMSOrderMgSubDlg(pParentWnd, kWaveBuilderPage)
{
}

CRZWMSWaveSubDlg::~CRZWMSWaveSubDlg() = default;

void CRZWMSWaveSubDlg::OnLayout()
{
    // The bar is filled first, then the list is placed, and the tools and buttons come last
    // because they are positioned from the list item.
    const StockBarWidths widths = MeasureStockBar(*this);
    const UITableDef* table = theTableContainer.FindUITable(kWaveBuilderPage.uiTable);
    CControlItem* bar = ListQueryBar(*this);
    // The state condition is added only when the bar has none, so repeated layout passes do not
    // pile up copies of it.
    if (bar->FindItemSz("wos") == nullptr)
        (void)bar->AddItem("wos", "", kWaveOrderState, "string", "", 0);
    // The returned x is the right end of the placed fields; the query buttons follow 8 further on.
    const int x =
        PlaceStockColumnFields(*this, *bar, table, kWaveOrderFields, kWaveLeft, widths, "order_type");
    AddQueryButtons(x + 8, kStockBarTop, kStockBarHeight - 10);
    CControlItem* list =
        PlaceQueryList(*this, kList, "前置仓列表:", kWaveBuilderPage.uiTable, 0, kWaveLeft, kWaveListTop);
    // The caption stays undrawn: 新建 stands in its place.
    list->name_rc.right = list->name_rc.left;
    PlaceWaveTools(*this, *list, kWaveBuilderPage.tools);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    AddLayoutButtons(list, true);
    // Naming CRZMainClientSubDlg passes over any OnLayout of CRZWMSOrderMgSubDlg, since this page
    // has already placed its own items.
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSWaveSubDlg::UpdateButtons()
{
    EnableItemById(kCmdNew, m_waveSent ? FALSE : TRUE);
}

void CRZWMSWaveSubDlg::AddQueryType(CAPPParamItem* params)
{
    // The base goes first, so that warehouse_id is read from the finished parameters. Keeping the
    // queried value, rather than asking for the current warehouse in BuildWave, files the wave
    // under the warehouse its rows came from. With null parameters the warehouse and the sent flag
    // stay as they were.
    CRZWMSOrderMgSubDlg::AddQueryType(params);
    if (params == nullptr)
        return;
    m_queriedWarehouse = params->GetChildValue("warehouse_id").c_str();
    // A new query: the rows it brings may form a wave again.
    m_waveSent = false;
    UpdateButtons();
}

void CRZWMSWaveSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZWMSOrderMgSubDlg::OnSaveFinished(code, tag, api);
    // The null test must precede the std::string, which cannot be built from a null pointer. Code
    // 0 leaves the flag set, so a wave that was accepted cannot be sent again from the same rows;
    // other tags do not touch it.
    if (tag != nullptr && std::string(tag) == kWaveTag && code != 0) {
        // Refused: the same orders may be tried again.
        m_waveSent = false;
        UpdateButtons();
    }
}

int CRZWMSWaveSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdNew) {
        if (!ToolRefused(kWaveBuilderPage.tools, id))
            BuildWave();
        // 1 is returned for a refused command too, so the base class does not get to handle 新建.
        return 1;
    }
    // The base has to clear the fields before the state is put back; the other way round its
    // clearing could wipe the state again.
    const int handled = CRZWMSOrderMgSubDlg::OnCommandId(code, id);
    // 清除 empties what the user sees; the orders asked for stay the reviewed ones.
    if (id == kCmdClearQuery) {
        if (CControlItem* state = FindItemIn(m_queryContainerName.str().c_str(), "wos"))
            state->value = kWaveOrderState;
    }
    return handled;
}

// Collects the ids of the listed rows into one request and posts it. Three rows with the ids 7,
// none and 9 give one wave whose WMS_E_ORDER array holds 7 and 9. The rows come from the whole
// grid, not from a selection.
void CRZWMSWaveSubDlg::BuildWave()
{
    CMyListCtrl* grid = GridOfList(FindItem(m_mainListName));
    if (grid == nullptr || m_waveSent || grid->GetItemCount() == 0)
        return;
    CAPPParamItem request;
    CAPPParamItem* wave = request.AddArray("items")->AddObject("item");
    wave->AddChild("warehouse_id", m_queriedWarehouse.str());
    wave->AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
    CAPPParamItem* orders = wave->AddArray("WMS_E_ORDER");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Records are reached by row id, not by position, hence the step through GetRowId.
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (record == nullptr || !IsPositiveIntString(record->GetValue("id").str()))
            continue;
        orders->AddObject("item")->AddChild("id", record->GetValue("id").str());
    }
    // Tested before the flag is set, so a list without a usable id leaves 新建 on.
    if (orders->children.empty())
        return;
    // One wave per query: the orders shown stay listed until the next one.
    m_waveSent = true;
    UpdateButtons();
    // The flag is already set when the post starts, so a second 新建 is turned away from here on. A
    // negative result is undone at once instead of waiting for OnSaveFinished.
    if (PostSave(m_apiPaths[kPathInsert], kWaveTag, &request, 0) < 0) {
        m_waveSent = false;
        UpdateButtons();
    }
}

void CRZWMSWaveSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenEOrderForm();
}

void CRZWMSWaveSubDlg::OpenEOrderForm()
{
    // Without a current row, or with an empty id, the form still opens, only with no record id
    // set. DoModal runs its own message loop, in which the list may change, so the record is read
    // before it and not used afterwards.
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    CRZWMSEOrderDlg form(this);
    const CSize size = FitSizeToScreen(CRZWMSEOrderDlg::kFormWidth, CRZWMSEOrderDlg::kFormHeight);
    form.SetDialogSize(size.cx, size.cy);
    if (current != nullptr && !current->GetValue("id").IsEmpty())
        form.SetRecordId(current->GetValue("id").str().c_str());
    (void)form.DoModal();
}

template <>
const PageRegistration kPageRegistration<CRZWMSWaveSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 146,
                                       .keys = "wms_wave_new",
                                       .title = "波次生成",
                                       .className = "CRZWMSWaveSubDlg",
                                       .tile = {.icon = 469, .iconColor = kPaletteCoralTile}};
    // The row is static, so it outlives the lambda's call and its address stays valid.
    RegisterPage<CRZWMSWaveSubDlg>(kRow);
}};
