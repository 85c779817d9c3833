// The grid page base: its commands and the row operations behind them (delete, pick and unpick,
// locations for empty cells, copy, stock picked into a stock-out order, the blank line of a
// purchase or sales order, printing).

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsGridNames.h"
#include "Tavo/wms/orders/WmsSeamPickers.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

// An empty or "0" id marks a line that exists only in the grid; deleting and picking both branch
// on this.
bool IsSaved(const CRZTable& record)
{
    return IsPositiveIntString(record.GetValue("id").str());
}

// Reads the cell and not the record, so a quantity shown in the grid decides even when the record
// holds another.
bool IsZeroQuantityRow(CMyListCtrl& grid, int rowId)
{
    return ParseFixedPoint(grid.GetItemTextByName(rowId, "quantity").str(), kWmsQuantityDecimals) == 0;
}

} // namespace

// Commands handled here return TRUE and never reach the base class; unknown ids go on to it.
int CRZWMSOrderListSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdPrintGoodsLabels:
    case kCmdPrintPalletLabels:
    case kCmdPrintTrackingCode:
        PrintWmsLabels(id);
        return TRUE;
    case kCmdPrintDeliveryNote:
        PrintOrder("wms_delivery_order", CString());
        return TRUE;
    // The row button and the charge button share one path; UpdateButtons decides which of them is
    // enabled.
    case kCmdDeleteRow:
    case kCmdDelete:
        DeleteCurrentRow();
        return TRUE;
    case kCmdSetLocation:
        FillEmptyLocations();
        return TRUE;
    case kCmdCancelPicking:
        PickCurrentRow(false);
        return TRUE;
    case kCmdPick:
        PickCurrentRow(true);
        return TRUE;
    case kCmdCopyNew:
        CopyCurrentRow();
        return TRUE;
    case kCmdAddAttachment:
        return TRUE;
    case kCmdPrint:
        PrintOrder(m_printType, CString());
        return TRUE;
    // The message is posted, not sent, so this handler has returned before the editor acts on it.
    // The command counts as handled even without an editor window.
    case kCmdCancel:
        // Cancel (and Esc inside the grid) belongs to the editor.
        if (parentDialog && parentDialog->GetSafeHwnd())
            parentDialog->PostMessage(WM_MY_NOTIFY, 30, kCmdCancel);
        return TRUE;
    case kCmdAdd:
        PickStockForOut(false);
        return TRUE;
    case kCmdPrintWaybill:
        PrintOrder("wms_shipping_order", CString());
        return TRUE;
    default:
        return CMyOrderDlg::OnCommandId(code, id);
    }
}

// The record is dead once this returns, so callers must not use their pointer to it afterwards.
void CRZWMSOrderListSubDlg::RemoveRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    // The grid row goes first, so that nothing drawn or selected meanwhile reads a freed record.
    (void)grid->DeleteItem(rowId);
    if (CRZTableContainer* rows = GetRowsContainer())
        rows->RemoveTable(record);
}

// A saved line is only requested for deletion and stays in the grid for now; OnDeleteFinished does
// the follow-up. An unsaved line is unknown to the server, so it goes at once and unasked, and the
// totals are redone here.
void CRZWMSOrderListSubDlg::DeleteCurrentRow()
{
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    CRZTable* record = grid ? GetCurrentRecord(list) : nullptr;
    if (!record)
        return;
    if (IsSaved(*record)) {
        if (AskYesNo("您确认要【删除】该条记录吗？") != 1)
            return;
        CAPPParamItem params;
        params.AddArray("items")->AddObject("item")->AddChild("id", record->GetValue("id").str());
        PostDelete(m_apiPaths[kPathDelete], m_mainListName, &params);
        return;
    }
    const int rowId = grid->GetSelectedItem();
    // The current record and the selected row are looked up separately. If they disagreed,
    // RemoveRow would take one line out of the grid and free the record of another.
    if (rowId == 0 || grid->GetItemData(rowId) != record)
        return;
    RemoveRow(grid, rowId, record);
    // Sales and purchase orders keep a line to type into, so removing the last unsaved one brings
    // a new one. AddBlankRow adds nothing when a line with zero quantity is still there.
    if ((m_tableName == "WMS_SALES_ORDER" || m_tableName == "WMS_PURCHASE_ORDER") &&
        CountUnsavedRows(grid) == 0)
        (void)AddBlankRow(list, nullptr);
    list->SetModified(TRUE);
    UpdateButtons();
    UpdateListTotals();
    ScheduleOrderTotals();
}

// Picking takes the line's whole quantity, 12 for a line of 12, and names the order; unpicking
// sends just the line's id. Unsaved lines are ignored because the service finds the line by its
// id.
void CRZWMSOrderListSubDlg::PickCurrentRow(bool pick)
{
    CRZTable* record = CurrentRecord();
    if (!record || !IsSaved(*record))
        return;
    // A quantity changed in the grid but not saved yet would be picked as the old one.
    if (pick && MainList() && MainList()->modified_count > 0)
        return;
    if (AskYesNo(pick ? "您确认要对该条记录做【拣货】吗？" : "您确认要对该条记录做【取消拣货】吗？") != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("id", record->GetValue("id").str());
    if (pick) {
        if (parentRecord)
            item->AddChild("wms_order_id", parentRecord->GetValue("id").str());
        // This is the record's quantity; the check for unsaved changes above keeps it from
        // differing from what the grid shows.
        item->AddChild("picked_quantity", record->GetValue("quantity").str());
    }
    PostSave(pick ? "/api/v1/wms/goods/pick" : "/api/v1/wms/goods/unpick", m_mainListName, &params, 0);
}

void CRZWMSOrderListSubDlg::FillEmptyLocations()
{
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    if (!grid)
        return;
    CInputNameDlg prompt(this);
    prompt.SetDialogSize(320, 240);
    prompt.m_captionText = "输入库位";
    prompt.m_label = "库位";
    // Cancelling and confirming an empty text both leave every cell alone.
    if (prompt.DoModal() != IDOK || prompt.m_value.empty())
        return;
    // Only the cells: the lines take the location when the order is saved.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        // Locations already entered are kept: with cells "A-01" and empty, entering "B-02" changes
        // only the second.
        if (grid->GetItemTextByName(rowId, "warehouse_location_code").IsEmpty())
            (void)grid->SetItemTextByName(rowId, "warehouse_location_code", prompt.m_value.c_str());
    }
    list->SetModified(TRUE);
    UpdateButtons();
}

void CRZWMSOrderListSubDlg::CopyCurrentRow()
{
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    CRZTable* current = grid ? GetCurrentRecord(list) : nullptr;
    const int rowId = grid ? grid->GetSelectedItem() : 0;
    if (!current || rowId == 0)
        return;
    CAPPParamItem cells;
    item_windows::CollectListRow(*list, rowId, &cells);
    auto copy = std::make_unique<CRZTable>();
    copy->MergeFrom(*current);
    // The order matters: the record comes first, the cell texts go over it so that unsaved edits
    // win, and the clearing below comes last, or the cells would bring the old id and quantity
    // back.
    copy->LoadFromItem(&cells);
    // Without an id the copy counts as an unsaved line, so a later delete removes it locally and
    // does not touch the original.
    std::vector<const char*> cleared = {"id", "quantity", "bulk_quantity", "package_quantity",
                                        "warehouse_location_code"};
    // Only the goods items list also drops the per-item weights and volume; copies in other lists
    // keep them.
    if (m_mainListName == "WMS_ORDER_GOODS_ITEM")
        cleared.insert(cleared.end(), {"item_weight", "item_volume", "item_gross"});
    cleared.insert(cleared.end(), {"weight", "gross", "volume", "trace_code"});
    for (const char* field : cleared)
        copy->SetValue(field, CString());
    // A result of 0 means the row was not added, and the copy is then freed here. Otherwise the
    // list owns it, which is why the pointer is released without a delete.
    if (AddRecordToList(copy.get(), list, -1) == 0)
        return;
    (void)copy.release();
    UpdateListTotals();
    ScheduleOrderTotals();
}

// Opens the stock picker with the order's customer, warehouse and contract, then turns each picked
// stock record into an order line. With fromCurrentRow the search is also narrowed to the current
// line's batch, number and quantity, and a missing current line ends the command.
void CRZWMSOrderListSubDlg::PickStockForOut(bool fromCurrentRow)
{
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    if (!grid || !parentDialog)
        return;
    const char* form = m_tableName.str().c_str();
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    // The customer goes by the id its form field stores, as the editor's own picker opener hands
    // it over: the picker asks for a customer's stock by name only when it has no id.
    if (const CControlItem* customer = parentDialog->FindItemIn(form, "customer_id"))
        args.SetField("customer_id", customer->value);
    for (const char* field : {"customer_name", "warehouse_id", "contract_number"})
        args.SetField(field, parentDialog->GetItemValue(form, field));
    if (fromCurrentRow) {
        const CRZTable* current = CurrentRecord();
        if (!current)
            return;
        args.SetField("batch", current->GetValue("batch"));
        args.SetField("number", current->GetValue("number"));
        // Taken from the cell so that a quantity not yet in the record counts, and converted from
        // the grid's GBK to UTF-8.
        CString quantity = grid->GetItemTextByName(grid->GetSelectedItem(), "quantity");
        GbkToUtf8(quantity);
        args.SetField("quantity", quantity);
    }
    std::vector<std::unique_ptr<CRZTable>> picked;
    if (RunSeamPicker("CWarehouseAddGoodsForOutDlg", args, picked) != IDOK || picked.empty())
        return;
    const bool sorting = parentRecord && parentRecord->GetValue("order_type") == "sort";
    int added = 0;
    bool fits = true;
    // No path may leave the function before EndUpdate; the loop therefore skips a record with
    // continue and never returns.
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& record : picked) {
        // The picked id is the stock line's, not an order line's. Stock 501 becomes
        // wms_goods_stock_id 501 with no id; left in place, the id would make IsSaved take the new
        // line for a stored one.
        record->SetValue("wms_goods_stock_id", record->GetValue("id"));
        record->RemoveValue("id");
        // A record without a number is not added; it is freed with the picked vector.
        if (record->GetValue("number").IsEmpty())
            continue;
        const INT64 quantity = ParseFixedPoint(record->GetValue("quantity").str(), kWmsQuantityDecimals);
        record->SetValue("descr", FormatGoodsQuantity(quantity, record.get()));
        std::unique_ptr<CAPPParamItem> line(record->ToItem(true));
        // The package quantities are worked out on an item copy, which then replaces all the
        // record's values. If that fails, the record keeps its own values and is still added, and
        // the user is told at the end.
        if (line && CalcStockPackageQuantities(0, line.get(), "quantity", FALSE)) {
            record->ClearValues();
            record->LoadFromItem(line.get());
        } else {
            fits = false;
        }
        // Each record goes in at the top, so picks A, B and C end up as C, B, A.
        const int rowId = AddRecordToList(record.get(), list, 0);
        if (rowId == 0)
            continue;
        // The list owns the record from here on; the plain pointer stays usable because the row
        // keeps the record alive.
        CRZTable* shown = record.release();
        list->SetModified(TRUE);
        // The call stands before "&& fits" on purpose: the other way round, one line out of range
        // would short-circuit the test and leave all later lines without totals.
        fits = RecalcGoodsLineTotals(shown, grid, "quantity", rowId) && fits;
        // A sorting order also gets a goods item for each picked line, with both quantities at
        // zero.
        if (sorting) {
            CRZTable copy;
            copy.CopyFrom(*shown);
            copy.SetValue("quantity", "0");
            copy.SetValue("p_quantity", "0");
            parentDialog->AddGoodsItemRow(copy);
        }
        ++added;
    }
    grid->EndUpdate();
    UpdateOrderTotals();
    if (grid->GetItemCount() > 0)
        (void)grid->SetCurSel(0);
    if (added > 0) {
        list->SetModified(TRUE);
        UpdateButtons();
    }
    // Reported after the loop, so several lines out of range give one message; those lines stay in
    // the grid.
    if (!fits)
        ReportOutOfRange();
    grid->SetFocus();
}

// Adds a line only when no line with zero quantity exists; otherwise it trims the existing ones
// and returns null. Null is therefore not a sign of failure. A returned record belongs to the list
// and must not be deleted by the caller.
CRZTable* CRZWMSOrderListSubDlg::AddBlankRow(CControlItem* list, const CRZTable* templateRecord)
{
    CMyListCtrl* grid = GridOfList(list);
    if (!grid)
        return nullptr;
    // The ids are gathered first because removing rows while walking by position would shift the
    // rows still to come.
    std::vector<int> blank;
    int savedBlank = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (!record || !IsZeroQuantityRow(*grid, rowId))
            continue;
        blank.push_back(rowId);
        if (std::strtoll(record->GetValue("id").str().c_str(), nullptr, 10) > 0)
            ++savedBlank;
    }
    if (!blank.empty()) {
        // Zero matches no row, so when saved blank lines exist no unsaved one is spared. Without
        // saved ones a single line stays: the selected one if it is blank, else the first.
        int keep = 0;
        if (savedBlank == 0) {
            const int selected = grid->GetSelectedItem();
            keep = std::find(blank.begin(), blank.end(), selected) != blank.end() ? selected : blank.front();
        }
        for (const int rowId : blank) {
            CRZTable* record = grid->GetItemData(rowId);
            if (rowId == keep)
                continue;
            // Saved blank lines are left alone, since the server holds them. With blank lines of
            // id "" and "7", the first is removed and 7 stays.
            if (savedBlank > 0 && std::strtoll(record->GetValue("id").str().c_str(), nullptr, 10) != 0)
                continue;
            RemoveRow(grid, rowId, record);
        }
        return nullptr;
    }
    auto record = std::make_unique<CRZTable>();
    // The new line takes over the template's values but never its id, so it counts as unsaved; in
    // a stock-out order it must also get a location of its own.
    if (templateRecord) {
        record->MergeFrom(*templateRecord);
        record->SetValue("id", CString());
        if (m_tableName == "WMS_OUT_ORDER")
            record->SetValue("warehouse_location_code", CString());
    }
    if (AddRecordToList(record.get(), list, -1) == 0)
        return nullptr;
    return record.release();
}
