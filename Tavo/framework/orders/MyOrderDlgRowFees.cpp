// Service fees of one warehouse goods row, and the row's pieces, weight and volume worked out
// from its packages and loose quantity by how the goods are metered. Exact fixed point; a value
// past 64 bits writes nothing and says so.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "src/numbers/FixedPoint.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Works on one grid row at a time. The fee methods just name their cells; WriteRowCountFee and
// WriteRowMeasureFee parse them, multiply, bring the result to the fee precision and write a
// single fee cell. CalcGoodsServiceFees writes no fee: it derives pieces, weight and volume from
// packages and loose goods and stores them in both the grid and the record, including the cells
// the measure fees read. Its arithmetic helpers share one fits flag, so a long calculation is
// checked once, before the first write.
constexpr INT64 kRowQuantityOne = 1000000;

// Whole counts times their rates, added, at the dialog's fee precision.
void WriteRowCountFee(CMyOrderDlg& dialog, CMyListCtrl* grid, int rowId, const char* feeCell,
                      std::initializer_list<std::pair<const char*, const char*>> parts)
{
    if (grid == nullptr)
        return;
    const int priceDecimals = SessionPriceDecimals();
    // The counts are whole, so each product keeps the decimals of its rate and the sum can be
    // rescaled once at the end. With four price decimals and two fee decimals, 3 at 0.25 is 3 x
    // 2500 = 7500, which becomes 75, or 0.75.
    INT64 sum = 0;
    for (const auto& [countCell, rateCell] : parts) {
        INT64 rate = 0;
        INT64 product = 0;
        if (!ParseFixedPointChecked(grid->GetItemTextByName(rowId, rateCell).GetString(), priceDecimals,
                                    rate) ||
            !FixedCheckedMul(LeadingWholeNumber(grid->GetItemTextByName(rowId, countCell)), rate, product) ||
            !FixedCheckedAdd(sum, product, sum)) {
            ShowWarningDlg(kAmountOverflowMessage, &dialog);
            // Leaving here keeps the old fee in its cell, even when an earlier part was fine.
            return;
        }
    }
    INT64 fee = 0;
    if (!RescaleFixed(sum, priceDecimals, dialog.GetFeeDecimals(), fee)) {
        ShowWarningDlg(kAmountOverflowMessage, &dialog);
        return;
    }
    (void)grid->SetItemTextByName(rowId, feeCell, dialog.FormatFixed(fee), 0);
}

// Volume and weight handling quantities times their rates, each product brought to the fee
// precision from its own decimals, then added.
void WriteRowMeasureFee(CMyOrderDlg& dialog, CMyListCtrl* grid, int rowId, const char* feeCell,
                        const char* volumeCell, const char* weightCell)
{
    if (grid == nullptr)
        return;
    const CDialogEnvironment::OrderFormOptions options = DialogEnvironment().GetOrderFormOptions();
    const int priceDecimals = SessionPriceDecimals();
    const struct {
        const char* quantity;
        int decimals;
    } parts[] = {{volumeCell, options.volumeDecimals}, {weightCell, options.weightDecimals}};
    INT64 sum = 0;
    for (const auto& part : parts) {
        INT64 quantity = 0;
        INT64 rate = 0;
        INT64 fee = 0;
        // The rate's cell is found by its suffix, so v_forklift is priced by v_forklift_rate. A
        // new quantity cell needs a rate column named the same way.
        const std::string rateCell = std::string(part.quantity) + "_rate";
        // The steps depend on one another and stop at the first failure. Each product already has
        // the fee decimals, so the sum needs no rescaling: 2.5 at 4.00 plus 3 at 1.50 gives 10.00
        // + 4.50 = 14.50.
        if (!ParseFixedPointChecked(grid->GetItemTextByName(rowId, part.quantity).GetString(), part.decimals,
                                    quantity) ||
            !ParseFixedPointChecked(grid->GetItemTextByName(rowId, rateCell.c_str()).GetString(),
                                    priceDecimals, rate) ||
            !ProductAt(quantity, part.decimals, rate, priceDecimals, dialog.GetFeeDecimals(), fee) ||
            !FixedCheckedAdd(sum, fee, sum)) {
            ShowWarningDlg(kAmountOverflowMessage, &dialog);
            return;
        }
    }
    (void)grid->SetItemTextByName(rowId, feeCell, dialog.FormatFixed(sum), 0);
}

INT64 ReadRowValue(const CString& text, int decimals, bool& fits)
{
    INT64 value = 0;
    // Once fits is false it stays false: later reads are skipped and return 0, and the caller
    // needs to test the flag only once.
    fits = fits && ParseFixedPointChecked(text.GetString(), decimals, value);
    return value;
}

// a x b of two six-decimal values, back at six decimals.
INT64 RowMul6(INT64 a, INT64 b, bool& fits)
{
    INT64 value = 0;
    // The raw product has twelve decimals and is scaled back to six. For 2.5 x 0.4 that is 2500000
    // x 400000 / 1000000 = 1000000, or 1.
    fits = fits && FixedCheckedMulScaleDown(a, b, kOrderQuantityDecimals, value);
    return value;
}

// whole x per (six decimals).
INT64 RowMulWhole(INT64 whole, INT64 per, bool& fits)
{
    INT64 value = 0;
    // A plain count has no decimals of its own, so the product keeps those of the other factor and
    // needs no scaling.
    fits = fits && FixedCheckedMul(whole, per, value);
    return value;
}

INT64 RowAdd(INT64 a, INT64 b, bool& fits)
{
    INT64 value = 0;
    fits = fits && FixedCheckedAdd(a, b, value);
    return value;
}

// a / b in whole units of b, cut toward zero, at six decimals; 0 unless b is above 0.
INT64 RowDiv6(INT64 a, INT64 b, bool& fits)
{
    // A missing unit value is an ordinary case and not an overflow, so the flag is left alone.
    if (b <= 0)
        return 0;
    INT64 value = 0;
    // The dividend is multiplied first to keep six decimals in the quotient: 10 / 4 is 10000000 x
    // 1000000 / 4000000 = 2500000, or 2.5.
    fits = fits && FixedCheckedMulDiv(a, kRowQuantityOne, b, value);
    return value;
}

} // namespace

void CMyOrderDlg::CalcRowLabelingFee(CMyListCtrl* grid, int rowId)
{
    WriteRowCountFee(*this, grid, rowId, "labeling_fee", {{"label_count", "labeling_rate"}});
}

void CMyOrderDlg::CalcRowPackingFee(CMyListCtrl* grid, int rowId)
{
    WriteRowCountFee(*this, grid, rowId, "packing_fee", {{"packing_count", "packing_rate"}});
}

void CMyOrderDlg::CalcRowScanFee(CMyListCtrl* grid, int rowId)
{
    WriteRowCountFee(*this, grid, rowId, "scan_fee", {{"scan_count", "scan_rate"}});
}

void CMyOrderDlg::CalcRowSortingFee(CMyListCtrl* grid, int rowId)
{
    WriteRowCountFee(*this, grid, rowId, "sorting_fee", {{"sorting_count", "sorting_rate"}});
}

void CMyOrderDlg::CalcRowPalletizingFee(CMyListCtrl* grid, int rowId)
{
    // Both pallet kinds go into one fee, each count with its own rate.
    WriteRowCountFee(*this, grid, rowId, "palletizing_fee",
                     {{"pallet_b", "pallet_b_rate"}, {"pallet_s", "pallet_s_rate"}});
}

void CMyOrderDlg::CalcRowUnstuffingFee(CMyListCtrl* grid, int rowId)
{
    WriteRowCountFee(*this, grid, rowId, "unstuffing_fee", {{"b_40", "b_40_rate"}, {"b_20", "b_20_rate"}});
}

void CMyOrderDlg::CalcRowForkliftFee(CMyListCtrl* grid, int rowId)
{
    WriteRowMeasureFee(*this, grid, rowId, "forklift_fee", "v_forklift", "w_forklift");
}

void CMyOrderDlg::CalcRowUnloadingFee(CMyListCtrl* grid, int rowId)
{
    WriteRowMeasureFee(*this, grid, rowId, "unloading_fee", "v_unloading", "w_unloading");
}

void CMyOrderDlg::CalcGoodsServiceFees(CRZTable* record, CMyListCtrl* grid, int rowId, int notify,
                                       const char* quantityColumn)
{
    if (record == nullptr || grid == nullptr)
        return;
    const CString metering = record->GetValue("stock_meter");
    // Without one of these three ways of metering there is no telling what the loose quantity
    // measures, so the row is left untouched.
    if (metering != "piece" && metering != "weight" && metering != "volume")
        return;
    bool fits = true;
    INT64 grossWeight =
        ReadRowValue(grid->GetItemTextByName(rowId, "item_c_weight"), kOrderQuantityDecimals, fits);
    // The row's own value takes precedence, and the record's stands in when the row has none or
    // zero.
    if (grossWeight == 0)
        grossWeight = ReadRowValue(record->GetValue("item_c_weight"), kOrderQuantityDecimals, fits);
    INT64 grossVolume =
        ReadRowValue(grid->GetItemTextByName(rowId, "item_c_volume"), kOrderQuantityDecimals, fits);
    if (grossVolume == 0)
        grossVolume = ReadRowValue(record->GetValue("item_c_volume"), kOrderQuantityDecimals, fits);
    // The value per piece is item_c_weight where that is above zero, otherwise item_weight. The
    // volume below follows the same rule.
    const INT64 unitWeight =
        grossWeight > 0 ? grossWeight
                        : ReadRowValue(record->GetValue("item_weight"), kOrderQuantityDecimals, fits);
    const INT64 unitVolume =
        grossVolume > 0 ? grossVolume
                        : ReadRowValue(record->GetValue("item_volume"), kOrderQuantityDecimals, fits);
    const INT64 piecesPerPackage = ReadRowValue(record->GetValue("package_piece"), 0, fits);
    const INT64 weightPerPackage =
        ReadRowValue(record->GetValue("package_weight"), kOrderQuantityDecimals, fits);
    const INT64 volumePerPackage =
        ReadRowValue(record->GetValue("package_volume"), kOrderQuantityDecimals, fits);
    const INT64 packages = ReadRowValue(grid->GetItemTextByName(rowId, "package_quantity"), 0, fits);
    const INT64 loose =
        ReadRowValue(grid->GetItemTextByName(rowId, "bulk_quantity"), kOrderQuantityDecimals, fits);
    // The two rates are not multiplied here; whether they are above zero decides which weight
    // cells are filled.
    const INT64 unloadingRate = ReadRowValue(record->GetValue("w_unloading_rate"), 4, fits);
    const INT64 forkliftRate = ReadRowValue(record->GetValue("w_forklift_rate"), 4, fits);

    INT64 pieces = 0;
    INT64 weight = 0;
    INT64 volume = 0;
    if (metering == "piece") {
        // Packages times pieces is a whole number and must be raised to six decimals before the
        // loose pieces are added: 3 packages of 12 and 2 loose give 38.
        pieces = RowAdd(RowMulWhole(RowMulWhole(packages, piecesPerPackage, fits), kRowQuantityOne, fits),
                        loose, fits);
        // A known package weight is used for the packages and the unit weight for the loose pieces
        // alone. With 10 per package and 0.8 per piece, 3 packages and 2 loose weigh 31.6; without
        // a package weight, 38 pieces weigh 30.4.
        weight = weightPerPackage > 0 ? RowAdd(RowMul6(loose, unitWeight, fits),
                                               RowMulWhole(packages, weightPerPackage, fits), fits)
                                      : RowMul6(pieces, unitWeight, fits);
        volume = volumePerPackage > 0 ? RowAdd(RowMul6(loose, unitVolume, fits),
                                               RowMulWhole(packages, volumePerPackage, fits), fits)
                                      : RowMul6(pieces, unitVolume, fits);
    } else if (metering == "weight") {
        // Here the loose quantity is itself a weight. 4 packages of 25 and 5 loose give 105, and
        // at a unit weight of 2 that is 52.5 pieces, so pieces may be fractional. Without a unit
        // weight, pieces and volume become 0.
        weight = RowAdd(RowMulWhole(packages, weightPerPackage, fits), loose, fits);
        pieces = RowDiv6(weight, unitWeight, fits);
        volume = unitVolume > 0 ? RowMul6(pieces, unitVolume, fits) : 0;
    } else {
        volume = RowAdd(RowMulWhole(packages, volumePerPackage, fits), loose, fits);
        pieces = RowDiv6(volume, unitVolume, fits);
        weight = unitWeight > 0 ? RowMul6(pieces, unitWeight, fits) : 0;
    }
    // No cell has been written up to this point, so an overflow anywhere above leaves the row and
    // the record as they were.
    if (!fits) {
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }

    const CString pieceText = FixedToString(pieces, kOrderQuantityDecimals).c_str();
    const CString weightText = FixedToString(weight, kOrderQuantityDecimals).c_str();
    const CString volumeText = FixedToString(volume, kOrderQuantityDecimals).c_str();
    std::vector<const char*> weightCells = {"weight"};
    // The unloading rate wins when both are set, so the weight goes to one kind of handling. With
    // neither rate set, both cells receive it.
    if (unloadingRate > 0) {
        weightCells.push_back("w_unloading");
    } else if (forkliftRate > 0) {
        weightCells.push_back("w_forklift");
    } else {
        weightCells.push_back("w_unloading");
        weightCells.push_back("w_forklift");
    }
    weightCells.push_back("w_sorting");
    const auto writePieces = [&] {
        (void)grid->SetItemTextByName(rowId, "piece", pieceText, 0);
        record->SetValue("piece", pieceText);
    };
    const auto writeWeight = [&] {
        for (const char* cell : weightCells)
            (void)grid->SetItemTextByName(rowId, cell, weightText, 0);
        record->SetValue("weight", weightText);
    };
    const auto writeVolume = [&] {
        // Unlike the weight, the volume goes to both handling cells whatever the rates are.
        for (const char* cell : {"volume", "v_forklift", "v_unloading", "v_sorting"})
            (void)grid->SetItemTextByName(rowId, cell, volumeText, 0);
        record->SetValue("volume", volumeText);
    };
    // The metered quantity goes first and then into the caller's quantity column.
    if (metering == "piece") {
        // The quantity column is written with the caller's notify value, the other cells with 0.
        // At that write the metered quantity is already in the grid and the record, while the
        // other two still hold their old values.
        writePieces();
        (void)grid->SetItemTextByName(rowId, quantityColumn, pieceText, notify);
        writeWeight();
        writeVolume();
    } else if (metering == "weight") {
        writeWeight();
        (void)grid->SetItemTextByName(rowId, quantityColumn, weightText, notify);
        writePieces();
        writeVolume();
    } else {
        writeVolume();
        (void)grid->SetItemTextByName(rowId, quantityColumn, volumeText, notify);
        writePieces();
        writeWeight();
    }
}
