// What the customer order editor does as the user types and chooses: freight by price type, the
// piece count from the drums, the fee total, the customer's address-book defaults, the sticky
// units and currencies, and the business types of the order type.

#include "Tavo/tms/orders/RZTMSOrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/orders/OrderArithmetic.h"
#include "Tavo/tms/orders/OrderFeeCells.h"
#include "Tavo/tms/orders/OrderSettings.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Without a session the defaults of OrderPrecisions stand.
OrderPrecisions SessionPrecisions()
{
    OrderPrecisions precisions;
    if (theSession != nullptr) {
        precisions.price = theSession->priceDecimal;
        precisions.weight = theSession->weightDecimal;
        precisions.volume = theSession->volumeDecimal;
        precisions.fee = theSession->feeDecimal2;
    }
    return precisions;
}

} // namespace

// Freight is worked out only for the price types piece, weight and volume. For another type, or
// when OrderFreight gives no amount, the freight already in the form stays as it is and the total
// is not summed again from here.
void CRZTMSOrderDlg::CalcFreight()
{
    const CControlItem* priceType = FindItemIn(kTable, "price_type");
    const CControlItem* price = FindItemIn(kTable, "price");
    if (priceType == nullptr || price == nullptr)
        return;
    const std::string type = priceType->GetValue().str();
    if (type != "piece" && type != "weight" && type != "volume")
        return;
    // The price type is also the name of the item that holds the quantity: with price_type
    // "volume" the item "volume" is read. A new type therefore needs an item of the same name as
    // well as a place in the check above.
    const CControlItem* quantity = FindItemIn(kTable, type.c_str());
    CControlItem* freight = FindItemIn(kTable, "freight");
    if (quantity == nullptr || freight == nullptr)
        return;
    const OrderPrecisions precisions = SessionPrecisions();
    const auto amount = OrderFreight(type, price->GetValue().str(), quantity->GetValue().str(), precisions);
    if (!amount)
        return;
    freight->SetValue(OrderAmountText(*amount, precisions.fee).c_str());
    // The total sums the form's items, so it has to follow the new freight.
    CalcTax("total_fee");
}

void CRZTMSOrderDlg::OnItemModified(int code, int id)
{
    // While the change lock is held, or when the form is open neither as new nor for modifying,
    // nothing reacts, the base handler included.
    if (m_changeLock || (!m_editNew && !m_editModify))
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    const std::string name = item->name.str();
    if (name == "price" || name == "weight" || name == "piece" || name == "volume") {
        CalcFreight();
    } else if (name == "vat" || name == "keg") {
        if (CControlItem* piece = FindItemIn(kTable, "piece")) {
            piece->SetValue(
                OrderDrumPieces(GetItemValue(kTable, "vat").str(), GetItemValue(kTable, "keg").str())
                    .c_str());
            // The piece count was written by code, so freight is brought in line with it here;
            // this matters when the price type is "piece".
            CalcFreight();
        }
    } else if (item->db_type == ValueKind::Money && item->type == ControlKind::Edit) {
        // A money field outside the total, one that is not among the parts of total_fee, leaves
        // the sum alone. Price does not get this far: the first branch takes it, and the total
        // then follows through CalcFreight.
        if (IsPartOfTotal(FindItemIn(kTable, "total_fee"), item->name))
            CalcTax("total_fee");
    }
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZTMSOrderDlg::OnItemChanged(int code, int id)
{
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr || (!m_editNew && !m_editModify))
        return;
    const std::string name = item->name.str();
    if (name == "price_type") {
        // A price can be typed only once a price type is chosen.
        EnableItem(kTable, "price", item->GetValue().IsEmpty() ? FALSE : TRUE);
        CalcFreight();
    } else if (name == "customer_name") {
        const CRZTable* chosen = item_windows::GetSelectedRecord(*item);
        const CString customerId = chosen != nullptr ? chosen->GetValue("id") : CString();
        // A typed name without a chosen record gives an empty id, which fails this test: the
        // address-book lists and the pending lookup then stay as they were.
        if (IsPositiveIntString(customerId.str())) {
            for (const char* field : {"origin_station", "dest_station", "consignee_name", "goods_name"})
                FillAddressBookCombo(field, "order", field, "customer_id", customerId, 0);
            m_pendingInfoItem = "customer_name";
            m_pendingInfoKeyName = "customer_id";
            m_pendingInfoKeyValue = customerId;
            // The pending names and the key are set before the timer is armed, so the lookup finds
            // them complete when it falls due.
            m_infoLookupDue = 1;
            ArmLookupTimer();
        }
    } else if (name == "weight_unit" || name == "volume_unit") {
        ApplyUnitChange(item, true);
    } else if (name == "settlement_type") {
        CalcShippingOrderPayment(item);
    } else if (name == "is_self_insurance" && item->type == ControlKind::Combo) {
        if (CControlItem* insurance = FindItemIn(kTable, "insurance")) {
            const auto* box = dynamic_cast<const CMyComboBox*>(item->window);
            // The choice is read from the list position: the second entry, index 1, empties and
            // locks the insurance amount. Reordering that list would turn the rule round. Without
            // a combo window the amount stays open.
            const bool second = box != nullptr && box->GetCurSel() == 1;
            if (second)
                insurance->SetValue("");
            EnableItem(kTable, "insurance", second ? FALSE : TRUE);
        }
    } else if (name == "order_type") {
        ApplyOrderType();
    } else if (name == "s_business_type") {
        RecalcLayout();
    } else if (name == "currency" || name == "cargo_currency") {
        const CString chosen = item->GetValue();
        // Only a currency the service knows becomes this machine's default.
        if (IsOrderConstant("currency", chosen))
            (void)SetConfigValue(name.c_str(), chosen);
    } else if (name == "goods_name") {
        // The goods fields are overwritten only when a goods record is chosen; a freely typed name
        // leaves package, specification, model and material untouched.
        if (const CRZTable* goods = item_windows::GetSelectedRecord(*item)) {
            for (const char* field : {"package_name", "specification", "model"})
                SetItemValue(kTable, field, goods->GetValue(field));
            // The goods record spells the material "meterial"; the form's item is "material".
            SetItemValue(kTable, "material", goods->GetValue("meterial"));
        }
    } else if (name == "origin_warehouse") {
        if (const CRZTable* warehouse = item_windows::GetSelectedRecord(*item)) {
            SetItemValue(kTable, "consignor_contact", warehouse->GetValue("contact"));
            SetItemValue(kTable, "consignor_phone", warehouse->GetValue("phone"));
            SetItemValue(kTable, "consignor_address", warehouse->GetValue("address"));
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

// Refills the business type list for the current order type and lays the form out again, since the
// choice can change what it shows. The relayout runs even when the item or its window is missing.
void CRZTMSOrderDlg::ApplyOrderType()
{
    const CString type = GetItemValue(kTable, "order_type");
    CControlItem* business = FindItemIn(kTable, "s_business_type");
    if (business != nullptr) {
        auto* box = dynamic_cast<CMyComboBox*>(business->window);
        if (box != nullptr) {
            // The value is read before the box is refilled and put back afterwards, because
            // filling the list can disturb the selection. The lock around it makes OnItemModified
            // and OnItemChanged return at once, so the refill is not taken for a choice by the
            // user. It is a counter, so each increment needs its decrement.
            const CString kept = business->GetValue();
            ++m_changeLock;
            const bool purchase = type == "purchase";
            FillBusinessTypeBox(*box, purchase);
            if (purchase)
                if (CControlItem* storehouse = FindItemIn(kTable, "storehouse"))
                    FillWarehouseCombo(storehouse);
            business->SetValue(kept);
            --m_changeLock;
        } else {
            // Without a combo window there is no list to choose from, so the old business type is
            // dropped rather than kept beside another order type.
            business->value = "";
        }
    }
    RecalcLayout();
}

// Any item not named weight_unit is treated as the volume unit.
void CRZTMSOrderDlg::ApplyUnitChange(CControlItem* unit, bool remember)
{
    if (unit == nullptr)
        return;
    const CString chosen = unit->GetValue();
    const bool weight = unit->name == "weight_unit";
    // Only a unit the service knows becomes the default of the session and the machine. The form's
    // own unit texts below take the chosen value either way.
    if (remember && theSession != nullptr && IsOrderConstant(weight ? "weight" : "volume", chosen)) {
        (weight ? theSession->unitOfWeight : theSession->unitOfVolume) = chosen;
        (void)SetConfigValue(weight ? "unit_of_weight" : "unit_of_volume", chosen);
        unit->SetModified(chosen != unit->default_value ? TRUE : FALSE);
    }
    if (weight) {
        SetItemValue(kTable, "unit_of_weight", chosen);
        // One choice serves both weights, gross and net, so the two cannot end up in different
        // units.
        SetItemValue(kTable, "unit_of_net_weight", chosen);
    } else {
        SetItemValue(kTable, "unit_of_volume", chosen);
    }
    RefreshUnitTexts();
    Invalidate(TRUE);
}
