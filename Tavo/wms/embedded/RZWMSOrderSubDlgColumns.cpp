// The embedded warehouse order form's goods grid columns: which cells are edited with which
// editor and value kind (by order type, batch setting, warehouse mode and form table), the
// second set-up when the grid is switched to editing, and each reply row's derived fields.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <initializer_list>

namespace
{

// Quantity text is parsed to an integer scaled by this many decimals before it is formatted, so
// "2.5" is held as 2500000.
constexpr int kGoodsQuantityDecimals = 6;

// Names are compared whole, so a list holding "b_40" does not take in "b_40_rate". The rate and
// count lists below rely on that.
bool ColumnIn(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

// An editable column of that editor and value kind; a null kind keeps the definition's.
void EditAs(CControlItem& column, const char* editor, const char* valueKind, int length = 0)
{
    column.type = editor;
    if (valueKind)
        column.db_type = valueKind;
    // The default of 0 leaves the definition's length, so a caller passes a length only where the
    // column needs its own.
    if (length > 0)
        column.length = length;
}

// Emptying the editor kind is what takes a column out of editing. Its value kind, length and
// format bits stay as they were.
void ReadOnly(CControlItem& column)
{
    column.type.Empty();
}

} // namespace

// Passes each column's name through two rule chains: quantities, batch and place in the first, the
// rest in the second. No name stands in both, so a column gets one rule at most, and a column that
// no rule matches keeps its definition. The direction comes from parentRecord, the batch setting
// from the form's own m_record.
void CRZWMSOrderSubDlg::SetupEditableColumns(CControlItem* grid)
{
    if (!grid)
        return;
    // Without a parent record both flags are false, and the order counts as neither in nor out:
    // pallet_number is then editable, while quality and production_date keep their definition.
    const bool inOrder = parentRecord && parentRecord->GetValue("order_type") == "in";
    const bool outOrder = parentRecord && parentRecord->GetValue("order_type") == "out";
    const bool batchOrder = m_record.GetValue("is_batch") == "1";
    const bool multiWarehouse = DialogEnvironment().GetMultiWarehouse() == "multi";
    for (CControlItem* column : grid->GetChildren()) {
        column->namealign = kAlignCenter;
        const CString& name = column->name;
        // The quantities, batch and place keep the grid's definition on a batch order.
        if (!batchOrder) {
            // Branch order matters for batch and warehouse_location_code: the read-only case
            // stands before the plain one, which would otherwise catch the name first. For batch
            // the form's table decides, for the location the order type.
            if (name == "package_quantity")
                EditAs(*column, "edit", "int", 12);
            else if (name == "bulk_quantity" || name == "quantity")
                EditAs(*column, "edit", "float", 12);
            else if (name == "warehouse_name" && multiWarehouse && inOrder)
                EditAs(*column, "combo", "string");
            else if (name == "batch" && m_tableName == "WMS_OUT_ORDER")
                ReadOnly(*column);
            else if (name == "batch")
                EditAs(*column, "edit", "string");
            else if (name == "warehouse_location_code" && outOrder)
                ReadOnly(*column);
            else if (name == "warehouse_location_code")
                EditAs(*column, "combo", "string", 16);
        }
        // This chain stands outside the batch test, so these columns are set up on batch orders as
        // well.
        if (name == "pallet_number") {
            if (outOrder)
                ReadOnly(*column);
            else
                EditAs(*column, "edit", "string", 16);
        } else if (name == "is_bonded" || name == "is_unqualified") {
            if (outOrder) {
                ReadOnly(*column);
            } else {
                EditAs(*column, "combo", "bool", 16);
                // The flags are added with OR, so format bits the definition already set survive.
                column->fmt |= kFmtReadOnly | kFmtCoded;
            }
        } else if ((name == "quality" || name == "grade") && inOrder) {
            // On an order that is not incoming, both names fail this test, match nothing further
            // down and stay as defined.
            EditAs(*column, "edit", "string");
        } else if (name == "remark") {
            EditAs(*column, "edit", "string", 255);
        } else if ((name == "production_date" || name == "expiry_date") && inOrder) {
            EditAs(*column, "date", "datetime");
        } else if (name == "price") {
            EditAs(*column, "edit", "money");
        } else if (name == "goods_source") {
            EditAs(*column, "edit", "string");
        } else if (ColumnIn(name,
                            {"v_unloading_rate", "w_unloading_rate", "v_forklift_rate", "w_forklift_rate",
                             "b_40_rate", "b_20_rate", "pallet_b_rate", "pallet_s_rate", "v_sorting_rate",
                             "w_sorting_rate", "packing_rate", "labeling_rate"})) {
            EditAs(*column, "edit", "float");
        } else if (ColumnIn(name, {"v_unloading", "w_unloading", "v_forklift", "w_forklift", "v_sorting",
                                   "w_sorting"})) {
            // The null kind keeps the definition's value kind here. PrepareGoodsColumnsForEdit
            // sets float for the unloading and forklift columns instead.
            EditAs(*column, "edit", nullptr);
        } else if (ColumnIn(name, {"b_40", "b_20", "pallet_b", "pallet_s", "label_count", "packing_count"})) {
            EditAs(*column, "edit", "int");
        } else if (ColumnIn(name,
                            {"unloading_fee", "forklift_fee", "unstuffing_fee", "advanced_fee", "in_fee",
                             "out_fee", "packing_fee", "process_fee", "labeling_fee", "sorting_fee",
                             "palletizing_fee", "express_fee", "other_fee", "manage_fee", "prepay"})) {
            EditAs(*column, "edit", "money");
        } else if (name == "i_weight" && inOrder) {
            EditAs(*column, "edit", nullptr);
        }
    }
}

// Works on the same column items as SetupEditableColumns and overwrites what it finds there,
// without looking at order type, batch setting or warehouse mode. A date column, for example,
// becomes editable here on any order. Columns not named here keep their earlier set-up.
void CRZWMSOrderSubDlg::PrepareGoodsColumnsForEdit(CControlItem* grid)
{
    if (!grid)
        return;
    for (CControlItem* column : grid->GetChildren()) {
        column->namealign = kAlignCenter;
        const CString& name = column->name;
        if (ColumnIn(name, {"package_quantity", "bulk_quantity", "quantity", "batch", "pallet_number",
                            "warehouse_location_code", "number", "warehouse_name"})) {
            // The columns that say which goods, how many and where are closed for editing here,
            // including those the first set-up may have opened.
            ReadOnly(*column);
            // ReadOnly changes the definition alone, so controls already made for the column have
            // to be removed separately.
            item_windows::DestroyControls(*column);
        } else if (name == "is_bonded") {
            EditAs(*column, "combo", "bool");
            column->fmt |= kFmtReadOnly;
            // A row without a value of its own starts from "0" in this bool column.
            column->default_value = "0";
        } else if (name == "production_date" || name == "expiry_date") {
            EditAs(*column, "date", "datetime");
        } else if (name == "grade" || name == "goods_source") {
            EditAs(*column, "edit", "string");
        } else if (name == "remark") {
            EditAs(*column, "edit", "string", 255);
        } else if (ColumnIn(name,
                            {"v_unloading_rate", "w_unloading_rate", "v_forklift_rate", "w_forklift_rate",
                             "b_40_rate", "b_20_rate", "pallet_b_rate", "pallet_s_rate", "v_unloading",
                             "w_unloading", "v_forklift", "w_forklift"})) {
            EditAs(*column, "edit", "float");
        } else if (ColumnIn(name, {"b_40", "b_20", "pallet_b", "pallet_s", "label_count", "packing_count"})) {
            EditAs(*column, "edit", "int");
        } else if (ColumnIn(name, {"unloading_fee", "forklift_fee", "unstuffing_fee", "advanced_fee",
                                   "in_fee", "out_fee", "packing_fee", "process_fee", "labeling_fee",
                                   "sorting_fee", "palletizing_fee", "express_fee", "other_fee", "prepay"})) {
            EditAs(*column, "edit", "money");
        }
    }
    // The grid is redrawn only if the item is a list whose window already exists. The cast also
    // gives null for a missing window or one of another class, so calling this before the window
    // is created changes just the definitions.
    if (grid->type == ControlKind::List) {
        if (CMyListCtrl* list = dynamic_cast<CMyListCtrl*>(grid->window); list && list->GetSafeHwnd())
            list->BlitToScreen();
    }
}

// Fills derived fields in the reply row itself, so it has to run before the row is loaded or shown
// elsewhere.
void CRZWMSOrderSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (!row)
        return;
    // An empty quantity leaves descr as the reply gave it. A quantity of "0" is not empty and is
    // formatted like any other.
    const std::string quantity = row->GetChildValue("quantity");
    if (!quantity.empty()) {
        // The whole row is loaded into a temporary record because FormatGoodsQuantity takes the
        // goods' other fields from a record, not from a parameter item.
        CRZTable goods;
        goods.LoadFromItem(row);
        const CString descr = FormatGoodsQuantity(ParseFixedPoint(quantity, kGoodsQuantityDecimals), &goods);
        row->SetChildValue("descr", descr.str());
    }
    // trace_code is a fallback: it is copied only into an empty i_number, so a number that came
    // with the row is kept.
    if (row->GetChildValue("i_number").empty() && !row->GetChildValue("trace_code").empty())
        row->SetChildValue("i_number", row->GetChildValue("trace_code"));
}
