// The sales order's goods lines: 添加 from the stock picker, 复制添加, the blank line kept for
// entry, the arithmetic of a committed cell and the order total that follows the subtotals.

#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <memory>
#include <optional>
#include <string>

// Runs the stock picker as a modal dialog and turns each chosen stock row into a goods line. The
// sums, the selection and the buttons are refreshed once at the end, not once for each line.
void CRZPSSSalesOrderDlg::AddGoodsFromStock()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    // The picker writes its choice here through args.resultTree, so the tree is declared ahead of
    // the dialog and outlives it.
    CAPPParamItem picked;
    DialogOpenArgs args = SizedOpenArgs(this, 1200, 700);
    args.SetField("pss", "1");
    if (FindItemIn(m_tableName, "warehouse_id") != nullptr)
        args.SetField("warehouse_id", GetItemValue(m_tableName, "warehouse_id"));
    args.resultTree = &picked;
    std::unique_ptr<CMyDialog> picker = CreateDialogByName("CWarehouseAddGoodsForOutDlg", args);
    if (!picker)
        return;
    const INT_PTR result = picker->DoModal();
    // The window goes before the object that owns it, and both are gone before the lines are
    // built; the choice itself lives on in picked.
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    picker.reset();
    if (result != IDOK)
        return;
    bool added = false;
    bool overflow = false;
    // From here to EndUpdate the loop may only use continue; a return in between would leave the
    // grid's update open.
    grid->BeginUpdate();
    for (const auto& node : picked.children) {
        if (node == nullptr || node->name != "item")
            continue;
        // The pointer owns the line until the list has accepted it. When AddRecordToList gives 0
        // the line is freed on the way to the next one; otherwise it is released to the list.
        auto line = std::make_unique<CRZTable>();
        line->LoadFromItem(node.get());
        // The line draws from the stock row; as a line of its own it has no id until saved.
        line->SetValue("pss_goods_stock_id", line->GetValue("id"));
        line->SetValue("id", CString());
        if (line->GetValue("number").IsEmpty())
            continue;
        // A quantity that cannot be read leaves descr as the picker delivered it.
        const std::optional<INT64> quantity =
            pss_numbers::ReadChecked(line->GetValue("quantity").str(), pss_numbers::kQuantityDecimals);
        if (quantity)
            line->SetValue("descr", FormatGoodsQuantity(*quantity, line.get()));
        // The package arithmetic works on a parameter tree, so the line is written out to one,
        // worked on there and loaded back.
        const std::unique_ptr<CAPPParamItem> fields(line->ToItem(true));
        // Only noted here, so that several such lines cause one warning after the loop and no
        // message box opens during the grid update. The line is still added.
        if (!CalcStockPackageQuantities(0, fields.get(), "quantity", FALSE))
            overflow = true;
        line->LoadFromItem(fields.get());
        // Each picked row goes on top, so the last one picked leads the list.
        if (AddRecordToList(line.get(), list, 0) == 0)
            continue;
        (void)line.release();
        added = true;
    }
    grid->EndUpdate();
    if (overflow)
        (void)ShowWarning(kGoodsQuantityOutOfRange);
    if (added)
        list->SetModified(TRUE);
    SumGoodsQuantities(TRUE, TRUE);
    // New lines go in at the top, so position 0 is the line picked last.
    if (grid->GetItemCount() > 0)
        (void)grid->SetCurSel(0);
    grid->SetFocus();
    UpdateButtons();
}

void CRZPSSSalesOrderDlg::CopyGoodsLine()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* source = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (source == nullptr || list == nullptr)
        return;
    auto copy = std::make_unique<CRZTable>();
    copy->CopyFrom(*source);
    // The id is cleared so that the copy is saved as a line of its own, and quantities, location
    // and trace code are left to be entered anew. pss_goods_stock_id is not in the list, so the
    // copy draws from the same stock row as its source.
    for (const char* field : {"id", "quantity", "bulk_quantity", "package_quantity", "lc", "trace_code"})
        copy->SetValue(field, CString());
    if (AddRecordToList(copy.get(), list, -1) == 0)
        return;
    (void)copy.release();
    list->SetModified(TRUE);
    UpdateButtons();
}

void CRZPSSSalesOrderDlg::EnsureBlankLine()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    // A zero quantity anywhere in the list counts, not just in the last line, so repeated calls do
    // not add one blank line after another.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        if (IsZeroQuantity(grid->GetItemTextByName(grid->GetRowId(pos), "quantity")))
            return;
    }
    auto line = std::make_unique<CRZTable>();
    // The list is not marked as modified for a blank line, unlike in AddGoodsFromStock and
    // CopyGoodsLine.
    if (AddRecordToList(line.get(), list, -1) != 0)
        (void)line.release();
}

// Carries a changed cell through everything that depends on it. A new quantity updates the line's
// totals, the sums, the row's colouring and its description, then the subtotal and at last the
// order total; a new price needs only the last two steps.
void CRZPSSSalesOrderDlg::OnGoodsCellChanged(int rowId, int columnIndex)
{
    CMyListCtrl* grid = GoodsGrid();
    const ColumnInfo* column = grid != nullptr ? grid->GetColumn(columnIndex) : nullptr;
    CRZTable* line = grid != nullptr ? grid->GetItemData(rowId) : nullptr;
    if (column == nullptr || line == nullptr)
        return;
    const std::string name = column->Name().str();
    if (name == "quantity") {
        if (!RecalcGoodsLineTotals(line, grid, "quantity", rowId))
            (void)ShowWarning(kGoodsQuantityOutOfRange);
        SumGoodsQuantities(TRUE, TRUE);
        PaintRowState(grid, rowId, line);
        if (const CString descr = QuantityDescription(*grid, rowId, *line); !descr.IsEmpty())
            SetLineValue(*grid, rowId, "descr", descr);
    } else if (name == "package_quantity" || name == "bulk_quantity") {
        CalcGoodsServiceFees(line, grid, rowId, 1, "quantity");
        SumGoodsQuantities(TRUE, TRUE);
    }
    // Every rewritten subtotal moves the order total with it.
    if (name == "quantity" || name == "s_price") {
        // The order total is the sum of the subtotals, so the subtotal has to be written first. If
        // it could not be worked out it still has its old value and the total is left alone.
        if (RecalcSubtotal(rowId))
            ApplyListTotals();
    } else if (column->m_item != nullptr && column->m_item->db_type == ValueKind::Money) {
        ApplyListTotals();
    }
}

// Takes price and quantity from the grid's cells, so those must already show the new values. A
// price of 2.5 and a quantity of 4 make a subtotal of 10.
bool CRZPSSSalesOrderDlg::RecalcSubtotal(int rowId)
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return false;
    const std::optional<std::string> subtotal = pss_numbers::LineSubtotal(
        grid->GetItemTextByName(rowId, "s_price").str(), grid->GetItemTextByName(rowId, "quantity").str());
    if (!subtotal) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return false;
    }
    SetLineValue(*grid, rowId, "subtotal", CString(subtotal->c_str()));
    return true;
}

void CRZPSSSalesOrderDlg::ApplyListTotals()
{
    CMyListCtrl* grid = GoodsGrid();
    CControlItem* total = FindItemIn(m_tableName, "total_fee");
    if (grid == nullptr || total == nullptr || grid->FindColumnByName("subtotal") == nullptr)
        return;
    const std::string sum = grid->GetColumnTotal("subtotal");
    // The column total is text; reading it as a checked number catches a sum that is out of range
    // before it reaches the form, and total_fee then keeps its last amount.
    const std::optional<INT64> now = pss_numbers::ReadChecked(sum, pss_numbers::kQuantityDecimals);
    if (!now) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    // A shown total that cannot be read counts as different and is overwritten.
    const std::optional<INT64> shown = pss_numbers::ReadChecked(GetItemValue(m_tableName, "total_fee").str(),
                                                                pss_numbers::kQuantityDecimals);
    // Equal amounts written differently ("10" and "10.00") leave the field as it is.
    if (shown && *shown == *now)
        return;
    SetItemValue(m_tableName, "total_fee", CString(sum.c_str()));
    // Reached only when the amount has really changed, so adding up again does not by itself mark
    // the order as modified.
    total->SetModified(TRUE);
}
