// The embedded warehouse order form's fee fields: the fee items a host adds, the recomputation
// an edited field sets off, the sums of the money items into their totals, and the goods grid's
// column totals carried into the owner.

#include "Tavo/controls/Palette.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// A right-aligned caption, as the fee panel lays its items out.

struct FeeItemSpec {
    const char* name;
    // True aligns the caption right; false leaves the alignment that the column definition gave.
    bool rightCaption;
    int length; // 0: as the definition says
};

// Items are added in this order. StyleInfoItems runs when total_fee is added, so the entries after
// it, settlement_type, prepay and monthly, join the container after that pass. Moving an entry
// across total_fee changes whether the pass can reach it.
const FeeItemSpec kFeeItemSpecs[] = {
    {"r_freight", false, 0},
    {"r_unloading_fee", false, 0},
    {"r_other_fee", false, 0},
    {"r_total_fee", false, 0},
    {"packing_count", true, 0},
    {"packing_fee", false, 0},
    {"w_unloading", false, 0},
    {"w_unloading_rate", false, 0},
    {"v_unloading", false, 0},
    {"v_unloading_rate", false, 0},
    {"unloading_fee", false, 0},
    {"w_forklift", false, 0},
    {"w_forklift_rate", false, 0},
    {"v_forklift", false, 0},
    {"v_forklift_rate", false, 0},
    {"forklift_fee", false, 0},
    {"label_count", false, 0},
    {"labeling_fee", false, 0},
    {"sorting_fee", false, 0},
    {"in_fee", true, 0},
    {"b_40", true, 12},
    {"b_40_rate", true, 12},
    {"b_20", true, 12},
    {"b_20_rate", true, 12},
    {"unstuffing_fee", false, 0},
    {"manage_fee", true, 0},
    {"other_fee", true, 0},
    {"pallet_b", true, 12},
    {"pallet_b_rate", true, 12},
    {"pallet_s", true, 12},
    {"pallet_s_rate", true, 12},
    {"palletizing_fee", true, 0},
    {"total_fee", true, 0},
    {"settlement_type", true, 0},
    {"prepay", true, 0},
    {"monthly", true, 0},
};

bool NameIn(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

} // namespace

// Can be called again on the same container: a name already present is skipped with its settings
// untouched, so a second call adds nothing. The styling pass is tied to adding total_fee and is
// skipped along with it.
void CRZWMSOrderSubDlg::AddFeeItems(const UITableDef* table, CControlItem* container)
{
    if (!container)
        return;
    for (const FeeItemSpec& spec : kFeeItemSpecs) {
        if (container->FindItemSz(spec.name))
            continue;
        auto* item = new CControlItem;
        item->name = spec.name;
        const bool settlement = std::string(spec.name) == "settlement_type";
        // The editor kind is set first because ApplyColumnDef is given it as an argument.
        item->type = settlement ? "combo" : "edit";
        (void)ApplyColumnDef(item, table, item->type.str().c_str(), 0, 0, 0, 0, 0, false);
        // Caption alignment and length follow ApplyColumnDef, so that the values from the table
        // above win over the definition's.
        if (spec.rightCaption)
            item->namealign = kAlignRight;
        if (spec.length > 0)
            item->length = spec.length;
        if (settlement) {
            item->fmt |= kFmtReadOnly;
            // The three choices are a fallback for a definition that brings none. Adding them
            // regardless would list them beside the defined ones.
            if (item->GetChildCount() == 0) {
                (void)item->AddItem("prepay", "现付", "prepay", nullptr, nullptr, 0);
                (void)item->AddItem("monthly", "月结", "monthly", nullptr, nullptr, 0);
                (void)item->AddItem("prepay_monthly", "现付月结", "prepay_monthly", nullptr, nullptr, 0);
            }
        }
        const bool total = std::string(spec.name) == "total_fee";
        if (total) {
            // The total is written by the summing code, so its field is closed to typing.
            item->fmt |= kFmtReadOnly;
            item->text_color = kPaletteRed250Text;
        }
        container->AddChild(item);
        // The whole panel reads as information once its total is there.
        if (total)
            StyleInfoItems(container);
    }
}

// Runs in two steps: a changed money item is first summed into a total, then the item's name
// decides what else is recomputed. Some branches return early and so bypass CMyOrderDlg; the rest
// end in its handler.
void CRZWMSOrderSubDlg::OnItemModified(int code, int id)
{
    if (!IsEditable())
        return;
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    const CString& name = item->name;
    // The two totals are left out because a total must not set off its own summing. The delivery
    // total is tried first; total_fee gets the sum only if the form has no r_total_fee or
    // SumIntoTotal turns it down.
    if (name != "r_total_fee" && name != "total_fee" && item->db_type == ValueKind::Money) {
        CControlItem* deliveryTotal = FindItemIn(m_tableName.str().c_str(), "r_total_fee");
        if (!deliveryTotal || !SumIntoTotal(item, deliveryTotal))
            (void)SumIntoTotal(item, FindItemIn(m_tableName.str().c_str(), "total_fee"));
    }
    if (name == "gross") {
        INT64 rate = 0;
        INT64 gross = 0;
        // Without a usable, non-zero rate the unloading fee is left as it stands, so a fee entered
        // by hand is not replaced by 0.
        if (ParseFixedPointChecked(m_record.GetValue("unloading_rate").GetString(), 2, rate) && rate != 0) {
            // gross (6 decimals) x rate (2 decimals): 8 decimals, exact; half a cent out, then cut.
            INT64 product = 0;
            // With gross 1.5 and rate 2.35 this is 1500000 x 235 = 352500000. Adding 500000 gives
            // 353000000, which reads 3.53000000 and is cut to 3.53. Both the multiplication and
            // the addition are checked for overflow.
            if (!ParseFixedPointChecked(item->GetValue().GetString(), 6, gross) ||
                !FixedCheckedMul(gross, rate, product) ||
                !FixedCheckedAdd(product, product >= 0 ? 500000 : -500000, product)) {
                // After the message the fee keeps its former value.
                ShowWarningDlg(kAmountOverflowMessage, this);
            } else if (CControlItem* fee = FindItemIn(m_tableName.str().c_str(), "r_unloading_fee")) {
                fee->SetValue(TruncateDecimals(FixedToString(product, 8), 2).c_str());
            }
        }
    } else if (name == "carrier_name" || name == "driver_name") {
        // Typing only marks the look-up as due and arms the timer; RunCarrierLookup sends it
        // later. The item name is kept because it decides both the query parameter and the list
        // that the reply fills.
        carrierLookupPending = 1;
        ArmLookupTimer();
        carrierLookupItemName = name;
        // Goes straight to CMyDialog, leaving out the handling that CMyOrderDlg would add.
        CMyDialog::OnItemModified(code, id);
        return;
    } else if (name == "consignee_name") {
        consigneeLookupPending = 1;
        // This name makes RunConsigneeLookup filter by the typed text. OnItemChanged stores
        // "consignee_info" instead to search by the picked entry's id.
        consigneeLookupItemName = "consignee_name";
        ArmLookupTimer();
        CMyDialog::OnItemModified(code, id);
        return;
    } else if (NameIn(name, {"v_unloading_rate", "v_unloading", "w_unloading_rate", "w_unloading"})) {
        CalcUnloadingFee();
    } else if (NameIn(name, {"v_forklift_rate", "v_forklift", "w_forklift_rate", "w_forklift"})) {
        CalcForkliftFee();
    } else if (NameIn(name, {"b_40", "b_20", "b_40_rate", "b_20_rate"})) {
        CalcUnstuffingFee();
    } else if (NameIn(name, {"pallet_b", "pallet_s", "pallet_b_rate", "pallet_s_rate"})) {
        CalcPalletizingFee();
    } else if (name == "total_fee") {
        // A changed total goes on to the payment fields and ends here, without the base class's
        // handling.
        OnPaymentChanged("prepay_monthly", item, item->GetValue());
        return;
    }
    CMyOrderDlg::OnItemModified(code, id);
}

// Matches each grid column to the owner's item of the same name in this form and writes the
// column's sum there. Columns without such an item are passed over, and without a grid or an owner
// nothing happens.
void CRZWMSOrderSubDlg::UpdateFeeTotals()
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid || !ownerDialog)
        return;
    const char* form = m_tableName.str().c_str();
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (!column || !column->m_item)
            continue;
        const CString& name = column->Name();
        // Unit prices are not summed, as their total would mean nothing.
        if (name == "price")
            continue;
        CControlItem* target = ownerDialog->FindItemIn(form, name.str().c_str());
        if (!target)
            continue;
        const CString& kind = column->m_item->db_type;
        if (kind == "int" || kind == "float" || kind == "money") {
            const std::string total = grid->GetColumnTotal(name.str().c_str());
            // Values are compared as numbers with 6 decimals, so "5" and "5.00" are equal at
            // 5000000. The text is then still rewritten, but the item is not marked as modified,
            // and a mere change of format does not look like an edit.
            const bool changed = ParseFixedPoint(total, 6) != ParseFixedPoint(target->GetValue().str(), 6);
            target->SetValue(total.c_str());
            if (changed)
                target->SetModified(TRUE);
        } else if (name == "price_type" && grid->GetItemCount() > 0) {
            // Text cannot be summed, so the first row's price type stands for the order. With no
            // rows the owner keeps its former one.
            if (const CRZTable* first = grid->GetItemData(grid->GetRowId(0)))
                target->SetValue(first->GetValue("price_type"));
        }
    }
    // Has to follow the loop, since the tax is worked out from the totals just written.
    ownerDialog->CalcTax("total_fee");
}
