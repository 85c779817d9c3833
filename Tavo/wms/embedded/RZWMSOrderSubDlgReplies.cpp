// The embedded warehouse order form: committed cell edits and values picked in the goods grid,
// and the routing of query replies by their tag, with the goods lines of a source order taken
// over as new lines of this order.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

// A source order's goods lines that become lines of this order, by the reply's tag.
struct TakenOverLines {
    const char* tag;
    const char* formTable;
    const char* sourceIdField;
    // Pairs of (field set, field copied); a null name ends the list.
    const char* copies[4][2];
};

const TakenOverLines kTakenOverLines[] = {
    {"query_purchase_order_goods_list", "WMS_RECEIVING_ORDER", "wms_purchase_order_goods_list_id", {}},
    {"query_receiving_order_goods_list",
     "WMS_IN_ORDER",
     "wms_receiving_order_goods_list_id",
     {{"r_quantity", "quantity"}, {"r_damaged_quantity", "damaged_quantity"}}},
    {"query_sales_order_goods_list",
     "WMS_OUT_ORDER",
     "wms_sales_order_goods_list_id",
     {{"r_package_quantity", "package_quantity"},
      {"r_bulk_quantity", "bulk_quantity"},
      {"r_quantity", "quantity"},
      {"r_damaged_quantity", "damaged_quantity"}}},
};

const TakenOverLines* FindTakenOverLines(const std::string& tag)
{
    for (const TakenOverLines& lines : kTakenOverLines) {
        if (tag == lines.tag)
            return &lines;
    }
    return nullptr;
}

} // namespace

void CRZWMSOrderSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (!IsEditable())
        return;
    CControlItem* item = FindItemById(static_cast<int>(listId));
    if (!item)
        return;
    if (item->name == m_mainListName)
        OnGoodsCellChanged(GridParamRowId(lParam), GridParamColumn(lParam), item);
    CMyOrderDlg::OnListRowChanged(listId, lParam);
    UpdateButtons();
}

void CRZWMSOrderSubDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* item = FindItemById(static_cast<int>(listId));
    if (!item || !IsEditable())
        return;
    if (item->name == m_mainListName) {
        CMyListCtrl* grid = dynamic_cast<CMyListCtrl*>(item->window);
        const int rowId = GridParamRowId(lParam);
        CRZTable* record = grid ? grid->GetItemData(rowId) : nullptr;
        if (!record)
            return;
        ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        if (column && column->m_item) {
            const CString& name = column->Name();
            if (name == "warehouse_location_code") {
                OnLocationPicked(grid, rowId, record, column, item);
            } else if (name == "warehouse_name") {
                if (CMyComboBox* combo = item_windows::LiveComboOf(column->m_item)) {
                    const int index = combo->GetCurSel();
                    record->SetValue("warehouse_id",
                                     index >= 0 ? CString(combo->GetItemCode(index)) : CString("0"));
                }
                ResetLocationCombo(item);
            }
        }
    }
    CMyOrderDlg::OnListCellChanged(listId, lParam);
}

void CRZWMSOrderSubDlg::OnLocationPicked(CMyListCtrl* grid, int rowId, CRZTable* record, ColumnInfo* column,
                                         CControlItem* list)
{
    if (m_tableName != "WMS_ORDER" || m_record.GetValue("order_type") != "out")
        return;
    CMyComboBox* combo = item_windows::LiveComboOf(column->m_item);
    const int index = combo ? combo->GetCurSel() : -1;
    // No location chosen: the line stays as it was, quantities and batch included.
    if (index < 0)
        return;
    if (const auto* stock = static_cast<const CRZTable*>(combo->GetItemData(index)))
        record->MergeFrom(*stock);
    item_windows::FillRowCells(*list, grid, rowId, record, TRUE);
    UpdatePackageQuantityColumn(grid, rowId);
}

void CRZWMSOrderSubDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    const std::string code = GetParamValue(reply, "code");
    CAPPParamItem* items = reply ? reply->GetChild("items") : nullptr;
    const bool hasItems = items && !items->children.empty();
    if (tag == "search_wms_goods") {
        if (!ReplySucceeded(reply))
            ShowBusyText(CString("查询信息失败，") + GetErrorText(std::atoi(code.c_str())), 0);
        else if (hasItems)
            FillGoodsSearchCombo(items);
        return;
    }
    if (tag == "search_wms_express") {
        if (!ReplySucceeded(reply))
            ShowBusyText(CString("查询信息失败，") + GetErrorText(std::atoi(code.c_str())), 0);
        else if (hasItems)
            FillComboFromRows(FindItemIn(m_tableName.str().c_str(), "carrier_name"), items, 0);
        return;
    }
    if (tag == "search_wms_location") {
        FillLocationCombo(items);
        return;
    }
    if (tag == "query_goods_bin_stock") {
        FillLocationStockCombo(reply);
        return;
    }
    if (tag == "customer_rate" || tag == "goods_rate") {
        // The holder's rows change under the rate index: it is built again on the next lookup.
        CMyOrderDlg::OnQueryData(reply);
        InvalidateRateIndex();
        return;
    }
    if (const TakenOverLines* lines = FindTakenOverLines(tag); lines && m_tableName == lines->formTable) {
        if (!hasItems)
            return;
        RewriteTakenOverLines(tag, items);
        if (CControlItem* list = GoodsList(); list && list->type == ControlKind::List)
            FillListFromReply(list, items, GetReplyOffset(reply));
        return;
    }
    CMyOrderDlg::OnQueryData(reply);
}

void CRZWMSOrderSubDlg::RewriteTakenOverLines(const std::string& tag, CAPPParamItem* items)
{
    const TakenOverLines* lines = FindTakenOverLines(tag);
    for (const auto& child : items->children) {
        if (!child || child->name != "item")
            continue;
        CAPPParamItem* line = child.get();
        line->SetChildValue(lines->sourceIdField, line->GetChildValue("id"));
        line->SetChildValue("id", "");
        for (const auto& copy : lines->copies) {
            if (copy[0])
                line->SetChildValue(copy[0], line->GetChildValue(copy[1]));
        }
    }
}
