// The grid page base: which row and charge buttons are enabled, and the column totals copied
// into the editor's form.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/orders/GoodsGridColumns.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// The form's text and the grid's total are both parsed to this many decimals before they are
// compared, so "12.5" and "12.500000" give the same number.
constexpr int kListTotalDecimals = 6;

// The user may enter charges on this order: a saved stock-in order, or any stock-out or sorting
// order, with the order family's right.
bool HasChargeRight(const CRZTable* order)
{
    if (!order)
        return false;
    const CString type = order->GetValue("order_type");
    // Only the stock-in branch asks for a stored order: without a positive id it has no charge
    // right, while stock-out and sorting orders go by the permission alone.
    if (type == "in")
        return IsPositiveIntString(order->GetValue("id").str()) &&
               HasPermission("wms_order_in_charge_insert");
    if (type == "out")
        return HasPermission("wms_order_out_charge_insert");
    if (type == "sort")
        return HasPermission("wms_sorting_charge_insert");
    return false;
}

// The length test has to come first: for "id" and the tail "_id" the unsigned subtraction would
// wrap round and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

void CRZWMSOrderListSubDlg::UpdateButtons()
{
    const CString state = GetOrderState();
    const bool editable = IsGridEditable();
    const BOOL on = editable ? TRUE : FALSE;
    // Location (1460), add (1912) and 1547 by the order's state; an order state "in" is not
    // one the service gives, it is kept as the rule stands.
    if (state == "verified") {
        EnableItemById(kCmdSetLocation, FALSE);
        EnableItemById(kCmdAdd, FALSE);
    } else if (state == "done") {
        EnableItemById(kCmdSetLocation, FALSE);
        EnableItemById(kCmdAdd, FALSE);
        EnableItemById(kCmdCopyLine, FALSE);
    } else if (state == "in") {
        EnableItemById(kCmdSetLocation, FALSE);
        EnableItemById(kCmdCopyLine, FALSE);
    } else if (state == "working") {
        // In a working order only the edit-mode flag opens the location button; adding follows
        // either editing flag.
        EnableItemById(kCmdSetLocation, m_editModify ? TRUE : FALSE);
        EnableItemById(kCmdAdd, on);
    } else {
        // All remaining states, "waiting", "draft" and "invalid" among them, follow the editing
        // flags alone.
        EnableItemById(kCmdSetLocation, on);
        EnableItemById(kCmdAdd, on);
    }

    CMyListCtrl* grid = MainGrid();
    if (!grid) {
        for (const int id : {kCmdUploadPictures, kCmdCopyNew, kCmdDeleteRow, kCmdCopyLine, kCmdTakeOff,
                             kCmdPrintGoodsLabels, kCmdPrintPalletLabels, kCmdPrintTrackingCode})
            EnableItemById(id, FALSE);
    } else {
        // Row ids are never 0 for a real row, so 0 means that nothing is selected.
        const bool selected = grid->GetSelectedItem() != 0;
        const bool rows = grid->GetItemCount() > 0;
        const bool openOrder = state == "waiting" || state == "draft";
        // Changing the set of lines needs a waiting or draft order. An editable "working" order
        // can therefore still add stock lines through the rule above, but not copy or delete the
        // selected one.
        const BOOL rowEdit = editable && openOrder && selected ? TRUE : FALSE;
        EnableItemById(kCmdPrintGoodsLabels, rows ? TRUE : FALSE);
        EnableItemById(kCmdPrintPalletLabels, rows ? TRUE : FALSE);
        EnableItemById(kCmdCopyLine, rowEdit);
        EnableItemById(kCmdTakeOff, rowEdit);
        EnableItemById(kCmdCopyNew, rowEdit);
        EnableItemById(kCmdDeleteRow, rowEdit);
        EnableItemById(kCmdPrintTrackingCode, selected ? TRUE : FALSE);
        EnableItemById(kCmdUploadPictures, selected ? TRUE : FALSE);
    }

    if (HasChargeRight(parentRecord)) {
        // Without a grid or a current row this is null and each field test gives FALSE, so the
        // buttons for a single charge go off while the two that create charges still follow the
        // order's state.
        const CRZTable* current = grid ? CurrentRecord() : nullptr;
        const auto field = [current](const CString& name, const char* value) {
            return current && current->GetValue(name) == value ? TRUE : FALSE;
        };
        // Creating charges depends on the right and on the order not being verified; the editing
        // flags play no part here.
        const BOOL open = state != "verified" ? TRUE : FALSE;
        EnableItemById(kCmdNew, open);
        EnableItemById(kCmdBatchCreate, open);
        EnableItemById(kCmdFreeze, field(m_stateField, "open"));
        EnableItemById(kCmdUnfreeze, field(m_stateField, "hold"));
        // A charge can be deleted only once it is marked invalid, and the entry rule below lets
        // just a manual, unverified one be invalidated.
        EnableItemById(kCmdDelete, field("is_invalid", "1"));
        EnableItemById(kCmdVerify, field("is_verified", "0"));
        EnableItemById(kCmdUnverify, field("is_verified", "1"));
        EnableItemById(kCmdInvalidateEntry,
                       open && field("is_manual", "1") && field("is_verified", "0") ? TRUE : FALSE);
    } else {
        for (const int id : {kCmdNew, kCmdFreeze, kCmdUnfreeze, kCmdDelete, kCmdVerify, kCmdUnverify,
                             kCmdInvalidateEntry, kCmdBatchCreate})
            EnableItemById(id, FALSE);
    }
    if (parentDialog)
        parentDialog->UpdateButtons();
}

// Walks the grid's data columns and pairs each with the form field of the same name. Nothing
// happens without a grid or an editor, and a column with no matching field is passed over.
void CRZWMSOrderListSubDlg::UpdateListTotals()
{
    CMyListCtrl* grid = MainGrid();
    if (!grid || !parentDialog)
        return;
    const char* form = m_tableName.str().c_str();
    for (ColumnInfo* column : GoodsDataColumns(*grid)) {
        if (!column->m_item)
            continue;
        const std::string name = column->Name().str();
        // A sum of unit prices has no meaning: lines priced 5 and 7 do not make an order price of
        // 12.
        if (name == "price")
            continue;
        const CString& kind = column->ValueKind();
        // Id columns may be of a numeric kind too, so they are kept out by name;
        // "wms_goods_stock_id", for example, is caught by its ending.
        if ((kind == "int" || kind == "float" || kind == "money") && name != "id" && !EndsWith(name, "_id")) {
            CControlItem* item = parentDialog->FindItemIn(form, name.c_str());
            if (!item)
                continue;
            const std::string total = grid->GetColumnTotal(name.c_str());
            // Only a change of the amount marks the field; a text that differs in trailing
            // zeros is rewritten quietly.
            if (ParseFixedPoint(item->GetValue().str(), kListTotalDecimals) !=
                ParseFixedPoint(total, kListTotalDecimals))
                item->SetModified(TRUE);
            // Written even when the amounts agree: a form showing "3.50" takes the grid's "3.5"
            // without counting as changed.
            item->SetValue(total.c_str());
        } else if (name == "price_type" && grid->GetItemCount() > 0) {
            // A price type cannot be added up, so the first row's value stands for the whole list;
            // an empty grid leaves the form's value as it is.
            if (CControlItem* item = parentDialog->FindItemIn(form, "price_type"))
                item->SetValue(grid->GetItemValue(grid->GetRowId(0), column->m_index));
        }
    }
    // Runs after the loop because the tax has to see the fee total just written, wherever its
    // column stands in the grid.
    parentDialog->CalcTax("total_fee");
}
