/*
 * Adds up amounts as scaled 64-bit integers and remembers whether everything fitted. Texts, fields
 * and other sums all end in AddValue, and one failure marks the sum as spoilt for good, so callers
 * check Fits() before using Value().
 */
#include "Tavo/finance/transport/StatementExactSum.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

#include <string>

void CStatementExactSum::AddValue(INT64 value, bool subtract)
{
    if (!m_fits)
        return;
    INT64 result = 0;
    const bool overflow = subtract ? __builtin_sub_overflow(m_value, value, &result)
                                   : __builtin_add_overflow(m_value, value, &result);
    // On overflow m_value keeps its last good amount, which is then only a partial sum.
    if (overflow)
        m_fits = false;
    else
        m_value = result;
}

void CStatementExactSum::Add(const CString& text)
{
    INT64 value = 0;
    if (!ParseFixedPointChecked(text.str().c_str(), m_decimals, value)) {
        m_fits = false;
        return;
    }
    AddValue(value, false);
}

void CStatementExactSum::Subtract(const CString& text)
{
    INT64 value = 0;
    if (!ParseFixedPointChecked(text.str().c_str(), m_decimals, value)) {
        m_fits = false;
        return;
    }
    AddValue(value, true);
}

void CStatementExactSum::AddField(const CRZTable& line, const char* field)
{
    Add(line.GetValue(field));
}

// Both sums must have the same number of decimals, as the raw integers are added: 1.50 is 150 at
// two decimals but 1500 at three.
void CStatementExactSum::AddSum(const CStatementExactSum& other)
{
    if (!other.m_fits)
        m_fits = false;
    else
        AddValue(other.m_value, false);
}

void CStatementExactSum::SubtractSum(const CStatementExactSum& other)
{
    if (!other.m_fits)
        m_fits = false;
    else
        AddValue(other.m_value, true);
}

bool PositiveLineBack(const CRZTable& line, CString& back)
{
    CStatementExactSum sum(kLineBackDecimals);
    sum.AddField(line, "collect_freight");
    sum.AddField(line, "collection_fee");
    for (const char* paid : {"collect", "monthly", "owed", "receipt_pay"})
        sum.Subtract(line.GetValue(paid));
    // On false, back is left untouched, so the caller must look at the result first.
    if (!sum.Fits() || sum.Value() <= 0)
        return false;
    // Written with both decimals, as the line's other amounts are.
    std::string text = FixedToString(sum.Value(), kLineBackDecimals);
    const size_t dot = text.find('.');
    // Pads to two decimals: "350.5" has one digit after the dot and gets one zero, "350" gets
    // ".00".
    text += dot == std::string::npos ? std::string(".00")
                                     : std::string(kLineBackDecimals - (text.size() - dot - 1), '0');
    back = text.c_str();
    return true;
}
