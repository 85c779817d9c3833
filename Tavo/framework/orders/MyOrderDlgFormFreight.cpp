// The record form's own freight: from the customer's quotation, from the cheaper of its weight
// and volume prices, or from its price type. Exact fixed point at the dialog's fee precision.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

#include <string>

namespace
{

// Works out the freight field of the record form and then has the tax recomputed. A usable
// quotation excludes the other ways; failing that, a weight or volume price pair is charged at the
// larger amount, and without a pair the price type picks the quantity to multiply. Amounts are
// integers scaled by a decimal count. One shared flag records a failed parse or multiplication,
// holds back the computed amounts and leads to a single warning.
constexpr int kFormMileageDecimals = 2;

} // namespace

void CMyOrderDlg::CalcFormFreight(BOOL allowQuotation)
{
    const CString& form = m_tableName;
    const CString piece = GetItemValue(form, "piece");
    const CString weight = GetItemValue(form, "weight");
    const CString volume = GetItemValue(form, "volume");
    const CDialogEnvironment::OrderFormOptions options = DialogEnvironment().GetOrderFormOptions();
    const int w = options.weightDecimals;
    const int v = options.volumeDecimals;
    const int p = SessionPriceDecimals();
    const int feeDecimals = GetFeeDecimals();
    bool fits = true;
    // After the first failure the && skips later parses and products, which then return 0, so fits
    // must be tested before a result is written.
    const auto read = [&](const CString& text, int decimals) {
        INT64 value = 0;
        fits = fits && ParseFixedPointChecked(text.GetString(), decimals, value);
        return value;
    };
    const auto product = [&](INT64 a, int da, INT64 b, int db, int target) {
        INT64 value = 0;
        fits = fits && ProductAt(a, da, b, db, target, value);
        return value;
    };

    const CAPPParamItem* quotation = FindHolderRows("quotation_holder");
    // A quotation that overflows does not fall back to the price fields: this branch only warns
    // and leaves price and freight alone.
    if (allowQuotation && !SessionIsOffline() && options.useMeter && quotation != nullptr &&
        !quotation->children.empty()) {
        CAPPParamItem result;
        if (CalcLineFreight(GetItemValue(form, "consignee_name"), "", piece, weight,
                            GetItemValue(form, "unit_of_weight"), volume,
                            GetItemValue(form, "unit_of_volume"), quotation, &result) != 0) {
            ShowWarningDlg(kAmountOverflowMessage, this);
        } else {
            SetItemValue(form, "price", CutAndTrimNumber(result.GetChildValue("price")));
            SetItemValue(form, "price_type", result.GetChildValue("price_type").c_str());
            SetItemValue(form, "freight", result.GetChildValue("freight").c_str());
            for (const char* name : {"delivery_fee", "pickup_fee"}) {
                const std::string fee = result.GetChildValue(name);
                // A fee that is not positive at two decimals is shown blank and not as zero.
                SetItemValue(form, name,
                             ParseFixedPoint(fee.c_str(), 2) > 0 ? CutAndTrimNumber(fee) : CString());
            }
        }
    } else if (CControlItem* freight = FindItemIn(form, "freight")) {
        CControlItem* weightPrice = FindItemIn(form, "weight_price");
        CControlItem* volumePrice = FindItemIn(form, "volume_price");
        CControlItem* price = FindItemIn(form, "price");
        CControlItem* priceType = FindItemIn(form, "price_type");
        // A price counts only if the form also has the measure it multiplies.
        const bool weightPair = weightPrice != nullptr && FindItemIn(form, "weight") != nullptr;
        const bool volumePair = volumePrice != nullptr && FindItemIn(form, "volume") != nullptr;
        if (weightPair || volumePair) {
            // With two decimals throughout, weight 12.50 is 1250 and price 3.20 is 320; their
            // product 400000 has four decimals and becomes 4000, a fee of 40.00.
            const INT64 weightFee =
                weightPair ? product(read(weight, w), w, read(weightPrice->GetValue(), p), p, feeDecimals)
                           : 0;
            const INT64 volumeFee =
                volumePair ? product(read(volume, v), v, read(volumePrice->GetValue(), p), p, feeDecimals)
                           : 0;
            // With both priced the dearer weight wins only when strictly dearer; one priced wins.
            const bool weightWins = weightPair && (!volumePair || weightFee > volumeFee);
            if (fits) {
                // The chosen pointer is not null: weightWins implies weightPair, and its opposite
                // implies volumePair.
                SetItemValue(form, "price", (weightWins ? weightPrice : volumePrice)->GetValue());
                if (priceType != nullptr)
                    priceType->ShowValue(weightWins ? "weight" : "volume");
                freight->SetValue(FormatFixed(weightWins ? weightFee : volumeFee));
            }
        } else if (priceType != nullptr && price != nullptr) {
            const CString type = priceType->GetValue();
            // The price is read before the type is examined, so a price that fails to parse brings
            // the warning whatever the type.
            const INT64 unitPrice = read(price->GetValue(), p);
            const auto byQuantity = [&](const char* needs, const CString& quantityText, int decimals) {
                if (FindItemIn(form, needs) == nullptr)
                    return;
                const INT64 quantity = read(quantityText, decimals);
                // A negative quantity gives a freight of 0 here, while a goods row keeps its
                // former freight.
                const INT64 fee = quantity < 0 ? 0 : product(unitPrice, p, quantity, decimals, feeDecimals);
                if (fits)
                    freight->SetValue(FormatFixed(fee));
            };
            if (type.IsEmpty()) {
                price->ShowValue("");
            } else if (type == "piece") {
                byQuantity("piece", piece, 0);
            } else if (type == "weight") {
                byQuantity("weight", weight, w);
            } else if (type == "volume") {
                byQuantity("volume", volume, v);
            } else if (IsOneOf(type, {"3T", "5T", "10T", "15T", "30T"})) {
                // The price is the whole fee, so it is read again at the fee's decimals and no
                // quantity enters.
                const INT64 fee = read(price->GetValue(), feeDecimals);
                if (fits)
                    freight->SetValue(FormatFixed(fee));
            } else if (type == "mileage") {
                if (FindItemIn(form, "weight") != nullptr) {
                    // The target keeps the decimals of both factors, so only the second product
                    // reduces precision. With w and p at 2, weight 1.25 times mileage 10.50 is
                    // 131250 at four decimals (13.125), and times price 2.00 gives 26.25.
                    const INT64 weightMileage =
                        product(read(weight, w), w, read(GetItemValue(form, "mileage"), kFormMileageDecimals),
                                kFormMileageDecimals, w + kFormMileageDecimals);
                    const INT64 fee =
                        product(weightMileage, w + kFormMileageDecimals, unitPrice, p, feeDecimals);
                    if (fits)
                        freight->SetValue(FormatFixed(fee));
                }
            } else {
                // An unknown type blanks the freight but keeps the price; an empty type does the
                // reverse.
                freight->SetValue("");
            }
        }
        if (!fits)
            ShowWarningDlg(kAmountOverflowMessage, this);
    }
    // Runs after each branch, even when an overflow left the freight unchanged.
    if (FindItemIn(form, "total_fee") != nullptr)
        CalcTax("total_fee");
}
