// Warehouse service fees of stock-in and stock-out forms: quantity times rate, or priced by the
// customer's (or the goods') rate record through the fee engine. Every fee is exact and lands at
// the dialog's fee precision; an amount past 64 bits writes nothing and says so.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/framework/orders/RateItemFee.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeTools.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace
{

// The engine writes its freight with eight decimals; it is brought to the fee precision once.
constexpr int kEngineFreightDecimals = 8;
// One whole unit of a parsed quantity. Dividing by it takes the quantity's scale out of quantity
// times rate and leaves the product at price precision, so it has to stay ten to the power of
// kOrderQuantityDecimals.
constexpr INT64 kServiceQuantityOne = 1000000;

// An empty charge method accepts a record of any c_type, but an empty box type is a real
// condition: it matches only records whose box_type reads empty too.
bool RateMatches(const CAPPParamItem& rate, const CString& feeKind, const CString& feeName,
                 const CString& chargeMethod, const CString& boxType)
{
    // Either the kind code or the fee name is enough. A record with another f_type still prices
    // the coding fee if its fee_name is "coding_fee", because WorkOutPart passes the fee field as
    // the name.
    const bool kind =
        GetParamValue(&rate, "f_type") == feeKind.str() || GetParamValue(&rate, "fee_name") == feeName.str();
    return kind && GetParamValue(&rate, "box_type") == boxType.str() &&
           (chargeMethod.IsEmpty() || GetParamValue(&rate, "c_type") == chargeMethod.str());
}

// One part of a fee, worked out before anything is written.
struct ServiceFeePart {
    INT64 fee = 0; // at the dialog's fee precision
    // Form field the rate was read from, and the one WriteFee writes back to when rewriteRate is
    // set.
    const char* rateField = nullptr;
    // Set only when a rate record priced the part; a typed rate is left as the user entered it.
    bool rewriteRate = false;
    // The engine's price as it came, written to the form without being parsed or rounded here.
    CString rateText;
};

// Names only, with nothing copied: the strings must live until WriteFee returns, since the parts
// keep the rate pointer for the later writes.
struct ServicePartSource {
    const char* quantity;
    const char* rate;
    const char* feeKind;
    const char* chargeMethod;
};

} // namespace

// The first match wins, goods records before customer records, so the order of the rows matters
// when several fit. The pointer returned belongs to the holder's rows and is good only while they
// exist.
const CAPPParamItem* CMyOrderDlg::FindServiceRate(const CString& number, const CString& feeKind,
                                                  const CString& feeName, const CString& chargeMethod,
                                                  const CString& boxType) const
{
    // Without a goods number the goods rates are not searched at all, which is how WorkOutPart
    // calls this.
    if (!number.IsEmpty()) {
        if (const CAPPParamItem* goods = FindHolderRows("goods_rate")) {
            for (const auto& rate : goods->children) {
                if (GetParamValue(rate.get(), "number") == number.str() &&
                    RateMatches(*rate, feeKind, feeName, chargeMethod, boxType))
                    return rate.get();
            }
        }
    }
    if (const CAPPParamItem* customer = FindHolderRows("customer_rate")) {
        for (const auto& rate : customer->children) {
            // Only the customer's general records count here; one that carries a goods number is
            // passed over, even when the caller asked for that very number.
            if (GetParamValue(rate.get(), "number").empty() &&
                RateMatches(*rate, feeKind, feeName, chargeMethod, boxType))
                return rate.get();
        }
    }
    // Null tells WorkOutPart to price the part from the typed rate.
    return nullptr;
}

namespace
{

// The part's fee, and the rate a rate record priced it at; false past 64 bits.
bool WorkOutPart(CMyOrderDlg& dialog, const char* feeField, const ServicePartSource& source,
                 ServiceFeePart& part)
{
    const CString& form = dialog.m_tableName;
    const int priceDecimals = SessionPriceDecimals();
    const int feeDecimals = dialog.GetFeeDecimals();
    INT64 quantity = 0;
    INT64 rate = 0;
    // Both texts are parsed before a record is looked for, so a typed rate past 64 bits stops the
    // part even where a record would have replaced it.
    if (!ParseFixedPointChecked(dialog.GetItemValue(form, source.quantity).GetString(),
                                kOrderQuantityDecimals, quantity) ||
        !ParseFixedPointChecked(dialog.GetItemValue(form, source.rate).GetString(), priceDecimals, rate))
        return false;
    part.rateField = source.rate;
    const CAPPParamItem* record =
        dialog.FindServiceRate("", source.feeKind, feeField, source.chargeMethod, "");
    // With a typed rate the quantity is taken in the form's own unit, unconverted. For 3 at 1.25,
    // with four price and two fee decimals: 3000000 x 12500 / 1000000 = 37500, which rescales to
    // 375, that is 3.75.
    if (record == nullptr) {
        INT64 fee = 0;
        return FixedCheckedMulDiv(quantity, rate, kServiceQuantityOne, fee) &&
               RescaleFixed(fee, priceDecimals, feeDecimals, part.fee);
    }
    const std::string quantityField = source.quantity;
    if (quantityField == "total_weight") {
        // The record, not the form, decides that gross weight is charged. The replacement happens
        // before the conversion below, so total_gross is read in the same unit_of_weight.
        if (GetParamValue(record, "by_gross") == "1" &&
            !ParseFixedPointChecked(dialog.GetItemValue(form, "total_gross").GetString(),
                                    kOrderQuantityDecimals, quantity))
            return false;
        // A record's rate applies per ton, so the quantity is converted in place first: 2500 kg
        // becomes 2.5, held as 2500000 at six decimals. Volume is brought to cubic metres
        // likewise; other quantities, such as pallets or counts, go in as they are.
        if (!WeightToTonChecked(dialog.GetItemValue(form, "unit_of_weight").str(), quantity, quantity))
            return false;
    } else if (quantityField == "total_volume") {
        if (!VolumeToM3Checked(dialog.GetItemValue(form, "unit_of_volume").str(), quantity, quantity))
            return false;
    }
    CAPPParamItem result;
    std::string message; // the engine's notes are not shown; its freight is the fee
    // Only the out-of-range status stops the part; after other statuses the freight is read from
    // the result as usual.
    if (CalcRateItemFee(&result, record, &quantity, &message) == FEE_OUT_OF_RANGE)
        return false;
    INT64 freight = 0;
    if (!ParseFixedPointChecked(GetParamValue(&result, "freight").c_str(), kEngineFreightDecimals, freight) ||
        !RescaleFixed(freight, kEngineFreightDecimals, feeDecimals, part.fee))
        return false;
    part.rewriteRate = true;
    part.rateText = GetParamValue(&result, "price").c_str();
    return true;
}

// Every part first, then the writes: the rates the records priced, and the fee field.
void WriteFee(CMyOrderDlg& dialog, const char* feeField, std::initializer_list<ServicePartSource> sources,
              CString* feeText, BOOL write)
{
    // One slot for each source, in the same order. Holding the results here is what lets a failure
    // in the last part leave the rates of the earlier ones unwritten.
    std::vector<ServiceFeePart> parts(sources.size());
    INT64 sum = 0;
    size_t i = 0;
    for (const ServicePartSource& source : sources) {
        // Parts are added after each has been brought to fee precision, so the total is the sum of
        // the rescaled parts and not a rescaled sum.
        if (!WorkOutPart(dialog, feeField, source, parts[i]) || !FixedCheckedAdd(sum, parts[i].fee, sum)) {
            ShowWarningDlg(kAmountOverflowMessage, &dialog);
            return;
        }
        ++i;
    }
    // Reached only when every part and the sum fit. If just the weight part of in_fee found a
    // record, in_weight_rate is rewritten and the volume and pallet rates stay as typed.
    for (const ServiceFeePart& part : parts) {
        if (part.rewriteRate)
            dialog.SetItemValue(dialog.m_tableName, part.rateField, part.rateText);
    }
    const CString text = dialog.FormatFixed(sum);
    // The caller's text is set only on success; after an overflow it keeps what it held before.
    if (feeText != nullptr)
        *feeText = text;
    // The flag holds back the fee field alone: rates priced by records have already been written
    // above.
    if (write)
        dialog.SetItemValue(dialog.m_tableName, feeField, text);
}

// total_weight x weight rate plus total_volume x volume rate, both as typed, no rate record.
void WriteDirectFee(CMyOrderDlg& dialog, const char* feeField, const char* weightRate, const char* volumeRate)
{
    const CString& form = dialog.m_tableName;
    // One of the two rate fields is enough to go on. A form with neither keeps its fee field
    // untouched, with no warning.
    if (dialog.FindItemIn(form, weightRate) == nullptr && dialog.FindItemIn(form, volumeRate) == nullptr)
        return;
    const int priceDecimals = SessionPriceDecimals();
    INT64 sum = 0;
    for (const auto& [quantityField, rateField] :
         {std::pair{"total_weight", weightRate}, {"total_volume", volumeRate}}) {
        INT64 quantity = 0;
        INT64 rate = 0;
        INT64 fee = 0;
        // The steps depend on their order: the product is at price precision until it is rescaled,
        // and only then may it join the sum. The first failure ends the method before the single
        // write after the loop.
        if (!ParseFixedPointChecked(dialog.GetItemValue(form, quantityField).GetString(),
                                    kOrderQuantityDecimals, quantity) ||
            !ParseFixedPointChecked(dialog.GetItemValue(form, rateField).GetString(), priceDecimals, rate) ||
            !FixedCheckedMulDiv(quantity, rate, kServiceQuantityOne, fee) ||
            !RescaleFixed(fee, priceDecimals, dialog.GetFeeDecimals(), fee) ||
            !FixedCheckedAdd(sum, fee, sum)) {
            ShowWarningDlg(kAmountOverflowMessage, &dialog);
            return;
        }
    }
    dialog.SetItemValue(form, feeField, dialog.FormatFixed(sum));
}

} // namespace

// The one-part case of WriteFee. feeField serves twice, as the field to write and as the name a
// rate record's fee_name is compared with.
void CMyOrderDlg::CalcServiceFee(const char* quantityField, const char* feeField, const char* rateField,
                                 const char* feeKind, const char* chargeMethod, CString* feeText, BOOL write)
{
    WriteFee(*this, feeField, {{quantityField, rateField, feeKind, chargeMethod}}, feeText, write);
}

void CMyOrderDlg::CalcCodingFee()
{
    // "17" is compared with a record's f_type and "3" with its c_type. The single-count fees below
    // follow the same pattern, and a record whose c_type is not "3" does not price them, even if
    // its name matches.
    CalcServiceFee("coding_count", "coding_fee", "coding_rate", "17", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcDaubFee()
{
    CalcServiceFee("daub_count", "daub_fee", "daub_rate", "19", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcLabelingFee()
{
    CalcServiceFee("label_count", "labeling_fee", "label_rate", "14", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcNucleicAcidFee()
{
    CalcServiceFee("nucleic_acid_count", "nucleic_acid_fee", "nucleic_acid_rate", "18", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcPackingFee()
{
    CalcServiceFee("packing_count", "packing_fee", "packing_rate", "15", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcReinforceFee()
{
    CalcServiceFee("reinforce_count", "reinforce_fee", "reinforce_rate", "16", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcScanFee()
{
    CalcServiceFee("scan_count", "scan_fee", "scan_rate", "9", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcSortingFee()
{
    CalcServiceFee("sorting_count", "sorting_fee", "sorting_rate", "26", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcTearFee()
{
    CalcServiceFee("tear_count", "tear_fee", "tear_rate", "18", "3", nullptr, TRUE);
}
void CMyOrderDlg::CalcWindingFee()
{
    CalcServiceFee("winding_count", "winding_fee", "winding_rate", "10", "3", nullptr, TRUE);
}

void CMyOrderDlg::CalcInFee()
{
    // Three parts share kind "11" and are told apart by c_type: "1" goes with weight, "2" with
    // volume, "5" with pallets.
    WriteFee(*this, "in_fee",
             {{"total_weight", "in_weight_rate", "11", "1"},
              {"total_volume", "in_volume_rate", "11", "2"},
              {"pallet_quantity", "pallet_rate", "11", "5"}},
             nullptr, TRUE);
}

void CMyOrderDlg::CalcOutFee()
{
    // Same layout as the stock-in fee under kind "12". Both use the form's pallet_rate field, so a
    // record that prices pallets here also changes the rate CalcInFee reads next.
    WriteFee(*this, "out_fee",
             {{"total_weight", "out_weight_rate", "12", "1"},
              {"total_volume", "out_volume_rate", "12", "2"},
              {"pallet_quantity", "pallet_rate", "12", "5"}},
             nullptr, TRUE);
}

void CMyOrderDlg::CalcForkliftFee()
{
    // Only the exact order type "in" is a stock-in order.
    const char* kind = m_record.GetValue("order_type") == "in" ? "4" : "5";
    WriteFee(*this, "forklift_fee",
             {{"v_forklift", "v_forklift_rate", kind, "2"}, {"w_forklift", "w_forklift_rate", kind, "1"}},
             nullptr, TRUE);
}

void CMyOrderDlg::CalcUnloadingFee()
{
    // Any order type other than "in", an empty one included, takes the second kind.
    const char* kind = m_record.GetValue("order_type") == "in" ? "2" : "3";
    WriteFee(*this, "unloading_fee",
             {{"v_unloading", "v_unloading_rate", kind, "2"}, {"w_unloading", "w_unloading_rate", kind, "1"}},
             nullptr, TRUE);
}

void CMyOrderDlg::CalcUnstuffingFee()
{
    const bool in = m_record.GetValue("order_type") == "in";
    // The two sizes share c_type "3", so the kind code separates them. A record matched by the
    // name "unstuffing_fee" instead can price both.
    WriteFee(*this, "unstuffing_fee",
             {{"b_40", "b_40_rate", in ? "22" : "24", "3"}, {"b_20", "b_20_rate", in ? "23" : "25", "3"}},
             nullptr, TRUE);
}

void CMyOrderDlg::CalcPalletizingFee()
{
    // As with unstuffing, the two pallet fields differ by kind code and not by c_type.
    WriteFee(*this, "palletizing_fee",
             {{"pallet_b", "pallet_b_rate", "20", "3"}, {"pallet_s", "pallet_s_rate", "21", "3"}}, nullptr,
             TRUE);
}

void CMyOrderDlg::CalcWmsFee1()
{
    // Rate records are never consulted here, so the typed rates are neither replaced nor
    // rewritten.
    WriteDirectFee(*this, "wms_f1", "f1_w_rate", "f1_v_rate");
}
void CMyOrderDlg::CalcWmsFee2()
{
    WriteDirectFee(*this, "wms_f2", "f2_w_rate", "f2_v_rate");
}
void CMyOrderDlg::CalcWeightVolumeFreight()
{
    WriteDirectFee(*this, "freight", "freight_w_rate", "freight_v_rate");
}

INT64 CMyOrderDlg::CalcLineFreight(const CString& consigneeName, const CString& goodsNature,
                                   const CString& piece, const CString& weight, const CString& unitOfWeight,
                                   const CString& volume, const CString& unitOfVolume,
                                   const CAPPParamItem* quotation, CAPPParamItem* result)
{
    // Supplies the decimals in force for this dialog and session. Weight and volume go on as text
    // with their units, unconverted, and nothing is written to the form: the outcome is the return
    // value and whatever is put in result.
    const CDialogEnvironment::OrderFormOptions options = DialogEnvironment().GetOrderFormOptions();
    return CalcFreightByBusinessType(consigneeName.str(), "", goodsNature.str(), options.weightDecimals,
                                     options.volumeDecimals, SessionPriceDecimals(), GetFeeDecimals(),
                                     piece.str(), weight.str(), unitOfWeight.str(), volume.str(),
                                     unitOfVolume.str(), quotation, result);
}
