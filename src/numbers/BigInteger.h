#pragma once
// A signed integer of unlimited size in base 10^9, for exact decimal arithmetic on quantities:
// "12.5" read with scale 6 is 12500000 (millionths). Nothing overflows; divisions by powers of
// ten truncate toward zero. Zero is never negative.

#include <cstdint>
#include <string>
#include <vector>

class CBigInteger
{
  public:
    CBigInteger(int v = 0);
    // The value of a decimal text times 10^scale, digits beyond the scale cut off.
    CBigInteger(const std::string& text, int scale);
    CBigInteger(const CBigInteger&) = default;
    CBigInteger(CBigInteger&&) noexcept = default;
    CBigInteger& operator=(const CBigInteger&) = default;
    CBigInteger& operator=(CBigInteger&&) noexcept = default;

    // Replaces the value by a text of digits with an optional leading '-'.
    void Parse(const std::string& text);

    CBigInteger Multiply(const CBigInteger& other) const;
    // The sum of the two magnitudes with this value's sign.
    CBigInteger AddMagnitude(const CBigInteger& other) const;
    // The value divided by 10^n, truncated toward zero; n <= 0 gives a copy.
    CBigInteger ShiftRightDecimal(int n) const;
    // The value times 10^n; n <= 0 gives a copy.
    CBigInteger ShiftLeftDecimal(int n) const;
    std::string ToString() const;

    // ---- signed sums and decimal texts of goods-line values ----
    // True when the value is strictly greater than n.
    [[nodiscard]] bool IsGreaterThan(int n) const;
    // Adds other in place, with signs.
    void Add(const CBigInteger& other);
    // Sets this value's magnitude to |a| - |b|, keeping its sign; needs |a| >= |b|.
    void SubtractMagnitudes(const CBigInteger& a, const CBigInteger& b);
    // The value read as scaled by 10^d: always a point with a digit on each side, trailing
    // fraction zeros dropped down to one ("1.0", "0.000005", "-2.5"); zero is "0.0".
    [[nodiscard]] std::string ToDecimalText(int d) const;

    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return m_limbs.size() == 1 && m_limbs[0] == 0; }

  private:
    // No leading zero limb except a single 0, and zero not negative.
    void Normalize();
    // -1, 0 or 1 as |this| is below, equal to or above |other|.
    [[nodiscard]] int CompareMagnitude(const CBigInteger& other) const;

    std::vector<uint32_t> m_limbs{0}; // least significant first, each below 10^9
    bool m_negative = false;
};
