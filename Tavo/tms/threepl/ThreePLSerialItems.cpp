/*
 * Expands the form's single item into one item per part row, in two passes. The first parses the
 * amounts, shares the freight and prepares the texts for each row, and can still fail. The second
 * appends the copies and writes the fields, with no failure return of its own. Row i, its two
 * texts and child i belong together throughout, so items must arrive with just the form's item.
 */
#include "Tavo/tms/threepl/ThreePLSerialItems.h"

#include "Tavo/framework/orders/FeeShares.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <memory>
#include <string>

namespace
{

constexpr const char* kRowFields[] = {"serial", "factory",        "pieces",
                                      "cases",  "origin_address", "dest_address"};
constexpr const char* kFormOnlyFields[] = {"package_piece", "package_weight", "package_volume", "volume",
                                           "weight"};

// Ten to the power of decimals, the factor between a whole unit and the fixed-point integers: 2
// gives 100, and 0 gives 1.
INT64 SerialFeeUnit(int decimals)
{
    INT64 unit = 1;
    for (int d = 0; d < decimals; ++d)
        unit *= 10;
    return unit;
}

} // namespace

bool BuildSerialOrderItems(CAPPParamItem& items, const std::vector<const CRZTable*>& rows,
                           const SerialItemsPlan& plan)
{
    // Nothing to expand counts as success, and items stay untouched.
    if (rows.empty() || items.children.empty())
        return true;
    const CAPPParamItem& first = *items.children.front();
    const int p = plan.feeDecimals;
    INT64 freight = 0;
    INT64 otherFee = 0;
    if (!ParseFixedPointChecked(first.GetChildValue("r_freight").c_str(), p, freight) ||
        !ParseFixedPointChecked(first.GetChildValue("r_other_fee").c_str(), p, otherFee))
        return false;
    // Every row enters with the same kind and value, so no row weighs more than another in the
    // sharing.
    const FeeShareResult shared = ShareFeeOverLines(
        freight, p, std::vector<FeeShareLine>(rows.size(), FeeShareLine{FeeShareKind::Bill, 0}));
    if (shared.outcome == FeeShareOutcome::Overflow)
        return false;

    // Worked out in full before anything is written, so that an overflow leaves the items alone.
    std::vector<CString> freightTexts(rows.size());
    std::vector<CString> totalTexts(rows.size());
    const INT64 unit = SerialFeeUnit(p);
    for (size_t i = 0; i < rows.size(); ++i) {
        INT64 share = 0;
        if (shared.outcome == FeeShareOutcome::Shared) {
            share = shared.shares[i].value_or(0);
            // Only the last sharing row goes through formatFee. The others are cut to whole units:
            // with 2 decimals a share of 3300 becomes "33".
            freightTexts[i] = static_cast<int>(i) == shared.lastIndex
                                  ? plan.formatFee(share)
                                  : CString(std::to_string(share / unit).c_str());
        } else {
            // A freight of 0 (or less) stays on the first row.
            share = i == 0 ? freight : 0;
            freightTexts[i] = i == 0 ? CString(first.GetChildValue("r_freight").c_str()) : CString("0");
        }
        INT64 total = 0;
        // The other fee enters the total of row 0 alone: a share of 3300 and a fee of 500 give
        // 3800 there, while later rows total just their share.
        if (!FixedCheckedAdd(share, i == 0 ? otherFee : 0, total))
            return false;
        totalTexts[i] = plan.formatFee(total);
    }

    // All copies are taken before the next loop rewrites child 0; otherwise they would inherit the
    // first part's fields. Each copy's other fee and remark are reset, as the first item keeps
    // them.
    for (size_t i = 1; i < rows.size(); ++i) {
        auto copy = std::make_unique<CAPPParamItem>();
        copy->CopyFrom(&first);
        copy->SetChildValue("r_other_fee", "0");
        copy->SetChildValue("r_other_fee_remark", "");
        // release() hands the copy over to items, which holds it from here on.
        items.AppendChild(copy.release());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        CAPPParamItem& item = *items.children[i];
        const CRZTable& row = *rows[i];
        // These are dropped from the first item as well as from the copies, so no item carries the
        // form's measures.
        for (const char* field : kFormOnlyFields)
            item.RemoveChildren(field);
        item.SetChildValue("price_type", "");
        // The part rows hold the service's own (UTF-8) texts.
        if (plan.odType != "ocean")
            item.SetChildValue("box_type", row.GetValue("box_type").GetString());
        for (const char* field : kRowFields)
            item.SetChildValue(field, row.GetValue(field).GetString());
        if (!plan.vehicleBatch.IsEmpty())
            item.SetChildValue("vehicle_batch", plan.vehicleBatch.GetString());
        item.SetChildValue("r_freight", freightTexts[i].GetString());
        item.SetChildValue("r_total_fee", totalTexts[i].GetString());
    }
    return true;
}
