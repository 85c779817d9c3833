// The grid page base: committed cell edits, picked combo entries in the grid, and the replies of
// the location and stock-in searches.

#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// The live combo editor of the grid's column of that name; null when it is no combo.
CMyComboBox* ColumnCombo(CMyListCtrl& grid, const char* name)
{
    ColumnInfo* column = grid.FindColumnByName(name);
    return column ? item_windows::LiveComboOf(column->m_item) : nullptr;
}

// The entry's record of a combo with a selection; null otherwise.
CRZTable* SelectedRecord(CMyComboBox& combo)
{
    // GetCurSel is negative without a selection. For the "in_name" and "number_1" combos the
    // pointer is borrowed from the row's container in rowInOrderLists, so it must not be deleted
    // or kept past the next search of that row.
    const int index = combo.GetCurSel();
    return index >= 0 ? static_cast<CRZTable*>(combo.GetItemData(index)) : nullptr;
}

// The "item" children of a reply's items, in order; nothing else a reply carries is walked.
std::vector<CAPPParamItem*> ReplyItems(CAPPParamItem* items)
{
    // The pointers are borrowed from the reply's child list and are valid only as long as the
    // reply is. A null items gives an empty list, so callers need no check of their own.
    std::vector<CAPPParamItem*> found;
    if (!items)
        return found;
    for (const auto& child : items->children) {
        if (child && child->name == "item")
            found.push_back(child.get());
    }
    return found;
}

} // namespace

// Handles a committed edit: for the main list the line is recomputed first, then the base class
// runs for every list, and the buttons are updated last so they reflect the finished edit.
void CRZWMSOrderListSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* item = FindItemById(static_cast<int>(listId));
    if (!IsGridEditable() || !item || !parentRecord)
        return;
    if (item->name == m_mainListName) {
        OnQuantityEdited(GridParamRowId(lParam), GridParamColumn(lParam), item);
        // Posted rather than sent, so the marker is handled after messages already waiting in the
        // queue, such as edits raised by the recomputation just done. Posting needs an existing
        // window, hence the handle test.
        if (editChain.OnEditHandled() && GetSafeHwnd())
            PostMessage(kEditChainMarkerMessage, 0, 0);
    }
    CMyOrderDlg::OnListRowChanged(listId, lParam);
    UpdateButtons();
}

// Handles an entry picked in a grid combo. The record is adjusted by column first and the base
// class is called afterwards, so it finds the row already filled.
void CRZWMSOrderListSubDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* item = FindItemById(static_cast<int>(listId));
    if (!item || !parentRecord || !IsGridEditable())
        return;
    // Lists other than the main one, or a main list without a grid, get the base behaviour alone.
    CMyListCtrl* grid = item->name == m_mainListName ? GridOfList(item) : nullptr;
    if (!grid) {
        CMyOrderDlg::OnListCellChanged(listId, lParam);
        return;
    }
    const int rowId = GridParamRowId(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    if (!record)
        return;
    if (ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam)); column && column->m_item) {
        const CString& name = column->Name();
        if (name == "warehouse_location_code") {
            OnLocationChosen(grid, rowId, record, column, item);
        } else if (name == "warehouse_name") {
            if (CMyComboBox* combo = item_windows::LiveComboOf(column->m_item)) {
                const int index = combo->GetCurSel();
                // The combo shows the name while the record also needs the id, which is the
                // entry's code. Without a selection "0" replaces the id of the earlier warehouse.
                record->SetValue("warehouse_id",
                                 index >= 0 ? CString(combo->GetItemCode(index)) : CString("0"));
            }
            // The offered locations belong to the previous warehouse, so they are dropped until a
            // new search fills them.
            ClearLocationCombo(item);
        } else if (name == "in_name") {
            // The stock-in order can be picked by name or by number; each column names the other
            // as the mirror to be kept in step.
            OnInOrderChosen(grid, rowId, column, "number_1");
        } else if (name == "number_1") {
            OnInOrderChosen(grid, rowId, column, "in_name");
        }
    }
    CMyOrderDlg::OnListCellChanged(listId, lParam);
}

// Turns a picked stock location into the contents of an outgoing line. For stock-in orders the
// location is merely a place to put goods, so the row is left as it is.
void CRZWMSOrderListSubDlg::OnLocationChosen(CMyListCtrl* grid, int rowId, CRZTable* record,
                                             ColumnInfo* column, CControlItem* list)
{
    if (m_tableName != "WMS_ORDER" || parentRecord->GetValue("order_type") != "out")
        return;
    CMyComboBox* combo = item_windows::LiveComboOf(column->m_item);
    if (combo && combo->GetCurSel() >= 0) {
        const CRZTable* stock = SelectedRecord(*combo);
        // An entry may carry no stock record; then the row is left alone, which differs from
        // having no selection at all.
        if (!stock)
            return;
        // The chosen stock line fills the row, but the row keeps its own identity: the stock's
        // "id" is the stock line's.
        const CString id = record->GetValue("id");
        const CString orderId = record->GetValue("wms_order_id");
        record->MergeFrom(*stock);
        record->SetValue("wms_goods_stock_id", stock->GetValue("id"));
        record->SetValue("id", id);
        record->SetValue("wms_order_id", orderId);
    } else {
        // No location: the line is its goods again, still the same line of the order.
        const CString number = record->GetValue("number");
        const CString id = record->GetValue("id");
        const CString orderId = record->GetValue("wms_order_id");
        // Empties every other field too, among them "wms_goods_stock_id", so the line no longer
        // refers to the stock it was taken from.
        record->ClearValues();
        record->SetValue("number", number);
        record->SetValue("id", id);
        record->SetValue("wms_order_id", orderId);
    }
    // The cells are refilled from the record once for both cases, and the package column is
    // updated after that because it follows the new contents.
    item_windows::FillRowCells(*list, grid, rowId, record, TRUE);
    UpdatePackageQuantityColumn(grid, rowId);
}

// Two ways to complete the row: an entry with a record fills the cells from it, while an entry
// without one looks up the same code in the mirror combo and copies that entry's text.
void CRZWMSOrderListSubDlg::OnInOrderChosen(CMyListCtrl* grid, int rowId, ColumnInfo* column,
                                            const char* mirror)
{
    CMyComboBox* combo = item_windows::LiveComboOf(column->m_item);
    const int index = combo ? combo->GetCurSel() : -1;
    if (index < 0)
        return;
    const CString code = combo->GetItemCode(index);
    // An entry without a code cannot be matched in the mirror, so it changes nothing.
    if (code.IsEmpty())
        return;
    if (const CRZTable* chosen = SelectedRecord(*combo)) {
        item_windows::FillRowCells(*MainList(), grid, rowId, chosen, FALSE);
        return;
    }
    CMyComboBox* other = ColumnCombo(*grid, mirror);
    // Matching by code works because FillInOrderCombos gives both combos the same code for the
    // same record, even where their entry positions differ.
    const int match = other ? other->FindCode(code) : -1;
    if (match >= 0)
        (void)grid->SetItemTextByName(rowId, mirror, other->GetItemText(match));
}

void CRZWMSOrderListSubDlg::ClearLocationCombo(CControlItem* list)
{
    // A list without a grid, or a column without an open combo, simply has nothing to clear.
    CMyListCtrl* grid = GridOfList(list);
    if (CMyComboBox* combo = grid ? ColumnCombo(*grid, "warehouse_location_code") : nullptr)
        combo->ResetContent();
}

void CRZWMSOrderListSubDlg::OnQueryData(CAPPParamItem* reply)
{
    // Settings and unit names are cached while the rows of one reply are formatted. Dropping them
    // before each reply lets changed settings take effect with the next one.
    ResetDisplayCache();
    const std::string tag = GetParamValue(reply, "tag");
    CAPPParamItem* items = reply ? reply->GetChild("items") : nullptr;
    if (tag == "search_wms_goods") {
        const std::string code = GetParamValue(reply, "code");
        // A goods search that succeeded needs no action here; a failed one shows the message for
        // its numeric code.
        if (!ReplySucceeded(reply)) {
            const CString text = CString("查询信息失败，") + GetErrorText(std::atoi(code.c_str()));
            ShowBusyText(text, 0);
        }
    } else if (tag == "search_wms_location") {
        FillLocationCombo(items);
    } else if (tag == "query_goods_bin_stock") {
        // Nothing reads the stock of a location here.
    } else if (tag == "search_in_name") {
        FillInOrderCombos(items);
    } else {
        CMyOrderDlg::OnQueryData(reply);
    }
}

void CRZWMSOrderListSubDlg::OnLookupData(CAPPParamItem* reply)
{
    // The location search goes out as a lookup; its reply fills the row's location combo.
    if (GetParamValue(reply, "tag") == "search_wms_location") {
        FillLocationCombo(reply ? reply->GetChild("items") : nullptr);
        return;
    }
    CMyOrderDlg::OnLookupData(reply);
}

// Offers the found stock-in orders in the name and number combos of the selected row. The records
// live in a container kept per row, and the combo entries point into it.
void CRZWMSOrderListSubDlg::FillInOrderCombos(CAPPParamItem* items)
{
    CMyListCtrl* grid = MainGrid();
    const int row = grid ? grid->GetSelectedItem() : 0;
    // A reply for a row the user has left since is dropped.
    if (row == 0 || row != inOrderSearchRow || !grid->FindRow(row))
        return;
    CMyComboBox* names = ColumnCombo(*grid, "in_name");
    CMyComboBox* numbers = ColumnCombo(*grid, "number_1");
    // The entries go before the records they point to.
    if (names)
        names->ResetContent();
    if (numbers)
        numbers->ResetContent();
    // The first search of a row creates its container. One per row means that a search for one row
    // does not free the records found for another.
    std::unique_ptr<CRZTableContainer>& orders = rowInOrderLists[row];
    if (!orders)
        orders = std::make_unique<CRZTableContainer>();
    orders->Clear();
    for (CAPPParamItem* child : ReplyItems(items)) {
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(child);
        // The container takes over the record, which stays alive until the next Clear and can
        // therefore be referenced by both combos.
        orders->AddTable(record.release());
    }
    for (const auto& [combo, field] : {std::pair{names, "in_name"}, std::pair{numbers, "number_1"}}) {
        if (!combo)
            continue;
        // Counts records, not entries: a record without a name or number is skipped in that combo
        // but still uses up its position. If the first record has no number and the second has,
        // the first entry of "number_1" gets code "2", the same as its name entry.
        int position = 1;
        for (CRZTable* record : orders->Records()) {
            CString text = record->GetValue(field);
            if (!text.IsEmpty()) {
                // The reply's text is UTF-8 and the combo shows GBK, so it is converted on a copy
                // and the record keeps its original.
                Utf8ToGbk(text);
                const std::string code = std::to_string(position);
                const int index = combo->AddItem(text, code.c_str(), nullptr, FALSE);
                (void)combo->SetItemData(index, record);
            }
            ++position;
        }
    }
}

// Fills the location combo only if the reply still fits the screen: same row, same warehouse and
// the location editor open. Otherwise the codes would appear under a cell or warehouse they do not
// belong to.
void CRZWMSOrderListSubDlg::FillLocationCombo(CAPPParamItem* items)
{
    CMyListCtrl* grid = MainGrid();
    const int row = grid ? grid->GetSelectedItem() : 0;
    if (row == 0 || row != locationSearchRow)
        return;
    // The row's own warehouse goes first and the order's is the fallback. The cell text is GBK and
    // must become UTF-8 before it can equal the name in the reply.
    CString wanted = grid->GetItemTextByName(row, "warehouse_name");
    if (!wanted.IsEmpty())
        GbkToUtf8(wanted);
    else if (parentDialog)
        wanted = parentDialog->GetItemValue(m_tableName, "warehouse_name");
    const std::vector<CAPPParamItem*> rows = ReplyItems(items);
    // The first row speaks for the whole reply. A reply without rows has no warehouse name, so it
    // is dropped whenever a warehouse is wanted, and the old entries stay.
    const std::string answered = rows.empty() ? std::string() : rows.front()->GetChildValue("warehouse_name");
    if (wanted.str() != answered)
        return;
    // Only the open location editor of that row takes the codes.
    RowItem* editing = grid->GetEditCell();
    // The row is compared by its id, since the open editor may have moved to another row or column
    // while the search was under way.
    if (!editing || !editing->Row() || editing->Row()->m_id != row || !editing->Column() ||
        editing->Column()->Name() != "warehouse_location_code")
        return;
    CMyComboBox* combo = item_windows::LiveComboOf(editing->Column()->m_item);
    if (!combo)
        return;
    combo->ResetContent();
    for (const CAPPParamItem* child : rows) {
        CString code(child->GetChildValue("code").c_str());
        Utf8ToGbk(code);
        (void)combo->AddItem(code, child->GetChildValue("warehouse_id").c_str(), nullptr, FALSE);
    }
    // Opened last, when all codes are in the list, so the user sees the complete choice.
    combo->ShowDropDown();
}
