// Settlement split of an order's total, receivable fee sums and goods-line checks.

#include <iterator>
#include <string_view>

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeTools.h"

namespace
{

// Serves both the sum of the receivable fees and the name test in IsReceivableFeeName, so a name
// added here changes both.
const char* const kReceivableFees[] = {"r_freight",     "r_warehouse_in_fee", "r_forklift_fee",
                                       "r_loading_fee", "r_unloading_fee",    "r_upstairs_fee",
                                       "r_other_fee"};
const char* const kOrderFees[] = {"freight",     "pickup_fee",       "delivery_fee",
                                  "loading_fee", "unloading_fee",    "package_fee",
                                  "insurance",   "warehouse_in_fee", "advanced_fee"};
// Doubles as the list of settlement types that ApplySettlementType can book. goods_payment is not
// part of it, so clearing leaves that amount alone.
const char* const kClearedFields[] = {"prepay", "collect", "monthly", "receipt_pay",
                                      "owed",   "card",    "oil_card"};

// Operands of a split row: the rest R, less the order's current prepay or collect.
enum class Less { Nothing, Prepay, Collect };

// Describes how one settlement kind books the rest: `target` receives it, less the operand in
// `less`, and the `zeroed` fields are set to "0". Unused places in `kinds` and `zeroed` are null
// from the aggregate initialisation, so loops over them must test for null. With `restIsTotal` the
// rest is the whole total; otherwise the order's card amount is taken off first. With `writesCard`
// the card amount is written back with 2 decimals.
struct SplitRow {
    const char* kinds[2];
    const char* target;
    Less less;
    const char* zeroed[6];
    bool writesCard;
    bool restIsTotal;
};

// One row per kind of settlement; kinds that compute the card take the total as their rest.
const SplitRow kSplitRows[] = {
    {{"prepay"},
     "prepay",
     Less::Nothing,
     {"collect", "receipt_pay", "monthly", "goods_payment", "owed"},
     true,
     false},
    {{"collect"},
     "collect",
     Less::Nothing,
     {"prepay", "receipt_pay", "monthly", "goods_payment", "owed"},
     true,
     false},
    {{"receipt_pay", "back_receipt"},
     "receipt_pay",
     Less::Nothing,
     {"prepay", "collect", "monthly", "goods_payment", "owed"},
     true,
     false},
    {{"monthly"},
     "monthly",
     Less::Nothing,
     {"prepay", "collect", "receipt_pay", "goods_payment", "owed"},
     true,
     false},
    {{"goods_payment"},
     "goods_payment",
     Less::Nothing,
     {"prepay", "collect", "receipt_pay", "monthly", "owed"},
     true,
     false},
    {{"card"},
     "card",
     Less::Nothing,
     {"prepay", "collect", "receipt_pay", "monthly", "goods_payment", "owed"},
     false,
     true},
    {{"owed", "failed_fee"},
     "owed",
     Less::Nothing,
     {"prepay", "collect", "receipt_pay", "monthly", "goods_payment"},
     true,
     false},
    {{"prepay_receipt"},
     "receipt_pay",
     Less::Prepay,
     {"collect", "monthly", "goods_payment", "owed"},
     true,
     false},
    {{"prepay_collect"},
     "collect",
     Less::Prepay,
     {"monthly", "receipt_pay", "goods_payment", "owed"},
     true,
     false},
    {{"prepay_monthly"},
     "monthly",
     Less::Prepay,
     {"collect", "receipt_pay", "goods_payment", "owed"},
     true,
     false},
    {{"collect_receipt"},
     "receipt_pay",
     Less::Collect,
     {"prepay", "monthly", "owed", "goods_payment"},
     true,
     false},
    {{"collect_monthly"},
     "monthly",
     Less::Collect,
     {"prepay", "receipt_pay", "owed", "goods_payment"},
     true,
     false},
    {{"prepay_card"},
     "card",
     Less::Prepay,
     {"collect", "monthly", "receipt_pay", "goods_payment", "owed"},
     false,
     true},
    {{"collect_card"},
     "card",
     Less::Collect,
     {"prepay", "receipt_pay", "monthly", "goods_payment", "owed"},
     false,
     true},
    {{"card_receipt_pay"},
     "receipt_pay",
     Less::Nothing,
     {"prepay", "collect", "monthly", "goods_payment", "owed"},
     false,
     false},
};

// Returns a pointer into the static table, or null for a kind without a row. "multi_pay",
// "deduction" and "prepay_failed" have none, so null does not by itself mean an unknown kind.
const SplitRow* FindSplitRow(const std::string& kind)
{
    for (const SplitRow& row : kSplitRows) {
        for (const char* name : row.kinds) {
            if (name != nullptr && kind == name)
                return &row;
        }
    }
    return nullptr;
}

// Adds the fields with 2 decimals. `*overflow` is only ever set to true here, so the caller must
// start it at false. A failed sum returns 0, and a caller that passes null for `overflow` cannot
// tell that from a real sum of 0.
INT64 SumFields(const CAPPParamItem* order, const char* const* fields, size_t count, bool* overflow)
{
    CFeeArith arith;
    INT64 sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum = arith.Add(sum, arith.Read(order, fields[i], 2));
    if (arith.Failed()) {
        if (overflow != nullptr)
            *overflow = true;
        return 0;
    }
    return sum;
}

// The keys of the client kinds of the service, position 0 being the empty key.
const char* const kClientKinds[] = {
    "",           "station", "station_web", "customer_web", "android",  "ios", "driver_android",
    "driver_ios", "scanner", "wechat",      "mini_program", "open_api", "pda"};

} // namespace

void ClearSettlementFields(CAPPParamItem* order)
{
    for (const char* field : kClearedFields)
        order->SetChildValue(field, "0");
}

// Books the whole total_fee under the one field the settlement type names. With type "monthly" and
// total_fee "80", monthly becomes "80" and the other cleared fields "0". The amount is carried as
// text and not parsed. An empty type, an order without total_fee, or a type outside kClearedFields
// such as "prepay_collect" leaves the order unchanged.
void ApplySettlementType(CAPPParamItem* order)
{
    std::string type = GetParamValue(order, "settlement_type");
    // An owed payment is coded "failed_fee" by the importer; its amount lives in `owed`.
    if (type == "failed_fee")
        type = "owed";
    const CAPPParamItem* total = order->GetChild("total_fee");
    if (type.empty() || total == nullptr)
        return;
    for (const char* field : kClearedFields) {
        if (type == field) {
            // The text is copied before the order's children are written, so the booking does not
            // depend on the node `total` points to.
            const std::string totalText = total->value;
            // Clearing must come before the booking, because the target is itself one of the
            // cleared fields.
            ClearSettlementFields(order);
            order->SetChildValue(type, totalText);
            return;
        }
    }
}

bool IsReceivableFeeName(const std::string& name)
{
    for (const char* fee : kReceivableFees) {
        if (name == fee)
            return true;
    }
    return false;
}

// Books `total`, an amount with 2 decimals, by kind of settlement. Operands are read from `order`
// while results gather in `staged`, so no read sees a half-written split, and a failed calculation
// leaves the order as it was. With total 100.00, card 10.00 and prepay 20.00, "prepay_receipt"
// books receipt_pay 70.00 and keeps prepay, while "prepay_card" starts from the full total and
// books card 80.00.
int SplitSettlement(const std::string& kind, CAPPParamItem* order, INT64 total)
{
    CFeeArith arith;
    const INT64 card = arith.Read(order, "card", 2);
    const SplitRow* row = FindSplitRow(kind);
    const INT64 rest = row != nullptr && row->restIsTotal ? total : arith.Sub(total, card);
    CAPPParamItem staged;
    // These kinds and "prepay_failed" have no table row, so they must be tested before the branch
    // for a null row. Monthly takes what the other payments leave: total 100.00 with card 10.00,
    // prepay 20.00 and collect 30.00 gives 40.00. Only monthly is written.
    if (kind == "multi_pay" || kind == "deduction") {
        INT64 monthly = rest;
        for (const char* field : {"prepay", "receipt_pay", "collect", "goods_payment", "owed"})
            monthly = arith.Sub(monthly, arith.Read(order, field, 2));
        staged.SetChildValue("monthly", FixedToString(monthly, 2));
    } else if (kind == "prepay_failed") {
        // Books the rest after prepay both as failed and as owed, as the service expects.
        const std::string owed = FixedToString(arith.Sub(rest, arith.Read(order, "prepay", 2)), 2);
        staged.SetChildValue("failed", owed);
        staged.SetChildValue("owed", owed);
        for (const char* field : {"collect", "monthly", "goods_payment", "receipt_pay"})
            staged.SetChildValue(field, "0");
        staged.SetChildValue("card", FixedToString(card, 2));
    } else if (row == nullptr) {
        // A kind without a rule of its own, the empty one included, is settled as monthly with the
        // total less the card.
        staged.SetChildValue("monthly", FixedToString(rest, 2));
        for (const char* field : {"prepay", "collect", "receipt_pay", "goods_payment", "owed", "failed"})
            staged.SetChildValue(field, "0");
        staged.SetChildValue("card", FixedToString(card, 2));
    } else {
        INT64 amount = rest;
        if (row->less == Less::Prepay)
            amount = arith.Sub(rest, arith.Read(order, "prepay", 2));
        else if (row->less == Less::Collect)
            amount = arith.Sub(rest, arith.Read(order, "collect", 2));
        staged.SetChildValue(row->target, FixedToString(amount, 2));
        // `failed` is in no row's list, so a kind taken from the table leaves an earlier `failed`
        // amount on the order.
        for (const char* field : row->zeroed) {
            if (field != nullptr)
                staged.SetChildValue(field, "0");
        }
        if (row->writesCard)
            staged.SetChildValue("card", FixedToString(card, 2));
    }
    // Tested before the merge, which is the only write to the order.
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    MergeStaged(order, staged);
    return 0;
}

INT64 SumReceivableFees(const CAPPParamItem* order, bool* overflow)
{
    return SumFields(order, kReceivableFees, std::size(kReceivableFees), overflow);
}

INT64 SumOrderFees(const CAPPParamItem* order, bool* overflow)
{
    return SumFields(order, kOrderFees, std::size(kOrderFees), overflow);
}

// An empty batch on a line matches whatever batch is asked for, but an empty `batch` argument
// matches only lines without one. With lines (A, "1") and (A, ""), asking for "1" counts 2 and
// asking for "" counts 1. `lines` must not be null.
int CountNumberBatch(const CAPPParamItem* lines, const std::string& number, const std::string& batch)
{
    int count = 0;
    for (const auto& line : lines->children) {
        if (GetParamValue(line.get(), "number") != number)
            continue;
        const std::string lineBatch = GetParamValue(line.get(), "batch");
        if (lineBatch == batch || lineBatch.empty())
            ++count;
    }
    return count;
}

// Each line finds itself at least once, so a count above 1 means a second line matches. A line
// without a batch therefore clashes with any other line of the same number. The work grows with
// the square of the number of lines.
bool HasDuplicateNumberBatch(const CAPPParamItem* lines)
{
    for (const auto& line : lines->children) {
        if (CountNumberBatch(lines, GetParamValue(line.get(), "number"), GetParamValue(line.get(), "batch")) >
            1)
            return true;
    }
    return false;
}

// The index is the position in kClientKinds, so reordering that table changes the numbers:
// "station" is 1 and "pda" is 12. The search starts at 1, which leaves 0 for an empty or unknown
// key.
unsigned ClientKindIndex(const std::string& key)
{
    for (unsigned i = 1; i < std::size(kClientKinds); ++i) {
        if (key == kClientKinds[i])
            return i;
    }
    return 0;
}

// Reverses ClientKindIndex; 0 and positions past the table give an empty text.
std::string ClientKindName(unsigned index)
{
    return index >= 1 && index < std::size(kClientKinds) ? kClientKinds[index] : "";
}
