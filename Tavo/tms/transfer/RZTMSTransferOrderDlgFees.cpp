// What the transfer order editor does while the user types and picks: freight by price type,
// the refund of collected money, the total and its payment split, the carrier's companions and
// stations, the remembered settlement type, the transit-date delta and the oil card.

#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// Recomputes the dependent items and asks for lists while the user types and picks. OnItemModified
// takes typed changes: price and quantities lead to CalcFreight, money to CalcBack and the payment
// split. OnItemChanged takes picks, and a chosen carrier leads on to the station queries. Results
// go to the form's items, not straight to m_record. Amounts are whole numbers scaled by a count of
// decimals, mostly taken from the session, and both handlers ignore the waybill section.
CSession& FeeSession()
{
    // One lasting object, since OnItemModified also writes through the reference: without a
    // session, the transit delta is remembered here.
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

// These divide the total and do not add to it: a change to one goes to OnPaymentChanged with the
// total as it stands, while a fee found under total_fee goes to CalcTax.
constexpr const char* kPaymentParts[] = {"prepay",        "collect", "receipt_pay", "monthly",
                                         "goods_payment", "owed",    "oil_card",    "card"};

bool IsOneOfFeeNames(const CString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

} // namespace

// Freight is the price times the quantity that the price type names. When an item is missing or
// the type is empty or unknown, it returns early and the old freight stays.
void CRZTMSTransferOrderDlg::CalcFreight()
{
    CControlItem* priceType = Field("price_type");
    CControlItem* price = Field("price");
    if (priceType == nullptr || price == nullptr)
        return;
    const CSession& session = FeeSession();
    const CString pt = priceType->GetValue();
    const INT64 p = ParseFixedPoint(price->GetValue().str(), session.priceDecimal);
    const auto quantity = [this](const char* name) -> const CControlItem* { return Field(name); };
    INT64 amount = 0;
    bool fits = true;
    if (pt == "piece" || pt == "pallet") {
        const CControlItem* pieces = quantity("r_piece");
        if (pieces == nullptr)
            return;
        // Pieces are a whole count, so the product keeps the price's decimals: 2.50 is held as 250
        // at two decimals, and 4 pieces give 1000, which is 10.00.
        fits = FixedCheckedMul(p, std::atoll(pieces->GetValue().str().c_str()), amount);
    } else {
        const char* name = pt == "weight"    ? "r_weight"
                           : pt == "volume"  ? "r_volume"
                           : pt == "mileage" ? "r_mileage"
                                             : nullptr;
        // Must match the choice of item above, since the same count is divided out again after the
        // multiplication.
        const int decimals = pt == "weight"   ? session.weightDecimal
                             : pt == "volume" ? session.volumeDecimal
                                              : 2;
        const CControlItem* item = name != nullptr ? quantity(name) : nullptr;
        if (item == nullptr)
            return;
        // The quantity's decimals are taken out of the product: 250 (2.50) times 1200 (1.200 at
        // three decimals) is 300000, and three places less give 300, or 3.00.
        fits =
            FixedCheckedMulScaleDown(p, ParseFixedPoint(item->GetValue().str(), decimals), decimals, amount);
    }
    CControlItem* freight = Field("freight");
    if (freight == nullptr)
        return;
    INT64 scaled = 0;
    // Turns the price's decimals into the fee's. With four and two, 12.5 is held as 125000, grows
    // to 12500000 and comes down to 1250. Scaling up first keeps digits that dividing first would
    // lose. An overflow in either step ends here.
    if (!fits || !FixedCheckedScaleUp(amount, session.feeDecimal2, scaled)) {
        // A wrapped product would be a wrong freight: nothing is written.
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    freight->SetValue(FormatFixed(FixedScaleDown(scaled, session.priceDecimal)));
}

// A form without is_delivery counts as delivering. With any other value than "1" the refund is
// written as zero, which also clears an earlier one. Missing fee items count as zero.
void CRZTMSTransferOrderDlg::CalcBack()
{
    const CControlItem* delivery = Field("is_delivery");
    const CString deliv = delivery != nullptr ? delivery->GetValue() : CString("1");
    CControlItem* back = Field("back");
    if (back == nullptr)
        return;
    const auto fee = [this](const char* name) {
        const CControlItem* item = Field(name);
        return item != nullptr ? ParseFee(item->GetValue()) : 0;
    };
    INT64 refund = 0;
    if (deliv == "1") {
        // With 500 and 100 collected, and a total of 300 less 50 prepaid and 20 on the oil card,
        // 600 stands against 230 and the refund is 370. Collecting less than is due gives zero,
        // not a negative refund.
        const INT64 collected = fee("c_collection_fee") + fee("c_collect");
        const INT64 due = fee("total_fee") - fee("prepay") - fee("oil_card");
        refund = collected > due ? collected - due : 0;
    }
    back->SetValue(FormatFixed(refund));
}

// The order of the branches matters: the two remembered settings come before the test for editing,
// and the money branch ends without the transfer base class's own handling.
void CRZTMSTransferOrderDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || InWaybillSection(item))
        return;
    const CString name = item->name;
    if (name == "transit_date_delta") {
        if (!m_editNew)
            return;
        const int days = std::atoi(item->GetValue().str().c_str());
        CSession& session = FeeSession();
        // Only a changed delta moves the dispatch time, so a repeated notice does not overwrite a
        // time the user has typed. A delta of 2 means 48 hours from now.
        if (days != session.transitDateDelta) {
            session.transitDateDelta = days;
            SetItemValue(kTable, "dispatch_time", GetDateTimeAfter(days * 24, 0).c_str());
        }
        return;
    }
    // Remembered even when the order is not open for editing, because it is the user's setting and
    // not part of the order.
    if (name == "remark_from_sorder") {
        (void)SetConfigValue("remark_from_sorder", item->GetValue());
        return;
    }
    if (!Editable())
        return;
    // No return here: the same item still goes through the money branch or the base class below.
    if (IsOneOfFeeNames(name, {"price", "r_weight", "r_piece", "r_volume", "r_mileage"}))
        CalcFreight();
    if (name == "is_delivery")
        CalcBack();
    if (item->db_type == ValueKind::Money) {
        const CString st = Field("settlement_type") != nullptr ? FieldValue("settlement_type") : CString();
        // These are the five amounts CalcBack reads, so a new input there needs its name here too.
        if (IsOneOfFeeNames(name, {"c_collection_fee", "c_collect", "total_fee", "prepay", "oil_card"}))
            CalcBack();
        // A typed total is split by the settlement type; without one it stands alone.
        if (name == "total_fee") {
            if (!st.IsEmpty())
                OnPaymentChanged(st, item, item->GetValue());
            return;
        }
        if (CControlItem* total = Field("total_fee")) {
            const bool payment = std::any_of(std::begin(kPaymentParts), std::end(kPaymentParts),
                                             [&](const char* part) { return name == part; });
            if (payment) {
                // Compared as parsed amounts, so a mere change in how the number is written does
                // not split the total again.
                if (!st.IsEmpty() && ParseFee(item->GetValue()) != ParseFee(item->value))
                    OnPaymentChanged(st, item, total->GetValue());
            } else if (total->FindItemSz(name.str().c_str()) != nullptr) {
                CalcTax(total, kTable);
            }
        }
        // This cascade stands for the order form's own money cascade, which would compute the
        // total and its split a second time and tell an overflow twice.
        if (name == "card")
            UpdateCardRemark();
        CMyDialog::OnItemModified(code, id);
        return;
    }
    // Typing only marks the search as pending and arms the timer; the look-up does not run inside
    // this handler.
    if (name == "carrier_name") {
        m_pendingSearchItem = "carrier_name";
        m_carrierSearchPending = 1;
        ArmLookupTimer();
    }
    if (name == "oil_card_number" && !item->GetValue().IsEmpty()) {
        m_oilCardSearchPending = 1;
        ArmLookupTimer();
    }
    CRZTMSTransferBaseDlg::OnItemModified(code, id);
}

// Picks count only while the order can be edited. The names handled here do not reach the base
// class, except dest_station_type, which needs both.
void CRZTMSTransferOrderDlg::OnItemChanged(int code, int id)
{
    if (!Editable())
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr || InWaybillSection(item))
        return;
    const CString name = item->name;
    if (name == "price_type") {
        // Clearing the price type locks the price again, and CalcFreight then leaves the freight
        // untouched.
        EnableItem(kTable, "price", !item->GetValue().IsEmpty());
        CalcFreight();
        item->SetModified(TRUE);
    } else if (name == "carrier_name") {
        OnCarrierChosen(item);
    } else if (name == "dest_station_name") {
        FillDestStation(item);
    } else if (name == "settlement_type") {
        CalcShippingOrderPayment(item);
        (void)SetConfigValue("ts_st", item->GetValue());
    } else if (name == "oil_card_number") {
        // Text that matches no listed card has no selected record, and the card details stay as
        // they are.
        if (const CRZTable* card = item_windows::GetSelectedRecord(*item))
            FillOilCardInfo(card);
    } else {
        if (name == "dest_station_type")
            QueryDestStations();
        CRZTMSTransferBaseDlg::OnItemChanged(code, id);
    }
}

// The tag names the combo that the reply is meant for. The caller has to pass a positive company
// id, as OnCarrierChosen does.
void CRZTMSTransferOrderDlg::QueryDispatchStations(const CString& companyId)
{
    CAPPParamItem params;
    params.SetChildValue("company_id", companyId.str());
    params.SetChildValue("department_state", "enabled");
    (void)SendQuery("/api/queryDepartmentInfo", "dispatch_station_name", &params, 0, 50, 1);
}

void CRZTMSTransferOrderDlg::OnCarrierChosen(CControlItem* carrier)
{
    OnCarrierPicked(carrier);
    // A carrier typed freely has no selected record, so its company is empty and it counts as
    // unbound.
    const CRZTable* entry = item_windows::GetSelectedRecord(*carrier);
    const CString company = entry != nullptr ? entry->GetValue("bind_company_id") : CString();
    const bool bound = IsPositiveIntString(company.str());
    // In this mode the stations already entered are kept, and the destinations are asked for
    // whatever their type.
    if (FeeSession().transferNoSiteName) {
        if (bound) {
            SetItemValue(kTable, "carrier_company_id", company);
            QueryDispatchStations(company);
        }
        QueryDestStations();
        return;
    }
    // Cleared before the new lists are requested, so that no station of the former carrier remains
    // beside the new one.
    ClearStations();
    // The "0" replaces the id of a formerly bound carrier, and OnModify, which tests for a
    // positive number, then leaves the carrier open.
    SetItemValue(kTable, "carrier_company_id", bound ? company : CString("0"));
    // Each list is asked for once, from one source: a bound carrier's own departments, else the
    // stations used before with this carrier. Two answers for one list would fill it in
    // whichever order they came, and 保存 would wait for the later one after the user's pick.
    if (bound) {
        QueryDispatchStations(company);
    } else if (const CString text = carrier->GetValue(); !text.IsEmpty()) {
        FillComboList("dispatch_station_name", "carrier_origin", "carrier_name", text);
    }
    // Destinations of another type come from the user's own company and do not depend on the
    // carrier.
    if (Field("dest_station_type") == nullptr || FieldValue("dest_station_type") == "carrier")
        QueryDestStations();
}

// Chooses one of three sources: the departments of a bound carrier, the stations used before with
// an unbound one, or the sites of the user's own company. An unbound carrier without a name asks
// for nothing.
void CRZTMSTransferOrderDlg::QueryDestStations()
{
    CControlItem* carrier = Field("carrier_name");
    if (carrier == nullptr)
        return;
    const CString text = carrier->GetValue();
    const CString type = FieldValue("dest_station_type");
    CAPPParamItem params;
    if (type == "carrier" || type.IsEmpty()) {
        const CRZTable* entry = item_windows::GetSelectedRecord(*carrier);
        const CString company = entry != nullptr ? entry->GetValue("bind_company_id") : CString();
        if (!IsPositiveIntString(company.str())) {
            if (!text.IsEmpty())
                FillComboList("dest_station_name", "carrier_dest", "carrier_name", text);
            return;
        }
        params.SetChildValue("company_id", company.str());
    } else {
        params.SetChildValue("company_id", FeeSession().companyId.str());
    }
    params.SetChildValue("department_type", "site");
    (void)SendQuery("/api/queryDepartmentInfo", "dest_station_name", &params, 0, 50, 1);
}
