// The loaded-goods list: its def, the default columns, enabling 删除, the row menu of the collect
// and collection amounts, taking waybills back to the warehouse and the transport state commands.

#include "Tavo/tms/transportlists/RZTMSTransportOrderGoodsMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/DispatchLinesForm.h"
#include "Tavo/tms/RowRemovalPrompts.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>
#include <unordered_map>

BEGIN_MESSAGE_MAP(CRZTMSTransportOrderGoodsMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr auto kLoadedGoodsColumns =
    JoinColumns({"accept_date", "number", "dispatch_time", "t_number", "transport_order_state",
                 "transport_type", "dispatch_station_name", "dest_station_name", "carrier_name"},
                kDispatchLineCarriedColumns, {"collect", "v_collect", "collection_fee", "v_collection_fee"},
                kDispatchLineStations, kDispatchLineParties);

// Shared by the type and state combos, so both drop lists behave alike.
constexpr unsigned kPickedByCode = kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst;

// The driver's drop list starts empty; the vehicle is sent by its id.
constexpr QueryFieldDef kLoadedGoodsBar[] = {
    {.name = "t_number"},
    {.name = "driver_name", .kind = "combo", .captionLess = 20, .flags = kFmtComboEmptyEntry},
    // Wide enough for its five-character caption.
    {.name = "vehicle_number", .kind = "combo", .lookupKey = "id", .lookupShown = "vehicle_number"},
    {.name = "transport_type", .kind = "combo", .flags = kPickedByCode},
    {.name = "transport_order_state", .kind = "combo", .captionLess = 30, .flags = kPickedByCode},
};

// 删除 goes by the acting rows (UpdateButtons), whatever their states.
const ToolButtonDef kLoadedGoodsTools[] = {
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "transport_order_relate_goods_delete",
     .handler = PageCommand(&CRZTMSTransportOrderGoodsMgSubDlg::ReturnToWarehouse),
     .padded = true,
     .roomAfter = kRoomBeforeDamageTools},
    kRegisterDamageTool,
    kDamageListTool,
};

// ReturnToWarehouse posts to the kPathDelete entry, so the list's removal address is changed here
// and not in the method.
constexpr ApiPathDef kLoadedGoodsPaths[] = {{kPathMainQuery, "/api/queryRZTransportOrderGoods"},
                                            {kPathDelete, "/api/deleteRZTransportOrderRelateGoods"}};

constexpr const char* kLoadedGoodsEvents[] = {"event_department_changed"};

const ListPageDef kLoadedGoodsPage = DispatchLinesForm({.table = "RZ_TRANSPORT_ORDER_RELATE_GOODS",
                                                        .mainList = CRZTMSTransportOrderGoodsMgSubDlg::kList,
                                                        .uiTable = "uk_table_rz_transport_order_relate_goods",
                                                        .caption = "运输明细:",
                                                        .stateField = "transport_order_state",
                                                        .profileSection = "/tms/transport_order_goods_list",
                                                        .paths = kLoadedGoodsPaths,
                                                        .events = kLoadedGoodsEvents,
                                                        .tools = kLoadedGoodsTools,
                                                        .queryFields = kLoadedGoodsBar,
                                                        .columns = kLoadedGoodsColumns,
                                                        .ownColumns = true,
                                                        .queryType = "s_order|fee|transport"});

// The transport state commands (button and menu ids), the state a row must be in and the path;
// 拒收 asks for its remark first (RejectRows).
struct LoadedGoodsAction {
    int id;
    int menuId;
    // The state a row must be in before the command, not the one it ends in.
    const char* state;
    const char* path;
};

// OnCommandId walks this table, so a further state command without a dialog needs only a new row.
// For example, kCmdUnreject and its menu twin both post the rows in state "rejected" to the
// unreject path.
constexpr LoadedGoodsAction kLoadedGoodsActions[] = {
    {kCmdRunEmpty, kCmdMenuRunEmpty, "working", "/api/v1/transport/cancel"},
    {kCmdCancelRunEmpty, kCmdMenuCancelRunEmpty, "cancelled", "/api/v1/transport/uncancel"},
    {kCmdUnreject, kCmdMenuUnreject, "rejected", "/api/v1/transport/unreject"},
};

// BuildRowMenu calls this before LoadMenu, which finds the entries under kRowMenu. The entries
// form two groups of write-off, settle and unsettle, one for each fee that BuildRowMenu sets up.
void RegisterGoodsRowMenu()
{
    RegisterPopupMenuRows(CRZTMSTransportOrderGoodsMgSubDlg::kRowMenu, "运输明细",
                          {{kCmdMenuWriteOffArrivalCollect, "到付核销"},
                           {kCmdMenuSettleCollect, "到付结清"},
                           {kCmdMenuUnsettleCollect, "取消到付结清"},
                           kPopupMenuSeparator,
                           {kCmdMenuWriteOffCollectionFee, "代收货款核销"},
                           {kCmdMenuSettleCollectionFee, "代收货款结清"},
                           {kCmdMenuUnsettleCollectionFee, "取消代收货款结清"}});
}

} // namespace

CRZTMSTransportOrderGoodsMgSubDlg::CRZTMSTransportOrderGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kLoadedGoodsPage)
{
}

// The base class prepares the list first; this page then opens four more columns for input.
void CRZTMSTransportOrderGoodsMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    // Columns are matched by name, so one that is absent from the list is simply not marked, and
    // the others keep the type the base class left them with.
    for (CControlItem* column : list->GetChildren()) {
        const std::string name = column->name.str();
        if (name == "r_freight" || name == "r_other_fee" || name == "r_other_fee_remark" ||
            name == "carrier_number")
            column->type = "edit";
    }
}

// The base class runs first, so this page's rule for 删除 has the last word. One ticked row or a
// current row is enough, which matches the rows ReturnToWarehouse acts on.
void CRZTMSTransportOrderGoodsMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    if (CMyListCtrl* grid = GridOfList(FindItem(kList)))
        SetToolStates(*this, {{kCmdDelete, grid->GetCheckedCount() > 0 || CurrentRow() != nullptr}});
}

// Returns false when there is no current row or the menu cannot be loaded, and OnRightClick then
// shows nothing.
bool CRZTMSTransportOrderGoodsMgSubDlg::BuildRowMenu(CMenu& menu)
{
    RegisterGoodsRowMenu();
    const CRZTable* record = CurrentRow();
    if (record == nullptr || !menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    // The record has one closed flag, and it is passed for both fees.
    const bool closed = record->GetValue("is_closed") == "1";
    SetupCloseMenu(m_tableName, popup, kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee,
                   kCmdMenuUnsettleCollectionFee, record, "collection_fee", closed);
    SetupCloseMenu(m_tableName, popup, kCmdMenuWriteOffArrivalCollect, kCmdMenuSettleCollect,
                   kCmdMenuUnsettleCollect, record, "collect", closed);
    return true;
}

void CRZTMSTransportOrderGoodsMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    CMenu menu;
    if (!BuildRowMenu(menu))
        return;
    POINT cursor{};
    // The menu opens at the cursor's screen position, so the arguments of the notification are not
    // needed.
    GetCursorPos(&cursor);
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), cursor.x, cursor.y, this);
    // The tracked popup is part of this menu, so it is destroyed only after tracking has ended.
    menu.DestroyMenu();
}

// Ids are tried in three steps: the page's own cases, then the table of state commands, then the
// base class. A case added to the switch therefore takes precedence over a table row with the same
// id.
int CRZTMSTransportOrderGoodsMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenTransportDlg(1, "");
        return 1;
    case kCmdReject:
    case kCmdMenuReject:
        RejectRows();
        return 1;
    case kCmdMenuWriteOffArrivalCollect:
    case kCmdMenuWriteOffCollectionFee:
        // Only two ids reach this line, so anything but the collect entry means the collection
        // fee. A further write-off id added to these cases would need its own column name.
        if (const CRZTable* record = CurrentRow())
            OpenVerificationDlg(record, id == kCmdMenuWriteOffArrivalCollect ? "collect" : "collection_fee");
        return 1;
    case kCmdMenuSettleCollect:
    case kCmdMenuUnsettleCollect:
        // The second argument is true for settling and false for undoing it, which lets one call
        // serve both entries.
        CloseFeeColumn("collect", id == kCmdMenuSettleCollect);
        return 1;
    case kCmdMenuSettleCollectionFee:
    case kCmdMenuUnsettleCollectionFee:
        CloseFeeColumn("collection_fee", id == kCmdMenuSettleCollectionFee);
        return 1;
    default:
        break;
    }
    for (const LoadedGoodsAction& action : kLoadedGoodsActions) {
        if (id == action.id || id == action.menuId) {
            // The two empty strings stand where RejectRows passes the remark's field name and
            // text, as these commands carry no remark.
            PostRowsInStates(action.path, action.state, m_stateField, CString(), CString());
            return 1;
        }
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

// Replies to closing and reopening a fee are handled here, and all others by the base class.
// Handing these two to the base as well would treat waybill ids as ids of loaded rows.
void CRZTMSTransportOrderGoodsMgSubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    const std::string api = GetParamValue(reply, "api");
    if (api != "/api/closeFee" && api != "/api/uncloseFee") {
        CRZTMSMainClientSubDlg::OnSaveItemsReply(reply);
        return;
    }
    // The row menu settles fees of the waybills, so this reply names waybills, not loaded rows:
    // what it says goes to the rows loaded with each waybill, and no row is added for it.
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (grid == nullptr || items == nullptr)
        return;
    // The map only points into the reply, so it must not outlive this call. If an id comes twice,
    // the later item wins.
    std::unordered_map<std::string, const CAPPParamItem*> byWaybill;
    for (const auto& item : items->children) {
        // The item is formatted before its fields are copied, so the rows receive the values as
        // FormatRecord leaves them.
        FormatRecord(item.get());
        if (item->name == "item" && IsPositiveIntString(item->GetChildValue("id")))
            byWaybill[item->GetChildValue("id")] = item.get();
    }
    if (byWaybill.empty())
        return;
    // Updates are held back while the rows change. The loop skips rows with continue and never
    // returns, so EndUpdate is always reached; an early return added here would break the pair.
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        // The lookup goes by the row's waybill, not its own id. If two loaded rows both have
        // shipping_order_id 15, each receives the fields of item 15; a row without a record or
        // without a match is left alone.
        const auto found =
            record != nullptr ? byWaybill.find(record->GetValue("shipping_order_id").str()) : byWaybill.end();
        if (found == byWaybill.end())
            continue;
        for (const auto& field : found->second->children) {
            // The item's id is the waybill's, while the record's id is that of the loaded row,
            // which ReturnToWarehouse sends for removal. Copying it over would make a later
            // removal name the wrong record.
            if (field->name != "id")
                record->SetValue(field->name.c_str(), field->value.c_str());
        }
        // The record is changed first, and then the row is shown and formatted from it.
        ShowRecordInRow(*grid, rowId, *record);
        FormatRow(grid, rowId, record);
    }
    grid->EndUpdate();
}

// Sends the ids of the acting rows to the page's delete path in one request, after a question when
// several rows are ticked.
void CRZTMSTransportOrderGoodsMgSubDlg::ReturnToWarehouse()
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GridOfList(list);
    if (grid == nullptr || !grid->GetSafeHwnd())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    // Only rows reached through their tick are counted. When the current row stands in for missing
    // ticks, the count stays 0 although one item is sent.
    int ticked = 0;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool current) {
        if (!current)
            ++ticked;
        items->AddObject("item")->AddChild("id", record.GetValue("id").str());
    });
    // With neither a tick nor a current row there is nothing to send.
    if (items->children.empty())
        return;
    // Three ticked rows bring up the question with the number 3; a single ticked row or the
    // current one goes on without a question here.
    if (ticked >= 2) {
        const std::string question = "您确认要把您选中的" + std::to_string(ticked) + "条运单从车上返仓吗?";
        if (AskYesNo(question.c_str()) != 1)
            return;
    }
    (void)PostDelete(m_apiPaths[kPathDelete], kList, &request);
}

// The remark is asked for before any row is looked at, and leaving the prompt without confirming
// posts nothing.
void CRZTMSTransportOrderGoodsMgSubDlg::RejectRows()
{
    CString remark;
    if (!AskRejectRemark(this, remark))
        return;
    // Only rows in state "working" are rejected; the remark travels with them in the reject_remark
    // field.
    PostRowsInStates("/api/v1/transport/reject", "working", m_stateField, "reject_remark", remark);
}

// The registration is a namespace-scope object, so it is set up at program start without a call
// from elsewhere. The entry is static, so a reference kept to it stays valid after the lambda has
// returned.
template <>
const PageRegistration kPageRegistration<CRZTMSTransportOrderGoodsMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 361,
                                       .keys = "transport_order_goods_list",
                                       .title = "运输明细",
                                       .className = "CRZTMSTransportOrderGoodsMgSubDlg",
                                       .tile = {.icon = 476, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPageWithOpenArgs<CRZTMSTransportOrderGoodsMgSubDlg>(kRow);
}};
