#include "Tavo/tms/services/TrackTransportDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <memory>

namespace
{

constexpr int kTransportTrackMargin = 10;
constexpr int kTransportTrackRow = 30;

struct TransportTrackField {
    const char* name;
    const char* caption;
};
constexpr TransportTrackField kTransportTrackHeader[2][4] = {
    {{"number", "合同编号:"}, {"batch_number", "车次批号:"}, {"vehicle_number", "车牌号码:"}, {"dest_station_name", "到站:"}},
    {{"driver_name", "司机:"}, {"driver_phone", "司机电话:"}, {"dispatch_time", "发车时间:"}, {"expect_arrived_time", "预到时间:"}},
};

// The waybill list never shows these columns of its layout.
constexpr const char* kTransportTrackHiddenColumns[] = {"update_count", "uc",         "urgent",   "need_pickup",
                                                        "shipping_order_state", "days_in_wms", "via_station"};

} // namespace

CTrackTransportDlg::CTrackTransportDlg(CWnd* pParentWnd) : CTrackDlg(pParentWnd)
{
    m_captionText = "运输跟踪";
    m_tableName = kHeader;
    m_stateField = "transport_order_state";
    m_mainListName = kTrackList;
    m_apiPaths[kPathMainQuery] = "/api/queryTrack";
    m_apiPaths[kPathDelete] = "/api/deleteTrack";
    m_buttonMargin[0] = kTransportTrackMargin;
    m_buttonMargin[1] = kTransportTrackMargin;
    m_buttonMargin[2] = kTransportTrackMargin;
}

BOOL CTrackTransportDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(kTrackEvent, m_dialogId);
    const CString id = m_record.GetValue("id");
    if (!id.IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        params.AddChild("rz_query_type", "goods|s_order");
        SendQuery("/api/queryRZTransportOrder", kHeader, &params, 0, 1, kFlagQuiet);
        QueryTracks();
    }
    RecalcLayout();
    Invalidate(TRUE);
    UpdateButtons();
    return TRUE;
}

void CTrackTransportDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int w = m_requestedWidth > 0 ? m_requestedWidth : 1400;
    const int h = m_requestedHeight > 0 ? m_requestedHeight : 900;
    const int m = kTransportTrackMargin;
    const int a = w - 4 * m;
    int v = a / 32 + a / 8 + 20;
    int l = 2 * (a / 8) - v;
    CSize measured;
    MeasureText("对账日期从:", measured);
    if (l < measured.cx + 4) {
        l = measured.cx + 4;
        v = 2 * (a / 8) - l;
    }
    MeasureTextExact("2017-07-21", measured);
    v = std::max(v, static_cast<int>(measured.cx) + 24);
    int bw = 70;
    int bh = 22;
    MeasureButtonText("small_button", "客户对账", bw, bh, nullptr);
    const int step = bw + std::min(bw / 6, 8);
    const int y = m_buttonMargin[1];

    auto* header = new CControlItem;
    header->name = kHeader;
    header->table_name = kHeader;
    header->type = "container";
    header->db_type = "table";
    AddItem(header);
    const struct {
        const char* name;
        const char* kind;
    } hidden[] = {{"id", "id"}, {"transport_order_state", "string"}, {"arrived_time", "date"}};
    for (const auto& field : hidden) {
        auto* item = new CControlItem;
        item->name = field.name;
        item->type = field.kind;
        item->db_type = field.kind;
        if (!header->AddChild(item))
            delete item;
    }
    for (int row = 0; row < 2; ++row) {
        int x = m;
        for (const TransportTrackField& field : kTransportTrackHeader[row]) {
            auto* item = new CControlItem;
            item->name = field.name;
            item->displayname = field.caption;
            item->db_type = "string";
            item->fmt |= kFmtFramed;
            if (std::string(field.name) == "expect_arrived_time") {
                item->type = "date";
                item->value = FormatDateTimeOffset(0);
            } else {
                item->type = "edit";
                item->fmt |= kFmtReadOnly;
            }
            x = PlaceNameValue(item, x, y + row * kTransportTrackRow, l, v, kTransportTrackRow);
            if (!header->AddChild(item))
                delete item;
        }
    }

    const int x0 = w / 6;
    AddButtonItem("small_button", "新建", kCmdNew, x0, y + 75, bw, bh);
    AddButtonItem("small_button", "修改", kCmdModify, x0 + step, y + 75, bw, bh);
    AddButtonItem("small_button", "删除", kCmdDelete, x0 + 3 * step, y + 75, bw, bh);

    CControlItem* tracks = MakeTrackList(kTrackList, "跟踪信息列表:", "ui_table_rz_tracking_list");
    tracks->name_rc.SetRect(m, y + 93, m + 200, y + 113);
    tracks->value_rc.SetRect(m, y + 113, w - m, y + 273);
    AddItem(tracks);
    CreateItem(tracks);
    GetOrAddTableContainer(*tracks);
    AddLayoutButtons(tracks, true);

    auto* abnormal = new CControlItem;
    abnormal->name = "abnormal_descr";
    abnormal->displayname = "异常描述:";
    abnormal->type = "edit";
    abnormal->db_type = "string";
    abnormal->fmt |= kFmtFramed;
    const int abnormalRight = PlaceNameValue(abnormal, m + 120, y + 281, l, 2 * v - 8 + l - bw, kTransportTrackRow);
    AddItem(abnormal);
    AddButtonItem("small_button", "发送短信", kCmdSendSms, abnormalRight + 8,
                  y + 281 + (kTransportTrackRow - bh) / 2, bw, bh);

    CControlItem* goods = MakeTrackList(kGoodsList, "托运单信息列表:", "uk_table_rz_transport_order_relate_goods");
    goods->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
    goods->name_rc.SetRect(m, y + 291, m + 120, y + 311);
    goods->value_rc.SetRect(m, y + 311, w - m, h - m_captionHeight - m_buttonMargin[2] - 8);
    if (!header->AddChild(goods)) {
        delete goods;
        return;
    }
    // A list inside the header gets its window with the header's, so its columns come now.
    BuildListColumns(goods);
    GetOrAddTableContainer(*goods);
    AddLayoutButtons(goods, true);
}

void CTrackTransportDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (table == nullptr)
        return;
    for (const CControlItem* column : table->columns) {
        const bool hidden = std::any_of(std::begin(kTransportTrackHiddenColumns), std::end(kTransportTrackHiddenColumns),
                                        [&](const char* name) { return column->name == name; });
        if (!hidden && !column->displayname.IsEmpty())
            (void)AddItemFromColumn(list, column, 0);
    }
}

void CTrackTransportDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    // The trip's waybills come inside the transport order's row.
    std::unique_ptr<CAPPParamItem> goods;
    if (form != nullptr && row != nullptr && form->name == kHeader) {
        if (CAPPParamItem* nested = row->FindChild(kGoodsList)) {
            row->DetachChild(nested);
            goods.reset(nested);
        }
    }
    CTrackDlg::ShowRowInForm(form, row);
    if (goods != nullptr) {
        if (CControlItem* list = FindItemIn(kHeader, kGoodsList))
            FillListFromReply(list, goods.get(), 0);
    }
}

CMyListCtrl* CTrackTransportDlg::TrackGrid() const
{
    const CControlItem* list = FindItem(kTrackList);
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

void CTrackTransportDlg::RebuildTrackIndex()
{
    m_trackRows.clear();
    CMyListCtrl* grid = TrackGrid();
    if (grid == nullptr) {
        m_indexedRows = -1;
        return;
    }
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (const CRZTable* record = grid->GetItemData(rowId))
            m_trackRows[record->GetValue("id").str()] = rowId;
    }
    m_indexedRows = grid->GetItemCount();
}

int CTrackTransportDlg::TrackRowOf(const std::string& id)
{
    CMyListCtrl* grid = TrackGrid();
    if (grid == nullptr || id.empty())
        return 0;
    if (m_indexedRows != grid->GetItemCount())
        RebuildTrackIndex();
    const auto found = m_trackRows.find(id);
    if (found == m_trackRows.end())
        return 0;
    const CRZTable* record = grid->GetItemData(found->second);
    if (record != nullptr && record->GetValue("id").str() == id)
        return found->second;
    // The grid changed under the index (a row taken out by the framework): read it again.
    RebuildTrackIndex();
    const auto again = m_trackRows.find(id);
    return again != m_trackRows.end() ? again->second : 0;
}

void CTrackTransportDlg::RemoveTrackRow(const std::string& id)
{
    CMyListCtrl* grid = TrackGrid();
    const int rowId = TrackRowOf(id);
    if (grid == nullptr || rowId == 0)
        return;
    CRZTable* record = grid->GetItemData(rowId);
    grid->SetItemData(rowId, nullptr);
    if (CRZTableContainer* container = FindTableContainer(kTrackList))
        container->RemoveTable(record);
    else
        delete record;
    grid->DeleteItem(rowId);
    m_trackRows.erase(id);
    m_indexedRows = grid->GetItemCount();
    UpdateButtons();
}

void CTrackTransportDlg::ApplyReplyRows(CControlItem* list, CAPPParamItem* items)
{
    CMyListCtrl* grid = TrackGrid();
    CRZTableContainer* container = FindTableContainer(kTrackList);
    if (list == nullptr || list->name != kTrackList || grid == nullptr || container == nullptr || items == nullptr) {
        CTrackDlg::ApplyReplyRows(list, items);
        return;
    }
    grid->BeginUpdate();
    for (const auto& row : items->children) {
        if (row->name != "item")
            continue;
        FormatRecord(row.get());
        const std::string id = row->GetChildValue("id");
        const bool deleted = row->GetChildValue("is_deleted") == "1";
        const int rowId = TrackRowOf(id);
        if (rowId != 0 && deleted) {
            RemoveTrackRow(id);
        } else if (rowId != 0) {
            CRZTable* record = grid->GetItemData(rowId);
            record->LoadFromItem(row.get());
            item_windows::FillRowCells(*list, grid, rowId, record, TRUE);
            FormatRow(grid, rowId, record);
        } else if (!deleted && IsSavedRecordId(id)) {
            auto* record = new CRZTable;
            record->LoadFromItem(row.get());
            container->AddTable(record);
            const int newRow = grid->InsertItem(0, "");
            grid->SetItemKey(newRow, id);
            item_windows::FillRowCells(*list, grid, newRow, record, TRUE);
            grid->SetItemData(newRow, record);
            FormatRow(grid, newRow, record);
            m_trackRows[id] = newRow;
            m_indexedRows = grid->GetItemCount();
        }
    }
    grid->EndUpdate();
}

void CTrackTransportDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    if (eventName != kTrackEvent || row == nullptr) {
        CTrackDlg::OnRecordChanged(eventName, row);
        return;
    }
    const std::string id = row->GetChildValue("id");
    if (row->GetChildValue("is_deleted") == "1") {
        if (!id.empty())
            RemoveTrackRow(id);
        return;
    }
    RefreshEventRow(eventName, row);
}

void CTrackTransportDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    if (eventName != kTrackEvent) {
        CTrackDlg::RefreshEventRow(eventName, row);
        return;
    }
    const std::string id = row != nullptr ? row->GetChildValue("id") : std::string();
    if (id.empty())
        return;
    // A record of another order does not belong in this trip's list.
    const std::string orderId = row->GetChildValue("order_id");
    if (!orderId.empty() && orderId != m_record.GetValue("id").str())
        return;
    CAPPParamItem params;
    params.AddChild("id", id);
    AddQueryType(&params);
    params.AddChild("order_type", "transport");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendLookupQuery("/api/queryTrack", kTrackList, &params, 0, 1);
}

void CTrackTransportDlg::UpdateButtons()
{
    CMyListCtrl* grid = TrackGrid();
    const CRZTable* current = grid != nullptr ? GetCurrentRecord(FindItem(kTrackList)) : nullptr;
    // A record needs the order it belongs to; without one it would be an orphan on the service.
    const bool hasOrder = !m_record.GetValue("id").IsEmpty();
    EnableItemById(kCmdNew, grid != nullptr && hasOrder ? TRUE : FALSE);
    EnableItemById(kCmdModify, current != nullptr ? TRUE : FALSE);
    EnableItemById(kCmdDelete, current != nullptr && current->GetValue("op_type") == "track" ? TRUE : FALSE);
}

void CTrackTransportDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItem(kTrackList);
    if (list != nullptr && list->id == listId)
        OpenSelectedTrack();
}

void CTrackTransportDlg::OpenSelectedTrack()
{
    const CRZTable* current = TrackGrid() != nullptr ? GetCurrentRecord(FindItem(kTrackList)) : nullptr;
    if (current == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 320;
    args.height = 400;
    args.SetField("id", current->GetValue("id"));
    (void)OpenDialogModal("CTrackInfoDlg", args);
}

int CTrackTransportDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew: {
        if (m_record.GetValue("id").IsEmpty())
            return 1;
        DialogOpenArgs args;
        args.owner = this;
        args.width = 320;
        args.height = 400;
        args.newRecord = true;
        args.SetField("order_id", m_record.GetValue("id"));
        args.SetField("order_type", "transport");
        (void)OpenDialogModal("CTrackInfoDlg", args);
        return 1;
    }
    case kCmdModify:
        OpenSelectedTrack();
        return 1;
    case kCmdDelete:
        DeleteRecord(code, id);
        return 1;
    case kCmdSendSms:
        SendOrderSMS();
        return 1;
    default:
        return CTrackDlg::OnCommandId(code, id);
    }
}

CString CTrackTransportDlg::DeleteQuestion(const CRZTable& row)
{
    const CString number = row.GetValue("number");
    CString question;
    if (!number.IsEmpty()) {
        question.Format("    您真的要删除单号为【%s】的记录吗? ", platform::Utf8ToGbkString(number.str()).c_str());
    } else {
        question = "    您真的要删除该条记录吗?";
    }
    return question + " 删除后将不能恢复!";
}

void CTrackTransportDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    if (m_apiPaths[kPathDelete].IsEmpty() || TrackGrid() == nullptr)
        return;
    const CRZTable* current = GetCurrentRecord(FindItem(kTrackList));
    if (current == nullptr || current->GetValue("id").IsEmpty())
        return;
    if (AskYesNo(DeleteQuestion(*current)) != 1)
        return;
    CAPPParamItem params;
    params.AddChild("items", "")->AddChild("item", "")->AddChild("id", current->GetValue("id").str());
    (void)PostDelete(m_apiPaths[kPathDelete], kTrackList, &params);
}

void CTrackTransportDlg::SendOrderSMS()
{
    // The waybill list carries the tick boxes and the waybills, so its ticked rows receive it.
    const CControlItem* goods = FindItemIn(kHeader, kGoodsList);
    CMyListCtrl* grid = goods != nullptr ? dynamic_cast<CMyListCtrl*>(goods->window) : nullptr;
    if (grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* receivers = request.AddArray("receiver");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
            continue;
        CString waybill = record->GetValue("shipping_order_id");
        if (waybill.IsEmpty())
            waybill = record->GetValue("id");
        receivers->AddObject("item")->AddChild("shipping_order_id", waybill.str());
    }
    if (receivers->children.empty())
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 520;
    args.height = 380;
    args.SetField("table_name", m_tableName);
    CRZTable chosen;
    if (OpenDialogModal("CSendSMSDlg", args, &chosen) != IDOK)
        return;
    request.AddChild("sms_type", chosen.GetValue("sms_type").str());
    request.AddChild("sms_receiver", chosen.GetValue("sms_receiver").str());
    request.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    request.AddChild("order_id", m_record.GetValue("id").str());
    request.AddChild("order_type", "transport_order");
    if (const CControlItem* field = FindItem("abnormal_descr"); field != nullptr && !field->GetValue().IsEmpty())
        request.AddChild("abnormal_descr", field->GetValue().str());
    (void)PostSave("/api/sendRZSMS", "sms", &request, kFlagQuiet);
}
