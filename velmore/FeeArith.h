#pragma once
// Exact arithmetic of the fee engine. Every step is checked: the first value that leaves
// 64 bits marks the calculation as failed, and the calculator then reports 421 and writes
// nothing. A fee amount must fit 64 bits even when it is only written as text, since later
// sums read it back; goods figures that are only written are formed exactly in 128 bits.

#include <string>

#include "platform/base/WinTypes.h"
#include "src/params/ParamText.h"

class CAPPParamItem;

// One whole unit of a quantity with 6 decimals.
constexpr INT64 FEE_ONE = 1000000;

// The code and the message of an amount beyond the engine's range.
constexpr int FEE_OUT_OF_RANGE = 421;
const char* FeeOutOfRangeMessage();

class CFeeArith
{
  public:
    // A field read with its own number of decimals; missing, empty or non-numeric is 0.
    INT64 Read(const CAPPParamItem* record, const char* field, int decimals);
    INT64 ReadText(const std::string& text, int decimals);
    // Leading blanks, one sign, then digits up to the first other character; no digits is 0.
    INT64 ReadWhole(const std::string& text);
    INT64 ReadWhole(const CAPPParamItem* record, const char* field);
    INT64 Mul(INT64 a, INT64 b);
    INT64 Add(INT64 a, INT64 b);
    INT64 Sub(INT64 a, INT64 b);
    INT64 ScaleUp(INT64 value, int n);
    // A 128-bit intermediate brought back to 64 bits.
    INT64 Fit(__int128 value);
    INT64 Truncate(double value);
    // Takes the verdict of a checked foundation call; value is read only after the call ran.
    INT64 Take(bool fits, const INT64& value);
    void Fail() { m_failed = true; }
    [[nodiscard]] bool Failed() const { return m_failed; }

  private:
    bool m_failed = false;
};

// The exact product a * b written with decimals places, shortest form.
std::string FixedProductText(INT64 a, INT64 b, int decimals);
// value / 10^n rounded half away from zero, in 128 bits.
__int128 ScaleDown128(__int128 value, int n);
// Copies every child of staged into result by name, in order.
void MergeStaged(CAPPParamItem* result, const CAPPParamItem& staged);
// The text of a record's field without a copy; empty for a missing field.
const CParamText& FieldText(const CAPPParamItem* record, const char* field);
// Sets *error when the caller passed one.
void SetFeeError(std::string* error, const std::string& message);
