// Putting a purchase order into stock: 入库 with its stock-in time, the stock-in time changed
// afterwards, and the location search that offers warehouse locations while a line's location
// is typed (at most once a second, on the lookup timer).

#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// SearchLocation runs from this timer's ticks alone; a tick with any other id goes straight to the
// base class.
constexpr UINT_PTR kPoLookupTimer = 10;

} // namespace

// Posts one item with the order's id, the chosen time and the order's own department. Nothing is
// sent unless the order is saved, a time is given and the id still reads as a positive number
// after the prompt.
void CRZPSSPurchaseOrderDlg::StockIn()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str())) {
        (void)ShowWarning("入库单还没有保存，请保存后再入库！");
        return;
    }
    // The id is read only once the time prompt has closed, so the request names the order the
    // record holds at that moment. That is why it is checked a second time below. An empty time
    // ends the action without a message.
    const std::string when = AskMoveTime("入库日期");
    const CString id = m_record.GetValue("id");
    if (when.empty() || !IsPositiveIntString(id.str()))
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", id.str());
    item->AddChild("in_time", when);
    item->AddChild("department_id", m_record.GetValue("department_id").str());
    (void)PostSave("/api/inPSSPOrder", m_tableName, &request, 0);
}

// Differs from StockIn in three ways: it returns without a warning when the order is unsaved or
// its order_type is not "in", it sends the time as op_time, and it takes the department from the
// dialog environment instead of the record.
void CRZPSSPurchaseOrderDlg::ModifyStockInTime()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()) || m_record.GetValue("order_type") != "in")
        return;
    const std::string when = AskMoveTime("入库日期");
    const CString id = m_record.GetValue("id");
    if (when.empty() || !IsPositiveIntString(id.str()))
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    item->AddChild("op_time", when);
    (void)PostSave("/api/v1/wms/in/time/modify", m_tableName, &request, 0);
}

void CRZPSSPurchaseOrderDlg::OnTimer(UINT_PTR nIDEvent)
{
    // However often a search was asked for since the last tick, one tick runs one search. While
    // there is no goods grid the request stays pending.
    if (nIDEvent == kPoLookupTimer && GoodsGrid() != nullptr && m_locationSearchPending != 0) {
        // Cleared before the search, so a request raised while the search is being sent is kept
        // for the next tick instead of being wiped out.
        m_locationSearchPending = 0;
        SearchLocation();
    }
    CRZBaseDlg::OnTimer(nIDEvent);
}

void CRZPSSPurchaseOrderDlg::SearchLocation()
{
    CMyListCtrl* grid = GoodsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0 || grid->GetItemData(rowId) == nullptr)
        return;
    const CString warehouseId = m_record.GetValue("warehouse_id");
    const CString warehouseName = grid->GetItemTextByName(rowId, "warehouse_name");
    const CString location = grid->GetItemTextByName(rowId, "lc");
    // Either the order's warehouse id or the line's warehouse name is enough to search. With id
    // "12" and no name the query goes by id; with no id and a name on the line it goes by name;
    // with neither, or with no location text, nothing is sent.
    const bool knownWarehouse = IsPositiveIntString(warehouseId.str());
    if (location.IsEmpty() || (!knownWarehouse && warehouseName.IsEmpty()))
        return;
    CAPPParamItem params;
    // Grid text is GBK and the request takes UTF-8, so both texts are converted; the ids are plain
    // digits and go as they are.
    params.AddChild("code", platform::GbkToUtf8String(location.str()));
    if (knownWarehouse)
        params.AddChild("warehouse_id", warehouseId.str());
    if (!warehouseName.IsEmpty())
        params.AddChild("warehouse_name", platform::GbkToUtf8String(warehouseName.str()));
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/searchWMSLocation", "search_wms_location", &params, 0, 50, 3);
}

// The reply may come after the user has moved to another line or closed the editor, so row,
// warehouse and open editor are all checked again before the drop-down is touched.
void CRZPSSPurchaseOrderDlg::FillLocationDropDown(CAPPParamItem* reply)
{
    CMyListCtrl* grid = GoodsGrid();
    // Row id 0 covers both no grid and no selected row, so the single test below guards every
    // later use of grid.
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0)
        return;
    std::string wanted = platform::GbkToUtf8String(grid->GetItemTextByName(rowId, "warehouse_name").str());
    if (wanted.empty())
        wanted = GetItemValue(m_tableName, "warehouse_name").str();
    const CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    const CAPPParamItem* first =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    // The first item's warehouse name stands for the whole reply. If the line now says warehouse B
    // and the reply is for A, the names differ and the reply is dropped. Both sides are compared
    // in UTF-8.
    const std::string answered = first != nullptr ? first->GetChildValue("warehouse_name") : std::string();
    if (wanted != answered)
        return;
    // Only the open location editor takes the codes.
    RowItem* editing = grid->GetEditCell();
    if (editing == nullptr || editing->Column() == nullptr || editing->Column()->Name() != "lc")
        return;
    CMyComboBox* combo = item_windows::LiveComboOf(editing->Column()->m_item);
    if (combo == nullptr)
        return;
    // Emptied first, so the codes of an earlier reply do not pile up under the new ones.
    combo->ResetContent();
    if (items != nullptr) {
        for (const auto& entry : items->children) {
            if (entry->name != "item")
                continue;
            const CString code(platform::Utf8ToGbkString(entry->GetChildValue("code")).c_str());
            (void)combo->AddItem(code, entry->GetChildValue("warehouse_id").c_str(), nullptr, FALSE);
        }
    }
    combo->ShowDropDown();
}
