// The embedded warehouse order form's drop lists in the goods cell being edited: goods found
// by a typed number, locations found by a typed code, the stock of a goods item by location;
// and the check of outgoing quantities against the stock they draw on.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"
#include "src/text/Utf8Literal.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// Quantity and stock are parsed to the same scale, so they can be compared as integers without
// rounding.
constexpr int kStockDecimals = 6;

// The combo the grid shows in the cell being edited; null when it shows none.
CMyComboBox* CellEditorCombo(CMyListCtrl& grid)
{
    // No cell in editing, a column without an item and an editor of another kind all give null,
    // and callers then drop the reply.
    RowItem* editing = grid.GetEditCell();
    ColumnInfo* column = editing ? editing->Column() : nullptr;
    if (!column || !column->m_item || column->m_item->type != ControlKind::Combo)
        return nullptr;
    return item_windows::LiveComboOf(column->m_item);
}

// Replies carry UTF-8 while the controls hold GBK. Text read from a cell takes the opposite way
// through GbkToUtf8 before it is sent or compared with a reply.
CString FromUtf8(const std::string& text)
{
    CString value = text.c_str();
    Utf8ToGbk(value);
    return value;
}

} // namespace

// The number has to be UTF-8 already; RunGoodsNumberLookup converts the cell text before calling.
// At most 50 rows are asked for.
void CRZWMSOrderSubDlg::SearchGoods(const std::string& customerId, const std::string& number)
{
    CAPPParamItem params;
    params.AddChild("number", number);
    params.AddChild("customer_id", customerId);
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/searchWMSGoods", "search_wms_goods", &params, 0, 50, 3);
}

// Takes warehouse and department from the order's own record, not from the goods row.
void CRZWMSOrderSubDlg::QueryLocationStock(const std::string& number)
{
    CAPPParamItem params;
    params.AddChild("number", number);
    params.AddChild("warehouse_id", m_record.GetValue("warehouse_id").str());
    params.AddChild("is_hold", "0");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/queryWMSLocationStock", "query_goods_bin_stock", &params, 0, 100, 3);
}

// The reply comes later than the request, so the selected row and the open editor are looked up
// afresh. If the user has left the cell, the reply is dropped.
void CRZWMSOrderSubDlg::FillGoodsSearchCombo(CAPPParamItem* items)
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid || grid->GetSelectedItem() == 0 || !items)
        return;
    CMyComboBox* combo = CellEditorCombo(*grid);
    if (!combo)
        return;
    // The combo's entries point at the records, so they are emptied before the records are
    // cleared.
    combo->ResetContent();
    goodsSearchRecords.Clear();
    while (CAPPParamItem* node = items->PopFirstChild()) {
        // PopFirstChild detaches the node, and this holder frees it at the end of the turn, also
        // when the turn is skipped.
        std::unique_ptr<CAPPParamItem> owned(node);
        if (node->name != "item")
            continue;
        const CString text = FromUtf8(node->GetChildValue("number"));
        // This is the id of the goods item. In a goods row, "id" tells a saved line from a new
        // one, so a picked record must not bring this one along.
        node->RemoveChildren("id");
        auto* record = new CRZTable;
        record->LoadFromItem(node);
        const int index = combo->AddItem(text, "", "", FALSE);
        (void)combo->SetItemData(index, record);
        // The combo entry and the container share this one record, so the container must not be
        // cleared while the list is still in use.
        goodsSearchRecords.AddTable(record);
    }
    combo->ShowDropDown();
}

void CRZWMSOrderSubDlg::FillLocationCombo(CAPPParamItem* items)
{
    CMyListCtrl* grid = GoodsGrid();
    const int row = grid ? grid->GetSelectedItem() : 0;
    if (row == 0)
        return;
    // The row's own warehouse wins; the owner's stands in when the cell is empty. Cell text is
    // converted so that the comparison below is made in UTF-8.
    CString rowWarehouse = grid->GetItemTextByName(row, "warehouse_name");
    if (rowWarehouse.IsEmpty() && ownerDialog)
        rowWarehouse = ownerDialog->GetItemValue(m_tableName.str().c_str(), "warehouse_name");
    else
        GbkToUtf8(rowWarehouse);
    // The first item's warehouse stands for the whole reply. An empty reply yields an empty name,
    // so for a row with a known warehouse it leaves the present list alone.
    const CAPPParamItem* first = items && !items->children.empty() ? items->children.front().get() : nullptr;
    const std::string replyWarehouse = first ? GetParamValue(first, "warehouse_name") : std::string();
    // A reply for another warehouse than the row's is not this row's.
    if (replyWarehouse != rowWarehouse.str())
        return;
    CMyComboBox* combo = CellEditorCombo(*grid);
    if (!combo)
        return;
    combo->ResetContent();
    while (CAPPParamItem* node = items ? items->PopFirstChild() : nullptr) {
        std::unique_ptr<CAPPParamItem> owned(node);
        if (node->name == "item")
            (void)combo->AddItem(FromUtf8(node->GetChildValue("code")),
                                 node->GetChildValue("warehouse_id").c_str(), "", FALSE);
    }
    combo->ShowDropDown();
}

void CRZWMSOrderSubDlg::FillLocationStockCombo(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply ? reply->GetChild("items") : nullptr;
    if (!items)
        return;
    // Replies can come in pages: offset 0 starts the list over, a higher one such as 100 adds to
    // what is there.
    const int offset = std::atoi(GetParamValue(reply, "offset").c_str());
    CMyListCtrl* grid = GoodsGrid();
    const int row = grid ? grid->GetSelectedItem() : 0;
    if (row == 0 || items->children.empty())
        return;
    // The cell's text comes first, and the row's record fills in when the cell is empty.
    CString number = grid->GetItemTextByName(row, "number");
    if (number.IsEmpty()) {
        if (const CRZTable* record = grid->GetItemData(row))
            number = record->GetValue("number");
    } else {
        GbkToUtf8(number);
    }
    // A reply for another goods item than the row's is not this row's.
    if (number.IsEmpty() || number.str() != GetParamValue(items->children.front().get(), "number"))
        return;
    // The combo is found through its column, not through the cell being edited, so the list can be
    // filled before that cell is opened.
    ColumnInfo* column = grid->FindColumnByName("warehouse_location_code");
    CMyComboBox* combo = column && column->m_item && column->m_item->type == ControlKind::Combo
                             ? item_windows::LiveComboOf(column->m_item)
                             : nullptr;
    if (!combo)
        return;
    // Read before ResetContent, which can clear the text; it is needed below to select the same
    // location again.
    CString shown;
    combo->GetWindowText(shown);
    if (offset == 0) {
        combo->ResetContent();
        locationStockRecords.Clear();
    }
    int match = -1;
    while (CAPPParamItem* node = items->PopFirstChild()) {
        std::unique_ptr<CAPPParamItem> owned(node);
        if (node->name != "item")
            continue;
        // The stock id moves from "id" to wms_goods_stock_id. There it cannot pass for a goods
        // line's id, and CheckOutQuantitiesAgainstStock finds it.
        const std::string stockId = node->GetChildValue("id");
        node->RemoveChildren("id");
        node->SetChildValue("stock", CutAndTrimNumber(node->GetChildValue("stock")).str());
        for (const char* field : {"piece", "weight", "volume", "descr"})
            node->RemoveChildren(field);
        auto* record = new CRZTable;
        record->LoadFromItem(node);
        // The amounts belong to the stock, not to the order line. They are dropped so that a
        // picked record cannot bring them into the row; "stock" still holds what is available.
        for (const char* field : {"quantity", "bulk_quantity", "package_quantity"})
            record->RemoveValue(field);
        record->SetValue("wms_goods_stock_id", stockId.c_str());
        locationStockRecords.AddTable(record);
        const CString text = FromUtf8(record->GetValue("warehouse_location_code").str());
        const int index = combo->AddItemWithData(text, record, FALSE);
        if (text == shown)
            match = index;
    }
    // Selects the location shown before the refill, if this page brought it. Without a match the
    // selection is not touched.
    if (match >= 0 && combo->GetCount() > 0)
        (void)combo->SetCurSel(match, FALSE);
}

// Only sets or clears a notice; nothing is blocked or corrected here.
void CRZWMSOrderSubDlg::CheckOutQuantitiesAgainstStock()
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid)
        return;
    int over = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        // A row not tied to a stock entry has no amount to compare with and is passed over.
        if (!record || !IsPositiveIntString(record->GetValue("wms_goods_stock_id").str()))
            continue;
        // The quantity is read from the cell, so it is what the user sees, while the stock comes
        // from the row's record.
        const INT64 quantity =
            ParseFixedPoint(grid->GetItemTextByName(rowId, "quantity").str(), kStockDecimals);
        const INT64 stock = ParseFixedPoint(record->GetValue("stock").str(), kStockDecimals);
        // Taking exactly what is there is allowed: 10 against "10.00" compares 10000000 with
        // 10000000 and does not count.
        if (quantity > stock)
            ++over;
    }
    // The empty text matters too: it removes an earlier warning once the quantities fit again.
    if (CControlItem* notice = FindItem("notice_info"))
        notice->SetValue(over > 0 ? CString(Utf8(u8"出库数量超出现有库存数量！")) : CString());
}
