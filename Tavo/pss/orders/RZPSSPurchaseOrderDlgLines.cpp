// The purchase order's goods lines: 添加 through the goods picker, 复制添加, the blank line kept
// for entry, the arithmetic of an edited cell and the order totals that follow the lines.

#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The goods fields a picked goods record brings into its line; nothing else of the service's
// record is kept, so unknown fields never travel back in a save.
constexpr const char* kPoPickedFields[] = {
    "number",      "name",       "en_name",     "spec",        "model",        "color",         "grade",
    "unit",        "piece_unit", "weight_unit", "volume_unit", "package_unit", "package_piece", "item_weight",
    "item_volume", "l",          "w",           "h",           "stock_meter",  "bar_code",      "factory",
    "origin",      "descr",      "p_price",     "s_price",     "supplier_id",  "supplier_name",
};

// A picked line's package weight and volume: its per-item values times the pieces of a
// package, as the goods editor derives them. False when a product does not fit; the line then
// keeps what it had.
bool PoDerivePackages(CMyListCtrl& grid, int rowId)
{
    CRZTable* line = grid.GetItemData(rowId);
    // Without a positive piece count there is nothing to multiply by. That counts as success, so
    // no warning follows.
    if (line == nullptr || pss_numbers::WholePrefix(line->GetValue("package_piece").str()) <= 0)
        return true;
    bool fits = true;
    for (const auto& [item, package] :
         {std::pair{"item_weight", "package_weight"}, std::pair{"item_volume", "package_volume"}}) {
        // An empty per-item value leaves the package value alone instead of writing a zero.
        if (line->GetValue(item).IsEmpty())
            continue;
        const std::optional<std::string> value =
            pss_numbers::PackageValue(line->GetValue(item).str(), line->GetValue("package_piece").str());
        // A weight that does not fit does not stop the volume from being worked out; the result
        // only remembers that one of them failed.
        if (!value) {
            fits = false;
            continue;
        }
        // An item_weight of 2.5 with 4 pieces gives a package_weight of 10. It goes into both the
        // cell and the record, so that what is shown and what is held agree.
        CRZPSSOrderEditor::SetLineValue(grid, rowId, package, CString(value->c_str()));
        line->SetValue(package, value->c_str());
    }
    return fits;
}

} // namespace

// Opens the goods picker for the order's supplier and warehouse and appends one line for each new
// goods number. The picked fields include no quantity, so the order's totals are not recalculated
// here.
void CRZPSSPurchaseOrderDlg::AddGoodsFromPicker()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 1024, 700);
    args.mode = 1; // the supplier's goods
    for (const char* field : {"supplier_id", "supplier_name", "warehouse_id"})
        args.SetField(field, GetItemValue(m_tableName, field));
    std::unique_ptr<CMyDialog> picker = CreateDialogByName("CWarehouseSelectGoodsForInDlg", args);
    if (!picker)
        return;
    const INT_PTR result = picker->DoModal();
    std::vector<std::unique_ptr<CRZTable>> picked;
    // The choice is copied into records of our own while the picker still exists, because its
    // selection goes away with it.
    if (auto* chooser = dynamic_cast<CSelectOrderDlg*>(picker.get()); chooser != nullptr && result == IDOK) {
        for (const CRZTable* record : chooser->m_selectedRecords.Records()) {
            if (record == nullptr)
                continue;
            auto line = std::make_unique<CRZTable>();
            for (const char* field : kPoPickedFields)
                line->SetValue(field, record->GetValue(field));
            picked.push_back(std::move(line));
        }
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    if (result == IDOK && !picked.empty()) {
        // The numbers already listed, once; each picked record is tested against it.
        std::set<std::string> listed;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (const CRZTable* line = grid->GetItemData(grid->GetRowId(pos)))
                listed.insert(line->GetValue("number").str());
        }
        // For an order of type "in" each added line starts with is_bonded at "0"; for other types
        // the field is not set.
        const bool bonded = m_record.GetValue("order_type") == "in";
        int firstRow = 0;
        bool fits = true;
        grid->BeginUpdate();
        for (std::unique_ptr<CRZTable>& line : picked) {
            const std::string number = line->GetValue("number").str();
            // Skips goods without a number and goods already listed. The insert also records each
            // accepted number, so with A in the list and A, B, B picked, one line for B is added.
            if (number.empty() || !listed.insert(number).second)
                continue;
            if (bonded)
                line->SetValue("is_bonded", "0");
            // A row id of 0 means the list did not take the record, which the unique_ptr then
            // frees. On success the pointer is released, since the list now holds the record.
            const int rowId = AddRecordToList(line.get(), list, -1);
            if (rowId == 0)
                continue;
            (void)line.release();
            // The call stands before the && so that it runs for each line even after an earlier
            // one failed.
            fits = PoDerivePackages(*grid, rowId) && fits;
            if (firstRow == 0)
                firstRow = rowId;
        }
        grid->EndUpdate();
        // One warning covers all the lines, after the grid has been redrawn.
        if (!fits)
            (void)ShowWarning(kGoodsQuantityOutOfRange);
        // Selects the first line added. If every pick was skipped, the selection stays and the
        // list is not marked as modified.
        if (firstRow != 0) {
            (void)grid->SetCurSel(grid->GetRowIndex(firstRow));
            list->SetModified(TRUE);
        }
    }
    if (result == IDOK)
        grid->SetFocus();
    // Runs after a cancelled picker as well.
    UpdateButtons();
}

// Appends a copy of the selected line as a new, unsaved line: the purchase data stays, and what
// belongs to the stock-in of the original is cleared.
void CRZPSSPurchaseOrderDlg::CopyGoodsLine()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    // A row id of 0 stands for no selection, and a missing grid gives the same, so the one null
    // test on source covers both.
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* source = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (source == nullptr)
        return;
    auto copy = std::make_unique<CRZTable>();
    copy->CopyFrom(*source);
    // The line as shown: what was typed into its cells and not saved yet is copied too.
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        // The sequence number belongs to the row's place in the list, not to the goods, so it is
        // not copied.
        if (info == nullptr || info->m_item == nullptr || info->Name().IsEmpty() || info->Name() == "seq")
            continue;
        // Cells hold GBK text and records UTF-8, hence the conversion; without it Chinese names
        // would be garbled in the copy.
        copy->SetValue(info->Name(),
                       CString(platform::GbkToUtf8String(grid->GetItemText(rowId, column).str()).c_str()));
    }
    // Clearing the id makes the copy a new line and not a second hold on the stored one. This has
    // to follow the loop over the cells, which would otherwise fill quantity, lc and subtotal
    // again.
    for (const char* field :
         {"id", "quantity", "bulk_quantity", "package_quantity", "lc", "trace_code", "subtotal"})
        copy->SetValue(field, CString());
    // The purchase subtotal of the copy is its own: its price times its purchase quantity.
    const std::optional<std::string> purchase =
        pss_numbers::LineSubtotal(copy->GetValue("p_price").str(), copy->GetValue("p_quantity").str());
    // A price of 12.5 and a purchase quantity of 4 give 50. If the product does not fit, the
    // subtotal is left empty.
    copy->SetValue("p_subtotal", purchase ? CString(purchase->c_str()) : CString());
    const int added = AddRecordToList(copy.get(), list, -1);
    if (added == 0)
        return;
    (void)copy.release();
    list->SetModified(TRUE);
    // The copy brings a purchase subtotal of its own, so p_total_fee has to be added up again.
    ApplyListTotals();
    UpdateButtons();
}

void CRZPSSPurchaseOrderDlg::EnsureBlankLine()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    std::vector<int> empty;
    bool savedEmpty = false;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        // Empty is judged by the quantity cell alone: a line that already has a number or a name
        // but a zero quantity counts as empty too.
        if (!IsZeroQuantity(grid->GetItemTextByName(rowId, "quantity")))
            continue;
        empty.push_back(rowId);
        const CRZTable* line = grid->GetItemData(rowId);
        // A positive id marks a line the service already stores. Such lines are not removed here,
        // even when empty.
        savedEmpty = savedEmpty || (line != nullptr && IsPositiveIntString(line->GetValue("id").str()));
    }
    // A new line is added only when every line has a quantity, which includes a list with no lines
    // at all.
    if (empty.empty()) {
        auto line = std::make_unique<CRZTable>();
        if (AddRecordToList(line.get(), list, -1) != 0)
            (void)line.release();
        return;
    }
    // Chooses the unsaved empty line that stays, preferring the selected one so that the user's
    // row does not vanish. With rows 3, 5 and 8 empty and 5 selected, 3 and 8 go. If one of the
    // empty lines is stored, it serves as the blank line, keep stays 0 and all the unsaved ones
    // go.
    int keep = 0;
    if (!savedEmpty) {
        const int selected = grid->GetSelectedItem();
        keep = empty.front();
        for (int rowId : empty) {
            if (rowId == selected)
                keep = selected;
        }
    }
    CRZTableContainer* container = FindTableContainer(kGoodsList);
    // Works from the row ids collected above and not from positions, which shift as rows are
    // deleted.
    for (int rowId : empty) {
        // Fetched before the row is deleted, as the row id no longer leads to the record
        // afterwards.
        CRZTable* line = grid->GetItemData(rowId);
        if (rowId == keep || (line != nullptr && IsPositiveIntString(line->GetValue("id").str())))
            continue;
        grid->DeleteItem(rowId);
        if (container != nullptr && line != nullptr) {
            // The record leaves the container before it is deleted, so the container does not keep
            // a pointer to freed memory.
            container->DetachTable(line);
            delete line;
        }
    }
}

// Works in two steps: the first chain updates what depends directly on the edited column, the
// second brings subtotals and order totals up to date. quantity takes part in both.
void CRZPSSPurchaseOrderDlg::OnGoodsCellChanged(int rowId, int columnIndex)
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
        PaintRowState(grid, rowId, line);
        if (const CString descr = QuantityDescription(*grid, rowId, *line); !descr.IsEmpty())
            (void)grid->SetItemTextByName(rowId, "descr", descr);
    } else if (name == "package_quantity" || name == "bulk_quantity") {
        CalcGoodsServiceFees(line, grid, rowId, 0, "quantity");
    } else if (name == "lc") {
        // Only notes that a search is due; several location edits before the tick lead to a single
        // search.
        m_locationSearchPending = 1;
        ArmLookupTimer();
    } else if (name == "v_unloading_rate" || name == "v_unloading") {
        CalcRowUnloadingFee(grid, rowId);
    } else if (name == "r_w" || name == "r_h" || name == "r_l") {
        RecalcMeasuredVolume(rowId);
    }
    // Subtotals come before totals, which are summed from them. With a price of 3, changing the
    // quantity from 4 to 5 makes the subtotal 15 and raises total_fee by 3.
    if (name == "quantity" || name == "p_quantity" || name == "p_price") {
        (void)RecalcSubtotals(rowId);
        // Every change that moves a subtotal moves the order's totals with it.
        ApplyListTotals();
    } else if (column->m_item != nullptr && column->m_item->db_type == ValueKind::Money) {
        ApplyListTotals();
    } else if (name == "v_unloading_rate" || name == "v_unloading") {
        ApplyListTotals();
    }
}

bool CRZPSSPurchaseOrderDlg::RecalcSubtotals(int rowId)
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return false;
    const std::string price = grid->GetItemTextByName(rowId, "p_price").str();
    const std::optional<std::string> purchase =
        pss_numbers::LineSubtotal(price, grid->GetItemTextByName(rowId, "p_quantity").str());
    const std::optional<std::string> stocked =
        pss_numbers::LineSubtotal(price, grid->GetItemTextByName(rowId, "quantity").str());
    // Both products are worked out before either is written, so the two subtotals stay a matching
    // pair. A price of 10 with 5 ordered and 3 received gives 50 and 30.
    if (!purchase || !stocked) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return false;
    }
    SetLineValue(*grid, rowId, "p_subtotal", CString(purchase->c_str()));
    SetLineValue(*grid, rowId, "subtotal", CString(stocked->c_str()));
    return true;
}

void CRZPSSPurchaseOrderDlg::RecalcMeasuredVolume(int rowId)
{
    CMyListCtrl* grid = GoodsGrid();
    CRZTable* line = grid != nullptr ? grid->GetItemData(rowId) : nullptr;
    if (line == nullptr)
        return;
    // Reads the cell when the grid has that column, since it holds the latest typing, and the
    // record when the column is not shown.
    const auto cell = [&](const char* name) {
        return grid->FindColumnByName(name) != nullptr ? grid->GetItemTextByName(rowId, name).str()
                                                       : line->GetValue(name).str();
    };
    const std::optional<std::string> volume =
        pss_numbers::LineVolume(cell("r_l"), cell("r_w"), cell("r_h"), line->GetValue("volume_unit").str());
    // If the product does not fit, the old volume stays in both the record and the cell.
    if (!volume) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    line->SetValue("volume", volume->c_str());
    if (grid->FindColumnByName("volume") != nullptr)
        (void)grid->SetItemTextByName(rowId, "volume", CString(volume->c_str()));
}

void CRZPSSPurchaseOrderDlg::ApplyListTotals()
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    const struct {
        const char* column;
        const char* field;
    } totals[] = {{"subtotal", "total_fee"}, {"p_subtotal", "p_total_fee"}};
    for (const auto& total : totals) {
        CControlItem* item = FindItemIn(m_tableName, total.field);
        // A total is left untouched when the form lacks its field or the grid lacks its column, so
        // a layout without subtotals does not reset it.
        if (item == nullptr || grid->FindColumnByName(total.column) == nullptr)
            continue;
        const std::string sum = grid->GetColumnTotal(total.column);
        const std::optional<INT64> now = pss_numbers::ReadChecked(sum, pss_numbers::kQuantityDecimals);
        const std::optional<INT64> shown = pss_numbers::ReadChecked(
            GetItemValue(m_tableName, total.field).str(), pss_numbers::kQuantityDecimals);
        // A sum that cannot be read within range leaves the old total standing, and the loop still
        // goes on to the other total.
        if (!now) {
            (void)ShowWarning(kGoodsQuantityOutOfRange);
            continue;
        }
        // Compares numbers and not text, so "100" and "100.00" count as equal and an unchanged
        // total does not mark the order as modified. A shown value that cannot be read is
        // replaced.
        if (shown && *shown == *now)
            continue;
        SetItemValue(m_tableName, total.field, CString(sum.c_str()));
        item->SetModified(TRUE);
    }
}
