// The loaded-goods list: configuration, the query bar, the grid with 删除 and the damage
// buttons above it, the default columns, button enabling, the row menu of the collect and
// collection amounts, taking waybills back to the warehouse and the transport state commands.

#include "Tavo/tms/transportlists/RZTMSTransportOrderGoodsMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "platform/windows/Menu.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

BEGIN_MESSAGE_MAP(CRZTMSTransportOrderGoodsMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kLoadedGoodsTable = "RZ_TRANSPORT_ORDER_RELATE_GOODS";
constexpr const char* kLoadedGoodsLayout = "uk_table_rz_transport_order_relate_goods";
constexpr int kLoadedGoodsX = 10;
constexpr int kLoadedGoodsY = 8;

constexpr const char* kLoadedGoodsHead[] = {
    "accept_date",    "number",        "dispatch_time",  "t_number",     "transport_order_state", "transport_type",
    "dispatch_station_name", "dest_station_name", "carrier_name", "carrier_number", "vehicle_number", "vehicle_type",
    "driver_name",    "driver_phone",  "goods_name",     "package_name", "r_piece",   "r_weight",
    "r_volume",       "collect",       "v_collect",      "collection_fee", "v_collection_fee"};
constexpr const char* kLoadedGoodsPlaces[] = {"consignor_province", "consignor_city", "consignor_county",
                                              "consignee_province", "consignee_city", "consignee_county"};
constexpr const char* kLoadedGoodsStations[] = {"origin_station", "dest_station"};
constexpr const char* kLoadedGoodsTail[] = {
    "consignor_name",   "receipt_require", "consignee_name",    "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark", "batch_number"};

// The transport state commands (button and menu ids), the state a row must be in and the path;
// 拒收 asks for its remark first (RejectRows).
struct LoadedGoodsAction {
    int id;
    int menuId;
    const char* state;
    const char* path;
};

constexpr LoadedGoodsAction kLoadedGoodsActions[] = {
    {kCmdRunEmpty, kCmdMenuRunEmpty, "working", "/api/v1/transport/cancel"},
    {kCmdCancelRunEmpty, kCmdMenuCancelRunEmpty, "cancelled", "/api/v1/transport/uncancel"},
    {kCmdUnreject, kCmdMenuUnreject, "rejected", "/api/v1/transport/unreject"},
};

void RegisterLoadedGoodsMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem rows;
        rows.flags = MF_POPUP;
        rows.text = "运输明细";
        rows.items = {{MF_STRING, kCmdMenuWriteOffArrivalCollect, "到付核销", {}},
                      {MF_STRING, kCmdMenuSettleCollect, "到付结清", {}},
                      {MF_STRING, kCmdMenuUnsettleCollect, "取消到付结清", {}},
                      {MF_SEPARATOR, 0, "", {}},
                      {MF_STRING, kCmdMenuWriteOffCollectionFee, "代收货款核销", {}},
                      {MF_STRING, kCmdMenuSettleCollectionFee, "代收货款结清", {}},
                      {MF_STRING, kCmdMenuUnsettleCollectionFee, "取消代收货款结清", {}}};
        RegisterMenuResource(CRZTMSTransportOrderGoodsMgSubDlg::kRowMenu, {std::move(rows)});
    });
}

} // namespace

CRZTMSTransportOrderGoodsMgSubDlg::CRZTMSTransportOrderGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = kLoadedGoodsTable;
    m_mainListName = kList;
    m_stateField = "transport_order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTransportOrderGoods";
    m_apiPaths[kPathDelete] = "/api/deleteRZTransportOrderRelateGoods";
    m_queryType = "s_order|fee|transport";
    m_profileSection = "/tms/transport_order_goods_list";
    m_pagingMode = 1;
}

BOOL CRZTMSTransportOrderGoodsMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    // Cells are not edited on this page.
    if (CMyListCtrl* grid = GridOfList(FindItem(kList)))
        grid->SetEditable(false);
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportOrderGoodsMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLoadedGoodsLayout) : nullptr;
    if (layout == nullptr)
        return;
    const auto add = [&](const char* name) { (void)AddTableItem(list, layout, name); };
    std::for_each(std::begin(kLoadedGoodsHead), std::end(kLoadedGoodsHead), add);
    if (theSession != nullptr && theSession->tOrderWithProvinceCityCounty)
        std::for_each(std::begin(kLoadedGoodsPlaces), std::end(kLoadedGoodsPlaces), add);
    else
        std::for_each(std::begin(kLoadedGoodsStations), std::end(kLoadedGoodsStations), add);
    std::for_each(std::begin(kLoadedGoodsTail), std::end(kLoadedGoodsTail), add);
}

void CRZTMSTransportOrderGoodsMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        const std::string name = column->name.str();
        if (name == "r_freight" || name == "r_other_fee" || name == "r_other_fee_remark" || name == "carrier_number")
            column->type = "edit";
    }
}

void CRZTMSTransportOrderGoodsMgSubDlg::OnLayout()
{
    const int l = FitLabelWidth(80);
    const int v = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int y = kLoadedGoodsY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kLoadedGoodsX + AddDateRange(bar, "派车时间从:", l, v, kLoadedGoodsX, y, h, false);
    if (DialogEnvironment().IsProjectEnabled())
        x = AddProjectCombo(bar, x, y, h);
    const UITableDef* fields = theTableContainer.FindUITable(kLoadedGoodsLayout);
    struct LoadedGoodsQueryField {
        const char* name;
        const char* kind;
        int captionWidth;
        UINT fmt;
    };
    const LoadedGoodsQueryField queryFields[] = {
        {"t_number", "edit", l, 0x1000},
        {"driver_name", "combo", l - 20, 0x1008},
        // Wide enough for its five-character caption.
        {"vehicle_number", "combo", l, 0x1000},
        {"transport_type", "combo", l, 0x1203},
        {"transport_order_state", "combo", l - 30, 0x1203},
    };
    const bool firstPass = bar->FindItemSz("transport_order_state") == nullptr;
    for (const LoadedGoodsQueryField& field : queryFields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next = ApplyColumnDef(item, fields, field.kind, x, y, field.captionWidth, v, h, true);
        if (made) {
            item->fmt |= field.fmt;
            item->namealign |= kAlignRight;
            if (std::string_view(field.name) == "vehicle_number") {
                item->table_code_item_name = "id";
                item->table_descr_item_name = "vehicle_number";
            }
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    const int listY = y + m_queryItemHeight + kListCaptionHeight;
    CControlItem* list = PlaceTmsPageGrid(
        *this,
        {kList, kLoadedGoodsTable, kLoadedGoodsLayout, "运输明细:", kFmtOwnColumns | kFmtListCheckBoxes},
        kLoadedGoodsX, listY);
    list->name_rc.SetRect(kLoadedGoodsX, listY - kListCaptionHeight, kLoadedGoodsX + 90, listY);
    // The row starts 10 px after the grid's caption, which it would otherwise cover.
    const ListToolbarButton remove[] = {{kCmdDelete, "删除", "transport_order_relate_goods_delete"}};
    int buttonX = PlaceListToolbar(*this, *list, list->value_rc.left + 100, remove, std::size(remove));
    const CSize size = TmsToolButtonSize(*this, true);
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    buttonX = AddDamageButtons(buttonX + 8, top, size.cx, size.cy);
    for (int id : {kCmdRegisterDamage, kCmdDamageList})
        MakeItemWindow(FindItemById(id));
    AddExcelButtons(list, 1, listY - kListCaptionHeight, list->value_rc.right, kCmdExportWorkbook,
                    kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTransportOrderGoodsMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GridOfList(list);
    if (grid == nullptr)
        return;
    const bool current = CurrentRow() != nullptr;
    const auto enable = [this](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdRegisterDamage, current);
    enable(kCmdDamageList, current);
    enable(kCmdDelete, grid->GetCheckedCount() > 0 || current);
}

bool CRZTMSTransportOrderGoodsMgSubDlg::BuildRowMenu(CMenu& menu)
{
    RegisterLoadedGoodsMenu();
    const CRZTable* record = CurrentRow();
    if (record == nullptr || !menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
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
    GetCursorPos(&cursor);
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), cursor.x, cursor.y, this);
    menu.DestroyMenu();
}

int CRZTMSTransportOrderGoodsMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdDelete:
        if (HasPermission("transport_order_relate_goods_delete"))
            ReturnToWarehouse();
        return 1;
    case kCmdNew:
        OpenTransportDlg(1, "");
        return 1;
    case kCmdReject:
    case kCmdMenuReject:
        RejectRows();
        return 1;
    case kCmdMenuWriteOffArrivalCollect:
    case kCmdMenuWriteOffCollectionFee:
        if (const CRZTable* record = CurrentRow())
            OpenVerificationDlg(record, id == kCmdMenuWriteOffArrivalCollect ? "collect" : "collection_fee");
        return 1;
    case kCmdMenuSettleCollect:
    case kCmdMenuUnsettleCollect:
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
            PostRowsInStates(action.path, action.state, m_stateField, CString(), CString());
            return 1;
        }
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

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
    std::unordered_map<std::string, const CAPPParamItem*> byWaybill;
    for (const auto& item : items->children) {
        FormatRecord(item.get());
        if (item->name == "item" && IsPositiveIntString(item->GetChildValue("id")))
            byWaybill[item->GetChildValue("id")] = item.get();
    }
    if (byWaybill.empty())
        return;
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        const auto found =
            record != nullptr ? byWaybill.find(record->GetValue("shipping_order_id").str()) : byWaybill.end();
        if (found == byWaybill.end())
            continue;
        for (const auto& field : found->second->children) {
            if (field->name != "id")
                record->SetValue(field->name.c_str(), field->value.c_str());
        }
        ShowRecordInRow(*grid, rowId, *record);
        FormatRow(grid, rowId, record);
    }
    grid->EndUpdate();
}

void CRZTMSTransportOrderGoodsMgSubDlg::ReturnToWarehouse()
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GridOfList(list);
    if (grid == nullptr || !grid->GetSafeHwnd())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int ticked = 0;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool current) {
        if (!current)
            ++ticked;
        items->AddObject("item")->AddChild("id", record.GetValue("id").str());
    });
    if (items->children.empty())
        return;
    if (ticked >= 2) {
        const std::string question =
            "您确认要把您选中的" + std::to_string(ticked) + "条运单从车上返仓吗?";
        if (AskYesNo(question.c_str()) != 1)
            return;
    }
    (void)PostDelete(m_apiPaths[kPathDelete], kList, &request);
}

void CRZTMSTransportOrderGoodsMgSubDlg::RejectRows()
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "拒收备注";
    prompt.m_label = "拒收备注";
    prompt.m_lengthLimit = 128;
    prompt.SetDialogSize(400, 320);
    if (prompt.DoModal() != IDOK)
        return;
    // The prompt holds GBK; the request carries UTF-8.
    const CString remark(platform::GbkToUtf8String(prompt.m_value).c_str());
    PostRowsInStates("/api/v1/transport/reject", "working", m_stateField, "reject_remark", remark);
}
