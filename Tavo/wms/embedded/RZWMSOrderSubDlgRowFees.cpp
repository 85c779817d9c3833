// The embedded warehouse order form's goods-row fees: each row's unloading, forklift and in or
// out fee from the rates, the reactions to an edited goods cell, and the cell colours.

#include "Tavo/controls/Palette.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/framework/orders/RateItemFee.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/embedded/WmsLineUnits.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kLineQuantityDecimals = 6;

// The writes of one row's fees, planned before any of them is made.
using RowWrites = std::vector<std::pair<const char*, CString>>;

bool RowNameIn(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

struct RowCellColour {
    std::initializer_list<const char*> columns;
    COLORREF text;
    COLORREF background;
};

const RowCellColour kRowCellColours[] = {
    {{"quantity", "actual_delivery_fee"}, kPaletteText, kPaletteLightPinkCell},
    {{"r_package_quantity", "r_bulk_quantity", "r_quantity", "stock", "c_quantity"},
     kPaletteGrey40CellText,
     kPaletteGrey192Cell},
    {{"type", "warehouse_location_code", "increase_fee"}, kPaletteText, kPaletteLightSkyBlueCell},
    {{"actual_pickup_fee", "batch"}, kPaletteText, kPalettePaleGoldenrodCell},
    {{"actual_transit_fee", "warehouse_order_type"}, kPaletteText, kPalettePinkCell},
    {{"safety_stock"}, kPaletteText, kPaletteLemonChiffonCell},
    {{"package_quantity", "bulk_quantity"}, kPaletteText, kPaletteLightSkyBlue2Cell},
    {{"pallet_number"}, kPaletteText, kPaletteTanCell},
    {{"unloading_fee", "forklift_fee", "unstuffing_fee", "advanced_fee", "in_fee", "out_fee", "packing_fee",
      "process_fee", "labeling_fee", "sorting_fee", "palletizing_fee", "express_fee", "other_fee", "prepay"},
     kPaletteText,
     kPaletteDarkSeaGreenCell},
};

} // namespace

bool CRZWMSOrderSubDlg::CalcRowFees(CMyListCtrl* grid, int rowId)
{
    CRZTable* record = grid ? grid->GetItemData(rowId) : nullptr;
    if (!record)
        return true;
    const CString number = record->GetValue("number");
    if (number.IsEmpty())
        return true;
    const CString boxType = GetItemValue(m_tableName.str().c_str(), "box_type");
    const CDialogEnvironment::InputPrecisions precisions = DialogEnvironment().GetInputPrecisions();
    const int priceDecimals = SessionPriceDecimals();
    const int feeDecimals = GetFeeDecimals();
    const bool inOrder = IsInOrder();
    const char* inOutField = inOrder ? "in_fee" : "out_fee";
    RowWrites writes = {{"unloading_fee", "0"}, {"forklift_fee", "0"}, {inOutField, "0"}};
    bool overflow = false;
    const auto cell = [&](const char* name) { return grid->GetItemTextByName(rowId, name); };
    // price x quantity at the fee precision; false past 64 bits.
    const auto priced = [&](const CAPPParamItem* rate, INT64 quantity, int decimals, CString& fee) {
        INT64 price = 0;
        INT64 amount = 0;
        if (!ParseFixedPointChecked(GetParamValue(rate, "price").c_str(), priceDecimals, price) ||
            !ProductAt(price, priceDecimals, quantity, decimals, feeDecimals, amount)) {
            overflow = true;
            return;
        }
        fee = FormatFixed(amount);
    };
    // A row quantity by basis: "1" tonnes from the cell (else the record), "2" cubic metres.
    const auto converted = [&](const char* field, const char* unitField, int decimals, bool weight,
                               INT64& out) {
        INT64 value = 0;
        if (!ParseFixedPointChecked(cell(field).GetString(), decimals, value))
            return false;
        if (value == 0 && !ParseFixedPointChecked(record->GetValue(field).GetString(), decimals, value))
            return false;
        const std::string unit = record->GetValue(unitField).str();
        return weight ? WmsLineWeightToTon(unit, value, out) : WmsLineVolumeToM3(unit, value, out);
    };

    const CAPPParamItem* unloading = FindRate(number, inOrder ? "2" : "3", "unloading_fee", boxType);
    const CAPPParamItem* forklift = FindRate(number, inOrder ? "4" : "5", "forklift_fee", boxType);
    const CAPPParamItem* inOut = FindRate(number, inOrder ? "11" : "12", inOutField, boxType);

    if (inOut) {
        const std::string basis = GetParamValue(inOut, "c_type");
        CString fee = "0";
        INT64 quantity = 0;
        if (basis == "1" || basis == "2") {
            const bool weight = basis == "1";
            const int decimals = weight ? precisions.weight : precisions.volume;
            if (converted(weight ? "weight" : "volume", weight ? "weight_unit" : "volume_unit", decimals,
                          weight, quantity))
                priced(inOut, quantity, decimals, fee);
            else
                overflow = true;
        } else {
            fee = FormatFixed(0);
        }
        writes.emplace_back(inOutField, fee);
    }

    bool formLevel = false;
    if (!unloading && !forklift) {
        formLevel = true;
    } else if (unloading && forklift) {
        // Both rates: each fee from the row's own handling quantities, as they stand.
        const auto handling = [&](const CAPPParamItem* rate, const char* byWeight, const char* byVolume,
                                  const char* feeField) {
            const std::string basis = GetParamValue(rate, "c_type");
            CString fee = FormatFixed(0);
            if (basis == "1" || basis == "2") {
                const int decimals = basis == "1" ? precisions.weight : precisions.volume;
                INT64 quantity = 0;
                if (ParseFixedPointChecked(cell(basis == "1" ? byWeight : byVolume).GetString(), decimals,
                                           quantity))
                    priced(rate, quantity, decimals, fee);
                else
                    overflow = true;
            }
            writes.emplace_back(feeField, fee);
        };
        handling(unloading, "w_unloading", "v_unloading", "unloading_fee");
        handling(forklift, "w_forklift", "v_forklift", "forklift_fee");
    } else {
        // One rate: the fee engine prices the record's weight, volume or pieces.
        const CAPPParamItem* rate = unloading ? unloading : forklift;
        const std::string basis = GetParamValue(rate, "c_type");
        INT64 quantity = 0;
        bool read = true;
        if (basis == "1" || basis == "2") {
            INT64 value = 0;
            const bool weight = basis == "1";
            read = ParseFixedPointChecked(record->GetValue(weight ? "weight" : "volume").GetString(),
                                          kLineQuantityDecimals, value) &&
                   (weight ? WmsLineWeightToTon(record->GetValue("weight_unit").str(), value, quantity)
                           : WmsLineVolumeToM3(record->GetValue("volume_unit").str(), value, quantity));
        } else if (basis == "3") {
            read = ParseFixedPointChecked(record->GetValue("piece").GetString(), kLineQuantityDecimals,
                                          quantity);
        }
        if (!read)
            overflow = true;
        CAPPParamItem work;
        std::string message;
        const int engine = read ? CalcRateItemFee(&work, rate, &quantity, &message) : -1;
        if (engine == FEE_OUT_OF_RANGE)
            overflow = true;
        const std::string feeType = GetParamValue(rate, "f_type");
        const bool unloadingKind = feeType == "2" || feeType == "3";
        const bool forkliftKind = feeType == "4" || feeType == "5";
        if (engine == 0 && (unloadingKind || forkliftKind)) {
            const CString quantityText = FixedToString(quantity, kLineQuantityDecimals).c_str();
            const CString priceText = GetParamValue(&work, "price").c_str();
            static const char* const kW[] = {"w_unloading", "w_unloading_rate", "w_forklift",
                                             "w_forklift_rate"};
            static const char* const kV[] = {"v_unloading", "v_unloading_rate", "v_forklift",
                                             "v_forklift_rate"};
            const int at = unloadingKind ? 0 : 2;
            if (basis == "1") {
                writes.emplace_back(kW[at], quantityText);
                writes.emplace_back(kW[at + 1], priceText);
            } else if (basis == "2") {
                writes.emplace_back(kV[at], quantityText);
                writes.emplace_back(kV[at + 1], priceText);
            }
            writes.emplace_back(unloadingKind ? "unloading_fee" : "forklift_fee",
                                CString(GetParamValue(&work, "freight").c_str()));
        }
    }

    // Past 64 bits nothing is written: the row keeps its fees, and the caller tells the user.
    if (overflow)
        return false;
    for (const auto& [field, value] : writes) {
        record->SetValue(field, value);
        (void)grid->SetItemTextByName(rowId, field, value);
    }
    if (formLevel) {
        CalcUnloadingFee();
        CalcForkliftFee();
    }
    return true;
}

void CRZWMSOrderSubDlg::OnGoodsCellChanged(int rowId, int column, CControlItem* gridItem)
{
    CMyListCtrl* grid = gridItem ? dynamic_cast<CMyListCtrl*>(gridItem->window) : nullptr;
    ColumnInfo* info = grid ? grid->GetColumn(column) : nullptr;
    CRZTable* record = grid ? grid->GetItemData(rowId) : nullptr;
    if (!info || !info->m_item || !record)
        return;
    const CString& name = info->Name();
    if (name == "number") {
        goodsNumberLookupPending = 1;
        ArmLookupTimer();
    } else if (name == "quantity") {
        (void)RecalcGoodsLineTotals(record, grid, "quantity", rowId);
        RecalcGoodsTotals();
        PaintRowState(grid, rowId, record);
        CheckOutQuantitiesAgainstStock();
        RecalcOrderFees();
        SetGoodsQuantityDescr(
            grid, rowId, record,
            ParseFixedPoint(grid->GetItemTextByName(rowId, "quantity").str(), kLineQuantityDecimals));
    } else if (name == "package_quantity" || name == "bulk_quantity") {
        CalcGoodsServiceFees(record, grid, rowId, 0, "quantity");
        RecalcGoodsTotals();
    } else if (name == "warehouse_location_code") {
        if (IsInOrder()) {
            locationLookupPending = 1;
            ArmLookupTimer();
        }
    } else if (RowNameIn(name, {"v_unloading_rate", "v_unloading", "w_unloading_rate", "w_unloading"})) {
        CalcRowUnloadingFee(grid, rowId);
        UpdateFeeTotals();
    } else if (RowNameIn(name, {"v_forklift_rate", "v_forklift", "w_forklift_rate", "w_forklift"})) {
        CalcRowForkliftFee(grid, rowId);
        UpdateFeeTotals();
    } else if (RowNameIn(name, {"b_40", "b_20", "b_40_rate", "b_20_rate"})) {
        CalcRowUnstuffingFee(grid, rowId);
        UpdateFeeTotals();
    } else if (RowNameIn(name, {"pallet_b", "pallet_s", "pallet_b_rate", "pallet_s_rate"})) {
        CalcRowPalletizingFee(grid, rowId);
        UpdateFeeTotals();
    } else if (RowNameIn(name, {"v_sorting_rate", "w_sorting_rate", "v_sorting", "w_sorting"})) {
        CalcRowSortingFee(grid, rowId);
        UpdateFeeTotals();
    } else if (RowNameIn(name, {"label_count", "labeling_rate"})) {
        CalcRowLabelingFee(grid, rowId);
        UpdateFeeTotals();
    } else if (RowNameIn(name, {"packing_count", "packing_rate"})) {
        CalcRowPackingFee(grid, rowId);
        UpdateFeeTotals();
    }
    if (info->m_item->db_type == ValueKind::Money)
        UpdateFeeTotals();
}

void CRZWMSOrderSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CMyOrderDlg::PaintRowState(grid, rowId, record);
    if (!grid)
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (!column)
            continue;
        const CString& name = column->Name();
        for (const RowCellColour& colour : kRowCellColours) {
            const bool stateColumn = &colour == &kRowCellColours[0] && name == m_stateField;
            if (stateColumn || RowNameIn(name, colour.columns)) {
                grid->SetItemTextColor(rowId, index, colour.text);
                grid->SetItemBkColor(rowId, index, colour.background);
                break;
            }
        }
    }
}
