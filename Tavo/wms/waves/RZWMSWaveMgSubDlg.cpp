// The wave list: its query bar, the grid with the toolbar by rights, the sheet with the wave's
// goods and orders, the state commands, the assignment menu and the row colours.

#include "Tavo/wms/waves/RZWMSWaveMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "Tavo/wms/waves/RZWMSWaveAssignTaskDlg.h"
#include "Tavo/wms/waves/RZWMSWaveRelateGoodsSubDlg.h"
#include "Tavo/wms/waves/RZWMSWaveRelateOrderSubDlg.h"
#include "Tavo/wms/waves/WaveToolRow.h"
#include "platform/windows/Menu.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace
{

constexpr int kWaveMgLeft = 10;
constexpr int kWaveMgListTop = kStockBarTop + kStockBarHeight + 20 + kStockCaptionRow;
constexpr int kWaveMgSheetOffset = 504;
constexpr int kWaveMgSheetAllowance = 72;
constexpr int kWaveMgTabWidth = 80;
// The tab strip's own height, which the pages inside do not get.
constexpr int kWaveMgTabStrip = 22;

// The toolbar by rights, each button enabled by the current wave's state; 删除 keeps its gap
// after it whether it shows or not. The steps go only for waves in their button's state.
const ToolButtonDef kWaveTools[] = {
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "wms_wave_invalid",
     .enable = ToolEnable::WhenField,
     .field = "wvs",
     .value = "w"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "wms_wave_delete",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "1",
     .roomAfter = 8},
    {.id = kCmdAssignWave, .caption = "分配任务", .right = "wms_wave_assign", .enable = ToolEnable::Always},
    {.id = kCmdUnassignWave,
     .caption = "取消任务",
     .right = "wms_wave_unassign",
     .enable = ToolEnable::Always},
    {.id = kCmdPrint,
     .caption = "打印拣货单",
     .right = "wms_wave_print",
     .enable = ToolEnable::Always,
     .padded = true},
    {.id = kCmdRunWave,
     .caption = "执行",
     .right = "wms_wave_do",
     .enable = ToolEnable::WhenField,
     .field = "wvs",
     .value = "w"},
    {.id = kCmdUndoWave,
     .caption = "取消执行",
     .right = "wms_wave_undo",
     .enable = ToolEnable::WhenField,
     .field = "wvs",
     .value = "e"},
    {.id = kCmdDone,
     .caption = "完成",
     .right = "wms_wave_done",
     .enable = ToolEnable::WhenField,
     .field = "wvs",
     .value = "e"},
    {.id = kCmdUndone,
     .caption = "取消完成",
     .right = "wms_wave_undone",
     .enable = ToolEnable::WhenField,
     .field = "wvs",
     .value = "d"},
};

const ApiPathDef kWavePaths[] = {
    {kPathMainQuery, "/api/queryWMSWave"},
    {kPathUpdate, "/api/updateWMSWave"},
    {kPathInvalidate, "/api/invalidWMSWave"},
    {kPathDelete, "/api/deleteWMSWave"},
};

const char* const kWaveEvents[] = {"event_department_changed"};

// The wave's number and a choice of the wave states, each caption at least its usual width (40 and
// 50 px) and never narrower than its text.
const QueryFieldDef kWaveBar[] = {
    {.name = "number",
     .caption = "波次号:",
     .captionLess = 10,
     .length = 32,
     .captionFitsText = true,
     .captionTextRoom = 6},
    {.name = "wvs",
     .caption = "状态:",
     .kind = "combo",
     .constantType = "wvs",
     .length = 4,
     .captionFitsText = true,
     .captionTextRoom = 6},
};

// The list only shows waves: no cell opens an editor.
const ListPageDef kWavePage{
    .table = "WMS_WAVE",
    .mainList = CRZWMSWaveMgSubDlg::kList,
    .uiTable = "ui_table_wms_wave",
    .stateField = "wvs",
    .paths = kWavePaths,
    .events = kWaveEvents,
    .tools = kWaveTools,
    .queryFields = kWaveBar,
    .layout = ListLayout::Own,
    .uneditableGrid = true,
};

struct WaveStep {
    int id;
    const char* path;
};

constexpr WaveStep kWaveSteps[] = {
    {kCmdRunWave, "/api/doWMSWave"},
    {kCmdUndoWave, "/api/undoWMSWave"},
    {kCmdDone, "/api/doneWMSWave"},
    {kCmdUndone, "/api/undoneWMSWave"},
};

// The state a step's button asks of the waves it takes.
const char* StepState(int id)
{
    for (const ToolButtonDef& tool : kWaveTools)
        if (tool.id == id)
            return tool.value;
    return "";
}

// A toolbar command runs only for a holder of its button's right, however it is reached; the
// assignment menu's entries belong to 分配任务.
bool WaveCommandRefused(int id)
{
    const bool assigning = id == kCmdMenuAssignByZone || id == kCmdMenuAssignByGoods;
    return ToolRefused(kWaveTools, assigning ? kCmdAssignWave : id);
}

void RegisterAssignMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "分配任务";
        popup.items.push_back({MF_STRING, static_cast<UINT>(kCmdMenuAssignByZone), "按区域", {}});
        popup.items.push_back({MF_STRING, static_cast<UINT>(kCmdMenuAssignByGoods), "按商品", {}});
        RegisterMenuResource(CRZWMSWaveMgSubDlg::kAssignMenu, {std::move(popup)});
    });
}

} // namespace

CRZWMSWaveMgSubDlg::CRZWMSWaveMgSubDlg(CWnd* pParentWnd)
    : CRZWMSOrderMgSubDlg(pParentWnd, kWavePage), m_sheet(this)
{
}

CRZWMSWaveMgSubDlg::~CRZWMSWaveMgSubDlg()
{
    // The sheet's tabs own the two pages and delete them with it.
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

BOOL CRZWMSWaveMgSubDlg::OnInitDialog()
{
    CRZWMSOrderMgSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_sheet.m_stripColor = m_backgroundColor;
    if (m_sheet.Create(CRZSheet::kTemplate, this)) {
        m_sheet.ShowWindow(SW_SHOW);
        auto* goods = new CRZWMSWaveRelateGoodsSubDlg(&m_sheet);
        if (AddSheetPage(goods, "波次商品"))
            m_goodsPage = goods;
        auto* orders = new CRZWMSWaveRelateOrderSubDlg(&m_sheet);
        if (AddSheetPage(orders, "波次订单"))
            m_ordersPage = orders;
        if (m_goodsPage != nullptr)
            m_sheet.SelectTabByPageId(m_goodsPage->GetDialogId());
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

bool CRZWMSWaveMgSubDlg::AddSheetPage(CMyDialog* page, const char* title)
{
    CRect client;
    GetClientRect(&client);
    page->SetDialogSize(std::max(100, client.Width() - kWaveMgSheetOffset - 2 * kWaveMgLeft),
                        std::max(100, client.Height() - kWaveMgListTop - kWaveMgTabStrip));
    if (!page->Create(kChildPageTemplateId, &m_sheet)) {
        delete page;
        return false;
    }
    page->SetDlgCtrlID(static_cast<int>(page->GetDialogId()));
    return m_sheet.AddPage(kWaveMgTabWidth, title, page, 0, 0, 0, -1) != nullptr;
}

void CRZWMSWaveMgSubDlg::OnLayout()
{
    CControlItem* bar = ListQueryBar(*this);
    int x = kWaveMgLeft;
    const int h = kStockBarHeight - 10;
    PlaceQueryFields(*this, *bar, kWavePage.queryFields, x, 50, 100, kStockBarTop, h);
    AddQueryButtons(x + 8, kStockBarTop, h);

    // Tick boxes: the state commands and 删除 take the ticked waves.
    CControlItem* list = PlaceQueryList(*this, kList, "波次列表:", "ui_table_wms_wave", kFmtListCheckBoxes,
                                        kWaveMgLeft, kWaveMgListTop);
    list->value_rc.right = list->value_rc.left + kGridWidth;
    // The caption stays undrawn: the toolbar stands in its place.
    list->name_rc.right = list->name_rc.left;
    PlaceWaveTools(*this, *list, kWaveTools);
    CRZMainClientSubDlg::OnLayout();

    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int left = kWaveMgLeft + kWaveMgSheetOffset;
    const int width = std::max(0, client.Width() - left - kWaveMgLeft);
    const int barHeight = m_pageBar.GetSafeHwnd() != nullptr ? m_pageBarHeight : 0;
    int height = client.Height() - barHeight - 2 * kWaveMgLeft - kWaveMgSheetAllowance;
    // Never past the grid's foot.
    height = std::max(0, std::min(height, list->value_rc.bottom - list->value_rc.top));
    m_sheet.MoveWindow(left, list->value_rc.top, width, height, TRUE);
}

void CRZWMSWaveMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    m_painter.Paint(grid, rowId, record);
}

void CRZWMSWaveMgSubDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->type != ControlKind::List) {
        CRZWMSOrderMgSubDlg::OnItemChanged(code, id);
        return;
    }
    CMyListCtrl* grid = GridOfList(item);
    const CRZTable* current = grid != nullptr && grid->GetItemCount() > 0 ? GetCurrentRecord(item) : nullptr;
    if (current != nullptr) {
        if (m_goodsPage != nullptr)
            m_goodsPage->LoadWave(current->GetValue("department_id"), current->GetValue("id"));
        if (m_ordersPage != nullptr)
            m_ordersPage->LoadWave(current->GetValue("department_id"), current->GetValue("number"));
    }
    UpdateButtons();
}

void CRZWMSWaveMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
}

int CRZWMSWaveMgSubDlg::OnCommandId(int code, int id)
{
    if (WaveCommandRefused(id))
        return 1;
    for (const WaveStep& step : kWaveSteps) {
        if (step.id == id) {
            // The steps ask nothing: only waves in the step's state go.
            PostRowsInStates(step.path, StepState(id), m_stateField, CString(), CString());
            return 1;
        }
    }
    switch (id) {
    case kCmdAssignWave:
        ShowAssignMenu();
        return 1;
    case kCmdMenuAssignByZone:
        OpenAssignTaskDlg("z");
        return 1;
    case kCmdMenuAssignByGoods:
        OpenAssignTaskDlg("g");
        return 1;
    case kCmdUnassignWave:
        return 1;
    case kCmdPrint:
        // Without a print type no template is of its type: an empty type would pick a template
        // of any other kind and print the wave on it.
        if (m_printType.IsEmpty())
            (void)ShowWarningDlg("还未制作打印模版，请先制作打印模版后再打印！", this);
        else
            (void)PrintWithTemplate(m_printType, 1, CString());
        return 1;
    default:
        return CRZWMSOrderMgSubDlg::OnCommandId(code, id);
    }
}

bool CRZWMSWaveMgSubDlg::LoadAssignMenu(CMenu& menu)
{
    RegisterAssignMenu();
    return menu.LoadMenu(kAssignMenu) && menu.GetSubMenu(0) != nullptr;
}

void CRZWMSWaveMgSubDlg::ShowAssignMenu()
{
    const CControlItem* button = FindItemById(kCmdAssignWave);
    if (button == nullptr || button->window == nullptr || button->window->GetSafeHwnd() == nullptr)
        return;
    CMenu menu;
    if (!LoadAssignMenu(menu))
        return;
    CRect rect;
    button->window->GetWindowRect(&rect);
    // The chosen entry comes back to this page as a command.
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), rect.left, rect.bottom, this);
    menu.DestroyMenu();
}

void CRZWMSWaveMgSubDlg::OpenAssignTaskDlg(const char* mode)
{
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    if (current == nullptr)
        return;
    CRZWMSWaveAssignTaskDlg dialog(this);
    const CSize size = FitSizeToScreen(1200, 800);
    dialog.SetDialogSize(size.cx, size.cy);
    dialog.SetMode(mode);
    dialog.SetRecordId(current->GetValue("id").str().c_str());
    dialog.SetFieldValue("number", current->GetValue("number"));
    (void)dialog.DoModal();
}

template <>
const PageRegistration kPageRegistration<CRZWMSWaveMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 147,
                                       .keys = "wms_wave_mg",
                                       .title = "波次管理",
                                       .className = "CRZWMSWaveMgSubDlg",
                                       .tile = {.icon = 470, .iconColor = kPaletteCoralTile}};
    RegisterPage<CRZWMSWaveMgSubDlg>(kRow);
}};
