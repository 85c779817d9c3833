// The goods items' shelf operations: put on through the putaway dialog or all at one location,
// take off through the take-down picker, and their cancels; each is sent at once, for saved
// items of a saved order only, one request at a time.

#include "Tavo/wms/orders/RZWMSOrderGoodsItemSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsGridNames.h"
#include "Tavo/wms/orders/WmsSeamPickers.h"
#include "Tavo/wms/putaway/RZWMSPutawayDlg.h"
#include "Tavo/wms/stock/SelectLocationDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <vector>

namespace
{

// The single and the batch form of an operation post to the same path; a batch merely puts more
// entries into "items".
constexpr const char* kPutOnPath = "/api/v1/wms/goods/on";
constexpr const char* kCancelPutOnPath = "/api/v1/wms/goods/unon";
constexpr const char* kTakeOffPath = "/api/v1/wms/goods/off";
constexpr const char* kCancelTakeOffPath = "/api/v1/wms/goods/unoff";

// A null record counts as not saved, so callers can pass a failed grid lookup straight in. A row
// added in the editor but not yet stored has no positive id and is refused as well.
bool IsSavedItem(const CRZTable* record)
{
    return record && IsPositiveIntString(record->GetValue("id").str());
}

// The lines a dialog chose, each with all its fields, under "WMS_ORDER_GOODS_LIST".
void AddLines(CAPPParamItem& item, const std::vector<std::unique_ptr<CRZTable>>& lines)
{
    // The array is added before the loop, so the request carries it even when the dialog returned
    // no lines.
    CAPPParamItem* list = item.AddArray("WMS_ORDER_GOODS_LIST");
    for (const auto& line : lines) {
        std::unique_ptr<CAPPParamItem> node(line->ToItem(true));
        if (!node)
            continue;
        node->name = "item";
        // release() gives the node up to the list; the unique_ptr frees it only on the path where
        // it is not appended.
        list->AppendChild(node.release());
    }
}

} // namespace

// The shelf operations also use this as their null check: a non-empty result means parentRecord is
// set, which is why they read parentRecord afterwards without testing it again.
CString CRZWMSOrderGoodsItemSubDlg::SavedOrderId() const
{
    const CString id = parentRecord ? parentRecord->GetValue("id") : CString();
    return IsPositiveIntString(id.str()) ? id : CString();
}

// The node stays part of the request tree and is returned only so that goods lines can be hung
// under it. Callers check SavedOrderId() first, otherwise "wms_order_id" would go out empty.
CAPPParamItem* CRZWMSOrderGoodsItemSubDlg::AddShelfItem(CAPPParamItem& items,
                                                        const CString& goodsItemId) const
{
    CAPPParamItem* item = items.AddObject("item");
    item->AddChild("wms_order_id", SavedOrderId().str());
    item->AddChild("id", goodsItemId.str());
    return item;
}

void CRZWMSOrderGoodsItemSubDlg::PostShelfRequest(const char* path, CAPPParamItem& request)
{
    // Callers test this before they open a dialog or ask a question; the test here covers a
    // request that began in the meantime.
    if (IsShelfRequestPending())
        return;
    shelfRequestPath = path;
    // The path the reply is counted under is set with the request it belongs to.
    m_apiPaths[kPathUpdate] = path;
    (void)PostSave(path, m_mainListName, &request, 0);
    // This comes after shelfRequestPath is set, so the button update already sees the request as
    // pending.
    UpdateButtons();
}

void CRZWMSOrderGoodsItemSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZWMSOrderListSubDlg::OnSaveFinished(code, tag, api);
    // A reply without a tag, or for another list, must not end the pending shelf request.
    if (!tag || OwnListName() != tag)
        return;
    // Cleared before the code is looked at, so a refused request also ends the wait and the user
    // can try again. Only a successful one goes on to reload the order.
    shelfRequestPath.clear();
    if (code != 0 || !parentDialog)
        return;
    parentDialog->RefreshOtherPages(this);
    parentDialog->ReloadOrder(FALSE);
}

void CRZWMSOrderGoodsItemSubDlg::PutOnShelf()
{
    // The grid is checked first because there is no current row to ask for without one.
    CRZTable* current = MainGrid() ? CurrentRecord() : nullptr;
    if (IsShelfRequestPending() || !IsSavedItem(current) || SavedOrderId().IsEmpty())
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1360, 720);
    args.SetField("warehouse_id", parentRecord->GetValue("warehouse_id"));
    args.SetField("warehouse_name", parentRecord->GetValue("warehouse_name"));
    // The dialog is offered the full planned quantity of the row, not what is left of it.
    args.SetField("quantity", current->GetValue("p_quantity"));
    for (const char* field : {"number", "batch", "quality"})
        args.SetField(field, current->GetValue(field));
    // Only this copy is used once the dialog has closed; the record itself is not read again for
    // the request.
    const CString id = current->GetValue("id");
    std::vector<std::unique_ptr<CRZTable>> lines;
    // The dialog starts with one row, a copy of the line.
    const auto startWithLine = [current](CMyDialog& dialog) {
        // The picker is created by its class name, so its type has to be tested here; a dialog of
        // another class simply gets no starting row.
        if (auto* putaway = dynamic_cast<CRZWMSPutawayDlg*>(&dialog)) {
            auto* row = new CRZTable;
            row->CopyFrom(*current);
            putaway->InitialRows().AddTable(row);
        }
    };
    if (RunSeamPicker("CRZWMSPutawayDlg", args, lines, startWithLine) != IDOK)
        return;
    CAPPParamItem request;
    // One goods item gives one entry in "items", however many lines the dialog returned: three
    // chosen lines become three nodes in that entry's "WMS_ORDER_GOODS_LIST".
    AddLines(*AddShelfItem(*request.AddArray("items"), id), lines);
    PostShelfRequest(kPutOnPath, request);
}

void CRZWMSOrderGoodsItemSubDlg::BatchPutOn()
{
    CMyListCtrl* grid = MainGrid();
    if (IsShelfRequestPending() || !grid || SavedOrderId().IsEmpty())
        return;
    CSelectLocationDlg picker(this);
    picker.SetDialogSize(320, 240);
    picker.m_record.SetValue("warehouse_id", parentRecord->GetValue("warehouse_id"));
    if (picker.DoModal() != IDOK)
        return;
    const CString code = picker.m_record.GetValue("code");
    // Confirming the picker without a location code sends nothing.
    if (code.IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Rows are walked by position, but records are found by row id, so each position is
        // translated first.
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        // Lines not saved yet have nothing to put on.
        if (!IsSavedItem(record))
            continue;
        CAPPParamItem* item = AddShelfItem(*items, record->GetValue("id"));
        // Unlike the putaway dialog, which can split an item over several lines, each item gets
        // exactly one line here with its whole planned quantity. Two saved rows planned at 5 and 8
        // give two entries of 5 and 8 with the same location code.
        CAPPParamItem* line = item->AddArray("WMS_ORDER_GOODS_LIST")->AddObject("item");
        line->AddChild("number", record->GetValue("number").str());
        line->AddChild("warehouse_location_code", code.str());
        line->AddChild("warehouse_id", parentRecord->GetValue("warehouse_id").str());
        line->AddChild("quantity", record->GetValue("p_quantity").str());
        line->AddChild("sn", record->GetValue("sn").str());
    }
    // With no saved row in the grid there is nothing to send, and no request is marked as pending.
    if (!items->children.empty())
        PostShelfRequest(kPutOnPath, request);
}

void CRZWMSOrderGoodsItemSubDlg::CancelBatchPutOn()
{
    CMyListCtrl* grid = MainGrid();
    if (IsShelfRequestPending() || !grid || SavedOrderId().IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        // Only saved rows whose "is_off" is "1" are collected; the others stay out of the request.
        if (IsSavedItem(record) && record->GetValue("is_off") == "1")
            (void)AddShelfItem(*items, record->GetValue("id"));
    }
    // The emptiness test stands first, so the user is asked only when there is something to
    // cancel, and once for all rows together.
    if (items->children.empty() || AskYesNo("您确认要对该商品做取消上架吗？") != 1)
        return;
    PostShelfRequest(kCancelPutOnPath, request);
}

void CRZWMSOrderGoodsItemSubDlg::CancelPutOn()
{
    const CRZTable* current = MainGrid() ? CurrentRecord() : nullptr;
    if (IsShelfRequestPending() || SavedOrderId().IsEmpty() || !IsSavedItem(current))
        return;
    // The id is copied before the question, so the request does not depend on the record still
    // being there when the user answers.
    const CString id = current->GetValue("id");
    if (AskYesNo("您确认要对该商品做取消上架吗？") != 1)
        return;
    CAPPParamItem request;
    (void)AddShelfItem(*request.AddArray("items"), id);
    // A cancel carries just the order's and the item's ids, with no goods lines.
    PostShelfRequest(kCancelPutOnPath, request);
}

void CRZWMSOrderGoodsItemSubDlg::CancelTakeOff()
{
    const CRZTable* current = MainGrid() ? CurrentRecord() : nullptr;
    if (IsShelfRequestPending() || SavedOrderId().IsEmpty() || !IsSavedItem(current))
        return;
    const CString id = current->GetValue("id");
    if (AskYesNo("您确认要对该商品做取消下架吗？") != 1)
        return;
    CAPPParamItem request;
    (void)AddShelfItem(*request.AddArray("items"), id);
    // The same request as in CancelPutOn; the path alone tells the service which operation is
    // undone.
    PostShelfRequest(kCancelTakeOffPath, request);
}

void CRZWMSOrderGoodsItemSubDlg::TakeOffShelf()
{
    CMyListCtrl* grid = MainGrid();
    // Row id 0 stands for no selection. The id is kept because the displayed "number_1" text is
    // read from the grid by row further down.
    const int rowId = grid ? grid->GetSelectedItem() : 0;
    const CRZTable* record = rowId ? grid->GetItemData(rowId) : nullptr;
    if (IsShelfRequestPending() || !IsSavedItem(record) || SavedOrderId().IsEmpty())
        return;
    const CString id = record->GetValue("id");
    INT64 rest = 0;
    // The rest still to take off is planned minus actual, computed as scaled integers so that
    // decimals do not drift: planned 10 and actual 4 give 6. If the sum does not fit in 64 bits,
    // the operation stops before the picker opens.
    if (!FixedCheckedAdd(ParseFixedPoint(record->GetValue("p_quantity").str(), kWmsQuantityDecimals),
                         -ParseFixedPoint(record->GetValue("quantity").str(), kWmsQuantityDecimals), rest))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    for (const char* field : {"customer_name", "customer_id", "warehouse_id", "warehouse_name"})
        args.SetField(field, parentRecord->GetValue(field));
    args.SetField("quantity", FixedToString(rest, kWmsQuantityDecimals).c_str());
    args.SetField("number", record->GetValue("number"));
    args.SetField("batch", record->GetValue("batch"));
    args.SetField("wms_order_id", parentRecord->GetValue("id"));
    args.SetField("gi_id", id);
    CString number = grid->GetItemTextByName(rowId, "number_1");
    if (!number.IsEmpty()) {
        // The grid returns its text in GBK while the dialog fields take UTF-8, so it is converted
        // first. An empty cell leaves the field unset.
        GbkToUtf8(number);
        args.SetField("number_1", number);
    }
    args.SetField("contract_number", parentRecord->GetValue("contract_number"));
    std::vector<std::unique_ptr<CRZTable>> lines;
    if (RunSeamPicker("CRZWMSAddGoodsForTakeDownDlg", args, lines) != IDOK)
        return;
    CAPPParamItem request;
    AddLines(*AddShelfItem(*request.AddArray("items"), id), lines);
    PostShelfRequest(kTakeOffPath, request);
}
