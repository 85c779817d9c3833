/*
 * Sums a statement's lines into separate totals, then combines them into header amounts according
 * to the form's toggles. AddLine is called for each line first and Finish afterwards; Finish
 * changes no totals, so it can be repeated when a toggle changes. Sums go through a checked adder
 * whose failure is looked at once at the end, and results are handed over only if nothing
 * overflowed. The remaining functions work out the tax on a receivable and blank fields of a row
 * before display.
 */
#include "Tavo/finance/statements/StatementTotals.h"

#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// Adds every pair (target += value) or none.
struct CheckedSums {
    // Once false it stays false and turns later operations into no-ops, so one test after a run of
    // sums covers them all.
    bool ok = true;
    void Add(INT64& target, INT64 value)
    {
        INT64 sum = 0;
        if (ok && FixedCheckedAdd(target, value, sum))
            target = sum;
        else
            ok = false;
    }
    void Sub(INT64& target, INT64 value)
    {
        INT64 difference = 0;
        if (ok && !__builtin_sub_overflow(target, value, &difference))
            target = difference;
        else
            ok = false;
    }
};

} // namespace

INT64 CStatementTotals::Read(const CRZTable& line, const char* field) const
{
    INT64 value = 0;
    // An unreadable or oversized text counts as nothing, as the screen shows it.
    if (!ParseFixedPointChecked(line.GetValue(field).str().c_str(), m_decimals, value))
        return 0;
    return value;
}

bool CStatementTotals::AddLine(const CRZTable& line)
{
    // An invalid line is skipped as a success; false is reserved for overflow.
    if (line.GetValue("is_invalid") == "1")
        return true;
    // The work is done on a copy that replaces this object only at the end, so a line that
    // overflows halfway leaves no partial amounts behind.
    CStatementTotals next = *this;
    CheckedSums sums;
    const CString type = line.GetValue("ssi_type");
    if (type == "increase") {
        sums.Add(next.m_increase, Read(line, "increase_fee"));
        sums.Add(next.m_increaseDone, Read(line, "v_increase_fee"));
    } else if (type == "decrease") {
        sums.Add(next.m_decrease, Read(line, "decrease_fee"));
        sums.Add(next.m_decreaseDone, Read(line, "v_decrease_fee"));
    } else {
        sums.Add(next.m_decrease, Read(line, "decrease_fee"));
        sums.Add(next.m_decreaseDone, Read(line, "v_decrease_fee"));
        sums.Add(next.m_increase, Read(line, "increase_fee"));
        sums.Add(next.m_increaseDone, Read(line, "v_increase_fee"));
        // The line's own base is summed apart from the total because the rebate test below needs
        // this line's amount alone.
        INT64 paid = 0;
        sums.Add(paid, Read(line, "receipt_pay"));
        sums.Add(paid, Read(line, "monthly"));
        sums.Add(paid, Read(line, "owed"));
        sums.Add(next.m_base, paid);
        sums.Add(next.m_baseDone, Read(line, "v_receipt_pay"));
        sums.Add(next.m_baseDone, Read(line, "v_monthly"));
        sums.Add(next.m_baseDone, Read(line, "v_owed"));
        // A rebate counts only on a line that is not "collect" and has a positive base: with
        // receipt_pay, monthly and owed all 0, a rebate of 50 is ignored.
        if (line.GetValue("settlement_type") != "collect" && paid > 0)
            sums.Add(next.m_rebate, Read(line, "rebate"));
        sums.Add(next.m_damage, Read(line, "damaged_fee"));
        sums.Add(next.m_adjust, Read(line, "adjust_fee"));
    }
    if (!sums.ok)
        return false;
    *this = next;
    return true;
}

bool CStatementTotals::Finish(const StatementToggles& toggles, StatementAmounts& amounts) const
{
    CheckedSums sums;
    // With base 1000, increase 200 and decrease 50, both toggles on give a receivable of 1150,
    // both off give 1000. The written-off side follows the same two toggles, so the pending amount
    // compares like with like.
    INT64 receivable = m_base;
    INT64 done = m_baseDone;
    if (toggles.addIncrease) {
        sums.Add(receivable, m_increase);
        sums.Add(done, m_increaseDone);
    }
    if (toggles.subDecrease) {
        sums.Sub(receivable, m_decrease);
        sums.Sub(done, m_decreaseDone);
    }
    // The adjustment applies whatever the toggles say. Adjustment, rebate and damage change the
    // receivable only, not the written-off part.
    sums.Add(receivable, m_adjust);
    if (toggles.subRebate)
        sums.Sub(receivable, m_rebate);
    if (toggles.subDamage)
        sums.Sub(receivable, m_damage);
    INT64 pending = receivable;
    sums.Sub(pending, done);
    if (!sums.ok)
        return false;
    amounts = {receivable, done, pending};
    return true;
}

bool ComputeStatementTax(const CString& rate, const CString& receivable, CString& taxValue, CString& taxes)
{
    // The outputs are emptied before the inputs are read, so they must not be the same strings as
    // the rate or the receivable.
    taxValue.Empty();
    taxes.Empty();
    constexpr int kRateDecimals = 4;
    INT64 rate4 = 0;
    INT64 amount = 0;
    // The rate is held in ten-thousandths, so 10000 means 1 per cent; a rate of 0.5 is refused
    // along with zero and negative ones.
    if (!ParseFixedPointChecked(rate.str().c_str(), kRateDecimals, rate4) || rate4 < 10000 ||
        !ParseFixedPointChecked(receivable.str().c_str(), 2, amount))
        return false;
    // Hundredths of amount x (100 + rate) / 100, rounded half up, in 128 bits.
    const __int128 scale = static_cast<__int128>(100) * 10000;
    // For 100.00 at 6 per cent: 10000 x 1060000 / 1000000 = 10600, that is 106.00 with tax and
    // 6.00 tax.
    const __int128 product = static_cast<__int128>(amount) * (scale + rate4);
    // Division truncates toward zero, so negatives need their own form to send halves upward too:
    // 1.5 becomes 2 and -1.5 becomes -1.
    __int128 withTax = product >= 0 ? (product + scale / 2) / scale : -((-product + scale / 2 - 1) / scale);
    if (withTax > static_cast<__int128>(INT64_MAX) || withTax < static_cast<__int128>(INT64_MIN))
        return false;
    INT64 tax = 0;
    // The tax is the difference of the rounded amounts, so receivable plus tax equals the amount
    // with tax to the cent.
    if (__builtin_sub_overflow(static_cast<INT64>(withTax), amount, &tax))
        return false;
    taxValue = FixedPlacesText(static_cast<INT64>(withTax), 2).c_str();
    taxes = FixedPlacesText(tax, 2).c_str();
    return true;
}

void ClearWaybillFees(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    for (const char* field : {"prepay", "collect", "monthly", "receipt_pay", "rebate", "card", "oil_card",
                              "owed", "total_fee", "c_amount", "adjust_fee"}) {
        // Only fields the row already has are emptied; absent ones are not created.
        if (CAPPParamItem* child = row->FindChild(field))
            child->value.clear();
    }
}

void PrepareStatementLine(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string type = row->GetChildValue("ssi_type");
    if (type == "increase") {
        ClearWaybillFees(row);
        row->SetChildValue("decrease_fee", "0");
    } else if (type == "decrease") {
        ClearWaybillFees(row);
        row->SetChildValue("increase_fee", "0");
    } else if (row->FindChild("is_rebate_closed") != nullptr && row->FindChild("rebate") != nullptr) {
        // The marks are cleared only when the rebate is zero at three decimals; is_rebate_paid is
        // optional, while the other two fields must exist to get here.
        if (ParseFixedPoint(row->GetChildValue("rebate"), 3) == 0) {
            row->FindChild("is_rebate_closed")->value.clear();
            if (CAPPParamItem* paid = row->FindChild("is_rebate_paid"))
                paid->value.clear();
        }
    }
}
