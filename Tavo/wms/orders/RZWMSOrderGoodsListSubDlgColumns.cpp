// The goods list's in-place editors: which columns can be typed into, picked or only copied,
// by the order's bill type and order type, and the corrections a finished order allows.

#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/WmsGridNames.h"

#include <initializer_list>

namespace
{

// The editor of a column; length 0 keeps the column's own.
void SetEditor(CControlItem& column, const char* kind, bool readOnly = false, int length = 0)
{
    column.type = kind;
    // The read-only bit is set or cleared on each call and the other format bits stay as they are,
    // so a column locked for one kind of order opens again when the rule is applied for another.
    if (readOnly)
        column.fmt |= kFmtReadOnly;
    else
        column.fmt &= ~kFmtReadOnly;
    if (length > 0)
        column.length = length;
}

// Empties the type alone: format bits, length and db_type stay, so a later SetEditor call finds
// the column's own length and flags again.
void NoEditor(CControlItem& column)
{
    column.type.Empty();
}

// Typed on a stock-in line and shown read-only on the others under bill type "D"; the other rule
// makes them read-only for each order type.
const std::initializer_list<const char*> kIdentityColumns = {
    "in_name", "trace_code", "sn", "number_1", "number_2", "number_3", "gattr_1", "gattr_2", "gattr_3"};
const std::initializer_list<const char*> kItemMeasures = {"goods_source", "item_weight", "item_gross",
                                                          "item_tare",    "item_volume", "item_area",
                                                          "item_length",  "item_piece"};
// Typed whatever the order type, and the column keeps its own db_type; kFees differs just in
// forcing "money".
const std::initializer_list<const char*> kRatesAndCounts = {"price",
                                                            "pallet_quantity",
                                                            "v_unloading_rate",
                                                            "w_unloading_rate",
                                                            "v_forklift_rate",
                                                            "w_forklift_rate",
                                                            "b_40_rate",
                                                            "b_20_rate",
                                                            "pallet_b_rate",
                                                            "pallet_s_rate",
                                                            "v_sorting_rate",
                                                            "w_sorting_rate",
                                                            "packing_rate",
                                                            "labeling_rate",
                                                            "reinforce_rate",
                                                            "coding_rate",
                                                            "tear_rate",
                                                            "daub_rate",
                                                            "winding_rate",
                                                            "v_unloading",
                                                            "w_unloading",
                                                            "v_forklift",
                                                            "w_forklift",
                                                            "v_sorting",
                                                            "w_sorting",
                                                            "reinforce_count",
                                                            "coding_count",
                                                            "tear_count",
                                                            "daub_count",
                                                            "winding_count",
                                                            "b_40",
                                                            "b_20",
                                                            "pallet_b",
                                                            "pallet_s",
                                                            "label_count",
                                                            "packing_count"};
const std::initializer_list<const char*> kFees = {
    "unloading_fee",   "forklift_fee", "unstuffing_fee", "advanced_fee", "in_fee",
    "out_fee",         "packing_fee",  "process_fee",    "labeling_fee", "sorting_fee",
    "palletizing_fee", "express_fee",  "other_fee",      "manage_fee",   "prepay",
    "reinforce_fee",   "tear_fee",     "daub_fee",       "winding_fee"};
// Typed on stock-in lines; for other order types the rule leaves these columns exactly as it found
// them, editor included.
const std::initializer_list<const char*> kDimensions = {
    "i_weight", "item_c_weight", "i_volume", "item_c_volume", "r_l",    "r_w",    "r_h",   "l", "w",
    "h",        "p_l",           "p_w",      "p_h",           "param1", "param2", "param3"};

// Bill type "D": the corrections of the warehouse's own orders.
void ApplyDirectBillRule(CControlItem& column, const CString& orderType)
{
    // The first branch that names the column decides, and a column no branch names keeps its type,
    // format and length. That is the opposite of ApplyOtherBillRule, whose last branch takes the
    // editor away, so a new column has to be listed here before this rule has an effect on it.
    const CString& name = column.name;
    // The two flags are not opposites: an order type that is neither "in" nor "out" leaves both
    // false. Such a line can type item_weight and pick a location, because those ask for not out,
    // while its sn is read-only and its quality untouched, because those ask for in.
    const bool in = orderType == "in";
    const bool out = orderType == "out";
    if (name == "piece") {
        SetEditor(column, "edit");
    } else if (IsNameOneOf(name, kIdentityColumns)) {
        SetEditor(column, "edit", !in);
    } else if (IsNameOneOf(name, {"package_quantity", "bulk_quantity", "quantity"})) {
        SetEditor(column, "edit", false, 12);
    } else if (name == "batch") {
        SetEditor(column, "edit", out);
    } else if (IsNameOneOf(name, kItemMeasures)) {
        // Taking the type away is stronger than the read-only bit: a stock-out line gets no edit
        // box here, where its batch gets a locked one.
        if (out)
            NoEditor(column);
        else
            SetEditor(column, "edit");
    } else if (IsNameOneOf(name, {"warehouse_location_code", "label_color"})) {
        if (out)
            NoEditor(column);
        else
            SetEditor(column, "combo", false, 16);
    } else if (IsNameOneOf(name, {"number", "name", "en_name"})) {
        SetEditor(column, "edit", true);
    } else if (name == "pallet_number") {
        if (out)
            NoEditor(column);
        else
            SetEditor(column, "edit", false, 16);
    } else if (IsNameOneOf(name, {"is_bonded", "is_unqualified"})) {
        if (out) {
            NoEditor(column);
        } else {
            // SetEditor handles just the read-only bit of fmt, so the coded bit is added after it.
            // The out branch clears neither bit, as NoEditor touches the type alone.
            SetEditor(column, "combo", true, 16);
            column.fmt |= kFmtCoded;
        }
    } else if (IsNameOneOf(name, {"quality", "grade"})) {
        // Without an else, a line that is not stock-in keeps whatever editor the column already
        // had; compare the measures above, where stock-out empties it.
        if (in)
            SetEditor(column, "edit");
    } else if (name == "remark") {
        SetEditor(column, "edit", false, 255);
    } else if (IsNameOneOf(name, {"production_date", "expiry_date"})) {
        if (in)
            SetEditor(column, "date");
    } else if (IsNameOneOf(name, kRatesAndCounts)) {
        SetEditor(column, "edit");
    } else if (IsNameOneOf(name, kFees)) {
        SetEditor(column, "edit");
        column.db_type = "money";
    } else if (IsNameOneOf(name, kDimensions)) {
        if (in)
            SetEditor(column, "edit");
    } else if (name == "package") {
        SetEditor(column, "combo");
    }
}

// Every other bill type: only a stock-in line's quality is typed; some columns can be copied.
void ApplyOtherBillRule(CControlItem& column, const CString& orderType)
{
    const CString& name = column.name;
    if (name == "quality") {
        // Only "in" gives a false readOnly: a stock-out line, or an order type that is neither,
        // gets a locked box.
        SetEditor(column, "edit", orderType != "in");
    } else if (IsNameOneOf(name, {"warehouse_location_code", "sn", "trace_code", "in_name", "number_1",
                                  "number_2", "number_3", "gattr_1", "gattr_2", "gattr_3", "quantity"})) {
        SetEditor(column, "edit", true);
    } else {
        // Catches each name not listed above, so a column added to the list is without an editor
        // under this rule until it is named.
        NoEditor(column);
    }
}

} // namespace

void CRZWMSOrderGoodsListSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list || !parentRecord)
        return;
    // The compare is exact, so an empty or unknown bill_type falls to ApplyOtherBillRule, the
    // narrower of the two.
    const bool direct = parentRecord->GetValue("bill_type") == "D";
    const CString orderType = parentRecord->GetValue("order_type");
    for (CControlItem* column : list->GetChildren()) {
        column->valuealign = kAlignCenter;
        if (direct)
            ApplyDirectBillRule(*column, orderType);
        else
            ApplyOtherBillRule(*column, orderType);
    }
}

void CRZWMSOrderGoodsListSubDlg::SetupColumns(CControlItem* list)
{
    if (!list || !parentRecord || parentRecord->GetValue("bill_type") != "D")
        return;
    // A column not named below changes its alignment and nothing else, so what
    // SetupEditableColumns gave it stands.
    for (CControlItem* column : list->GetChildren()) {
        column->valuealign = kAlignCenter;
        const CString& name = column->name;
        // SetEditor clears the read-only bit, which opens batch even on a stock-out order, where
        // ApplyDirectBillRule locks it. No length is passed, so a limit such as 12 on quantity
        // stays.
        if (IsNameOneOf(name, {"package_quantity", "batch", "bulk_quantity", "quantity"})) {
            SetEditor(*column, "edit");
        } else if (IsNameOneOf(name,
                               {"pallet_number", "warehouse_location_code", "number", "warehouse_name"})) {
            NoEditor(*column);
            // NoEditor just empties the type; controls already made for the column have to be
            // destroyed as well, or they would outlive it.
            item_windows::DestroyControls(*column);
        } else if (name == "is_bonded") {
            // From here on the branches write type and db_type themselves and, this one apart,
            // leave fmt alone: a column whose read-only bit is set stays locked with its new type.
            column->type = "combo";
            column->db_type = "bool";
            column->fmt |= kFmtReadOnly;
            column->default_value = "0";
        } else if (IsNameOneOf(name, {"production_date", "expiry_date"})) {
            column->type = "date";
            column->db_type = "datetime";
        } else if (IsNameOneOf(name, {"grade", "goods_source"})) {
            column->type = "edit";
            column->db_type = "string";
        } else if (name == "remark") {
            column->type = "edit";
            column->db_type = "string";
            column->length = 255;
        } else if (IsNameOneOf(name,
                               {"v_unloading_rate", "w_unloading_rate", "v_forklift_rate", "w_forklift_rate",
                                "b_40_rate", "b_20_rate", "pallet_b_rate", "pallet_s_rate"})) {
            column->type = "edit";
            column->db_type = "float";
        } else if (IsNameOneOf(name, {"v_unloading", "w_unloading", "v_forklift", "w_forklift", "b_40",
                                      "b_20", "pallet_b", "pallet_s", "label_count", "packing_count"})) {
            column->type = "edit";
            column->db_type = "int";
        } else if (IsNameOneOf(name,
                               {"unloading_fee", "forklift_fee", "unstuffing_fee", "advanced_fee", "in_fee",
                                "out_fee", "packing_fee", "process_fee", "labeling_fee", "sorting_fee",
                                "palletizing_fee", "express_fee", "other_fee", "prepay"})) {
            column->type = "edit";
            column->db_type = "money";
        }
    }
    // One refresh after the loop covers all the column changes. It needs both a grid and a
    // List-type item; otherwise the model is changed and nothing is drawn.
    if (CMyListCtrl* grid = GridOfList(list); grid && list->type == ControlKind::List)
        grid->BlitToScreen();
}
