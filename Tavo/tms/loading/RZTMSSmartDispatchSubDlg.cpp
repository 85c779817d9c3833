/*
 * Builds the workbench's buttons and its two child panes, places them in columns and routes
 * commands to them. The two flags m_infoShown and m_listShown drive the geometry: the show and
 * hide methods change one of them and then call ShowPaneToggles, which picks the visible fold
 * buttons and runs the layout again. SetCurrentVehicle stores the vehicle that UpdateButtons
 * checks, together with the selection and the goods tab, to decide which actions are enabled. The
 * table name chosen by the opener has to be set before OnInitDialog, which copies it to both
 * panes.
 */
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/WaitingWaybillRows.h"
#include "Tavo/tms/loading/LoadingArt.h"
#include "platform/gdi/GdiBitmap.h"

#include <algorithm>

namespace
{

constexpr int kTopBand = 52;
constexpr int kButtonColumn = 54;
constexpr int kPaneTop = kTopBand;
constexpr int kPaneBottomGap = 32;

// The art of a button: the same picture in every state but the greyed one.
void SetButtonArt(CControlItem* button, UINT normal, UINT disabled)
{
    // Slot 3 is the greyed picture and slot 5 the hover one, in the same order CreateButtons uses
    // for the arrows; slot 4 stays 0.
    const UINT pictures[6] = {normal, normal, normal, disabled, 0, normal};
    for (int slot = 0; slot < 6; ++slot)
        button->image_ids[slot] = static_cast<int>(pictures[slot]);
}

// Loads the bitmap just to measure it and falls back to 24 by 24, so a button whose picture can't
// be loaded still gets a usable rectangle. It runs for the arrows both at creation and in every
// layout, which keeps the two sizes equal.
CSize BitmapSize(UINT id)
{
    CBitmap picture;
    if (!picture.LoadBitmap(id))
        return {24, 24};
    BITMAP info{};
    picture.GetBitmap(&info);
    return {info.bmWidth, info.bmHeight};
}

struct ArrowButton {
    int id;
    const char* name;
    UINT normal, hover, disabled;
    int step; // distance from the previous button's top
};

// CreateButtons and OnLayout both walk this table, and its order matters because the steps add up.
// Starting from kPaneTop + 100 = 152, the tops are 152, 184, 224 and 256.
constexpr ArrowButton kArrowButtons[] = {{kCmdAdd, "add", 352, 353, 351, 0},
                                         {kCmdAddAll, "add_all", 776, 771, 775, 32},
                                         {kCmdRemove, "remove", 349, 350, 348, 40},
                                         {kCmdRemoveAll, "remove_all", 773, 774, 772, 32}};

struct IconButton {
    int id;
    UINT picture;
};

// These have one picture each, which CreateButtons passes as both the normal and the greyed art,
// so they look the same when disabled.
constexpr IconButton kIconButtons[] = {
    {1913, kArtReloadVehicles}, {1475, kArtPickVehicles}, {1903, kArtDeleteVehicle}, {1992, kArtShowInfo},
    {1993, kArtHideInfo},       {1915, kArtShowList},     {1916, kArtHideList}};

// The workbench lays itself out (its panes, its buttons, the waiting waybills' list); the transport
// rules enable its buttons before its own.
const ListPageDef kSmartDispatchPage{.table = "RZ_SHIPPING_ORDER",
                                     .mainList = CRZTMSSmartDispatchSubDlg::kList,
                                     .uiTable = "ui_table_rz_shipping_order",
                                     .caption = "待运运单列表:",
                                     .stateField = "shipping_order_state",
                                     .profileSection = "/tms/smart_dispatch",
                                     .paths = kWaitingWaybillPaths,
                                     .events = kWaitingWaybillEvents,
                                     .columns = kWaitingWaybillColumns,
                                     .layout = ListLayout::Own,
                                     .paged = false,
                                     .flatGrid = false,
                                     .baseButtonRules = true,
                                     .queryType = "fee"};

} // namespace

CRZTMSSmartDispatchSubDlg::CRZTMSSmartDispatchSubDlg(CWnd* pParentWnd)
    : CWaitingWaybillsPage(pParentWnd, kSmartDispatchPage, kList, "origin")
{
    // The left margin from which OnLayout measures all its columns.
    m_buttonMargin[0] = 2;
}

std::unique_ptr<CMyDialog> CRZTMSSmartDispatchSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSSmartDispatchSubDlg>(args.owner);
    // Without the field the page keeps the table name it was constructed with.
    if (const CString mode = args.GetField("server_table"); !mode.IsEmpty())
        page->SetTableName(mode);
    return page;
}

// Gives the buttons a size but no position: the zeros are replaced by OnLayout, which finds each
// button by its id. A new button therefore needs a place() call there as well.
void CRZTMSSmartDispatchSubDlg::CreateButtons()
{
    for (const IconButton& icon : kIconButtons) {
        CControlItem* button = AddButtonItem("button", "", icon.id, 0, 0, 24, 24);
        button->button_image_cx = 24;
        button->button_image_cy = 24;
        SetButtonArt(button, icon.picture, icon.picture);
    }
    for (const ArrowButton& arrow : kArrowButtons) {
        const CSize size = BitmapSize(arrow.normal);
        CControlItem* button = AddButtonItem("button", "", arrow.id, 0, 0, size.cx, size.cy);
        button->name = arrow.name;
        button->button_image_cx = size.cx;
        button->button_image_cy = size.cy;
        // Filled in directly rather than through SetButtonArt because the arrows have a hover
        // picture of their own.
        const UINT pictures[6] = {arrow.normal, arrow.normal, arrow.normal, arrow.disabled, 0, arrow.hover};
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = static_cast<int>(pictures[slot]);
    }
    (void)AddButtonItem("small_button", "智能配载", kCmdLessThanTruckload, 0, 0, 70, 24);
    (void)AddButtonItem("small_button", "拆单", kCmdSplitOrder, 0, 0, 46, 24);
    (void)AddButtonItem("small_button", "刷新货物", kCmdQuery, 0, 0, 80, 24);
}

BOOL CRZTMSSmartDispatchSubDlg::OnInitDialog()
{
    RegisterChildPageTemplate();
    CreateButtons();
    CRZTMSMainClientSubDlg::OnInitDialog();
    // The pane's table name, back pointers and size are set before Create, since creating the
    // dialog runs its OnInitDialog.
    m_vehiclePane.SetTableName(m_tableName);
    m_vehiclePane.m_page = this;
    m_vehiclePane.m_info = &m_infoPane;
    m_vehiclePane.SetDialogSize(m_vehicleWidth, 200);
    if (m_vehiclePane.Create(kChildPageTemplateId, this))
        m_vehiclePane.ShowWindow(SW_SHOW);
    // The info pane's OnInitDialog copies the table name, m_page and m_vehiclePane into its tabs,
    // so values assigned after Create would not reach them.
    m_infoPane.SetTableName(m_tableName);
    m_infoPane.m_page = this;
    m_infoPane.m_vehiclePane = &m_vehiclePane;
    m_infoPane.SetDialogSize(m_infoWidth, 200);
    if (m_infoPane.Create(kChildPageTemplateId, this))
        m_infoPane.ShowWindow(SW_SHOW);
    // Needs both panes to exist, because it ends in a layout that moves them; UpdateButtons then
    // asks the vehicle pane and the goods tab for their state.
    ShowPaneToggles();
    UpdateButtons();
    return TRUE;
}

void CRZTMSSmartDispatchSubDlg::OnLayout()
{
    // The design size stands in for the client area until the window exists.
    CRect client(0, 0, m_designRect.Width(), m_designRect.Height());
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    const int margin = m_buttonMargin[0];
    const int width = client.Width();
    const int height = client.Height();
    // A button stands where its caption rectangle is; its value rectangle is its face.
    const auto place = [this](int id, int x, int y, int w, int h) {
        // An id that has no item is skipped.
        if (CControlItem* item = FindItemById(id)) {
            item->name_rc.SetRect(x, y, x + w, y + h);
            item->value_rc.SetRect(0, 0, w, h);
        }
    };
    place(kCmdRefresh, margin, 16, 24, 24);
    place(kCmdPickVehicles, margin + 30, 16, 24, 24);
    place(kCmdDelete, margin + 60, 16, 24, 24);
    place(kCmdLessThanTruckload, margin + 104, 16, 70, 24);

    // Three cases, with margin 2 and vehicle width 160. Both shown: info is 540 wide, the button
    // column starts at 702 and the list at 756. Info folded: info is 0, so they start at 162 and
    // 216. List folded: info takes what is left, so a client width of 1400 gives 1400 - 160 - 2 -
    // 54 = 1184 and the button column ends exactly at the right edge. The max keeps the width from
    // going negative in a narrow window.
    m_infoWidth = m_infoShown ? 540 : 0;
    if (!m_listShown)
        m_infoWidth = std::max(0, width - m_vehicleWidth - margin - kButtonColumn);
    const int column = margin + m_vehicleWidth + m_infoWidth;
    // Both buttons of a pair share one spot, which works because ShowPaneToggles never shows the
    // two together. The offset of 15 centres a 24-wide button in the 54-wide column.
    place(kCmdShowLoadingInfo, column + 15, kPaneTop, 24, 24);
    place(kCmdHideLoadingInfo, column + 15, kPaneTop, 24, 24);
    int y = kPaneTop + 100;
    for (const ArrowButton& arrow : kArrowButtons) {
        y += arrow.step;
        const CSize size = BitmapSize(arrow.normal);
        place(arrow.id, column + (kButtonColumn - size.cx) / 2, y, size.cx, size.cy);
    }
    // Here y is still the top of the last arrow, so the split button follows the arrows when their
    // steps change: 256 + 72 = 328.
    place(kCmdSplitOrder, column + (kButtonColumn - 46) / 2, y + 72, 46, 24);
    place(kCmdShowWaitingList, column + 15, height - 100, 24, 24);
    place(kCmdHideWaitingList, column + 15, height - 100, 24, 24);

    // Keeps the pane height at zero or more: a client height of 60 would put the bottom at 28,
    // above the panes' top of 52.
    const int paneBottom = std::max(kPaneTop, height - kPaneBottomGap);
    // A layout can run before the panes are created, hence the handle checks. The 2 taken off the
    // width leaves a gap before the info pane.
    if (m_vehiclePane.GetSafeHwnd() != nullptr)
        m_vehiclePane.MoveWindow(margin, kPaneTop, m_vehicleWidth - 2, paneBottom - kPaneTop, TRUE);
    // A folded info pane keeps its old rectangle, as m_infoWidth may be 0 then.
    if (m_infoPane.GetSafeHwnd() != nullptr && m_infoShown)
        m_infoPane.MoveWindow(margin + m_vehicleWidth, kPaneTop, m_infoWidth, paneBottom - kPaneTop, TRUE);

    const int listX = column + kButtonColumn;
    // The page names the columns itself; check boxes in the first column, a filter row.
    CControlItem* list =
        PlaceListItem(kList, Def()->uiTable, Def()->table, Def()->caption,
                      kFmtOwnColumns | kFmtListCheckBoxes, listX, kPaneTop + kListCaptionHeight);
    list->name_rc.SetRect(listX + 90, kPaneTop, listX + 220, kPaneTop + kListCaptionHeight);
    AddLayoutButtons(list, m_listShown);
    place(kCmdQuery, listX, 16, 80, 24);
    CRZTMSMainClientSubDlg::OnLayout();
}

// Recomputes the enabled state from the current vehicle, the list and the goods tab. It reads
// these at the moment of the call, so code that changes one of them has to call it again.
void CRZTMSSmartDispatchSubDlg::UpdateButtons()
{
    // The base rules run first so that the settings below have the last word on the buttons they
    // share.
    CRZTMSMainClientSubDlg::UpdateButtons();
    CMyListCtrl* grid = WaitingGrid();
    const bool loadable = m_current != nullptr && m_vehiclePane.CanLoad();
    const bool selected = SelectedWaybill() != nullptr;
    const bool rows = grid != nullptr && grid->GetItemCount() > 0;
    EnableItemById(kCmdDelete, m_current != nullptr ? TRUE : FALSE);
    EnableItemById(kCmdAdd, loadable && selected ? TRUE : FALSE);
    EnableItemById(kCmdSplitOrder, loadable && selected ? TRUE : FALSE);
    // Depends on the list having rows at all; which of them are checked is not looked at here.
    EnableItemById(kCmdAddAll, loadable && rows ? TRUE : FALSE);
    // Null until the info pane has created its goods tab; both remove buttons are then disabled.
    CRZTMSSmartDispatchLoadingGoodsSubDlg* goods = m_infoPane.GoodsPane();
    EnableItemById(kCmdRemove, goods != nullptr && goods->HasSelectedGoods() != 0 ? TRUE : FALSE);
    EnableItemById(kCmdRemoveAll, goods != nullptr && goods->GetGoodsCount() > 0 ? TRUE : FALSE);
    for (int id : {kCmdRefresh, kCmdPickVehicles, kCmdLessThanTruckload})
        EnableItemById(id, TRUE);
}

// Returns 1 for a command dealt with here; other ids go to the base class.
int CRZTMSSmartDispatchSubDlg::OnCommandId(int code, int id)
{
    CRZTMSSmartDispatchLoadingGoodsSubDlg* goods = m_infoPane.GoodsPane();
    switch (id) {
    case kCmdRefresh:
        m_vehiclePane.QueryVehicles();
        return 1;
    case kCmdPickVehicles:
        m_vehiclePane.PickVehicles();
        RecalcLayout();
        return 1;
    case kCmdDelete:
        // Checked here too, so the command does nothing without a current vehicle even if it
        // doesn't come from the button.
        if (m_current != nullptr)
            m_vehiclePane.DeleteCurrentVehicle();
        return 1;
    case kCmdLessThanTruckload:
        return 1;
    case kCmdShowLoadingInfo:
        ShowLoadingInfo();
        return 1;
    case kCmdHideLoadingInfo:
        HideLoadingInfo();
        return 1;
    case kCmdShowWaitingList:
        ShowWaitingList();
        return 1;
    case kCmdHideWaitingList:
        HideWaitingList();
        return 1;
    case kCmdAdd:
        LoadSelectedWaybill();
        return 1;
    case kCmdAddAll:
        LoadCheckedWaybills();
        return 1;
    case kCmdRemove:
        if (goods != nullptr)
            goods->UnloadSelectedGoods();
        return 1;
    case kCmdRemoveAll:
        if (goods != nullptr)
            goods->UnloadCheckedGoods();
        return 1;
    case kCmdSplitOrder:
        SplitSelectedWaybill();
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

// Activating a row takes the same path as the add button.
void CRZTMSSmartDispatchSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    LoadSelectedWaybill();
}

void CRZTMSSmartDispatchSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenShippingOrderDlg(1, CString(), CString(), CString());
}

// Keeps the pointer without taking ownership. Null means no current vehicle, which disables
// deleting, adding, adding all and splitting.
void CRZTMSSmartDispatchSubDlg::SetCurrentVehicle(CDispatchVehicle* vehicle)
{
    m_current = vehicle;
    UpdateButtons();
}

void CRZTMSSmartDispatchSubDlg::ShowLoadingInfo()
{
    // The flag is set before ShowPaneToggles, which reads it for the buttons and, through the
    // layout, for the column widths.
    m_infoShown = true;
    m_infoPane.ShowWindow(SW_SHOW);
    ShowPaneToggles();
}

void CRZTMSSmartDispatchSubDlg::HideLoadingInfo()
{
    m_infoShown = false;
    m_infoPane.ShowWindow(SW_HIDE);
    ShowPaneToggles();
}

void CRZTMSSmartDispatchSubDlg::ShowWaitingList()
{
    // The waiting list is an item of this page rather than a child dialog, so it is shown through
    // item_windows, and its query button has to be shown and hidden along with it.
    m_listShown = true;
    if (CControlItem* list = FindItem(kList))
        item_windows::Show(*list, TRUE);
    ShowItemById(kCmdQuery, TRUE);
    ShowPaneToggles();
}

void CRZTMSSmartDispatchSubDlg::HideWaitingList()
{
    m_listShown = false;
    if (CControlItem* list = FindItem(kList))
        item_windows::Show(*list, FALSE);
    ShowItemById(kCmdQuery, FALSE);
    ShowPaneToggles();
}

void CRZTMSSmartDispatchSubDlg::ShowPaneToggles()
{
    // One pane folds at a time: with both shown either may fold; with one folded only it comes
    // back.
    const bool both = m_infoShown && m_listShown;
    // With only the info pane folded, its show button is the one visible; with the list folded,
    // only the list's show button is, whatever m_infoShown says.
    ShowItemById(kCmdShowLoadingInfo, !m_infoShown && m_listShown ? TRUE : FALSE);
    ShowItemById(kCmdHideLoadingInfo, both ? TRUE : FALSE);
    ShowItemById(kCmdHideWaitingList, both ? TRUE : FALSE);
    ShowItemById(kCmdShowWaitingList, !m_listShown ? TRUE : FALSE);
    // Comes last because OnLayout works out the columns from the same two flags.
    RecalcLayout();
}

// The three entries open the same class and differ in id, key and the "server_table" value, the
// field MakeForOpener reads to set the table name.
template <>
const PageRegistration kPageRegistration<CRZTMSSmartDispatchSubDlg>{[] {
    // The tabs in the tab area this one class serves, and their tiles in the menu.
    static constexpr PageEntry kRows[] = {{.id = 246,
                                           .keys = "rz_tms_smart_dispatch",
                                           .title = "智能调度",
                                           .className = "CRZTMSSmartDispatchSubDlg",
                                           .settingName = "server_table",
                                           .settingValue = "RZ_TMS_DISPATCH",
                                           .tile = {.icon = 409, .iconColor = kPaletteTomatoTile}},
                                          {.id = 300,
                                           .keys = "rz_smart_transport_order",
                                           .title = "智能调度",
                                           .className = "CRZTMSSmartDispatchSubDlg",
                                           .settingName = "server_table",
                                           .settingValue = "RZ_TRANSPORT_ORDER",
                                           .tile = {.icon = 409, .iconColor = kPaletteTomatoTile}},
                                          {.id = 301,
                                           .keys = "transport_round_mg",
                                           .title = "智能调度",
                                           .className = "CRZTMSSmartDispatchSubDlg",
                                           .settingName = "server_table",
                                           .settingValue = "RZ_TRANSPORT_ROUND",
                                           .tile = {.icon = 409, .iconColor = kPaletteTomatoTile}}};
    // The rows are static, so they stay valid after this lambda returns.
    RegisterPage(kRows, &CRZTMSSmartDispatchSubDlg::MakeForOpener);
}};
