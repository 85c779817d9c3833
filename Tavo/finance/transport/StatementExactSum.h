#pragma once
// Exact money of statement lines: every value parsed half up at the fee precision, every
// addition checked. A value or a sum that does not fit in 64 bits spoils the sum, so a header is
// never shown a wrapped amount. Beside CStatementTotals (the waybill statement's own sums).

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CRZTable;

class CStatementExactSum
{
  public:
    explicit CStatementExactSum(int decimals) : m_decimals(decimals) {}

    // Adds (or takes away) the amount of a text; an empty or non-numeric text adds nothing.
    void Add(const CString& text);
    void Subtract(const CString& text);
    // Adds (or takes away) the line's field.
    void AddField(const CRZTable& line, const char* field);
    void AddSum(const CStatementExactSum& other);
    void SubtractSum(const CStatementExactSum& other);

    [[nodiscard]] bool Fits() const { return m_fits; }
    [[nodiscard]] INT64 Value() const { return m_value; }
    [[nodiscard]] int Decimals() const { return m_decimals; }

  private:
    void AddValue(INT64 value, bool subtract);

    int m_decimals;
    INT64 m_value = 0;
    bool m_fits = true;
};

// The decimals of the per-line "back" of a transfer line.
inline constexpr int kLineBackDecimals = 2;

// What a transfer line pays back to the carrier: collect_freight + collection_fee - collect -
// monthly - owed - receipt_pay, each at 2 decimals. True, with the amount as text, when it is
// above 0 and fits; false otherwise (the line keeps the "back" it came with).
[[nodiscard]] bool PositiveLineBack(const CRZTable& line, CString& back);
