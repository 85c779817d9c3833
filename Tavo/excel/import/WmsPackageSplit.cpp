/*
 * Works out goods lines counted by piece, holding every amount as a scaled 64-bit integer.
 * DeriveWmsQuantity and SplitWmsOrderRow both take a rule from WpsFindRule and divide its total by
 * its per-piece value; the first records the quantity or marks the row, the second files one or
 * two rows through the callback. FillWmsPerPieceValues goes the other way, from totals and
 * quantity to per-piece values. An Overflow result can come after some fields were already
 * written.
 */
#include "Tavo/excel/import/WmsPackageSplit.h"

#include <cstdio>
#include <memory>
#include <string>

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kDecimals = 8;

struct PieceTriple {
    const char* total;
    const char* planned;
    const char* perPiece;
};

// WpsFindRule picks entries 0 and 2 by index, so reordering this table changes which values may
// set the quantity; gross never does.
constexpr PieceTriple kTriples[] = {
    {"weight", "p_weight", "item_weight"},
    {"gross", "p_gross", "item_gross"},
    {"volume", "p_volume", "item_volume"},
};

// The field's value scaled by 10^decimals; an empty or absent field is 0. False on overflow.
bool WpsRead(const CAPPParamItem& row, const char* field, int decimals, INT64& out)
{
    const std::string text = row.GetChildValue(field);
    if (text.empty()) {
        out = 0;
        return true;
    }
    return ParseFixedPointChecked(text.c_str(), decimals, out);
}

bool WpsIsPiece(const CAPPParamItem& row)
{
    return row.GetChildValue("stock_meter") == "piece";
}

// One rule's values: the per-piece value and the total it divides (the planned total standing in
// for a zero total), with the field the total came from.
struct PieceRule {
    const PieceTriple* triple = nullptr;
    const char* totalField = nullptr;
    INT64 perPiece = 0;
    INT64 total = 0;
};

// The weight rule, else the volume rule; false on overflow. `rule.triple` stays null when
// neither applies.
bool WpsFindRule(const CAPPParamItem& row, PieceRule& rule)
{
    // A rule counts only when its per-piece value and a total are both above zero. With weight 0,
    // p_weight 100 and item_weight 25 the rule is 100 over 25, taken from p_weight.
    for (const PieceTriple* triple : {&kTriples[0], &kTriples[2]}) {
        INT64 perPiece = 0, total = 0;
        if (!WpsRead(row, triple->perPiece, kDecimals, perPiece) ||
            !WpsRead(row, triple->total, kDecimals, total))
            return false;
        const char* field = triple->total;
        if (total == 0) {
            if (!WpsRead(row, triple->planned, kDecimals, total))
                return false;
            field = triple->planned;
        }
        if (perPiece > 0 && total > 0) {
            rule = {triple, field, perPiece, total};
            return true;
        }
    }
    return true;
}

std::string WpsEightDecimals(INT64 value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%lld.%08lld", static_cast<long long>(value / 100000000),
                  static_cast<long long>(value % 100000000));
    return text;
}

// Gives the whole-piece line (n pieces) and the remainder line their shares of every total, so
// that the two add up to the sheet's row: the rule's own total exactly n per-piece values, the
// others by their per-piece value where it fits, else in proportion.
bool WpsShareTotals(CAPPParamItem& whole, CAPPParamItem& remainder, const PieceRule& rule, INT64 pieces)
{
    const INT64 wholeRule = pieces * rule.perPiece; // never beyond the total
    // Weight 105 at item_weight 25 makes 4 pieces, so weight splits into 100 and 5. A gross of 210
    // without item_gross follows in proportion, 210 * 100 / 105 = 200, leaving 10.
    for (const PieceTriple& triple : kTriples) {
        for (const char* field : {triple.total, triple.planned}) {
            INT64 total = 0;
            if (!WpsRead(whole, field, kDecimals, total))
                return false;
            if (total <= 0)
                continue;
            INT64 share = 0;
            // Compares pointers, not text: totalField was copied from this same table.
            if (field == rule.totalField) {
                share = wholeRule;
            } else {
                INT64 perPiece = 0, byPiece = 0;
                if (!WpsRead(whole, triple.perPiece, kDecimals, perPiece))
                    return false;
                // The limit by total keeps the remainder line from going negative.
                if (perPiece > 0 && FixedCheckedMul(perPiece, pieces, byPiece) && byPiece <= total)
                    share = byPiece;
                else if (!FixedCheckedMulDiv(total, wholeRule, rule.total, share))
                    return false;
            }
            whole.SetChildValue(field, FixedToString(share, kDecimals));
            // Subtracting, rather than computing a second share, leaves any rounding in the
            // remainder, so the sum stays exact.
            remainder.SetChildValue(field, FixedToString(total - share, kDecimals));
        }
    }
    return true;
}

} // namespace

WmsPieceResult DeriveWmsQuantity(const char* quantityField, CAPPParamItem& row)
{
    if (!WpsIsPiece(row))
        return WmsPieceResult::NotApplicable;
    PieceRule rule;
    if (!WpsFindRule(row, rule))
        return WmsPieceResult::Overflow;
    if (rule.triple == nullptr)
        return WmsPieceResult::NotApplicable;
    const INT64 pieces = rule.total / rule.perPiece;
    // 105 over 25 gives 4, and 4 * 25 is not 105: the quantity field is then left as it was and
    // the row is marked.
    if (pieces * rule.perPiece == rule.total)
        row.SetChildValue(quantityField, std::to_string(pieces));
    else
        row.SetChildValue("need_split", "1");
    return WmsPieceResult::Done;
}

WmsPieceResult FillWmsPerPieceValues(CAPPParamItem& row)
{
    INT64 pieces = 0;
    // p_quantity wins over quantity when above zero. The reading comes before the unit test, so an
    // overflowing quantity is reported for other units too.
    if (!WpsRead(row, "p_quantity", 4, pieces))
        return WmsPieceResult::Overflow;
    if (pieces <= 0 && !WpsRead(row, "quantity", 4, pieces))
        return WmsPieceResult::Overflow;
    if (pieces <= 0 || !WpsIsPiece(row))
        return WmsPieceResult::Done;
    for (const PieceTriple& triple : kTriples) {
        INT64 value = 0;
        const char* source = triple.total;
        if (!WpsRead(row, source, 6, value))
            return WmsPieceResult::Overflow;
        if (value <= 0) {
            source = triple.planned;
            if (!WpsRead(row, source, 6, value))
                return WmsPieceResult::Overflow;
            if (value <= 0)
                continue;
        }
        INT64 perPiece = 0;
        if (!WpsRead(row, triple.perPiece, 6, perPiece))
            return WmsPieceResult::Overflow;
        if (perPiece != 0)
            continue;
        // total / pieces to eight decimals, rounded half up: pieces carry four decimals.
        INT64 total = 0, doubled = 0;
        if (!WpsRead(row, source, kDecimals, total) || !FixedCheckedMulDiv(total, 20000, pieces, doubled))
            return WmsPieceResult::Overflow;
        // The factor 20000 is the quantity's scale of 10000 times 2 for the rounding: total 1 over
        // 8 pieces gives doubled 25000000, then 12500000, written "0.12500000".
        row.SetChildValue(triple.perPiece, WpsEightDecimals((doubled + 1) / 2));
    }
    return WmsPieceResult::Done;
}

WmsPieceResult SplitWmsOrderRow(const char* quantityField, CAPPParamItem* row, const WmsFileRow& file)
{
    if (!WpsIsPiece(*row))
        return WmsPieceResult::NotApplicable;
    PieceRule rule;
    if (!WpsFindRule(*row, rule))
        return WmsPieceResult::Overflow;
    if (rule.triple == nullptr)
        return WmsPieceResult::NotApplicable;
    const INT64 pieces = rule.total / rule.perPiece;
    if (pieces * rule.perPiece == rule.total) {
        row->SetChildValue(quantityField, std::to_string(pieces));
        file(row);
        return WmsPieceResult::Done;
    }
    // The total is below one piece: 3 at 25 per piece is filed as one piece of 3, with no second
    // line.
    if (pieces == 0) {
        row->SetChildValue(quantityField, "1");
        row->SetChildValue(rule.triple->perPiece, FixedToString(rule.total, kDecimals));
        file(row);
        return WmsPieceResult::Done;
    }
    auto remainder = std::make_unique<CAPPParamItem>();
    remainder->CopyFrom(row);
    // Nothing is filed until the shares are known; on failure the copy is freed and the row stays
    // with the caller.
    if (!WpsShareTotals(*row, *remainder, rule, pieces))
        return WmsPieceResult::Overflow;
    row->SetChildValue(quantityField, std::to_string(pieces));
    remainder->SetChildValue(quantityField, "1");
    // The remainder counts as one piece, so its per-piece value is its own total: 5 for 105 at 25.
    remainder->SetChildValue(rule.triple->perPiece,
                             FixedToString(rule.total - pieces * rule.perPiece, kDecimals));
    // `file` takes the node, so the row must be complete before this call and not used after it.
    file(row);
    file(remainder.release());
    return WmsPieceResult::Done;
}
