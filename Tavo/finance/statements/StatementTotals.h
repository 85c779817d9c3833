#pragma once
// The money of a customer statement of waybills, worked out from its lines: the receivable, its
// written-off part and what is still open, with the four toggles of the form, exact in 64-bit
// fixed point at the fee precision; and the tax that follows the receivable.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CRZTable;
class CAPPParamItem;

// Shown when a sum of a statement's lines does not fit: the header keeps its amounts.
inline constexpr const char* kStatementTotalsOverflowText = "金额过大，无法计算对账单合计！";

// Which adjustments the receivable takes in (the form's check boxes).
struct StatementToggles {
    bool addIncrease = false; // 应收金额加增款
    bool subDecrease = false; // 应收金额减减款
    bool subRebate = false;   // 应收金额减回扣
    bool subDamage = false;   // 减赔款
};

struct StatementAmounts {
    INT64 receivable = 0;
    INT64 writtenOff = 0;
    INT64 pending = 0; // receivable - written off
};

class CStatementTotals
{
  public:
    explicit CStatementTotals(int decimals) : m_decimals(decimals) {}

    // Counts one line (an invalid line counts nowhere); false, with nothing counted, when a sum
    // would pass 64 bits.
    [[nodiscard]] bool AddLine(const CRZTable& line);
    // The header amounts; false when they would pass 64 bits.
    [[nodiscard]] bool Finish(const StatementToggles& toggles, StatementAmounts& amounts) const;
    [[nodiscard]] int Decimals() const { return m_decimals; }

  private:
    [[nodiscard]] INT64 Read(const CRZTable& line, const char* field) const;

    int m_decimals;
    INT64 m_increase = 0;
    INT64 m_increaseDone = 0;
    INT64 m_decrease = 0;
    INT64 m_decreaseDone = 0;
    INT64 m_base = 0; // receipt_pay + monthly + owed
    INT64 m_baseDone = 0;
    INT64 m_rebate = 0;
    INT64 m_damage = 0;
    INT64 m_adjust = 0;
};

// The tax of a receivable at a rate in per cent: the amount with tax and the tax itself, both
// with two decimals; false (both empty) when the rate's whole part is not above 0 or an
// amount does not fit in 64 bits.
[[nodiscard]] bool ComputeStatementTax(const CString& rate, const CString& receivable, CString& taxValue,
                                       CString& taxes);

// A statement line before it is shown: an adjustment line keeps only its own increase or
// decrease; settled and paid rebate marks show only for a real rebate.
void PrepareStatementLine(CAPPParamItem* row);
// Empties the waybill fees an adjustment line does not carry.
void ClearWaybillFees(CAPPParamItem* row);
