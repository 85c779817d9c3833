#include "Tavo/tms/services/TransportTrackInfoDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/DispatchLinesForm.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace
{

constexpr int kOrderTrackMargin = 10;
constexpr int kOrderTrackRow = 30;

constexpr FormField kTransferOrderTrackFields[] = {
    TrackShownField("number", "合同编号:"),
    TrackShownField("carrier_number", "供应商单号:"),
    TrackShownField("carrier_name", "承运单位:"),
    TrackShownField("carrier_phone", "供应商电话:"),
    TrackShownField("query_phone", "查货电话:"),
    TrackShownField("dest_station_name", "到站:"),
    TrackShownField("dest_station_phone", "到站电话:"),
    TrackShownField("dispatch_time", "中转时间:"),
};
constexpr FormField kTransportTrackFields[] = {
    TrackShownField("t_number", "运输单号:"),      TrackShownField("batch_number", "车次批号:"),
    TrackShownField("supplier", "供应商:"),        TrackShownField("vehicle_number", "车牌号码:"),
    TrackShownField("driver_name", "司机:"),       TrackShownField("driver_phone", "司机电话:"),
    TrackShownField("dispatch_time", "发车时间:"), TrackDateField("delivery_time", "送货时间:"),
};

struct OrderTrackKind {
    const char* orderType;
    const char* header;
    const char* path;
    std::vector<const char*> hidden;
    // Two rows of four, or none.
    std::span<const FormField> fields;
};

const std::vector<OrderTrackKind>& OrderTrackKinds()
{
    static const std::vector<OrderTrackKind> kinds = {
        {"transport",
         "RZ_TRANSPORT_ORDER",
         "/api/queryRZTransportOrder",
         {"transport_oder_state", "id", "arrived_time"},
         kTransportOrderTrackFields},
        {"transfer",
         "RZ_TRANSFER_ORDER",
         "/api/queryRZTransferOrder",
         {"transfer_order_state", "batch_number", "id", "arrived_time"},
         kTransferOrderTrackFields},
        {"ts",
         "RZ_TRANSPORT",
         "/api/v1/transport/query",
         {"t_s", "batch_number", "id", "arrived_time"},
         kTransportTrackFields},
        {"task",
         "RZ_T_ORDER_TASK",
         "/api/v1/OrderTask/query",
         {"t_s", "batch_number", "id", "arrived_time"},
         {}},
    };
    return kinds;
}

const OrderTrackKind* FindOrderTrackKind(const CString& orderType)
{
    for (const OrderTrackKind& kind : OrderTrackKinds())
        if (orderType == kind.orderType)
            return &kind;
    return nullptr;
}

// The related orders' columns, in this order, where the layout has them.
constexpr auto kOrderTrackRelatedHead =
    JoinColumns({"order_time", "order_number", "b_t", "disp_time", "t_number", "t_t", "origin_address",
                 "dest_address", "supplier"},
                kDispatchLineCarriedColumns, kDispatchLineMoneyColumns, kDispatchLineOrderColumns);
constexpr const char* kOrderTrackRegions[] = {"consignor_province", "consignor_city", "consignor_county",
                                              "consignee_province", "consignee_city", "consignee_county"};

// The header's values carried unshown: the kind's, or the id and arrival of an unknown kind.
void AddHiddenHeaderItems(CControlItem& header, const OrderTrackKind* kind)
{
    std::vector<const char*> hidden = {"id", "arrived_time"};
    if (kind != nullptr)
        hidden = kind->hidden;
    const auto shown = [&](std::string_view name) {
        return kind != nullptr && std::any_of(kind->fields.begin(), kind->fields.end(),
                                              [&](const FormField& field) { return name == field.name; });
    };
    for (const char* name : hidden) {
        // A field the header shows carries its value itself.
        if (shown(name))
            continue;
        auto* item = new CControlItem;
        item->name = name;
        const std::string field = name;
        item->type = field == "id" ? "id" : (field == "arrived_time" ? "date" : "string");
        item->db_type = item->type;
        if (!header.AddChild(item))
            delete item;
    }
}

} // namespace

CTransportTrackInfoDlg::CTransportTrackInfoDlg(CWnd* pParentWnd) : CTrackDlg(pParentWnd)
{
    SetUpListDialog(*this, "运输跟踪信息表", "RZ_TRACKING_LIST", kTrackList, "/api/queryTrack",
                    "/api/deleteTrack");
    m_buttonMargin[0] = kOrderTrackMargin;
    m_buttonMargin[1] = kOrderTrackMargin;
    m_buttonMargin[2] = kOrderTrackMargin;
    m_deleteInvalidOnly = false;
}

void CTransportTrackInfoDlg::SetOrder(const CString& orderType, const CString& orderId)
{
    m_record.SetValue("order_type", orderType);
    m_record.SetValue("order_id", orderId);
    m_orderType = orderType;
    m_orderId = orderId;
}

const char* CTransportTrackInfoDlg::HeaderName(const CString& orderType)
{
    const OrderTrackKind* kind = FindOrderTrackKind(orderType);
    return kind != nullptr ? kind->header : "";
}

BOOL CTransportTrackInfoDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_tracking_list", m_dialogId);
    if (!m_record.GetValue("order_id").IsEmpty()) {
        if (const OrderTrackKind* kind = FindOrderTrackKind(m_orderType)) {
            CAPPParamItem params;
            params.AddChild("department_id", m_record.GetValue("department_id").str());
            params.AddChild("id", m_orderId.str());
            SendQuery(kind->path, kind->header, &params, 0, 1, kFlagQuiet);
        }
        QueryTracks();
    }
    UpdateButtons();
    return TRUE;
}

void CTransportTrackInfoDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const auto [dialogWidth, dialogHeight] = RequestedSizeOr(*this, 1200, 720);
    const int margin = kOrderTrackMargin;
    const int inner = dialogWidth - 4 * margin;
    const int captionWidth = inner / 8 - inner / 32;
    const int valueWidth = inner / 8 + inner / 32;
    int y = m_buttonMargin[1];
    const OrderTrackKind* kind = FindOrderTrackKind(m_orderType);

    auto* header = new CControlItem;
    header->name = HeaderName(m_orderType);
    header->table_name = header->name;
    header->type = "container";
    header->db_type = "table";
    AddItem(header);
    AddHiddenHeaderItems(*header, kind);
    const bool hasRows = kind != nullptr && !kind->fields.empty();
    if (hasRows) {
        PlaceTrackFields(*header,
                         {.left = margin,
                          .top = y,
                          .captionWidth = captionWidth,
                          .valueWidth = valueWidth,
                          .rowHeight = kOrderTrackRow},
                         kind->fields);
        // Everything below sits one row lower for transfer orders.
        y += m_orderType == "transfer" ? 2 * kOrderTrackRow : kOrderTrackRow;
    }

    AddButtonItem("small_button", "新建", kCmdNew, 11, y + 30, 70, 24);
    AddButtonItem("small_button", "修改", kCmdModify, 98, y + 30, 70, 24);
    AddButtonItem("small_button", "删除", kCmdDelete, 272, y + 30, 70, 24);

    const int height = dialogHeight - (m_buttonMargin[3] + m_buttonMargin[2] + m_captionHeight + y + 82);
    const int trackHeight = HasRelatedList() ? (height - 30) / 3 : height;
    CControlItem* tracks = MakeTrackList(kTrackList, "跟踪信息列表:", "ui_table_rz_tracking_list");
    tracks->name_rc.SetRect(margin, y + 62, margin + 200, y + 82);
    tracks->value_rc.SetRect(margin, y + 82, dialogWidth - margin, y + 82 + trackHeight);
    AddItem(tracks);
    CreateItem(tracks);
    GetOrAddTableContainer(*tracks);
    AddLayoutButtons(tracks, true);
    if (!HasRelatedList())
        return;

    const int relatedTop = tracks->value_rc.bottom + 30;
    CControlItem* related = MakeTrackList(kRelatedList, "批跟踪订单列表:",
                                          m_orderType == "transport" ? "ui_table_transport_relate_order"
                                                                     : "ui_table_rz_t_order_task");
    related->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
    related->name_rc.SetRect(margin, relatedTop - 20, margin + 200, relatedTop);
    related->value_rc.SetRect(margin, relatedTop, dialogWidth - margin,
                              relatedTop + (height - 30) - trackHeight);
    AddItem(related);
    CreateItem(related);
    GetOrAddTableContainer(*related);
    AddLayoutButtons(related, true);
    for (const auto& [name, caption, x] :
         {std::tuple{"select_all", "全选", 150}, std::tuple{"select_inverse", "反选", 210}}) {
        CControlItem* box = AddCheckBox(name, caption, x, relatedTop - 24, 50, 20);
        box->table_name = kRelatedList;
    }
}

void CTransportTrackInfoDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kRelatedList)
        return;
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (table == nullptr)
        return;
    std::vector<const char*> names(std::begin(kOrderTrackRelatedHead), std::end(kOrderTrackRelatedHead));
    if (DialogEnvironment().GetWmsGridOptions().tOrderPlaces)
        names.insert(names.end(), std::begin(kOrderTrackRegions), std::end(kOrderTrackRegions));
    else
        names.insert(names.end(), std::begin(kDispatchLineStations), std::end(kDispatchLineStations));
    names.insert(names.end(), std::begin(kDispatchLineParties), std::end(kDispatchLineParties));
    for (const char* name : names)
        (void)AddTableItem(list, table, name);
}

void CTransportTrackInfoDlg::OnQueryFinished(int code, const char* tag)
{
    CTrackDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    const CString finished = tag;
    if (finished == "RZ_T_ORDER_TASK") {
        QueryRelatedTasks();
    } else if (finished == kRelatedList) {
        if (CControlItem* box = FindItem("select_all")) {
            box->SetValue("1");
            box->ShowValue("1");
            OnSelectAllChanged(box);
        }
    }
}

void CTransportTrackInfoDlg::QueryRelatedTasks()
{
    const CString batch = GetItemValue("RZ_T_ORDER_TASK", "batch_number");
    if (batch.IsEmpty() || FindItem(kRelatedList) == nullptr)
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("batch_number", batch.str());
    params.AddChild("strict", "1");
    params.AddChild("rz_query_type", "order");
    SendQuery("/api/v1/OrderTask/query", kRelatedList, &params, 0, 100, kFlagQuiet);
}

void CTransportTrackInfoDlg::UpdateButtons()
{
    const CControlItem* tracks = FindItem(kTrackList);
    const bool grid = tracks != nullptr && dynamic_cast<CMyListCtrl*>(tracks->window) != nullptr;
    const bool selected = grid && GetCurrentRecord(FindItem(kTrackList)) != nullptr;
    // A record needs the order it belongs to; without one it would be an orphan on the service.
    EnableItemById(kCmdNew, grid && !m_orderId.IsEmpty() ? TRUE : FALSE);
    EnableItemById(kCmdModify, selected ? TRUE : FALSE);
    EnableItemById(kCmdDelete, selected ? TRUE : FALSE);
    CControlItem* related = FindItem(kRelatedList);
    const bool relatedRow =
        related != nullptr && related->window != nullptr && GetCurrentRecord(related) != nullptr;
    EnableItemById(kCmdRemove, relatedRow ? TRUE : FALSE);
}

int CTransportTrackInfoDlg::OnCommandId(int code, int id)
{
    DialogOpenArgs args = SizedOpenArgs(this, 320, 400);
    switch (id) {
    case kCmdNew:
        if (m_orderId.IsEmpty())
            return 1;
        args.newRecord = true;
        args.SetField("order_type", m_orderType);
        args.SetField("order_id", m_orderId);
        (void)OpenDialogModal("CTrackInfoDlg", args);
        return 1;
    case kCmdModify: {
        const CRZTable* current = GetCurrentRecord(FindItem(kTrackList));
        if (current == nullptr)
            return 1;
        args.SetField("id", current->GetValue("id"));
        (void)OpenDialogModal("CTrackInfoDlg", args);
        return 1;
    }
    case kCmdRemove:
        RemoveSelectedRelatedRow();
        return 1;
    default:
        return CTrackDlg::OnCommandId(code, id);
    }
}

void CTransportTrackInfoDlg::OnListActivate(int code, int /*listId*/)
{
    (void)OnCommandId(code, kCmdModify);
}

void CTransportTrackInfoDlg::RemoveSelectedRelatedRow()
{
    CControlItem* related = FindItem(kRelatedList);
    auto* grid = related != nullptr ? dynamic_cast<CMyListCtrl*>(related->window) : nullptr;
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0)
        return;
    CRZTable* record = grid->GetItemData(rowId);
    grid->SetItemData(rowId, nullptr);
    if (CRZTableContainer* container = FindTableContainer(kRelatedList);
        container != nullptr && record != nullptr)
        container->RemoveTable(record);
    else
        delete record;
    grid->DeleteItem(rowId);
    UpdateButtons();
}

void CTransportTrackInfoDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    // A record of another order does not belong in this view.
    if (eventName == "rz_tracking_list" && row != nullptr) {
        const std::string orderId = row->GetChildValue("order_id");
        if (!orderId.empty() && orderId != m_orderId.str())
            return;
    }
    CTrackDlg::RefreshEventRow(eventName, row);
}
