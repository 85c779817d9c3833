#include "Tavo/tms/services/TrackTransportDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/CaptionedItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <memory>

namespace
{

constexpr int kTransportTrackMargin = 10;
constexpr int kTransportTrackRow = 30;

// The waybill list never shows these columns of its layout.
constexpr const char* kTransportTrackHiddenColumns[] = {
    "update_count", "uc", "urgent", "need_pickup", "shipping_order_state", "days_in_wms", "via_station"};

} // namespace

CTrackTransportDlg::CTrackTransportDlg(CWnd* pParentWnd) : CTrackDlg(pParentWnd)
{
    SetUpListDialog(*this, "运输跟踪", kHeader, kTrackList, "/api/queryTrack", "/api/deleteTrack");
    m_stateField = "transport_order_state";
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

// The measures the view's parts share: the window, its margin, the header's caption/value cells
// and the small buttons.
struct TrackTransportForm {
    int width;
    int height;
    int margin;
    int top;
    FormGrid header;
    int buttonWidth;
    int buttonHeight;
    int buttonStep;
};

TrackTransportForm CTrackTransportDlg::MeasureForm()
{
    const auto [width, height] = RequestedSizeOr(*this, 1400, 900);
    const int inner = width - 4 * kTransportTrackMargin;
    // Two cells take a quarter of the inner width; the caption fits the longest one.
    int valueWidth = inner / 32 + inner / 8 + 20;
    int captionWidth = 2 * (inner / 8) - valueWidth;
    CSize measured;
    MeasureText("对账日期从:", measured);
    if (captionWidth < measured.cx + 4) {
        captionWidth = measured.cx + 4;
        valueWidth = 2 * (inner / 8) - captionWidth;
    }
    MeasureTextExact("2017-07-21", measured);
    valueWidth = std::max(valueWidth, static_cast<int>(measured.cx) + 24);
    int buttonWidth = 70;
    int buttonHeight = 22;
    MeasureButtonText("small_button", "客户对账", buttonWidth, buttonHeight, nullptr);
    const int top = m_buttonMargin[1];
    return {.width = width,
            .height = height,
            .margin = kTransportTrackMargin,
            .top = top,
            .header = {.left = kTransportTrackMargin,
                       .top = top,
                       .captionWidth = captionWidth,
                       .valueWidth = valueWidth,
                       .rowHeight = kTransportTrackRow},
            .buttonWidth = buttonWidth,
            .buttonHeight = buttonHeight,
            .buttonStep = buttonWidth + std::min(buttonWidth / 6, 8)};
}

void CTrackTransportDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const TrackTransportForm form = MeasureForm();
    CControlItem* header = NewFormItem(kHeader, "container");
    AddItem(header);
    AddHeaderFields(*header, form);
    const int buttonsLeft = form.width / 6;
    const int buttonsTop = form.top + 75;
    AddButtonItem("small_button", "新建", kCmdNew, buttonsLeft, buttonsTop, form.buttonWidth,
                  form.buttonHeight);
    AddButtonItem("small_button", "修改", kCmdModify, buttonsLeft + form.buttonStep, buttonsTop,
                  form.buttonWidth, form.buttonHeight);
    AddButtonItem("small_button", "删除", kCmdDelete, buttonsLeft + 3 * form.buttonStep, buttonsTop,
                  form.buttonWidth, form.buttonHeight);
    AddTrackList(form);
    AddAbnormalityRow(form);
    AddGoodsList(*header, form);
}

void CTrackTransportDlg::AddHeaderFields(CControlItem& header, const TrackTransportForm& form)
{
    const struct {
        const char* name;
        const char* kind;
    } hidden[] = {{"id", "id"}, {"transport_order_state", "string"}, {"arrived_time", "date"}};
    for (const auto& field : hidden) {
        auto* item = new CControlItem;
        item->name = field.name;
        item->type = field.kind;
        item->db_type = field.kind;
        if (!header.AddChild(item))
            delete item;
    }
    PlaceTrackFields(header, form.header, kTransportOrderTrackFields);
}

void CTrackTransportDlg::AddTrackList(const TrackTransportForm& form)
{
    const int top = form.top;
    CControlItem* tracks = MakeTrackList(kTrackList, "跟踪信息列表:", "ui_table_rz_tracking_list");
    tracks->name_rc.SetRect(form.margin, top + 93, form.margin + 200, top + 113);
    tracks->value_rc.SetRect(form.margin, top + 113, form.width - form.margin, top + 273);
    AddItem(tracks);
    CreateItem(tracks);
    GetOrAddTableContainer(*tracks);
    AddLayoutButtons(tracks, true);
}

void CTrackTransportDlg::AddAbnormalityRow(const TrackTransportForm& form)
{
    const int top = form.top + 281;
    const int captionWidth = form.header.captionWidth;
    CControlItem* abnormal = NewCaptionedItem("abnormal_descr", "异常描述:", "edit", "string");
    abnormal->fmt |= kFmtFramed;
    const int abnormalRight =
        PlaceNameValue(abnormal, form.margin + 120, top, captionWidth,
                       2 * form.header.valueWidth - 8 + captionWidth - form.buttonWidth, kTransportTrackRow);
    AddItem(abnormal);
    AddButtonItem("small_button", "发送短信", kCmdSendSms, abnormalRight + 8,
                  top + (kTransportTrackRow - form.buttonHeight) / 2, form.buttonWidth, form.buttonHeight);
}

void CTrackTransportDlg::AddGoodsList(CControlItem& header, const TrackTransportForm& form)
{
    const int top = form.top;
    CControlItem* goods =
        MakeTrackList(kGoodsList, "托运单信息列表:", "uk_table_rz_transport_order_relate_goods");
    goods->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
    goods->name_rc.SetRect(form.margin, top + 291, form.margin + 120, top + 311);
    goods->value_rc.SetRect(form.margin, top + 311, form.width - form.margin,
                            form.height - m_captionHeight - m_buttonMargin[2] - 8);
    if (!header.AddChild(goods)) {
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
        const bool hidden =
            std::any_of(std::begin(kTransportTrackHiddenColumns), std::end(kTransportTrackHiddenColumns),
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
    if (list == nullptr || list->name != kTrackList || grid == nullptr || container == nullptr ||
        items == nullptr) {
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
    DialogOpenArgs args = SizedOpenArgs(this, 320, 400);
    args.SetField("id", current->GetValue("id"));
    (void)OpenDialogModal("CTrackInfoDlg", args);
}

int CTrackTransportDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew: {
        if (m_record.GetValue("id").IsEmpty())
            return 1;
        DialogOpenArgs args = SizedOpenArgs(this, 320, 400);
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
        question.Format("    您真的要删除单号为【%s】的记录吗? ",
                        platform::Utf8ToGbkString(number.str()).c_str());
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
    DialogOpenArgs args = SizedOpenArgs(this, 520, 380);
    args.SetField("table_name", m_tableName);
    CRZTable chosen;
    if (OpenDialogModal("CSendSMSDlg", args, &chosen) != IDOK)
        return;
    request.AddChild("sms_type", chosen.GetValue("sms_type").str());
    request.AddChild("sms_receiver", chosen.GetValue("sms_receiver").str());
    request.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    request.AddChild("order_id", m_record.GetValue("id").str());
    request.AddChild("order_type", "transport_order");
    if (const CControlItem* field = FindItem("abnormal_descr");
        field != nullptr && !field->GetValue().IsEmpty())
        request.AddChild("abnormal_descr", field->GetValue().str());
    (void)PostSave("/api/sendRZSMS", "sms", &request, kFlagQuiet);
}
