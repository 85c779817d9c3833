#include "Tavo/tms/waybills/RZTMSOfflineShippingOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/waybills/WaybillRowMenu.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{

constexpr const char* kOfflineUITable = "ui_table_rz_shipping_order";
constexpr const char* kOfflineList = "shipping_order_mg_table";

// Framed boxes on the bar's face.
const QueryFieldDef kOfflineBar[] = {
    {.name = "number", .framed = true, .onFace = true},
    {.name = "consignor_name",
     .wide = true,
     .kind = "combo",
     .framed = true,
     .flags = kFmtComboEmptyEntry,
     .onFace = true},
    {.name = "shipping_order_state",
     .kind = "combo",
     .flags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst,
     .onFace = true},
    {.name = "dest_station", .kind = "combo", .framed = true, .flags = kFmtComboEmptyEntry, .onFace = true},
};

// Unpadded alike, an eighth of their width apart; 作废 a fifth wider, 备注维护 a little apart.
const ToolButtonDef kOfflineTools[] = {
    {.id = kCmdNew, .caption = "开单"},
    {.id = kCmdInvalidate, .caption = "作废", .fifthWider = true},
    {.id = kCmdDelete, .caption = "删除"},
    {.id = kCmdEditRemarks, .caption = "备注维护", .gap = 20},
};

const ApiPathDef kOfflinePaths[] = {
    {kPathMainQuery, "/api/queryRZSOrder"},   {kPathInvalidate, "/api/invalidRZSOrder"},
    {kPathDelete, "/api/deleteRZSOrder"},     {kPathVerify, "/api/verifyRZSOrder"},
    {kPathUnverify, "/api/unverifyRZSOrder"},
};

constexpr const char* kOfflineEvents[] = {"rz_shipping_order"};

// The grid takes its layout's columns.
const ListPageDef kOfflinePage{.table = "RZ_SHIPPING_ORDER",
                               .mainList = kOfflineList,
                               .uiTable = kOfflineUITable,
                               .caption = "运单管理:",
                               .stateField = "shipping_order_state",
                               .paths = kOfflinePaths,
                               .events = kOfflineEvents,
                               .tools = kOfflineTools,
                               .queryFields = kOfflineBar,
                               .excel = {.kind = 1, .importKind = "temp_s_order"},
                               .bar = {.captionWidth = 80},
                               .flatGrid = false,
                               .baseButtonRules = true,
                               .dateCaption = "受理日期从:",
                               .captionRow = {.listGap = 13, .width = 100},
                               .toolRow = {.centred = true},
                               .paletteGridLines = false,
                               .queryType = "fee|s_order"};

// Entries of the row menu that an offline page may keep enabled: they act on the local store or
// send no waybill id. Every other entry would hand a local id to the service.
constexpr UINT kLocalMenuEntries[] = {kCmdMenuView, kCmdMenuInvalidate, kCmdMenuEditRemarks};
// Entries a customer's account never uses here.
constexpr UINT kCustomerGreyed[] = {kCmdMenuSecondPickUp, kCmdMenuSecondDelivery, kCmdMenuSecondTransfer,
                                    kCmdMenuSecondSelfOperate, kCmdMenuSecondOutsource};

bool IsMarkedRecord(const CRZTable* record)
{
    return record != nullptr && std::atoi(record->GetValue("is_marked").GetString()) > 0;
}

void GreyEntry(CMenu* menu, UINT id)
{
    menu->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

} // namespace

CRZTMSOfflineShippingOrderMgSubDlg::CRZTMSOfflineShippingOrderMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kOfflinePage)
{
}

bool CRZTMSOfflineShippingOrderMgSubDlg::ColorMarkedRow(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || !IsMarkedRecord(record))
        return false;
    grid->SetRowTextColor(rowId, kPaletteMarkedRowText);
    grid->SetRowBkColor(rowId, kPaletteMarkedRow);
    return true;
}

void CRZTMSOfflineShippingOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr)
        return;
    MarkRowCounters(grid, rowId, record);
    if (ColorMarkedRow(grid, rowId, record))
        return;
    if (IsRowTicked(*grid, rowId)) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
        return;
    }
    PaintRowState(grid, rowId, record);
}

bool CRZTMSOfflineShippingOrderMgSubDlg::BuildRowMenu(CMenu& menu)
{
    const CRZTable* record = GetCurrentRecord(FindItem(m_mainListName));
    if (record == nullptr)
        return false;
    RegisterWaybillRowMenu();
    CMenu* popup = LoadedPopup(menu, kWaybillRowMenu);
    if (popup == nullptr)
        return false;
    const CString state = record->GetValue(m_stateField);
    if (state.IsEmpty() || !HasPermission("rz_s_order_invalid") || !CanInvalidateWaybill(state, record))
        GreyEntry(popup, kCmdMenuInvalidate);
    GreyEntry(popup, kCmdMenuRestoreRecord);
    GreyEntry(popup, IsMarkedRecord(record) ? kCmdMenuSetMark : kCmdMenuClearMark);
    if (DialogEnvironment().GetUserType() == "custom") {
        for (const UINT id : kCustomerGreyed)
            GreyEntry(popup, id);
    }
    GreyEntry(popup, kCmdMenuSecondTransfer);
    if (DialogEnvironment().IsOffline()) {
        for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            if (id != 0 && std::find(std::begin(kLocalMenuEntries), std::end(kLocalMenuEntries), id) ==
                               std::end(kLocalMenuEntries))
                GreyEntry(popup, id);
        }
    }
    return true;
}

void CRZTMSOfflineShippingOrderMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    TrackRowMenuAtCursor(this, [this](CMenu& menu) { return BuildRowMenu(menu); });
}

int CRZTMSOfflineShippingOrderMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdEditRemarks:
    case kCmdMenuEditRemarks: {
        DialogOpenArgs args = FittedOpenArgs(*this, 400, 600);
        args.SetField("remark_type", "shipping_order");
        (void)OpenDialogModal("CRemarkMgDlg", args);
        return 1;
    }
    case kCmdMenuSetMark:
        MarkCurrentOrder(false);
        return 1;
    case kCmdMenuClearMark:
        MarkCurrentOrder(true);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZTMSOfflineShippingOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenShippingOrderDlg(1, CString(), CString(), CString());
}

void CRZTMSOfflineShippingOrderMgSubDlg::MarkCurrentOrder(bool unmark)
{
    const CRZTable* record = GetCurrentRecord(FindItem(m_mainListName));
    if (record == nullptr)
        return;
    // A local waybill id names some other waybill on the service: nothing is sent offline.
    if (DialogEnvironment().IsOffline())
        return;
    if (IsMarkedRecord(record) != unmark)
        return;
    // The number is appended, never formatted: record text is no format.
    CString question = unmark ? "    取消标记," : "    标记托运单,";
    question += "单号为【";
    question += CString(platform::Utf8ToGbkString(record->GetValue("number").str()).c_str());
    question += "】,";
    question += unmark ? "选择【是】取消标记，【否】退出!" : "选择【是】标记托运单，【否】退出!";
    if (AskYesNo(question) != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    items->AddObject("item")->AddChild("id", record->GetValue("id").str());
    (void)PostSave(unmark ? "/api/unmarkRZSOrder" : "/api/markRZSOrder", kOfflineList, &params, 0);
}

void CRZTMSOfflineShippingOrderMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    plan.toolSpacing = std::max(4, static_cast<int>(CaptionRowButtonSize(*this, false).cx) / 8);
}
