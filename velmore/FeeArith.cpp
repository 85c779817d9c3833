/*
 * Reads fixed-point numbers from record texts and calculates with them in checked 64-bit steps.
 * Each checked step ends in Take, which on failure sets a flag that nothing in the class clears
 * and yields 0. A calculator can therefore run a chain of steps and ask Failed once before it uses
 * the outcome.
 */
#include "velmore/FeeArith.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

const char* FeeOutOfRangeMessage()
{
    return "计费金额超出范围";
}

INT64 CFeeArith::Read(const CAPPParamItem* record, const char* field, int decimals)
{
    return ReadText(FieldText(record, field), decimals);
}

INT64 CFeeArith::ReadText(const std::string& text, int decimals)
{
    INT64 value = 0;
    return Take(ParseFixedPointChecked(text.c_str(), decimals, value), value);
}

INT64 CFeeArith::ReadWhole(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    INT64 value = 0;
    for (; i < text.size() && IsDigitChar(text[i]); ++i) {
        // "-12x" gives -12. The flag tested next may also come from an earlier step; the result is
        // then 0 too.
        value = Add(Mul(value, 10), text[i] - '0');
        if (m_failed)
            return 0;
    }
    // The magnitude was built as a positive INT64, so negating it cannot overflow; the text of
    // INT64_MIN itself already fails above.
    return negative ? -value : value;
}

INT64 CFeeArith::ReadWhole(const CAPPParamItem* record, const char* field)
{
    return ReadWhole(FieldText(record, field));
}

INT64 CFeeArith::Mul(INT64 a, INT64 b)
{
    INT64 result = 0;
    return Take(FixedCheckedMul(a, b, result), result);
}

INT64 CFeeArith::Add(INT64 a, INT64 b)
{
    INT64 result = 0;
    return Take(FixedCheckedAdd(a, b, result), result);
}

INT64 CFeeArith::Sub(INT64 a, INT64 b)
{
    INT64 result = 0;
    return Take(!__builtin_sub_overflow(a, b, &result), result);
}

INT64 CFeeArith::ScaleUp(INT64 value, int n)
{
    INT64 result = 0;
    return Take(FixedCheckedScaleUp(value, n, result), result);
}

INT64 CFeeArith::Fit(__int128 value)
{
    const bool fits = value >= static_cast<__int128>(INT64_MIN) && value <= static_cast<__int128>(INT64_MAX);
    return Take(fits, fits ? static_cast<INT64>(value) : 0);
}

INT64 CFeeArith::Truncate(double value)
{
    INT64 result = 0;
    return Take(FixedCheckedTruncate(value, result), result);
}

// The reference matters: arguments have no fixed evaluation order, so a value passed by copy could
// be taken before the checked call in the same expression has filled it.
INT64 CFeeArith::Take(bool fits, const INT64& value)
{
    if (!fits) {
        m_failed = true;
        return 0;
    }
    return value;
}

std::string FixedProductText(INT64 a, INT64 b, int decimals)
{
    // The product of two INT64 always fits 128 bits; decimals must be the sum of both factors'
    // decimals.
    return FixedToString128(static_cast<__int128>(a) * b, decimals);
}

__int128 ScaleDown128(__int128 value, int n)
{
    if (value == 0 || n <= 0)
        return value;
    // 10^39 exceeds 128 bits, and any value divided by it rounds to 0.
    if (n > 38)
        return 0;
    __int128 divisor = 1;
    for (int i = 0; i < n; ++i)
        divisor *= 10;
    const __int128 half = divisor / 2;
    // Division truncates toward zero, so half is added away from it: with n = 1, 25 becomes 3 and
    // -25 becomes -3.
    return (value + (value < 0 ? -half : half)) / divisor;
}

// Staged empty texts overwrite old values too, which is how a calculation clears a field.
void MergeStaged(CAPPParamItem* result, const CAPPParamItem& staged)
{
    for (const auto& child : staged.children)
        result->SetChildValue(child->name, child->value);
}

const CParamText& FieldText(const CAPPParamItem* record, const char* field)
{
    // Static, so that the returned reference stays valid after the call.
    static const CParamText kEmpty;
    const CAPPParamItem* child = record != nullptr ? record->GetChild(field) : nullptr;
    return child != nullptr ? child->value : kEmpty;
}

void SetFeeError(std::string* error, const std::string& message)
{
    if (error != nullptr)
        *error = message;
}
