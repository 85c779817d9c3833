// The warehouse order editor's handling fees from the customer's rate lines: unloading,
// forklift and in/out fees once per order or line by line, the per-pallet fees, the container
// unstuffing fee, and the parts of the two fee totals. Every amount is worked out first and
// written only when all of them fit; an amount past 64 bits writes nothing and says so once.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/orders/RateItemFee.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "Tavo/wms/orders/WmsFeeParts.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "velmore/FeeArith.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

// Quantities, weights and volumes carry six decimals.
constexpr int kQuantityDecimals = 6;
// Shown by the four Calc methods that can run past the range. PlanLineFees and PlanPalletFees
// return false without a message and leave the warning to their caller, so one failed computation
// warns once.
constexpr const char* kFeeOverflowMessage = "计费金额超出范围";

// The fee-kind codes of a stock-in or any other order.
struct FeeKinds {
    const char* unloading;
    const char* forklift;
    const char* inOut;
    const char* inOutField;
};

// A stock-in order (orderKind 3) gets 2, 4 and 11 with in_fee; any other kind gets 3, 5 and 12
// with out_fee. PlanLineFees tests a rate's f_type against the same codes 2 to 5, so a changed
// code has to change there too.
FeeKinds KindsOf(bool stockIn)
{
    return stockIn ? FeeKinds{"2", "4", "11", "in_fee"} : FeeKinds{"3", "5", "12", "out_fee"};
}

// Failed and Overflow are kept apart because they end differently: a rate that cannot be priced
// lets the remaining fees go ahead, while an overflow stops the whole computation before anything
// is written.
enum class Engine { Priced, Failed, Overflow };

// One rate line priced for one quantity, into a result node of its own.
Engine RunEngine(const CAPPParamItem* rate, INT64 quantity, CAPPParamItem& result)
{
    std::string message;
    // The quantity was taken by value, so the address handed over here is that of a local copy and
    // the caller's amount cannot change during pricing.
    const int code = CalcRateItemFee(&result, rate, &quantity, &message);
    if (code == 0)
        return Engine::Priced;
    if (code == FEE_OUT_OF_RANGE)
        return Engine::Overflow;
    // The fee stays 0; a rate that cannot be priced is worth a line in the log.
    theLog.Write(kLogWarning, "%s,%d\nrate line %s not priced (%d): %s", "RZWMSOrderDlgFees", __LINE__,
                 GetParamValue(rate, "id").c_str(), code, message.c_str());
    return Engine::Failed;
}

// Reads a six-decimal quantity; false past 64 bits.
bool ReadQuantity(const CString& text, INT64& value)
{
    // Six decimals in 64 bits hold 1.5 as 1500000 and leave room for about 9.2 trillion whole
    // units, which is where the range check starts to refuse.
    return ParseFixedPointChecked(text.GetString(), kQuantityDecimals, value);
}

// Parses the text and adds it to a running sum. When the text does not parse, the addition is not
// reached and the sum keeps its value; the caller then has to give up the whole computation, since
// the sum lacks that line.
bool Add(INT64& sum, const CString& text, int decimals)
{
    INT64 value = 0;
    return ParseFixedPointChecked(text.GetString(), decimals, value) && FixedCheckedAdd(sum, value, sum);
}

} // namespace

// What one computation writes, kept until every amount is known to fit.
struct CRZWMSOrderDlg::FeeWrites {
    struct Cell {
        int rowId;
        std::string field;
        CString text;
    };
    // Borrowed, not owned. CalcPalletFees leaves it null, which works because it plans form fields
    // and no cells, so ApplyFeeWrites never reaches the grid.
    CMyListCtrl* grid = nullptr;
    // Kept in the order they were planned, and one cell may appear twice: PlanLineFees first puts
    // a fee at 0 and appends the priced amount later. ApplyFeeWrites runs from front to back, so
    // the later entry is the one that stays.
    std::vector<Cell> cells;
    std::vector<std::pair<std::string, CString>> fields;
    // A line without its own unloading and forklift rates: the order's own steps run.
    bool orderHandlingSteps = false;

    // Unlike the cells, a field has one entry, replaced in place. A line sum of 120 for
    // unloading_fee followed by a pallet fee of 300 leaves the single entry 300 at its first
    // position.
    void SetField(const char* name, const CString& text)
    {
        for (auto& [field, value] : fields) {
            if (field == name) {
                value = text;
                return;
            }
        }
        fields.emplace_back(name, text);
    }
    void SetCell(int rowId, const char* field, const CString& text) { cells.push_back({rowId, field, text}); }
    // The line's value as this computation leaves it. A cell the user typed into keeps its entry
    // through a late fill (ApplyFeeWrites), and so does its line: the entry is what counts.
    [[nodiscard]] CString LineValue(int rowId, const CRZTable& record, const char* field) const
    {
        if (grid != nullptr && grid->KeepsEntryAgainstFill(rowId, field))
            return CString(platform::GbkToUtf8String(grid->GetItemTextByName(rowId, field).str()));
        // Searched from the back so that the latest plan for a cell wins: after a 0 and then a
        // 35.5 for the same fee, the line counts with 35.5. A field this computation did not plan
        // falls through to the record's stored value.
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
            if (cell->rowId == rowId && cell->field == field)
                return cell->text;
        }
        return record.GetValue(field);
    }
};

// The first line that matches both the fee type and the box type wins, so the order of the rate
// lines matters when there are duplicates. The pointer returned belongs to the given rate tree and
// must not outlive it; no match, or no tree, gives null.
const CAPPParamItem* FindRateByBoxType(const CAPPParamItem* rates, const char* feeType,
                                       const CString& boxType)
{
    if (!rates)
        return nullptr;
    for (const auto& rate : rates->children) {
        if (GetParamValue(rate.get(), "f_type") == feeType &&
            GetParamValue(rate.get(), "box_type") == boxType.str())
            return rate.get();
    }
    return nullptr;
}

CMyListCtrl* CRZWMSOrderDlg::FeeGoodsGrid() const
{
    // A batch order keeps its goods on another page than a plain one. The page may be absent or
    // name no main list, and the list's window may be of another class or not yet created; each of
    // these cases ends in null, which the callers take as nothing to compute.
    const CRZWMSOrderListSubDlg* page =
        GetPage(m_record.GetValue("is_batch") == "1" ? kTOrderPage : kGoodsListPage);
    const CControlItem* list =
        page && !page->m_mainListName.IsEmpty() ? page->FindItem(page->m_mainListName) : nullptr;
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    return grid && grid->GetSafeHwnd() ? grid : nullptr;
}

// Plans the handling fees of the whole order into FeeWrites and applies them at the end. Does
// nothing outside the new and modify modes, or while the goods grid has no window.
void CRZWMSOrderDlg::CalcOrderFees()
{
    if (!m_editNew && !m_editModify)
        return;
    CMyListCtrl* grid = FeeGoodsGrid();
    if (!grid)
        return;
    const char* form = m_tableName.str().c_str();
    const bool stockIn = orderKind == 3;
    const FeeKinds kinds = KindsOf(stockIn);
    const int decimals = GetFeeDecimals();
    FeeWrites writes;
    writes.grid = grid;
    bool fits = true;

    // With the setting "order", the lines are summed first and each service is priced once on the
    // sums. Any other setting prices line by line and adds up the line fees, after which
    // per-pallet rates may replace a sum.
    if (DialogEnvironment().GetWmsEditorOptions().feeChargeType == "order") {
        if (!FormItem("unloading_fee") && !FormItem("forklift_fee"))
            return;
        INT64 pallets = 0;
        fits = ReadQuantity(GetItemValue(form, "pallet_quantity"), pallets);
        const CAPPParamItem* unloading = FindServiceRate("", kinds.unloading, "unloading_fee", "", "");
        const CAPPParamItem* forklift = FindServiceRate("", kinds.forklift, "forklift_fee", "", "");
        const CAPPParamItem* inOut = FindServiceRate("", kinds.inOut, kinds.inOutField, "", "");
        // Sums over the lines: pieces, quantity, weight (t), volume (m3), and the handled parts.
        INT64 pieces = 0, quantity = 0, weight = 0, volume = 0;
        INT64 wUnloading = 0, vUnloading = 0, wForklift = 0, vForklift = 0;
        // Once an amount does not fit, fits stays false and the loops below stop doing work, so
        // control falls through to the single warning near the end. Rows without an id or a record
        // are passed over.
        for (int pos = 0; fits && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            CRZTable* record = rowId ? grid->GetItemData(rowId) : nullptr;
            if (!record)
                continue;
            INT64 lineWeight = 0;
            INT64 lineVolume = 0;
            // The chain stops at the first amount that does not fit. Weight and volume are
            // converted by the line's own unit before they are added, so lines in different units
            // can be summed. The handled parts are added as they stand, because PlanLineFees
            // already writes those cells in t and m3.
            fits = Add(pieces, GetCellText("piece", record, rowId, grid), kQuantityDecimals) &&
                   Add(quantity, GetCellText("quantity", record, rowId, grid), kQuantityDecimals) &&
                   ReadQuantity(GetCellText("weight", record, rowId, grid), lineWeight) &&
                   WeightToTonChecked(record->GetValue("weight_unit").str(), lineWeight, lineWeight) &&
                   FixedCheckedAdd(weight, lineWeight, weight) &&
                   ReadQuantity(GetCellText("volume", record, rowId, grid), lineVolume) &&
                   VolumeToM3Checked(record->GetValue("volume_unit").str(), lineVolume, lineVolume) &&
                   FixedCheckedAdd(volume, lineVolume, volume) &&
                   Add(wUnloading, grid->GetItemTextByName(rowId, "w_unloading"), kQuantityDecimals) &&
                   Add(vUnloading, grid->GetItemTextByName(rowId, "v_unloading"), kQuantityDecimals) &&
                   Add(wForklift, grid->GetItemTextByName(rowId, "w_forklift"), kQuantityDecimals) &&
                   Add(vForklift, grid->GetItemTextByName(rowId, "v_forklift"), kQuantityDecimals);
        }
        struct Step {
            const CAPPParamItem* rate;
            INT64 weightBasis;
            INT64 volumeBasis;
            bool byCount; // pieces ("3") and quantity ("8") apply
            INT64 fee = 0;
        };
        // The order of this table is relied on below, where the fees are read back by index: 0
        // forklift, 1 unloading, 2 in/out. The forklift step does not take a count, so a forklift
        // rate charged by pieces or quantity leaves its fee at 0.
        Step steps[] = {{forklift, wForklift, vForklift, false},
                        {unloading, wUnloading, vUnloading, true},
                        {inOut, weight, volume, true}};
        for (Step& step : steps) {
            if (!fits || !step.rate)
                continue;
            // The rate's charge code picks the basis: 1 weight, 2 volume, 3 pieces, 5 pallets, 8
            // quantity. With 12 pallets on the form and code 5 the rate is priced for 12; an
            // unlisted code skips the engine and keeps the fee at 0.
            const std::string code = GetParamValue(step.rate, "c_type");
            INT64 amount = 0;
            if (code == "1")
                amount = step.weightBasis;
            else if (code == "2")
                amount = step.volumeBasis;
            else if (code == "5")
                amount = pallets;
            else if (code == "3" && step.byCount)
                amount = pieces;
            else if (code == "8" && step.byCount)
                amount = quantity;
            else
                continue;
            CAPPParamItem result;
            const Engine run = RunEngine(step.rate, amount, result);
            // A rate that could not be priced still counts as fitting and leaves its fee at 0. The
            // freight text is parsed after successful pricing, and that parse can run past the
            // range as well.
            fits = run != Engine::Overflow &&
                   (run == Engine::Failed ||
                    ParseFixedPointChecked(GetParamValue(&result, "freight").c_str(), decimals, step.fee));
        }
        // The four fields are written whether or not a rate was found, so a fee left from an
        // earlier computation is reset to 0. The in/out fee goes to the side of this order and the
        // other side becomes 0.
        writes.SetField("forklift_fee", FormatFixed(steps[0].fee));
        writes.SetField("unloading_fee", FormatFixed(steps[1].fee));
        writes.SetField("in_fee", FormatFixed(stockIn ? steps[2].fee : 0));
        writes.SetField("out_fee", FormatFixed(stockIn ? 0 : steps[2].fee));
    } else {
        INT64 sums[4] = {}; // forklift, unloading, in, out
        // Same order as sums, since both are indexed by the same i.
        const char* names[4] = {"forklift_fee", "unloading_fee", "in_fee", "out_fee"};
        for (int pos = 0; fits && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = rowId ? grid->GetItemData(rowId) : nullptr;
            if (!record)
                continue;
            // The line has to be planned before its fees are summed: the new amounts are not in
            // the grid or the record yet, and LineValue finds them in the plan.
            fits = PlanLineFees(grid, rowId, writes);
            for (int i = 0; fits && i < 4; ++i)
                fits = Add(sums[i], writes.LineValue(rowId, *record, names[i]), decimals);
        }
        for (int i = 0; i < 4; ++i)
            writes.SetField(names[i], FormatFixed(sums[i]));
        // Runs after the sums have been entered, because a per-pallet fee is meant to replace the
        // sum of the same name through SetField. In the reverse order the line sums would win.
        fits = fits && PlanPalletFees(writes);
    }
    if (!fits) {
        ShowWarning(kFeeOverflowMessage);
        return;
    }
    ApplyFeeWrites(writes);
}

// Plans the fees of one line without touching the grid or the record. False means an amount past
// the range; a missing record or an empty number returns true with nothing planned, so such a line
// keeps the fees it has.
bool CRZWMSOrderDlg::PlanLineFees(CMyListCtrl* grid, int rowId, FeeWrites& writes)
{
    CRZTable* record = grid->GetItemData(rowId);
    if (!record)
        return true;
    const CString number = record->GetValue("number");
    if (number.IsEmpty())
        return true;
    const bool stockIn = orderKind == 3;
    const FeeKinds kinds = KindsOf(stockIn);
    const CString boxType = GetItemValue(m_tableName.str().c_str(), "box_type");
    // The zeros go in first, so that a way out further down which plans no amount, such as a
    // missing rate or one that cannot be priced, clears the old fee. An amount planned later
    // overrides them.
    writes.SetCell(rowId, "unloading_fee", "0");
    writes.SetCell(rowId, "forklift_fee", "0");
    const CAPPParamItem* unloading = FindServiceRate(number, kinds.unloading, "unloading_fee", "", boxType);
    const CAPPParamItem* forklift = FindServiceRate(number, kinds.forklift, "forklift_fee", "", boxType);
    const CAPPParamItem* inOut = FindServiceRate(number, kinds.inOut, kinds.inOutField, "", boxType);
    writes.SetCell(rowId, kinds.inOutField, "0");

    // A line's weight, volume or pieces: the cell, else the record when the cell reads 0.
    const auto lineBasis = [&](const std::string& code, INT64& amount) {
        const char* field = code == "1" ? "weight" : code == "2" ? "volume" : "piece";
        if (!ReadQuantity(grid->GetItemTextByName(rowId, field), amount))
            return false;
        if (amount == 0 && !ReadQuantity(record->GetValue(field), amount))
            return false;
        if (code == "1")
            return WeightToTonChecked(record->GetValue("weight_unit").str(), amount, amount);
        if (code == "2")
            return VolumeToM3Checked(record->GetValue("volume_unit").str(), amount, amount);
        return true;
    };
    // The in/out fee is settled on its own, before the handling fees, as the branches below return
    // early. Charge codes other than weight, volume and pieces leave it at the 0 planned above.
    if (inOut) {
        const std::string code = GetParamValue(inOut, "c_type");
        if (code == "1" || code == "2" || code == "3") {
            INT64 amount = 0;
            if (!lineBasis(code, amount))
                return false;
            CAPPParamItem result;
            const Engine run = RunEngine(inOut, amount, result);
            if (run == Engine::Overflow)
                return false;
            if (run == Engine::Priced)
                writes.SetCell(rowId, kinds.inOutField, CString(GetParamValue(&result, "freight")));
        }
    }

    // With both rates present, the basis is the handled weight or volume in the line's own w_ and
    // v_ cells, not the line's full weight or volume as in the single-rate case below.
    if (unloading && forklift) {
        // Each step on a result of its own, so that one never reads the other's fee.
        const struct {
            const CAPPParamItem* rate;
            const char* weightCell;
            const char* volumeCell;
            const char* feeField;
        } steps[] = {{unloading, "w_unloading", "v_unloading", "unloading_fee"},
                     {forklift, "w_forklift", "v_forklift", "forklift_fee"}};
        for (const auto& step : steps) {
            const std::string code = GetParamValue(step.rate, "c_type");
            CAPPParamItem result;
            if (code == "1" || code == "2") {
                INT64 amount = 0;
                if (!ReadQuantity(
                        grid->GetItemTextByName(rowId, code == "1" ? step.weightCell : step.volumeCell),
                        amount) ||
                    RunEngine(step.rate, amount, result) == Engine::Overflow)
                    return false;
            }
            writes.SetCell(rowId, step.feeField, CString(GetParamValue(&result, "freight")));
        }
        return true;
    }
    // Neither rate is known for this line, so the flag asks ApplyFeeWrites to run the order's own
    // unloading and forklift steps. One such line is enough to set it for the whole computation.
    if (!unloading && !forklift) {
        writes.orderHandlingSteps = true;
        return true;
    }
    // Exactly one of the two rates exists here. Its basis is read from the record rather than from
    // the cells; a code other than 1, 2 or 3 is priced with an amount of 0.
    const CAPPParamItem* rate = unloading ? unloading : forklift;
    const std::string code = GetParamValue(rate, "c_type");
    INT64 amount = 0;
    if (code == "1") {
        if (!ReadQuantity(record->GetValue("weight"), amount) ||
            !WeightToTonChecked(record->GetValue("weight_unit").str(), amount, amount))
            return false;
    } else if (code == "2") {
        if (!ReadQuantity(record->GetValue("volume"), amount) ||
            !VolumeToM3Checked(record->GetValue("volume_unit").str(), amount, amount))
            return false;
    } else if (code == "3") {
        if (!ReadQuantity(record->GetValue("piece"), amount))
            return false;
    }
    CAPPParamItem result;
    const Engine run = RunEngine(rate, amount, result);
    if (run != Engine::Priced)
        return run != Engine::Overflow;
    // The target cells follow from the rate's own type. A forklift rate by volume gives the prefix
    // forklift and the side v_, hence v_forklift for the amount, v_forklift_rate for the price and
    // forklift_fee for the freight.
    const std::string feeType = GetParamValue(rate, "f_type");
    const bool unloadingKind = feeType == "2" || feeType == "3";
    const bool forkliftKind = feeType == "4" || feeType == "5";
    if (!unloadingKind && !forkliftKind)
        return true;
    const std::string prefix = unloadingKind ? "unloading" : "forklift";
    if (code == "1" || code == "2") {
        const std::string side = code == "1" ? "w_" : "v_";
        writes.SetCell(rowId, (side + prefix).c_str(), FixedToString(amount, kQuantityDecimals).c_str());
        writes.SetCell(rowId, (side + prefix + "_rate").c_str(), CString(GetParamValue(&result, "price")));
    }
    writes.SetCell(rowId, (prefix + "_fee").c_str(), CString(GetParamValue(&result, "freight")));
    return true;
}

// Plans the fees of those services whose rate is charged per pallet, code 5, and leaves the fields
// of the others out of the plan. A rate that cannot be priced still plans a 0.
bool CRZWMSOrderDlg::PlanPalletFees(FeeWrites& writes)
{
    const char* form = m_tableName.str().c_str();
    const bool stockIn = orderKind == 3;
    const FeeKinds kinds = KindsOf(stockIn);
    INT64 pallets = 0;
    if (!ReadQuantity(GetItemValue(form, "pallet_quantity"), pallets))
        return false;
    const int decimals = GetFeeDecimals();
    const struct {
        const CAPPParamItem* rate;
        int kind; // 0 forklift, 1 unloading, 2 in/out
    } steps[] = {{FindServiceRate("", kinds.forklift, "forklift_fee", "", ""), 0},
                 {FindServiceRate("", kinds.unloading, "unloading_fee", "", ""), 1},
                 {FindServiceRate("", kinds.inOut, kinds.inOutField, "", ""), 2}};
    for (const auto& step : steps) {
        if (!step.rate || GetParamValue(step.rate, "c_type") != "5")
            continue;
        CAPPParamItem result;
        const Engine run = RunEngine(step.rate, pallets, result);
        INT64 fee = 0;
        if (run == Engine::Overflow ||
            (run == Engine::Priced &&
             !ParseFixedPointChecked(GetParamValue(&result, "freight").c_str(), decimals, fee)))
            return false;
        if (step.kind == 0) {
            writes.SetField("forklift_fee", FormatFixed(fee));
        } else if (step.kind == 1) {
            writes.SetField("unloading_fee", FormatFixed(fee));
        } else {
            writes.SetField("in_fee", FormatFixed(stockIn ? fee : 0));
            writes.SetField("out_fee", FormatFixed(stockIn ? 0 : fee));
        }
    }
    return true;
}

void CRZWMSOrderDlg::ApplyFeeWrites(const FeeWrites& writes)
{
    // By now the amounts in the plan are known to fit. A row that has left the grid since planning
    // has no record and is passed over.
    for (const FeeWrites::Cell& cell : writes.cells) {
        if (CRZTable* record = writes.grid->GetItemData(cell.rowId)) {
            // A cell the user typed into keeps its entry through a late fill; its line takes what
            // the cell shows.
            const int column = writes.grid->SetItemTextByName(cell.rowId, cell.field.c_str(), cell.text);
            // A negative column means the grid has no such cell to read back, so the record takes
            // the planned text. Otherwise the cell decides; text that differs from the plan is
            // converted from GBK to UTF-8 before it is stored.
            const CString shown = column < 0 ? cell.text : writes.grid->GetItemText(cell.rowId, column);
            record->SetValue(cell.field.c_str(), shown == cell.text
                                                     ? cell.text
                                                     : CString(platform::GbkToUtf8String(shown.str())));
        }
    }
    // Their order fees give way to the sums below; the rate fields they fill stay.
    if (writes.orderHandlingSteps) {
        // Has to come before the field loop: these two steps set order fees of their own, and the
        // planned fields must be written over them, not the other way round.
        CalcUnloadingFee();
        CalcForkliftFee();
    }
    const char* form = m_tableName.str().c_str();
    for (const auto& [field, text] : writes.fields) {
        SetItemValue(form, field.c_str(), text);
        SumWindowlessFee(FormItem(field.c_str()));
    }
}

// Recomputes a single line, for instance after one row has changed. No order field is planned
// here, so the order's sums are not renewed by this call alone. A null grid returns silently, an
// overflow warns and drops the cells planned so far.
void CRZWMSOrderDlg::CalcLineFees(CMyListCtrl* grid, int rowId)
{
    FeeWrites writes;
    writes.grid = grid;
    if (!grid || !PlanLineFees(grid, rowId, writes)) {
        if (grid)
            ShowWarning(kFeeOverflowMessage);
        return;
    }
    ApplyFeeWrites(writes);
}

// Renews the per-pallet fees alone, without going through the lines. The grid is required to exist
// but is not read.
void CRZWMSOrderDlg::CalcPalletFees()
{
    if ((!m_editNew && !m_editModify) || !FeeGoodsGrid())
        return;
    FeeWrites writes;
    if (!PlanPalletFees(writes)) {
        ShowWarning(kFeeOverflowMessage);
        return;
    }
    ApplyFeeWrites(writes);
}

// Works on the form directly instead of through FeeWrites, as it sets a single field. No box type
// or no matching rate line sets the fee to 0, whereas an overflow warns and leaves the present fee
// as it was.
void CRZWMSOrderDlg::CalcBoxUnstuffingFee()
{
    const char* form = m_tableName.str().c_str();
    const CAPPParamItem* lines = FindHolderRows("customer_rate");
    const CString boxType = GetItemValue(form, "box_type");
    const CAPPParamItem* rate = nullptr;
    if (lines && !lines->children.empty() && !boxType.IsEmpty())
        rate = FindRateByBoxType(lines, orderKind == 3 ? "7" : "8", boxType);
    if (!rate) {
        SetItemValue(form, "unstuffing_fee", "0");
        return;
    }
    const std::string code = GetParamValue(rate, "c_type");
    CString fee = "0";
    // Weight and volume come from the order's totals and their units on the form, converted to t
    // or m3 before pricing. Codes 3, 4, 7 and 8 take the rate's price as the fee without
    // multiplying it, and any other code keeps 0.
    if (code == "1" || code == "2") {
        INT64 amount = 0;
        const bool weight = code == "1";
        const bool fits =
            ReadQuantity(GetItemValue(form, weight ? "total_weight" : "total_volume"), amount) &&
            (weight ? WeightToTonChecked(GetItemValue(form, "unit_of_weight").str(), amount, amount)
                    : VolumeToM3Checked(GetItemValue(form, "unit_of_volume").str(), amount, amount));
        CAPPParamItem result;
        if (!fits || RunEngine(rate, amount, result) == Engine::Overflow) {
            ShowWarning(kFeeOverflowMessage);
            return;
        }
        fee = GetParamValue(&result, "freight").c_str();
    } else if (code == "3" || code == "4" || code == "7" || code == "8") {
        fee = GetParamValue(rate, "price").c_str();
    }
    SetItemValue(form, "unstuffing_fee", fee);
}

void CRZWMSOrderDlg::SetupFeeTotals()
{
    const struct {
        const char* total;
        const char* const* parts;
        size_t count;
    } totals[] = {{"r_total_fee", kWmsReceivableFeeParts, std::size(kWmsReceivableFeeParts)},
                  {"total_fee", kWmsTotalFeeParts, std::size(kWmsTotalFeeParts)}};
    for (const auto& entry : totals) {
        CControlItem* total = FormItem(entry.total);
        if (!total)
            continue;
        // The old parts are removed first, so that a second call does not list a part twice. A
        // form without the total is skipped.
        total->DeleteChildren();
        for (size_t i = 0; i < entry.count; ++i)
            (void)total->AddItem(entry.parts[i], "", "", nullptr, nullptr, 0);
    }
}
