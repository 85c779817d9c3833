// The embedded warehouse order form's order-level handling fees: the sums of the rows' fees, or
// the customer's rates applied to the order's summed quantities; and the flat box-type charge.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/orders/RateItemFee.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/embedded/WmsLineUnits.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"

#include <string>

namespace
{

constexpr int kOrderSumDecimals = 6;
constexpr const char* const kOrderFeeFields[] = {"forklift_fee", "unloading_fee", "in_fee", "out_fee"};

} // namespace

void CRZWMSOrderSubDlg::RecalcOrderFees()
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid)
        return;
    ++orderFeeRecalcs;
    const int rows = grid->GetItemCount();
    const int feeDecimals = GetFeeDecimals();
    INT64 forklift = 0;
    INT64 unloading = 0;
    INT64 inFee = 0;
    INT64 outFee = 0;
    bool fits = true;
    if (DialogEnvironment().GetWmsEditorOptions().feeChargeType != "order") {
        INT64* sums[] = {&forklift, &unloading, &inFee, &outFee};
        for (int pos = 0; pos < rows && fits; ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (!record)
                continue;
            fits = CalcRowFees(grid, rowId);
            for (size_t i = 0; i < 4 && fits; ++i) {
                INT64 value = 0;
                fits = ParseFixedPointChecked(record->GetValue(kOrderFeeFields[i]).GetString(), feeDecimals,
                                              value) &&
                       FixedCheckedAdd(*sums[i], value, *sums[i]);
            }
        }
    } else {
        const CString boxType = GetItemValue(m_tableName.str().c_str(), "box_type");
        const bool inOrder = IsInOrder();
        const CAPPParamItem* unloadingRate = FindRate("", inOrder ? "2" : "3", "unloading_fee", boxType);
        const CAPPParamItem* forkliftRate = FindRate("", inOrder ? "4" : "5", "forklift_fee", boxType);
        const CAPPParamItem* inOutRate =
            FindRate("", inOrder ? "11" : "12", inOrder ? "in_fee" : "out_fee", boxType);
        INT64 weight = 0;
        INT64 volume = 0;
        INT64 wUnloading = 0;
        INT64 vUnloading = 0;
        INT64 wForklift = 0;
        INT64 vForklift = 0;
        const auto add = [&](INT64& sum, INT64 value) { fits = fits && FixedCheckedAdd(sum, value, sum); };
        for (int pos = 0; pos < rows && fits; ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (!record)
                continue;
            const auto read = [&](const CString& text) {
                INT64 value = 0;
                fits = fits && ParseFixedPointChecked(text.GetString(), kOrderSumDecimals, value);
                return value;
            };
            INT64 value = read(grid->GetItemTextByName(rowId, "weight"));
            if (value == 0)
                value = read(record->GetValue("weight"));
            INT64 converted = 0;
            fits = fits && WmsLineWeightToTon(record->GetValue("weight_unit").str(), value, converted);
            add(weight, converted);
            value = read(grid->GetItemTextByName(rowId, "volume"));
            if (value == 0)
                value = read(record->GetValue("volume"));
            fits = fits && WmsLineVolumeToM3(record->GetValue("volume_unit").str(), value, converted);
            add(volume, converted);
            add(wUnloading, read(grid->GetItemTextByName(rowId, "w_unloading")));
            add(vUnloading, read(grid->GetItemTextByName(rowId, "v_unloading")));
            add(wForklift, read(grid->GetItemTextByName(rowId, "w_forklift")));
            add(vForklift, read(grid->GetItemTextByName(rowId, "v_forklift")));
        }
        // The engine's fee for the rate over the quantity of its basis ("1" or "2"); 0 otherwise.
        const auto engineFee = [&](const CAPPParamItem* rate, INT64 byWeight, INT64 byVolume) {
            if (!rate || !fits)
                return INT64{0};
            const std::string basis = GetParamValue(rate, "c_type");
            if (basis != "1" && basis != "2")
                return INT64{0};
            INT64 quantity = basis == "1" ? byWeight : byVolume;
            CAPPParamItem work;
            std::string message;
            if (CalcRateItemFee(&work, rate, &quantity, &message) == FEE_OUT_OF_RANGE) {
                fits = false;
                return INT64{0};
            }
            INT64 fee = 0;
            fits = ParseFixedPointChecked(GetParamValue(&work, "freight").c_str(), feeDecimals, fee);
            return fee;
        };
        const INT64 inOut = engineFee(inOutRate, weight, volume);
        (inOrder ? inFee : outFee) = inOut;
        unloading = engineFee(unloadingRate, wUnloading, vUnloading);
        forklift = engineFee(forkliftRate, wForklift, vForklift);
    }
    if (!fits) {
        // Nothing is written; the order keeps its fees.
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    const char* form = m_tableName.str().c_str();
    const INT64 values[] = {forklift, unloading, inFee, outFee};
    for (size_t i = 0; i < 4; ++i)
        SetItemValue(form, kOrderFeeFields[i], FormatFixed(values[i]));
}

void CRZWMSOrderSubDlg::ApplyBoxTypeRate()
{
    const CAPPParamItem* rates = FindHolderRows("customer_rate");
    const char* form = m_tableName.str().c_str();
    CString boxType = GetItemValue(form, "box_type");
    const CAPPParamItem* rate = nullptr;
    if (rates && !boxType.IsEmpty())
        rate = FindRateByBoxType(rates, IsInOrder() ? "7" : "8", boxType);
    if (rate) {
        SetItemValue(form, "unstuffing_fee", GetParamValue(rate, "price").c_str());
        if (CMyListCtrl* grid = GoodsGrid()) {
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                const int rowId = grid->GetRowId(pos);
                CRZTable* record = grid->GetItemData(rowId);
                if (!record)
                    continue;
                for (const char* field : kOrderFeeFields) {
                    record->SetValue(field, "0");
                    (void)grid->SetItemTextByName(rowId, field, "0");
                }
            }
        }
        for (const char* field : kOrderFeeFields)
            SetItemValue(form, field, "0");
    } else {
        SetItemValue(form, "unstuffing_fee", "0");
    }
    RecalcOrderFees();
}
